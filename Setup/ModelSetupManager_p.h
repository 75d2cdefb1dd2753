#pragma once

#include <QFile>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

#include "Setup/DownloadChannel.h"
#include "Setup/ModelSetupManager.h"
#include "Setup/TrailingHash.h"

class QNetworkReply;

// The one transfer in flight: its item, its file and what the replies of its
// redirect chain have said so far.
struct ModelSetupManager::Transfer
{
    int index = -1;
    QString id;
    bool archive = false;
    QString filePath;            // the partial file, or the archive
    std::unique_ptr<QFile> file;
    qint64 resumeOffset = 0;
    QByteArray ifRange;          // the validator a resume is conditional on
    QString hubSha256;           // the file's SHA-256 as a redirect of the hub named it
    qint64 total = -1;           // the complete file's size as the answer gave it; -1 unknown
    qint64 limit = -1;           // the most the file may reach: the catalogue's size; -1 none known
    // Without a limit: the most this transfer may write, the disk's free space
    // less a reserve when it began; -1 unknown.
    qint64 room = -1;
    bool noRoom = false;         // the body ran past `room`
    TranslatableText noSpace;    // the announced length does not fit on the disk: why
    QPointer<DownloadReply> reply;
    QUrl currentUrl;
    int hops = 0;
    bool tokenAllowed = true;    // false once a hop has left the hub

    // Per reply.
    bool headersChecked = false;
    bool redirect = false;
    bool httpError = false;
    bool writeFailed = false;
    bool refused = false;        // a 206 that does not start where the file ends
    bool oversize = false;       // the body ran past `limit`
    bool endedAfterHead = false; // aborted here once the head said all that was needed
    qint64 written = 0;          // body bytes of this reply written to the file
    qint64 announced = -1;       // body bytes the reply announced; -1 unknown
    qint64 watchMark = 0;        // bytes of the reply received when the stall watch last restarted
    std::unique_ptr<TrailingHash> hash; // the file's SHA-256, taken while it is written
};

namespace ModelSetupDetail {

// Where a model's facts are kept between starts.
inline QString settingKey(const QString &id, const char *leaf)
{
    return QStringLiteral("models/%1/%2").arg(id, QLatin1String(leaf));
}

// Beside a partial file: the validator (a strong ETag or a Last-Modified date)
// of the version it holds. Without one a partial file is never resumed.
inline QString etagPath(const QString &partPath)
{
    return partPath + QStringLiteral(".etag");
}

// The partial file goes together with the validator it was started under.
inline void removePart(const QString &partPath)
{
    QFile::remove(partPath);
    QFile::remove(etagPath(partPath));
}

} // namespace ModelSetupDetail
