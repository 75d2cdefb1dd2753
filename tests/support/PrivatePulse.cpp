/*
 * Runs a PulseAudio daemon from a script written into a temporary folder, queries it through
 * pactl, and plays a tone into its microphone pipe from a thread. start() settles the socket and
 * pipe paths, launches the daemon and waits until it answers. A MicFeeder can open the pipe once
 * the daemon reads from it, so it is made after start() has succeeded.
 */
#include "PrivatePulse.h"

#include "TestSupport.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QThread>
#include <QtDebug>

#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace TestSupport {

bool PrivatePulse::start()
{
    m_socket = m_dir.filePath(QStringLiteral("native"));
    m_fifo = m_dir.filePath(QStringLiteral("mic.fifo"));
    QFile script(m_dir.filePath(QStringLiteral("default.pa")));
    if (!script.open(QIODevice::WriteOnly))
        return false;
    script.write(QStringLiteral("load-module module-native-protocol-unix auth-anonymous=1 socket=%1\n"
                                "load-module module-null-sink sink_name=tolvan_speakers sink_properties=device.description=Speakers\n"
                                "load-module module-pipe-source source_name=test_mic file=%2 format=float32le rate=48000 channels=1 source_properties=device.description=Test-Microphone\n"
                                "set-default-sink tolvan_speakers\n"
                                "set-default-source test_mic\n")
                     .arg(m_socket, m_fifo)
                     .toUtf8());
    script.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    env.insert(QStringLiteral("HOME"), m_dir.path());
    // Off every session bus: the shared test server already holds its names on the
    // test bus, and with a display D-Bus would find (or start) one through X.
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("PULSE_SERVER"));
    m_daemon.setProcessEnvironment(env);
    m_daemon.setProcessChannelMode(QProcess::MergedChannels);
    m_daemon.start(QStringLiteral("pulseaudio"),
                   {QStringLiteral("-n"), QStringLiteral("-F"), script.fileName(), QStringLiteral("--daemonize=no"),
                    QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                    QStringLiteral("--system=no"), QStringLiteral("--disallow-exit=no")});
    if (!m_daemon.waitForStarted(5000))
        return false;
    // Set before the polling below, because pactl is given no server argument and finds the daemon
    // through this variable.
    qputenv("PULSE_SERVER", server().toUtf8());
    // A started process does not accept clients yet. The pauses add up to 5 seconds, on top of the
    // time the pactl calls take.
    for (int i = 0; i < 100; ++i) {
        if (pactl({QStringLiteral("info")}))
            return true;
        QThread::msleep(50);
    }
    m_daemon.waitForReadyRead(1000);
    qWarning().noquote() << m_daemon.readAll();
    return false;
}

void PrivatePulse::kill()
{
    m_daemon.kill();
    m_daemon.waitForFinished(5000);
}

bool PrivatePulse::pactl(const QStringList &args, QByteArray *out)
{
    const ToolResult r = run(QStringLiteral("pactl"), args, 10000);
    if (out)
        *out = r.out;
    return r.ok();
}

MicFeeder::MicFeeder(const QString &fifo, double amplitude, double frequency)
{
    // Non-blocking, the open fails at once when nothing reads the pipe, where a blocking one would
    // hang. The descriptor is set before the thread starts, so the thread can read it without a
    // lock.
    m_fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
    m_thread = std::thread([this, amplitude, frequency] {
        std::vector<float> buffer(480);
        // Counts on across buffers to keep the phase: 440 Hz makes 4.4 periods in 480 samples, so
        // restarting at 0 would put a jump into the tone every 10 ms.
        size_t t = 0;
        auto next = std::chrono::steady_clock::now();
        while (!m_stop.load() && m_fd >= 0) {
            for (float &x : buffer)
                x = float(amplitude * std::sin(2 * M_PI * frequency * double(t++) / 48000.0));
            [[maybe_unused]] const ssize_t n = ::write(m_fd, buffer.data(), buffer.size() * sizeof(float));
            // Counting from the previous deadline keeps the time spent on computing and writing
            // from adding up to drift.
            next += std::chrono::milliseconds(10);
            std::this_thread::sleep_until(next);
        }
    });
}

MicFeeder::~MicFeeder()
{
    // Stop, join, then close: closed earlier, the descriptor could still be written to by the
    // thread.
    m_stop.store(true);
    m_thread.join();
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace TestSupport
