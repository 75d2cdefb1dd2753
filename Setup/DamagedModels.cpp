#include "Setup/DamagedModels.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QStringList>
#include <QTimeZone>
#include <QVariantMap>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "Utils/Logger.h"
#include "Utils/NativeSettings.h"
#include "Utils/SettingsFile.h"
#include "Utils/SystemInfo.h"

namespace {

const QString kKey = QStringLiteral("models/damaged_files");
const char *const kLibraryNames[] = {"whisper", "llama", "onnxruntime"};

QMutex &mutex()
{
    static QMutex m;
    return m;
}

std::atomic<DamagedModels::VersionSource> s_sources[3] = {nullptr, nullptr, nullptr};
std::atomic<quint64> s_allocationFailures{0};

// path -> the stored mark.
QVariantMap marks()
{
    return SettingsFile::readTextMap(NativeSettings(), kKey);
}

QString stampOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return QStringLiteral("%1:%2").arg(info.size()).arg(info.lastModified(QTimeZone::UTC).toMSecsSinceEpoch());
}

void store(const QVariantMap &map)
{
    NativeSettings settings;
    SettingsFile::writeTextMap(settings, kKey, map);
}

void log(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral("Setup/DamagedModels"));
}

// A stored mark: the file's stamp when it was found damaged; for a library's
// finding "|trial|", the library's name, "|" and its versions, and "|template"
// when the library only could not apply its chat template. Marks made before the
// versions were kept end at "|trial".
struct Stored
{
    QString stamp;
    bool library = false;
    int which = -1; // the library; -1 for a mark without versions
    QString versions;
    bool chatTemplate = false;
};
const QString kTemplateMark = QStringLiteral("template");

Stored parse(const QString &text)
{
    const QStringList parts = text.split(u'|');
    Stored stored;
    stored.stamp = parts.value(0);
    stored.library = parts.size() > 1;
    if (parts.size() >= 4) {
        for (int i = 0; i < 3; ++i) {
            if (parts.at(2) == QLatin1String(kLibraryNames[i]))
                stored.which = i;
        }
        stored.versions = parts.at(3);
        stored.chatTemplate = parts.value(4) == kTemplateMark;
    }
    return stored;
}

// What a stored mark says about the file as it is now.
enum class Standing { None, Checks, Library, LibraryElsewhere };

Standing standing(const Stored &stored, const QString &stamp)
{
    if (stored.stamp.isEmpty() || stamp.isEmpty() || stored.stamp != stamp)
        return Standing::None;
    if (!stored.library)
        return Standing::Checks;
    // A mark without versions is tried once under the present ones.
    if (stored.which < 0)
        return Standing::LibraryElsewhere;
    return stored.versions == DamagedModels::libraryVersions(DamagedModels::Library(stored.which))
               ? Standing::Library
               : Standing::LibraryElsewhere;
}

} // namespace

namespace DamagedModels {

Notifier *notifier()
{
    static Notifier n;
    return &n;
}

void setVersionSource(Library library, VersionSource source)
{
    s_sources[int(library)].store(source);
}

QString libraryVersions(Library library)
{
    const VersionSource source = s_sources[int(library)].load();
    // The mark's separator never appears inside.
    return source ? source().replace(u'|', u'/') : QString();
}

ModelFileCheck::Result check(const QString &path, ModelFileCheck::Format format)
{
    bool keepMark = false;
    // A file a library failed on passes these checks: it stays refused until it
    // changes, or is tried again under other versions of that library.
    {
        QMutexLocker lock(&mutex());
        QVariantMap map = marks();
        const Stored stored = parse(map.value(path).toString());
        const Standing found = standing(stored, stampOf(path));
        // A file whose chat template cannot be applied loads; only its prompts fail.
        // It is checked as any other, and a pass keeps its mark for the model's row.
        keepMark = found == Standing::Library && stored.chatTemplate;
        if (found == Standing::Library && !keepMark)
            return {false, QStringLiteral("found damaged before")};
        if (found == Standing::LibraryElsewhere) {
            map.remove(path);
            store(map);
            lock.unlock();
            log(Logger::INFO, QStringLiteral("Model file found damaged under %1 is tried again under %2: %3")
                                  .arg(stored.which < 0 ? QStringLiteral("earlier library versions") : stored.versions,
                                       stored.which < 0 ? QStringLiteral("the present ones")
                                                        : libraryVersions(Library(stored.which)),
                                       Logger::pathTag(path)));
        }
    }
    const ModelFileCheck::Result result = ModelFileCheck::checkFile(path, format);
    if (!result.ok && !result.judged) {
        // A mapping that failed is an allocation that failed: a load waiting on
        // this check reads it as memory run short, not as the file's fault.
        noteAllocationFailure();
        log(Logger::WARNING, QStringLiteral("Model file not judged (%1): %2").arg(result.reason, Logger::pathTag(path)));
        return result;
    }
    if (!result.ok) {
        mark(path, result.reason);
        return result;
    }
    if (keepMark)
        return result;
    QMutexLocker lock(&mutex());
    QVariantMap map = marks();
    if (map.remove(path) > 0)
        store(map);
    return result;
}

void mark(const QString &path, const QString &reason)
{
    log(Logger::WARNING, QStringLiteral("Model file is damaged (%1): %2").arg(reason, Logger::pathTag(path)));
    {
        QMutexLocker lock(&mutex());
        QVariantMap map = marks();
        map.insert(path, stampOf(path));
        store(map);
    }
    emit notifier()->marked(path);
}

void markLibraryFailure(const QString &path, const QString &reason, Library library, Fault fault)
{
    const QString versions = libraryVersions(library);
    log(Logger::WARNING, QStringLiteral("Model file is %1 (%2, under %3): %4")
                             .arg(fault == Fault::ChatTemplate ? QStringLiteral("unusable") : QStringLiteral("damaged"),
                                  reason,
                                  versions.isEmpty() ? QStringLiteral("unknown library versions") : versions,
                                  Logger::pathTag(path)));
    {
        QMutexLocker lock(&mutex());
        QVariantMap map = marks();
        QString text = QStringLiteral("%1|trial|%2|%3")
                           .arg(stampOf(path), QLatin1String(kLibraryNames[int(library)]), versions);
        if (fault == Fault::ChatTemplate)
            text += u'|' + kTemplateMark;
        map.insert(path, text);
        store(map);
    }
    emit notifier()->marked(path);
}

bool isMarked(const QString &path)
{
    Stored stored;
    QString stamp;
    {
        QMutexLocker lock(&mutex());
        stored = parse(marks().value(path).toString());
        stamp = stampOf(path);
    }
    // Outside the lock: a library's versions may have to open it.
    const Standing found = standing(stored, stamp);
    return found == Standing::Checks || found == Standing::Library;
}

bool chatTemplateRefused(const QString &path)
{
    Stored stored;
    QString stamp;
    {
        QMutexLocker lock(&mutex());
        stored = parse(marks().value(path).toString());
        stamp = stampOf(path);
    }
    return stored.chatTemplate && standing(stored, stamp) == Standing::Library;
}

bool refusalIsTheFiles(const QString &path, quint64 before)
{
    if (memoryRanShort(before)) {
        log(Logger::WARNING,
            QStringLiteral("Model file not marked damaged: the library ran out of memory: %1").arg(Logger::pathTag(path)));
        return false;
    }
    QFile file(path);
    const qint64 size = file.size();
    qint64 read = 0;
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray chunk(1 << 20, Qt::Uninitialized);
        for (qint64 n = 0; (n = file.read(chunk.data(), chunk.size())) > 0;)
            read += n;
    }
    if (read != size || file.error() != QFileDevice::NoError) {
        log(Logger::WARNING, QStringLiteral("Model file not marked damaged: it cannot be read to its end (%1): %2")
                                 .arg(file.errorString(), Logger::pathTag(path)));
        return false;
    }
    return true;
}

bool memoryRanShort(quint64 before, quint64 headroom)
{
    return allocationFailures() > before || !SystemInfo::canMapMemory(headroom);
}

quint64 allocationFailures()
{
    return s_allocationFailures.load();
}

void noteAllocationFailure()
{
    s_allocationFailures.fetch_add(1);
}

void noteLibraryLogLine(const QString &line)
{
    // The system's own words for ENOMEM ("mmap failed: Cannot allocate memory")
    // and for EAGAIN, which a thread that could not get its stack fails with
    // ("pthread_create failed: Resource temporarily unavailable"), in the
    // language the process runs in.
    static const QString noMemory = QString::fromLocal8Bit(std::strerror(ENOMEM));
    static const QString noThread = QString::fromLocal8Bit(std::strerror(EAGAIN));
    static const QLatin1StringView phrases[] = {
        QLatin1StringView("failed to allocate"), QLatin1StringView("out of memory"),
        QLatin1StringView("bad_alloc"), QLatin1StringView("cannot allocate memory"),
        QLatin1StringView("insufficient memory"), QLatin1StringView("OutOfHostMemory"),
        QLatin1StringView("OutOfDeviceMemory"), QLatin1StringView("resource temporarily unavailable"),
        QLatin1StringView("thread creation failed"), QLatin1StringView("pthread_create failed")};
    bool found = !noMemory.isEmpty() && line.contains(noMemory, Qt::CaseInsensitive);
    found = found || (!noThread.isEmpty() && line.contains(noThread, Qt::CaseInsensitive));
    for (const QLatin1StringView phrase : phrases)
        found = found || line.contains(phrase, Qt::CaseInsensitive);
    if (found)
        s_allocationFailures.fetch_add(1);
}

} // namespace DamagedModels
