#pragma once

#include <QNetworkProxy>
#include <QObject>
#include <QTcpServer>

class QNetworkAccessManager;

// Where the kernel does not tell what a thread read (a kernel without per-task
// I/O counts, a /proc without them), the watch on what a reply brings without
// body cannot count it. A manager whose replies are to be held to that bound
// then reads through a relay of its own on 127.0.0.1 instead: a SOCKS5 proxy that
// connects to the server as the manager would have (through its proxy, if any)
// and forwards what the server sends no further than the bound past the body the
// manager's readers took, so what Qt keeps without body stays within it by
// construction. The relay lives and works on its manager's thread, a child of it.
class StrayRelay : public QObject
{
    Q_OBJECT
public:
    // Puts a relay in front of the manager, unless one is there; false when it
    // could not listen (the manager is left as it was).
    static bool guard(QNetworkAccessManager &network);
    // The relay in front of the manager; null when there is none.
    static StrayRelay *of(const QNetworkAccessManager *network);

    // A reader took body from a reply of the manager: that much more may come.
    void bodyTaken(qint64 bytes);
    // Whether it holds back what the server sends, having forwarded the bound past
    // the body taken.
    bool holding() const;

private:
    StrayRelay(const QNetworkProxy &upstream, QNetworkAccessManager *network);
    bool listen();
    void accept();
    qint64 allowance() const;
    void pumpAll();

    QTcpServer m_server;
    QNetworkProxy m_upstream;
    qint64 m_body = 0;
    qint64 m_forwarded = 0;
    bool m_holding = false;

    friend class StrayRelayConnection;
};
