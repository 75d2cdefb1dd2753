#pragma once

// The files of the user's desktop that Qt reads as settings files, outside the program's
// own: the desktop's theme settings (kdeglobals, which Qt's own theme for that desktop
// reads as the application object is made and again when the desktop's settings
// change) and each icon theme's index (index.theme, read when an icon of the theme is
// first looked up, as a file dialog does). Qt would decode a typed value in them with its
// data stream, which a crafted one turns into an end of the program; the program never
// writes them. A file that holds such a value, or is no regular file, is not read: the
// program goes without the desktop's theme, or without that icon theme, and logs why.
namespace QtDesktopFiles {

// Before the application object is made (start-up only, before any thread exists),
// with the arguments it is given: wherever Qt would make its theme for KDE (the desktop
// named by XDG_CURRENT_DESKTOP, KDE_FULL_SESSION or DESKTOP_SESSION and its desktop
// entry, the theme named by QT_QPA_PLATFORMTHEME or -platformtheme), its settings are
// checked in each folder it reads them from, and Qt reads checked copies of them; where
// one holds a value Qt would decode, or no copy can stand in, Qt makes its generic theme.
// A session's desktop entry, which Qt reads for the desktop's names, is read from a
// checked copy too. What it found is logged by guardIconThemes, once the log is up.
void settleTheme(int argc, char **argv);
// Right after the application object is made: the configuration folders are the user's
// again (Qt's theme keeps reading its copies).
void applicationMade();

// After the application object, before any icon is looked up: Qt reads each icon
// theme's index from a checked copy of its own, made now for the themes of Qt's search
// paths, and for a theme found later before a window is made. Every theme Qt may look
// icons up in (the theme, the fallback theme, hicolor and the parents their copies name)
// has a copy in place at all times, an index of no folders where it has none yet, so an
// index that comes later is read only once checked. A theme whose index holds such a
// value, or names a parent outside the icon folders, is read without it (the next index
// of that name, or none); a theme name with a path in it gives way to the fallback. From
// now on the desktop's theme settings are checked again before Qt reads them when the
// desktop announces a change; a change that finds them unsound is not taken.
void guardIconThemes();

} // namespace QtDesktopFiles
