// What the program leaves on the terminal: its own log lines, none of FFmpeg's debug and
// info lines (which Qt hands to the log), and no line of the media libraries under Qt,
// which print past Qt's logging where they cannot do their work (libvdpau at each start
// without a VDPAU driver, libpipewire each time a player opens without PipeWire's
// configuration). The program started as a user starts it, a recording opened from the
// library with a click, and the first start with its introduction.
#include <QApplication>
#include <QDir>
#include <QSqlQuery>
#include <QtTest>

#include "App/linux/MediaLibraries.h"
#include "Storage/DatabaseManager.h"
#include "Storage/QSQLCipherDriver.h"

#include "LibrarySeed.h"
#include "RunningProgram.h"
#include "TestSupport.h"

using TestSupport::RunningProgram;

namespace {

// One recording with a transcript; its title.
QString prepareLibrary()
{
    const QString folder = TestSupport::programLibraryFolder();
    if (!QDir().mkpath(folder))
        return {};
    DatabaseManager database;
    if (!database.init(folder + QStringLiteral("/.tolvan.sqlite3"), QString()) || !TestSupport::seedLibrary(folder, 1, 60))
        return {};
    QSqlQuery title(QSqlDatabase::database(QString::fromLatin1(DatabaseManager::CONNECTION_NAME)));
    return title.exec(QStringLiteral("SELECT title FROM recordings")) && title.next() ? title.value(0).toString()
                                                                                    : QString();
}

// The lines of other libraries that reached the terminal.
QStringList foreignLines(const QByteArray &output)
{
    QStringList found;
    for (const QByteArray &line : output.split('\n')) {
        if (line.contains("VDPAU backend") || line.contains("client.conf"))
            found << QString::fromUtf8(line);
    }
    return found;
}

// FFmpeg's debug and info lines that reached the terminal (its warnings and errors may).
QStringList ffmpegChatter(const QByteArray &output)
{
    QStringList found;
    for (const QByteArray &line : output.split('\n')) {
        if (line.contains("FFmpeg log") && (line.contains("[DEBUG") || line.contains("[INFO")))
            found << QString::fromUtf8(line);
    }
    return found;
}

// Clicks the first showing element of that name, once one shows.
bool clickShown(const RunningProgram &program, const QString &name)
{
    QRect box;
    if (!QTest::qWaitFor([&] { return (box = program.shownRect(name)).isValid(); }, 60000))
        return false;
    return program.click(box.center().x(), box.center().y());
}

} // namespace

class TestProgramTerminal : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY") || !TestSupport::haveTool(QStringLiteral("xdotool")))
            QSKIP("needs an X display and xdotool");
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            QSKIP("needs a session bus, where the program offers its interface to screen readers");
        registerQSQLCipherDriver();
    }

    void otherLibrariesStayOffTheTerminal()
    {
        TestSupport::TempHome home;
        QVERIFY(TestSupport::writeProgramSettings(home.path()));
        const QString title = prepareLibrary();
        QVERIFY(!title.isEmpty());

        RunningProgram program(QStringLiteral(TOLVAN_EXECUTABLE));
        program.setAccessible(true);
        QVERIFY(program.start());
        QVERIFY(program.waitForOutput(QStringLiteral("startup: first frame"), 90000));
        QVERIFY(program.findWindow());
        // What the program decided is in its log.
        QVERIFY(program.output().contains("Media: hardware video decoders tried when a video plays"));
        if (!MediaLibraries::pipeWireConfigured())
            QVERIFY(program.output().contains("Media: PipeWire has no client configuration here"));

        // The recording opens: its player loads the audio (a file this library lacks). Its
        // row is the list's first, under the header that holds the folder button.
        QRect folder;
        QVERIFY(QTest::qWaitFor(
            [&] { return (folder = program.shownRect(QStringLiteral("All recordings"))).isValid(); }, 60000));
        // Below the header (its 20-pixel margin), the list's column titles and the row's top
        // half: the title of the first row.
        QVERIFY(program.click(folder.left() + 120, folder.bottom() + 119));
        QVERIFY(program.waitForOutput(QStringLiteral("audioPlayer failed to load"), 60000));
        QCOMPARE(program.terminate(), 0);

        const QStringList foreign = foreignLines(program.output());
        QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(QLatin1Char('\n'))));
        const QStringList chatter = ffmpegChatter(program.output());
        QVERIFY2(chatter.isEmpty(), qPrintable(chatter.join(QLatin1Char('\n'))));
    }

    // The first start, where the introduction plays its clips (videos, decoded with the
    // hardware decoders named at the start): no line of libvdpau on the terminal or in
    // the log where no VDPAU driver is installed, as at later starts, and none of FFmpeg's
    // debug and info lines (a clip's metadata, each render device tried, each frame format).
    void firstStartStaysQuiet()
    {
        TestSupport::TempHome home;
        QVERIFY(TestSupport::writeFile(home.path() + QStringLiteral("/.config/Havrel Labs/Tolvan.conf"),
                                       "[models]\nhub_base=http://127.0.0.1:9\n"));
        RunningProgram program(QStringLiteral(TOLVAN_EXECUTABLE));
        program.setAccessible(true);
        // Qt's own lines of the clip's playback say when it decodes, and that it loops.
        program.setEnvironment(QStringLiteral("QT_LOGGING_RULES"),
                               QStringLiteral("qt.multimedia.playbackengine.codec.debug=true;"
                                              "qt.multimedia.ffmpeg.streamdecoder.debug=true"));
        QVERIFY(program.start());
        QVERIFY(program.waitForOutput(QStringLiteral("startup: first frame"), 90000));
        QVERIFY(program.findWindow());
        // The second step plays a clip: its decoder has been chosen, hardware ones tried
        // first, and decodes it to its end.
        QVERIFY(clickShown(program, QStringLiteral("Continue")));
        QVERIFY(program.waitForOutput(QStringLiteral("found decoder"), 60000));
        QVERIFY(program.waitForOutput(QStringLiteral("flush buffers due to new loop"), 60000));
        QCOMPARE(program.terminate(), 0);

        const QStringList foreign = foreignLines(program.output());
        QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(QLatin1Char('\n'))));
        const QStringList chatter = ffmpegChatter(program.output());
        QVERIFY2(chatter.isEmpty(), qPrintable(QStringLiteral("%1 lines of FFmpeg's, first:\n").arg(chatter.size())
                                               + chatter.mid(0, 20).join(QLatin1Char('\n'))));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestProgramTerminal test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_program_terminal.moc"
