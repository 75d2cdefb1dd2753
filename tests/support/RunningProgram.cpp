/*
 * Starts a program as a separate process and operates it from outside, as a user would. After
 * start(), waitForOutput() follows what it prints, and findWindow() stores the window id that the
 * picture, key and mouse functions pass to the X tools. shownTexts() and shownRect() read the
 * interface over D-Bus by walking the accessibility tree from its root. The free functions find
 * coloured areas in a window picture, which gives points to click, and prepare the program's
 * settings.
 */
#include "RunningProgram.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <functional>

#include "TestSupport.h"

namespace TestSupport {

namespace {

// AT-SPI, the desktop's accessibility protocol: each element is an object of the
// program's connection with a name, a state set and children.
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
const QString kRoot = QStringLiteral("/org/a11y/atspi/accessible/root");
constexpr int kStateShowing = 25;
// The longest any one step with the program or an X tool may take. Generous: on a
// machine with every core busy a starved program answers in tens of seconds, and
// a bound only ends a wait that is never going to be met.
constexpr int kToolMs = 60000;

// Blocks until the answer, an error or the time limit. Failures come back as a message of another
// type, so callers check for ReplyMessage before reading arguments.
QDBusMessage callAccessible(const QString &service, const QString &path, const QString &interface,
                            const QString &method, const QVariantList &arguments = {})
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call, QDBus::Block, kToolMs);
}

QList<QPair<QString, QString>> accessibleChildren(const QString &service, const QString &path)
{
    QList<QPair<QString, QString>> children;
    const QDBusMessage reply = callAccessible(service, path, kAccessible, QStringLiteral("GetChildren"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return children;
    // The reply is an array of (bus name, object path) structures and has to be unpacked in
    // exactly that nesting. The bus name is kept because a child may belong to another connection.
    const QDBusArgument list = reply.arguments().constFirst().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString childService;
        QDBusObjectPath childPath;
        list.beginStructure();
        list >> childService >> childPath;
        list.endStructure();
        children.append({childService, childPath.path()});
    }
    list.endArray();
    return children;
}

bool accessibleShowing(const QString &service, const QString &path)
{
    const QDBusMessage reply = callAccessible(service, path, kAccessible, QStringLiteral("GetState"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    const QList<uint> state = qdbus_cast<QList<uint>>(reply.arguments().constFirst());
    // The state set arrives as 32-bit words with states 0 to 31 in the first, so state 25 is the
    // bit 0x2000000 of that word.
    return !state.isEmpty() && (state.constFirst() & (1u << kStateShowing)) != 0;
}

QString accessibleName(const QString &service, const QString &path)
{
    const QDBusMessage reply = callAccessible(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                              QStringLiteral("Get"), {kAccessible, QStringLiteral("Name")});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // Properties.Get wraps the value in a D-Bus variant, which has to be opened before the text
    // can be read.
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toString();
}

// Calls `visit` with every showing element under the path, in tree order, until it
// returns false; false then.
bool visitShown(const QString &service, const QString &path, int depth,
                const std::function<bool(const QString &, const QString &, const QString &)> &visit)
{
    // Bounds the recursion should the tree be very deep or lead back into itself. Returning true
    // gives up this branch only; false would end the whole walk.
    if (depth > 80)
        return true;
    for (const auto &[childService, childPath] : accessibleChildren(service, path)) {
        // Skips the children as well: nothing below a hidden element is visited.
        if (!accessibleShowing(childService, childPath))
            continue;
        // The element comes before its children. A false from either call passes up through all
        // levels and stops the walk.
        if (!visit(childService, childPath, accessibleName(childService, childPath))
            || !visitShown(childService, childPath, depth + 1, visit))
            return false;
    }
    return true;
}

} // namespace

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
    // Qt's accessibility bridge connects to the bus this names, as if a screen reader ran.
    if (m_accessible)
        env.insert(QStringLiteral("AT_SPI_BUS_ADDRESS"), env.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")));
    // Applied last, so the test's own variables override the ones set above.
    for (auto it = m_environment.cbegin(); it != m_environment.cend(); ++it)
        env.insert(it.key(), it.value());
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // Appending keeps what an earlier run wrote to the same file.
    if (!m_outputFile.isEmpty())
        m_process.setStandardOutputFile(m_outputFile, QIODevice::Append);
    m_process.start(m_executable, arguments);
    return m_process.waitForStarted(kToolMs);
}

bool RunningProgram::waitForOutput(const QString &text, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!m_output.contains(text.toUtf8())) {
        if (timer.elapsed() > timeoutMs || m_process.state() == QProcess::NotRunning) {
            // Output may have arrived since the last read, even from a process that has ended, so
            // it is checked once more before giving up.
            readOutput();
            if (m_output.contains(text.toUtf8()))
                return true;
            // Line by line: the test log cuts long messages.
            for (const QByteArray &line : m_output.split('\n'))
                qInfo().noquote() << line;
            return false;
        }
        // With output going to a file nothing arrives on the pipe, so waiting for the end of the
        // process serves as a pause of 100 ms that an exit cuts short.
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
    // The pipe hands out its data once, so new data is appended. The file is read whole each time
    // and therefore replaces the text.
    if (m_outputFile.isEmpty())
        m_output += m_process.readAll();
    else
        m_output = readFile(m_outputFile);
}

bool RunningProgram::findWindow(const QString &title)
{
    // xdotool takes an extended regular expression: its special characters stand for themselves.
    QString pattern;
    // A title "Save (1)?" becomes the pattern "Save \(1\)\?". With the ^ and $ added below it
    // matches the whole title, not a part of one.
    for (const QChar c : title) {
        if (QStringLiteral(".[]{}()\\*+?^$|").contains(c))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    // --sync makes xdotool wait until such a window exists; the time limit ends that wait.
    const ToolResult r = run(QStringLiteral("xdotool"),
                             {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                              QStringLiteral("--pid"), QString::number(m_process.processId()), QStringLiteral("--name"),
                              QLatin1Char('^') + pattern + QLatin1Char('$')},
                             kToolMs);
    // Several windows may match, one id to a line; the first is taken. No output leaves the id
    // empty, which counts as not found.
    m_window = QString::fromUtf8(r.out.split('\n').value(0)).trimmed();
    return r.ok() && !m_window.isEmpty();
}

QImage RunningProgram::grab(const QString &path) const
{
    if (!run(QStringLiteral("import"), {QStringLiteral("-window"), m_window, path}, kToolMs).ok())
        return {};
    const QString keep = qEnvironmentVariable("TOLVAN_SCREENSHOT_DIR");
    if (!keep.isEmpty()) {
        const QString copy = keep + QLatin1Char('/') + QFileInfo(path).fileName();
        // QFile::copy() does not overwrite, so a picture from an earlier run has to go first.
        QFile::remove(copy);
        QFile::copy(path, copy);
    }
    return QImage(path);
}

QStringList RunningProgram::shownTexts() const
{
    QStringList texts;
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    if (!m_accessible || !bus)
        return texts;
    // The program's accessibility connection: one of its connections that has the root.
    const QStringList names = bus->registeredServiceNames().value();
    for (const QString &name : names) {
        // Names starting with a colon are the unique ones, one per connection. Well-known names
        // point to the same connections and would list texts twice.
        if (!name.startsWith(QLatin1Char(':')) || bus->servicePid(name).value() != uint(m_process.processId()))
            continue;
        // The program may hold other connections without an accessibility tree; those answer with
        // an error.
        if (callAccessible(name, kRoot, kAccessible, QStringLiteral("GetChildren")).type() != QDBusMessage::ReplyMessage)
            continue;
        visitShown(name, kRoot, 0, [&](const QString &, const QString &, const QString &text) {
            if (!text.trimmed().isEmpty())
                texts.append(text);
            // Ends the walk at 5000 texts, so a huge or endless tree cannot hold up the test.
            return texts.size() < 5000;
        });
    }
    return texts;
}

QRect RunningProgram::shownRect(const QString &text) const
{
    QRect found;
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    if (!m_accessible || !bus)
        return found;
    const QStringList names = bus->registeredServiceNames().value();
    for (const QString &name : names) {
        if (!name.startsWith(QLatin1Char(':')) || bus->servicePid(name).value() != uint(m_process.processId()))
            continue;
        visitShown(name, kRoot, 0, [&](const QString &service, const QString &path, const QString &elementName) {
            // The whole name has to match, and the first match in tree order ends the walk, even
            // when its position cannot be read.
            if (elementName != text)
                return true;
            // Coordinates relative to the window (AT-SPI's coordinate type 1).
            const QDBusMessage reply = callAccessible(service, path, QStringLiteral("org.a11y.atspi.Component"),
                                                      QStringLiteral("GetExtents"), {QVariant::fromValue(uint(1))});
            if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
                const QDBusArgument box = reply.arguments().constFirst().value<QDBusArgument>();
                int x = 0, y = 0, width = 0, height = 0;
                box.beginStructure();
                box >> x >> y >> width >> height;
                box.endStructure();
                found = QRect(x, y, width, height);
            }
            return false;
        });
        // A rectangle without width or height is not valid, so the remaining connections are
        // searched too.
        if (found.isValid())
            break;
    }
    return found;
}

bool RunningProgram::keys(const QStringList &names) const
{
    return run(QStringLiteral("xdotool"), QStringList{QStringLiteral("key"), QStringLiteral("--window"), m_window} + names,
               kToolMs)
        .ok();
}

bool RunningProgram::click(int x, int y) const
{
    // Coordinates count from the window's top left corner, as in shownRect(), so the centre of
    // such a rectangle can be passed on directly. The pointer is moved first because the click
    // lands where it stands.
    return run(QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), QStringLiteral("--window"), m_window, QString::number(x),
                QString::number(y), QStringLiteral("click"), QStringLiteral("1")},
               kToolMs)
        .ok();
}

bool RunningProgram::moveMouse(int x, int y) const
{
    return run(QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), QStringLiteral("--window"), m_window, QString::number(x), QString::number(y)},
               kToolMs)
        .ok();
}

bool RunningProgram::wheel(int x, int y, int steps) const
{
    // X reports the wheel as mouse buttons, 4 for up and 5 for down. Steps of 3 click button 5
    // three times, -2 clicks button 4 twice, 5 ms apart.
    return run(QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), QStringLiteral("--window"), m_window, QString::number(x),
                QString::number(y), QStringLiteral("click"), QStringLiteral("--repeat"),
                QString::number(std::abs(steps)), QStringLiteral("--delay"), QStringLiteral("5"),
                steps > 0 ? QStringLiteral("5") : QStringLiteral("4")},
               kToolMs)
        .ok();
}

int RunningProgram::terminate()
{
    m_process.terminate();
    // -100 means that no exit was seen within the limit, which includes a process that was not
    // running. -101 means that it crashed or was ended by a signal, as happens when the program
    // does not handle SIGTERM itself.
    if (!m_process.waitForFinished(kToolMs))
        return -100;
    readOutput();
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -101;
}

void RunningProgram::kill()
{
    m_process.kill();
    m_process.waitForFinished(5000);
    // Collects what the program printed before it died, so that it can still be checked.
    readOutput();
}

int RunningProgram::waitForExit(int timeoutMs)
{
    // waitForFinished() also returns false for a process that has already ended; the state check
    // lets that case go on to its exit code.
    if (!m_process.waitForFinished(timeoutMs) && m_process.state() != QProcess::NotRunning)
        return -100;
    readOutput();
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -101;
}

namespace {

bool sameColour(const QImage &image, int x, int y, QRgb colour)
{
    // Leaves out the alpha byte, so pictures with and without transparency compare alike. The
    // position must lie inside the image.
    return (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
}

// Calls found(start, end, middle) for each run of the colour along row y.
template<typename Found>
void forEachRun(const QImage &image, QRgb colour, int y, Found found)
{
    int start = -1;
    // Goes one step past the last column, where nothing hits, so a run touching the right edge is
    // closed too. The end is exclusive: pixels 5 to 9 are reported as start 5, end 10, middle 7. A
    // true from the callback skips the rest of the row.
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
    // Both limits are exclusive and are tested before the pixel is read, which keeps the row
    // inside the image. From row 20 upwards with low 10, at most the ten rows 20 to 11 count.
    while (y + step * height > low && y + step * height < high && sameColour(image, x, y + step * height, colour))
        ++height;
    return height;
}

} // namespace

int buttonMiddle(const QImage &image, QRgb colour, int minWidth, int top)
{
    // The search covers rows top + 10 to top + 69, or less where the image ends.
    const int bottom = std::min(top + 70, image.height());
    int best = -1, bestWidth = 0;
    for (int y = top + 10; y < bottom; ++y) {
        forEachRun(image, colour, y, [&](int start, int end, int middle) {
            // The colour must also reach 8 rows down from the run's middle, which rules out thin
            // lines. Of the runs that pass, the widest wins and the earliest among equals: one
            // from 100 to 220 is 120 wide and gives x = 160.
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
    // Going up from the bottom row, the first row with a fitting run decides. A null point means
    // not found, both for the loop and for the caller.
    for (int y = image.height() - 1; y > top && found.isNull(); --y) {
        forEachRun(image, colour, y, [&](int start, int end, int middle) {
            const int height = columnRun(image, colour, middle, y, -1, top, image.height());
            // y is the lowest row of the area here, so half its height upwards is the middle: rows
            // 200 to 239 give height 40 and y = 219.
            if (end - start >= minWidth && height >= 8)
                found = QPoint(middle, y - height / 2);
            return !found.isNull();
        });
    }
    return found;
}

QString programLibraryFolder()
{
    // Follows the environment of the test process, so a temporary home has to be in place before
    // the call for the path to lie in it.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Havrel Labs/Tolvan");
}

} // namespace TestSupport

namespace TestSupport {

bool writeProgramSettings(const QString &home)
{
    // Call it before start(), with the home the program will run in. QSettings writes a group that
    // is really named General as %General, since plain [General] holds the keys without a group.
    // hub_base names the local machine, so requests to it stay there. If the first file cannot be
    // written, the second is not tried.
    return writeFile(home + QStringLiteral("/.config/Havrel/Tolvan.ini"), "[%General]\nOnboardingCompleted=true\n")
           && writeFile(home + QStringLiteral("/.config/Havrel Labs/Tolvan.conf"), "[models]\nhub_base=http://127.0.0.1:9\n");
}

} // namespace TestSupport
