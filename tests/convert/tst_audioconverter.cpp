/*
 * Exercises the step that gets a recording ready for reading: a WAV or FLAC file that opens is
 * handed back under its own path, and other input goes through ffmpeg into a 16 kHz mono WAV in
 * the scratch folder. Sample media are built once in a temporary home, while the scratch folder is
 * removed before each test, so its contents show what a run left behind. prepare returns a path,
 * or an empty string with a code in lastError; prepareAsync reports through prepared or
 * prepareFailed. Shell scripts stand in for ffmpeg where a test needs a crash, partial output or a
 * slow run.
 */
#include "Audio/AudioConverter.h"
#include "Utils/LibraryPaths.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <sndfile.h>

#include <memory>

using TestSupport::ffmpegConvert;
using TestSupport::makeTone;
using TestSupport::writeFile;

namespace {

// Owner, group and other bits (the "user" bits only mirror one of them).
constexpr QFile::Permissions kModeBits = QFile::Permissions::fromInt(0x7077);

// Hidden and system entries are listed too, so a stray file cannot go unseen. A folder that does
// not exist gives an empty list, so this also serves after runs that never create it.
QStringList scratchEntries()
{
    return QDir(LibraryPaths::scratchDir())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class TestAudioConverter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void isSupported_data();
    void isSupported();
    void readableFilesAreUsedAsTheyAre();
    void convertsToSixteenKilohertzMono_data();
    void convertsToSixteenKilohertzMono();
    void failures_data();
    void failures();
    void pathsAreOnlyLocalFiles();
    void secondPrepareStopsTheFirst();
    void destroyingStopsTheConversion();
    void cancelOnIdleDoesNothing();
    void scratchFolderIsOwnerOnly();
    void sweepScratch();

private:
    QString media(const QString &name) const { return m_dir + QLatin1Char('/') + name; }
    // A stand-in for ffmpeg running `body` as a shell script; "$out" is its last argument.
    QString fakeFfmpeg(const QString &name, const QString &body);
    void checkConvertedWav(const QString &path, double seconds);

    std::unique_ptr<TestSupport::TempHome> m_home;
    QString m_dir;
};

void TestAudioConverter::initTestCase()
{
    m_home = std::make_unique<TestSupport::TempHome>();
    QVERIFY(m_home->isValid());
    m_dir = m_home->makeDir(QStringLiteral("media"));
    // Set before the first init, so that LibraryPaths already points into the temporary home when
    // the tests start to ask for the scratch folder and remove it.
    LibraryPaths::setLibraryDir(m_home->filePath(QStringLiteral("Library/Tolvan")));

    QVERIFY(makeTone(media(QStringLiteral("Meeting.WAV")), 1.5, 48000));
    QVERIFY(makeTone(media(QStringLiteral("stereo.wav")), 2.3, 44100, 2));
    QVERIFY(makeTone(media(QStringLiteral("tone.flac")), 1.0, 48000));
    const QString src = media(QStringLiteral("stereo.wav"));
    QVERIFY(ffmpegConvert(src, media(QStringLiteral("tone.m4a")), {QStringLiteral("-c:a"), QStringLiteral("aac")}));
    QVERIFY(ffmpegConvert(src, media(QStringLiteral("tone.aiff"))));
    QVERIFY(ffmpegConvert(src, media(QStringLiteral("tone.ogg")), {QStringLiteral("-c:a"), QStringLiteral("libvorbis")}));
    QVERIFY(QFile::copy(media(QStringLiteral("tone.m4a")), media(QStringLiteral("disguised.wav"))));
    QVERIFY(writeFile(media(QStringLiteral("notes.m4a")), "These are meeting notes, not audio.\n"));
    QVERIFY(QDir().mkpath(media(QStringLiteral("folder.m4a"))));
}

// Qt Test calls this before each data row as well as each plain test, so a row of failures cannot
// see files from the row before it.
void TestAudioConverter::init()
{
    // Every test starts without a scratch folder; leftovers would show as entries.
    QDir(LibraryPaths::scratchDir()).removeRecursively();
}

QString TestAudioConverter::fakeFfmpeg(const QString &name, const QString &body)
{
    const QString path = media(name);
    const QString script = QStringLiteral("#!/bin/sh\nfor out; do :; done\n") + body + QLatin1Char('\n');
    TestSupport::writeScript(path, script);
    return path;
}

// A failed check in here returns from this helper only; the test is marked as failed, but the
// caller goes on with its next line.
void TestAudioConverter::checkConvertedWav(const QString &path, double seconds)
{
    static const QRegularExpression name(QStringLiteral(
        "^audio_[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.wav$"));
    QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(LibraryPaths::scratchDir()).absoluteFilePath());
    QVERIFY2(name.match(QFileInfo(path).fileName()).hasMatch(), qPrintable(path));
    // sf_open wants the format zeroed when it opens a file for reading, and fills in the struct
    // itself. The file can thus be closed before the comparisons, any of which may return early.
    SF_INFO info{};
    SNDFILE *file = sf_open(path.toUtf8().constData(), SFM_READ, &info);
    QVERIFY(file);
    sf_close(file);
    QCOMPARE(info.samplerate, 16000);
    QCOMPARE(info.channels, 1);
    QCOMPARE(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    // For 2.3 s, 36800 frames are expected, and a difference below 1600, a tenth of a second,
    // passes, since lossy codecs may pad the sound.
    QVERIFY2(qAbs(info.frames - qint64(seconds * 16000)) < 1600, qPrintable(QString::number(info.frames)));
}

void TestAudioConverter::isSupported_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("supported");
    QTest::newRow("wav") << "/a/b.wav" << true;
    QTest::newRow("upper case") << "/a/Meeting.WAV" << true;
    QTest::newRow("flac") << "b.Flac" << true;
    QTest::newRow("m4a") << "b.m4a" << false;
    QTest::newRow("wav in folder name") << "/a.wav/b" << false;
    QTest::newRow("no suffix") << "wav" << false;
}

void TestAudioConverter::isSupported()
{
    QFETCH(QString, path);
    QFETCH(bool, supported);
    QCOMPARE(AudioConverter::isSupported(path), supported);
}

void TestAudioConverter::readableFilesAreUsedAsTheyAre()
{
    AudioConverter converter;
    // No program at all: readable files must not need one.
    converter.setFfmpegPath(media(QStringLiteral("no-such-ffmpeg")));
    for (const QString &name : {QStringLiteral("Meeting.WAV"), QStringLiteral("tone.flac")}) {
        QCOMPARE(converter.prepare(media(name)), media(name));
        QVERIFY(converter.lastError().isEmpty());

        QSignalSpy prepared(&converter, &AudioConverter::prepared);
        QSignalSpy failed(&converter, &AudioConverter::prepareFailed);
        // No event loop runs before the spies are checked, so for a readable file the signal has
        // to come before prepareAsync returns.
        converter.prepareAsync(media(name));
        QCOMPARE(prepared.count(), 1);
        QCOMPARE(prepared.first().first().toString(), media(name));
        QCOMPARE(failed.count(), 0);
    }
    QVERIFY(scratchEntries().isEmpty());
}

void TestAudioConverter::convertsToSixteenKilohertzMono_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("seconds");
    QTest::newRow("m4a") << "tone.m4a" << 2.3;
    // libsndfile reads these, but only WAV and FLAC are used as they are.
    QTest::newRow("aiff") << "tone.aiff" << 2.3;
    QTest::newRow("ogg") << "tone.ogg" << 2.3;
    // Named .wav, but libsndfile cannot open it.
    QTest::newRow("m4a named .wav") << "disguised.wav" << 2.3;
}

void TestAudioConverter::convertsToSixteenKilohertzMono()
{
    QFETCH(QString, file);
    QFETCH(double, seconds);
    AudioConverter converter;
    converter.setFfmpegPath(QStringLiteral("ffmpeg"));

    const QString syncOut = converter.prepare(media(file));
    QVERIFY2(!syncOut.isEmpty(), qPrintable(converter.lastError()));
    QVERIFY(converter.lastError().isEmpty());
    checkConvertedWav(syncOut, seconds);

    QSignalSpy prepared(&converter, &AudioConverter::prepared);
    QSignalSpy failed(&converter, &AudioConverter::prepareFailed);
    converter.prepareAsync(media(file));
    // A real conversion must not report from inside the call; the signal arrives once wait runs
    // the event loop.
    QCOMPARE(prepared.count(), 0);
    QVERIFY(prepared.wait(20000));
    QCOMPARE(failed.count(), 0);
    const QString asyncOut = prepared.first().first().toString();
    QVERIFY(asyncOut != syncOut);
    checkConvertedWav(asyncOut, seconds);
    // One file from each run: the second conversion leaves the first result in place, and no
    // temporary files remain beside them.
    QCOMPARE(scratchEntries().size(), 2);
}

void TestAudioConverter::failures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("program"); // a shell body for a stand-in, or a program name
    QTest::addColumn<QString>("code");

    QTest::newRow("missing input") << "gone.m4a" << "ffmpeg" << "missing";
    QTest::newRow("folder") << "folder.m4a" << "ffmpeg" << "missing";
    QTest::newRow("no ffmpeg") << "tone.m4a" << "no-such-ffmpeg" << "no_ffmpeg";
    QTest::newRow("text named .m4a") << "notes.m4a" << "ffmpeg" << "unreadable";
    // Dies by a signal after writing part of its output. That must give "other", although the same
    // words mean "unreadable" in the exit 1 row below.
    QTest::newRow("crash, whatever it says")
        << "tone.m4a" << "echo 'Invalid data found when processing input'; echo partial > \"$out\"; kill -SEGV $$"
        << "other";
    QTest::newRow("exit 0 without output") << "tone.m4a" << "exit 0" << "other";
    QTest::newRow("exit 1 after partial output")
        << "tone.m4a" << "echo partial > \"$out\"; echo 'Invalid data found when processing input' >&2; exit 1"
        << "unreadable";
    QTest::newRow("exit 1 no decoder") << "tone.m4a" << "echo 'no decoder found for: ac-4' >&2; exit 1"
                                       << "no_decoder";
}

void TestAudioConverter::failures()
{
    QFETCH(QString, file);
    QFETCH(QString, program);
    QFETCH(QString, code);
    const bool stub = program.contains(QLatin1Char(' '));
    AudioConverter converter;
    converter.setFfmpegPath(stub ? fakeFfmpeg(QStringLiteral("fake-ffmpeg"), program)
                            : program == QLatin1String("ffmpeg") ? program
                                                                 : media(program));

    QVERIFY(converter.prepare(media(file)).isEmpty());
    QCOMPARE(converter.lastError(), code);
    QVERIFY2(scratchEntries().isEmpty(), qPrintable(scratchEntries().join(u',')));

    QSignalSpy prepared(&converter, &AudioConverter::prepared);
    QSignalSpy failed(&converter, &AudioConverter::prepareFailed);
    converter.prepareAsync(media(file));
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 20000);
    QCOMPARE(converter.lastError(), code);
    QCOMPARE(prepared.count(), 0);
    QVERIFY2(scratchEntries().isEmpty(), qPrintable(scratchEntries().join(u',')));
    // Exactly one outcome.
    QTest::qWait(50);
    QCOMPARE(failed.count(), 1);
}

void TestAudioConverter::pathsAreOnlyLocalFiles()
{
    // Names that ffmpeg would take as an option, standard input or a protocol
    // when passed as they are, used relative to the working folder.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir));
    AudioConverter converter;
    converter.setFfmpegPath(QStringLiteral("ffmpeg"));
    for (const QString &name : {QStringLiteral("-"), QStringLiteral("-version.m4a"), QStringLiteral("http:tone.m4a")}) {
        // A real file exists under each odd name, so a 2.3 s result shows that it was read as a
        // file. The names go in relative, as a folder in front would hide the leading dash or the
        // "http:" prefix.
        QVERIFY(QFile::copy(QStringLiteral("tone.m4a"), name));
        const QString out = converter.prepare(name);
        QVERIFY2(!out.isEmpty(), qPrintable(name + QStringLiteral(": ") + converter.lastError()));
        checkConvertedWav(out, 2.3);
        QVERIFY(QFile::remove(name));
    }
    // The working folder belongs to the whole process, so it is put back for the tests that
    // follow.
    QVERIFY(QDir::setCurrent(previous));
}

void TestAudioConverter::secondPrepareStopsTheFirst()
{
    AudioConverter converter;
    // A slow conversion: writes part of its output, then takes its time.
    converter.setFfmpegPath(fakeFfmpeg(QStringLiteral("slow-ffmpeg"), QStringLiteral("echo partial > \"$out\"; exec sleep 30")));
    QSignalSpy prepared(&converter, &AudioConverter::prepared);
    QSignalSpy failed(&converter, &AudioConverter::prepareFailed);

    converter.prepareAsync(media(QStringLiteral("tone.m4a")));
    // Waits for the partial file, so that the second call interrupts a run that is truly under
    // way.
    QTRY_COMPARE_WITH_TIMEOUT(scratchEntries().size(), 1, 5000);

    QElapsedTimer timer;
    timer.start();
    converter.prepareAsync(media(QStringLiteral("Meeting.WAV")));
    QVERIFY(timer.elapsed() < 5000);
    QCOMPARE(prepared.count(), 1);
    QCOMPARE(prepared.first().first().toString(), media(QStringLiteral("Meeting.WAV")));
    QVERIFY2(scratchEntries().isEmpty(), qPrintable(scratchEntries().join(u',')));

    // The first run ends in no signal at all.
    QTest::qWait(200);
    QCOMPARE(prepared.count(), 1);
    QCOMPARE(failed.count(), 0);

    // A real conversion afterwards is unaffected.
    converter.setFfmpegPath(QStringLiteral("ffmpeg"));
    converter.prepareAsync(media(QStringLiteral("tone.m4a")));
    QVERIFY(prepared.wait(20000));
    QCOMPARE(prepared.count(), 2);
    checkConvertedWav(prepared.last().first().toString(), 2.3);
}

void TestAudioConverter::destroyingStopsTheConversion()
{
    {
        // The inner scope ends the converter's life in mid-conversion. Its destructor has to stop
        // the program and remove the partial file by itself, as no event loop runs before the
        // check that follows.
        AudioConverter converter;
        // exec puts sleep in the place of the shell, so the process that was started is the one
        // that sleeps, and stopping it leaves no child running on.
        converter.setFfmpegPath(
            fakeFfmpeg(QStringLiteral("slow-ffmpeg"), QStringLiteral("echo partial > \"$out\"; exec sleep 30")));
        converter.prepareAsync(media(QStringLiteral("tone.m4a")));
        QTRY_COMPARE_WITH_TIMEOUT(scratchEntries().size(), 1, 5000);
    }
    QVERIFY2(scratchEntries().isEmpty(), qPrintable(scratchEntries().join(u',')));

    AudioConverter converter;
    converter.setFfmpegPath(fakeFfmpeg(QStringLiteral("slow-ffmpeg"), QStringLiteral("echo partial > \"$out\"; exec sleep 30")));
    QSignalSpy prepared(&converter, &AudioConverter::prepared);
    QSignalSpy failed(&converter, &AudioConverter::prepareFailed);
    converter.prepareAsync(media(QStringLiteral("tone.m4a")));
    QTRY_COMPARE_WITH_TIMEOUT(scratchEntries().size(), 1, 5000);
    // The same cleanup with the object still alive, where the spies can show that a cancelled run
    // reports neither success nor failure.
    converter.cancelPrepare();
    QVERIFY(scratchEntries().isEmpty());
    QTest::qWait(200);
    QCOMPARE(prepared.count() + failed.count(), 0);
}

void TestAudioConverter::cancelOnIdleDoesNothing()
{
    AudioConverter converter;
    QSignalSpy prepared(&converter, &AudioConverter::prepared);
    QSignalSpy failed(&converter, &AudioConverter::prepareFailed);
    converter.cancelPrepare();
    QCOMPARE(prepared.count() + failed.count(), 0);
    QVERIFY(converter.lastError().isEmpty());
}

void TestAudioConverter::scratchFolderIsOwnerOnly()
{
    QVERIFY(!QFileInfo::exists(LibraryPaths::scratchDir()));
    const QString dir = AudioConverter::scratchDir();
    QCOMPARE(dir, LibraryPaths::scratchDir());
    QVERIFY(QFileInfo(dir).isDir());
    // Permissions also carry the user bits, which would make the values differ; the mask drops
    // them and leaves owner read, write and execute, or 0700.
    QCOMPARE(QFileInfo(dir).permissions() & kModeBits, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // A conversion creates it the same way.
    QDir(dir).removeRecursively();
    AudioConverter converter;
    converter.setFfmpegPath(QStringLiteral("ffmpeg"));
    QVERIFY(!converter.prepare(media(QStringLiteral("tone.m4a"))).isEmpty());
    QCOMPARE(QFileInfo(dir).permissions() & kModeBits, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestAudioConverter::sweepScratch()
{
    const QString dir = AudioConverter::scratchDir();
    QVERIFY(writeFile(dir + QStringLiteral("/audio_1.wav"), "x"));
    QVERIFY(writeFile(dir + QStringLiteral("/audio_2.wav"), "x"));
    QVERIFY(writeFile(dir + QStringLiteral("/.hidden"), "x"));
    QVERIFY(QDir().mkpath(dir + QStringLiteral("/keep")));
    QVERIFY(writeFile(dir + QStringLiteral("/keep/inner.wav"), "x"));

    // Counts the two audio files and the hidden one. Subfolders and their contents stay, so a
    // second sweep finds nothing to remove.
    QCOMPARE(AudioConverter::sweepScratch(), 3);
    QCOMPARE(scratchEntries(), QStringList{QStringLiteral("keep")});
    QVERIFY(QFileInfo::exists(dir + QStringLiteral("/keep/inner.wav")));
    QCOMPARE(AudioConverter::sweepScratch(), 0);
}

// Provides a QCoreApplication, whose event loop QSignalSpy::wait and the QTRY macros run to
// receive signals sent after a call has returned.
QTEST_GUILESS_MAIN(TestAudioConverter)
#include "tst_audioconverter.moc"
