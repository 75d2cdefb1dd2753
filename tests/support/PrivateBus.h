#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace TestSupport {

// A session bus of the test's own, started before the application object so that every
// connection of the process uses it: stand-ins registered on it meet nobody else's. Ends
// the bus daemon on destruction. Without a display, or when the daemon does not start,
// DBUS_SESSION_BUS_ADDRESS is unset and no bus exists.
class PrivateSessionBus
{
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus &) = delete;
    PrivateSessionBus &operator=(const PrivateSessionBus &) = delete;

    bool isRunning() const { return !m_address.isEmpty(); }
    // Where stand-ins connect to register on this bus.
    QString address() const { return QString::fromUtf8(m_address); }

private:
    QTemporaryDir m_dir;
    QByteArray m_address;
    long m_pid = 0;
};

} // namespace TestSupport
