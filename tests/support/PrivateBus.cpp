/*
 * Launches a D-Bus session daemon on a socket in a temporary folder, takes its address and process
 * id from what it prints, and exports the address to this process's environment; the destructor
 * ends the daemon by that id.
 */
#include "PrivateBus.h"

#include <QFile>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace TestSupport {

PrivateSessionBus::PrivateSessionBus()
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY") && m_dir.isValid()) {
        const QByteArray command = "dbus-daemon --session --fork --print-address=1 --print-pid=1 --address=unix:path="
                                   + QFile::encodeName(m_dir.filePath(QStringLiteral("bus")));
        if (FILE *out = popen(command.constData(), "r")) {
            char line[512] = {};
            if (fgets(line, sizeof line, out))
                m_address = QByteArray(line).trimmed();
            if (fgets(line, sizeof line, out))
                m_pid = std::strtol(line, nullptr, 10);
            pclose(out);
        }
    }
    if (!m_address.isEmpty())
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address);
    else
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}

PrivateSessionBus::~PrivateSessionBus()
{
    // An id of 0 would make kill() signal the test's own process group.
    if (m_pid > 0)
        ::kill(pid_t(m_pid), SIGTERM);
}

} // namespace TestSupport
