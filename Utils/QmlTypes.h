#pragma once

namespace Tolvan {

// Registers the C++ types that the interface creates itself, in module "Havrel" 1.0.
// Called by the program and by the QML tests.
void registerQmlTypes();

} // namespace Tolvan
