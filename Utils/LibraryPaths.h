#pragma once

#include <QString>

// Where the open library and its side-file and scratch folders live.
class LibraryPaths
{
public:
    static void setLibraryDir(const QString &dir);
    // The library folder, or the application-data folder while none is set.
    static QString libraryDir();

    static QString sidecarFolderName();
    static QString scratchFolderName();

    // Not created here: whoever writes into them creates them first.
    static QString sidecarDir();
    static QString scratchDir();
    static QString appDataSidecarDir();
    static QString appDataScratchDir();

    // Moves side files written before a library was set into the library.
    static int adoptSideFiles(int *leftBehind = nullptr);
    // Deletes scratch files left in the application-data folder.
    static int sweepAppDataScratch();
};
