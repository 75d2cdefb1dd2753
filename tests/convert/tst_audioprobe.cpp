/*
 * Tests how AudioProbe finds the length, codec and problem of a media file, both with the real
 * ffmpeg and with a scripted substitute. initTestCase() builds the sound, video and damaged files
 * once in a temporary folder, and the tests then reach them by name through media(). Slots ending
 * in _data() fill the rows that the slot of the same name runs through one by one. classify()
 * hands error text straight to the classifier, while ffmpegOutputParsing() sends text through a
 * generated shell script, so starting a program and reading its output are exercised too.
 */
#include "Utils/AudioProbe.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <linux/capability.h>
#include <sndfile.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <memory>

using TestSupport::ffmpegConvert;
using TestSupport::makeTone;
using TestSupport::writeFile;

namespace {

// Root reads any file whatever its mode. Dropping the two file-access overrides
// (for this process and every program it starts) makes permissions apply as
// they do for a user.
bool dropFileAccessOverride()
{
    if (geteuid() != 0)
        return true;
    // The bounding set limits what a program started by root gets back on exec. Clearing only this
    // process's own sets would let an ffmpeg child regain both overrides and read locked.m4a.
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
        if (prctl(PR_CAPBSET_DROP, cap, 0, 0, 0) != 0)
            return false;
    }
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    // capset replaces the sets as a whole, so the current ones are read first. Starting from zeros
    // would drop the other capabilities too.
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    // Version 3 spreads the bits over two 32-bit structs. Both capabilities have numbers below 32
    // (1 and 2), so only data[0] needs the mask ~(2 | 4), and data[1] goes back as it was read.
    const quint32 mask = ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    data[0].effective &= mask;
    data[0].permitted &= mask;
    data[0].inheritable &= mask;
    return syscall(SYS_capset, &header, data) == 0;
}

} // namespace

class TestAudioProbe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void classify_data();
    void classify();
    void check_data();
    void check();
    void checkWithoutFfmpeg();
    void durations_data();
    void durations();
    void ffmpegOutputParsing_data();
    void ffmpegOutputParsing();
    void pathsAreOnlyLocalFiles();

private:
    // Only joins the names without looking at the disk, so it also serves for files that must not
    // exist, such as gone.m4a.
    QString media(const QString &name) const { return m_dir + QLatin1Char('/') + name; }
    // A stand-in for ffmpeg that prints `text` to its error output and exits with
    // `exitCode` (a negative code: it kills itself with that signal).
    QString fakeFfmpeg(const QString &name, const QString &text, int exitCode);

    std::unique_ptr<TestSupport::TempHome> m_home;
    QString m_dir;
};

void TestAudioProbe::initTestCase()
{
    m_home = std::make_unique<TestSupport::TempHome>();
    QVERIFY(m_home->isValid());
    m_dir = m_home->makeDir(QStringLiteral("media"));
    // Each ffmpeg started later inherits this. Without it, a run as root could open locked.m4a and
    // the "no read permission" row would fail.
    QVERIFY(dropFileAccessOverride());

    // 10.2 s tells rounding up (11) from cutting off (10). The 2.3 s file below does the same with
    // 3 and 2 and is the source of the converted files.
    QVERIFY(makeTone(media(QStringLiteral("tone10_2.wav")), 10.2, 16000));
    QVERIFY(makeTone(media(QStringLiteral("stereo.wav")), 2.3, 44100, 2));
    const QString src = media(QStringLiteral("stereo.wav"));
    QVERIFY(ffmpegConvert(src, media(QStringLiteral("tone.m4a")), {QStringLiteral("-c:a"), QStringLiteral("aac")}));
    QVERIFY(ffmpegConvert(src, media(QStringLiteral("tone.mp3"))));
    QVERIFY(ffmpegConvert(src, media(QStringLiteral("tone.ogg")), {QStringLiteral("-c:a"), QStringLiteral("libvorbis")}));
    const QStringList video{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                            QStringLiteral("testsrc=size=64x48:rate=5")};
    // testsrc has no end of its own, so -t stops the output. At 2 s it also cuts the 2.3 s of
    // sound, which is why check_data() expects 2 here but 3 for tone.m4a.
    QVERIFY(TestSupport::run(QStringLiteral("ffmpeg"),
                             QStringList{QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error")}
                                 << video << QStringLiteral("-i") << src << QStringLiteral("-t") << QStringLiteral("2")
                                 << QStringLiteral("-c:v") << QStringLiteral("mpeg4") << QStringLiteral("-c:a")
                                 << QStringLiteral("aac") << QStringLiteral("-y") << media(QStringLiteral("withaudio.mp4")))
                .ok());
    QVERIFY(TestSupport::run(QStringLiteral("ffmpeg"),
                             QStringList{QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error")}
                                 << video << QStringLiteral("-t") << QStringLiteral("1") << QStringLiteral("-c:v")
                                 << QStringLiteral("mpeg4") << QStringLiteral("-y") << media(QStringLiteral("silent.mp4")))
                .ok());

    QVERIFY(writeFile(media(QStringLiteral("notes.m4a")), "These are meeting notes, not audio.\n"));
    QFile m4a(media(QStringLiteral("tone.m4a")));
    QVERIFY(m4a.open(QIODevice::ReadOnly));
    // By default ffmpeg writes the index of an MP4 file after the sound data. The first third
    // therefore starts like a real file but lacks what is needed to read it.
    QVERIFY(writeFile(media(QStringLiteral("truncated.m4a")), m4a.read(m4a.size() / 3)));
    QVERIFY(QFile::copy(media(QStringLiteral("tone.m4a")), media(QStringLiteral("locked.m4a"))));
    QVERIFY(QFile::setPermissions(media(QStringLiteral("locked.m4a")), QFile::WriteOwner));

    // A WAV header without frames.
    SF_INFO info{};
    // sf_open() in write mode takes the format from these fields. Closing without writing a frame
    // leaves a valid header and a length of 0.
    info.samplerate = 16000;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE *empty = sf_open(media(QStringLiteral("empty.wav")).toUtf8().constData(), SFM_WRITE, &info);
    QVERIFY(empty);
    sf_close(empty);
}

// The script ignores its arguments, so the same text and exit status come back whatever the caller
// asks for. The returned path is used in place of the ffmpeg program.
QString TestAudioProbe::fakeFfmpeg(const QString &name, const QString &text, int exitCode)
{
    const QString path = media(name);
    // The quoted 'EOF' keeps the shell from expanding dollar signs or backquotes in the text. A
    // text line that is just EOF would end it early.
    QString script = QStringLiteral("#!/bin/sh\ncat >&2 <<'EOF'\n") + text + QStringLiteral("\nEOF\n");
    // -11 becomes "kill -11 $$", so the script dies from SIGSEGV like a crashed program, while 1
    // becomes a plain "exit 1".
    script += exitCode < 0 ? QStringLiteral("kill -%1 $$\n").arg(-exitCode) : QStringLiteral("exit %1\n").arg(exitCode);
    TestSupport::writeScript(path, script);
    return path;
}

void TestAudioProbe::classify_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("codec");

    QTest::newRow("missing") << "[in#0] Error opening input: No such file or directory" << "missing" << "";
    QTest::newRow("permission") << "file:/x.m4a: Permission denied" << "no_access" << "";
    QTest::newRow("not permitted") << "Operation not permitted" << "no_access" << "";
    // Two known messages in one output: the access problem has to win, so the order in which the
    // classifier looks for them matters.
    QTest::newRow("permission wins over invalid data")
        << "Permission denied\nInvalid data found when processing input" << "no_access" << "";
    QTest::newRow("no decoder found") << "[aist#0:0] no decoder found for: ac-4" << "no_decoder" << "ac-4";
    QTest::newRow("decoder not found") << "Decoder (codec atrac9) not found for input stream #0:0" << "no_decoder"
                                       << "atrac9";
    QTest::newRow("no stream") << "[out#0/wav] Output file does not contain any stream" << "no_audio" << "";
    QTest::newRow("no match") << "Stream map '0:a' matches no streams." << "no_audio" << "";
    QTest::newRow("invalid data") << "Error opening input files: Invalid data found when processing input"
                                  << "unreadable" << "";
    QTest::newRow("anything else") << "Conversion failed!" << "other" << "";
    QTest::newRow("case matters") << "invalid data found when processing input" << "other" << "";
}

void TestAudioProbe::classify()
{
    QFETCH(QString, output);
    QFETCH(QString, problem);
    QFETCH(QString, codec);
    // The marker shows whether the codec was written. Rows with an empty codec expect it back
    // unchanged, so the classifier may write only when it found a name.
    QString named = QStringLiteral("untouched");
    QCOMPARE(AudioProbe::classifyFfmpegError(output, &named), problem);
    QCOMPARE(named, codec.isEmpty() ? QStringLiteral("untouched") : codec);
    QCOMPARE(AudioProbe::classifyFfmpegError(output, nullptr), problem);
}

void TestAudioProbe::check_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("codec");

    // libsndfile answers for WAV by itself: length rounded up, no codec.
    QTest::newRow("wav 10.2 s") << "tone10_2.wav" << 11 << "" << "";
    QTest::newRow("m4a") << "tone.m4a" << 3 << "" << "aac";
    // libsndfile reads MPEG and Ogg Vorbis too, so ffmpeg is not asked.
    QTest::newRow("mp3") << "tone.mp3" << 3 << "" << "";
    QTest::newRow("ogg") << "tone.ogg" << 3 << "" << "";
    QTest::newRow("video with audio") << "withaudio.mp4" << 2 << "" << "aac";
    QTest::newRow("video without audio") << "silent.mp4" << 1 << "no_audio" << "";
    QTest::newRow("text named .m4a") << "notes.m4a" << 0 << "unreadable" << "";
    QTest::newRow("truncated m4a") << "truncated.m4a" << 0 << "unreadable" << "";
    QTest::newRow("no read permission") << "locked.m4a" << 0 << "no_access" << "";
    // The codec is empty where libsndfile answers alone, so pcm_s16le shows that ffmpeg was asked
    // once libsndfile found no length. Having no frames does not count as a problem.
    QTest::newRow("wav without frames") << "empty.wav" << 0 << "" << "pcm_s16le";
    QTest::newRow("folder") << "." << 0 << "other" << "";
    QTest::newRow("missing") << "gone.m4a" << 0 << "missing" << "";
}

void TestAudioProbe::check()
{
    QFETCH(QString, file);
    QFETCH(int, seconds);
    QFETCH(QString, problem);
    QFETCH(QString, codec);
    const AudioProbe::CheckResult r = AudioProbe::checkTranscribable(media(file), QStringLiteral("ffmpeg"));
    // The problem is compared first because QCOMPARE leaves the slot on failure, and the problem
    // best explains a wrong codec or length.
    QCOMPARE(r.problem, problem);
    QCOMPARE(r.codec, codec);
    QCOMPARE(r.seconds, seconds);
}

void TestAudioProbe::checkWithoutFfmpeg()
{
    // Files libsndfile reads never need the program.
    const AudioProbe::CheckResult wav =
        AudioProbe::checkTranscribable(media(QStringLiteral("tone10_2.wav")), media(QStringLiteral("no-such-ffmpeg")));
    QCOMPARE(wav.seconds, 11);
    QVERIFY(wav.problem.isEmpty());

    const QString m4a = media(QStringLiteral("tone.m4a"));
    QCOMPARE(AudioProbe::checkTranscribable(m4a, QString()).problem, QStringLiteral("no_ffmpeg"));
    const AudioProbe::CheckResult absent = AudioProbe::checkTranscribable(m4a, media(QStringLiteral("no-such-ffmpeg")));
    QCOMPARE(absent.problem, QStringLiteral("no_ffmpeg"));
    QCOMPARE(absent.seconds, 0);
    QCOMPARE(AudioProbe::checkTranscribable(QString(), QStringLiteral("ffmpeg")).problem, QStringLiteral("missing"));

    // durationSeconds() returns nothing but a number, so a program that cannot be started shows as
    // length 0, the same as an unreadable file.
    QCOMPARE(AudioProbe::durationSeconds(m4a, QString(), true), 0);
    QCOMPARE(AudioProbe::durationSeconds(m4a, media(QStringLiteral("no-such-ffmpeg")), true), 0);
}

void TestAudioProbe::durations_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("rounded");
    QTest::addColumn<int>("truncated");

    QTest::newRow("wav 10.2 s") << "tone10_2.wav" << 11 << 10;
    QTest::newRow("stereo wav 2.3 s") << "stereo.wav" << 3 << 2;
    QTest::newRow("m4a 2.3 s") << "tone.m4a" << 3 << 2;
    // Exactly 1 s: rounding up must leave a whole number alone, so both columns agree.
    QTest::newRow("video without audio") << "silent.mp4" << 1 << 1;
    QTest::newRow("text named .m4a") << "notes.m4a" << 0 << 0;
    QTest::newRow("missing") << "gone.wav" << 0 << 0;
}

void TestAudioProbe::durations()
{
    QFETCH(QString, file);
    QFETCH(int, rounded);
    QFETCH(int, truncated);
    QCOMPARE(AudioProbe::durationSeconds(media(file), QStringLiteral("ffmpeg"), true), rounded);
    QCOMPARE(AudioProbe::durationSeconds(media(file), QStringLiteral("ffmpeg"), false), truncated);
}

void TestAudioProbe::ffmpegOutputParsing_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("checkSeconds");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<int>("lengthSeconds");

    const QString stream = QStringLiteral("\n  Stream #0:0[0x1](und): Audio: aac (LC) (mp4a / 0x6134706D), 44100 Hz");
    QTest::newRow("hours") << "  Duration: 01:02:03.00, start: 0.000000" + stream << 0 << 3723 << "" << "aac" << 3723;
    // checkTranscribable() rounds 59.99 up to 60, while durationSeconds() with false as its last
    // argument cuts it to 59.
    QTest::newRow("fraction rounds up") << "  Duration: 00:00:59.99, start: 0" + stream << 0 << 60 << "" << "aac" << 59;
    QTest::newRow("fraction 40") << "  Duration: 00:00:05.40" + stream << 0 << 6 << "" << "aac" << 5;
    QTest::newRow("no fraction") << "  Duration: 00:00:07" + stream << 0 << 7 << "" << "aac" << 7;
    QTest::newRow("unknown length") << "  Duration: N/A, bitrate: N/A" + stream << 0 << 0 << "" << "aac" << 0;
    // This many hours times 3600 is about 3.6e14 seconds, far beyond an int, and has to count as
    // unknown instead of wrapping.
    QTest::newRow("huge hours") << "  Duration: 99999999999:00:00.00" + stream << 0 << 0 << "" << "aac" << 0;
    // Exit code 0 is not enough: without an Audio stream line the problem is no_audio, though the
    // length is still reported.
    QTest::newRow("clean run without audio") << "  Duration: 00:00:04.00, start: 0" << 0 << 4 << "no_audio" << "" << 4;
    // The stream line says aac, but the codec named by the error message takes its place.
    QTest::newRow("missing decoder names codec")
        << "  Duration: 00:00:02.00" + stream + "\n[aist#0:0] no decoder found for: ac-4" << 1 << 2 << "no_decoder"
        << "ac-4" << 2;
    QTest::newRow("crash") << "Invalid data found when processing input" << -11 << 0 << "unreadable" << "" << 0;
}

void TestAudioProbe::ffmpegOutputParsing()
{
    QFETCH(QString, output);
    QFETCH(int, exitCode);
    QFETCH(int, checkSeconds);
    QFETCH(QString, problem);
    QFETCH(QString, codec);
    QFETCH(int, lengthSeconds);
    const QString fake = fakeFfmpeg(QStringLiteral("fake-ffmpeg"), output, exitCode);
    // This is plain text, so libsndfile cannot answer first and the script gets run. The script
    // does not open the file, so only the text and exit code of the row count.
    const QString file = media(QStringLiteral("notes.m4a"));

    const AudioProbe::CheckResult r = AudioProbe::checkTranscribable(file, fake);
    QCOMPARE(r.seconds, checkSeconds);
    QCOMPARE(r.problem, problem);
    QCOMPARE(r.codec, codec);
    QCOMPARE(AudioProbe::durationSeconds(file, fake, false), lengthSeconds);
}

void TestAudioProbe::pathsAreOnlyLocalFiles()
{
    // Names that ffmpeg would take as an option, standard input or a protocol
    // when passed as they are, used relative to the working folder.
    const QString previous = QDir::currentPath();
    // The names have to reach the probe bare, with no folder in front, so the test works from
    // inside m_dir. The working folder belongs to the whole process and is put back at the end.
    QVERIFY(QDir::setCurrent(m_dir));
    const QStringList names{QStringLiteral("-y.m4a"), QStringLiteral("http:tone.m4a"), QStringLiteral("-")};
    for (const QString &name : names) {
        QVERIFY(QFile::copy(QStringLiteral("tone.m4a"), name));
        // Each name is a copy of tone.m4a, so codec aac and 2.3 s rounded up to 3 show that this
        // very file was read.
        const AudioProbe::CheckResult r = AudioProbe::checkTranscribable(name, QStringLiteral("ffmpeg"));
        QVERIFY2(r.problem.isEmpty(), qPrintable(name + QStringLiteral(": ") + r.problem));
        QCOMPARE(r.codec, QStringLiteral("aac"));
        QCOMPARE(AudioProbe::durationSeconds(name, QStringLiteral("ffmpeg"), true), 3);
        QVERIFY(QFile::remove(name));
    }
    QVERIFY(QDir::setCurrent(previous));
}

QTEST_GUILESS_MAIN(TestAudioProbe)
#include "tst_audioprobe.moc"
