#pragma once

// Links and folders the program opens with the desktop (QDesktopServices::openUrl, the
// interface's Qt.openUrlExternally) go to xdg-open as Qt's own opener sends them, but
// with the environment the user started the program with: the program's own variables
// never reach xdg-open or what it opens. Inside a sandbox, and where there is no
// xdg-open, Qt's own opener (the desktop portal) is left to it. Call once the
// application object exists.
namespace ExternalOpen {

void install();

} // namespace ExternalOpen
