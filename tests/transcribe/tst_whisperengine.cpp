// The whisper engine on the generated model: a job's signals and result, its
// decoding settings and prompt, cancelling, bad input and model reuse.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTest>

#include "EngineFixture.h"
#include "tests/support/AwkwardFileNames.h"

using namespace EngineTest;

// Runs the engine on a small generated model and clip and checks what it signals, logs and
// returns. Most tests copy the shared configuration, change a field, build an engine and pass a
// task to run, which collects events, progress, live lists, checkpoints and the outcome in one
// Run. Log checks take a mark first and read only what was written after it. Other tests call the
// prompt, fingerprint, decoding and sentence-end functions directly. The clip, model and whisper
// log handler are set up once in initTestCase, and a fault plan set for one run must be cleared
// before the next.
class TestWhisperEngine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void runReportsInOrder();
    void decodingStrategyByLength();
    void languageHashedAsWrittenUsedTrimmed();
    void vocabularyCutToTokenBudget_data();
    void vocabularyCutToTokenBudget();
    void cancelStopsAndNextJobRuns();
    void badInput_data();
    void badInput();
    void shortAudioIsNotDecoded();
    void modelNamedByItsTag_data();
    void modelNamedByItsTag();
    void modelReusedUntilItsKeyChanges();
    void segmentsUpToSentenceEnd_data();
    void segmentsUpToSentenceEnd();

private:
    WhisperConfig config() const;
    TestSupport::TempHome m_home;
    SpokenClip m_clip;
};

WhisperConfig TestWhisperEngine::config() const
{
    return engineConfig(m_clip.model);
}

void TestWhisperEngine::initTestCase()
{
    TestSupport::setAppNames();
    Logger::instance(); // the log file lives in this test's home
    WhisperEngine::installLogHandler(); // whisper's own lines go there too, as in the program
    const QString failure = makeSpokenClip(m_home.path(), m_clip);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestWhisperEngine::runReportsInOrder()
{
    WhisperEngine engine(config());
    const Run r = run(engine, task(m_clip.speech));
    QVERIFY2(r.completed(), qPrintable(r.failure));
    QCOMPARE(r.events.first(), QStringLiteral("started"));
    // A job ends exactly once, either way; a second ending would show up here as a count of 2.
    QCOMPARE(r.events.count(QStringLiteral("completed")) + r.events.count(QStringLiteral("failed")), 1);

    // Progress only grows and ends at 100, just before the completion.
    for (int i = 1; i < r.progress.size(); ++i)
        QVERIFY(r.progress.at(i) >= r.progress.at(i - 1));
    QCOMPARE(r.progress.last(), 100);
    QCOMPARE(r.events.at(r.events.size() - 2), QStringLiteral("progress"));

    // Each live list comes with its checkpoint batch; the batches number the
    // segments without gaps and carry words, the live segments none.
    QVERIFY(r.checkpoints.size() >= 2);
    QCOMPARE(r.live.size(), r.checkpoints.size());
    // The index the next batch must start at. If the first batch holds 3 segments, the second has
    // to report firstIndex 3.
    int next = 0;
    QStringList texts;
    // Computed apart from the run, from the sample count and language, so every batch can be held
    // against the same value.
    const QString fingerprint = engine.jobFingerprint(m_clip.samples, QStringLiteral("en"), false);
    for (int b = 0; b < r.checkpoints.size(); ++b) {
        const TranscriptCheckpoint &c = r.checkpoints.at(b);
        QCOMPARE(c.firstIndex, next);
        QCOMPARE(c.fingerprint, fingerprint);
        QCOMPARE(c.language, QStringLiteral("en"));
        QCOMPARE(c.texts.size(), c.segments.size());
        QCOMPARE(r.live.at(b).size(), c.segments.size());
        for (int i = 0; i < c.segments.size(); ++i) {
            QVERIFY(r.live.at(b).at(i).words.isEmpty());
            QCOMPARE(r.live.at(b).at(i).text, c.segments.at(i).text);
            QVERIFY(!c.segments.at(i).words.isEmpty());
            for (const TranscriptionWord &w : c.segments.at(i).words) {
                QVERIFY(!w.text.isEmpty());
                QVERIFY(w.startTime <= w.endTime);
            }
        }
        next += int(c.segments.size());
        texts += c.texts;
    }
    for (int i = 0; i + 1 < r.events.size(); ++i)
        if (r.events.at(i) == QLatin1String("segments"))
            QCOMPARE(r.events.at(i + 1), QStringLiteral("checkpoint"));

    // Sentence fragments may be joined in the result; its text is the batches'.
    QVERIFY(!r.result.segments.isEmpty() && r.result.segments.size() <= next);
    // Joining may change how many segments there are but not the span they cover, so the outer
    // times still match the first and last batch.
    QCOMPARE(r.result.segments.first().startTime, r.checkpoints.first().segments.first().startTime);
    QCOMPARE(r.result.segments.last().endTime, r.checkpoints.last().segments.last().endTime);
    QCOMPARE(r.result.text, texts.join(QString()).trimmed());
    QCOMPARE(r.result.language, QStringLiteral("en"));
    // The cast comes before the division; whole-number division would drop the fraction of a
    // second.
    QCOMPARE(r.result.speechSeconds, double(m_clip.samples) / SharedAudio::kSampleRate);
    QVERIFY(!r.result.suspect);
    QCOMPARE(WhisperEngine::lastLoad().backend, QStringLiteral("cpu"));
    QCOMPARE(WhisperEngine::lastLoad().reason, QString());
}

// Checks the parameters without decoding anything. Audio of exactly 120 seconds still gets the
// beam search, and 120.1 already falls to the greedy strategy.
void TestWhisperEngine::decodingStrategyByLength()
{
    WhisperEngine engine(config());
    const whisper_full_params beam = engine.decodingParameters(120.0, 3, false);
    QCOMPARE(beam.strategy, WHISPER_SAMPLING_BEAM_SEARCH);
    QCOMPARE(beam.beam_search.beam_size, 5);
    QCOMPARE(beam.n_threads, 3);
    QVERIFY(beam.token_timestamps);
    QVERIFY(beam.suppress_nst);
    QVERIFY(!beam.vad);
    QCOMPARE(engine.decodingParameters(120.1, 3, false).strategy, WHISPER_SAMPLING_GREEDY);
}

// The language is trimmed and lower-cased for decoding, the log and the checkpoint's language
// field, while the fingerprint takes it as typed. Typing " EN " instead of "en" therefore makes a
// different job as far as resuming is concerned.
void TestWhisperEngine::languageHashedAsWrittenUsedTrimmed()
{
    WhisperConfig c = config();
    c.language = QStringLiteral(" EN ");
    WhisperEngine engine(c);
    const qsizetype mark = logMark();
    const Run r = run(engine, task(m_clip.speech));
    QVERIFY2(r.completed(), qPrintable(r.failure));
    QCOMPARE(r.checkpoints.first().fingerprint, engine.jobFingerprint(m_clip.samples, QStringLiteral(" EN "), false));
    // Shows that the spelling really changes the hash; without this the comparison above could not
    // tell the two rules apart.
    QVERIFY(r.checkpoints.first().fingerprint != engine.jobFingerprint(m_clip.samples, QStringLiteral("en"), false));
    QCOMPARE(r.checkpoints.first().language, QStringLiteral("en"));
    const QString log = logSince(mark);
    QVERIFY(log.contains(QStringLiteral("whisper: language set to en")));
    QVERIFY(log.contains(QStringLiteral("language=en")));
    // Primed in English.
    QVERIFY(engine.prompt(QStringLiteral("en")).startsWith(WhisperEngine::primingSentence(QStringLiteral("EN"))));
    // Every string starts with an empty one, so the check above would also pass if there were no
    // priming sentence. This pins down that there is one.
    QVERIFY(WhisperEngine::primingSentence(QStringLiteral("en")).startsWith(QStringLiteral("Hello. This is a recording")));

    // The fingerprint hashes the seven fields line by line.
    QByteArray lines = QByteArray::number(m_clip.samples) + "\nggml-tiny.bin\n" + QByteArray::number(QFileInfo(m_clip.model).size())
                       + "\n EN \n\n\n\n";
    // The fingerprint is the prefix "1:" and the first 32 hex digits of the SHA-256, half of the
    // full digest. A change to the fields or their order changes it, and checkpoints stored
    // earlier no longer match.
    QCOMPARE(engine.jobFingerprint(m_clip.samples, QStringLiteral(" EN "), false),
             QStringLiteral("1:") + QString::fromLatin1(QCryptographicHash::hash(lines, QCryptographicHash::Sha256).toHex().left(32)));
}

// The expected texts are worked out here from the token budget instead of being written down, so
// they follow the priming sentence if its wording changes.
void TestWhisperEngine::vocabularyCutToTokenBudget_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("vocabulary");
    QTest::addColumn<QString>("fitted");

    QStringList terms;
    // Term01 to Term30, padded to two digits so that every term has the same length.
    for (int i = 1; i <= 30; ++i)
        terms << QStringLiteral("Term%1").arg(i, 2, 10, QLatin1Char('0'));
    const QString all = terms.join(QStringLiteral(", ")) + QLatin1Char('.');
    // 192 tokens less the priming sentence's; the model's tokens are bytes.
    auto fitting = [&](const QString &language) {
        const int budget = 192 - int(WhisperEngine::primingSentence(language).toUtf8().size());
        // Whole terms are dropped from the end until the rest fits. With these terms n of them
        // take 8n - 1 bytes, so a full budget of 192 holds 24 (191 bytes) but not 25 (199).
        for (int n = int(terms.size()); n > 0; --n) {
            const QString fits = terms.mid(0, n).join(QStringLiteral(", ")) + QLatin1Char('.');
            if (fits.toUtf8().size() <= budget)
                return fits;
        }
        return QString();
    };
    // Guards the first two rows: if both languages had the same budget, they would test the same
    // thing.
    QVERIFY(fitting(QStringLiteral("xx")).size() > fitting(QStringLiteral("en")).size());
    QTest::newRow("english, cut term by term") << "en" << all << fitting(QStringLiteral("en"));
    QTest::newRow("no priming, a larger budget") << "xx" << all << fitting(QStringLiteral("xx"));
    QTest::newRow("all fit") << "en" << terms.mid(0, 3).join(QStringLiteral(", ")) + QLatin1Char('.')
                             << terms.mid(0, 3).join(QStringLiteral(", ")) + QLatin1Char('.');
    // There is no separator to cut at, so a term over the budget goes entirely, along with the
    // closing full stop.
    QTest::newRow("one long term disappears") << "en" << QString(150, QLatin1Char('z')) + QLatin1Char('.') << QString();
    QTest::newRow("nothing to fit") << "en" << QString() << QString();
}

void TestWhisperEngine::vocabularyCutToTokenBudget()
{
    QFETCH(QString, language);
    QFETCH(QString, vocabulary);
    QFETCH(QString, fitted);
    WhisperConfig c = config();
    c.vocabulary = vocabulary;
    WhisperEngine engine(c);
    QString error;
    // The budget is counted in the model's tokens, so the model has to be there before the prompt
    // is built.
    QVERIFY2(engine.ensureModelLoaded(&error), qPrintable(error));
    const qsizetype mark = logMark();
    QString got;
    const QString prompt = engine.prompt(language, &got);
    QCOMPARE(got, fitted);
    const QString priming = WhisperEngine::primingSentence(language);
    // Three cases: vocabulary alone without a priming sentence, priming alone when no term is
    // left, otherwise both with one space between. The space must not be left dangling in the
    // first two.
    QCOMPARE(prompt, priming.isEmpty() ? fitted : fitted.isEmpty() ? priming : priming + QLatin1Char(' ') + fitted);
    // The line is logged only when something was cut. Both counts are in characters and include
    // the final full stop.
    QCOMPARE(logSince(mark).contains(QStringLiteral("whisper: vocabulary cut from %1 to %2 characters").arg(vocabulary.size()).arg(fitted.size())),
             fitted.size() < vocabulary.size());
}

// The hook cancels whenever it is called, yet one batch is still delivered before the run stops.
// That batch is what a later run can resume from.
void TestWhisperEngine::cancelStopsAndNextJobRuns()
{
    WhisperEngine engine(config());
    WhisperEngine::GpuFaultPlan plan;
    plan.duringRun = [&engine] { engine.cancel(); };
    WhisperEngine::setGpuFaultPlanForTests(plan);
    const Run cancelled = run(engine, task(m_clip.speech));
    // Without this the hook would cancel the second run as well.
    WhisperEngine::setGpuFaultPlanForTests({});
    QCOMPARE(cancelled.failure, QStringLiteral("Transcription cancelled by user"));
    QCOMPARE(cancelled.checkpoints.size(), 1);
    QVERIFY(!engine.isRunning());

    // The same engine is used again on purpose: a cancel request left over from the first job
    // would end this one.
    const Run next = run(engine, task(m_clip.speech));
    QVERIFY2(next.completed(), qPrintable(next.failure));
}

// The last column tells whether the job got as far as its start signal. Paths and the model are
// checked before it, the content of the audio only after it, so an empty or unreadable recording
// fails as a started job.
void TestWhisperEngine::badInput_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("started");

    const QString dir = m_home.makeDir(QStringLiteral("bad"));
    const QString missing = dir + QStringLiteral("/missing.wav");
    const QString empty = dir + QStringLiteral("/empty.wav");
    QVERIFY(TestSupport::writeFile(empty, QByteArray()));
    const QString text = dir + QStringLiteral("/notes.wav");
    QVERIFY(TestSupport::writeFile(text, "not audio at all\n"));
    const QString small = dir + QStringLiteral("/small.bin");
    // One byte under 1 MiB, the largest file still reported as truncated.
    QVERIFY(TestSupport::writeFile(small, QByteArray(1048575, 'x')));
    const QString junk = dir + QStringLiteral("/junk.bin");
    // Exactly 1 MiB passes the size check, so the failure has to come from loading it.
    QVERIFY(TestSupport::writeFile(junk, QByteArray(1048576, 'x')));
    const QString half = dir + QStringLiteral("/half.bin");
    const QByteArray whole = TestSupport::readFile(m_clip.model);
    // Begins like a real model and then ends early, unlike the junk file, which is wrong from its
    // first byte.
    QVERIFY(TestSupport::writeFile(half, whole.left(whole.size() / 2)));

    QTest::newRow("input missing") << missing << m_clip.model << QStringLiteral("Input file does not exist: %1").arg(missing) << false;
    QTest::newRow("input is a folder") << dir << m_clip.model << QStringLiteral("Input file does not exist: %1").arg(dir) << false;
    // The audio loader's own message.
    QString emptyError, textError;
    // The loader is asked directly for its message, so the rows compare against whatever it says
    // and do not fix its wording here.
    QVERIFY(!SharedAudio::load(empty, &emptyError));
    QVERIFY(!SharedAudio::load(text, &textError));
    QVERIFY(!emptyError.isEmpty() && !textError.isEmpty());
    QTest::newRow("input empty") << empty << m_clip.model << emptyError << true;
    QTest::newRow("input not audio") << text << m_clip.model << textError << true;
    QTest::newRow("model missing") << m_clip.speech << dir + QStringLiteral("/none.bin") << QStringLiteral("Whisper model not found: %1/none.bin").arg(dir) << false;
    QTest::newRow("model is a folder") << m_clip.speech << dir << QStringLiteral("Whisper model not found: %1").arg(dir) << false;
    QTest::newRow("model under 1 MiB") << m_clip.speech << small << QStringLiteral("Whisper model looks truncated (1048575 bytes): %1").arg(small) << false;
    // Only the beginning of the message is given, as the text in the brackets is left open;
    // badInput compares with startsWith for this reason.
    QTest::newRow("model not whisper's") << m_clip.speech << junk << QStringLiteral("Whisper model is damaged (") << false;
    QTest::newRow("model cut in half") << m_clip.speech << half << QStringLiteral("Whisper model is damaged (") << false;
}

void TestWhisperEngine::badInput()
{
    QFETCH(QString, input);
    QFETCH(QString, model);
    QFETCH(QString, message);
    QFETCH(bool, started);
    WhisperConfig c = config();
    c.modelPath = model;
    WhisperEngine engine(c);
    const Run r = run(engine, task(input));
    QVERIFY2(r.failure.startsWith(message), qPrintable(r.failure));
    QCOMPARE(r.events.contains(QStringLiteral("started")), started);
    QVERIFY(r.checkpoints.isEmpty());
    QCOMPARE(r.events.last(), QStringLiteral("failed"));
    // A failure on any of these paths must also leave the busy state, or the engine would look
    // occupied for good.
    QVERIFY(!engine.isRunning());
}

// A clip this short is turned away before decoding, so no batch appears and the job ends as a
// failure without text, not as an empty success.
void TestWhisperEngine::shortAudioIsNotDecoded()
{
    const QString clip = m_home.filePath(QStringLiteral("short.wav"));
    QVERIFY(TestSupport::makeTone(clip, 0.5, 16000));
    WhisperEngine engine(config());
    const qsizetype mark = logMark();
    const Run r = run(engine, task(clip));
    QCOMPARE(r.failure, QStringLiteral("Transcription produced no text"));
    QVERIFY(r.checkpoints.isEmpty());
    QVERIFY(logSince(mark).contains(QStringLiteral("whisper: nothing left to transcribe after 0.0 s")));
}

// A model the user chose under a name of their own: every line of the run names
// it by its tag, none by its words.
// A model file the user chose, named in any shape: the engine's lines and whisper's
// own ("loading model from '…'") name it by its tag, and no word of it or its folder
// reaches the log.
void TestWhisperEngine::modelNamedByItsTag_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("words");
    // Each name comes with the words in it that must not turn up in the log.
    for (const AwkwardFileNames::Name &name : AwkwardFileNames::names())
        QTest::newRow(name.row) << name.name << name.words;
}

void TestWhisperEngine::modelNamedByItsTag()
{
    QFETCH(QString, name);
    QFETCH(QStringList, words);
    // The folder gets a telling word of its own, so a leaked path is noticed even when the file
    // name is hidden.
    const QString model = m_home.makeDir(QStringLiteral("Quokka board")) + QLatin1Char('/') + name;
    // QFile::copy does not overwrite, so a file left by an earlier row would make the copy fail.
    QFile::remove(model);
    QVERIFY(QFile::copy(m_clip.model, model));
    WhisperConfig c = config();
    c.modelPath = model;
    WhisperEngine engine(c);
    const qsizetype mark = logMark();
    const Run r = run(engine, task(m_clip.speech));
    QVERIFY2(r.completed(), qPrintable(r.failure));
    const QString log = logSince(mark);
    QVERIFY2(log.contains(QStringLiteral("model=") + Logger::fileTag(model) + QStringLiteral(",")), qPrintable(log));
    // This line is whisper's own and gets into the log through the handler installed in
    // initTestCase. It carries the path tag, the engine's line the file tag.
    QVERIFY2(log.contains(QStringLiteral("loading model from '") + Logger::pathTag(model) + QLatin1Char('\'')),
             qPrintable(log));
    // Case is ignored, so a name that was lower-cased on its way to the log is caught too.
    for (const QString &word : words + QStringList{QStringLiteral("Quokka")})
        QVERIFY2(!log.contains(word, Qt::CaseInsensitive), qPrintable(log));
}

void TestWhisperEngine::modelReusedUntilItsKeyChanges()
{
    WhisperEngine engine(config());
    QString error;
    // Taken once for the whole test, so the counts below add up: 1 after two calls with the same
    // key, 2 after the card has changed.
    const qsizetype mark = logMark();
    QVERIFY(engine.ensureModelLoaded(&error));
    const WhisperEngine::LoadInfo first = WhisperEngine::lastLoad();
    QVERIFY(engine.ensureModelLoaded(&error));
    QCOMPARE(logSince(mark).count(QStringLiteral("Loading whisper model: ")), 1);
    QCOMPARE(WhisperEngine::lastLoad().backend, first.backend);

    // Language, threads and vocabulary keep the model; the card frees it.
    WhisperConfig c = config();
    c.language = QStringLiteral("de");
    c.maxThreads = 1;
    c.vocabulary = QStringLiteral("Acme.");
    engine.setConfig(c);
    QVERIFY(engine.hasModel());
    c.card = QStringLiteral("Another card");
    engine.setConfig(c);
    // setConfig itself drops the model when the key changes; it does not wait for the next load.
    QVERIFY(!engine.hasModel());
    QVERIFY(engine.ensureModelLoaded(&error));
    QCOMPARE(logSince(mark).count(QStringLiteral("Loading whisper model: ")), 2);
    engine.unloadModel();
    QVERIFY(!engine.hasModel());
}

// The count runs up to the last text that ends a sentence, skipping closing quotes, brackets and
// spaces after the mark. Only the last six texts are looked at, and if none of them ends a
// sentence everything is kept.
void TestWhisperEngine::segmentsUpToSentenceEnd_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("kept");
    QTest::newRow("empty") << QStringList() << 0;
    QTest::newRow("only the first ends") << QStringList{QStringLiteral(" One."), QStringLiteral(" two"), QStringLiteral(" three")} << 1;
    QTest::newRow("closing quote and space") << QStringList{QStringLiteral("a"), QStringLiteral(" he said \"yes.\" "), QStringLiteral(" and")} << 2;
    QTest::newRow("question in guillemets") << QStringList{QStringLiteral("Why?\u00bb"), QStringLiteral("so")} << 1;
    // The empty last text ends nothing, so the search steps back to the ellipsis in the second and
    // keeps 2.
    QTest::newRow("ellipsis and ideographic stop") << QStringList{QStringLiteral("\u3002"), QStringLiteral("wait\u2026"), QStringLiteral("")} << 2;
    QTest::newRow("none ends: all kept") << QStringList{QStringLiteral("a"), QStringLiteral("b")} << 2;
    // The only full stop is in the seventh text from the end, just out of reach, so all 7 are
    // kept.
    QTest::newRow("end beyond the last six") << QStringList{QStringLiteral("a."), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                                                            QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("g")} << 7;
    // Here it is the sixth from the end, the furthest one still looked at, so the count is 2.
    QTest::newRow("sixth from the end") << QStringList{QStringLiteral("a"), QStringLiteral("b."), QStringLiteral("c"), QStringLiteral("d"),
                                                       QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("g")} << 2;
    // Once quote, bracket and spaces are skipped, nothing is left of the second text. It does not
    // count as a sentence end, and the first one decides.
    QTest::newRow("only marks and spaces") << QStringList{QStringLiteral("x!"), QStringLiteral(" \") ")} << 1;
}

void TestWhisperEngine::segmentsUpToSentenceEnd()
{
    QFETCH(QStringList, texts);
    QFETCH(int, kept);
    QCOMPARE(WhisperEngine::segmentsUpToSentenceEnd(texts), kept);
}

QTEST_GUILESS_MAIN(TestWhisperEngine)
#include "tst_whisperengine.moc"
