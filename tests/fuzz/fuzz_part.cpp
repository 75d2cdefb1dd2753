// A take's part file as the finaliser meets it after a crash or a full disk:
// the start-up repair of damaged headers, then the finishing itself, with the
// echo analysis and the echo pass on two-source takes. The first byte says how
// many times the samples after the header are laid end to end (0 or 1: once),
// so that a pattern of a few hundred milliseconds makes a take long enough for
// the echo analysis; the rest is the part file, header and all, however short
// or damaged. The echo pass is cut into two-second segments, so a short take
// crosses segment borders and warm-ups as a long one does.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "Audio/AudioFinalizer.h"
#include "Audio/RecordingWriter.h"
#include "Utils/Logger.h"

namespace {

// Twelve seconds of two-channel audio at the capture rate at most.
constexpr qsizetype kMaxPartBytes = RecordingWriter::HeaderSize + 12 * RecordingWriter::CaptureRate * 4;

QByteArray partFile(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data) + 1, qsizetype(size) - 1);
    const int times = std::max(1, int(data[0]));
    if (input.size() <= RecordingWriter::HeaderSize || times == 1)
        return input;
    const QByteArray body = input.mid(RecordingWriter::HeaderSize);
    QByteArray part = input.left(RecordingWriter::HeaderSize);
    for (int i = 0; i < times && part.size() + body.size() <= kMaxPartBytes; ++i)
        part += body;
    return part;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static const bool ready = [] {
        Logger::useFile(dir.filePath(QStringLiteral("fuzz.log")));
        AudioFinalizer::setEchoPassLayout({2, 1, 2, 1});
        return true;
    }();
    (void)ready;
    if (size < 1)
        return 0;
    const QString parts = dir.filePath(QStringLiteral("parts"));
    QDir(parts).removeRecursively();
    QDir().mkpath(parts);
    // A name without a start time: the repair decides from the content alone.
    const QString part = parts + QStringLiteral("/take.part");
    {
        QFile file(part);
        const QByteArray bytes = partFile(data, size);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 0;
    }
    AudioFinalizer::repairDamagedParts(parts);
    if (!QFileInfo::exists(part))
        return 0; // removed as empty or moved aside
    AudioFinalizer::Result result;
    QString error;
    const QString output = parts + QStringLiteral("/take.flac");
    if (AudioFinalizer::finalize(part, output, parts + QStringLiteral("/take.side"), &result, &error)) {
        if (!QFileInfo(output).isFile() || result.frames <= 0 || result.sampleRate <= 0)
            __builtin_trap(); // success without a recording
    } else if (error.isEmpty()) {
        __builtin_trap(); // a failure that says nothing
    }
    return 0;
}
