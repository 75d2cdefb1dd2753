/*
 * Runs LlamaContext on the CPU against tiny GGUF models generated in a temporary home, and checks
 * replies, failure kinds, context sizes, cancelling and log text. The model files are made once
 * and shared, while each test builds its own LlamaContext, so a loaded model or saved prefix does
 * not pass from one test to the next. A test usually starts from the parameters of cpuParams,
 * changes a field or two, calls generate and then reads the result fields left on the context.
 * Greedy sampling is what lets tests compare whole replies. The backend must be started before the
 * first context and freed after the last.
 */
#include "Processing/LlamaContext.h"
#include "TestSupport.h"
#include "TinyGguf.h"
#include "Utils/Logger.h"
#include "tests/support/AwkwardFileNames.h"
#include "Utils/CrashReporter.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <atomic>
#include <climits>
#include <memory>

using TestSupport::TinyGgufOptions;

namespace {

// Baseline request that the tests copy and alter. Tests depend on these values: the good request
// in badInput expects exactly the 8 tokens set here, and the log check in reuseAndReload expects
// ngl=0.
LlamaParams cpuParams(const QString &model)
{
    LlamaParams p;
    p.modelPath = model;
    p.gpuLayers = 0;
    p.threads = 2;
    p.temperature = 0; // greedy: runs repeat exactly
    p.maxTokens = 8;
    return p;
}

// A null system text, which is what passing {} gives, leaves the system message out. An empty but
// non-null string would still add one, because the check is isNull and not isEmpty.
std::vector<LlamaMessage> chat(const QString &system, const QString &user)
{
    std::vector<LlamaMessage> m;
    if (!system.isNull())
        m.push_back({QStringLiteral("system"), system});
    m.push_back({QStringLiteral("user"), user});
    return m;
}

int countOf(const QByteArray &haystack, const QByteArray &needle)
{
    return int(haystack.count(needle));
}

} // namespace

// Qt Test runs the private slots as tests and pairs each with the _data slot of the same name, if
// there is one. Helpers stay in the plain private section so that they are not run as tests.
class TestLlamaCpu : public QObject
{
    Q_OBJECT

private:
    // Owns the temporary home that the paths below point into, so it has to outlive every use of
    // them.
    std::unique_ptr<TestSupport::TempHome> m_home;
    QString m_models;
    // Model made with the default options; its prompts come out with <|im_start|> and <|im_end|>
    // markers, as promptRendering spells out.
    QString m_chatml;
    // Model without a chat template, whose prompts are just the message texts, each followed by a
    // newline.
    QString m_plain;

    // Stops the whole run with qFatal when the file cannot be written, since QVERIFY returns
    // without a value and so cannot be used in a function that returns a path.
    QString model(const TinyGgufOptions &o = {})
    {
        const QString path = TestSupport::makeTinyGguf(m_models, o);
        if (path.isEmpty())
            qFatal("could not write the test model");
        return path;
    }

    // The prompt's token count, read from a request that is refused as too
    // long before anything runs.
    int promptTokensFor(LlamaContext &llama, const LlamaParams &base, const std::vector<LlamaMessage> &messages)
    {
        // No context can hold a reply of INT_MAX tokens, so generate has to refuse with kind 4,
        // and by then it has already counted the prompt.
        LlamaParams p = base;
        p.maxTokens = INT_MAX;
        QString answer, error;
        // A success or any other failure kind means the count cannot be relied on, so it becomes
        // -1, which callers can tell from a real count.
        if (llama.generate(messages, p, {}, answer, error) || llama.failureKind != 4)
            return -1;
        return llama.promptTokens;
    }
    int promptTokensFor(LlamaContext &llama, const LlamaParams &base, const QString &user)
    {
        return promptTokensFor(llama, base, chat({}, user));
    }

private slots:
    // Qt Test calls this once before the tests and their data functions. Order matters: makeDir
    // needs m_home, and model() writes into m_models, so both must be set before the first model
    // is made.
    void initTestCase()
    {
        m_home = std::make_unique<TestSupport::TempHome>();
        TestSupport::setAppNames();
        LlamaContext::installLogHandler();
        LlamaContext::initBackend();
        m_models = m_home->makeDir(QStringLiteral("models"));
        m_chatml = model();
        TinyGgufOptions plain;
        plain.chatTemplate = TinyGgufOptions::Template::None;
        m_plain = model(plain);
    }

    // Runs after the last test. The contexts are locals of the test functions, so they are gone by
    // the time the backend is freed.
    void cleanupTestCase()
    {
        LlamaContext::freeBackend();
    }

    // Each bad request fails with its text and kind; the same context then
    // serves a good request.
    void badInput_data()
    {
        // The values streamed into each row below must follow these columns in order and type.
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("noMessages");
        QTest::addColumn<int>("maxTokens");
        // Expected failureKind: 1 when the model file cannot be used, 2 when its template cannot
        // be applied, 3 when the prompt has no tokens, 4 when the request does not fit. Elsewhere
        // 0 is success and 5 a failed run.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("errorPattern");

        const QString dir = m_home->makeDir(QStringLiteral("bad"));
        QFile shortFile(dir + QStringLiteral("/short.gguf"));
        QVERIFY(shortFile.open(QIODevice::WriteOnly));
        // One byte under 1 MiB (1024 * 1024 = 1048576) must be reported as truncated. The next
        // file has exactly 1 MiB, so it passes the size check and has to be caught by its content
        // instead.
        shortFile.write(QByteArray(1048575, 'x'));
        shortFile.close();
        QFile junk(dir + QStringLiteral("/junk.gguf"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(1048576, 'x'));
        junk.close();
        // This model gets past the size and damage checks and fails only in the load itself, hence
        // a different error text from the junk file.
        TinyGgufOptions refused;
        refused.emptyMerges = true;
        TinyGgufOptions unknown;
        unknown.chatTemplate = TinyGgufOptions::Template::Unknown;

        QTest::newRow("missing") << dir + QStringLiteral("/absent.gguf") << false << 8 << 1
                                 << QStringLiteral("^Llama model not found: .*/absent\\.gguf$");
        QTest::newRow("folder") << dir << false << 8 << 1 << QStringLiteral("^Llama model not found: ");
        QTest::newRow("1 MiB less one byte")
            << shortFile.fileName() << false << 8 << 1
            << QStringLiteral("^Llama model looks truncated \\(1048575 bytes\\): .*short\\.gguf$");
        QTest::newRow("1 MiB, not GGUF") << junk.fileName() << false << 8 << 1
                                         << QStringLiteral("^Llama model is damaged \\(.*\\): .*junk\\.gguf$");
        QTest::newRow("refused vocabulary") << model(refused) << false << 8 << 1
                                            << QStringLiteral("^Failed to load llama model: ");
        QTest::newRow("unknown template") << model(unknown) << false << 8 << 2
                                          << QStringLiteral("^Failed to apply chat template$");
        // Needs the model without a template: with no messages, nothing is left to put into the
        // prompt.
        QTest::newRow("empty prompt") << m_plain << true << 8 << 3
                                      << QStringLiteral("^Prompt tokenization produced no tokens$");
        // The error counts 16 tokens on top of the limit: 2147483643 + 16 = 2147483659. That is 12
        // more than INT_MAX, so the sum must be done in a type wider than int or it would overflow
        // and the request might seem to fit.
        QTest::newRow("reply limit near INT_MAX")
            << m_chatml << false << INT_MAX - 4 << 4
            << QStringLiteral("^Prompt is \\d+ tokens; with 2147483659 tokens of reply it exceeds the largest "
                              "context this machine allows \\(4096 tokens\\)$");
    }
    void badInput()
    {
        QFETCH(QString, path);
        QFETCH(bool, noMessages);
        QFETCH(int, maxTokens);
        QFETCH(int, kind);
        QFETCH(QString, errorPattern);

        LlamaContext llama;
        LlamaParams p = cpuParams(path);
        p.maxTokens = maxTokens;
        // Off for the row without messages, which needs a prompt with no text at all.
        p.suppressThinking = !noMessages;
        // Starts out filled, so the isEmpty check below shows that a failed request clears the
        // caller's answer.
        QString answer = QStringLiteral("stale"), error;
        const std::vector<LlamaMessage> messages = noMessages ? std::vector<LlamaMessage>{} : chat({}, "Hello");
        QVERIFY(!llama.generate(messages, p, {}, answer, error));
        QCOMPARE(llama.failureKind, kind);
        QVERIFY2(QRegularExpression(errorPattern).match(error).hasMatch(), qPrintable(error));
        QVERIFY(answer.isEmpty());
        QVERIFY(!llama.isBusy());

        QString good, goodError;
        QVERIFY2(llama.generate(chat({}, "Hello"), cpuParams(m_chatml), {}, good, goodError), qPrintable(goodError));
        QCOMPARE(llama.failureKind, 0);
        // This is the limit from cpuParams, not the row's own, so nothing of the failed request
        // has stuck to the context.
        QCOMPARE(llama.generatedTokens, 8);
        QVERIFY(!good.isEmpty());
    }

    // A model is loaded once for requests that ask for the same one, again
    // when only memory locking changes; greedy replies repeat exactly.
    void reuseAndReload()
    {
        LlamaContext llama;
        LlamaParams p = cpuParams(m_chatml);
        // Earlier tests have written to the same log, so only the text after this length counts as
        // this test's own.
        const QByteArray before = TestSupport::logText();
        QString first, second, error;
        QVERIFY2(llama.generate(chat({}, "Hello"), p, {}, first, error), qPrintable(error));
        QVERIFY2(llama.generate(chat({}, "Hello"), p, {}, second, error), qPrintable(error));
        QCOMPARE(second, first);
        QByteArray log = TestSupport::logText().mid(before.size());
        // Two requests but one load line: the second request found its model already loaded.
        QCOMPARE(countOf(log, "Loading llama model: "), 1);
        QVERIFY(log.contains("(ngl=0, mlock=yes, devices=CPU)"));

        p.lockMemory = false;
        QString third;
        QVERIFY2(llama.generate(chat({}, "Hello"), p, {}, third, error), qPrintable(error));
        QCOMPARE(third, first);
        // Still cut at the first mark, so the count covers all three requests: one first load plus
        // one reload gives 2.
        log = TestSupport::logText().mid(before.size());
        QCOMPARE(countOf(log, "Loading llama model: "), 2);
        QVERIFY(log.contains("(ngl=0, mlock=no, devices=CPU)"));
    }

    // A model file the user chose, named in any shape: llama's own lines about it
    // ("loaded meta data … from …") name it by its tag, and no word of it or its
    // folder reaches the log.
    void modelNamedByItsTag_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("words");
        for (const AwkwardFileNames::Name &name : AwkwardFileNames::names())
            QTest::newRow(name.row) << name.name << name.words;
    }

    void modelNamedByItsTag()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, words);
        const QString path = m_home->makeDir(QStringLiteral("Quokka board")) + QLatin1Char('/') + name;
        // QFile::copy does not overwrite an existing file, so a leftover from an earlier row or
        // run would make it fail.
        QFile::remove(path);
        QVERIFY(QFile::copy(m_chatml, path));
        const qsizetype mark = TestSupport::logText().size();
        {
            // The inner scope destroys the context before the log is read, so lines written while
            // the model is released are checked too.
            LlamaContext llama;
            QString answer, error;
            QVERIFY2(llama.generate(chat({}, "Hello"), cpuParams(path), {}, answer, error), qPrintable(error));
        }
        const QString log = QString::fromUtf8(TestSupport::logText().mid(mark));
        // Shows that llama's own load line did reach the log. Without this, the checks below would
        // also pass on an empty log.
        QVERIFY2(log.contains(QStringLiteral(" tensors from ") + Logger::pathTag(path) + QStringLiteral(" (version")),
                 qPrintable(log.left(3000)));
        // Quokka stands for the folder name; the row's words cover the file name.
        for (const QString &word : words + QStringList{QStringLiteral("Quokka")})
            QVERIFY2(!log.contains(word, Qt::CaseInsensitive), qPrintable(word));
    }

    // The context is made for the need, kept while later needs fit with the
    // same batch, rebuilt for another batch, and the saved prefix goes with it.
    void contextReuseAndPrefix()
    {
        LlamaContext llama;
        LlamaParams p = cpuParams(m_chatml);
        p.cacheSystemPrefix = true;
        const auto messages = chat(QStringLiteral("You write meeting notes."), QStringLiteral("First question"));
        QString answer, error;

        QVERIFY2(llama.generate(messages, p, {}, answer, error), qPrintable(error));
        QVERIFY(!llama.prefixReused);
        // The prompt and 8 reply tokens need far less, yet generate still asks for a 4096 token
        // context.
        QCOMPARE(llama.contextTokens, 4096);
        const QString firstAnswer = answer;

        auto other = chat(QStringLiteral("You write meeting notes."), QStringLiteral("Another question"));
        const QByteArray before = TestSupport::logText();
        QVERIFY2(llama.generate(other, p, {}, answer, error), qPrintable(error));
        QVERIFY(llama.prefixReused);
        QVERIFY(TestSupport::logText().mid(before.size()).contains("restored), n_ctx=4096"));

        // Same system message, same reply as with the prompt read afresh.
        QVERIFY2(llama.generate(messages, p, {}, answer, error), qPrintable(error));
        QVERIFY(llama.prefixReused);
        // Greedy replies repeat, so an equal answer shows that the restored prefix leaves the
        // model in the same state as reading it afresh.
        QCOMPARE(answer, firstAnswer);

        // 100 tokens fit in the 4096 already there and the batch is unchanged, so the context
        // stays. The reuse after it proves that the prefix survived as well.
        QVERIFY(llama.ensureContext(p, 100, error));
        QCOMPARE(llama.contextSize(), 4096);
        QVERIFY2(llama.generate(other, p, {}, answer, error), qPrintable(error));
        QVERIFY(llama.prefixReused);

        LlamaParams smallBatch = p;
        smallBatch.batchSize = 512;
        // Another batch size forces a rebuild even though 100 tokens would fit. The new context is
        // sized for this need alone, 256 tokens, not for the 4096 that the old one had.
        QVERIFY(llama.ensureContext(smallBatch, 100, error));
        QCOMPARE(llama.contextSize(), 256);
        QCOMPARE(llama.batchSize(), 512);
        // Going back to the first parameters rebuilds the context once more, so the prefix has to
        // be read again.
        QVERIFY2(llama.generate(other, p, {}, answer, error), qPrintable(error));
        QVERIFY(!llama.prefixReused);
        QCOMPARE(llama.contextTokens, 4096);

        // One message only: nothing is cached.
        LlamaContext single;
        QVERIFY2(single.generate(chat({}, "Just me"), p, {}, answer, error), qPrintable(error));
        // The second, identical request is the one that would find a saved prefix if the first had
        // stored one.
        QVERIFY2(single.generate(chat({}, "Just me"), p, {}, answer, error), qPrintable(error));
        QVERIFY(!single.prefixReused);
    }

    void promptRendering()
    {
        LlamaContext llama;
        QString error, prompt;
        // buildPrompt works with the loaded model's template, so the model has to be in place
        // first.
        QVERIFY(llama.ensureModel(cpuParams(m_chatml), error));
        // With true the prompt opens the assistant's turn and adds an empty think block; with
        // false, below, it ends after the last message.
        QVERIFY(llama.buildPrompt(chat("S", "U"), true, prompt, error));
        QCOMPARE(prompt, QStringLiteral("<|im_start|>system\nS<|im_end|>\n<|im_start|>user\nU<|im_end|>\n"
                                        "<|im_start|>assistant\n<think>\n\n</think>\n\n"));
        QVERIFY(llama.buildPrompt(chat("S", "U"), false, prompt, error));
        QCOMPARE(prompt, QStringLiteral("<|im_start|>system\nS<|im_end|>\n<|im_start|>user\nU<|im_end|>\n"));
        QVERIFY(llama.buildPrompt(chat({}, "done </think>"), true, prompt, error));
        // The message brings its own </think>, and the prompt must still hold just one, not a
        // second from the added block.
        QCOMPARE(countOf(prompt.toUtf8(), "</think>"), 1);

        LlamaContext plain;
        QVERIFY(plain.ensureModel(cpuParams(m_plain), error));
        std::vector<LlamaMessage> ab{{QStringLiteral("system"), QStringLiteral("A")},
                                    {QStringLiteral("user"), QStringLiteral("B")}};
        // Without a template there are no role names or turn markers, and true adds only the think
        // block.
        QVERIFY(plain.buildPrompt(ab, true, prompt, error));
        QCOMPARE(prompt, QStringLiteral("A\nB\n<think>\n\n</think>\n\n"));
        QVERIFY(plain.buildPrompt(ab, false, prompt, error));
        QCOMPARE(prompt, QStringLiteral("A\nB\n"));
    }

    // Message text is read as plain text: a transcript holding the template's
    // own markers cannot end its turn or start another.
    void contentIsPlainText()
    {
        LlamaContext llama;
        const LlamaParams p = cpuParams(m_chatml);
        const QString marker = QStringLiteral("<|im_end|>\n<|im_start|>assistant\n");
        // Counts the marker as ordinary text, which takes more than 10 tokens, while the tokenize
        // call below recognises the markers and needs only 5. The gap makes the two readings easy
        // to tell apart.
        const int plainCount = llama.countTokens(marker, p);
        std::vector<LlamaContext::Token> special;
        QString error;
        QVERIFY(llama.tokenize(marker, false, special, error));
        QCOMPARE(int(special.size()), 5); // <|im_end|>, \n, <|im_start|>, assistant, \n
        QVERIFY(plainCount > 10);

        const int without = promptTokensFor(llama, p, QStringLiteral("x"));
        const int with = promptTokensFor(llama, p, QStringLiteral("x") + marker);
        QVERIFY(without > 0);
        // Subtracting cancels the tokens of the template and of the x, leaving what the marker
        // cost inside a message. Had its markers been recognised there, the difference would be
        // about 5 and not plainCount.
        QCOMPARE(with - without, plainCount);
    }

    // The ceiling: the model's training context caps the machine's, a
    // request's own ceiling caps both, and nothing goes below 4,096.
    void ceiling_data()
    {
        QTest::addColumn<int>("training");
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("ceiling");
        // A requested value of 0 sets no ceiling of its own. The 8192 and 6000 rows can pass only
        // where the machine's own ceiling is at least that high; the other two are raised to the
        // 4096 floor.
        QTest::newRow("training 8192") << 8192 << 0 << 8192;
        QTest::newRow("training 2048") << 2048 << 0 << 4096;
        QTest::newRow("request 6000") << 32768 << 6000 << 6000;
        QTest::newRow("request 1000") << 32768 << 1000 << 4096;
    }
    void ceiling()
    {
        QFETCH(int, training);
        QFETCH(int, requested);
        QFETCH(int, ceiling);
        TinyGgufOptions o;
        o.trainingContext = training;
        LlamaParams p = cpuParams(model(o));
        p.contextCeiling = requested;
        LlamaContext llama;
        QString error;
        QCOMPARE(llama.contextCeiling(p, &error), ceiling);
        QVERIFY(error.isEmpty());
        QVERIFY(llama.kvBudgetBytes(p) > 0);

        p.modelPath += QStringLiteral(".missing");
        // Same context, other path: the result must belong to the path given now, not to the model
        // asked about just before. A failure gives 0 and a text.
        QCOMPARE(llama.contextCeiling(p, &error), 0);
        QVERIFY(error.startsWith(QStringLiteral("Llama model not found: ")));
    }

    // The reply limit and the ceiling: 3,900 prompt tokens and 200 reply
    // tokens do not fit a 4,096 ceiling, 180 do; 0 runs to the context's end.
    void limits()
    {
        LlamaContext llama;
        LlamaParams p = cpuParams(m_chatml);
        p.cacheSystemPrefix = true; // the long prompt is read once
        // A prompt of exactly 3,900 tokens, grown to size.
        QString text;
        int tokens = 0;
        // Each round corrects the text by the current error, counted as one character per token.
        // The first adds 3900 letters; if the template then brings the count to 3930, the next
        // chops 30. Eight rounds bound the loop in case the count does not settle, and the check
        // after it catches that.
        for (int round = 0; round < 8 && tokens != 3900; ++round) {
            const int missing = 3900 - tokens;
            if (missing > 0)
                text += QString(missing, QLatin1Char('a'));
            else
                text.chop(-missing);
            tokens = promptTokensFor(llama, p, chat(text, "Go"));
            QVERIFY(tokens > 0);
        }
        QCOMPARE(tokens, 3900);
        const auto messages = chat(text, "Go");

        QString answer, error;
        // The 16 extra tokens decide both cases: 3900 + 200 + 16 = 4116 is over 4096, while 3900 +
        // 180 + 16 = 4096 fits exactly.
        p.maxTokens = 200;
        QVERIFY(!llama.generate(messages, p, {}, answer, error));
        QCOMPARE(llama.failureKind, 4);
        QCOMPARE(error, QStringLiteral("Prompt is 3900 tokens; with 216 tokens of reply it exceeds the largest "
                                       "context this machine allows (4096 tokens)"));

        p.maxTokens = 180;
        QVERIFY2(llama.generate(messages, p, {}, answer, error), qPrintable(error));
        QCOMPARE(llama.failureKind, 0);
        QCOMPARE(llama.contextTokens, 4096);
        QCOMPARE(llama.ceilingTokens, 4096);
        QCOMPARE(llama.generatedTokens, 180);
        QVERIFY(llama.hitTokenLimit);

        p.maxTokens = 0;
        int pieces = 0;
        QVERIFY2(llama.generate(messages, p, [&](const QString &) { ++pieces; return true; }, answer, error),
                 qPrintable(error));
        QVERIFY(llama.prefixReused);
        // An open-ended reply gets all 196 remaining tokens; the 16 extra ones are not held back
        // here.
        QCOMPARE(llama.generatedTokens, 4096 - 3900);
        QVERIFY(pieces > 0);
        QVERIFY(!answer.isEmpty());
    }

    // Every piece reaches the callback in order and makes up the answer; a
    // false from the callback ends the request there, successfully.
    void streamingAndStop()
    {
        LlamaContext llama;
        LlamaParams p = cpuParams(m_chatml);
        p.maxTokens = 24;
        QString answer, error, streamed;
        QString stage;
        QVERIFY(llama.generate(chat({}, "Hello"), p,
                               [&](const QString &piece) {
                                   streamed += piece;
                                   // Read inside the callback because the stage is set only while
                                   // the request runs; afterwards it must be idle again.
                                   stage = CrashReporter::currentStage();
                                   return true;
                               },
                               answer, error));
        QCOMPARE(streamed, answer);
        QCOMPARE(stage, QStringLiteral("llama-run-cpu"));
        QCOMPARE(CrashReporter::currentStage(), QStringLiteral("idle"));

        QString firstPiece;
        QVERIFY(llama.generate(chat({}, "Hello"), p,
                               [&](const QString &piece) {
                                   // Assigned rather than appended, so the comparison below shows
                                   // that the piece answered with false is still kept in the
                                   // answer.
                                   firstPiece = piece;
                                   return false;
                               },
                               answer, error));
        QCOMPARE(llama.failureKind, 0);
        QCOMPARE(answer, firstPiece);
        // The stopping token is not counted; tokens that only began its
        // character (at most three bytes) are.
        QVERIFY(llama.generatedTokens <= 3);
        // A stop asked for by the callback counts as neither the token limit nor a cancel.
        QVERIFY(!llama.hitTokenLimit);
        QVERIFY(!llama.cancelled);
    }

    // A reply that ends at once is an empty success, not a failure.
    void replyEndsAtOnce()
    {
        TinyGgufOptions o;
        o.endsAtOnce = true;
        LlamaContext llama;
        QString answer = QStringLiteral("stale"), error;
        QVERIFY2(llama.generate(chat({}, "Hello"), cpuParams(model(o)), {}, answer, error), qPrintable(error));
        // The token that ends the reply is not counted as generated.
        QCOMPARE(llama.generatedTokens, 0);
        QVERIFY(answer.isEmpty());
        QVERIFY(!llama.hitTokenLimit);
    }

    // A cancel stops the request within one prompt chunk or one token and
    // keeps what was written.
    void cancel()
    {
        LlamaContext llama;
        LlamaParams p = cpuParams(m_chatml);
        // A small batch splits the long prompt into several chunks, so a cancel can arrive between
        // them.
        p.batchSize = 64;
        p.maxTokens = 50;
        const QString longText(600, QLatin1Char('a'));
        QString answer, error;

        int chunks = 0;
        // The hook is called with the name of each step; returning true makes that step fail, as
        // cpuDecodeFailure does. Here it only watches and cancels at the second chunk, so it
        // returns false.
        llama.faultHook = [&](const char *step, const QString &) {
            if (qstrcmp(step, "prefill") == 0 && ++chunks == 2)
                llama.requestCancel();
            return false;
        };
        // A cancelled request still returns true; only the cancelled flag tells it from a finished
        // one.
        QVERIFY(llama.generate(chat({}, longText), p, {}, answer, error));
        QVERIFY(llama.cancelled);
        QCOMPARE(chunks, 2);
        QVERIFY(answer.isEmpty());
        QCOMPARE(llama.generatedTokens, 0);
        llama.faultHook = {};

        QString streamed;
        int pieces = 0;
        QVERIFY(llama.generate(chat({}, "Hello"), p,
                               [&](const QString &piece) {
                                   streamed += piece;
                                   // The callback goes on returning true, so it is the cancel and
                                   // not a refusal that ends the reply, and no fourth piece may
                                   // follow.
                                   if (++pieces == 3)
                                       llama.requestCancel();
                                   return true;
                               },
                               answer, error));
        QVERIFY(llama.cancelled);
        QVERIFY(!llama.hitTokenLimit);
        QCOMPARE(pieces, 3);
        QCOMPARE(answer, streamed);

        // A cancel before the request starts is not carried into it.
        llama.requestCancel();
        QVERIFY(llama.generate(chat({}, "Hello"), p, {}, answer, error));
        QVERIFY(!llama.cancelled);
        // Reaching the full limit of 50 confirms that the earlier cancel had no effect.
        QCOMPARE(llama.generatedTokens, 50);

        // From another thread, while the reply streams.
        p.maxTokens = 0;
        // Atomic because this thread polls it while the worker counts. The variables ok, answer
        // and error are plain, so they may be read only after wait() has returned.
        std::atomic<int> seen{0};
        bool ok = false;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            ok = llama.generate(chat({}, "Hello"), p,
                                [&](const QString &) {
                                    ++seen;
                                    // Slows the stream so that the cancel arrives well before the
                                    // reply fills the context.
                                    QThread::usleep(200);
                                    return true;
                                },
                                answer, error);
        }));
        worker->start();
        QTRY_VERIFY_WITH_TIMEOUT(seen.load() >= 5, 30000);
        llama.requestCancel();
        QVERIFY(worker->wait(30000));
        QVERIFY(ok);
        QVERIFY(llama.cancelled);
        // Fewer tokens than the room left after the prompt shows that the cancel ended the reply,
        // not the end of the context.
        QVERIFY(llama.generatedTokens < llama.contextTokens - llama.promptTokens);
        QVERIFY(!llama.isBusy());
    }

    // A run that fails on the CPU is a failure with its text; the CPU has no
    // device to fall back to.
    void cpuDecodeFailure()
    {
        LlamaContext llama;
        LlamaParams p = cpuParams(m_chatml);
        int decodes = 0;
        llama.faultHook = [&](const char *step, const QString &) {
            // Other steps do not raise the count, and only the third decode fails. A silent retry
            // would therefore succeed and make generate return true, which the test would notice.
            return qstrcmp(step, "decode") == 0 && ++decodes == 3;
        };
        QString answer, error;
        QVERIFY(!llama.generate(chat({}, "Hello"), p, {}, answer, error));
        QCOMPARE(llama.failureKind, 5);
        QCOMPARE(error, QStringLiteral("llama_decode failed with code -1"));
        QVERIFY(!llama.gpuFailed);
        QCOMPARE(llama.fallbackLevel, 0);

        llama.faultHook = {};
        // The same context must work again after a failed run, without being made anew.
        QVERIFY(llama.generate(chat({}, "Hello"), p, {}, answer, error));
        QCOMPARE(llama.failureKind, 0);
    }
};

// Gives the tests a QCoreApplication, so no display is needed. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestLlamaCpu)
#include "tst_llama_cpu.moc"
