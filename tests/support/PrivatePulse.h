#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

namespace TestSupport {

// A PulseAudio server of one test alone, so that unplugging devices or killing
// the server touches nothing else: a null sink "tolvan_speakers" as the default
// output and a pipe source "test_mic" (48 kHz mono float), fed by the test, as the
// default input. start() points PULSE_SERVER of this process at it.
class PrivatePulse
{
public:
    ~PrivatePulse() { kill(); }

    bool start();
    void kill();

    static bool pactl(const QStringList &args, QByteArray *out = nullptr);

    QString fifo() const { return m_fifo; }
    // The value for PULSE_SERVER.
    QString server() const { return QStringLiteral("unix:") + m_socket; }

private:
    QTemporaryDir m_dir;
    QString m_socket;
    QString m_fifo;
    QProcess m_daemon;
};

// Writes a sine tone into a pipe source in real time, 10 ms at a time.
class MicFeeder
{
public:
    explicit MicFeeder(const QString &fifo, double amplitude = 0.3, double frequency = 440.0);
    ~MicFeeder();
    bool isOpen() const { return m_fd >= 0; }

private:
    int m_fd = -1;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace TestSupport
