#pragma once

#include <QString>

// The libraries this program runs with, as their shared objects report themselves
// at run time (a library that reports no version is named alone). For the start-up
// log, so a report names what was really loaded rather than what a build expected.
namespace DependencyVersions {

// "Qt 6.11.2, SQLCipher 4.6.1 community (SQLite 3.53.4), whisper.cpp 1.8.2, ..."; ends
// with ffmpeg's version line when ffmpegPath runs.
QString summary(const QString &ffmpegPath);
// The same with ffmpeg's version line already read (empty: ffmpeg is left out), so the
// slow part can run beside other work.
QString summaryWithFfmpegLine(const QString &ffmpegLine);

// The first line of "ffmpeg -version" ("ffmpeg version 7.1.1-1 Copyright ..." without
// the copyright), or an empty string when the program is missing or fails.
QString ffmpegVersionLine(const QString &ffmpegPath, int timeoutMs = 3000);

} // namespace DependencyVersions
