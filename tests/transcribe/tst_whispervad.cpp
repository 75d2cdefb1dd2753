// Transcription with the bundled voice-activity model: whisper decodes only the
// speech and the job keeps its shape; a damaged model file does not fail jobs.
#include "EngineFixture.h"

#include <QDir>
#include <QProcessEnvironment>

#include "ChildRun.h"
#include "Setup/ComputeDevices.h"

using namespace EngineTest;

class TestWhisperVad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bundledModelLimitsDecodingToSpeech();
    void damagedModelRunsWithout();
    void passReportsProgress();
    void passRunsOnTheJobsThreads();

private:
    WhisperConfig config(const QString &vadModel) const;

    TestSupport::TempHome m_home;
    QString m_model;
    QString m_audio;
    double m_seconds = 0;
};

WhisperConfig TestWhisperVad::config(const QString &vadModel) const
{
    WhisperConfig c = engineConfig(m_model);
    c.vadModelPath = vadModel;
    return c;
}

void TestWhisperVad::initTestCase()
{
    TestSupport::setAppNames();
    Logger::instance();
    m_model = m_home.filePath(QStringLiteral("models/ggml-tiny.bin"));
    QVERIFY(TestSupport::makeTinyWhisperModel(m_model));
    // speech, 4 s of silence, speech
    const QString first = m_home.filePath(QStringLiteral("first.wav"));
    const QString pause = m_home.filePath(QStringLiteral("pause.wav"));
    const QString second = m_home.filePath(QStringLiteral("second.wav"));
    QVERIFY(TestSupport::makeSpeech(first, QStringLiteral("Good morning everyone, let us look at the numbers.")));
    QVERIFY(TestSupport::makeTone(pause, 4.0, 16000, 1, 0.0));
    QVERIFY(TestSupport::makeSpeech(second, QStringLiteral("The second point is the hiring plan.")));
    m_audio = m_home.filePath(QStringLiteral("meeting.wav"));
    QVERIFY(TestSupport::run(QStringLiteral("sox"), {first, pause, second, m_audio}).ok());
    QString error;
    const SharedAudio::Samples s = SharedAudio::load(m_audio, &error);
    QVERIFY2(s, qPrintable(error));
    m_seconds = double(s->size()) / SharedAudio::kSampleRate;
}

void TestWhisperVad::bundledModelLimitsDecodingToSpeech()
{
    const QString vadModel = QDir(QStringLiteral(TOLVAN_SOURCE_DIR)).filePath(QStringLiteral("resources/ggml-silero-v6.2.0.bin"));
    WhisperEngine plain(config(QString()));
    const Run without = run(plain, task(m_audio));
    QVERIFY2(without.completed(), qPrintable(without.failure));

    const qsizetype mark = logMark();
    WhisperEngine engine(config(vadModel));
    const Run with = run(engine, task(m_audio));
    QVERIFY2(with.completed(), qPrintable(with.failure));
    QVERIFY(logSince(mark).contains(QStringLiteral("vad=on")));

    // whisper reports its speech segments: the pause is not speech.
    QVERIFY(with.result.speechSeconds > 1.0);
    QVERIFY2(with.result.speechSeconds < m_seconds - 3.0,
             qPrintable(QStringLiteral("%1 s of speech in %2 s").arg(with.result.speechSeconds).arg(m_seconds)));
    QCOMPARE(without.result.speechSeconds, m_seconds);

    // The same shape as without it: gapless batches, segments in order inside the audio.
    for (const Run *r : {&without, &with}) {
        QVERIFY(!r->checkpoints.isEmpty());
        int next = 0;
        for (const TranscriptCheckpoint &c : r->checkpoints) {
            QCOMPARE(c.firstIndex, next);
            next += int(c.segments.size());
        }
        QVERIFY(!r->result.segments.isEmpty());
        double last = 0;
        for (const TranscriptionSegment &s : r->result.segments) {
            QVERIFY(s.startTime >= last - 0.01 && s.startTime <= s.endTime);
            QVERIFY(s.endTime <= m_seconds + 0.01);
            last = s.startTime;
        }
    }
    QVERIFY(with.checkpoints.first().fingerprint != without.checkpoints.first().fingerprint);
}

void TestWhisperVad::damagedModelRunsWithout()
{
    const QString source = QDir(QStringLiteral(TOLVAN_SOURCE_DIR)).filePath(QStringLiteral("resources/ggml-silero-v6.2.0.bin"));
    const QString damaged = m_home.filePath(QStringLiteral("vad/ggml-silero-v6.2.0.bin"));
    QVERIFY(TestSupport::writeFile(damaged, TestSupport::readFile(source).left(100000)));

    const qsizetype mark = logMark();
    WhisperEngine engine(config(damaged));
    const Run r = run(engine, task(m_audio));
    QVERIFY2(r.completed(), qPrintable(r.failure));
    const QString log = logSince(mark);
    QVERIFY(log.contains(QStringLiteral("could not be loaded; transcribing without it")));
    QVERIFY(log.contains(QStringLiteral("vad=off")));
    QCOMPARE(r.result.speechSeconds, m_seconds);
}

// The pass reads the whole take before whisper decodes a word, one window after
// another: the percent moves on through it, up to its share, and never goes back.
void TestWhisperVad::passReportsProgress()
{
    const QString vadModel = QDir(QStringLiteral(TOLVAN_SOURCE_DIR)).filePath(QStringLiteral("resources/ggml-silero-v6.2.0.bin"));
    WhisperEngine engine(config(vadModel));
    const Run r = run(engine, task(m_audio));
    QVERIFY2(r.completed(), qPrintable(r.failure));

    QList<int> beforeWords;
    int reported = 0;
    for (const QString &event : r.events) {
        if (event == QLatin1String("segments"))
            break;
        if (event == QLatin1String("progress"))
            beforeWords << r.progress.at(reported++);
    }
    const auto listed = [](const QList<int> &values) {
        QStringList out;
        for (int v : values)
            out << QString::number(v);
        return out.join(u' ');
    };
    const QString seen = QStringLiteral("before the first words: %1; in all: %2").arg(listed(beforeWords), listed(r.progress));
    // The pass's share is a tenth of the range; each of its percents is reported.
    QVERIFY2(beforeWords.size() >= 8, qPrintable(seen));
    QVERIFY2(beforeWords.last() <= 10, qPrintable(seen));
    for (qsizetype i = 1; i < beforeWords.size(); ++i)
        QVERIFY2(beforeWords.at(i) > beforeWords.at(i - 1), qPrintable(seen));
    for (qsizetype i = 1; i < r.progress.size(); ++i)
        QVERIFY2(r.progress.at(i) >= r.progress.at(i - 1), qPrintable(seen));
    QCOMPARE(r.progress.last(), 100);
}

namespace {

// Set in the environment of this test run again as a child process.
constexpr const char *kChildSwitch = "TOLVAN_VAD_THREADS_CHILD";

// Threads of this process that carry the main thread's name: those the main thread
// started without naming them, as the engines' OpenMP runtime does, the main
// thread left out.
int unnamedThreads()
{
    const QByteArray own = TestSupport::readFile(QStringLiteral("/proc/self/comm"));
    int count = 0;
    const QStringList tasks = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &task : tasks) {
        if (task.toLongLong() != QCoreApplication::applicationPid()
            && TestSupport::readFile(QStringLiteral("/proc/self/task/%1/comm").arg(task)) == own)
            ++count;
    }
    return count;
}

} // namespace

// A one-thread job decodes on the calling thread alone, so any OpenMP thread that
// appears during it was started by the voice-activity pass. The runtime keeps its
// threads once started: the count is taken in a fresh process.
void TestWhisperVad::passRunsOnTheJobsThreads()
{
    const QString vadModel = QDir(QStringLiteral(TOLVAN_SOURCE_DIR)).filePath(QStringLiteral("resources/ggml-silero-v6.2.0.bin"));
    if (qEnvironmentVariableIsSet(kChildSwitch)) {
        WhisperConfig c = config(vadModel);
        c.maxThreads = 1;
        // The modules a job loads first: an optimised BLAS starts its own pool with them.
        ComputeDevices::loadDeviceBackends();
        const int before = unnamedThreads();
        const qsizetype mark = logMark();
        WhisperEngine engine(c);
        const Run r = run(engine, task(m_audio));
        QVERIFY2(r.completed(), qPrintable(r.failure));
        const QString log = logSince(mark);
        QVERIFY(log.contains(QStringLiteral("vad=on")) && log.contains(QStringLiteral("threads=1")));
        QVERIFY(r.result.speechSeconds < m_seconds - 3.0);
        QCOMPARE(unnamedThreads(), before);
        return;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildSwitch), QStringLiteral("1"));
    const TestSupport::ChildRun child = TestSupport::runThisFunctionAgain(env, 600000);
    const QByteArray &out = child.output;
    // The child's own verdict, without the engines' log around it.
    const qsizetype failed = out.indexOf("FAIL!");
    const QByteArray verdict = failed >= 0 ? out.mid(failed, 600) : out.right(600);
    QVERIFY2(child.passed, verdict.constData());
    QVERIFY2(out.contains("PASS   : TestWhisperVad::passRunsOnTheJobsThreads()"), verdict.constData());
}

QTEST_GUILESS_MAIN(TestWhisperVad)
#include "tst_whispervad.moc"
