#pragma once

#include <QHash>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

// What a feed offers when it names a newer version.
struct UpdateOffer
{
    QString currentVersion;
    QString latestVersion;
    QString changelog;   // network text: shown as plain text
    QUrl openUrl;        // the page to open, http or https only
    QUrl downloadUrl;
    bool mandatory = false;
};

// The kit's dialogs. The default one shows message boxes; tests put their own in.
class QJsonDocument;

class UpdatePresenter
{
public:
    virtual ~UpdatePresenter() = default;
    // answer(true) when the user wants the new version.
    virtual void offerUpdate(const UpdateOffer &offer, std::function<void(bool)> answer) = 0;
    virtual void showUpToDate(const QString &version) = 0;
    virtual void showFailure(const QString &text) = 0;
};

// The update kit: reads an update feed, compares its version for this platform
// with the running one, asks the user through the presenter and opens the
// version's web page in the browser. It never downloads or runs a file.
// Every call is keyed by the feed address. Main thread only.
class UpdateKit : public QObject
{
    Q_OBJECT
public:
    static UpdateKit *getInstance();
    // The feed's entry for this platform.
    static QString platformKey() { return QStringLiteral("linux"); }
    // -1, 0 or 1; ok false when either side is not a version number.
    static int compareVersions(const QString &a, const QString &b, bool *ok);

    void setModuleVersion(const QString &url, const QString &version);
    void setNotifyOnUpdate(const QString &url, bool notify);
    void setNotifyOnFinish(const QString &url, bool notify);
    void setDownloaderEnabled(const QString &url, bool enabled);
    void checkForUpdates(const QString &url);

    // Not owned; null gives the message boxes.
    void setPresenter(UpdatePresenter *presenter) { m_presenter = presenter; }
    void setTransferTimeout(int ms) { m_transferTimeoutMs = ms; }

signals:
    // The feed at url was read (or failed) and the user was told as asked.
    void checkDone(const QString &url);

private:
    explicit UpdateKit(QObject *parent = nullptr);
    struct Module
    {
        QString version;
        bool notifyOnUpdate = true;
        bool notifyOnFinish = false;
        bool downloaderEnabled = true;
    };
    void handleFeed(const QString &url, const QJsonDocument &feed);
    void fail(const QString &url, const QString &reason);
    UpdatePresenter *presenter();

    QNetworkAccessManager m_network;
    QHash<QString, Module> m_modules;
    UpdatePresenter *m_presenter = nullptr;
    int m_transferTimeoutMs = 10000;
};
