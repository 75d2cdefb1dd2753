// Language detection, loop repair and the second pass on the generated whisper
// model over espeak-ng speech, asserting structure only (the model's words are
// noise); GPU faults on the software Vulkan device through the fault plan.

#include <QSignalSpy>
#include <QTest>

#include "../transcribe/EngineFixture.h"
#include "Processing/LoopRepair.h"

using namespace EngineTest;

namespace {

// The times and texts of segments, to compare lists.
QStringList describe(const QList<TranscriptionSegment> &segments)
{
    QStringList out;
    for (const TranscriptionSegment &s : segments)
        out.append(QStringLiteral("%1-%2|%3|%4").arg(s.startTime).arg(s.endTime).arg(s.text).arg(s.words.size()));
    return out;
}

// The single word spans the whole segment and carries its text, so every fixture segment shows a
// word count of 1 in describe().
TranscriptionSegment fixture(double start, double end, const QString &text)
{
    TranscriptionSegment s;
    s.startTime = start;
    s.endTime = end;
    s.text = text;
    s.words.append({start, end, text});
    return s;
}

// Segments of 1.5 s: ten with 4 to 6 repeating one line, or twenty with 11 to
// 13 repeating another too.
void loopFixture(bool twoLoops, QList<TranscriptionSegment> *segments, QStringList *texts)
{
    // Segment i runs from 1.5i to 1.5i + 1.4 s, which leaves gaps of 0.1 s. Ten segments end at
    // 14.9 s and twenty at 29.9 s, and the audio handed to the engine has to reach that far.
    for (int i = 0; i < (twoLoops ? 20 : 10); ++i) {
        QString text = QStringLiteral("Line %1.").arg(i);
        if (i >= 4 && i <= 6)
            text = QStringLiteral("Thank you.");
        // This needs no check of twoLoops, since with ten segments i stops at 9.
        if (i >= 11 && i <= 13)
            text = QStringLiteral("Bye.");
        segments->append(fixture(1.5 * i, 1.5 * i + 1.4, text));
        // Entry i of the texts belongs to segment i and differs from its text by the leading
        // blank. The tests check that a repair keeps both lists the same length.
        texts->append(u' ' + text);
    }
}

// Counts the engine's signals from its construction on, so it has to exist before the call under
// test. Repairs and second passes must leave segments and checkpoints at zero, because their
// output replaces earlier text instead of extending it; progress may move.
struct LiveSpy
{
    explicit LiveSpy(WhisperEngine &engine)
        : segments(&engine, &WhisperEngine::segmentsDecoded)
        , checkpoints(&engine, &WhisperEngine::checkpointed)
        , progress(&engine, &WhisperEngine::progressUpdated)
    {
    }
    QSignalSpy segments, checkpoints, progress;
};

} // namespace

// The tests share the model file and the speech made in initTestCase(), but each builds its own
// engine, so a cancel flag or a model marked failed does not reach the next test. Only gpuFaults()
// asks for a GPU.
class TestEngineRepair : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void detection();
    void contextFreeTokens();
    void repairOnTheModel();
    void repairCancelled();
    void secondPass();
    void gpuFaults();

private:
    WhisperConfig config(bool gpu) const;
    TestSupport::TempHome m_home;
    QString m_model;
    std::vector<float> m_speech; // about 18 s
};

// The language is left at "auto", so a test that needs a fixed one sets it on its decoding
// parameters.
WhisperConfig TestEngineRepair::config(bool gpu) const
{
    return engineConfig(m_model, QStringLiteral("auto"), gpu);
}

// A failed check in here makes Qt Test skip every other test, so they can rely on the model
// existing and on the speech being longer than 15 s.
void TestEngineRepair::initTestCase()
{
    TestSupport::setAppNames();
    TestSupport::shareShaderCache();
    Logger::instance()->enableConsoleOutput(false);
    m_model = m_home.filePath(QStringLiteral("models/ggml-tiny.bin"));
    QVERIFY(TestSupport::makeTinyWhisperModel(m_model));
    const QString wav = m_home.filePath(QStringLiteral("speech.wav"));
    QVERIFY(TestSupport::makeSpeech(wav, QStringLiteral("We met on Monday to talk about the budget. The hiring plan is "
                                                        "ready, and the numbers look good. Next week we look at "
                                                        "them again, with the whole team in the room.")));
    QString error;
    const SharedAudio::Samples s = SharedAudio::load(wav, &error);
    QVERIFY2(s, qPrintable(error));
    // Said twice, so that the fixtures' 15 s lie over speech.
    m_speech = *s;
    // The inserted range comes from the loaded samples and not from m_speech itself: a vector's
    // own iterators would become invalid when the insertion makes it grow.
    m_speech.insert(m_speech.end(), s->begin(), s->end());
    // The ten-segment fixture ends at 14.9 s, so 240000 samples at 16 kHz cover it.
    QVERIFY2(m_speech.size() > 15 * 16000, qPrintable(QString::number(m_speech.size())));
}

void TestEngineRepair::detection()
{
    WhisperEngine engine(config(false));
    QString error;
    QVERIFY2(engine.ensureModelLoaded(&error), qPrintable(error));

    bool gpu = false;
    const qsizetype mark = logMark();
    const QString code = engine.detectLanguageFromSpeech(m_speech, 2, &gpu);
    // Which language comes out is chance with this model, so only its being one that whisper knows
    // is checked. whisper_lang_id gives -1 for an unknown code, so an empty answer fails here too.
    QVERIFY2(whisper_lang_id(code.toUtf8().constData()) >= 0, qPrintable(code));
    QVERIFY(!gpu);
    // The speech is shorter than 30 s and so makes a single window.
    QVERIFY(logSince(mark).contains(QStringLiteral("whisper: language detected from 1 speech window(s): ") + code));

    // Silence gives no window; a cancel stops before the first one.
    QCOMPARE(engine.detectLanguageFromSpeech(std::vector<float>(20 * 16000, 0.0f), 2, &gpu), QString());
    QCOMPARE(engine.detectLanguageFromSpeech({}, 2, &gpu), QString());
    // The flag stays set until clearCancel(), which is why it can be raised before the call it is
    // meant to stop.
    engine.cancel();
    QCOMPARE(engine.detectLanguageFromSpeech(m_speech, 2, &gpu), QString());
    engine.clearCancel();
    // An empty answer is not a GPU failure by itself: silence, no samples and a cancel all leave
    // the flag false.
    QVERIFY(!gpu);
}

void TestEngineRepair::contextFreeTokens()
{
    WhisperEngine engine(config(false));
    QString error;
    QVERIFY2(engine.ensureModelLoaded(&error), qPrintable(error));
    // The generated vocabulary has one token per byte of written text.
    const QString priming = WhisperEngine::primingSentence(QStringLiteral("en"));
    // The vector needs a name that outlives p, as the parameters only point to its tokens.
    const std::vector<whisper_token> tokens = engine.tokenize(priming);
    // The comparison is with UTF-8 bytes and not with characters, so it would hold for a sentence
    // with letters outside ASCII too.
    QCOMPARE(qsizetype(tokens.size()), priming.toUtf8().size());
    const whisper_full_params p =
        LoopRepair::contextFreeParameters(engine.decodingParameters(15.0, 2, false), tokens);
    QCOMPARE(p.prompt_n_tokens, int(tokens.size()));
    QCOMPARE(p.n_max_text_ctx, int(tokens.size()) + 1);
}

void TestEngineRepair::repairOnTheModel()
{
    WhisperEngine engine(config(false));
    QString error;
    QVERIFY2(engine.ensureModelLoaded(&error), qPrintable(error));
    // params keeps only the raw pointer set below, so this array has to live until repairLoops()
    // returns. Calling constData() on a temporary would leave the pointer dangling.
    const QByteArray prompt = WhisperEngine::primingSentence(QStringLiteral("en")).toUtf8();
    whisper_full_params params = engine.decodingParameters(m_speech.size() / 16000.0, 2, false);
    params.language = "en";
    params.initial_prompt = prompt.constData();

    QList<TranscriptionSegment> segments;
    QStringList texts;
    loopFixture(false, &segments, &texts);
    // repairLoops() edits both lists in place, so the original is copied first for the comparisons
    // below.
    const QList<TranscriptionSegment> before = segments;
    LiveSpy spy(engine);
    engine.repairLoops(m_speech, params, segments, texts);

    QCOMPARE(spy.segments.size(), 0);
    QCOMPARE(spy.checkpoints.size(), 0);
    QCOMPARE(texts.size(), segments.size());
    // Four segments before the loop and three after it stay, and the loop leaves at least one,
    // either decoded anew or the kept copy: 4 + 1 + 3 = 8.
    QVERIFY(segments.size() >= 8);
    // Outside the loop nothing changed; inside, the new decode lies within the
    // window from segment 3's end to segment 7's start, in order.
    QCOMPARE(describe(segments.mid(0, 4)), describe(before.mid(0, 4)));
    // The tail is counted from the end because the number of segments that replace the loop is not
    // known. The last three must be the old 7, 8 and 9.
    QCOMPARE(describe(segments.mid(segments.size() - 3)), describe(before.mid(7)));
    // With the fixture's times this is 4.5 + 1.4 = 5.9 s to 10.5 s. If the loop is cut to one copy
    // instead, that is segment 4 at 6.0 to 7.4 s, which passes the same checks.
    const double from = before.at(3).endTime, to = before.at(7).startTime;
    for (qsizetype i = 4; i < segments.size() - 3; ++i) {
        const TranscriptionSegment &s = segments.at(i);
        // The slack of 0.01 s is one step of whisper's own timestamps, which count hundredths of a
        // second.
        QVERIFY2(s.startTime >= from - 0.01 && s.endTime <= to + 0.01 && s.startTime <= s.endTime,
                 qPrintable(describe(segments).join(u'\n')));
        QVERIFY(s.startTime >= segments.at(i - 1).startTime);
        QCOMPARE(texts.at(i).trimmed(), s.text);
    }
}

void TestEngineRepair::repairCancelled()
{
    WhisperEngine engine(config(false));
    QString error;
    QVERIFY2(engine.ensureModelLoaded(&error), qPrintable(error));
    const whisper_full_params params = engine.decodingParameters(m_speech.size() / 16000.0, 2, false);

    std::vector<float> audio = m_speech;
    // The second loop's window reaches to segment 14 at 21 s, which can lie beyond the speech.
    // Filled up with silence to 30.5 s, the audio covers both windows, so only the cancel can be
    // the reason that nothing is decoded.
    audio.resize(30 * 16000 + 8000, 0.0f);
    QList<TranscriptionSegment> segments;
    QStringList texts;
    loopFixture(true, &segments, &texts);
    const QList<TranscriptionSegment> before = segments;
    LiveSpy spy(engine);
    const qsizetype mark = logMark();
    engine.cancel();
    engine.repairLoops(audio, params, segments, texts);
    engine.clearCancel();

    // Both loops keep one copy of their first segment and nothing was decoded.
    QCOMPARE(spy.progress.size(), 0);
    // Segments 0 to 4, 7 to 11 and 14 to 19 remain, 16 of the 20. The copies kept are 4 and 11,
    // with their own times.
    QList<TranscriptionSegment> expected = before.mid(0, 5);
    expected.append(before.mid(7, 5));
    expected.append(before.mid(14));
    QCOMPARE(describe(segments), describe(expected));
    QCOMPARE(texts.size(), segments.size());
    QCOMPARE(logSince(mark).count(QStringLiteral(", still repeating, one copy kept")), 2);
}

void TestEngineRepair::secondPass()
{
    WhisperEngine engine(config(false));
    QString error;
    QVERIFY2(engine.ensureModelLoaded(&error), qPrintable(error));
    const whisper_full_params params = engine.decodingParameters(m_speech.size() / 16000.0, 2, false);

    TranscriptionResult result;
    QStringList texts;
    // Six equal lines, 2 s apart, are enough for TranscriptQuality to give the verdict
    // "repetition", which secondPass() is handed below.
    for (int i = 0; i < 6; ++i) {
        result.segments.append(fixture(2.0 * i, 2.0 * i + 1.5, QStringLiteral("Thank you.")));
        texts.append(QStringLiteral(" Thank you."));
    }
    // The leading blanks of the raw texts are what separates the sentences, so they are joined
    // with nothing between them and only the ends are trimmed.
    result.text = texts.join(QString()).trimmed();
    result.language = QStringLiteral("en");
    result.speechSeconds = m_speech.size() / 16000.0;
    QualityVerdict verdict = TranscriptQuality::assess(result.segments, result.speechSeconds);
    QCOMPARE(verdict.reason, QStringLiteral("repetition"));
    const TranscriptionResult first = result;

    LiveSpy spy(engine);
    const qsizetype mark = logMark();
    engine.secondPass(m_speech, false, params, &result, &texts, &verdict);
    const QString log = logSince(mark);

    // This is set whether or not the new text is taken; gpuFaults() sees it after a failed decode
    // as well.
    QVERIFY(result.secondPass);
    QVERIFY(log.contains(QStringLiteral("whisper: transcript repeats one line (6 segments)")));
    QVERIFY2(log.contains(QStringLiteral(", rc=0")), qPrintable(log)); // a real decode
    QVERIFY(spy.progress.size() > 0);
    QCOMPARE(spy.segments.size(), 0);
    QCOMPARE(spy.checkpoints.size(), 0);
    QCOMPARE(texts.size(), result.segments.size());
    // The model's output decides which way this goes, so both outcomes are accepted and each is
    // checked for consistency. A clean pass replaces segments, texts and verdict together;
    // otherwise the first segments and their verdict stay.
    if (log.contains(QStringLiteral("whisper: second pass is clean"))) {
        QVERIFY(!verdict.suspect);
        QCOMPARE(result.text, texts.join(QString()).trimmed());
        QVERIFY(describe(result.segments) != describe(first.segments));
    } else {
        QVERIFY(log.contains(QStringLiteral("whisper: second pass did not help")));
        QCOMPARE(verdict.reason, QStringLiteral("repetition"));
        QCOMPARE(describe(result.segments), describe(first.segments));
    }
}

void TestEngineRepair::gpuFaults()
{
    WhisperEngine engine(config(true));
    QString error;
    QVERIFY2(engine.ensureModelLoaded(&error), qPrintable(error));
    // An empty backend name means that the model did not load onto a GPU, and the planned faults
    // would have nothing to act on.
    if (engine.currentBackend().isEmpty())
        QSKIP("no GPU device to fail");
    const whisper_full_params params = engine.decodingParameters(m_speech.size() / 16000.0, 2, false);

    // A second pass whose decode fails keeps the first, suspect result. This is
    // the process's first decode on a GPU.
    WhisperEngine::GpuFaultPlan plan;
    plan.abortDecode = 1;
    // The plan is set on the class and not on this engine, so it stays in force until it is
    // replaced. That is why it is cleared after the cases below.
    WhisperEngine::setGpuFaultPlanForTests(plan);
    TranscriptionResult result;
    QStringList texts;
    for (int i = 0; i < 6; ++i) {
        result.segments.append(fixture(2.0 * i, 2.0 * i + 1.5, QStringLiteral("Thank you.")));
        texts.append(QStringLiteral(" Thank you."));
    }
    QualityVerdict verdict{true, QStringLiteral("repetition")};
    const QStringList firstSegments = describe(result.segments);
    engine.secondPass(m_speech, false, params, &result, &texts, &verdict);
    QVERIFY(result.secondPass);
    QCOMPARE(verdict.reason, QStringLiteral("repetition"));
    QCOMPARE(describe(result.segments), firstSegments);

    // Detection: -6 on the first window is a GPU failure; after a judged window
    // it is skipped; a throw marks the model failed.
    std::vector<float> long65;
    // The loop overshoots and the resize cuts to exactly 65 s, which gives windows of 30, 30 and 5
    // s: enough for the three faults of the longest case. It ends only because initTestCase() made
    // sure that the speech is not empty.
    while (long65.size() < 65 * 16000)
        long65.insert(long65.end(), m_speech.begin(), m_speech.end());
    long65.resize(65 * 16000);

    struct Case
    {
        // One entry for each window in the order they are asked; 0 lets the window be judged
        // normally.
        QList<int> faults;
        // Whether a language comes back at all, since which one is chance.
        bool judged;
        bool gpuFailure;
    };
    // The throwing case must stay last: it marks the model of the shared engine failed, and later
    // cases would get no window judged. It also shows that a throw discards a window judged before
    // it, while a plain -6 in that place does not.
    const QList<Case> cases{
        {{-6}, false, true},
        {{-7, 0}, false, true},
        {{0, -6, -6}, true, false},
        {{0, WhisperEngine::GpuFaultPlan::kDetectionThrows}, false, true},
    };
    for (const Case &c : cases) {
        // Starting from an empty plan also drops abortDecode, left over from the second pass
        // above.
        plan = {};
        plan.detectionFaults = c.faults;
        WhisperEngine::setGpuFaultPlanForTests(plan);
        bool gpu = false;
        const QString code = engine.detectLanguageFromSpeech(long65, 2, &gpu);
        QCOMPARE(!code.isEmpty(), c.judged);
        QCOMPARE(gpu, c.gpuFailure);
    }
    // With the plan cleared, the -100 below can only come from the failed mark and not from
    // another planned fault.
    WhisperEngine::setGpuFaultPlanForTests({});
    // After the throw the model is marked failed: no decode runs on it.
    QCOMPARE(engine.runFull(params, m_speech.data(), int(m_speech.size())), -100);
}

QTEST_GUILESS_MAIN(TestEngineRepair)
#include "tst_enginerepair.moc"
