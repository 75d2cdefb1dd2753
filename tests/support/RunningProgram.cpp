#include "RunningProgram.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include "TestSupport.h"

namespace TestSupport {

RunningProgram::RunningProgram(const QString &executable)
    : m_executable(executable)
{
}

RunningProgram::~RunningProgram()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool RunningProgram::start(const QStringList &arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), m_platform);
    if (!m_runtimeDir.isEmpty())
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir);
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    if (!m_outputFile.isEmpty())
        m_process.setStandardOutputFile(m_outputFile, QIODevice::Append);
    m_process.start(m_executable, arguments);
    return m_process.waitForStarted(10000);
}

bool RunningProgram::waitForOutput(const QString &text, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!m_output.contains(text.toUtf8())) {
        if (timer.elapsed() > timeoutMs || m_process.state() == QProcess::NotRunning) {
            readOutput();
            if (m_output.contains(text.toUtf8()))
                return true;
            // Line by line: the test log cuts long messages.
            for (const QByteArray &line : m_output.split('\n'))
                qInfo().noquote() << line;
            return false;
        }
        if (m_outputFile.isEmpty())
            m_process.waitForReadyRead(100);
        else
            m_process.waitForFinished(100);
        readOutput();
    }
    return true;
}

void RunningProgram::readOutput()
{
    if (m_outputFile.isEmpty())
        m_output += m_process.readAll();
    else
        m_output = readFile(m_outputFile);
}

bool RunningProgram::findWindow()
{
    const ToolResult r = run(QStringLiteral("xdotool"),
                             {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                              QStringLiteral("--pid"), QString::number(m_process.processId()), QStringLiteral("--name"),
                              QStringLiteral("^Tolvan - Local Transcription$")},
                             15000);
    m_window = QString::fromUtf8(r.out.split('\n').value(0)).trimmed();
    return r.ok() && !m_window.isEmpty();
}

QImage RunningProgram::grab(const QString &path) const
{
    if (!run(QStringLiteral("import"), {QStringLiteral("-window"), m_window, path}, 15000).ok())
        return {};
    const QString keep = qEnvironmentVariable("TOLVAN_SCREENSHOT_DIR");
    if (!keep.isEmpty()) {
        const QString copy = keep + QLatin1Char('/') + QFileInfo(path).fileName();
        QFile::remove(copy);
        QFile::copy(path, copy);
    }
    return QImage(path);
}

bool RunningProgram::keys(const QStringList &names) const
{
    return run(QStringLiteral("xdotool"), QStringList{QStringLiteral("key"), QStringLiteral("--window"), m_window} + names,
               10000)
        .ok();
}

bool RunningProgram::click(int x, int y) const
{
    return run(QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), QStringLiteral("--window"), m_window, QString::number(x),
                QString::number(y), QStringLiteral("click"), QStringLiteral("1")},
               10000)
        .ok();
}

bool RunningProgram::moveMouse(int x, int y) const
{
    return run(QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), QStringLiteral("--window"), m_window, QString::number(x), QString::number(y)},
               10000)
        .ok();
}

bool RunningProgram::wheel(int x, int y, int steps) const
{
    return run(QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), QStringLiteral("--window"), m_window, QString::number(x),
                QString::number(y), QStringLiteral("click"), QStringLiteral("--repeat"),
                QString::number(std::abs(steps)), QStringLiteral("--delay"), QStringLiteral("5"),
                steps > 0 ? QStringLiteral("5") : QStringLiteral("4")},
               30000)
        .ok();
}

int RunningProgram::terminate()
{
    m_process.terminate();
    if (!m_process.waitForFinished(20000))
        return -100;
    readOutput();
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -101;
}

void RunningProgram::kill()
{
    m_process.kill();
    m_process.waitForFinished(5000);
    readOutput();
}

int RunningProgram::waitForExit(int timeoutMs)
{
    if (!m_process.waitForFinished(timeoutMs) && m_process.state() != QProcess::NotRunning)
        return -100;
    readOutput();
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -101;
}

namespace {

bool sameColour(const QImage &image, int x, int y, QRgb colour)
{
    return (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
}

// Calls found(start, end, middle) for each run of the colour along row y.
template<typename Found>
void forEachRun(const QImage &image, QRgb colour, int y, Found found)
{
    int start = -1;
    for (int x = 0; x <= image.width(); ++x) {
        const bool hit = x < image.width() && sameColour(image, x, y, colour);
        if (hit && start < 0)
            start = x;
        if (!hit && start >= 0) {
            if (found(start, x, (start + x) / 2))
                return;
            start = -1;
        }
    }
}

// How many pixels of the colour stand in column x from row y on, stepping by `step`
// and staying between the rows low and high.
int columnRun(const QImage &image, QRgb colour, int x, int y, int step, int low, int high)
{
    int height = 0;
    while (y + step * height > low && y + step * height < high && sameColour(image, x, y + step * height, colour))
        ++height;
    return height;
}

} // namespace

int buttonMiddle(const QImage &image, QRgb colour, int minWidth, int top)
{
    const int bottom = std::min(top + 70, image.height());
    int best = -1, bestWidth = 0;
    for (int y = top + 10; y < bottom; ++y) {
        forEachRun(image, colour, y, [&](int start, int end, int middle) {
            if (columnRun(image, colour, middle, y, 1, -1, bottom) >= 8 && end - start > bestWidth) {
                bestWidth = end - start;
                best = middle;
            }
            return false;
        });
    }
    return bestWidth >= minWidth ? best : -1;
}

QPoint lowestArea(const QImage &image, QRgb colour, int minWidth, int top)
{
    QPoint found;
    for (int y = image.height() - 1; y > top && found.isNull(); --y) {
        forEachRun(image, colour, y, [&](int start, int end, int middle) {
            const int height = columnRun(image, colour, middle, y, -1, top, image.height());
            if (end - start >= minWidth && height >= 8)
                found = QPoint(middle, y - height / 2);
            return !found.isNull();
        });
    }
    return found;
}

QString programLibraryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Havrel Labs/Tolvan");
}

} // namespace TestSupport

namespace TestSupport {

bool writeProgramSettings(const QString &home)
{
    return writeFile(home + QStringLiteral("/.config/Havrel/Tolvan.ini"), "[%General]\nOnboardingCompleted=true\n")
           && writeFile(home + QStringLiteral("/.config/Havrel Labs/Tolvan.conf"), "[models]\nhub_base=http://127.0.0.1:9\n");
}

} // namespace TestSupport
