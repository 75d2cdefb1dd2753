/*
 * Builds one comma-separated line of library names and versions, asking the libraries themselves
 * where they offer a call for it. summary() runs ffmpeg through ffmpegVersionLine() and hands the
 * result to summaryWithFfmpegLine(), which gathers the rest; a caller can take these two steps
 * itself. A version that cannot be read becomes an empty string on the way through fromC(), and
 * named() then leaves the bare name.
 */
#include "App/DependencyVersions.h"

#include "Processing/linux/OnnxRuntimeLibrary.h"
#include "Utils/ProgramEnvironment.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <ggml.h>
#include <llama.h>
#include <pulse/version.h>
#include <samplerate.h>
#include <sndfile.h>
#include <sqlcipher/sqlite3.h>
#include <whisper.h>

namespace {

QString fromC(const char *text)
{
    return text ? QString::fromUtf8(text).trimmed() : QString();
}

QString named(const QString &name, const QString &version)
{
    return version.isEmpty() ? name : name + u' ' + version;
}

// The first dotted version number in a library's self-description
// ("libsndfile-1.2.2", "libsamplerate-0.2.2 (c) 2002-2008 ...").
QString versionIn(const QString &text)
{
    // At least one dot is required, so "libsamplerate-0.2.2 (c) 2002-2008" gives "0.2.2" and a
    // lone year never matches. Without a match captured(0) is empty.
    static const QRegularExpression number(QStringLiteral("\\d+(?:\\.\\d+)+"));
    return number.match(text).captured(0);
}

// SQLCipher names itself only through a connection; an in-memory one costs nothing.
QString sqlcipherVersion()
{
    sqlite3 *db = nullptr;
    QString version;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA cipher_version", -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW)
            version = fromC(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
    }
    // Stands outside the success branch because a failed open can still hand back a handle that
    // must be closed; closing null does nothing.
    sqlite3_close(db);
    return version;
}

// The runtime is opened by the first speaker job; asking must not open it.
QString onnxRuntimeVersion()
{
    const QString loaded = OnnxRuntimeLibrary::loadedVersion();
    return loaded.isEmpty() ? OnnxRuntimeLibrary::builtVersion() + QStringLiteral(" (loaded when first needed)") : loaded;
}

QString ggmlVersion()
{
    const QString version = fromC(ggml_version());
    const QString commit = fromC(ggml_commit());
    if (commit.isEmpty() || commit == QLatin1StringView("unknown"))
        return version;
    return version + QStringLiteral(" (") + commit + u')';
}

} // namespace

namespace DependencyVersions {

QString ffmpegVersionLine(const QString &ffmpegPath, int timeoutMs)
{
    if (ffmpegPath.isEmpty())
        return {};
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    ProgramEnvironment::prepare(process);
    process.start(ffmpegPath, {QStringLiteral("-hide_banner"), QStringLiteral("-version")});
    // The limit counts once for starting and again for finishing: with 3000 ms, and the second
    // allowed after a kill, a call can block for about 7 seconds.
    if (!process.waitForStarted(timeoutMs))
        return {};
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    QString line = QString::fromUtf8(process.readAll()).section(u'\n', 0, 0).trimmed();
    const qsizetype copyright = line.indexOf(QLatin1StringView(" Copyright"));
    if (copyright > 0)
        line.truncate(copyright);
    // A zero exit status alone does not show that the program was ffmpeg; output with another
    // beginning gives an empty string, and the summary then omits the entry.
    return line.startsWith(QLatin1StringView("ffmpeg version")) ? line : QString();
}

QString summary(const QString &ffmpegPath)
{
    return summaryWithFfmpegLine(ffmpegVersionLine(ffmpegPath));
}

QString summaryWithFfmpegLine(const QString &ffmpegLine)
{
    QStringList parts;
    parts << named(QStringLiteral("Qt"), fromC(qVersion()));
    const QString cipher = sqlcipherVersion();
    const QString sqlite = fromC(sqlite3_libversion());
    parts << (cipher.isEmpty() ? named(QStringLiteral("SQLite"), sqlite)
                               : QStringLiteral("SQLCipher %1 (SQLite %2)").arg(cipher, sqlite));
    parts << named(QStringLiteral("whisper.cpp"), fromC(whisper_version()));
    parts << named(QStringLiteral("llama.cpp"), fromC(llama_version()));
    parts << named(QStringLiteral("ggml"), ggmlVersion());
    parts << named(QStringLiteral("ONNX Runtime"), onnxRuntimeVersion());
    parts << named(QStringLiteral("libsndfile"), versionIn(fromC(sf_version_string())));
    parts << named(QStringLiteral("libsamplerate"), versionIn(fromC(src_get_version())));
    parts << QStringLiteral("speexdsp");
    parts << named(QStringLiteral("libpulse"), fromC(pa_get_library_version()));
    parts << QStringLiteral("qtkeychain");
    if (!ffmpegLine.isEmpty())
        parts << ffmpegLine;
    return parts.join(QStringLiteral(", "));
}

} // namespace DependencyVersions
