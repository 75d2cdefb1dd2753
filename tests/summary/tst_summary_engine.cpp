/*
 * Runs whole summary and title jobs on a LlamaEngine in the test's own thread, with tiny generated
 * models, and checks the signals each job sends and the text pieces it is cut into. summarize()
 * has sent its ending by the time it returns, so the tests compare results right after the call,
 * without waiting in an event loop. The model files and the backend are set up once and shared;
 * each test builds its own engine and, where signals matter, attaches a Recorder before starting
 * the job.
 */
#include "Processing/LlamaContext.h"
#include "Processing/LlamaEngine.h"
#include "Processing/SummaryPresets.h"
#include "TestSupport.h"
#include "TinyGguf.h"
#include "Setup/EnginePolicy.h"

#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using TestSupport::TinyGgufOptions;

namespace {

// Greedy sampling on the CPU makes a job repeatable, and the small token limit keeps replies
// short. Tests that need long replies or a GPU request change only that setting.
LlamaConfig cpuConfig(const QString &model, int maxTokens = 8)
{
    LlamaConfig c;
    c.modelPath = model;
    c.gpuLayers = 0;
    c.maxThreads = 2;
    c.temperature = 0; // greedy
    c.maxTokens = maxTokens;
    c.contextSize = 512;
    c.lockMemoryOnCpu = false;
    return c;
}

// Only the text and the preset are filled in. badInput() sets inputPath afterwards to reach the
// file case.
SummaryTask textTask(const QString &text, const QString &preset = QStringLiteral("lecture"))
{
    SummaryTask t{QString(), QString()};
    t.inputText = text;
    t.preset = preset;
    return t;
}

// Sentences of ordinary words, roughly n characters.
QString prose(int n)
{
    QString out;
    // Whole sentences are added until n is reached, so the result can overshoot: prose(200) takes
    // four sentences of 56 characters and returns 223 after the trim.
    for (int i = 0; out.size() < n; ++i)
        out += QStringLiteral("Item %1 of the plan was discussed at length by the team. ").arg(i);
    return out.trimmed();
}

// Every signal of one job, in order, as "name:detail".
struct Recorder
{
    QStringList events;
    QList<int> progress;
    // The lambdas have no context object, so they run directly inside the engine's emit and the
    // order in events is the order of emission. They capture this: the recorder must stay where it
    // is and be alive whenever the engine emits.
    explicit Recorder(LlamaEngine &e)
    {
        QObject::connect(&e, &LlamaEngine::summaryStarted, [this](const QString &) { events << "started"; });
        QObject::connect(&e, &LlamaEngine::summaryCompleted,
                         [this](const QString &, const QString &r) { events << "completed:" + r; });
        QObject::connect(&e, &LlamaEngine::summaryFailed,
                         [this](const QString &, const QString &m) { events << "failed:" + m; });
        QObject::connect(&e, &LlamaEngine::chunkProcessed,
                         [this](const QString &, int i, const QString &) { events << QStringLiteral("chunk:%1").arg(i); });
        QObject::connect(&e, &LlamaEngine::progressUpdated, [this](const QString &, int p) { progress << p; });
    }
    // Counts completed and failed together, over all jobs since the recorder was attached: one job
    // must give 1, two jobs on the same engine 2.
    int endings() const
    {
        int n = 0;
        for (const QString &e : events)
            n += (e.startsWith("completed:") || e.startsWith("failed:")) ? 1 : 0;
        return n;
    }
    // Gives an empty string when nothing was recorded, so a silent job fails the comparison
    // instead of reading from an empty list.
    QString last() const { return events.isEmpty() ? QString() : events.last(); }
};

} // namespace

class TestSummaryEngine : public QObject
{
    Q_OBJECT

private:
    // Owns the directory that holds both model files, so it has to live as long as any test that
    // loads them.
    std::unique_ptr<TestSupport::TempHome> m_home;
    QString m_models;
    QString m_model;   // 2048-token training context; requests may still use 4096
    QString m_endsAtOnce;

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<TestSupport::TempHome>();
        TestSupport::setAppNames();
        LlamaContext::installLogHandler();
        LlamaContext::initBackend();
        m_models = m_home->makeDir(QStringLiteral("models"));
        TinyGgufOptions o;
        o.trainingContext = 2048;
        m_model = TestSupport::makeTinyGguf(m_models, o);
        // The same options are used again, so the second model keeps the 2048-token training
        // context and differs only in ending its reply at once.
        o.endsAtOnce = true;
        m_endsAtOnce = TestSupport::makeTinyGguf(m_models, o);
        QVERIFY(!m_model.isEmpty() && !m_endsAtOnce.isEmpty());
    }

    // Each engine is a local of its test and is destroyed before the backend is freed here.
    void cleanupTestCase() { LlamaContext::freeBackend(); }

    // Real token counts: every chunk within the budget (a run without blanks excepted, which
    // is only halved), nothing lost, and no surrogate pair torn apart.
    void splittingOnRealTokens_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("budget");
        QTest::addColumn<int>("minChunks");
        QTest::addColumn<bool>("withinBudget");
        QTest::newRow("fits") << prose(200) << 1024 << 1 << true;
        QTest::newRow("sentences") << prose(3000) << 200 << 3 << true;
        // Without full stops only the blanks are left as places to cut.
        QTest::newRow("words") << QString(prose(3000)).remove(u'.') << 200 << 3 << true;
        QTest::newRow("unbroken run") << QString("abcdefgh").repeated(400) << 200 << 2 << false;
        // Each repeat is five UTF-16 units, four of them halves of surrogate pairs, so a cut at an
        // arbitrary index would often fall inside an emoji.
        QTest::newRow("emoji-dense run") << QString::fromUtf8("😀🎉x").repeated(300) << 100 << 2 << false;
    }
    void splittingOnRealTokens()
    {
        QFETCH(QString, text);
        QFETCH(int, budget);
        QFETCH(int, minChunks);
        QFETCH(bool, withinBudget);
        LlamaEngine engine(cpuConfig(m_model));
        const LlamaParams params = engine.buildParams();
        const QList<QString> chunks = engine.splitTextIntoChunks(text, budget, params);
        QVERIFY2(chunks.size() >= minChunks, qPrintable(QString::number(chunks.size())));
        QString joined;
        for (const QString &c : chunks) {
            // A lone half of a surrogate pair makes this false, in whichever of the two chunks it
            // ends up.
            QVERIFY(QStringView(c).isValidUtf16());
            // Eight tokens of tolerance: with a budget of 200 a chunk may count up to 208.
            if (withinBudget)
                QVERIFY(engine.context().countTokens(c, params) <= budget + 8);
            joined += c;
        }
        // Blanks and newlines may disappear at the cuts, so both sides are compared without them;
        // any other lost, repeated or reordered character still fails.
        QCOMPARE(joined.remove(u' ').remove(u'\n'), QString(text).remove(u' ').remove(u'\n'));
    }

    void oneChunk()
    {
        LlamaEngine engine(cpuConfig(m_model));
        Recorder rec(engine);
        engine.summarize(textTask(prose(400)));
        QCOMPARE(rec.endings(), 1);
        QVERIFY2(rec.last().startsWith("completed:"), qPrintable(rec.last()));
        QCOMPARE(rec.events.mid(0, 2), QStringList({"started", "chunk:0"}));
        // 95 is reported when notes are merged, as severalChunksMerge() expects; a single chunk
        // has nothing to merge.
        QVERIFY(!rec.progress.contains(95));
        QCOMPARE(rec.progress.last(), 100);
    }

    void severalChunksMerge()
    {
        LlamaEngine engine(cpuConfig(m_model));
        Recorder rec(engine);
        engine.summarize(textTask(prose(9000), SummaryPresets::kMeeting));
        QCOMPARE(rec.endings(), 1);
        const QStringList chunks = rec.events.filter(QRegularExpression("^chunk:"));
        QVERIFY(chunks.size() >= 2);
        // Indexes must run from 0 without a gap or a repeat.
        for (int i = 0; i < chunks.size(); ++i)
            QCOMPARE(chunks.at(i), QStringLiteral("chunk:%1").arg(i));
        QVERIFY(rec.progress.contains(95));
        QCOMPARE(rec.progress.last(), 100);
        QVERIFY(rec.last().startsWith("completed:"));
    }

    // With the preset's system prompt the first chunk is too long for the context: the budget
    // halves and the rest is split again. The merge prompt (notes of long replies) cannot fit,
    // so the joined notes are the summary.
    void tooLongChunkThenTooLongMerge()
    {
        LlamaEngine engine(cpuConfig(m_model, 1600));
        Recorder rec(engine);
        QList<QString> notes;
        connect(&engine, &LlamaEngine::chunkProcessed, this,
                [&](const QString &, int, const QString &note) { notes << note; });
        engine.summarize(textTask(prose(6000)));
        QCOMPARE(rec.endings(), 1);
        QVERIFY2(rec.last().startsWith("completed:"), qPrintable(rec.last().left(200)));
        QVERIFY(notes.size() >= 2);
        // The expected text is built from the notes as they were signalled, so a merge reply in
        // their place would fail here.
        QCOMPARE(rec.last(), "completed:" + engine.combineSummaries(notes));
    }

    void emptyReplies()
    {
        LlamaEngine engine(cpuConfig(m_endsAtOnce));
        Recorder rec(engine);
        engine.summarize(textTask(prose(300)));
        QCOMPARE(rec.last(), QString("failed:Summary was empty after cleanup"));
        // The second job runs on the engine that has just failed one: a failure must leave it
        // usable, and the error text must follow the kind of task.
        SummaryTask title = textTask("Budget notes", SummaryPresets::kTitleTask);
        engine.summarize(title);
        QCOMPARE(rec.last(), QString("failed:Title was empty after cleanup"));
        QCOMPARE(rec.endings(), 2);
    }

    void badInput_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("error");
        QTest::newRow("blank") << "  \n " << "" << "" << "failed:Nothing to summarize: the transcript is empty";
        QTest::newRow("missing file") << "" << "/nonexistent/t.txt" << ""
                                      << "failed:Input file does not exist: /nonexistent/t.txt";
        // The load error's wording is left open. "failed:" is 7 characters, so the size check in
        // badInput() still demands some message after it.
        QTest::newRow("missing model") << "Some words here." << "" << "/nonexistent/m.gguf" << "failed:";
    }
    void badInput()
    {
        QFETCH(QString, text);
        QFETCH(QString, path);
        QFETCH(QString, model);
        QFETCH(QString, error);
        LlamaEngine engine(cpuConfig(model.isEmpty() ? m_model : model));
        Recorder rec(engine);
        SummaryTask t = textTask(text);
        t.inputPath = path;
        engine.summarize(t);
        QCOMPARE(rec.endings(), 1);
        QVERIFY2(rec.last().startsWith(error) && rec.last().size() > 7, qPrintable(rec.last()));
    }

    void cancelInSecondChunk()
    {
        // The marker must be set before the job starts, and the check at the end expects it to be
        // gone, even though the job was cancelled.
        QSettings().setValue("engines/cpuForNextJob", "llama");
        LlamaConfig c = cpuConfig(m_model, 32);
        c.gpuLayers = -1; // the marker moves it to the CPU
        LlamaEngine engine(c);
        Recorder rec(engine);
        bool firstDone = false;
        connect(&engine, &LlamaEngine::chunkProcessed, this, [&](const QString &, int i) {
            firstDone = firstDone || i == 0;
        });
        int afterFirst = 0;
        // cancel() is called from within summarize(), through the engine's own signal, because the
        // call returns only once the job is over. Reports before chunk 0 is done are not counted,
        // and the test for exactly 2 cancels once.
        connect(&engine, &LlamaEngine::progressUpdated, this, [&](const QString &, int) {
            // The first report after chunk 0 closes it; the next comes from inside chunk 1.
            if (firstDone && ++afterFirst == 2)
                engine.cancel();
        });
        engine.summarize(textTask(prose(9000)));
        QCOMPARE(rec.endings(), 1);
        QCOMPARE(rec.last(), QString("failed:Summary cancelled by user"));
        QVERIFY(!rec.events.contains("chunk:1"));
        QVERIFY(!EnginePolicy::cpuForNextJob("llama"));
        QVERIFY(!engine.isRunning());
    }

    void titleInputIsCut()
    {
        LlamaEngine engine(cpuConfig(m_model, 4));
        Recorder rec(engine);
        QString text;
        // Each word with its blank is 6 units: the loop stops at 10002, and the cut below makes it
        // 10000. The first 6000 units are then exactly 1000 words.
        for (int i = 0; text.size() < 10000; ++i)
            text += QStringLiteral("word%1 ").arg(i % 10);
        text = text.left(10000);
        engine.summarize(textTask(text, SummaryPresets::kTitleTask));
        const int fromLong = engine.context().promptTokens;
        // Another text with the same first 6000 units gives the same prompt.
        engine.summarize(textTask(text.left(6000) + QString("z").repeated(3000), SummaryPresets::kTitleTask));
        QCOMPARE(engine.context().promptTokens, fromLong);
        // Guards the comparison above, which would also hold if both prompts were empty or cut far
        // too short.
        QVERIFY(fromLong > 1000);
        QCOMPARE(rec.endings(), 2);
        // A title job sends its ending but neither chunk nor progress signals.
        QVERIFY(!rec.events.contains("chunk:0"));
        QVERIFY(rec.progress.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSummaryEngine)
#include "tst_summary_engine.moc"
