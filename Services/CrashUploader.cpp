/*
 * Sends the crash records found on disk to the service as JSON, one request at a time, and settles
 * each file by the answer. start() fills the queue, sendNext() takes the next readable record and
 * posts it, and handleReply() removes or keeps the file before it calls sendNext() again or ends
 * the run through stopBatch(). Both ways lead back to sendNext(), which on an empty queue reports
 * the totals with finished(). The device id has to be set before start(). buildBody() turns a
 * record's text into the fields sent, after paths and free text have been taken out.
 */
#include "Services/CrashUploader.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTimeZone>

#include "Utils/BoundedReply.h"
#include "Utils/CrashReporter.h"
#include "Utils/Logger.h"
#include "Utils/ServiceEndpoints.h"

namespace {

void logLine(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral("../Services/CrashUploader.cpp"));
}

// Matches a line such as "crash: SIGSEGV (11) fault_addr=0x10" and captures the name, the number
// and the address.
const QRegularExpression &signalLine()
{
    static const QRegularExpression re(QStringLiteral(R"(^crash: (\S+) \((\d+)\) fault_addr=(\S+))"));
    return re;
}
const QRegularExpression &crashLine()
{
    static const QRegularExpression re(QStringLiteral(R"(^crash: (.+)$)"));
    return re;
}
const QRegularExpression &codeLine()
{
    static const QRegularExpression re(QStringLiteral(R"(^detail: code=0x([0-9a-fA-F]+) at (\S+))"));
    return re;
}
const QRegularExpression &nameTime()
{
    static const QRegularExpression re(QStringLiteral(R"(crash_(\d{4}-\d{2}-\d{2}_\d{2}-\d{2}-\d{2}))"));
    return re;
}

// Whether a record's writer starts a line with this: a key ("stage: ",
// "backtrace:", "crash_stage="), a report's log line (two blanks) or nothing.
bool ownLine(const QString &line)
{
    if (line.isEmpty() || line.startsWith(QLatin1String("  ")))
        return true;
    // "stage: x" stops at index 5 on the colon and counts as a key; "Report.txt" stops at 0 on the
    // capital and is taken as a continuation.
    qsizetype i = 0;
    while (i < line.size() && ((line.at(i) >= u'a' && line.at(i) <= u'z') || line.at(i) == u'_'))
        ++i;
    return i > 0 && i < line.size() && (line.at(i) == u':' || line.at(i) == u'=');
}

// The record's lines, each with the lines after it that start none of its own;
// in a backtrace every line is a frame of its own.
QStringList recordLines(const QString &text)
{
    QStringList lines;
    bool inBacktrace = false;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        // The first line has none before it to join, so it is added whatever it looks like.
        if (lines.isEmpty() || inBacktrace || ownLine(line))
            lines.append(line);
        else
            lines.last() += QLatin1Char('\n') + line;
        // Checked after the line was stored, so the blank line that ends a backtrace is kept, and
        // the lines after it are joined by the ordinary rule again.
        if (line.trimmed().isEmpty())
            inBacktrace = false;
        else if (line.startsWith(QLatin1String("backtrace:")))
            inBacktrace = true;
    }
    return lines;
}

} // namespace

CrashUploader::CrashUploader(QObject *parent)
    : QObject(parent)
    , m_endpoint(ServiceEndpoints::apiUrl(QStringLiteral("/v2/crashes")))
{
    // As a child the manager follows this object to another thread. Being a member too, it is
    // destroyed, and leaves the child list, before the QObject base deletes its children.
    m_network.setParent(this);
}

QStringList CrashUploader::pendingRecords(const QString &dir)
{
    QDir folder(dir);
    QStringList paths;
    // The time stamp in a record's name runs from year to second, so sorting by name puts the
    // oldest first.
    const QStringList names = folder.entryList({QStringLiteral("crash_*.txt")}, QDir::Files, QDir::Name);
    for (const QString &name : names)
        paths.append(folder.absoluteFilePath(name));
    return paths;
}

void CrashUploader::start()
{
    // A second call during a run would replace the queue and counters that the pending answer
    // still relies on.
    if (m_running)
        return;
    if (deviceId.isEmpty()) {
        logLine(Logger::WARNING, QStringLiteral("[CrashUploader] No device id; nothing sent"));
        return;
    }
    // Without a service address the records stay where they are.
    if (m_endpoint.isEmpty())
        return;
    const QStringList records = pendingRecords(CrashReporter::crashDirectory());
    if (records.isEmpty())
        return;
    // Records over the limit count as kept from the outset: with 25 pending and a limit of 10, the
    // run starts with m_kept at 15.
    m_queue = records.mid(0, m_maxPerRun);
    m_sent = 0;
    m_kept = int(records.size() - m_queue.size());
    // Set before sendNext(), which may finish at once when no queued record can be read; set
    // afterwards, the flag would stay true and block later runs.
    m_running = true;
    logLine(Logger::INFO, QStringLiteral("[CrashUploader] %1 crash record(s) pending, sending up to %2")
                              .arg(records.size())
                              .arg(m_queue.size()));
    sendNext();
}

CrashUploader::RecordRead CrashUploader::readRecord(const QString &path, QString *text) const
{
    QByteArray bytes;
    bool tooLarge = false;
    // The text is written only when the result is Read; callers must not use it otherwise.
    if (!CrashReporter::readBounded(path, CrashReporter::kRecordLimitBytes, &bytes, &tooLarge))
        return RecordRead::Unreadable;
    if (tooLarge) {
        // No record of ours is that large: kept, unread, where nothing reads it again.
        CrashReporter::setAside(path, QStringLiteral("larger than a crash record"));
        return RecordRead::TooLarge;
    }
    *text = QString::fromUtf8(bytes);
    return RecordRead::Read;
}

void CrashUploader::sendNext()
{
    // Loops only over records that cannot be sent. The first one posted leaves the loop, and its
    // answer brings control back here.
    while (!m_queue.isEmpty()) {
        const QString path = m_queue.takeFirst();
        QString text;
        const RecordRead read = readRecord(path, &text);
        if (read == RecordRead::Unreadable)
            discard(path, QStringLiteral("unreadable"));
        else if (read == RecordRead::TooLarge)
            ++m_kept;
        if (read != RecordRead::Read)
            continue;
        post(path, buildBody(text, path, deviceId, appVersion), false);
        return;
    }
    // Cleared before the signal, so a slot connected to finished() can call start() again.
    m_running = false;
    logLine(Logger::INFO, QStringLiteral("[CrashUploader] Done: %1 sent, %2 kept").arg(m_sent).arg(m_kept));
    emit finished(m_sent, m_kept);
}

void CrashUploader::post(const QString &path, QJsonObject body, bool withoutRaw)
{
    // The body was passed by value, so this changes only the copy about to be sent.
    if (withoutRaw)
        body.remove(QStringLiteral("raw"));
    QNetworkRequest request(m_endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(m_transferTimeoutMs);
    // The answer is an id; the deadline covers the upload too.
    QNetworkReply *reply = BoundedReply::post(m_network, request, QJsonDocument(body).toJson(QJsonDocument::Compact),
                                              {64 * 1024, 120000});
    // With this object as context, the handler does not run once the uploader is gone.
    // deleteLater() waits for the event loop, so handleReply() can still read the reply.
    connect(reply, &QNetworkReply::finished, this, [this, reply, path, withoutRaw] {
        reply->deleteLater();
        handleReply(reply, path, withoutRaw);
    });
}

void CrashUploader::handleReply(QNetworkReply *reply, const QString &path, bool withoutRaw)
{
    // Without an HTTP answer the attribute is invalid and converts to 0, the same value a cut
    // answer is given below.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString name = QFileInfo(path).fileName();
    // An answer cut for its size or time is no answer: the report stays for later.
    switch (BoundedReply::cutReason(reply).isEmpty() ? status : 0) {
    case 0:
        stopBatch(QStringLiteral("network error for %1: %2").arg(name, BoundedReply::failure(reply)));
        return;
    case 202: {
        const QJsonObject answer = QJsonDocument::fromJson(BoundedReply::body(reply)).object();
        const QJsonValue id = answer.value(QStringLiteral("id"));
        // The id may be a number or a string. With 17 digits 1234567 is logged as such; the
        // default precision of 6 would give 1.23457e+06.
        const QString idText = id.isDouble() ? QString::number(id.toDouble(), 'g', 17) : id.toString();
        const bool dropped = answer.value(QStringLiteral("dropped")).toBool();
        logLine(Logger::INFO, QStringLiteral("[CrashUploader] Accepted %1 (id=%2%3)")
                                  .arg(name, idText, dropped ? QStringLiteral(", dropped") : QString()));
        // The file goes even when the answer says "dropped": the server has dealt with the report,
        // and keeping it would send it again on the next run.
        QFile::remove(path);
        ++m_sent;
        sendNext();
        return;
    }
    // The same content would be refused again, so the record is deleted and the batch goes on.
    case 400:
        discard(path, QStringLiteral("rejected (400)"));
        sendNext();
        return;
    case 413: {
        QString text;
        // A first 413 reads the file again, since its text was not held during the request, and
        // retries without "raw". A second one takes the Unreadable branch and discards the record,
        // so there is at most one retry. A file that can no longer be read ends the same way.
        const RecordRead read = withoutRaw ? RecordRead::Unreadable : readRecord(path, &text);
        if (read != RecordRead::Read) {
            if (read == RecordRead::Unreadable)
                discard(path, QStringLiteral("too large even without raw text"));
            else
                ++m_kept;
            sendNext();
            return;
        }
        logLine(Logger::WARNING, QStringLiteral("[CrashUploader] %1 too large, retrying without raw text").arg(name));
        post(path, buildBody(text, path, deviceId, appVersion), true);
        return;
    }
    // This and the cases below concern the service rather than one record, so the remaining
    // records are not tried and all stay on disk.
    case 429:
        stopBatch(QStringLiteral("rate limited at %1").arg(name));
        return;
    case 503:
        stopBatch(QStringLiteral("crash reporting disabled on the server (503) at %1").arg(name));
        return;
    default:
        stopBatch(QStringLiteral("unexpected status %1 for %2").arg(status).arg(name));
        return;
    }
}

void CrashUploader::discard(const QString &path, const QString &reason)
{
    // Discarded records count neither as sent nor as kept.
    logLine(Logger::WARNING,
            QStringLiteral("[CrashUploader] Discarding %1: %2").arg(QFileInfo(path).fileName(), reason));
    QFile::remove(path);
}

void CrashUploader::stopBatch(const QString &reason)
{
    // The extra one is the record just answered, already taken from the queue: with four still
    // waiting, five are kept.
    m_kept += int(m_queue.size()) + 1;
    m_queue.clear();
    logLine(Logger::WARNING, QStringLiteral("[CrashUploader] Stopping: %1").arg(reason));
    // The queue is empty now, so this only logs the totals and emits finished().
    sendNext();
}

QString CrashUploader::cutUtf8(const QString &text, int maxBytes)
{
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() <= maxBytes)
        return text;
    // The text is longer than maxBytes here, so index end is valid. "aé" is 61 C3 A9; with a limit
    // of 2 the loop steps from A9 back to C3 and the cut leaves "a", not half a character.
    qsizetype end = maxBytes;
    // Back to the first byte of the character that does not fit whole.
    while (end > 0 && (quint8(utf8.at(end)) & 0xC0) == 0x80)
        --end;
    utf8.truncate(end);
    return QString::fromUtf8(utf8);
}

QJsonObject CrashUploader::buildBody(const QString &text, const QString &path, const QString &deviceId,
                                     const QString &appVersion)
{
    QJsonObject body;
    body[QStringLiteral("device_id")] = deviceId;
    // Only a default: a "version: " line in the record replaces it below, as the program that
    // crashed may not be the version now running.
    body[QStringLiteral("app_version")] = appVersion;
    body[QStringLiteral("os")] = QStringLiteral("linux");
    body[QStringLiteral("os_version")] = QSysInfo::productVersion();

    // No path or file name leaves the machine: each line keeps only what comes
    // before its first path (module names of call-stack frames carry none). A
    // line that starts none of the record's own lines goes on the one before:
    // a name broken over lines is reduced whole.
    // An earlier version's record goes without its free text: its rule kept words
    // of some file names, which no rule can tell from other words now.
    QStringList lines = recordLines(CrashReporter::withoutEarlierText(text));
    for (QString &line : lines)
        line = CrashReporter::withoutPaths(line);

    bool headerSeen = false;
    bool inBacktrace = false;
    QJsonArray frames;
    for (const QString &line : std::as_const(lines)) {
        if (inBacktrace) {
            // Leaves the whole loop, so fields are taken only from the first crash, and keys after
            // its backtrace are not read.
            if (line.trimmed().isEmpty() || line.startsWith(QLatin1String("crash: ")))
                break;
            // Frames past the 64th are skipped, but the scan still runs to the end of the
            // backtrace.
            if (frames.size() < 64)
                frames.append(line.left(512));
            continue;
        }
        if (!headerSeen) {
            if (!line.startsWith(QLatin1String("crash: ")))
                continue;
            const QRegularExpressionMatch full = signalLine().match(line);
            if (full.hasMatch()) {
                body[QStringLiteral("signal")] = full.captured(1).left(32);
                bool ok = false;
                const int code = full.captured(2).toInt(&ok);
                body[QStringLiteral("signal_code")] = ok ? code : 0;
                body[QStringLiteral("fault_addr")] = full.captured(3).left(34);
            } else {
                // The short form has no number or address, so those two fields stay absent unless
                // a "detail: " line supplies them.
                body[QStringLiteral("signal")] = crashLine().match(line).captured(1).trimmed().left(32);
            }
            headerSeen = true;
            continue;
        }
        if (line.startsWith(QLatin1String("detail: "))) {
            const QRegularExpressionMatch code = codeLine().match(line);
            if (code.hasMatch()) {
                bool ok = false;
                qulonglong value = code.captured(1).toULongLong(&ok, 16);
                // A code that does not fit 32 bits is reported as 0 instead of being cut to its
                // low half.
                if (!ok || value > 0xFFFFFFFFull)
                    value = 0;
                // Replaces what the "crash: " line gave. For code=0xC0000005 the signal becomes
                // "exception 0xc0000005" and signal_code the same bits read as signed,
                // -1073741819.
                body[QStringLiteral("signal")] =
                    QStringLiteral("exception 0x%1").arg(value, 8, 16, QLatin1Char('0')).left(32);
                body[QStringLiteral("signal_code")] = qint32(quint32(value));
                body[QStringLiteral("fault_addr")] = code.captured(2).left(34);
            }
        } else if (line.startsWith(QLatin1String("stage: "))) {
            body[QStringLiteral("stage")] = line.mid(7).trimmed().left(64);
        } else if (line.startsWith(QLatin1String("version: "))) {
            const QString version = line.mid(9).trimmed();
            if (!version.isEmpty())
                body[QStringLiteral("app_version")] = version.left(32);
        } else if (line.startsWith(QLatin1String("backtrace:"))) {
            inBacktrace = true;
        }
    }
    body[QStringLiteral("frames")] = frames;

    QJsonArray artifacts;
    // Only the presence of a dump beside the record is reported; its content is not sent.
    if (QFileInfo::exists(path + QStringLiteral(".dmp")))
        artifacts.append(QStringLiteral("minidump"));
    body[QStringLiteral("artifacts")] = artifacts;

    QDateTime when;
    const QRegularExpressionMatch stamp = nameTime().match(QFileInfo(path).fileName());
    if (stamp.hasMatch())
        when = QDateTime::fromString(stamp.captured(1), QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    // A stamp can have the right shape and still be no date, such as month 13; the file's
    // modification time then stands in. If that is missing too, "occurred_at" is left out.
    if (!when.isValid())
        when = QFileInfo(path).lastModified();
    if (when.isValid())
        body[QStringLiteral("occurred_at")] = when.toUTC().toString(Qt::ISODate);

    // A detail line survives only in its code form. Continuation lines were joined to it earlier,
    // so they are removed with it.
    for (QString &line : lines) {
        if (line.startsWith(QLatin1String("detail: ")) && !codeLine().match(line).hasMatch())
            line = QStringLiteral("detail: [removed]");
    }
    // The limit is in UTF-8 bytes, not characters. This field repeats the filtered record, which
    // is why post() can leave it out and still send a usable report.
    body[QStringLiteral("raw")] = cutUtf8(lines.join(QLatin1Char('\n')), kRawLimitBytes);
    return body;
}
