#pragma once

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

class QNetworkReply;

// Sends the crash folder's records to the maker's service, one record a request,
// and deletes each once the server has accepted it or refused it for good. A
// record the server did not answer for stays for a later start. Main thread only.
class CrashUploader : public QObject
{
    Q_OBJECT
public:
    static constexpr int kRawLimitBytes = 16384;
    static constexpr int kTransferTimeoutMs = 15000;

    explicit CrashUploader(QObject *parent = nullptr);

    QString deviceId;
    QString appVersion;

    bool isRunning() const { return m_running; }
    // Tests shorten the transfer time-out.
    void setTransferTimeout(int ms) { m_transferTimeoutMs = ms; }

    static QStringList pendingRecords(const QString &dir);
    static QJsonObject buildBody(const QString &text, const QString &path, const QString &deviceId,
                                 const QString &appVersion);
    // The text cut to at most maxBytes of UTF-8 without splitting a character.
    static QString cutUtf8(const QString &text, int maxBytes);

public slots:
    void start();

signals:
    void finished(int sent, int kept);

private:
    void sendNext();
    void post(const QString &path, QJsonObject body, bool withoutRaw);
    void handleReply(QNetworkReply *reply, const QString &path, bool withoutRaw);
    void discard(const QString &path, const QString &reason);
    void stopBatch(const QString &reason);
    enum class RecordRead { Read, Unreadable, TooLarge };
    RecordRead readRecord(const QString &path, QString *text) const;

    QNetworkAccessManager m_network;
    QUrl m_endpoint;
    int m_maxPerRun = 5;
    bool m_running = false;
    QStringList m_queue;
    int m_sent = 0;
    int m_kept = 0;
    int m_transferTimeoutMs = kTransferTimeoutMs;
};
