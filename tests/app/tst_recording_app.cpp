#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>


#include <cmath>
#include <memory>

#include "Audio/AudioFinalizer.h"
#include "Audio/AudioManager.h"
#include "Audio/LoudnessEnvelope.h"
#include "Storage/DatabaseManager.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/Recording.h"
#include "Storage/RecordingManager.h"
#include "Utils/LibraryPaths.h"

#include "PrivatePulse.h"
#include "SoundCheck.h"
#include "RunningProgram.h"
#include "TestSupport.h"
#include "tests/audio/PartFiles.h"

using TestSupport::maxLevel;
using TestSupport::meanLevel;
using TestSupport::run;
using TestSupport::RunningProgram;

namespace {

constexpr double kMicAmplitude = 0.3;
constexpr int kTopBarMiddle = 36; // the top bar: 72 pixels high, across the top
constexpr int kStripTop = 72;     // the recording strip under it while a take runs: 80 high
// How long the program may take to reach a step: a start, a take saved, the strip
// drawn. Only a bound; with every core busy a start alone can take a minute.
constexpr int kProgramMs = 180000;


// Middle of the widest filled area of one colour in the band from top to top + 70:
// runs along its rows (labels cut the runs of the rows they cross) whose middle column
// is at least 8 pixels high, which leaves out 1-pixel borders. -1 when there is none at
// least minWidth pixels wide.
int buttonMiddle(const QImage &image, QRgb colour, int minWidth, int top = 0, int band = 70, int *row = nullptr)
{
    const auto is = [&](int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF); };
    const int bottom = std::min(top + band, image.height());
    int best = -1, bestWidth = 0;
    for (int y = top + 10; y < bottom; ++y) {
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
                    if (row)
                        *row = y + height / 2;
                }
                start = -1;
            }
        }
    }
    return bestWidth >= minWidth ? best : -1;
}

// The library the program opens in the test's home.
QString libraryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Havrel Labs/Tolvan");
}

// Pixels that differ between two grabs inside `area`.
int changedPixels(const QImage &a, const QImage &b, const QRect &area)
{
    if (a.isNull() || b.isNull() || a.size() != b.size())
        return 0;
    const QRect inside = area.intersected(a.rect());
    int changed = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            changed += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
    return changed;
}

// Grabs until `seen` holds for a grab or `ms` pass; a busy machine draws late.
template<typename Seen>
bool grabUntil(RunningProgram &program, const QString &path, int ms, Seen seen)
{
    QElapsedTimer timer;
    timer.start();
    do {
        if (seen(program.grab(path)))
            return true;
        QTest::qWait(200);
    } while (timer.elapsed() < ms);
    return false;
}

// Starts a take with "New Recording" and its menu's "Record from App", and waits for
// the strip's stop button; returns its centre, or a null point. `clicked` starts at the choice.
// Each step waits for what it needs on screen (the menu drawn, the strip's stop button),
// and the choice is made again, up to three times, when a click or a key went missing.
QPoint startTakeFromMenu(RunningProgram &program, const TestSupport::TempHome &home, QElapsedTimer &clicked)
{
    const QString grabPath = home.filePath(QStringLiteral("live.png"));
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QImage idle = program.grab(home.filePath(QStringLiteral("idle.png")));
        const int newRecording = idle.isNull() ? -1 : buttonMiddle(idle, qRgb(0x16, 0x6C, 0xCF), 60);
        if (newRecording < 0 || !program.click(newRecording, kTopBarMiddle))
            return {};
        // The menu opens under the button.
        const QRect menuArea(newRecording - 150, kStripTop, 300, 160);
        const bool menuShown = grabUntil(program, grabPath, kProgramMs, [&](const QImage &now) {
            return changedPixels(idle, now, menuArea) > 2000;
        });
        if (!menuShown)
            continue;
        // The second entry of the menu.
        if (!program.keys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")}))
            return {};
        clicked.start();
        // The strip turns into its controls: a red stop button under the top bar.
        QPoint stop;
        grabUntil(program, grabPath, kProgramMs, [&](const QImage &live) {
            // A download banner may sit between the top bar and the strip.
            int row = -1;
            const int x = live.isNull() ? -1 : buttonMiddle(live, qRgb(0xD9, 0x2D, 0x2D), 30, kStripTop, 160, &row);
            if (x > 0)
                stop = QPoint(x, row);
            return x > 0;
        });
        if (!stop.isNull())
            return stop;
        program.keys({QStringLiteral("Escape")});
    }
    return {};
}

// Milliseconds between the log lines that first hold `from` and `to`.
qint64 logSpanMs(const QByteArray &output, const QByteArray &from, const QByteArray &to)
{
    static const QRegularExpression stamp(QStringLiteral("^\\[(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3})\\]"));
    QDateTime start, end;
    for (const QByteArray &line : output.split('\n')) {
        const QRegularExpressionMatch m = stamp.match(QString::fromUtf8(line));
        if (!m.hasMatch())
            continue;
        const QDateTime when = QDateTime::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
        if (!start.isValid() && line.contains(from))
            start = when;
        if (start.isValid() && !end.isValid() && line.contains(to))
            end = when;
    }
    return start.isValid() && end.isValid() ? start.msecsTo(end) : -1;
}

// The file paths of the library's rows, read with the store after the program ended.
QStringList storedPaths()
{
    DatabaseManager database;
    if (!database.init(libraryFolder() + QStringLiteral("/.tolvan.sqlite3"), QString()))
        return {QStringLiteral("<no database>")};
    RecordingManager store;
    if (!store.init(QString::fromLatin1(DatabaseManager::CONNECTION_NAME)))
        return {QStringLiteral("<no store>")};
    QStringList paths;
    for (Recording *row : store.getAllRecordings()) {
        paths << QFileInfo(row->filePath()).fileName();
        delete row;
    }
    paths.sort();
    return paths;
}

// A two-source part file of a take the program did not finish.
bool writeTwoSourcePart(const QString &path, double seconds, const QDateTime &modified)
{
    const size_t frames = size_t(seconds * 48000);
    std::vector<qint16> samples(frames * 2);
    quint32 noise = 1;
    for (size_t t = 0; t < frames; ++t) {
        samples[2 * t] = qint16(6000 * std::sin(2.0 * M_PI * 440.0 * double(t) / 48000.0));
        noise = noise * 1664525u + 1013904223u;
        samples[2 * t + 1] = (t / 9600) % 3 == 0 ? qint16(int(noise >> 20) - 2048) : 0;
    }
    if (!PartFiles::write(path, 48000, 2, samples))
        return false;
    QFile f(path);
    return f.open(QIODevice::ReadWrite) && f.setFileTime(modified, QFileDevice::FileModificationTime);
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
    void quitWhileSavingKeepsEveryTake();
    void secondProgramLeavesTheLiveTakeAlone();
};

void TestRecordingApp::recordsFromAppIntoTheLibrary()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") || !TestSupport::haveTool(QStringLiteral("xdotool"))
        || !TestSupport::haveTool(QStringLiteral("import")) || !TestSupport::haveTool(QStringLiteral("paplay")))
        QSKIP("needs an X display, xdotool, ImageMagick and paplay");

    TestSupport::TempHome home;
    QVERIFY(TestSupport::writeFile(home.filePath(QStringLiteral(".config/Havrel/Tolvan.ini")),
                                   "[%General]\nOnboardingCompleted=true\n"));
    // Model downloads go to a closed local port, never outside.
    QVERIFY(TestSupport::writeFile(home.filePath(QStringLiteral(".config/Havrel Labs/Tolvan.conf")),
                                   "[models]\nhub_base=http://127.0.0.1:9\n"));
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

    RunningProgram program(QStringLiteral(TOLVAN_EXECUTABLE));
    QVERIFY(program.start());
    QVERIFY(program.waitForOutput(QStringLiteral("startup: first frame"), kProgramMs));
    QVERIFY(program.findWindow());

    TestSupport::MicFeeder mic(pulse.fifo(), kMicAmplitude);
    QVERIFY(mic.isOpen());
    QProcess player;
    player.start(QStringLiteral("paplay"), {speech});
    QVERIFY(player.waitForStarted(5000));
    QTest::qWait(300);

    QElapsedTimer take;
    const QPoint stop = startTakeFromMenu(program, home, take);
    QVERIFY2(stop.x() > 0, "no take started from the menu");
    // Ten seconds from the moment the strip shows its stop button.
    QTest::qWait(10000);
    QVERIFY(program.click(stop.x(), stop.y()));
    QVERIFY(program.waitForOutput(QStringLiteral("Recording added to database with ID: 1"), kProgramMs));
    QTest::qWait(500);
    program.grab(home.filePath(QStringLiteral("recorded.png")));
    player.kill();
    player.waitForFinished(5000);
    QCOMPARE(program.terminate(), 0);

    // The library's "Records" folder holds the take, finished, and nothing half-done.
    const QString library = libraryFolder();
    const QDir records(library + QStringLiteral("/Records"));
    const QStringList flacs = records.entryList({QStringLiteral("*.flac")}, QDir::Files);
    QCOMPARE(flacs.size(), 1);
    QVERIFY(records.entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden).isEmpty());
    const QString path = records.filePath(flacs.first());
    const TestSupport::SoundInfo sound = TestSupport::probeSound(path);
    QCOMPARE(sound.rate, 48000);
    QCOMPARE(sound.channels, 1);
    // As long as the writer ran, which a busy machine may start and stop late.
    const qint64 ranMs = logSpanMs(program.output(), "[RecordingWriter] Recording to", "[AudioManager] Mic stream stopped");
    QVERIFY2(ranMs > 9000, qPrintable(QString::number(ranMs)));
    QVERIFY2(std::abs(sound.seconds() - ranMs / 1000.0) < 0.2,
             qPrintable(QStringLiteral("%1 s of %2 ms").arg(sound.seconds()).arg(ranMs)));

    // Both sources: the system track in the side-file folder, and the loudness of each.
    LibraryPaths::setLibraryDir(library);
    const TestSupport::SoundInfo system = TestSupport::probeSound(LibraryPaths::systemTrackPathFor(path));
    QCOMPARE(system.rate, 16000); // the far side alone, at the rate of speaker identification
    QVERIFY2(std::abs(system.seconds() - sound.seconds()) < 0.5, qPrintable(QString::number(system.seconds())));
    LoudnessEnvelope env;
    QVERIFY(env.load(LibraryPaths::sidecarPathFor(path)));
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
    // The window titles the take once it is in the library.
    QVERIFY2(row->title().startsWith(QStringLiteral("Recording - ")), qPrintable(row->title()));
    QCOMPARE(row->durationSeconds(), int(sound.frames / 48000));
}

void TestRecordingApp::quitWhileSavingKeepsEveryTake()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X display");
    TestSupport::TempHome home;
    TestSupport::PrivatePulse pulse;
    QVERIFY(pulse.start());
    const QString records = libraryFolder() + QStringLiteral("/Records");
    QVERIFY(QDir().mkpath(records));
    LibraryPaths::setLibraryDir(libraryFolder());
    const QDateTime now = QDateTime::currentDateTime();

    // A long take left by a killed run: it is being finished when the quit comes.
    const QString saving = records + QStringLiteral("/2026-03-01_09-00-00_record.part");
    QVERIFY(writeTwoSourcePart(saving, 120.0, now.addSecs(-3600)));
    // A run killed between the audio file's sync and the row's insert: FLAC,
    // side files and part file are all there.
    const QString killed = records + QStringLiteral("/2026-03-01_10-00-00_record.part");
    QVERIFY(writeTwoSourcePart(killed, 4.0, now.addSecs(-60)));
    QString error;
    QVERIFY2(AudioFinalizer::finalize(killed, AudioManager::outputPathForPart(killed),
                                      LibraryPaths::sidecarPathFor(AudioManager::outputPathForPart(killed)), nullptr,
                                      &error, {}, true),
             qPrintable(error));
    // A take an older version finished and lost: the FLAC and side files, no part, no row.
    const QString stranded = records + QStringLiteral("/2026-03-01_08-00-00_record.part");
    QVERIFY(writeTwoSourcePart(stranded, 3.0, now.addSecs(-7200)));
    QVERIFY2(AudioFinalizer::finalize(stranded, AudioManager::outputPathForPart(stranded),
                                      LibraryPaths::sidecarPathFor(AudioManager::outputPathForPart(stranded)), nullptr,
                                      &error, {}),
             qPrintable(error));
    QVERIFY(!QFile::exists(stranded));

    {
        RunningProgram program(QStringLiteral(TOLVAN_EXECUTABLE));
        QVERIFY(program.start());
        QVERIFY(program.waitForOutput(QStringLiteral("Found 2 unfinished recording(s)"), kProgramMs));
        // Either the save ends within the quit's grace period and the take is
        // handed to the library now, or the program is stopped and the part
        // file brings the take back at the next start.
        const int status = program.terminate();
        const QByteArray out = program.output();
        if (status == 0) {
            QVERIFY(out.contains("Recording added to database with ID"));
        } else {
            QCOMPARE(status, -101); // ended by the grace period's default action
        }
        qInfo("first run: exit %d, %s", status,
              out.contains("Quit while a recording is being saved") ? "quit while saving" : "saved before the quit");
    }
    const QStringList expected = {QStringLiteral("2026-03-01_08-00-00_record.flac"),
                                  QStringLiteral("2026-03-01_09-00-00_record.flac"),
                                  QStringLiteral("2026-03-01_10-00-00_record.flac")};
    {
        RunningProgram program(QStringLiteral(TOLVAN_EXECUTABLE));
        QVERIFY(program.start());
        QVERIFY(program.waitForOutput(QStringLiteral("startup: first frame"), kProgramMs));
        // A part file goes only once its row is stored.
        QTRY_VERIFY_WITH_TIMEOUT(QDir(records).entryList({QStringLiteral("*.part")}, QDir::Files).isEmpty(), 60000);
        QCOMPARE(program.terminate(), 0);
    }
    {
        // A third start finds nothing more to do, and every take is listed once.
        RunningProgram program(QStringLiteral(TOLVAN_EXECUTABLE));
        QVERIFY(program.start());
        QVERIFY(program.waitForOutput(QStringLiteral("startup: first frame"), kProgramMs));
        QCOMPARE(program.terminate(), 0);
        QVERIFY(!program.output().contains("unfinished recording(s)"));
        QVERIFY(!program.output().contains("never reached the library"));
    }
    QCOMPARE(storedPaths(), expected);
    QCOMPARE(QDir(records).entryList({QStringLiteral("*.part")}, QDir::Files), QStringList());
    QCOMPARE(TestSupport::probeSound(records + QLatin1Char('/') + expected.at(1)).frames, qint64(120 * 48000));
}

void TestRecordingApp::secondProgramLeavesTheLiveTakeAlone()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") || !TestSupport::haveTool(QStringLiteral("xdotool"))
        || !TestSupport::haveTool(QStringLiteral("import")))
        QSKIP("needs an X display, xdotool and ImageMagick");
    TestSupport::TempHome home;
    QVERIFY(TestSupport::writeFile(home.filePath(QStringLiteral(".config/Havrel/Tolvan.ini")),
                                   "[%General]\nOnboardingCompleted=true\n"));
    TestSupport::PrivatePulse pulse;
    QVERIFY(pulse.start());

    RunningProgram first(QStringLiteral(TOLVAN_EXECUTABLE));
    QVERIFY(first.start());
    QVERIFY(first.waitForOutput(QStringLiteral("startup: first frame"), kProgramMs));
    QVERIFY(first.findWindow());
    TestSupport::MicFeeder mic(pulse.fifo(), kMicAmplitude);
    QVERIFY(mic.isOpen());
    QElapsedTimer take;
    const QPoint stop = startTakeFromMenu(first, home, take);
    QVERIFY2(stop.x() > 0, "no take started from the menu");
    QTest::qWait(2000);

    // Another program on the same library (one of another session: the same user's
    // second launch only raises the first) is told so and opens nothing.
    {
        const QString otherSession = home.makeDir(QStringLiteral("other-session"));
        QVERIFY(QFile::setPermissions(otherSession, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        RunningProgram second(QStringLiteral(TOLVAN_EXECUTABLE));
        second.setRuntimeDir(otherSession);
        QVERIFY(second.start());
        QVERIFY(second.waitForOutput(QStringLiteral("is in use by another Tolvan program"), kProgramMs));
        QTest::qWait(1000);
        second.kill();
        QVERIFY(!second.output().contains("Attempting to open database"));
        QVERIFY(!second.output().contains("unfinished recording"));
    }
    QTest::qWait(int(8000 - take.elapsed()));
    QVERIFY(first.click(stop.x(), stop.y()));
    // Stop, then the session ends the program at once.
    QCOMPARE(first.terminate(), 0);

    const QDir records(libraryFolder() + QStringLiteral("/Records"));
    const QStringList flacs = records.entryList({QStringLiteral("*.flac")}, QDir::Files);
    QCOMPARE(flacs.size(), 1);
    QCOMPARE(storedPaths(), flacs);
    QVERIFY(records.entryList({QStringLiteral("*.part")}, QDir::Files).isEmpty());
    // The take is whole: as long as the writer ran.
    const double seconds = double(TestSupport::probeSound(records.filePath(flacs.first())).frames) / 48000.0;
    const qint64 ranMs = logSpanMs(first.output(), "[RecordingWriter] Recording to", "[AudioManager] Mic stream stopped");
    QVERIFY(ranMs > 6000);
    QVERIFY2(std::abs(seconds - ranMs / 1000.0) < 0.2, qPrintable(QStringLiteral("%1 s of %2 ms").arg(seconds).arg(ranMs)));
}

QTEST_GUILESS_MAIN(TestRecordingApp)
#include "tst_recording_app.moc"
