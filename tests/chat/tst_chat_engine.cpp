#include "ChatFixture.h"
#include "Processing/ChatEngine.h"
#include "Storage/DatabaseManager.h"
#include "Storage/Recording.h"
#include "tests/support/HostileModelText.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <limits>
#include <memory>

namespace {

QStringList remembered(const ChatEngine &engine)
{
    QStringList out;
    for (const auto &[role, content] : engine.history())
        out.append(role + QStringLiteral(": ") + content);
    return out;
}

QStringList titlesOf(const QList<LibrarySource> &sources)
{
    QStringList out;
    for (const LibrarySource &s : sources)
        out.append(s.title);
    return out;
}

} // namespace

// The engine against a real library, its worker held at a gate so that the
// worker's results can be fed in by hand: no model is loaded here.
class TestChatEngine : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ChatFixture> f;
    std::unique_ptr<ChatEngine> engine;
    std::atomic<bool> m_gate{false};

    // Keeps the worker thread busy, so that requests wait behind the gate.
    void closeGate()
    {
        m_gate = true;
        std::atomic<bool> *gate = &m_gate;
        QMetaObject::invokeMethod(engine->worker(), [gate] {
            while (gate->load())
                QThread::msleep(2);
        }, Qt::QueuedConnection);
    }
    // Lets the held requests through, each already cancelled: they end without a model.
    void openGate()
    {
        engine->worker()->cancelThrough(std::numeric_limits<quint64>::max());
        m_gate = false;
    }

    ChatWorker *w() const { return engine->worker(); }

private slots:
    void init()
    {
        f = std::make_unique<ChatFixture>();
        QVERIFY(f->ok());
        engine = std::make_unique<ChatEngine>(QStringLiteral("/nonexistent/model.gguf"));
        engine->setRecordingManager(f->store.get());
    }
    void cleanup()
    {
        openGate();
        engine.reset();
        f.reset();
    }

    void scopeRules()
    {
        const int folder = f->store->createFolder(QStringLiteral("Team"));
        const int inFolder = f->add("In folder", {"hello there"}, {}, folder);
        const int loose = f->add("Loose", {"hello"});

        engine->setTranscriptionContext(QStringLiteral("text"), loose);
        QCOMPARE(engine->folderId(), 0);
        QSignalSpy scope(engine.get(), &ChatEngine::scopeChanged);
        engine->setScope(QStringLiteral("folder"));
        QCOMPARE(engine->scope(), QStringLiteral("recording"));
        engine->setScope(QStringLiteral("ALL"));
        QCOMPARE(engine->scope(), QStringLiteral("recording"));
        QCOMPARE(scope.size(), 0);
        engine->setScope(QStringLiteral("all"));
        QCOMPARE(engine->scope(), QStringLiteral("all"));
        engine->setScope(QStringLiteral("anything"));
        QCOMPARE(engine->scope(), QStringLiteral("recording"));
        QCOMPARE(scope.size(), 2);

        QSignalSpy folderSpy(engine.get(), &ChatEngine::folderChanged);
        engine->setTranscriptionContext(QStringLiteral("text"), inFolder);
        QCOMPARE(folderSpy.size(), 1);
        QCOMPARE(engine->folderId(), folder);
        QCOMPARE(engine->folderName(), QStringLiteral("Team"));
        engine->setScope(QStringLiteral("folder"));
        QCOMPARE(engine->scope(), QStringLiteral("folder"));

        // Moved out of its folder while the chat is about the folder.
        scope.clear();
        folderSpy.clear();
        QVERIFY(f->store->setRecordingFolder(inFolder, 0));
        QCOMPARE(folderSpy.size(), 1);
        QCOMPARE(engine->folderId(), 0);
        QCOMPARE(engine->folderName(), QString());
        QCOMPARE(engine->scope(), QStringLiteral("recording"));
        QCOMPARE(scope.size(), 1);
    }

    void recordingContext()
    {
        const int id = f->add("Weekly", {"We start.", "Budget is tight."}, "  Budget talk.  ", 0, QDate(2024, 1, 1),
                               QStringList{"S1", "S2"});
        QSignalSpy has(engine.get(), &ChatEngine::hasTranscriptChanged);
        // An empty given text, but a stored speaker transcript: it is the chat's.
        engine->setTranscriptionContext(QString(), id);
        QVERIFY(engine->hasTranscript());
        QCOMPARE(has.size(), 1);

        // A deleted recording: the given text stays, nothing comes from the store.
        engine->setTranscriptionContext(QStringLiteral("  given text  "), 99999);
        QVERIFY(engine->hasTranscript());
        QVERIFY(engine->loadChatHistory().isEmpty());
        engine->setTranscriptionContext(QString(), 99999);
        QVERIFY(!engine->hasTranscript());
        QCOMPARE(has.size(), 2);

        // Stored history: empty contents and odd roles are left out of memory.
        QVERIFY(f->store->addChatMessage(id, "user", "First?"));
        QVERIFY(f->store->addChatMessage(id, "assistant", "First."));
        QVERIFY(f->store->addChatMessage(id, "system", "odd"));
        engine->setTranscriptionContext(QString(), id);
        QCOMPARE(remembered(*engine), (QStringList{"user: First?", "assistant: First."}));
        QCOMPARE(engine->loadChatHistory().size(), 3);

        engine->clearHistory();
        QVERIFY(engine->history().isEmpty());
        QVERIFY(f->stored(id).isEmpty());
    }

    // Blank questions and questions while generating store nothing and signal nothing;
    // a question is stored before its request leaves.
    void questionsAccepted()
    {
        const int id = f->add("Weekly", {"We start."});
        engine->setTranscriptionContext(QStringLiteral("We start."), id);
        QSignalSpy generating(engine.get(), &ChatEngine::generatingChanged);
        QSignalSpy loading(engine.get(), &ChatEngine::loadingChanged);
        QSignalSpy request(engine.get(), &ChatEngine::requestGeneration);
        engine->sendMessage(QStringLiteral("  \n\t "));
        QCOMPARE(generating.size() + loading.size() + request.size(), 0);
        QVERIFY(f->stored(id).isEmpty());

        closeGate();
        engine->sendMessage(QStringLiteral("  What was said?  "));
        QCOMPARE(f->stored(id), QStringList{"user: What was said?"});
        QVERIFY(engine->generating());
        QVERIFY(engine->loading());
        QCOMPARE(request.size(), 1);
        const ChatRequest sent = request.first().first().value<ChatRequest>();
        QCOMPARE(sent.question, QStringLiteral("What was said?"));
        QVERIFY(sent.historyRoles.isEmpty());
        QVERIFY(sent.systemPrompt.startsWith("You are an assistant that answers questions about a recorded meeting."));
        QCOMPARE(sent.params.maxTokens, 1024);
        QCOMPARE(sent.params.batchSize, 2048);
        QCOMPARE(sent.params.threads, 0u);
        QVERIFY(!sent.params.retryOnCpuAfterOutput);

        engine->sendMessage(QStringLiteral("Again?"));
        QCOMPARE(request.size(), 1);
        QCOMPARE(f->stored(id), QStringList{"user: What was said?"});
    }

    // Each hostile model text streamed in pieces of a few characters (never half a
    // character, as the stream's UTF-8 assembly hands them): the pieces show the clean
    // text, and the stored answer, the answer signalled and the history are it, trimmed.
    void modelTextStreamedAndStored_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("clean");
        for (const HostileModelText::Case &c : HostileModelText::cases())
            QTest::newRow(c.name) << c.raw << c.clean;
    }
    void modelTextStreamedAndStored()
    {
        QFETCH(QString, raw);
        QFETCH(QString, clean);
        const int id = f->add("Weekly", {"We start."});
        engine->setTranscriptionContext(QString(), id);
        closeGate();
        QSignalSpy tokens(engine.get(), &ChatEngine::tokenReceived);
        QSignalSpy ready(engine.get(), &ChatEngine::responseReady);
        engine->sendMessage(QStringLiteral("How much?"));
        const quint64 n = engine->currentRequest();
        emit w()->modeResolved(n, QStringLiteral("full"), 10, 4096);
        for (qsizetype at = 0; at < raw.size();) {
            qsizetype end = qMin(at + 3, raw.size());
            if (end < raw.size() && raw.at(end - 1).isHighSurrogate() && raw.at(end).isLowSurrogate())
                ++end;
            emit w()->tokenProduced(n, raw.mid(at, end - at));
            at = end;
        }
        emit w()->finished(n, raw);
        QString shown;
        for (const QList<QVariant> &piece : std::as_const(tokens))
            shown += piece.first().toString();
        QCOMPARE(shown, clean);
        QCOMPARE(ready.size(), 1);
        QCOMPARE(ready.first().first().toString(), clean.trimmed());
        QCOMPARE(f->stored(id), (QStringList{"user: How much?", "assistant: " + clean.trimmed()}));
        QCOMPARE(remembered(*engine), f->stored(id));
        openGate();
    }

    // What an earlier version kept of a model's text before its clean-up, a summary and an
    // answer, reaches the chat as it shows: the summary the model reads with a question
    // about the recording or the library, the conversation shown and the earlier answers
    // sent with the next question. A summary or an answer that cleans to nothing is none.
    // The user's question is theirs, a thinking tag typed in it too.
    void storedModelTextReadAsShown_data()
    {
        modelTextStreamedAndStored_data();
        QTest::newRow("nothing but thinking") << QStringLiteral("<think>secretA hidden</think>") << QString();
    }
    void storedModelTextReadAsShown()
    {
        QFETCH(QString, raw);
        QFETCH(QString, clean);
        const QString shown = clean.trimmed();
        const QString question = QStringLiteral("Why <think> tags, [Start thinking] too?");
        const int id = f->add("Weekly", {"We start."}, raw);
        QVERIFY(f->store->addChatMessage(id, QStringLiteral("user"), question));
        QVERIFY(f->store->addChatMessage(id, QStringLiteral("assistant"), raw));
        const QStringList conversation = shown.isEmpty() ? QStringList{question} : QStringList{question, shown};

        engine->setTranscriptionContext(QString(), id);
        QStringList listed;
        for (const QVariant &entry : engine->loadChatHistory())
            listed.append(entry.toMap().value(QStringLiteral("content")).toString().trimmed());
        QCOMPARE(listed, conversation);
        closeGate();
        QSignalSpy request(engine.get(), &ChatEngine::requestGeneration);
        engine->sendMessage(QStringLiteral("How much?"));
        QCOMPARE(request.size(), 1);
        const ChatRequest sent = request.first().first().value<ChatRequest>();
        QCOMPARE(sent.summary, shown);
        QCOMPARE(sent.historyContents, conversation);
        openGate();
        QTRY_VERIFY(!engine->generating());

        engine->setScope(QStringLiteral("all"));
        const QList<LibrarySource> found = engine->gatherLibrary(QStringLiteral("start"));
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().notes, shown);
    }

    // Fixture pieces: leading newlines and thinking blocks never show; loading ends
    // with the first piece even inside a block; the visible text is the answer.
    void streamedPieces()
    {
        const int id = f->add("Weekly", {"We start."});
        engine->setTranscriptionContext(QString(), id);
        closeGate();
        QSignalSpy tokens(engine.get(), &ChatEngine::tokenReceived);
        QSignalSpy ready(engine.get(), &ChatEngine::responseReady);
        QSignalSpy complete(engine.get(), &ChatEngine::generationComplete);
        engine->sendMessage(QStringLiteral("Question one?"));
        const quint64 n = engine->currentRequest();
        emit w()->modeResolved(n, QStringLiteral("full"), 10, 4096);
        QCOMPARE(engine->contextMode(), QStringLiteral("full"));
        emit w()->tokenProduced(n, QStringLiteral("<th"));
        QVERIFY(!engine->loading());
        emit w()->tokenProduced(n, QStringLiteral("ink>private</thi"));
        emit w()->tokenProduced(n, QStringLiteral("nk>\n\n"));
        emit w()->tokenProduced(n, QStringLiteral("\nThe answer"));
        emit w()->tokenProduced(n, QStringLiteral(" is 4 <"));
        QCOMPARE(tokens.size(), 2);
        QCOMPARE(tokens.at(0).first().toString(), QStringLiteral("The answer"));
        QCOMPARE(tokens.at(1).first().toString(), QStringLiteral(" is 4 "));
        emit w()->finished(n, QString());
        QCOMPARE(tokens.last().first().toString(), QStringLiteral("<"));
        QCOMPARE(ready.size(), 1);
        QCOMPARE(ready.first().first().toString(), QStringLiteral("The answer is 4 <"));
        QCOMPARE(complete.size(), 1);
        QVERIFY(!engine->generating());
        QCOMPARE(f->stored(id), (QStringList{"user: Question one?", "assistant: The answer is 4 <"}));
        QCOMPARE(remembered(*engine), f->stored(id));

        // A reply wholly inside a thinking block is the answer; nothing showed.
        tokens.clear();
        engine->sendMessage(QStringLiteral("Question two?"));
        const quint64 m = engine->currentRequest();
        QVERIFY(m > n);
        emit w()->tokenProduced(m, QStringLiteral("<think>It was "));
        emit w()->tokenProduced(m, QStringLiteral("agreed.</think>"));
        emit w()->finished(m, QString());
        QCOMPARE(tokens.size(), 0);
        QCOMPARE(f->stored(id).last(), QStringLiteral("assistant: It was agreed."));

        // Nothing that is no text shows while it streams or reaches the store: control
        // characters, U+FFFD and a closing tag whose block the prompt opened.
        tokens.clear();
        engine->sendMessage(QStringLiteral("Question two and a half?"));
        const quint64 j = engine->currentRequest();
        emit w()->tokenProduced(j, QStringLiteral("weighing it</thi"));
        emit w()->tokenProduced(j, QStringLiteral("nk>\n\nIt\u0000 was\u0001 "));
        emit w()->tokenProduced(j, QString::fromUtf16(u"agreed\uFFFD.\u001B"));
        emit w()->finished(j, QString());
        QString shown;
        for (const QList<QVariant> &piece : std::as_const(tokens))
            shown += piece.first().toString();
        QCOMPARE(shown, QStringLiteral("weighing it\n\nIt was agreed."));
        QCOMPARE(f->stored(id).last(), QStringLiteral("assistant: weighing it\n\nIt was agreed."));
        QCOMPARE(ready.last().first().toString(), QStringLiteral("weighing it\n\nIt was agreed."));

        // A library answer that goes on copying its sources is cut there; the
        // history sent with the next question holds both earlier turns.
        QSignalSpy request(engine.get(), &ChatEngine::requestGeneration);
        engine->sendMessage(QStringLiteral("Question three?"));
        const ChatRequest sent = request.first().first().value<ChatRequest>();
        QCOMPARE(sent.historyContents, (QStringList{"Question one?", "The answer is 4 <", "Question two?", "It was agreed.",
                                                    "Question two and a half?", "weighing it\n\nIt was agreed."}));
        const quint64 k = engine->currentRequest();
        emit w()->modeResolved(k, QStringLiteral("library"), 10, 4096);
        emit w()->tokenProduced(k, QStringLiteral("Costs rose [#4].\nNotes:\n"));
        emit w()->tokenProduced(k, QStringLiteral("copied notes"));
        emit w()->finished(k, QString());
        QCOMPARE(f->stored(id).last(), QStringLiteral("assistant: Costs rose [#4]."));
    }

    // Results of a request cancelled by a reset are never shown or stored and never
    // drop the new question.
    void lateResultsIgnored()
    {
        const int a = f->add("A", {"one"});
        const int b = f->add("B", {"two"});
        engine->setTranscriptionContext(QString(), a);
        closeGate();
        QSignalSpy tokens(engine.get(), &ChatEngine::tokenReceived);
        QSignalSpy errors(engine.get(), &ChatEngine::errorOccurred);
        QSignalSpy complete(engine.get(), &ChatEngine::generationComplete);
        engine->sendMessage(QStringLiteral("About A?"));
        const quint64 old = engine->currentRequest();
        QSignalSpy generating(engine.get(), &ChatEngine::generatingChanged);
        engine->setTranscriptionContext(QString(), b);
        QVERIFY(!engine->generating());
        QVERIFY(!engine->loading());
        QCOMPARE(generating.size(), 1);
        QVERIFY(w()->isCancelled(old));
        engine->sendMessage(QStringLiteral("About B?"));
        const quint64 now = engine->currentRequest();
        QVERIFY(!w()->isCancelled(now));

        emit w()->modeResolved(old, QStringLiteral("library"), 1, 1);
        emit w()->tokenProduced(old, QStringLiteral("stale"));
        emit w()->failed(old, QStringLiteral("late failure"), 5);
        emit w()->finished(old, QStringLiteral("stale"));
        QCOMPARE(tokens.size() + errors.size() + complete.size(), 0);
        QVERIFY(engine->contextMode().isEmpty());
        QVERIFY(engine->generating());
        QCOMPARE(f->stored(b), QStringList{"user: About B?"});

        emit w()->tokenProduced(now, QStringLiteral("Fresh."));
        emit w()->finished(now, QString());
        QCOMPARE(f->stored(b), (QStringList{"user: About B?", "assistant: Fresh."}));
        // The question about A stays as it was asked, unanswered.
        QCOMPARE(f->stored(a), QStringList{"user: About A?"});
    }

    void failures_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("model") << 1 << "The AI model could not be loaded. Check the AI Models section in Settings.";
        QTest::newRow("too long") << 4
                                  << "This transcript is too long for the AI chat on this computer. Try a more specific question.";
        QTest::newRow("decode") << 5 << "The AI could not answer this time. Please try again.";
    }
    // A failure removes the question from memory and store, and only that one: an
    // emoji-only question was never stored, so the earlier one stays.
    void failures()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        const int id = f->add("Weekly", {"We start."});
        QVERIFY(f->store->addChatMessage(id, "user", "Earlier?"));
        QVERIFY(f->store->addChatMessage(id, "assistant", "Earlier."));
        engine->setTranscriptionContext(QString(), id);
        closeGate();
        QSignalSpy errors(engine.get(), &ChatEngine::errorOccurred);
        QSignalSpy complete(engine.get(), &ChatEngine::generationComplete);
        for (const QString &question : {QStringLiteral("Why?"), QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x85")}) {
            engine->sendMessage(question);
            emit w()->tokenProduced(engine->currentRequest(), QStringLiteral("partial"));
            emit w()->failed(engine->currentRequest(), QStringLiteral("engine text"), kind);
            QCOMPARE(errors.last().first().toString(), message);
            QVERIFY(!engine->generating());
            QCOMPARE(f->stored(id), (QStringList{"user: Earlier?", "assistant: Earlier."}));
            QCOMPARE(remembered(*engine), f->stored(id));
        }
        QCOMPARE(complete.size(), 2);
    }

    // A title the model wrote before its text was cleaned reaches the chat as its clean
    // text: the sources a question reads, their header in the prompt and an answer's
    // citations. The user's own title reaches it as typed.
    void titlesInTheChat_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("generated");
        QTest::addColumn<QString>("shown");
        for (const HostileModelText::TitleCase &c : HostileModelText::titleCases())
            QTest::newRow(qPrintable(c.name)) << c.stored << c.generated << c.shown;
    }
    void titlesInTheChat()
    {
        QFETCH(QString, stored);
        QFETCH(bool, generated);
        QFETCH(QString, shown);
        const int id = f->store->addRecording(stored, f->touch(QStringLiteral("titled.flac")), 60, generated,
                                              QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        QVERIFY(id > 0);
        QVERIFY(f->store->updateTranscription(id, QStringLiteral("the quarterly numbers look fine")));
        engine->setScope(QStringLiteral("all"));
        const QList<LibrarySource> found = engine->gatherLibrary(QStringLiteral("quarterly"));
        QCOMPARE(titlesOf(found), QStringList{shown});
        QCOMPARE(found.first().header, QStringLiteral("[#%1] \"%2\" (2024-03-01)").arg(QString::number(id), shown));
        const QVariantList cited = engine->citationsFor(QStringLiteral("As said [#%1].").arg(id));
        QCOMPARE(cited.size(), 1);
        QCOMPARE(cited.first().toMap().value(QStringLiteral("title")).toString(), shown);
    }

    // Six or fewer transcribed recordings in a folder: all, newest first. More, or
    // the whole library: the best matches of the question (a long word by its
    // first six letters), else the six newest.
    void gathering()
    {
        const int small = f->store->createFolder(QStringLiteral("Small"));
        const int large = f->store->createFolder(QStringLiteral("Large"));
        for (int i = 1; i <= 3; ++i)
            f->add(QStringLiteral("Small %1").arg(i), {"nothing of note"}, {}, small, QDate(2024, 1, i));
        for (int i = 1; i <= 8; ++i)
            f->add(QStringLiteral("Large %1").arg(i), {QStringLiteral("routine item %1").arg(i)}, {}, large,
                    QDate(2024, 2, i));
        const int quarterly = f->add("Numbers", {"the quarterly numbers look fine"}, "Revenue notes.", large,
                                      QDate(2023, 12, 1), QStringList{"S1"});
        const int untranscribed = f->store->addRecording("Empty", f->touch("empty.flac"), 1, false,
                                                          QDateTime(QDate(2025, 1, 1), QTime(9, 0)));
        QVERIFY(untranscribed > 0);

        engine->setTranscriptionContext(QString(), f->add("Anchor", {"x"}, {}, small, QDate(2022, 1, 1)));
        engine->setScope(QStringLiteral("folder"));
        QCOMPARE(titlesOf(engine->gatherLibrary(QStringLiteral("quarterly"))),
                 (QStringList{"Small 3", "Small 2", "Small 1", "Anchor"}));

        engine->setTranscriptionContext(QString(), quarterly);
        engine->setScope(QStringLiteral("folder"));
        QCOMPARE(engine->scope(), QStringLiteral("folder"));
        const QList<LibrarySource> found = engine->gatherLibrary(QStringLiteral("What about QUARTERLY figures?"));
        QCOMPARE(titlesOf(found), QStringList{"Numbers"});
        const LibrarySource &s = found.first();
        QCOMPARE(s.id, quarterly);
        QCOMPARE(s.header, QStringLiteral("[#%1] \"Numbers\" (2023-12-01)").arg(quarterly));
        QCOMPARE(s.notes, QStringLiteral("Revenue notes."));
        QVERIFY(s.transcript.endsWith(QStringLiteral(": the quarterly numbers look fine")));
        QCOMPARE(s.segments.size(), 1);
        QCOMPARE(titlesOf(engine->gatherLibrary(QStringLiteral("zebra"))),
                 (QStringList{"Large 8", "Large 7", "Large 6", "Large 5", "Large 4", "Large 3"}));

        engine->setScope(QStringLiteral("all"));
        QCOMPARE(titlesOf(engine->gatherLibrary(QStringLiteral("zebra"))),
                 (QStringList{"Large 8", "Large 7", "Large 6", "Large 5", "Large 4", "Large 3"}));

        // The request carries the sources and the library prompt; the titles are published.
        closeGate();
        QSignalSpy request(engine.get(), &ChatEngine::requestGeneration);
        QSignalSpy searched(engine.get(), &ChatEngine::searchedRecordingsChanged);
        engine->sendMessage(QStringLiteral("quarterly?"));
        QCOMPARE(searched.size(), 1);
        QCOMPARE(engine->searchedRecordings(), QStringList{"Numbers"});
        const ChatRequest sent = request.first().first().value<ChatRequest>();
        QCOMPARE(sent.sources.size(), 1);
        QVERIFY(sent.systemPrompt.startsWith("You are an assistant that answers questions about the user's recorded meetings."));
        QVERIFY(!sent.systemPrompt.contains("folder"));
    }

    // While the index is made anew, a library question's words are looked for in every
    // text off the window's thread: sendMessage returns before the question reaches the
    // model, which gets the same sources, in the same order, as the index gives. Stopped
    // or left meanwhile, the question ends at once and its late sources are dropped.
    void libraryQuestionWhileTheIndexIsMade()
    {
        for (int i = 1; i <= 9; ++i)
            f->add(QStringLiteral("Routine %1").arg(i), {QStringLiteral("routine item %1").arg(i)}, {}, 0,
                   QDate(2024, 2, i));
        f->add("Budget review", {"the budget for the harbour", "budget budget"}, "Budget notes.", 0, QDate(2024, 3, 1));
        f->add("Harbour walk", {"we walked along the harbour"}, {}, 0, QDate(2024, 3, 2));
        f->add("Budget only", {"a budget"}, {}, 0, QDate(2024, 3, 3));
        const int anchor = f->add("Anchor", {"x"}, {}, 0, QDate(2022, 1, 1));
        engine->setTranscriptionContext(QString(), anchor);
        engine->setScope(QStringLiteral("all"));
        const QString question = QStringLiteral("What about the budget and the harbour?");
        const QStringList byIndex = titlesOf(engine->gatherLibrary(question));
        QCOMPARE(byIndex.size(), 3);

        DatabaseManager::markSearchIndexDamaged(f->db(), QStringLiteral("made anew"));
        f->store->checkSearchIndex(f->libraryDir + QStringLiteral("/.tolvan.sqlite3"), QString());
        QVERIFY(f->store->searchScansTexts());
        closeGate();
        QSignalSpy request(engine.get(), &ChatEngine::requestGeneration);
        QSignalSpy scanned(f->store.get(), &RecordingManager::recordingIdsAnyScanned);
        QSignalSpy complete(engine.get(), &ChatEngine::generationComplete);

        engine->sendMessage(QStringLiteral("Budget?"));
        QVERIFY(request.isEmpty());
        QVERIFY(engine->generating());
        engine->stopGeneration();
        QVERIFY(!engine->generating());
        QCOMPARE(complete.size(), 1);
        QVERIFY(f->stored(anchor).isEmpty());
        QVERIFY(scanned.wait(30000));
        engine->sendMessage(QStringLiteral("Harbour?"));
        engine->setTranscriptionContext(QString(), anchor);
        engine->setScope(QStringLiteral("all"));
        QTRY_COMPARE_WITH_TIMEOUT(scanned.size(), 2, 30000);
        QCoreApplication::processEvents();
        QVERIFY(request.isEmpty());

        engine->sendMessage(question);
        QVERIFY(request.isEmpty());
        QVERIFY(engine->generating() && engine->loading());
        QCOMPARE(f->stored(anchor).last(), QStringLiteral("user: ") + question);
        QTRY_COMPARE_WITH_TIMEOUT(request.size(), 1, 30000);
        const ChatRequest sent = request.first().first().value<ChatRequest>();
        QCOMPARE(titlesOf(sent.sources), byIndex);
        QCOMPARE(engine->searchedRecordings(), byIndex);
        QCOMPARE(sent.question, question);
        QCOMPARE(sent.number, engine->currentRequest());
        QVERIFY(sent.systemPrompt.startsWith("You are an assistant that answers questions about the user's recorded meetings."));
    }

    void folderPrompt()
    {
        const int folder = f->store->createFolder(QStringLiteral("Board"));
        const int id = f->add("Board meeting", {"we approved it"}, {}, folder);
        engine->setTranscriptionContext(QString(), id);
        engine->setScope(QStringLiteral("folder"));
        closeGate();
        QSignalSpy request(engine.get(), &ChatEngine::requestGeneration);
        engine->sendMessage(QStringLiteral("approved?"));
        QVERIFY(request.first().first().value<ChatRequest>().systemPrompt.endsWith(
            "\nAll of these recordings are from the user's folder \"Board\"."));
    }

    void citations()
    {
        const int a = f->add("Alpha", {"x"});
        const QVariantList cited = engine->citationsFor(QStringLiteral("See [#%1]. Also [#%1, #99999] and [#0].").arg(a));
        QCOMPARE(cited.size(), 1);
        QCOMPARE(cited.first().toMap().value("id").toInt(), a);
        QCOMPARE(cited.first().toMap().value("title").toString(), QStringLiteral("Alpha"));
        ChatEngine bare{QString()};
        QVERIFY(bare.citationsFor(QStringLiteral("[#%1]").arg(a)).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestChatEngine)
#include "tst_chat_engine.moc"
