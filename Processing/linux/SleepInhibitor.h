#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>

// Keeps the machine from idle sleep while work runs: logind's
// Inhibit("idle:sleep", ...) on the system bus, whose descriptor is held while
// active and closed to let the machine sleep again. The bus is reached off the
// main thread; the answer comes back to the object's thread. At most one
// descriptor is held; one that arrives after the work stopped is closed at once.
// No bus, no logind or an error reply is logged and otherwise ignored.
class SleepInhibitor : public QObject
{
    Q_OBJECT
public:
    explicit SleepInhibitor(QObject *parent = nullptr);
    ~SleepInhibitor() override;

    void setActive(bool on);
    bool isActive() const { return m_wanted; }
    bool holdsDescriptor() const { return m_fd >= 0; }
    bool callPending() const { return m_pending; }

    // DBUS_SYSTEM_BUS_ADDRESS, else the standard socket.
    static QString systemBusAddress();

    // A descriptor of our own (or -1) that the receiver closes.
    struct Answer
    {
        int fd = -1;
        QString error;
    };

signals:
    // An answer of logind (or the failure to reach it) was handled.
    void answered();

private:
    void startCall();
    void onAnswer();
    void release();

    bool m_wanted = false;
    bool m_pending = false;
    int m_fd = -1;
    QFutureWatcher<Answer> m_watcher;
};
