/*
 * Runs AudioManager from end to end against a private PulseAudio server and checks the files,
 * signals and messages that come out. A temporary home, the server and a speech file are shared by
 * the tests, while each test function records into a folder of its own. A live take runs from
 * prepare() through setIsActive(true) and setIsActive(false) to recordingFinished, and its part
 * file goes once confirmStored() is called. Recovery tests instead leave part files in the folder
 * and call recoverOrphanedRecordings(). The executable also serves as its own victim: started with
 * --record-child, it records until it is killed.
 */
#include "Audio/AudioDeviceModel.h"
#include "Audio/AudioFinalizer.h"
#include "Audio/AudioManager.h"
#include "Audio/LoudnessEnvelope.h"
#include "Audio/MacAudioSetupManager.h"
#include "Audio/RecordingWriter.h"
#include "Utils/AppSettings.h"
#include "Utils/LibraryPaths.h"

#include "FileSizeLimit.h"
#include "PrivatePulse.h"
#include "SoundCheck.h"
#include "TestSupport.h"
#include "tests/audio/PartFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>


#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

using TestSupport::maxLevel;
using TestSupport::meanLevel;
using TestSupport::run;

namespace {

// Peak level expected of the MicFeeder tone. The envelope holds RMS values, so the tests look for
// 0.3 / 1.414, about 0.212; both must change together.
constexpr double kToneAmplitude = 0.3;

using TestSupport::MicFeeder;
using TestSupport::PrivatePulse;

// Stands in for the library: every finished take is stored at once.
void storeLikeTheLibrary(AudioManager &manager)
{
    // The call runs directly inside the signal, since both ends are the same object in one thread,
    // so the take is confirmed by the time the emit returns. Without this connection the part file
    // stays, which partStaysUntilTheLibraryHasTheTake relies on.
    QObject::connect(&manager, &AudioManager::recordingFinished, &manager,
                     [&manager](const QString &path, int) { manager.confirmStored(path); });
}

// A microphone part file of the given length, as a killed run leaves it.
QString writeMicPart(const QString &path, double seconds)
{
    // Mono at 48000 Hz, the fraction of a sample cut off: 2.0 seconds make 96000 samples.
    std::vector<qint16> samples(size_t(seconds * 48000));
    for (size_t t = 0; t < samples.size(); ++t)
        samples[t] = qint16(8000 * std::sin(2.0 * M_PI * 440.0 * double(t) / 48000.0));
    // An empty result means the file could not be written; callers check for that before they go
    // on.
    return PartFiles::write(path, 48000, 0, samples) ? path : QString();
}


} // namespace

// The tests share one server, so whoever changes its sources, sinks or defaults, or kills it, has
// to put things back before the next test runs.
class TestCapture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void recordsEachMode_data();
    void recordsEachMode();
    void pauseResumeAndDiscard();
    void emptyTake();
    void uniqueNamesInOneSecond();
    void deviceLists();
    void savedDeviceFallsBackToDefault();
    void noInputDevice();
    void silentMicrophoneIsReported();
    void killedRecordingIsRecoveredOnce();
    void partStaysUntilTheLibraryHasTheTake();
    void quitWhileSavingAnnouncesTheTake();
    void recoveryLeavesALiveTakeAlone();
    void quitKeepsThePartFile();
    void recoversSeveralInOrder();
    void killedServerStopsSystemAudioOnce();
    void followsTheDefaultOutput();
    void writeFailureStopsAndSavesWhatWasWritten();
    void finishFailureKeepsThePartFile();
    void lostSystemAudioEndsASystemOnlyTake();
    void relaunchCommand();

private:
    void prepare(AudioManager &manager, int mode);
    bool record(AudioManager &manager, int mode, int milliseconds, bool feedMic, bool playSpeech);
    QString waitForFinished(AudioManager &manager, QSignalSpy &finished);

    // Declared first and therefore destroyed last: the folder outlives the server and the paths
    // below that point into it.
    std::unique_ptr<TestSupport::TempHome> m_home;
    // Replaced by the tests that kill the server, so ask it for fifo() afresh each time instead of
    // keeping the path.
    std::unique_ptr<PrivatePulse> m_pulse;
    QString m_speech;
    // Set anew by init() before each test and removed with all its contents by cleanup().
    QString m_records;
    double m_lastTakeSeconds = 0; // how long the last record() took, start to stop
};

void TestCapture::initTestCase()
{
    m_home = std::make_unique<TestSupport::TempHome>();
    LibraryPaths::setLibraryDir(m_home->makeDir(QStringLiteral("Library")));
    // Skipping here skips the whole class, since without the server there is nothing to record
    // from.
    if (!TestSupport::haveTool(QStringLiteral("pulseaudio")))
        QSKIP("PulseAudio is not installed");
    m_pulse = std::make_unique<PrivatePulse>();
    QVERIFY(m_pulse->start());
    m_speech = m_home->filePath(QStringLiteral("speech.wav"));
    // A failed check here fails the whole class as well, so the tests can rely on the speech file
    // being there.
    QVERIFY(TestSupport::makeSpeech(m_speech, QStringLiteral("Hello, this is the far side of the meeting talking."),
                                    48000, 1));
}

void TestCapture::init()
{
    // The rows of a data-driven test share the function's name and so the folder. They still start
    // empty, because cleanup() runs after each row.
    m_records = m_home->makeDir(QStringLiteral("Records_%1").arg(QTest::currentTestFunction()));
    // Clears the device an earlier test may have saved, as the settings object lives on from test
    // to test.
    AppSettings::instance()->setAudioInDeviceId(QByteArray());
}

void TestCapture::cleanup()
{
    QDir(m_records).removeRecursively();
}

// Points the manager at this test's folder, in the given mode, ready to record.
void TestCapture::prepare(AudioManager &manager, int mode)
{
    manager.setStorageDirectory(m_records);
    manager.setCaptureMode(mode);
    manager.startMonitoring();
    // Each call adds another connection, so call prepare() once per manager. A second take on the
    // same manager just needs setIsActive(true), as pauseResumeAndDiscard shows.
    storeLikeTheLibrary(manager);
}

// Makes one complete take and returns false if it did not start; the reason is then in
// macValidationError(). Finishing may still be running on return, so callers create their spy
// beforehand and go on with waitForFinished().
bool TestCapture::record(AudioManager &manager, int mode, int milliseconds, bool feedMic, bool playSpeech)
{
    prepare(manager, mode);
    // Lives until the function returns, so the microphone has a signal from before the start until
    // after the stop.
    std::unique_ptr<MicFeeder> feeder;
    if (feedMic)
        feeder = std::make_unique<MicFeeder>(m_pulse->fifo());
    manager.setIsCanceled(false);
    manager.setIsPause(false);
    QElapsedTimer took;
    // Started before the take and read after it has ended, so the figure includes the time both
    // calls need. It is an upper bound for the length, not the exact length.
    took.start();
    manager.setIsActive(true);
    if (manager.captureState() != AudioManager::Recording)
        return false;
    QProcess player;
    if (playSpeech)
        player.start(QStringLiteral("paplay"), {m_speech});
    // qWait() keeps the event loop turning, which the manager's timers and queued signals need; a
    // plain sleep would hold them up.
    QTest::qWait(milliseconds);
    manager.setIsActive(false);
    m_lastTakeSeconds = took.elapsed() / 1000.0;
    // Lets the speech run out so that it does not sound into the next take. If no player was
    // started, this returns at once.
    player.waitForFinished(5000);
    return true;
}

// Returns the path of the finished take, or an empty string if it does not come in time. It reads
// the first entry of the spy, so the spy must not hold an earlier take.
QString TestCapture::waitForFinished(AudioManager &manager, QSignalSpy &finished)
{
    // The take may have been announced already; wait only for one still to come.
    if (finished.isEmpty() && !finished.wait(60000))
        return {};
    // The signal is sent while isFinalizing() is still true, as recoversSeveralInOrder checks, so
    // the signal alone does not mean the manager is done.
    if (!QTest::qWaitFor([&manager] { return !manager.isFinalizing(); }, 30000))
        return {};
    return finished.first().at(0).toString();
}

void TestCapture::recordsEachMode_data()
{
    QTest::addColumn<int>("mode");
    // The layout as the envelope file stores it: 0 for the microphone alone, 1 for the system
    // sound alone, 2 for both in separate channels.
    QTest::addColumn<int>("layout");
    QTest::newRow("microphone") << int(AppSettings::MicOnly) << 0;
    QTest::newRow("other applications") << int(AppSettings::ScreenCaptureOnly) << 1;
    QTest::newRow("both") << int(AppSettings::ScreenCaptureAndMic) << 2;
}

void TestCapture::recordsEachMode()
{
    QFETCH(int, mode);
    QFETCH(int, layout);
    const bool mic = layout != 1;
    const bool system = layout != 0;
    AudioManager manager;
    QSignalSpy finished(&manager, &AudioManager::recordingFinished);
    // The microphone's level signal is watched wherever a microphone takes part; the system's one
    // is used just in the row without it.
    QSignalSpy levels(mic ? &manager : &manager, mic ? &AudioManager::micLevelChanged : &AudioManager::systemLevelChanged);
    QVERIFY2(record(manager, mode, 3000, mic, system), qPrintable(manager.macValidationError()));
    const QString path = waitForFinished(manager, finished);
    QVERIFY(!path.isEmpty());
    QCOMPARE(finished.size(), 1);
    QVERIFY(path.startsWith(m_records + QLatin1Char('/')));
    QVERIFY(path.endsWith(QStringLiteral("_record.flac")));
    QVERIFY(QDir(m_records).entryList({QStringLiteral("*.part")}).isEmpty());
    QVERIFY(!levels.isEmpty());

    const TestSupport::SoundInfo sound = TestSupport::probeSound(path);
    QCOMPARE(sound.rate, 48000);
    // Even a take from two sources ends up as one mono file. The separate channels live on in the
    // envelope and in the system track checked at the end.
    QCOMPARE(sound.channels, 1);
    const double seconds = double(sound.frames) / 48000.0;
    // As long as the take lasted, which a busy machine may stretch.
    QVERIFY2(seconds > 2.3 && seconds < m_lastTakeSeconds + 0.3,
             qPrintable(QStringLiteral("%1 s for a take of %2 s").arg(seconds).arg(m_lastTakeSeconds)));
    // The signal carries whole seconds, rounded down: a file of 2.9 s is announced as 2.
    QCOMPARE(finished.first().at(1).toInt(), int(sound.frames / 48000));

    LoudnessEnvelope env;
    QVERIFY(env.load(LibraryPaths::sidecarPathFor(path)));
    QCOMPARE(env.layout, layout);
    QCOMPARE(env.channels, layout == 2 ? 2 : 1);
    const int micChannel = 0;
    // With two channels the system sound comes second; recorded alone, it is channel 0 like a lone
    // microphone.
    const int systemChannel = layout == 2 ? 1 : 0;
    if (mic) {
        // The fed tone: its RMS is the amplitude over the square root of two.
        const double level = meanLevel(env, micChannel);
        // Accepts about 0.18 to 0.24. The lower end would catch gaps in the tone, the upper end a
        // gain applied by mistake.
        QVERIFY2(std::abs(level - kToneAmplitude / std::sqrt(2.0)) < 0.03, qPrintable(QString::number(level)));
    }
    // Speech has pauses and starts after the take does, so the loudest window is tested instead of
    // the mean.
    if (system)
        QVERIFY2(maxLevel(env, systemChannel) > 0.02, qPrintable(QString::number(maxLevel(env, systemChannel))));
    // A separate system track makes sense just for a take with both sources, so it must be absent
    // in the other two rows.
    QCOMPARE(QFileInfo::exists(LibraryPaths::systemTrackPathFor(path)), layout == 2);
}

void TestCapture::pauseResumeAndDiscard()
{
    AudioManager manager;
    QSignalSpy finished(&manager, &AudioManager::recordingFinished);
    QSignalSpy discarded(&manager, &AudioManager::recordingDiscarded);
    prepare(manager, AppSettings::MicOnly);
    double unpaused = 0;
    {
        // The block ties the feeder to this one take; the second take below opens the same pipe
        // with a feeder of its own.
        MicFeeder feeder(m_pulse->fifo());
        QElapsedTimer took;
        took.start();
        manager.setIsActive(true);
        manager.setIsActive(true); // a second write starts nothing
        QCOMPARE(manager.captureState(), int(AudioManager::Recording));
        QTest::qWait(1000);
        manager.setIsPause(true);
        // restart() returns the time so far and begins again from zero, which banks the first
        // stretch.
        unpaused += took.restart();
        QTest::qWait(1000);
        // Throws away the paused second, so the clock counts from the moment of resuming.
        took.restart();
        manager.setIsPause(false);
        QTest::qWait(1000);
        manager.setIsActive(false);
        // Adds the second stretch and turns milliseconds into seconds: 1000 and 1000 give 2.0. A
        // pause left in the recording would make it about 3 s, well over the margin of 0.3.
        unpaused = (unpaused + took.elapsed()) / 1000.0;
    }
    const QString path = waitForFinished(manager, finished);
    QVERIFY(!path.isEmpty());
    // The paused second is left out, however long the rest took.
    const double seconds = double(TestSupport::probeSound(path).frames) / 48000.0;
    QVERIFY2(seconds > 1.6 && seconds < unpaused + 0.3,
             qPrintable(QStringLiteral("%1 s for %2 s unpaused").arg(seconds).arg(unpaused)));
    QVERIFY(!manager.isPause());

    // Discard: nothing is finished and no part file stays.
    {
        MicFeeder feeder(m_pulse->fifo());
        manager.setIsActive(true);
        QTest::qWait(500);
        // The order matters: setIsActive(false) ends the take, and this flag decides whether it is
        // then finished or thrown away.
        manager.setIsCanceled(true);
        manager.setIsActive(false);
    }
    // No wait comes first: recordingDiscarded has to be sent before setIsActive(false) returns.
    QCOMPARE(discarded.size(), 1);
    QCOMPARE(discarded.first().at(0).toString(), QStringLiteral("cancelled"));
    // Both flags fall back with the take, so a cancelled one does not cancel the next.
    QVERIFY(!manager.isCanceled());
    QVERIFY(!manager.isPause());
    // Leaves time for a finish that should not come. The one entry in the spy belongs to the first
    // take.
    QTest::qWait(200);
    QCOMPARE(finished.size(), 1);
    QVERIFY(QDir(m_records).entryList({QStringLiteral("*.part")}).isEmpty());
}

void TestCapture::emptyTake()
{
    // A mode that opens no source: nothing reaches the writer.
    AudioManager manager;
    QSignalSpy discarded(&manager, &AudioManager::recordingDiscarded);
    // The take does reach the Recording state, so record() returns true. It is the end, with no
    // frames written, that makes it a discarded take with the reason "empty".
    QVERIFY(record(manager, 1, 300, false, false));
    QCOMPARE(discarded.size(), 1);
    QCOMPARE(discarded.first().at(0).toString(), QStringLiteral("empty"));
    QVERIFY(QDir(m_records).entryList(QDir::Files).isEmpty());
}

void TestCapture::uniqueNamesInOneSecond()
{
    // One fixed time for all four calls, so the time stamp alone cannot tell the names apart and
    // takeStem() has to look at what lies in the folder.
    const QDateTime when = QDateTime::currentDateTime();
    const QString first = AudioManager::takeStem(m_records, when);
    QFile part(first + QStringLiteral(".part"));
    QVERIFY(part.open(QIODevice::WriteOnly));
    part.close();
    const QString second = AudioManager::takeStem(m_records, when);
    QVERIFY(second != first);
    // A finished recording blocks its name just as a part file does; otherwise a new take could
    // end up overwriting it.
    QFile flac(second + QStringLiteral(".flac"));
    QVERIFY(flac.open(QIODevice::WriteOnly));
    flac.close();
    const QString third = AudioManager::takeStem(m_records, when);
    QVERIFY(third != first && third != second);
    // An import named like a take: its base name is taken as well.
    QFile import(third + QStringLiteral(".wav"));
    QVERIFY(import.open(QIODevice::WriteOnly));
    import.close();
    // Three names are now taken, each by a different kind of file: .part, .flac and .wav.
    const QString fourth = AudioManager::takeStem(m_records, when);
    QVERIFY(fourth != first && fourth != second && fourth != third);
    // Whatever makes a name unique sits in the middle: the time stamp stays in front and "_record"
    // at the end.
    QVERIFY(QFileInfo(third).fileName().startsWith(when.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"))));
    QVERIFY(third.endsWith(QStringLiteral("_record")));
}

void TestCapture::deviceLists()
{
    AudioDeviceModel inputs;
    QSignalSpy defaultChanged(&inputs, &AudioDeviceModel::defaultDeviceIdChanged);
    inputs.setDeviceMode(AudioDeviceModel::INPUT);
    inputs.update();
    QCOMPARE(inputs.rowCount(), 1); // the null sink's monitor is no input
    QCOMPARE(inputs.deviceId(0), QStringLiteral("test_mic"));
    QCOMPARE(inputs.data(inputs.index(0, 0), AudioDeviceModel::DeviceNameRole).toString(), QStringLiteral("Test-Microphone"));
    QCOMPARE(inputs.defaultDeviceId(), QStringLiteral("test_mic"));
    QVERIFY(inputs.data(inputs.index(0, 0), AudioDeviceModel::IsDefaultDeviceRole).toBool());
    // Rows outside the list give an empty id instead of reading past the ends; with one row, both
    // -1 and 1 are outside.
    QCOMPARE(inputs.deviceId(-1), QString());
    QCOMPARE(inputs.deviceId(1), QString());
    // A repeated update() clears the default and sets it again even if nothing has changed. It
    // adds two signals to the one from the first call, so a listener briefly sees no default
    // device.
    inputs.update();
    QCOMPARE(defaultChanged.size(), 3); // set, cleared, set again

    AudioDeviceModel outputs;
    outputs.setDeviceMode(AudioDeviceModel::OUTPUT);
    // pactl prints the index of the loaded module, which is what unload-module needs later. It
    // ends in a line break, hence the trimming.
    QByteArray module;
    QVERIFY(PrivatePulse::pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                                 QStringLiteral("sink_name=test_headset")},
                                &module));
    outputs.update();
    QCOMPARE(outputs.rowCount(), 2);
    QCOMPARE(outputs.defaultDeviceId(), QStringLiteral("tolvan_speakers"));
    QStringList ids{outputs.deviceId(0), outputs.deviceId(1)};
    // The order in which the two sinks are listed is not part of the contract, so the ids are
    // sorted before comparing.
    ids.sort();
    QCOMPARE(ids, (QStringList{QStringLiteral("test_headset"), QStringLiteral("tolvan_speakers")}));
    // Unplugged: the next update no longer lists it.
    QVERIFY(PrivatePulse::pactl({QStringLiteral("unload-module"), QString::fromUtf8(module.trimmed())}));
    outputs.update();
    QCOMPARE(outputs.rowCount(), 1);
    QCOMPARE(outputs.deviceId(0), QStringLiteral("tolvan_speakers"));

    // A model that was never given a mode lists nothing, neither inputs nor outputs.
    AudioDeviceModel none;
    none.update();
    QCOMPARE(none.rowCount(), 0);
    QCOMPARE(outputs.headerData(0, Qt::Horizontal, AudioDeviceModel::DeviceNameRole).toString(), QStringLiteral("Device name"));
    // The header answers to the model's own role; the usual display role gets an invalid value.
    QVERIFY(!outputs.headerData(0, Qt::Horizontal, Qt::DisplayRole).isValid());
}

void TestCapture::savedDeviceFallsBackToDefault()
{
    // No source of this name exists on the server, so the take has to go on with test_mic, the
    // default that the feeder supplies.
    AppSettings::instance()->setAudioInDeviceId(QByteArrayLiteral("unplugged_microphone"));
    AudioManager manager;
    QSignalSpy finished(&manager, &AudioManager::recordingFinished);
    QVERIFY2(record(manager, AppSettings::MicOnly, 1000, true, false), qPrintable(manager.macValidationError()));
    const QString path = waitForFinished(manager, finished);
    QVERIFY(!path.isEmpty());
    LoudnessEnvelope env;
    QVERIFY(env.load(LibraryPaths::sidecarPathFor(path)));
    // The tone's level is about 0.212 and silence is 0, so 0.1 tells the default input from a dead
    // one with room on both sides.
    QVERIFY(meanLevel(env, 0) > 0.1); // the default input's tone
}

void TestCapture::noInputDevice()
{
    QByteArray modules;
    QVERIFY(PrivatePulse::pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("modules")}, &modules));
    QString pipeModule;
    // Each line of the short list holds index, name and arguments separated by tabs. The first
    // field is the number to unload.
    for (const QByteArray &line : modules.split('\n')) {
        if (line.contains("module-pipe-source"))
            pipeModule = QString::fromUtf8(line.split('\t').first());
    }
    QVERIFY(!pipeModule.isEmpty());
    // Takes away the sole input. The monitor of the null sink is still there but does not count as
    // a microphone.
    QVERIFY(PrivatePulse::pactl({QStringLiteral("unload-module"), pipeModule}));

    // The status is read as the object is built, before any recheck, and is written through to the
    // settings as well.
    MacAudioSetupManager setup;
    QCOMPARE(setup.micPermissionStatus(), QStringLiteral("denied"));
    QCOMPARE(setup.screenCapturePermission(), QStringLiteral("authorized"));
    QCOMPARE(AppSettings::instance()->macMicPermissionStatus(), QStringLiteral("denied"));

    AudioManager manager;
    QSignalSpy active(&manager, &AudioManager::isActiveChanged);
    prepare(manager, AppSettings::MicOnly);
    // The start is refused before the call returns: the message is set, the state is back at Idle
    // and no file has been created.
    manager.setIsActive(true);
    QCOMPARE(manager.macValidationError(), QStringLiteral("Microphone mode requires an available input device."));
    QVERIFY(!manager.isActive());
    QCOMPARE(manager.captureState(), int(AudioManager::Idle));
    QVERIFY(QDir(m_records).entryList(QDir::Files).isEmpty());

    // Puts the microphone back for the tests that follow. Name, pipe and format have to fit what
    // the feeder writes and what deviceLists expects to see.
    QVERIFY(PrivatePulse::pactl({QStringLiteral("load-module"), QStringLiteral("module-pipe-source"),
                                 QStringLiteral("source_name=test_mic"), QStringLiteral("file=%1").arg(m_pulse->fifo()),
                                 QStringLiteral("format=float32le"), QStringLiteral("rate=48000"),
                                 QStringLiteral("channels=1"),
                                 QStringLiteral("source_properties=device.description=Test-Microphone")}));
    // Set explicitly, because other tests count on test_mic being the default and not merely
    // present.
    QVERIFY(PrivatePulse::pactl({QStringLiteral("set-default-source"), QStringLiteral("test_mic")}));
    QSignalSpy status(&setup, &MacAudioSetupManager::micPermissionStatusChanged);
    setup.recheckSetup();
    QCOMPARE(setup.micPermissionStatus(), QStringLiteral("authorized"));
    // Nothing has changed since the last check, so no second signal may come: the count stays at
    // 1.
    setup.recheckSetup();
    QCOMPARE(status.size(), 1);
}

void TestCapture::silentMicrophoneIsReported()
{
    // A microphone that delivers only silence: the pipe source with nothing fed
    // sends nothing, so feed zeros through a null source instead.
    QByteArray module;
    QVERIFY(PrivatePulse::pactl({QStringLiteral("load-module"), QStringLiteral("module-null-source"),
                                 QStringLiteral("source_name=quiet_mic")},
                                &module));
    // Chosen by id, so the default input stays as it is; init() clears the choice again for the
    // next test.
    AppSettings::instance()->setAudioInDeviceId(QByteArrayLiteral("quiet_mic"));
    AudioManager manager;
    QSignalSpy silent(&manager, &AudioManager::micSilentChanged);
    QSignalSpy discarded(&manager, &AudioManager::recordingDiscarded);
    prepare(manager, AppSettings::MicOnly);
    manager.setIsActive(true);
    QCOMPARE(manager.captureState(), int(AudioManager::Recording));
    // Silence this long must not be reported yet. The report comes later, and the polling below
    // leaves it plenty of time.
    QTest::qWait(14000);
    QVERIFY(!manager.micSilent());
    // The watchdog counts its own ticks, which a busy machine delays.
    QTRY_VERIFY_WITH_TIMEOUT(manager.micSilent(), 30000);
    // The state changed once, from false to true; repeated signals during continuing silence would
    // raise the count.
    QCOMPARE(silent.size(), 1);
    // The take holds nothing but silence, so it is cancelled instead of being finished into a
    // file.
    manager.setIsCanceled(true);
    manager.setIsActive(false);
    QVERIFY(!manager.micSilent()); // reset with the take
    QCOMPARE(discarded.size(), 1);
    QVERIFY(PrivatePulse::pactl({QStringLiteral("unload-module"), QString::fromUtf8(module.trimmed())}));
}

void TestCapture::killedRecordingIsRecoveredOnce()
{
    // A recording process killed in the middle of a take leaves its part file.
    QProcess child;
    // Starts this same executable again; main() recognises the option and runs recordChild()
    // instead of the tests.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--record-child"), m_records});
    QVERIFY(child.waitForStarted());
    QString part;
    // Reads until the path arrives. Lines without the prefix are skipped, and the loop also ends
    // if the child exits or says nothing for ten seconds.
    while (part.isEmpty() && child.waitForReadyRead(10000)) {
        while (child.canReadLine()) {
            const QByteArray line = child.readLine().trimmed();
            if (line.startsWith("PART:"))
                part = QString::fromUtf8(line.mid(5));
        }
    }
    QVERIFY(!part.isEmpty());
    // The header plus 48000 samples of two bytes: more than 96064 bytes on disk means more than a
    // second of sound is there to recover.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(part).size() > 64 + 48000 * 2, 30000);
    // On Unix this is SIGKILL, which cannot be caught. The child has no chance to call stop(), so
    // the file holds just what had been written by then.
    child.kill();
    child.waitForFinished();
    QVERIFY(QFile::exists(part));

    AudioManager manager;
    manager.setStorageDirectory(m_records);
    storeLikeTheLibrary(manager);
    QSignalSpy finished(&manager, &AudioManager::recordingFinished);
    QStringList namesDuring;
    // The name is noted inside the signal because it is set for the time of finishing only;
    // afterwards appName() is empty again, as checked below.
    connect(&manager, &AudioManager::recordingFinished, this,
            [&](const QString &, int) { namesDuring << manager.appName(); });
    manager.recoverOrphanedRecordings();
    manager.recoverOrphanedRecordings(); // queues nothing twice
    QVERIFY(manager.isFinalizing());
    QVERIFY(finished.wait(20000));
    QTRY_VERIFY_WITH_TIMEOUT(!manager.isFinalizing(), 10000);
    // Gives a second, unwanted finish of the same file time to show up before the signals are
    // counted.
    QTest::qWait(300);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(namesDuring, QStringList{QStringLiteral("Recovered recording")});
    QCOMPARE(manager.appName(), QString());
    // The recording takes its name from the part file, so a recovered take keeps the time at which
    // it was recorded.
    QCOMPARE(finished.first().at(0).toString(), AudioManager::outputPathForPart(part));
    QVERIFY(!QFile::exists(part));
}

void TestCapture::partStaysUntilTheLibraryHasTheTake()
{
    const QString part = writeMicPart(m_records + QStringLiteral("/2026-03-01_10-00-00_record.part"), 2.0);
    QVERIFY(!part.isEmpty());
    const QString output = AudioManager::outputPathForPart(part);
    {
        // The library does not take it (a failed insert, or nothing listening).
        AudioManager manager;
        manager.setStorageDirectory(m_records);
        QSignalSpy finished(&manager, &AudioManager::recordingFinished);
        manager.recoverOrphanedRecordings();
        QVERIFY(finished.wait(20000));
        QTRY_VERIFY(!manager.isFinalizing());
        QVERIFY(QFile::exists(output));
        // Recording and part file now lie side by side: as long as nobody confirms the take, the
        // raw sound is kept as a fallback.
        QVERIFY(QFile::exists(part));
        QVERIFY(TestSupport::logText().contains("is not in the library yet"));
    }
    // The next start finishes it again into the same file, and this time it is stored.
    AudioManager next;
    next.setStorageDirectory(m_records);
    storeLikeTheLibrary(next);
    QSignalSpy finished(&next, &AudioManager::recordingFinished);
    next.recoverOrphanedRecordings();
    QVERIFY(finished.wait(20000));
    // The path is derived from the part file's name, so finishing a second time replaces the file
    // instead of adding a copy.
    QCOMPARE(finished.first().at(0).toString(), output);
    QCOMPARE(finished.first().at(1).toInt(), 2);
    QTRY_VERIFY(!next.isFinalizing());
    QVERIFY(!QFile::exists(part));
}

void TestCapture::quitWhileSavingAnnouncesTheTake()
{
    // A whole minute of sound, so that finishing is still under way when the quit comes a moment
    // later.
    const QString first = writeMicPart(m_records + QStringLiteral("/2026-03-01_10-00-00_record.part"), 60.0);
    const QString second = writeMicPart(m_records + QStringLiteral("/2026-03-01_11-00-00_record.part"), 2.0);
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    QFile older(first);
    QVERIFY(older.open(QIODevice::ReadWrite));
    // Recovery goes by modification time, oldest first. Both files were written just now, so this
    // one is set back a minute to make it first in line beyond doubt.
    QVERIFY(older.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    older.close();

    AudioManager manager;
    manager.setStorageDirectory(m_records);
    storeLikeTheLibrary(manager);
    QSignalSpy finished(&manager, &AudioManager::recordingFinished);
    manager.recoverOrphanedRecordings();
    // Finishing has begun by the time the call returns, without a turn of the event loop.
    QVERIFY(manager.isFinalizing());
    // The event loop has ended: the take being finished is announced before
    // the call returns; the one still waiting stays for the next start.
    manager.finishBeforeQuit();
    // The test has not run the event loop since recovery began, so this signal must have been sent
    // from within finishBeforeQuit().
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().at(0).toString(), AudioManager::outputPathForPart(first));
    QCOMPARE(finished.first().at(1).toInt(), 60);
    QVERIFY(!manager.isFinalizing());
    // The confirmation ran inside that signal, so the part file is gone as well and the next start
    // will not recover the take again.
    QVERIFY(!QFile::exists(first));
    QVERIFY(QFile::exists(second));
    QVERIFY(!QFile::exists(AudioManager::outputPathForPart(second)));
    // The completion the finishing thread posted finds nothing left to announce.
    QTest::qWait(300);
    QCOMPARE(finished.size(), 1);
    manager.recoverOrphanedRecordings(); // nothing starts once quitting
    QVERIFY(!manager.isFinalizing());
}

void TestCapture::recoveryLeavesALiveTakeAlone()
{
    // Declared before the manager and so destroyed after it; the microphone does not fall silent
    // while the take runs.
    MicFeeder feeder(m_pulse->fifo());
    AudioManager live;
    QSignalSpy finished(&live, &AudioManager::recordingFinished);
    prepare(live, AppSettings::MicOnly);
    QElapsedTimer took;
    took.start();
    live.setIsActive(true);
    QCOMPARE(live.captureState(), int(AudioManager::Recording));
    QTest::qWait(1500);
    const QStringList parts = QDir(m_records).entryList({QStringLiteral("*.part")});
    QCOMPARE(parts.size(), 1);

    // A second recorder on the same folder (another program, in real life).
    AudioManager other;
    other.setStorageDirectory(m_records);
    QSignalSpy otherFinished(&other, &AudioManager::recordingFinished);
    other.recoverOrphanedRecordings();
    // The part file belongs to a running take and is no orphan. Finishing it now would cut the
    // recording off in the middle.
    QVERIFY(!other.isFinalizing());
    QTest::qWait(1500);
    QVERIFY(otherFinished.isEmpty());
    live.setIsActive(false);
    const double recorded = took.elapsed() / 1000.0;

    const QString path = waitForFinished(live, finished);
    QVERIFY(!path.isEmpty());
    const double seconds = double(TestSupport::probeSound(path).frames) / 48000.0;
    // The take has to cover both waits, about 3 s. Had the other manager interfered at half time,
    // it would be far too short.
    QVERIFY2(std::abs(seconds - recorded) < 0.4, qPrintable(QStringLiteral("%1 of %2 s").arg(seconds).arg(recorded)));
    QVERIFY(QDir(m_records).entryList({QStringLiteral("*.part")}).isEmpty());
}

void TestCapture::quitKeepsThePartFile()
{
    QString part;
    {
        MicFeeder feeder(m_pulse->fifo());
        // Destroyed at the end of the block while the take runs and before the feeder goes. Its
        // destructor must end the take without finishing or deleting the file.
        AudioManager manager;
        QSignalSpy discarded(&manager, &AudioManager::recordingDiscarded);
        prepare(manager, AppSettings::MicOnly);
        manager.setIsActive(true);
        QCOMPARE(manager.captureState(), int(AudioManager::Recording));
        QTest::qWait(1000);
        // The program quits with the take running.
    }
    const QStringList parts = AudioFinalizer::findOrphanedParts(m_records);
    QCOMPARE(parts.size(), 1);
    AudioManager next;
    // No library is connected here; the test asks just for the finished recording, not for the
    // part file to go.
    next.setStorageDirectory(m_records);
    QSignalSpy finished(&next, &AudioManager::recordingFinished);
    next.recoverOrphanedRecordings();
    QVERIFY(finished.wait(20000));
    // The take ran for about a second. Rounded down to whole seconds that may well be 0, so 0 has
    // to be accepted.
    QVERIFY(finished.first().at(1).toInt() >= 0);
    QVERIFY(QFile::exists(finished.first().at(0).toString()));
}

void TestCapture::recoversSeveralInOrder()
{
    QStringList parts;
    const QDateTime base = QDateTime::currentDateTime().addSecs(-600);
    for (int i = 0; i < 3; ++i) {
        // The part files are written directly, without a manager or the server, which gives exact
        // lengths.
        RecordingWriter writer;
        const QString part = m_records + QStringLiteral("/take%1_record.part").arg(i);
        QVERIFY(writer.start({part, 48000, 0}));
        // Lengths of 1, 2 and 3 s tell the takes apart: the duration announced for number i has to
        // be i + 1.
        const std::vector<float> samples(48000 * (i + 1), 0.1f);
        writer.push(RecordingWriter::Mic, samples.data(), samples.size(), 0);
        QVERIFY(writer.stop());
        QFile f(part);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The times are a second apart so that the order is clear. They are set after stop(), as
        // later writing would change them again.
        QVERIFY(f.setFileTime(base.addSecs(i), QFileDevice::FileModificationTime));
        parts << part;
    }
    AudioManager manager;
    manager.setStorageDirectory(m_records);
    QSignalSpy finished(&manager, &AudioManager::recordingFinished);
    QStringList names;
    connect(&manager, &AudioManager::recordingFinished, this, [&](const QString &, int) {
        names << manager.appName();
        // Holds for the last take too: the manager still counts as busy during the signal, so
        // listeners must not take it for idle.
        QVERIFY(manager.isFinalizing());
    });
    manager.recoverOrphanedRecordings();
    // The first file is being finished and two are waiting. A second scan must not queue any of
    // them again, or more than three signals would arrive.
    manager.recoverOrphanedRecordings();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 3, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!manager.isFinalizing(), 5000);
    QTest::qWait(200);
    QCOMPARE(finished.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(finished.at(i).at(0).toString(), AudioManager::outputPathForPart(parts.at(i)));
        QCOMPARE(finished.at(i).at(1).toInt(), i + 1);
        QCOMPARE(names.at(i), QStringLiteral("Recovered recording"));
    }
    QCOMPARE(manager.appName(), QString());
}

void TestCapture::killedServerStopsSystemAudioOnce()
{
    AudioManager manager;
    QSignalSpy finished(&manager, &AudioManager::recordingFinished);
    QSignalSpy notice(&manager, &AudioManager::systemAudioNoticeChanged);
    prepare(manager, AppSettings::ScreenCaptureAndMic);
    {
        MicFeeder feeder(m_pulse->fifo());
        manager.setIsActive(true);
        QCOMPARE(manager.captureState(), int(AudioManager::Recording));
        QTest::qWait(1000);
    }
    m_pulse->kill();
    // One stop report, one retry a second later that finds no server.
    QTRY_COMPARE_WITH_TIMEOUT(manager.systemAudioNotice(), QStringLiteral("lost"), 5000);
    QCOMPARE(manager.macValidationError(),
             QStringLiteral("System audio capture stopped. Recording continues with the microphone only."));
    // Longer than the one-second retry, so a second notice caused by its failure would be counted
    // below.
    QTest::qWait(1500);
    QCOMPARE(notice.size(), 1);
    QVERIFY(manager.isActive());
    manager.setIsActive(false);
    QVERIFY(!waitForFinished(manager, finished).isEmpty());
    // Later tests get a fresh server.
    m_pulse = std::make_unique<PrivatePulse>();
    // The assignment above has already destroyed the killed server's object, so start() runs with
    // just the new one left.
    QVERIFY(m_pulse->start());
}

void TestCapture::followsTheDefaultOutput()
{
    AudioManager manager;
    QSignalSpy finished(&manager, &AudioManager::recordingFinished);
    QSignalSpy notice(&manager, &AudioManager::systemAudioNoticeChanged);
    prepare(manager, AppSettings::ScreenCaptureAndMic);
    // A headset that plays a tone all along; the speakers stay silent.
    QByteArray module;
    QVERIFY(PrivatePulse::pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                                 QStringLiteral("sink_name=tolvan_headset"),
                                 QStringLiteral("sink_properties=device.description=Headset")},
                                &module));
    const QString tone = m_home->filePath(QStringLiteral("headset-tone.wav"));
    // Long enough for the tone to be playing still when the switch comes, which has to wait for
    // the microphone first.
    QVERIFY(TestSupport::makeTone(tone, 60.0, 48000, 1, 880.0, -6.0));
    QProcess player;
    // The device is named explicitly, so the tone goes to the headset even while the speakers are
    // the default and are being recorded.
    player.start(QStringLiteral("paplay"), {QStringLiteral("--device=tolvan_headset"), tone});
    QVERIFY(player.waitForStarted(10000));

    qint64 startedWithin = 0, switchedAt = 0, arrivedBy = 0;
    {
        MicFeeder feeder(m_pulse->fifo());
        // Runs from before the start. The take's own zero lies somewhere between 0 and
        // startedWithin on this clock, which is why the check further down works with a range.
        QElapsedTimer clock;
        clock.start();
        manager.setIsActive(true);
        startedWithin = clock.elapsed();
        QCOMPARE(manager.captureState(), int(AudioManager::Recording));
        QTRY_VERIFY_WITH_TIMEOUT(manager.micLevel() > 0.05, 30000); // capturing before the switch
        // The user plugs in the headset: it becomes the default output mid-take.
        switchedAt = clock.elapsed();
        QVERIFY(PrivatePulse::pactl({QStringLiteral("set-default-sink"), QStringLiteral("tolvan_headset")}));
        // The level rises when the headset's tone comes through, which shows that capture has
        // moved to the new default by itself.
        QTRY_VERIFY_WITH_TIMEOUT(manager.systemLevel() > 0.05, 30000);
        arrivedBy = clock.elapsed();
        QTest::qWait(1000);
        manager.setIsActive(false);
    }
    player.kill();
    player.waitForFinished(5000);
    // The speakers become the default again before the headset is removed, so later tests find the
    // server as it was.
    QVERIFY(PrivatePulse::pactl({QStringLiteral("set-default-sink"), QStringLiteral("tolvan_speakers")}));
    QVERIFY(PrivatePulse::pactl({QStringLiteral("unload-module"), QString::fromUtf8(module.trimmed())}));

    const QString path = waitForFinished(manager, finished);
    QVERIFY(!path.isEmpty());
    // Nothing was lost, so nothing was said.
    QCOMPARE(notice.size(), 0);
    QCOMPARE(manager.macValidationError(), QString());
    // The system channel: silence from the speakers, then the headset's tone from the
    // switch on, at its own time in the take (the gap of the switch filled, not closed).
    LoudnessEnvelope env;
    QVERIFY(env.load(LibraryPaths::sidecarPathFor(path)));
    QCOMPARE(env.layout, 2);
    // If the tone is never found this stays -1. The lower bound below cannot be negative, as the
    // start came before the switch, so the check then fails.
    int onset = -1;
    for (int w = 0; w < env.windowCount() && onset < 0; ++w) {
        if (env.at(w, 1) > 0.05f)
            onset = w * env.windowMs;
    }
    // With a start of 200 ms, a switch at 1000 and the tone heard by 1600, anything from 800 to
    // 1600 passes. If the gap had been closed instead of filled, the tone would move towards the
    // front.
    QVERIFY2(onset >= switchedAt - startedWithin && onset <= arrivedBy,
             qPrintable(QStringLiteral("tone from %1 ms; switched at %2 ms (start took %3 ms), heard by %4 ms")
                            .arg(onset)
                            .arg(switchedAt)
                            .arg(startedWithin)
                            .arg(arrivedBy)));
    QVERIFY(maxLevel(env, 1) > 0.2);
    // The microphone ran through it all.
    QVERIFY(std::abs(meanLevel(env, 0) - kToneAmplitude / std::sqrt(2.0)) < 0.03);
}

void TestCapture::writeFailureStopsAndSavesWhatWasWritten()
{
    AudioManager manager;
    QSignalSpy finished(&manager, &AudioManager::recordingFinished);
    QSignalSpy failures(&manager, &AudioManager::storageAccessError);
    prepare(manager, AppSettings::MicOnly);
    // The disk fills up about a second into the take; it has room again for the
    // finished file once the failure has been reported.
    auto full = std::make_unique<TestSupport::FileSizeLimit>(RecordingWriter::HeaderSize + 96000);
    // Lifts the limit from within the signal. It applies to finished files too, so the recording
    // made from the part file could otherwise fail in the same way.
    connect(&manager, &AudioManager::storageAccessError, this, [&full] { full.reset(); });
    {
        MicFeeder feeder(m_pulse->fifo());
        manager.setIsActive(true);
        QCOMPARE(manager.captureState(), int(AudioManager::Recording));
        QTRY_COMPARE_WITH_TIMEOUT(failures.size(), 1, 30000);
    }
    // Does nothing if the handler has already lifted the limit.
    full.reset();
    // The signal carries the message first and the file concerned second; for a write failure that
    // is the part file.
    const QString part = failures.first().at(1).toString();
    QVERIFY(part.startsWith(m_records + QLatin1Char('/')) && part.endsWith(QStringLiteral(".part")));
    QCOMPARE(failures.first().at(0).toString(),
             QStringLiteral("Write failed for %1: %2").arg(part, QString::fromLocal8Bit(std::strerror(EFBIG))));
    // The take stopped by itself and what was written became the recording.
    QVERIFY(!manager.isActive());
    const QString path = waitForFinished(manager, finished);
    QCOMPARE(path, AudioManager::outputPathForPart(part));
    const double seconds = double(TestSupport::probeSound(path).frames) / 48000.0;
    QVERIFY2(seconds > 0.5 && seconds <= 1.0, qPrintable(QString::number(seconds)));
    // Still one report after finishing: neither the stop nor the rescue of the sound may announce
    // the failure again.
    QCOMPARE(failures.size(), 1);
}

void TestCapture::finishFailureKeepsThePartFile()
{
    AudioManager manager;
    QSignalSpy finished(&manager, &AudioManager::recordingFinished);
    QSignalSpy failures(&manager, &AudioManager::storageAccessError);
    QSignalSpy finalizing(&manager, &AudioManager::isFinalizingChanged);
    prepare(manager, AppSettings::MicOnly);
    {
        MicFeeder feeder(m_pulse->fifo());
        manager.setIsActive(true);
        QCOMPARE(manager.captureState(), int(AudioManager::Recording));
        // Something else takes the audio file's name while the take runs.
        const QStringList parts = QDir(m_records).entryList({QStringLiteral("*.part")});
        QCOMPARE(parts.size(), 1);
        // A folder of that name gets in the way: no file can be created there, so finishing has to
        // fail while recording itself goes on undisturbed.
        QVERIFY(QDir().mkpath(AudioManager::outputPathForPart(m_records + QLatin1Char('/') + parts.first())));
        QTRY_VERIFY_WITH_TIMEOUT(manager.micLevel() > 0.05, 30000); // the take holds sound
        manager.setIsActive(false);
    }
    QTRY_COMPARE_WITH_TIMEOUT(failures.size(), 1, 30000);
    const QString part = QDir(m_records).filePath(QDir(m_records).entryList({QStringLiteral("*.part")}).value(0));
    QCOMPARE(failures.first().at(0).toString(), QStringLiteral("Failed to create recording file"));
    // This time the signal names the file that could not be created, not the part file as after a
    // write failure.
    QCOMPARE(failures.first().at(1).toString(), AudioManager::outputPathForPart(part));
    QTRY_VERIFY_WITH_TIMEOUT(!manager.isFinalizing(), 10000);
    QCOMPARE(finished.size(), 0);
    // The take waits in its part file for the next start.
    QVERIFY(QFileInfo(part).size() > RecordingWriter::HeaderSize);
    // The file still counts as an orphan, so the next recovery will find it and try again.
    QCOMPARE(AudioFinalizer::findOrphanedParts(m_records), QStringList{part});
}

void TestCapture::lostSystemAudioEndsASystemOnlyTake()
{
    AudioManager manager;
    QSignalSpy finished(&manager, &AudioManager::recordingFinished);
    prepare(manager, AppSettings::ScreenCaptureOnly);
    // Recording starts before the speech does, so none of the speech is over before capture
    // begins.
    manager.setIsActive(true);
    QCOMPARE(manager.captureState(), int(AudioManager::Recording));
    QProcess player;
    player.start(QStringLiteral("paplay"), {m_speech});
    // Some sound must have arrived before the server dies, or the take would be empty and would be
    // discarded instead of saved.
    QTRY_VERIFY_WITH_TIMEOUT(manager.systemLevel() > 0.0, 20000);
    m_pulse->kill();
    // Nothing else is recorded: the take ends, says why, and keeps what it had.
    QTRY_VERIFY_WITH_TIMEOUT(!manager.isActive(), 10000);
    // The reason after the colon is not fixed here. With a microphone in the take the message is a
    // different one, see killedServerStopsSystemAudioOnce.
    QVERIFY2(manager.macValidationError().startsWith(QStringLiteral("System audio capture stopped: ")),
             qPrintable(manager.macValidationError()));
    QVERIFY(!waitForFinished(manager, finished).isEmpty());
    // The player has lost its server; it is given time to exit before a new server starts.
    player.waitForFinished(5000);
    m_pulse = std::make_unique<PrivatePulse>();
    QVERIFY(m_pulse->start());
}

void TestCapture::relaunchCommand()
{
    const QStringList args = MacAudioSetupManager::relaunchArguments(4242, QStringLiteral("/opt/Tolvan/Tolvan"));
    QCOMPARE(args.size(), 3);
    QCOMPARE(args.at(0), QStringLiteral("-c"));
    // Signal 0 delivers nothing and merely tells whether the process still exists, so the script
    // can wait for it without disturbing it.
    QVERIFY(args.at(1).contains(QStringLiteral("kill -0 4242")));
    // With sh -c, the argument after the script becomes $0. The path is thus handed over as an
    // argument and needs no quoting inside the script text.
    QCOMPARE(args.at(2), QStringLiteral("/opt/Tolvan/Tolvan"));
    // The script really waits for the process and then starts the program.
    const QString marker = m_home->filePath(QStringLiteral("relaunched"));
    const QString fake = m_home->filePath(QStringLiteral("fake-program"));
    QFile script(fake);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho \"$1\" > '%1'\n").arg(marker).toUtf8());
    script.close();
    // The file is closed first: Linux refuses to run a program that is still open for writing.
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess sleeper;
    sleeper.start(QStringLiteral("sleep"), {QStringLiteral("0.5")});
    QVERIFY(sleeper.waitForStarted());
    const QStringList real = MacAudioSetupManager::relaunchArguments(sleeper.processId(), fake);
    QVERIFY(QProcess::startDetached(QStringLiteral("/bin/sh"), real));
    // Well within the half second of the sleeper, so a marker found now would mean the script had
    // not waited.
    QTest::qWait(200);
    QVERIFY(!QFile::exists(marker));
    // A child that has ended still answers kill -0 until its parent has collected it. This call
    // sees to that, so the script can go on.
    sleeper.waitForFinished();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 3000);
    QFile m(marker);
    QVERIFY(m.open(QIODevice::ReadOnly));
    QCOMPARE(m.readAll().trimmed(), QByteArray("--relaunch"));
}

// Child mode: a recording process that is killed in the middle of its take.
static int recordChild(const QString &folder)
{
    RecordingWriter writer;
    // Named like a real take, so the recovery in the parent process treats it as one.
    const QString part = AudioManager::takeStem(folder, QDateTime::currentDateTime()) + QStringLiteral(".part");
    if (!writer.start({part, 48000, 0}))
        return 1;
    std::printf("PART:%s\n", qPrintable(part));
    // Output to a pipe is buffered in full, so without the flush the line would stay in this
    // process and the parent would wait for the path in vain.
    std::fflush(stdout);
    std::vector<float> buffer(480);
    // Has no end on purpose: the process is meant to be killed while the writer is busy.
    for (size_t t = 0;; ++t) {
        for (size_t i = 0; i < buffer.size(); ++i)
            buffer[i] = float(0.2 * std::sin(double(t * 480 + i) * 0.05));
        writer.push(RecordingWriter::Mic, buffer.data(), buffer.size(), 0);
        // One buffer of 10 ms every 10 ms or a little more, so the file grows at about the speed
        // of a real recording.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

int main(int argc, char **argv)
{
    // Checked before Qt Test sees the arguments, as it would reject an option it does not know.
    // This is also why main() is written out here instead of using the macro.
    if (argc == 3 && qstrcmp(argv[1], "--record-child") == 0) {
        QCoreApplication app(argc, argv);
        return recordChild(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TestCapture test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_capture.moc"
