#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QLocalServer;

// One primary program per user. The primary holds an exclusive lock on a file in the
// user's runtime folder for its whole run (the kernel drops it when the process ends,
// however it ends) and listens on an owner-only local socket there; a later process
// finds the lock taken, hands its one message ("quit" or "raise") to the primary and
// ends. Peers of another user are turned away unread.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // The switches of the command line: whole arguments after the program name,
    // compared exactly; anything else is ignored.
    struct Switches
    {
        bool quit = false;
        bool relaunch = false;
    };
    static Switches parse(const QStringList &arguments);

    enum class Role {
        Primary, // the lock is held and the server listens (when it could)
        Second,  // another process holds the lock
    };

    // A folder of its own for tests; empty: the runtime folder of the standard paths.
    explicit SingleInstance(const QString &folder = QString(), QObject *parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock; with relaunch, waits for a quitting primary (attempts × interval).
    // Without a usable folder the process runs as primary, unguarded (logged later by
    // the caller through folderProblem()).
    Role claim(bool relaunch, int attempts = 150, int intervalMs = 200);
    // Primary: removes a socket left by a dead primary and listens. False is not fatal.
    bool listen();
    // Second process: sends the message (waits up to 1 s to connect and 1 s to write).
    // False when nothing could be sent.
    bool send(const QByteArray &message) const;

    // Primary: from now on each message is read (up to 500 ms) and handed over trimmed;
    // a peer of another user is closed unread with a warning.
    void handleMessages(std::function<void(const QString &message)> handler);

    QString lockPath() const;
    QString serverPath() const;
    // Why no lock could be taken; empty when the lock is held or another holds it.
    QString folderProblem() const { return m_problem; }

    static constexpr int kReadWaitMs = 500;
    static constexpr int kConnectWaitMs = 1000;
    static constexpr int kWriteWaitMs = 1000;

private:
    void onNewConnection();

    QString m_folder;
    QString m_problem;
    int m_lockFd = -1;
    QLocalServer *m_server = nullptr;
    std::function<void(const QString &)> m_handler;
};
