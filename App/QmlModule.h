#pragma once

namespace Tolvan {

// The interface's QML module "Havrel" lives in the core library and registers itself when
// the library loads. A program that uses none of the library's own code (the kit's QML
// tests, the gallery) calls this so that the linker keeps the library.
void useQmlModule();

} // namespace Tolvan
