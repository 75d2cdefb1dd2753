#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>

// Where the open library and its side-file and scratch folders live.
class LibraryPaths
{
public:
    static void setLibraryDir(const QString &dir);
    // The library folder, or the application-data folder while none is set.
    static QString libraryDir();
    // Where a library folder lies, in words for support that name no folder nor the
    // account: the default place or another, inside the home or outside it, and the
    // kind of file system (that of the nearest folder that exists).
    static QString describePlace(const QString &folder);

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

    // The files of one recording. The local start time a take's files are named
    // by; invalid for other names.
    static QDateTime startFromName(const QString &fileName);
    // Complete base names that files of `folder` and of the side-file folder
    // already use; a new recording or import takes none of them, so that side
    // files never belong to two recordings.
    static QSet<QString> stemsInUse(const QString &folder);
    static QString sidecarPathFor(const QString &audioPath);
    static QString systemTrackPathFor(const QString &audioPath);
    // Recorded here rather than imported: it has a loudness side file.
    static bool recordedInTolvan(const QString &audioPath);
};
