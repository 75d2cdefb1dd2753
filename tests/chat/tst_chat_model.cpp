// The chat on a generated model: the worker's grounding modes with the model's
// own counts, and stops, resets and model changes while answers run. Replies
// are meaningless; the plumbing around them is what is checked.

#include "ChatFixture.h"
#include "Processing/ChatEngine.h"
#include "Processing/LlamaContext.h"
#include "TinyGguf.h"
#include "Setup/DamagedModels.h"
#include "Setup/EnginePolicy.h"
#include "Utils/TextSanitize.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

namespace {

QStringList remembered(const ChatEngine &engine)
{
    QStringList out;
    for (const auto &[role, content] : engine.history())
        out.append(role + QStringLiteral(": ") + TextSanitize::stripEmoji(content).trimmed());
    return out;
}

ChatRequest workerRequest(const QString &model, const QString &transcript, quint64 number)
{
    ChatRequest r;
    r.systemPrompt = ChatPrompt::singleRecordingPrompt();
    r.transcript = transcript;
    r.question = QStringLiteral("What was decided?");
    r.params.modelPath = model;
    r.params.threads = 2;
    r.params.maxTokens = 4;
    r.params.temperature = 0;
    r.params.gpuLayers = 0;
    r.params.lockMemory = false;
    r.number = number;
    return r;
}

QString words(int n)
{
    QString out;
    while (out.size() < n)
        out += QStringLiteral("aaaa ");
    return out.left(n);
}

} // namespace

class TestChatModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ChatFixture> f;
    QString m_model;      // training context 4096: the ceiling is 4096
    QString m_wideModel;  // training context 32768
    int m_meeting = 0;
    int m_other = 0;
    // Members, so that a worker thread that outlives a test never reads a dead flag.
    std::atomic<bool> m_hold{false};
    std::atomic<bool> m_entered{false};

    // Every step of the given kind ("load", "prefill") waits while m_hold is set.
    void holdAt(ChatEngine &engine, const char *step)
    {
        m_hold = true;
        m_entered = false;
        std::atomic<bool> *hold = &m_hold;
        std::atomic<bool> *entered = &m_entered;
        const QByteArray wanted(step);
        engine.worker()->context().faultHook = [hold, entered, wanted](const char *s, const QString &) {
            if (wanted == s) {
                entered->store(true);
                while (hold->load())
                    QThread::msleep(5);
            }
            return false;
        };
    }

    std::unique_ptr<ChatEngine> makeEngine()
    {
        auto engine = std::make_unique<ChatEngine>(m_model);
        engine->setRecordingManager(f->store.get());
        engine->computeDevice = QStringLiteral("cpu");
        return engine;
    }

private slots:
    void initTestCase()
    {
        TestSupport::setAppNames();
        f = std::make_unique<ChatFixture>();
        QVERIFY(f->ok());
        LlamaContext::installLogHandler();
        LlamaContext::initBackend();
        const QString dir = f->home.makeDir(QStringLiteral("models"));
        m_model = TestSupport::makeTinyGguf(dir);
        TestSupport::TinyGgufOptions wide;
        wide.trainingContext = 32768;
        m_wideModel = TestSupport::makeTinyGguf(dir, wide);
        QVERIFY(!m_model.isEmpty() && !m_wideModel.isEmpty());
        m_meeting = f->add("Planning", {"We start with the budget.", "The budget grows by ten percent.", "Agreed."},
                           "Budget grows.", 0, QDate(2024, 3, 1), {"S1", "S2"});
        m_other = f->add("Other", {"Something else entirely."});
    }

    void cleanupTestCase()
    {
        f.reset();
        LlamaContext::freeBackend();
    }

    void cleanup() { m_hold = false; }

    // The worker on this thread: a short transcript is answered whole with the
    // engine's context size; one beyond the ceiling from excerpts with a context
    // of min(ceiling, 16384). A stop at the mode ends it before generation.
    void workerModes()
    {
        ChatWorker worker;
        QSignalSpy mode(&worker, &ChatWorker::modeResolved);
        QSignalSpy tokens(&worker, &ChatWorker::tokenProduced);
        QSignalSpy finished(&worker, &ChatWorker::finished);
        QSignalSpy failed(&worker, &ChatWorker::failed);

        // The prompt is read as the bare library reads it, in full batches (one
        // here), though its transcript is kept for the next question, which reads
        // only what follows the transcript.
        const auto prefills = [](qsizetype mark) {
            QStringList out;
            for (const QByteArray &line : TestSupport::logText().mid(mark).split('\n'))
                if (const qsizetype at = line.indexOf("llama prefill: tokens "); at >= 0)
                    out.append(QString::fromUtf8(line.mid(at + 22)).section(QLatin1String(" in "), 0, 0));
            return out;
        };
        qsizetype mark = TestSupport::logText().size();
        worker.generate(workerRequest(m_wideModel, QStringLiteral("We agreed on the budget."), 1));
        QCOMPARE(failed.size(), 0);
        QCOMPARE(mode.last().at(1).toString(), QStringLiteral("full"));
        QCOMPARE(mode.last().at(3).toInt(), 4096);
        QCOMPARE(finished.size(), 1);
        QVERIFY(tokens.size() >= 1);
        QCOMPARE(tokens.first().first().toULongLong(), 1ull);
        QVERIFY(!worker.context().prefixReused);
        const int prompt = worker.context().promptTokens;
        QCOMPARE(prefills(mark), QStringList{QStringLiteral("0..%1 of %1").arg(prompt)});
        mark = TestSupport::logText().size();
        worker.generate(workerRequest(m_wideModel, QStringLiteral("We agreed on the budget."), 2));
        QVERIFY(worker.context().prefixReused);
        const QStringList again = prefills(mark);
        QCOMPARE(again.size(), 1);
        const int restored = again.first().section(QLatin1String(".."), 0, 0).toInt();
        QVERIFY2(restored > prompt / 2 && prompt - restored < 40, qPrintable(again.first()));
        QCOMPARE(again.first(), QStringLiteral("%1..%2 of %2").arg(restored).arg(prompt));

        connect(&worker, &ChatWorker::modeResolved, &worker,
                [&worker](quint64 n) { worker.cancelThrough(n); });
        tokens.clear();
        for (const auto &[model, cap] : {std::pair{m_wideModel, 16384}, std::pair{m_model, 4096}}) {
            const quint64 n = quint64(finished.size()) + 1;
            ChatRequest r = workerRequest(model, words(60000), n);
            for (int i = 0; i < 400; ++i)
                r.segments.append({i * 3.0, i * 3.0 + 3, QStringLiteral("segment %1 about the budget").arg(i), {}});
            worker.generate(r);
            QCOMPARE(mode.last().at(1).toString(), QStringLiteral("excerpts"));
            QCOMPARE(mode.last().at(3).toInt(), cap);
            QCOMPARE(worker.lastAssembly().params.contextSize, cap);
            QVERIFY(worker.lastAssembly().messages.front().content.contains(QStringLiteral("] segment ")));
            QCOMPARE(finished.last().at(0).toULongLong(), n);
            QCOMPARE(finished.last().at(1).toString(), QString());
        }
        QCOMPARE(tokens.size(), 0);

        // A missing model: kind 1, no mode.
        mode.clear();
        worker.generate(workerRequest(QStringLiteral("/nonexistent/model.gguf"), QStringLiteral("x"), 10));
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(2).toInt(), 1);
        QVERIFY(!failed.first().at(1).toString().isEmpty());
        QCOMPARE(mode.size(), 0);
    }

    // After a crash on the GPU the next reply runs on the CPU when GPU layers are
    // asked for ("auto"), and nothing changes for "cpu"; the one-job mark is
    // cleared in both.
    void gpuCrashMark_data()
    {
        QTest::addColumn<int>("gpuLayers");
        QTest::addColumn<bool>("logged");
        QTest::newRow("auto") << -1 << true;
        QTest::newRow("cpu") << 0 << false;
    }
    void gpuCrashMark()
    {
        QFETCH(int, gpuLayers);
        QFETCH(bool, logged);
        EnginePolicy::reset();
        EnginePolicy::noteUncleanExit(QStringLiteral("llama-run-vulkan"), QStringLiteral("0.0.1"), true);
        QVERIFY(EnginePolicy::cpuForNextJob(QStringLiteral("llama")));
        const qsizetype mark = TestSupport::logText().size();
        ChatWorker worker;
        QSignalSpy finished(&worker, &ChatWorker::finished);
        ChatRequest r = workerRequest(m_model, QStringLiteral("short"), 1);
        r.params.gpuLayers = gpuLayers;
        r.params.backend = gpuLayers ? QStringLiteral("vulkan") : QString();
        worker.generate(r);
        QCOMPARE(finished.size(), 1);
        QVERIFY(worker.context().loadedBackend().isEmpty());
        QVERIFY(!EnginePolicy::cpuForNextJob(QStringLiteral("llama")));
        QCOMPARE(TestSupport::logText().mid(mark).contains(
                     "[ChatEngine] The app stopped on the GPU the last time; this reply runs on the CPU"),
                 logged);
        EnginePolicy::reset();
    }

    // A real answer streams, is stored beside its question and is remembered
    // the same; a stop mid-answer keeps the part seen so far.
    void answerAndStopMidAnswer()
    {
        auto engine = makeEngine();
        engine->setTranscriptionContext(QString(), m_meeting);
        QSignalSpy tokens(engine.get(), &ChatEngine::tokenReceived);
        QSignalSpy ready(engine.get(), &ChatEngine::responseReady);
        QSignalSpy complete(engine.get(), &ChatEngine::generationComplete);
        // Tokens decoded so far, read when the stop is asked: the worker goes on while
        // the window's thread is busy, so the stop is measured from its own moment.
        std::atomic<int> decoded{0};
        engine->worker()->context().faultHook = [&decoded](const char *step, const QString &) {
            if (qstrcmp(step, "decode") == 0)
                ++decoded;
            return false;
        };
        int decodedAtStop = -1;
        connect(engine.get(), &ChatEngine::tokenReceived, engine.get(), [&] {
            if (tokens.size() == 3) {
                engine->stopGeneration();
                decodedAtStop = decoded.load();
            }
        });
        engine->sendMessage(QStringLiteral("What grows?"));
        QVERIFY(complete.wait(120000));
        QCOMPARE(engine->contextMode(), QStringLiteral("full"));
        QCOMPARE(ready.size(), 1);
        QVERIFY(decodedAtStop >= 0);
        // The token under way when the stop came may still be taken, no more.
        QVERIFY2(engine->worker()->context().generatedTokens <= decodedAtStop + 1,
                 qPrintable(QStringLiteral("%1 tokens, %2 at the stop")
                                .arg(engine->worker()->context().generatedTokens)
                                .arg(decodedAtStop)));
        QCOMPARE(f->stored(m_meeting).size(), 2);
        QCOMPARE(f->stored(m_meeting).first(), QStringLiteral("user: What grows?"));
        QCOMPARE(remembered(*engine), f->stored(m_meeting));
        engine->clearHistory();
    }

    // A stop while the model loads, before any visible piece: the question is gone
    // from memory and store, with no error.
    void stopDuringModelLoad()
    {
        auto engine = makeEngine();
        engine->setTranscriptionContext(QString(), m_other);
        holdAt(*engine, "load");
        QSignalSpy ready(engine.get(), &ChatEngine::responseReady);
        QSignalSpy errors(engine.get(), &ChatEngine::errorOccurred);
        QSignalSpy complete(engine.get(), &ChatEngine::generationComplete);
        engine->sendMessage(QStringLiteral("Anything?"));
        QTRY_VERIFY_WITH_TIMEOUT(m_entered.load(), 20000);
        QCOMPARE(f->stored(m_other), QStringList{"user: Anything?"});
        engine->stopGeneration();
        m_hold = false;
        QVERIFY(complete.wait(60000));
        QCOMPARE(ready.size() + errors.size(), 0);
        QVERIFY(f->stored(m_other).isEmpty());
        QVERIFY(engine->history().isEmpty());
        QVERIFY(!engine->generating());
    }

    // A new recording and question while the old request still runs: the old one's
    // results reach neither; then a model change lands behind the cancelled
    // request, and the next question fails to load with the kind-1 text.
    void resetAndModelChangeWhileRunning()
    {
        auto engine = makeEngine();
        engine->setTranscriptionContext(QString(), m_meeting);
        holdAt(*engine, "prefill");
        QSignalSpy ready(engine.get(), &ChatEngine::responseReady);
        QSignalSpy complete(engine.get(), &ChatEngine::generationComplete);
        QSignalSpy errors(engine.get(), &ChatEngine::errorOccurred);
        engine->sendMessage(QStringLiteral("Old question?"));
        QTRY_VERIFY_WITH_TIMEOUT(m_entered.load(), 60000);

        engine->setTranscriptionContext(QString(), m_other);
        QVERIFY(!engine->generating());
        engine->setModelPath(QStringLiteral("/nonexistent/new.gguf")); // as the shell does once generating ends
        engine->sendMessage(QStringLiteral("New question?"));
        m_hold = false;
        QVERIFY(complete.wait(60000));
        QCOMPARE(ready.size(), 0);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().first().toString(),
                 QStringLiteral("The AI model could not be loaded. Check the AI Models section in Settings."));
        QVERIFY(f->stored(m_other).isEmpty());
        QCOMPARE(f->stored(m_meeting), QStringList{"user: Old question?"});
        QVERIFY(!engine->worker()->context().isLoaded());
        QVERIFY(!TestSupport::logText().contains("release ignored while a request runs"));
        f->store->clearChatMessages(m_meeting);
    }

    // A question too long for the context: the kind-4 text, the question removed.
    void questionTooLong()
    {
        auto engine = makeEngine();
        engine->setTranscriptionContext(QString(), m_other);
        QSignalSpy errors(engine.get(), &ChatEngine::errorOccurred);
        QSignalSpy complete(engine.get(), &ChatEngine::generationComplete);
        engine->sendMessage(words(6000));
        QVERIFY(complete.wait(60000));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().first().toString(),
                 QStringLiteral("This transcript is too long for the AI chat on this computer. Try a more specific question."));
        QVERIFY(f->stored(m_other).isEmpty());
        QVERIFY(engine->history().isEmpty());
    }

    // A model whose chat template cannot be applied: the answer says so and where to
    // choose another file, not "try again", which cannot help; the question is not kept.
    // The file is kept, marked for its model's row, and the next question on it says the
    // same (not that the model could not be loaded).
    void unusableChatTemplate()
    {
        TestSupport::TinyGgufOptions unknown;
        unknown.chatTemplate = TestSupport::TinyGgufOptions::Template::Unknown;
        const QString model = TestSupport::makeTinyGguf(f->home.makeDir(QStringLiteral("models")), unknown);
        QVERIFY(!model.isEmpty());
        auto engine = std::make_unique<ChatEngine>(model);
        engine->setRecordingManager(f->store.get());
        engine->computeDevice = QStringLiteral("cpu");
        engine->setTranscriptionContext(QString(), m_other);
        QSignalSpy errors(engine.get(), &ChatEngine::errorOccurred);
        QSignalSpy complete(engine.get(), &ChatEngine::generationComplete);
        engine->sendMessage(QStringLiteral("What was decided?"));
        const QString said = QStringLiteral("The AI model's chat template can't be used, so the AI can't answer. "
                                            "Choose another model file for \"Summarization Model\" in Settings.");
        QVERIFY(complete.wait(60000));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().first().toString(), said);
        QVERIFY(f->stored(m_other).isEmpty());
        QVERIFY(engine->history().isEmpty());
        QVERIFY(DamagedModels::chatTemplateRefused(model));
        QVERIFY(QFileInfo(model).size() > 0);

        engine->sendMessage(QStringLiteral("And who does it?"));
        QVERIFY(complete.wait(60000));
        QCOMPARE(errors.size(), 2);
        QCOMPARE(errors.last().first().toString(), said);
    }

    // A worker that does not stop cannot hold the engine's end beyond about 10 s.
    void destructorIsBounded()
    {
        auto engine = makeEngine();
        engine->setTranscriptionContext(QString(), m_other);
        holdAt(*engine, "load");
        engine->sendMessage(QStringLiteral("Anything?"));
        QTRY_VERIFY_WITH_TIMEOUT(m_entered.load(), 20000);
        QElapsedTimer timer;
        timer.start();
        engine.reset();
        QVERIFY2(timer.elapsed() >= 9000 && timer.elapsed() < 13000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(TestSupport::logText().contains("[ChatEngine] worker thread did not stop in time"));
        m_hold = false;
        QTest::qWait(1000); // the abandoned thread ends before the backend goes
        f->store->clearChatMessages(m_other);
    }
};

QTEST_GUILESS_MAIN(TestChatModel)
#include "tst_chat_model.moc"
