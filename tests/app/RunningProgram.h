#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QtTest>

#include "TestSupport.h"

// The program itself, started from the test with the test's home and display, and
// driven like a user: through the X display with xdotool.
class RunningProgram
{
public:
    ~RunningProgram()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // The display platform; tests that drive no window use "offscreen", so that they
    // never meet the windows of tests that do.
    QString platform = QStringLiteral("xcb");

    // runtimeDir: a runtime folder other than the home's, as another session's.
    bool start(const QStringList &arguments = {}, const QString &runtimeDir = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        if (!runtimeDir.isEmpty())
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral(TOLVAN_EXECUTABLE), arguments);
        return m_process.waitForStarted(10000);
    }

    // Reads the program's log output until it holds the text.
    bool waitForOutput(const QString &text, int timeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (!m_output.contains(text.toUtf8())) {
            if (timer.elapsed() > timeoutMs || m_process.state() == QProcess::NotRunning) {
                m_output += m_process.readAll();
                if (m_output.contains(text.toUtf8()))
                    return true;
                // Line by line: the test log cuts long messages.
                for (const QByteArray &line : m_output.split('\n'))
                    qInfo().noquote() << line;
                return false;
            }
            m_process.waitForReadyRead(100);
            m_output += m_process.readAll();
        }
        return true;
    }

    // The exit status once the program ended by itself; -100 when it did not in time,
    // -101 when it was ended by a signal.
    int waitForExit(int timeoutMs)
    {
        if (!m_process.waitForFinished(timeoutMs))
            return -100;
        m_output += m_process.readAll();
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -101;
    }

    bool findWindow()
    {
        const TestSupport::ToolResult r =
            TestSupport::run(QStringLiteral("xdotool"),
                             {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                              QStringLiteral("--pid"), QString::number(m_process.processId()), QStringLiteral("--name"),
                              QStringLiteral("^Tolvan - Local Transcription$")},
                             15000);
        m_window = QString::fromUtf8(r.out.split('\n').value(0)).trimmed();
        return r.ok() && !m_window.isEmpty();
    }

    // The window's pixels; also kept in TOLVAN_SCREENSHOT_DIR when that is set.
    QImage grab(const QString &path) const
    {
        if (!TestSupport::run(QStringLiteral("import"), {QStringLiteral("-window"), m_window, path}, 15000).ok())
            return {};
        const QString keep = qEnvironmentVariable("TOLVAN_SCREENSHOT_DIR");
        if (!keep.isEmpty()) {
            const QString copy = keep + QLatin1Char('/') + QFileInfo(path).fileName();
            QFile::remove(copy);
            QFile::copy(path, copy);
        }
        return QImage(path);
    }

    bool keys(const QStringList &names) const
    {
        return TestSupport::run(QStringLiteral("xdotool"),
                                QStringList{QStringLiteral("key"), QStringLiteral("--window"), m_window} + names, 10000)
            .ok();
    }

    bool click(int x, int y) const
    {
        return TestSupport::run(QStringLiteral("xdotool"),
                                {QStringLiteral("mousemove"), QStringLiteral("--window"), m_window, QString::number(x),
                                 QString::number(y), QStringLiteral("click"), QStringLiteral("1")},
                                10000)
            .ok();
    }

    // Ends the program the way the session does; the normal shutdown runs.
    int terminate()
    {
        m_process.terminate();
        return waitForExit(20000);
    }

    void kill()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
        m_output += m_process.readAll();
    }

    QByteArray output() const { return m_output; }
    qint64 processId() const { return m_process.processId(); }

private:
    QProcess m_process;
    QByteArray m_output;
    QString m_window;
};
