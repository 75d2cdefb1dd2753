#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

class QNetworkReply;

// Asks the maker's service where this platform's update feed is and hands the
// address to the update kit, which reads it and talks to the user. Once in the
// background at start-up and on demand from the settings screen. Main thread only.
class UpdateChecker : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ available CONSTANT)
    Q_PROPERTY(bool checking READ checking NOTIFY checkingChanged)
public:
    explicit UpdateChecker(const QString &appVersion, QObject *parent = nullptr);

    // False when no service address is set: there is nothing to ask.
    bool available() const { return m_available; }
    bool checking() const { return m_checking; }

    void checkInBackground();
    Q_INVOKABLE void checkNow();

    void setTransferTimeout(int ms) { m_transferTimeoutMs = ms; }

signals:
    void checkingChanged();
    // "failed", "updater" or "unknown"; only for checks the user started.
    void checkFinished(const QString &outcome);

private:
    void start(bool manual);
    void setChecking(bool checking);
    void handleReply(QNetworkReply *reply, bool manual);

    QNetworkAccessManager m_network;
    QString m_appVersion;
    bool m_checking = false;
    bool m_available = false;
    int m_transferTimeoutMs = 8000;
};
