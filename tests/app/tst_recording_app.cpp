#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>


#include <cmath>
#include <memory>

#include "Managers/AudioFinalizer.h"
#include "Managers/LoudnessEnvelope.h"
#include "Storage/DatabaseManager.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/Recording.h"
#include "Storage/RecordingManager.h"
#include "Utils/LibraryPaths.h"

#include "PrivatePulse.h"
#include "SoundCheck.h"
#include "TestSupport.h"

using TestSupport::maxLevel;
using TestSupport::meanLevel;
using TestSupport::run;

namespace {

constexpr double kMicAmplitude = 0.3;
constexpr int kStripMiddle = 40; // the recording strip: 80 pixels high, across the top


// The running program, driven like a user: through the X display with xdotool.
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

    bool start()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral(TOLVAN_EXECUTABLE), {});
        return m_process.waitForStarted(10000);
    }

    // Reads the program's log output until it holds the text.
    bool waitForOutput(const QString &text, int timeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (!m_output.contains(text.toUtf8())) {
            if (timer.elapsed() > timeoutMs || m_process.state() == QProcess::NotRunning) {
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

    bool findWindow()
    {
        const TestSupport::ToolResult r =
            run(QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                 QStringLiteral("--pid"), QString::number(m_process.processId()), QStringLiteral("--name"),
                 QStringLiteral("^Tolvan$")},
                15000);
        m_window = QString::fromUtf8(r.out.split('\n').value(0)).trimmed();
        return r.ok() && !m_window.isEmpty();
    }

    // The window's pixels; also kept in TOLVAN_SCREENSHOT_DIR when that is set.
    QImage grab(const QString &path) const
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

    bool click(int x, int y) const
    {
        return run(QStringLiteral("xdotool"),
                   {QStringLiteral("mousemove"), QStringLiteral("--window"), m_window, QString::number(x),
                    QString::number(y), QStringLiteral("click"), QStringLiteral("1")},
                   10000)
            .ok();
    }

    // Ends the program the way the session does; the normal shutdown runs.
    int terminate()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(20000))
            return -100;
        m_output += m_process.readAll();
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -101;
    }

    QByteArray output() const { return m_output; }

private:
    QProcess m_process;
    QByteArray m_output;
    QString m_window;
};

// Middle of the widest filled area of one colour in the strip: runs along its rows
// (labels cut the runs of the rows they cross) whose middle column is at least 8
// pixels high, which leaves out 1-pixel borders. -1 when there is none at least
// minWidth pixels wide.
int buttonMiddle(const QImage &image, QRgb colour, int minWidth)
{
    const auto is = [&](int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF); };
    const int bottom = std::min(70, image.height());
    int best = -1, bestWidth = 0;
    for (int y = 10; y < bottom; ++y) {
        int start = -1;
        for (int x = 0; x <= image.width(); ++x) {
            const bool hit = x < image.width() && is(x, y);
            if (hit && start < 0)
                start = x;
            if (!hit && start >= 0) {
                const int middle = (start + x) / 2;
                int height = 0;
                while (y + height < bottom && is(middle, y + height))
                    ++height;
                if (height >= 8 && x - start > bestWidth) {
                    bestWidth = x - start;
                    best = middle;
                }
                start = -1;
            }
        }
    }
    return bestWidth >= minWidth ? best : -1;
}

} // namespace

// A take made with the running program: its window, its strip, both sound
// sources of a real PulseAudio server, and the library it writes into.
class TestRecordingApp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestSupport::setAppNames();
        registerQSQLCipherDriver();
    }
    void recordsFromAppIntoTheLibrary();
};

void TestRecordingApp::recordsFromAppIntoTheLibrary()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") || !TestSupport::haveTool(QStringLiteral("xdotool"))
        || !TestSupport::haveTool(QStringLiteral("import")) || !TestSupport::haveTool(QStringLiteral("paplay")))
        QSKIP("needs an X display, xdotool, ImageMagick and paplay");

    TestSupport::TempHome home;
    TestSupport::PrivatePulse pulse;
    QVERIFY(pulse.start());
    const QString speech = home.filePath(QStringLiteral("speech.wav"));
    QVERIFY(TestSupport::makeSpeech(
        speech,
        QStringLiteral("Good morning everyone. Thank you for joining the weekly planning meeting. "
                       "Today we look at the release schedule, the open issues from last week, "
                       "and the budget for the next quarter. Please keep your updates short, "
                       "so that we have enough time for questions at the end of the call. "
                       "Let us start with the release schedule and the testing plan."),
        48000, 1));
    QVERIFY(TestSupport::probeSound(speech).seconds() > 12.0);

    RunningProgram program;
    QVERIFY(program.start());
    QVERIFY(program.waitForOutput(QStringLiteral("startup: first frame"), 30000));
    QVERIFY(program.findWindow());

    QImage idle = program.grab(home.filePath(QStringLiteral("idle.png")));
    QVERIFY(!idle.isNull());
    const int recordFromApp = buttonMiddle(idle, qRgb(0x16, 0x6C, 0xCF), 60);
    QVERIFY2(recordFromApp > 0, "no \"Record from App\" button in the strip");

    TestSupport::MicFeeder mic(pulse.fifo(), kMicAmplitude);
    QVERIFY(mic.isOpen());
    QProcess player;
    player.start(QStringLiteral("paplay"), {speech});
    QVERIFY(player.waitForStarted(5000));
    QTest::qWait(300);

    QVERIFY(program.click(recordFromApp, kStripMiddle));
    QElapsedTimer take;
    take.start();
    // The strip turns into its controls: a red stop button where the launch buttons were.
    int stop = -1;
    while (stop < 0 && take.elapsed() < 5000) {
        QTest::qWait(200);
        const QImage live = program.grab(home.filePath(QStringLiteral("live.png")));
        if (!live.isNull())
            stop = buttonMiddle(live, qRgb(0xD9, 0x2D, 0x2D), 30);
    }
    QVERIFY2(stop > 0, "the strip shows no stop button");
    QTest::qWait(int(10000 - take.elapsed()));
    QVERIFY(program.click(stop, kStripMiddle));
    QVERIFY(program.waitForOutput(QStringLiteral("Recording added to database with ID: 1"), 30000));
    QTest::qWait(500);
    program.grab(home.filePath(QStringLiteral("recorded.png")));
    player.kill();
    player.waitForFinished(5000);
    QCOMPARE(program.terminate(), 0);

    // The library's "Records" folder holds the take, finished, and nothing half-done.
    const QString library = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                            + QStringLiteral("/Havrel Labs/Tolvan");
    const QDir records(library + QStringLiteral("/Records"));
    const QStringList flacs = records.entryList({QStringLiteral("*.flac")}, QDir::Files);
    QCOMPARE(flacs.size(), 1);
    QVERIFY(records.entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden).isEmpty());
    const QString path = records.filePath(flacs.first());
    const TestSupport::SoundInfo sound = TestSupport::probeSound(path);
    QCOMPARE(sound.rate, 48000);
    QCOMPARE(sound.channels, 1);
    QVERIFY2(sound.seconds() > 9.0 && sound.seconds() < 11.0, qPrintable(QString::number(sound.seconds())));

    // Both sources: the system track in the side-file folder, and the loudness of each.
    LibraryPaths::setLibraryDir(library);
    const TestSupport::SoundInfo system = TestSupport::probeSound(AudioFinalizer::systemTrackPathFor(path));
    QCOMPARE(system.rate, 16000); // the far side alone, at the rate of speaker identification
    QVERIFY2(std::abs(system.seconds() - sound.seconds()) < 0.5, qPrintable(QString::number(system.seconds())));
    LoudnessEnvelope env;
    QVERIFY(env.load(AudioFinalizer::sidecarPathFor(path)));
    QCOMPARE(env.channels, 2);
    const double micLevel = meanLevel(env, 0);
    QVERIFY2(std::abs(micLevel - kMicAmplitude / std::sqrt(2.0)) < 0.05, qPrintable(QString::number(micLevel)));
    QVERIFY2(maxLevel(env, 1) > 0.02, qPrintable(QString::number(maxLevel(env, 1))));
    qInfo("take: %.2f s, %d Hz, %d channel(s); system track %.2f s at %d Hz; mic level %.3f, system peak %.3f",
          sound.seconds(), sound.rate, sound.channels, system.seconds(), system.rate, micLevel, maxLevel(env, 1));

    // The row, as the program added it.
    DatabaseManager database;
    QVERIFY(database.init(library + QStringLiteral("/.tolvan.sqlite3"), QString()));
    RecordingManager store;
    QVERIFY(store.init(QString::fromLatin1(DatabaseManager::CONNECTION_NAME)));
    const QList<Recording *> rows = store.getAllRecordings();
    QCOMPARE(rows.size(), 1);
    const std::unique_ptr<Recording> row(rows.first());
    QCOMPARE(QFileInfo(row->filePath()).canonicalFilePath(), QFileInfo(path).canonicalFilePath());
    QVERIFY2(row->title().startsWith(QStringLiteral("Meeting - ")), qPrintable(row->title()));
    QCOMPARE(row->durationSeconds(), int(sound.frames / 48000));
}

QTEST_GUILESS_MAIN(TestRecordingApp)
#include "tst_recording_app.moc"
