#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace TestSupport {

// The program itself, started on the test display and driven like a user: through the
// X display with xdotool, its window seen with ImageMagick's `import`.
class RunningProgram
{
public:
    explicit RunningProgram(const QString &executable);
    ~RunningProgram();

    // The program's output goes to this file instead of a pipe: a program it starts in
    // its place (a restart) keeps writing there after it has ended.
    void setOutputFile(const QString &path) { m_outputFile = path; }
    // A runtime folder other than the home's, as another session's.
    void setRuntimeDir(const QString &path) { m_runtimeDir = path; }
    // The display platform ("xcb" by default); tests that drive no window use
    // "offscreen", so that they never meet the windows of tests that do.
    void setPlatform(const QString &platform) { m_platform = platform; }
    // Turns the program's accessibility on, as a screen reader does: it then offers its
    // interface over AT-SPI on the session bus, where shownTexts() reads it.
    void setAccessible(bool on) { m_accessible = on; }
    // Extra environment of the program, such as its language.
    void setEnvironment(const QString &name, const QString &value) { m_environment.insert(name, value); }
    bool start(const QStringList &arguments = {});

    // Reads the program's log output until it holds the text; the output of a program
    // that has ended counts to its last line.
    bool waitForOutput(const QString &text, int timeoutMs);

    // The program's visible window with this title (the English one unless told).
    bool findWindow(const QString &title = QStringLiteral("Tolvan - Local Transcription"));

    // What the window shows as text: the names of its showing accessible elements, in
    // tree order. Empty without setAccessible(true) or when the program offers none.
    QStringList shownTexts() const;
    // Where the first showing element of that name is, in window coordinates; invalid
    // when none shows.
    QRect shownRect(const QString &name) const;

    // The window's pixels; also kept in TOLVAN_SCREENSHOT_DIR when that is set.
    QImage grab(const QString &path) const;

    bool keys(const QStringList &names) const;
    bool click(int x, int y) const;
    bool moveMouse(int x, int y) const;
    // Turns the mouse wheel over the point: positive steps scroll down.
    bool wheel(int x, int y, int steps) const;

    // Ends the program the way the session does; the normal shutdown runs.
    int terminate();
    void kill();
    // Waits for the program to end by itself; its exit code, -100 after timeoutMs, -101
    // when a signal ended it.
    int waitForExit(int timeoutMs);

    QByteArray output() const { return m_output; }
    qint64 processId() const { return m_process.processId(); }

private:
    void readOutput();

    QString m_executable;
    QString m_outputFile;
    QString m_runtimeDir;
    QString m_platform = QStringLiteral("xcb");
    bool m_accessible = false;
    QHash<QString, QString> m_environment;
    QProcess m_process;
    QByteArray m_output;
    QString m_window;
};

// Middle column of the widest filled area of one colour in the band from top to top + 70:
// runs along its rows (labels cut the runs of the rows they cross) whose middle column
// is at least 8 pixels high, which leaves out 1-pixel borders. -1 when there is none at
// least minWidth pixels wide.
int buttonMiddle(const QImage &image, QRgb colour, int minWidth, int top = 0);

// The middle of the lowest area of one colour at least minWidth wide and 8 high, below
// row `top`; null when there is none.
QPoint lowestArea(const QImage &image, QRgb colour, int minWidth, int top);

// The library folder the program opens in the current (temporary) home.
QString programLibraryFolder();

// The program's settings in the home for a test run: the onboarding done, and model
// downloads sent to a closed local port, never outside.
bool writeProgramSettings(const QString &home);

} // namespace TestSupport
