// One download: resume, stall watch, free-space check, SHA-256 check and the
// install that never leaves a partial or unverified file at the item's path.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

#include "Setup/DownloadChannel.h"
#include "Setup/ModelSetupManager.h"
#include "Setup/ModelSetupManager_p.h"
#include "Utils/BoundedReply.h"
#include "Utils/FileSync.h"
#include "Utils/Logger.h"
#include "Utils/ServiceEndpoints.h"

using ModelSetupDetail::etagPath;
using ModelSetupDetail::removePart;

namespace {

constexpr int kMaxRedirects = 10;
// The reply's read buffer, which bounds what Qt's network thread holds of a
// body: the body is taken from it once it is full (see DownloadChannel).
constexpr qint64 kReadBufferBytes = 1024 * 1024;
// What a download of unknown size leaves free on the disk, for the library and
// the user's other programs.
constexpr qint64 kFreeSpaceReserve = 64 * 1024 * 1024;

// A "Content-Range: bytes a-b/total" answer: its first position and the file's
// total size; each -1 when not given or unreadable.
struct ContentRange
{
    qint64 start = -1;
    qint64 total = -1;
};

ContentRange contentRange(const QByteArray &value)
{
    static const QRegularExpression re(QStringLiteral("^\\s*bytes\\s+(\\d+)-(\\d+)/(\\d+|\\*)\\s*$"));
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(value));
    if (!m.hasMatch())
        return {};
    bool known = false;
    const qint64 total = m.captured(3).toLongLong(&known);
    return {m.captured(1).toLongLong(), known ? total : -1};
}

// What a resume may be made conditional on: a strong ETag, else the
// Last-Modified date; empty when the answer names its version by neither.
QByteArray validatorOf(const DownloadHead &head)
{
    const QByteArray etag = head.rawHeader("ETag").trimmed();
    if (!etag.isEmpty() && !etag.startsWith("W/"))
        return etag.contains('\n') || etag.contains('\r') ? QByteArray() : etag;
    const QByteArray modified = head.rawHeader("Last-Modified").trimmed();
    return modified.contains('\n') || modified.contains('\r') ? QByteArray() : modified;
}

// The public model hub names a large file's SHA-256 in the redirect to it, as
// its linked ETag; empty when the answer has none of that form.
QString linkedSha256(const DownloadHead &head)
{
    static const QRegularExpression sha(QStringLiteral("^\"?([0-9a-fA-F]{64})\"?$"));
    const QRegularExpressionMatch m = sha.match(QString::fromLatin1(head.rawHeader("X-Linked-Etag").trimmed()));
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

void writeEtag(const QString &partPath, const QByteArray &etag)
{
    if (etag.isEmpty()) {
        QFile::remove(etagPath(partPath));
        return;
    }
    QFile f(etagPath(partPath));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(etag);
}

QByteArray readEtag(const QString &partPath)
{
    QFile f(etagPath(partPath));
    return f.open(QIODevice::ReadOnly) ? f.read(1024).trimmed() : QByteArray();
}

} // namespace

bool ModelSetupManager::tokenAllowedFor(const QUrl &url, const QUrl &hubBase)
{
    return ServiceEndpoints::sameOrigin(url, hubBase);
}

void ModelSetupManager::downloadUrl(int index, const QUrl &url)
{
    DownloadItem &item = m_items[index];
    auto transfer = std::make_unique<Transfer>();
    transfer->index = index;
    transfer->id = item.id;
    transfer->archive = !item.releaseRepo.isEmpty();
    if (transfer->archive) {
        if (!m_archiveDir || !m_archiveDir->isValid())
            m_archiveDir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tolvan-XXXXXX"));
        // The tool is chosen by the archive's ending, so the name keeps the asset's.
        static const QStringList endings{QStringLiteral(".tar.gz"), QStringLiteral(".tgz"),
                                         QStringLiteral(".tar.bz2"), QStringLiteral(".zip")};
        QString ending;
        for (const QString &e : endings) {
            if (url.path().endsWith(e, Qt::CaseInsensitive))
                ending = e;
        }
        transfer->filePath = m_archiveDir->filePath(QStringLiteral("tolvan_dl_") + item.id + ending);
    } else {
        transfer->filePath = item.path + QStringLiteral(".part");
    }

    // The room the free-space check asks for is the most the file may take:
    // the catalogue's size for this file and a tenth.
    if (item.sizeMB > 0 && !item.sizeOfEarlierFile) {
        const qint64 size = qint64(item.sizeMB) * 1048576;
        transfer->limit = size + size / 10;
    }

    item.status = Downloading;
    emit itemsChanged();

    if (!transfer->archive) {
        const QFileInfo part(transfer->filePath);
        if (part.exists() && part.isFile() && part.size() > 0) {
            transfer->ifRange = readEtag(transfer->filePath);
            // Without a validator the server cannot tell whether the part is of
            // the version it serves now: its head and a new tail would make a
            // file that is neither. A part over the file's greatest size is not of it.
            if (transfer->limit >= 0 && part.size() > transfer->limit) {
                log(Logger::WARNING, QStringLiteral("ModelSetupManager: [%1] partial file is larger than the model "
                                                    "can be — starting again")
                                         .arg(item.id));
                removePart(transfer->filePath);
            } else if (transfer->ifRange.isEmpty()) {
                log(Logger::INFO, QStringLiteral("ModelSetupManager: [%1] partial file has no validator — starting again")
                                      .arg(item.id));
                removePart(transfer->filePath);
            } else {
                transfer->resumeOffset = part.size();
            }
        }
    }

    const QString folder = QFileInfo(transfer->filePath).absolutePath();
    QDir().mkpath(folder);
    if (transfer->limit >= 0) {
        const qint64 available = m_freeSpace(folder);
        if (available >= 0) {
            const qint64 need = transfer->limit - transfer->resumeOffset;
            if (available < need) {
                markItemFailed(index, QStringLiteral("disk_space"),
                               said(QT_TR_NOOP("Not enough free disk space: %1 MB needed, %2 MB free."),
                                    {TranslatableText::number(need / 1048576),
                                     TranslatableText::number(available / 1048576)}));
                processNextPending();
                return;
            }
        }
    } else if (const qint64 available = m_freeSpace(folder); available >= 0) {
        // No size to hold the body to: it may take the disk's free space but a reserve.
        transfer->room = qMax<qint64>(0, available - kFreeSpaceReserve);
    }

    transfer->file = std::make_unique<QFile>(transfer->filePath);
    // Unbuffered, so a failing write shows at once and nothing waits in memory.
    const bool opened = transfer->resumeOffset > 0
                            ? transfer->file->open(QIODevice::ReadWrite | QIODevice::Unbuffered)
                                  && transfer->file->seek(transfer->resumeOffset)
                            : transfer->file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
    if (!opened) {
        const QString filePath = transfer->filePath;
        transfer.reset();
        markItemFailed(index, QStringLiteral("write"), said(QT_TR_NOOP("Cannot write temp file: %1"), {TranslatableText::verbatim(filePath)}));
        processNextPending();
        return;
    }
    if (transfer->resumeOffset > 0)
        log(Logger::INFO,
            QStringLiteral("ModelSetupManager: [%1] resuming from %2 bytes").arg(item.id).arg(transfer->resumeOffset));
    m_transfer = std::move(transfer);
    m_stalled = false;
    sendRequest(url);
}

void ModelSetupManager::sendRequest(const QUrl &url)
{
    Transfer &t = *m_transfer;
    t.currentUrl = url;
    t.headersChecked = false;
    t.redirect = false;
    t.httpError = false;
    t.refused = false;
    t.endedAfterHead = false;
    t.written = 0;
    t.announced = -1;
    t.watchMark = 0;

    const QUrl hub = ServiceEndpoints::hubBase();
    if (!tokenAllowedFor(url, hub))
        t.tokenAllowed = false;

    QNetworkRequest request(url);
    // Redirects are followed here, hop by hop, so that the token never leaves the hub.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // The read buffer below holds the body's memory only over HTTP/1.1.
    BoundedReply::keepToHttp1(request);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("tolvan-desktop"));
    // Byte ranges and lengths must be those of the file itself.
    request.setRawHeader("Accept-Encoding", "identity");
    if (!m_hubToken.isEmpty() && t.tokenAllowed)
        request.setRawHeader("Authorization", "Bearer " + m_hubToken.toUtf8());
    if (t.resumeOffset > 0) {
        request.setRawHeader("Range", "bytes=" + QByteArray::number(t.resumeOffset) + '-');
        request.setRawHeader("If-Range", t.ifRange);
    }

    // The body is read, written and counted on the download's own thread; the
    // reply's read buffer bounds what Qt's network thread reads ahead of it.
    if (!m_downloads)
        m_downloads = std::make_unique<DownloadChannel>();
    DownloadReply *reply = m_downloads->get(request, kReadBufferBytes);
    t.reply = reply;
    m_activeReply = reply;
    connect(reply, &DownloadReply::headArrived, this, [this, reply] { onReplyMetaData(reply); });
    connect(reply, &DownloadReply::progress, this,
            [this, reply](qint64 received, qint64 total) { onReplyProgress(reply, received, total); });
    connect(reply, &DownloadReply::finished, this, [this, reply] { onReplyFinished(reply); });
    m_stallTimer.start(m_timings.stallMs);
}

// The answer's head: what to do with its body is decided here, once. A body
// that is not the file (a redirect's, an error page) or that cannot be the
// file is not read at all: the request ends at once.
void ModelSetupManager::onReplyMetaData(DownloadReply *reply)
{
    if (!m_transfer || m_transfer->reply != reply || m_transfer->headersChecked) {
        reply->abort();
        return;
    }
    Transfer &t = *m_transfer;
    if (!checkHead(reply)) {
        t.endedAfterHead = true;
        reply->abort();
        return;
    }
    DownloadTarget target;
    target.file = t.file.get();
    target.hash = t.hash.get();
    target.filePath = t.filePath;
    target.limit = t.limit;
    target.room = t.room;
    target.reserve = kFreeSpaceReserve;
    target.freeSpace = m_freeSpace;
    reply->writeBody(target);
}

// Whether the body of this answer is to be written to the file.
bool ModelSetupManager::checkHead(DownloadReply *reply)
{
    Transfer &t = *m_transfer;
    t.headersChecked = true;
    const DownloadHead &head = reply->head();
    const int status = head.status;
    if (status >= 300 && status < 400) {
        t.redirect = true;
        if (const QString sha = linkedSha256(head); !sha.isEmpty())
            t.hubSha256 = sha;
        return false;
    }
    if (status > 399) {
        t.httpError = true;
        return false;
    }
    t.announced = head.contentLength;
    if (t.archive) {
        t.total = t.announced;
        if (t.limit >= 0 && t.total > t.limit) {
            t.oversize = true;
            return false;
        }
        if (!fitsOnDisk(t))
            return false;
        startHash(t);
        return true;
    }
    if (status == 206) {
        const ContentRange range = contentRange(head.rawHeader("Content-Range"));
        const QByteArray validator = validatorOf(head);
        if (range.start != t.resumeOffset || (!validator.isEmpty() && validator != t.ifRange)) {
            // Appending these bytes would corrupt the file; start over on the retry.
            log(Logger::WARNING, QStringLiteral("ModelSetupManager: [%1] server resumed at another position or "
                                                "version — discarding the partial file")
                                     .arg(t.id));
            t.refused = true;
            return false;
        }
        m_items[t.index].rangeIgnored = false;
        t.total = range.total >= 0 ? range.total : t.announced >= 0 ? t.resumeOffset + t.announced : -1;
    } else {
        if (t.resumeOffset > 0) {
            log(Logger::WARNING,
                QStringLiteral("ModelSetupManager: server ignored Range (HTTP %1) — restarting from scratch").arg(status));
            // The same version sent whole: this server does not resume it.
            m_items[t.index].rangeIgnored = validatorOf(head) == t.ifRange;
            t.file->resize(0);
            t.file->seek(0);
            t.resumeOffset = 0;
        }
        t.total = t.announced;
        // A fresh file: remember which version of it this is, for a later resume.
        writeEtag(t.filePath, validatorOf(head));
    }
    if (t.limit >= 0 && t.total > t.limit) {
        t.oversize = true;
        return false;
    }
    if (!fitsOnDisk(t))
        return false;
    startHash(t);
    return true;
}

// Without a size from the catalogue, the announced length is checked against the
// disk's free space as the catalogue's size is before the request.
bool ModelSetupManager::fitsOnDisk(Transfer &t)
{
    if (t.limit >= 0 || t.total < 0)
        return true;
    const qint64 available = m_freeSpace(QFileInfo(t.filePath).absolutePath());
    const qint64 need = t.total - t.file->pos();
    if (available < 0 || need <= available)
        return true;
    t.noSpace = said(QT_TR_NOOP("Not enough free disk space: %1 MB needed, %2 MB free."),
                     {TranslatableText::number(need / 1048576), TranslatableText::number(available / 1048576)});
    return false;
}

// A file with a sum to meet is hashed while it is written, from its first byte
// (a resumed file's kept part included).
void ModelSetupManager::startHash(Transfer &t)
{
    if (m_items[t.index].serverSha256.isEmpty() && t.hubSha256.isEmpty())
        return;
    t.hash = std::make_unique<TrailingHash>(t.filePath);
    t.hash->advance(t.file->pos());
}

void ModelSetupManager::onReplyProgress(DownloadReply *reply, qint64 received, qint64 total)
{
    if (!m_transfer || m_transfer->reply != reply)
        return;
    Transfer &t = *m_transfer;
    // The watch starts again only once the floor has come since it last did: a
    // server that sends a byte now and then has stalled as one that sends none.
    if (received - t.watchMark >= m_timings.stallFloorBytes) {
        t.watchMark = received;
        m_stallTimer.start(m_timings.stallMs);
    }
    // Only the file's own bytes are progress: not a redirect's, an error's or a refused answer's.
    if (!t.headersChecked || t.endedAfterHead)
        return;
    DownloadItem &item = m_items[t.index];
    // Only bytes past the best point so far are progress: a server that cuts every
    // answer at the same place, with nothing to resume from, must not restart for ever.
    const qint64 reached = received + t.resumeOffset;
    if (reached > item.bestBytes) {
        item.bestBytes = reached;
        item.retries = 0;
    }
    // Bytes arrive again: the failure an automatic run took up is overcome.
    if (received > 0 && item.failureStands) {
        item.failureStands = false;
        item.error.clear();
        item.failureReason.clear();
    }
    item.bytesReceived = reached;
    item.bytesExpected = total < 1 ? 0 : total + t.resumeOffset;
    emit itemsChanged();
    emit totalProgressChanged();
}

void ModelSetupManager::onStallTimeout()
{
    if (!m_activeReply)
        return;
    // Its progress may be on its way here still (this thread was held): what
    // the download's thread has seen counts.
    if (m_transfer && m_transfer->reply == m_activeReply) {
        const qint64 received = m_activeReply->received();
        if (received - m_transfer->watchMark >= m_timings.stallFloorBytes) {
            m_transfer->watchMark = received;
            m_stallTimer.start(m_timings.stallMs);
            return;
        }
    }
    log(Logger::WARNING, QStringLiteral("ModelSetupManager: download stalled — aborting to retry"));
    m_stalled = true;
    DownloadReply *reply = m_activeReply;
    m_activeReply = nullptr;
    // What came before the stall is kept.
    reply->stop();
}

void ModelSetupManager::onReplyFinished(DownloadReply *reply)
{
    reply->deleteLater();
    if (!m_transfer || m_transfer->reply != reply)
        return;
    m_stallTimer.stop();
    if (m_activeReply == reply)
        m_activeReply = nullptr;
    Transfer &t = *m_transfer;
    const int index = t.index;
    // The body as the download's thread wrote it, also the bytes that came before a break.
    const DownloadEnd &end = reply->end();
    t.written = end.written;
    t.room = end.room;
    // The head may have found it oversize already.
    t.oversize = t.oversize || end.oversize;
    t.noRoom = t.noRoom || end.noRoom;
    t.writeFailed = t.writeFailed || end.writeFailed;
    // Aborted here once the head was read: the answer itself was whole.
    const bool failed = end.error != QNetworkReply::NoError && !t.endedAfterHead;
    const int status = end.head.status;

    if (m_cancelled) {
        m_transfer.reset();
        return;
    }

    if (t.oversize) {
        oversizeFailed(index);
        return;
    }

    // The connection brought far more than a head or a chunk's line without any of
    // the file.
    if (end.cutReason == QLatin1String("too_large")) {
        log(Logger::WARNING, QStringLiteral("ModelSetupManager: [%1] the server sent %2 bytes or more that are no "
                                            "part of the file")
                                 .arg(t.id)
                                 .arg(BoundedReply::strayBytesBound()));
        failTransfer(index, QStringLiteral("network"),
                     said(QT_TR_NOOP("Download failed: %1"),
                          {said(QT_TR_NOOP("The server sent something other than the file"))}));
        return;
    }

    if (t.noRoom || !t.noSpace.isEmpty()) {
        noRoomFailed(index);
        return;
    }

    // A redirect: the next hop, with the token only while on the hub.
    if (t.redirect && !failed) {
        followRedirect(end.head);
        return;
    }

    if (t.refused) {
        removePart(t.filePath);
        failTransfer(index, QStringLiteral("network"),
                     said(QT_TR_NOOP("Download failed: %1"),
                          {said(QT_TR_NOOP("The server resumed at another position"))}));
        return;
    }

    if (t.writeFailed) {
        m_transfer.reset();
        markItemFailed(index, QStringLiteral("write"),
                       said(QT_TR_NOOP("Could not save the model file. Check that the disk has enough free space.")));
        processNextPending();
        return;
    }

    if (failed || status >= 400) {
        m_waitingForNetwork = status == 0;
        if (status == 416)
            removePart(t.filePath);
        if (status >= 400) {
            failTransfer(index, QStringLiteral("http_%1").arg(status), said(QT_TR_NOOP("Download failed: HTTP %1"), {TranslatableText::verbatim(QString::number(status))}));
            return;
        }
        // The bytes that came before the break may have reached no progress report.
        if (status == 0 || status == 200 || status == 206) {
            DownloadItem &item = m_items[index];
            const qint64 reached = t.archive ? t.written : t.resumeOffset + t.written;
            if (reached > item.bestBytes) {
                item.bestBytes = reached;
                item.retries = 0;
            }
        }
        // The stall watch ended it: no one cancelled, the server stopped sending.
        if (m_stalled) {
            failTransfer(index, QStringLiteral("stall"),
                         said(QT_TR_NOOP("Download failed: %1"), {said(QT_TR_NOOP("The server stopped sending"))}));
            return;
        }
        // Qt's own words for the error, worded again in the language shown when read.
        failTransfer(index, QStringLiteral("network"),
                     said(QT_TR_NOOP("Download failed: %1"),
                          {networkFailureText(end.error, end.errorString, t.currentUrl.host())}),
                     end.error);
        return;
    }

    // Anything but a complete 200 or 206 body is not the file.
    if (status != 200 && status != 206) {
        failTransfer(index, QStringLiteral("http_%1").arg(status), said(QT_TR_NOOP("Download failed: HTTP %1"), {TranslatableText::verbatim(QString::number(status))}));
        return;
    }
    const qint64 size = t.archive ? t.written : t.resumeOffset + t.written;
    if (t.total >= 0 && size != t.total) {
        failTransfer(index, QStringLiteral("network"),
                     said(QT_TR_NOOP("Download failed: %1"),
                          {said(QT_TR_NOOP("The connection closed after %1 of %2 MB"),
                                {TranslatableText::megabytes(size), TranslatableText::megabytes(t.total)})}));
        return;
    }
    finishTransfer(index);
}

void ModelSetupManager::followRedirect(const DownloadHead &head)
{
    Transfer &t = *m_transfer;
    const QByteArray location = head.rawHeader("Location");
    const QUrl target = t.currentUrl.resolved(QUrl::fromEncoded(location));
    const QString scheme = target.scheme().toLower();
    TranslatableText problem;
    if (location.isEmpty() || !target.isValid() || target.host().isEmpty()
        || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        problem = said(QT_TR_NOOP("The server redirected to an unusable address"));
    else if (t.currentUrl.scheme().toLower() == QLatin1String("https") && scheme == QLatin1String("http"))
        problem = said(QT_TR_NOOP("A redirect from https to http was refused"));
    else if (++t.hops > kMaxRedirects)
        problem = said(QT_TR_NOOP("Too many redirects"));
    if (problem.isEmpty()) {
        t.reply = nullptr;
        sendRequest(target);
        return;
    }
    failTransfer(t.index, QStringLiteral("network"), said(QT_TR_NOOP("Download failed: %1"), {problem}));
}

// A body longer than the catalogue gives the file: the server sent something
// else. Nothing of it is kept, not even the bytes before the limit, which no
// check can vouch for; the retry starts from zero.
void ModelSetupManager::oversizeFailed(int index)
{
    const QString filePath = m_transfer->filePath;
    log(Logger::WARNING, QStringLiteral("ModelSetupManager: [%1] the server sent more than the %2 bytes the model "
                                        "can take — discarding the download")
                             .arg(m_transfer->id)
                             .arg(m_transfer->limit));
    m_items[index].lastAttemptCut = false;
    m_transfer->file->close();
    m_transfer.reset();
    m_stalled = false;
    removePart(filePath);
    integrityFailed(index);
}

// The body does not fit on the disk: the announced length is more than it has
// free (a part resumed so far stays), or a body without length ran past the room
// it had: no size vouches for what came of that, and it would hold the space
// the user needs, so it goes.
void ModelSetupManager::noRoomFailed(int index)
{
    const QString filePath = m_transfer->filePath;
    const bool discard = m_transfer->noRoom;
    const TranslatableText message = m_transfer->noSpace.isEmpty()
        ? said(QT_TR_NOOP("Could not save the model file. Check that the disk has enough free space."))
        : m_transfer->noSpace;
    log(Logger::WARNING, QStringLiteral("ModelSetupManager: [%1] the download does not fit on the disk")
                             .arg(m_transfer->id));
    m_transfer->file->close();
    m_transfer.reset();
    m_stalled = false;
    if (discard || QFileInfo(filePath).size() == 0)
        removePart(filePath);
    markItemFailed(index, QStringLiteral("disk_space"), message);
    processNextPending();
}

void ModelSetupManager::failTransfer(int index, const QString &reason, const TranslatableText &message,
                                     QNetworkReply::NetworkError networkError)
{
    m_items[index].lastAttemptCut = m_transfer && m_transfer->written > 0;
    if (m_transfer) {
        m_transfer->file->close();
        m_transfer.reset();
    }
    m_stalled = false;
    retryOrFail(index, reason, message, networkError);
}

bool ModelSetupManager::partResumable(const DownloadItem &item) const
{
    const QString part = item.path + QStringLiteral(".part");
    return item.releaseRepo.isEmpty() && !item.rangeIgnored && QFileInfo(part).size() > 0 && !readEtag(part).isEmpty();
}

// A complete body: close it durably, then check and install it.
void ModelSetupManager::finishTransfer(int index)
{
    std::unique_ptr<Transfer> t = std::move(m_transfer);
    QFile *file = t->file.get();
    const bool flushed = file->flush();
    file->close();
    const bool closed = file->error() == QFileDevice::NoError;
    const bool synced = flushed && closed && FileSync::syncFile(t->filePath);
    if (!synced) {
        markItemFailed(index, QStringLiteral("write"),
                       said(QT_TR_NOOP("Could not save the model file. Check that the disk has enough free space.")));
        processNextPending();
        return;
    }
    DownloadItem &item = m_items[index];
    std::optional<QFuture<QString>> digest;
    if (t->hash)
        digest = t->hash->finish(t->archive ? t->written : t->resumeOffset + t->written);
    if (t->archive) {
        const bool needsCheck = item.executable || !item.serverSha256.isEmpty();
        if (!needsCheck) {
            item.status = Extracting;
            emit itemsChanged();
            extractArchive(index, t->filePath);
            return;
        }
        if (item.serverSha256.isEmpty()) {
            // Nothing runs that no checksum vouches for.
            QFile::remove(t->filePath);
            markItemFailed(index, QStringLiteral("checksum"),
                           said(QT_TR_NOOP("The downloaded program has no checksum to verify it against")));
            processNextPending();
            return;
        }
        item.hashing = true;
        emit itemsChanged();
        verifyDownloadedFile(index, t->filePath, item.serverSha256, true, digest);
        return;
    }
    // The web service's sum for this version, else the one the hub named.
    const QString expected = !item.serverSha256.isEmpty() ? item.serverSha256 : t->hubSha256;
    if (!expected.isEmpty()) {
        item.hashing = true;
        emit itemsChanged();
        verifyDownloadedFile(index, t->filePath, expected, false, digest);
        return;
    }
    if (t->total < 0) {
        // Neither a length nor a sum to hold it to: a body cut short would look complete.
        log(Logger::WARNING, QStringLiteral("ModelSetupManager: [%1] downloaded file has no length or checksum to "
                                            "check it against — discarding")
                                 .arg(item.id));
        removePart(t->filePath);
        integrityFailed(index);
        return;
    }
    bool keptPrevious = false;
    QString previousPath;
    if (installDownloadedFile(index, t->filePath, keptPrevious, previousPath))
        finishModelSwap(index, keptPrevious, previousPath, true);
    else
        processNextPending();
}

// `digest` is the file's hash taken while it was written; without one (no sum was
// known when the body began) the file is read again on a worker thread.
void ModelSetupManager::verifyDownloadedFile(int index, const QString &file, const QString &expected, bool archive,
                                             const std::optional<QFuture<QString>> &digest)
{
    const QString id = m_items[index].id;
    auto *watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcher<QString>::finished, this, [=, this] {
        watcher->deleteLater();
        onVerified(id, file, expected, watcher->result(), archive);
    });
    watcher->setFuture(digest ? *digest : QtConcurrent::run([file] { return computeSha256(file); }));
}

void ModelSetupManager::onVerified(const QString &id, const QString &file, const QString &expected,
                                   const QString &result, bool archive)
{
    const int index = indexOf(id);
    if (index < 0)
        return;
    DownloadItem &item = m_items[index];
    item.hashing = false;
    // A new transfer of the same item writes to this file now; this result is moot.
    if (m_transfer && m_transfer->id == id)
        return;
    const bool current = m_isDownloading && m_activeIndex == index;
    const bool matches = !result.isEmpty() && result.compare(expected, Qt::CaseInsensitive) == 0;

    if (archive) {
        if (!matches) {
            QFile::remove(file);
            log(Logger::WARNING, QStringLiteral("ModelSetupManager: [%1] downloaded archive failed its checksum — "
                                                "discarding")
                                     .arg(id));
            if (!current) {
                emit itemsChanged();
                return;
            }
            markItemFailed(index, QStringLiteral("checksum"), said(QT_TR_NOOP("Downloaded file failed integrity check")));
            processNextPending();
            return;
        }
        item.status = Extracting;
        emit itemsChanged();
        extractArchive(index, file);
        return;
    }

    if (!matches) {
        log(Logger::WARNING, QStringLiteral("ModelSetupManager: [%1] downloaded file %2 — discarding")
                                 .arg(id, result.isEmpty() ? QStringLiteral("could not be read back")
                                                           : QStringLiteral("failed integrity check")));
        removePart(file);
        if (!current) {
            emit itemsChanged();
            return;
        }
        integrityFailed(index);
        return;
    }
    bool keptPrevious = false;
    QString previousPath;
    if (installDownloadedFile(index, file, keptPrevious, previousPath)) {
        m_items[index].localSha256 = result;
        cacheLocalHash(index, result);
        emit modelHashComputed(id, result);
        finishModelSwap(index, keptPrevious, previousPath, current);
    } else if (current) {
        processNextPending();
    }
}

void ModelSetupManager::integrityFailed(int index)
{
    const TranslatableText message = said(QT_TR_NOOP("Downloaded file failed integrity check"));
    if (m_items[index].integrityFailures++ == 0) {
        retryOrFail(index, QStringLiteral("integrity"), message);
    } else {
        markItemFailed(index, QStringLiteral("integrity"), message);
        processNextPending();
    }
}

bool ModelSetupManager::installDownloadedFile(int index, const QString &tempPath, bool &keptPrevious,
                                              QString &previousPath)
{
    DownloadItem &item = m_items[index];
    const QString path = item.path;
    const QString folder = QFileInfo(path).absolutePath();
    previousPath = path + QStringLiteral(".previous");
    keptPrevious = QFileInfo::exists(path);
    const TranslatableText failure =
        said(QT_TR_NOOP("Could not save the model file. Check that the disk has enough free space."));

    if (keptPrevious) {
        const QFileInfo old(previousPath);
        const bool cleared = !(old.exists() || old.isSymLink()) || QFile::remove(previousPath);
        if (!cleared || !QFile::rename(path, previousPath)) {
            // The installed model stays as it is.
            log(Logger::WARNING, QStringLiteral("ModelSetupManager: [%1] cannot keep the installed file as %2")
                                     .arg(item.id, previousPath));
            keptPrevious = false;
            markItemFailed(index, QStringLiteral("write"), failure);
            return false;
        }
    }

    bool placed = QFile::rename(tempPath, path);
    if (!placed) {
        // Copy under another name first, so the path never holds half a file.
        const QString copy = path + QStringLiteral(".copying");
        QFile::remove(copy);
        placed = QFile::copy(tempPath, copy) && FileSync::syncFile(copy) && QFile::rename(copy, path);
        if (placed)
            QFile::remove(tempPath);
        else
            QFile::remove(copy);
    }
    if (!placed) {
        QFile::remove(path);
        if (keptPrevious)
            QFile::rename(previousPath, path);
        keptPrevious = false;
        markItemFailed(index, QStringLiteral("write"), failure);
        return false;
    }
    QFile::remove(etagPath(tempPath));
    FileSync::syncDirectory(folder);
    return true;
}

void ModelSetupManager::restoreInterruptedInstall(const DownloadItem &item) const
{
    if (item.path.isEmpty() || QFileInfo::exists(item.path))
        return;
    const QString previousPath = item.path + QStringLiteral(".previous");
    if (!QFileInfo(previousPath).isFile())
        return;
    if (QFile::rename(previousPath, item.path)) {
        FileSync::syncDirectory(QFileInfo(item.path).absolutePath());
        log(Logger::WARNING, QStringLiteral("ModelSetupManager: [%1] an install was interrupted; the previous model "
                                            "is back in place")
                                 .arg(item.id));
    } else {
        log(Logger::WARNING, QStringLiteral("ModelSetupManager: [%1] an install was interrupted and the previous model "
                                            "cannot be put back")
                                 .arg(item.id));
    }
}

void ModelSetupManager::finishModelSwap(int index, bool keptPrevious, const QString &previousPath, bool continueRun)
{
    if (index < 0 || index >= m_items.size())
        return;
    DownloadItem &item = m_items[index];
    item.isStale = false;
    item.integrityFailures = 0;
    if (!item.localFile.isEmpty()) {
        // The file the user chose could not be used: the downloaded one takes its place.
        // The user's file stays where it is, as it is.
        log(Logger::INFO, QStringLiteral("ModelSetupManager: [%1] the downloaded file is used in place of the chosen one")
                              .arg(item.id));
        item.localFile.clear();
    }
    markItemDone(index);
    if (keptPrevious) {
        m_previousFiles.insert(item.id, previousPath);
        emit updateApplied(item.id, previousPath, QFileInfo(previousPath).size());
    }
    if (continueRun)
        processNextPending();
}

void ModelSetupManager::applyAvailableUpdate(const QString &id)
{
    const int index = indexOf(id);
    if (index < 0)
        return;
    DownloadItem &item = m_items[index];
    if (!item.isStale || item.status == Downloading || item.status == Extracting)
        return;
    if (m_isDownloading) {
        log(Logger::INFO, QStringLiteral("[ModelSetup] applyAvailableUpdate(%1) ignored — a download is already running")
                              .arg(id));
        return;
    }
    if (!item.availableUrl.isEmpty())
        item.url = item.availableUrl;
    if (!item.availableName.isEmpty())
        item.name = item.availableName;
    // The new version's size, when the configuration gave one; else none is known.
    if (item.availableSizeMB > 0)
        item.sizeMB = item.availableSizeMB;
    item.sizeOfEarlierFile = item.availableSizeMB <= 0;
    item.status = Pending;
    item.retries = 0;
    item.bestBytes = 0;
    item.integrityFailures = 0;
    item.bytesReceived = 0;
    item.bytesExpected = 0;
    m_cancelled = false;
    beginRun(QStringLiteral("update"), {id}, false);
    emit itemsChanged();
    m_isDownloading = true;
    emit isDownloadingChanged();
    m_activeIndex = index;
    downloadUrl(index, QUrl(item.url));
}

void ModelSetupManager::useLocalFile(const QString &id, const QString &filePath)
{
    const int index = indexOf(id);
    if (index < 0 || filePath.isEmpty() || !QFileInfo::exists(filePath))
        return;
    DownloadItem &item = m_items[index];
    item.localFile = filePath;
    log(Logger::INFO,
        QStringLiteral("ModelSetupManager: [%1] using local file: %2").arg(id, Logger::pathTag(filePath)));
    if (fileDamaged(item)) {
        // A file found unusable before is not taken as ready: its row says why again.
        markDamaged(item, filePath);
        emit itemsChanged();
        emit setupStateChanged();
        return;
    }
    item.status = Done;
    emit itemsChanged();
    emit setupStateChanged();
    emit totalProgressChanged();
    emit itemReady(item.id, item.role, item.group);
    if (allRequiredDone()) {
        emit allCompleteChanged();
        emit pathsResolved();
    }
}
