#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QFile;
class QNetworkRequest;
class TrailingHash;
class WorkerThread;

namespace DownloadChannelDetail {
class Pump;
class Channel;
}

// What an answer's head said, as the window's thread reads it.
struct DownloadHead
{
    int status = 0;
    qint64 contentLength = -1; // -1 when not given
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray rawHeader(const QByteArray &name) const;
};

// Where an accepted body goes and what bounds it. The file and the hash are the
// transfer's: the channel's thread alone writes them from the accept until the
// reply has finished.
struct DownloadTarget
{
    QFile *file = nullptr;
    TrailingHash *hash = nullptr;
    QString filePath;
    qint64 limit = -1;   // the most the file may reach; -1 none
    qint64 room = -1;    // the most this body may take; -1 unbounded
    qint64 reserve = 0;  // the free space a body without limit leaves
    std::function<qint64(const QString &)> freeSpace;
};

// How a request ended, with what its body came to.
struct DownloadEnd
{
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorString;
    QString cutReason;
    DownloadHead head;
    qint64 written = 0;       // body bytes written to the file
    qint64 room = -1;         // the room as it last was
    bool oversize = false;    // the body ran past the limit
    bool noRoom = false;      // the body ran past the room
    bool writeFailed = false; // the file took not all that was written
};

// One request of a download, seen from the window's thread. Its reply lives on the
// channel's thread, which reads its body into the file and hashes it there; the
// window's thread hears only of the head, progress (a few times a second) and the end.
class DownloadReply : public QObject
{
    Q_OBJECT
public:
    // Without its end, the request ends and tells no one.
    ~DownloadReply() override;
    const DownloadHead &head() const { return m_head; }
    const DownloadEnd &end() const { return m_end; }
    bool isFinished() const { return m_finished; }
    // The head is accepted: the body goes to the target.
    void writeBody(const DownloadTarget &target);
    // The answer is not wanted: the request ends, nothing of its body is written.
    void abort();
    // The request ends now: what came of an accepted body is written first.
    // Returns once the channel's thread has done both.
    void stop();
    // The body bytes that have come so far, asked of the channel's thread now;
    // -1 once the request has ended.
    qint64 received() const;

signals:
    void headArrived();
    void progress(qint64 received, qint64 total);
    void finished();

private:
    friend class DownloadChannelDetail::Pump;
    friend class DownloadChannelDetail::Channel;
    friend class DownloadChannel;
    explicit DownloadReply(QObject *parent);
    void onHead(const DownloadHead &head);
    void onEnd(const DownloadEnd &end);
    void endOnChannel(bool write);

    DownloadChannelDetail::Channel *m_channel = nullptr;
    quint64 m_id = 0;
    DownloadHead m_head;
    DownloadEnd m_end;
    bool m_finished = false;
};

// The thread and network access the model downloads run on.
class DownloadChannel
{
public:
    DownloadChannel();
    // Stops the running request without a word to its handlers, then the thread.
    ~DownloadChannel();
    DownloadChannel(const DownloadChannel &) = delete;
    DownloadChannel &operator=(const DownloadChannel &) = delete;

    // Sends a GET; the reply's read buffer is readBuffer bytes, and a body is read
    // from it once that much has come, or when it pauses.
    // The reply is the caller's to delete.
    DownloadReply *get(const QNetworkRequest &request, qint64 readBuffer);

private:
    std::unique_ptr<WorkerThread> m_thread;
    DownloadChannelDetail::Channel *m_channel = nullptr;
    QList<QPointer<DownloadReply>> m_replies;
    quint64 m_lastId = 0;
};
