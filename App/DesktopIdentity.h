#pragma once

#include <QIcon>

// How the desktop knows the program: the name of its desktop entry (Wayland's
// application id) and its icon.
namespace DesktopIdentity {

inline constexpr char kDesktopFileName[] = "com.havrel.Tolvan";

// The program's icon from its own resources, every size the entry installs.
QIcon icon();

// Ties the program's windows to its desktop entry and gives them its icon. Call once
// the application object exists.
void apply();

} // namespace DesktopIdentity
