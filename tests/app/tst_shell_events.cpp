/*
 * Runs the shell's glue code without a window and checks what it reports and what it passes on to
 * the managers. One database, store and set of managers, built once in a temporary home, serve the
 * whole run, and a sink collects the usage events so that a test can compare names and properties
 * in order. Settings and library rows outlive a single test, so tests put back or delete what
 * would disturb the next one. Where a test needs other network rules or its own engine, it builds
 * local managers and a local handler object and leaves the shared ones alone.
 */
#include <QDateTime>
#include <QSettings>
#include <QtTest>

#include <memory>

#include "App/ShellHandlers.h"
#include "App/UsageEvents.h"
#include "Audio/AudioManager.h"
#include "Processing/ChatEngine.h"
#include "Processing/ProcessingQueueManager.h"
#include "Processing/SummaryManager.h"
#include "Processing/TranscriptionManager.h"
#include "Services/AnalyticsManager.h"
#include "Services/CrashUploader.h"
#include "Services/NotificationManager.h"
#include "Setup/ModelSetupManager.h"
#include "Storage/DatabaseManager.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/Recording.h"
#include "Storage/RecordingManager.h"
#include "Utils/AppSettings.h"
#include "Utils/CrashReporter.h"
#include "Utils/InstallIdentity.h"
#include "Utils/LibraryPaths.h"

#include "LocalHttpServer.h"
#include "TestSupport.h"
#include "ModelFixture.h"

using Event = QPair<QString, QVariantMap>;

// The shell's usage events and handlers over real managers on a library of the test.
class TestShellEvents : public QObject
{
    Q_OBJECT
private slots:
    // Builds the shared fixture. The order matters: the temporary home comes before anything that
    // resolves a path, the application names before the first default-constructed QSettings, which
    // finds its storage by them, and the SQL driver before the database is opened.
    void initTestCase();
    // QtTest calls this after each test function and after each row of a data-driven one, so every
    // data row starts with an empty event list.
    void cleanup();
    void fileKinds_data();
    void fileKinds();
    void wholeGiB_data();
    void wholeGiB();
    void previousRuns_data();
    void previousRuns();
    void pauseRecordedOncePerEpisode();
    void transcriptAndFinishedRunBelongTogether();
    void deletedBeforeTranscript();
    void privacyAndPolling_data();
    void privacyAndPolling();
    void notificationLanguageOfTheSystem();
    void chatKeepsItsModelUntilTheAnswerEnds();
    void downloadRunsAndOfflineMode_data();
    void downloadRunsAndOfflineMode();
    void crashUploadNeedsConsentAndNetwork_data();
    void crashUploadNeedsConsentAndNetwork();
    void finishedTakesAreTitled_data();
    void finishedTakesAreTitled();

private:
    // Adds a library row with a fixed length of 42 seconds, the number the events are later
    // compared with, and returns its id. An empty status leaves the row as the store created it.
    int addRow(const QString &fileName, const QString &status = QString());
    // Members are destroyed in reverse order, and this order relies on it: the queue holds plain
    // pointers to the store and both processing managers, so it must go before them, and the home
    // must outlast the database that lives in it.
    std::unique_ptr<TestSupport::TempHome> m_home;
    std::unique_ptr<DatabaseManager> m_database;
    std::unique_ptr<RecordingManager> m_store;
    std::unique_ptr<ModelSetupManager> m_setup;
    std::unique_ptr<TranscriptionManager> m_transcription;
    std::unique_ptr<SummaryManager> m_summary;
    std::unique_ptr<ProcessingQueueManager> m_queue;
    // Shared by the tests together with what it remembers, such as an open pause episode.
    // cleanup() empties the recorded events but not this memory.
    UsageEvents m_events;
    QList<Event> m_recorded;
};

void TestShellEvents::initTestCase()
{
    m_home = std::make_unique<TestSupport::TempHome>();
    TestSupport::setAppNames();
    registerQSQLCipherDriver();
    // A service that is never reached: events are queued, not sent.
    QSettings().setValue(QStringLiteral("service/api_base"), QStringLiteral("http://127.0.0.1:9"));
    // One hour in milliseconds, far longer than the run, so the flush timer does not fire while
    // tests count queued events.
    AnalyticsManager::setFlushDelay(3600000);
    const QString library = m_home->makeDir(QStringLiteral("Tolvan"));
    LibraryPaths::setLibraryDir(library);
    m_database = std::make_unique<DatabaseManager>();
    QVERIFY(m_database->init(library + QStringLiteral("/.tolvan.sqlite3"), QString()));
    m_store = std::make_unique<RecordingManager>();
    QVERIFY(m_store->init(QString::fromLatin1(DatabaseManager::CONNECTION_NAME)));
    m_setup = std::make_unique<ModelSetupManager>();
    // The shared manager must not fetch anything: later tests expect its models to be absent and
    // no download to be running. The download test builds a manager of its own.
    m_setup->setNetworkAllowed(false);
    m_transcription = std::make_unique<TranscriptionManager>();
    m_summary = std::make_unique<SummaryManager>();
    // The queue gets borrowed pointers, so the three managers have to exist before it.
    m_queue = std::make_unique<ProcessingQueueManager>(m_store.get(), m_transcription.get(), m_summary.get());
    InstallIdentity::initialise(false);
    m_events.recordings = m_store.get();
    m_events.modelSetup = m_setup.get();
    m_events.queue = m_queue.get();
    // Appends to m_recorded in call order, which is why tests can address events by index. The
    // download test copies this sink into its own UsageEvents and so fills the same list.
    m_events.sink = [this](const QString &name, const QVariantMap &properties) { m_recorded.append({name, properties}); };
}

void TestShellEvents::cleanup()
{
    // Library rows are not touched here. A test that needs an exact number of events has to delete
    // its own unfinished rows.
    m_recorded.clear();
}

int TestShellEvents::addRow(const QString &fileName, const QString &status)
{
    // The path lies in the temporary home, but no file is created there; these tests need just the
    // row.
    const int id = m_store->addRecording(fileName, m_home->filePath(fileName), 42, true, QDateTime());
    if (!status.isEmpty())
        m_store->updateProcessingStatus(id, status);
    return id;
}

// Three kinds of answer are covered: a listed extension in lower case, "other" for an extension
// outside the list, and "none" when the file name has no extension. For "/a/take.mp3.part" the
// part after the last dot is "part", which is not listed, so the answer is "other" and not "mp3".
void TestShellEvents::fileKinds_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("kind");
    QTest::newRow("upper-case mp3") << QStringLiteral("/a/Meeting.MP3") << QStringLiteral("mp3");
    QTest::newRow("flac") << QStringLiteral("/a/take.flac") << QStringLiteral("flac");
    QTest::newRow("video") << QStringLiteral("/a/call.webm") << QStringLiteral("webm");
    QTest::newRow("outside the list") << QStringLiteral("/a/notes.xyz") << QStringLiteral("other");
    QTest::newRow("no dot") << QStringLiteral("/a/take") << QStringLiteral("none");
    QTest::newRow("dot in the folder only") << QStringLiteral("/a.mp3/take") << QStringLiteral("none");
    QTest::newRow("last dot counts") << QStringLiteral("/a/take.mp3.part") << QStringLiteral("other");
    QTest::newRow("trailing dot") << QStringLiteral("/a/take.") << QStringLiteral("none");
    QTest::newRow("no recording") << QString() << QStringLiteral("none");
}

void TestShellEvents::fileKinds()
{
    QFETCH(QString, path);
    Recording recording;
    recording.setFilePath(path);
    QFETCH(QString, kind);
    // A null path, as opposed to an empty one, marks the row that passes no recording at all, so
    // fileExtCategory has to accept a null pointer and answer "none".
    QCOMPARE(UsageEvents::fileExtCategory(path.isNull() ? nullptr : &recording), kind);
}

// Sizes are rounded to the nearest whole GiB of 1073741824 bytes, with a half going up. 9126805504
// bytes are exactly 8.5 GiB and give 9; 536870912 bytes are exactly half and give 1, while one
// byte less gives 0.
void TestShellEvents::wholeGiB_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<int>("gib");
    QTest::newRow("16 GiB") << quint64(17179869184ull) << 16;
    QTest::newRow("8.5 GiB counts up") << quint64(9126805504ull) << 9;
    QTest::newRow("just under a half") << quint64(536870911ull) << 0;
    QTest::newRow("a half") << quint64(536870912ull) << 1;
    QTest::newRow("none") << quint64(0) << 0;
}

void TestShellEvents::wholeGiB()
{
    QFETCH(quint64, bytes);
    QFETCH(int, gib);
    QCOMPARE(UsageEvents::wholeGiB(bytes), gib);
}

// Pairs each way a run can end with the exit word and the outcome of the rows it left behind. A
// deliberate stop wins over the unclean marker, and a report path separates "crash" from
// "unclean_exit", though both give the outcome "crashed". An empty outcome means that no event is
// expected.
void TestShellEvents::previousRuns_data()
{
    QTest::addColumn<bool>("unclean");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("prevExit");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("clean") << false << false << QString() << QStringLiteral("clean") << QString();
    QTest::newRow("stopped") << true << true << QString() << QStringLiteral("stopped") << QStringLiteral("interrupted");
    QTest::newRow("crash") << true << false << QStringLiteral("/crash/report") << QStringLiteral("crash")
                           << QStringLiteral("crashed");
    QTest::newRow("unclean, no record") << true << false << QString() << QStringLiteral("unclean_exit")
                                        << QStringLiteral("crashed");
}

void TestShellEvents::previousRuns()
{
    QFETCH(QString, outcome);
    CrashReporter::PreviousSession previous;
    QFETCH(bool, unclean);
    // Both flags follow one column, so the clean row also stands for a start that found no marker.
    previous.markerFound = previous.unclean = unclean;
    QFETCH(bool, stopped);
    previous.stopped = stopped;
    QFETCH(QString, report);
    previous.reportPath = report;
    previous.stage = QStringLiteral("whisper:vulkan");
    previous.version = QStringLiteral("1.1.7");
    QFETCH(QString, prevExit);
    QCOMPARE(UsageEvents::previousExit(previous), prevExit);

    // Two rows left mid-processing, one finished.
    const int transcribing = addRow(QStringLiteral("left.wav"), QStringLiteral("transcribing"));
    const int summarizing = addRow(QStringLiteral("half.flac"), QStringLiteral("summarizing"));
    // The summarizing row already has its text, which must turn up as transcript_saved being true
    // in its event; the transcribing row has none and must report false.
    m_store->updateTranscription(summarizing, QStringLiteral("Saved before the end."));
    addRow(QStringLiteral("done.mp3"), QStringLiteral("completed"));
    // Has to run while the rows are still there, since the events take their source, length and
    // processing stage from them.
    m_events.resumedRuns(previous);
    // The rows go before the checks because a failing QCOMPARE leaves the function at once. Rows
    // left mid-processing would then add events to the next data row. The completed row may stay,
    // as it causes none.
    m_store->deleteRecording(transcribing);
    m_store->deleteRecording(summarizing);

    // After a clean exit nothing is reported, even though two rows were mid-processing.
    if (outcome.isEmpty()) {
        QCOMPARE(m_recorded.size(), 0);
        return;
    }
    // Three rows were added but two events are expected: the completed one was not interrupted.
    QCOMPARE(m_recorded.size(), 2);
    for (const Event &event : std::as_const(m_recorded)) {
        QCOMPARE(event.first, QStringLiteral("processing_finished"));
        QCOMPARE(event.second.value(QStringLiteral("outcome")).toString(), outcome);
        QCOMPARE(event.second.value(QStringLiteral("reason")).toString(), UsageEvents::previousExit(previous));
        QCOMPARE(event.second.value(QStringLiteral("stage")).toString(), previous.stage);
        QCOMPARE(event.second.value(QStringLiteral("crashed_version")).toString(), previous.version);
        QCOMPARE(event.second.value(QStringLiteral("source")).toString(), QStringLiteral("import"));
        QCOMPARE(event.second.value(QStringLiteral("audio_duration_s")).toInt(), 42);
    }
    // The events are expected in the order in which the rows were added, the transcribing row
    // first.
    QCOMPARE(m_recorded.at(0).second.value(QStringLiteral("processing_stage")).toString(), QStringLiteral("transcribing"));
    QCOMPARE(m_recorded.at(0).second.value(QStringLiteral("transcript_saved")).toBool(), false);
    QCOMPARE(m_recorded.at(1).second.value(QStringLiteral("transcript_saved")).toBool(), true);
}

// Repeated pauses count as one episode until the events object is rearmed. The test ends with an
// episode open, so a later test that wants a pause event has to call rearmProcessingPaused()
// first.
void TestShellEvents::pauseRecordedOncePerEpisode()
{
    const int queued = addRow(QStringLiteral("waiting.wav"));
    m_store->markForProcessing(queued);
    // Three calls stand for a queue that meets the same obstacle again and again; one event must
    // come of them.
    for (int i = 0; i < 3; ++i)
        m_events.processingPaused(QStringLiteral("models_missing"));
    QCOMPARE(m_recorded.size(), 1);
    const QVariantMap p = m_recorded.first().second;
    QCOMPARE(m_recorded.first().first, QStringLiteral("processing_paused"));
    QCOMPARE(p.value(QStringLiteral("reason")).toString(), QStringLiteral("models_missing"));
    // Compared with the store's own count and not with 1, so that pending rows of other tests do
    // no harm. The check after it makes sure that the row added here is counted.
    QCOMPARE(p.value(QStringLiteral("queued_count")).toInt(), m_store->pendingProcessingCount());
    QVERIFY(p.value(QStringLiteral("queued_count")).toInt() >= 1);
    QCOMPARE(p.value(QStringLiteral("whisper_ready")).toBool(), false);
    QCOMPARE(p.value(QStringLiteral("downloading")).toBool(), false);
    // A model that becomes ready opens the next episode.
    m_events.rearmProcessingPaused();
    m_events.processingPaused(QStringLiteral("models_missing"));
    QCOMPARE(m_recorded.size(), 2);
    m_store->deleteRecording(queued);
}

// The events object remembers that a transcript was saved and hands that to the next finished run
// of the same recording, which uses it up. The five calls therefore give true, false and true for
// transcript_saved in the three finished runs. The flag given to transcriptReady() says whether a
// transcript existed before; false makes this one the first.
void TestShellEvents::transcriptAndFinishedRunBelongTogether()
{
    const int id = addRow(QStringLiteral("call.M4A"), QStringLiteral("summary_pending"));
    m_events.transcriptReady(id, false);
    // The row was added as "summary_pending", so a completed run must say that its summary is
    // deferred. The failed run of the same row must not carry that property.
    m_events.processingFinished(id, QStringLiteral("completed"), QString());
    // A later run with no transcript saved in between.
    m_events.processingFinished(id, QStringLiteral("failed"), QStringLiteral("summary_engine"));
    // The second transcript of the installation is not its first.
    m_events.transcriptReady(id, true);
    m_events.processingFinished(id, QStringLiteral("completed"), QString());

    QCOMPARE(m_recorded.size(), 5);
    const QVariantMap ready = m_recorded.at(0).second;
    QCOMPARE(m_recorded.at(0).first, QStringLiteral("transcript_ready"));
    QCOMPARE(ready.value(QStringLiteral("file_ext")).toString(), QStringLiteral("m4a"));
    QCOMPARE(ready.value(QStringLiteral("source")).toString(), QStringLiteral("import"));
    QCOMPARE(ready.value(QStringLiteral("audio_duration_s")).toInt(), 42);
    QCOMPARE(ready.value(QStringLiteral("is_first_transcript")).toBool(), true);
    // Properties that do not apply are left out rather than sent empty or as zero, so the checks
    // look for the key and not for its value.
    QVERIFY(!ready.contains(QStringLiteral("suspect_reason")));
    // Nothing measured is sent as a number.
    QVERIFY(!ready.contains(QStringLiteral("transcribe_s")));

    const QVariantMap first = m_recorded.at(1).second;
    QCOMPARE(first.value(QStringLiteral("outcome")).toString(), QStringLiteral("completed"));
    QCOMPARE(first.value(QStringLiteral("transcript_saved")).toBool(), true);
    QCOMPARE(first.value(QStringLiteral("is_first_transcript")).toBool(), true);
    QCOMPARE(first.value(QStringLiteral("summary_deferred")).toBool(), true);
    // No processing was timed in this test, so neither duration may appear.
    QVERIFY(!first.contains(QStringLiteral("wait_s")) && !first.contains(QStringLiteral("total_s")));

    const QVariantMap failed = m_recorded.at(2).second;
    QCOMPARE(failed.value(QStringLiteral("reason")).toString(), QStringLiteral("summary_engine"));
    QCOMPARE(failed.value(QStringLiteral("transcript_saved")).toBool(), false);
    QVERIFY(!failed.contains(QStringLiteral("summary_deferred")));
    QVERIFY(!failed.contains(QStringLiteral("is_first_transcript")));

    // Later transcripts and runs leave the property out instead of setting it to false.
    QVERIFY(!m_recorded.at(3).second.contains(QStringLiteral("is_first_transcript")));
    QCOMPARE(m_recorded.at(4).second.value(QStringLiteral("transcript_saved")).toBool(), true);
    QVERIFY(!m_recorded.at(4).second.contains(QStringLiteral("is_first_transcript")));

    // A recording that is gone keeps only what needs no row.
    m_store->deleteRecording(id);
    m_recorded.clear();
    m_events.transcriptReady(id, false);
    QCOMPARE(m_recorded.first().second.value(QStringLiteral("file_ext")).toString(), QStringLiteral("none"));
    QVERIFY(!m_recorded.first().second.contains(QStringLiteral("audio_duration_s")));
}

// The deletion is reported while the row still exists, because status and age are read from it;
// the real deletes follow at the end. Of the three calls, the row that already has text and the id
// without a row must stay silent.
void TestShellEvents::deletedBeforeTranscript()
{
    const int bare = addRow(QStringLiteral("bare.wav"), QStringLiteral("queued"));
    const int transcribed = addRow(QStringLiteral("done.wav"));
    m_store->updateTranscription(transcribed, QStringLiteral("Words."));
    m_events.recordingDeleted(bare);
    m_events.recordingDeleted(transcribed);
    m_events.recordingDeleted(999999);
    QCOMPARE(m_recorded.size(), 1);
    QCOMPARE(m_recorded.first().first, QStringLiteral("deleted_before_transcript"));
    QCOMPARE(m_recorded.first().second.value(QStringLiteral("status")).toString(), QStringLiteral("queued"));
    QVERIFY(m_recorded.first().second.value(QStringLiteral("age_s")).toInt() >= 0);
    m_store->deleteRecording(bare);
    m_store->deleteRecording(transcribed);
}

// Offline mode switches both results off. Online, events follow the statistics setting alone, and
// polling needs at least one of the two notice settings.
void TestShellEvents::privacyAndPolling_data()
{
    QTest::addColumn<bool>("offline");
    QTest::addColumn<bool>("statistics");
    QTest::addColumn<bool>("transactional");
    QTest::addColumn<bool>("marketing");
    QTest::addColumn<bool>("events");
    QTest::addColumn<bool>("polling");
    QTest::newRow("online, all on") << false << true << true << true << true << true;
    QTest::newRow("offline overrides") << true << true << true << true << false << false;
    QTest::newRow("statistics off") << false << false << true << false << false << true;
    QTest::newRow("marketing only") << false << true << false << true << true << true;
    QTest::newRow("no notices") << false << true << false << false << true << false;
}

void TestShellEvents::privacyAndPolling()
{
    AppSettings *settings = AppSettings::instance();
    QFETCH(bool, offline);
    settings->setOfflineMode(offline);
    QFETCH(bool, statistics);
    settings->setSendUsageStatistics(statistics);
    QFETCH(bool, transactional);
    settings->setNotifyTransactional(transactional);
    QFETCH(bool, marketing);
    settings->setNotifyMarketing(marketing);
    settings->setAppLanguage(QStringLiteral("de"));
    AnalyticsManager analytics(QStringLiteral("1.1.8"), QStringLiteral("device"),
                               QString::fromLatin1(DatabaseManager::CONNECTION_NAME));
    NotificationManager notifications(QStringLiteral("1.1.8"));
    ShellHandlers handlers;
    handlers.settings = settings;
    handlers.analytics = &analytics;
    handlers.notifications = &notifications;
    handlers.applyPrivacySettings();
    handlers.applyNotificationSettings();
    // Only growth is tested, so events already waiting in the queue do not change the result.
    const int before = analytics.queuedCount();
    analytics.track(QStringLiteral("probe"));
    QFETCH(bool, events);
    QCOMPARE(analytics.queuedCount() > before, events);
    QFETCH(bool, polling);
    QCOMPARE(notifications.pollingEnabled(), polling);
    QCOMPARE(notifications.language, QStringLiteral("de"));
    analytics.setEnabled(false);
    // The settings object is one for the whole process; offline mode left on here would reach the
    // tests after this one.
    settings->setOfflineMode(false);
}

void TestShellEvents::notificationLanguageOfTheSystem()
{
    // The system locale is read from the environment once per process: on a system
    // that is not French, this test runs again in a process of its own that is.
    if (QLocale::system().name() != QLatin1String("fr_FR")) {
        // The child gets the variables that the system locale is read from. LANGUAGE is removed
        // because it could name other languages ahead of them. The child then passes the check
        // above and runs the real test instead of starting another process.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("LANGUAGE"));
        for (const char *name : {"LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANG"})
            env.insert(QString::fromLatin1(name), QStringLiteral("fr_FR.UTF-8"));
        QProcess french;
        french.setProcessEnvironment(env);
        french.setProcessChannelMode(QProcess::MergedChannels);
        // The function name as argument makes QtTest run just this test in the child.
        french.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(QTest::currentTestFunction())});
        QVERIFY(french.waitForFinished(60000));
        // A QtTest program exits with its number of failures, so 0 means the test passed. With the
        // channels merged, readAll() shows the child's whole report when it did not.
        QVERIFY2(french.exitStatus() == QProcess::NormalExit && french.exitCode() == 0, french.readAll().constData());
        return;
    }
    AppSettings *settings = AppSettings::instance();
    NotificationManager notifications(QStringLiteral("1.1.8"));
    ShellHandlers handlers;
    handlers.settings = settings;
    handlers.notifications = &notifications;
    settings->setAppLanguage(QStringLiteral("system"));
    handlers.applyNotificationSettings();
    QCOMPARE(notifications.language, QStringLiteral("fr_FR"));
    settings->setAppLanguage(QStringLiteral("de"));
    handlers.applyNotificationSettings();
    QCOMPARE(notifications.language, QStringLiteral("de"));
}

// A model change during an answer is parked in pendingChatModelPath and applied when the
// generating state changes. The test holds both sides: speech and summary engines switch at once,
// the chat later.
void TestShellEvents::chatKeepsItsModelUntilTheAnswerEnds()
{
    m_setup->checkStatus();
    const QString chatModel = m_home->filePath(QStringLiteral("answering.gguf"));
    ChatEngine chat(chatModel);
    ShellHandlers handlers;
    handlers.modelSetup = m_setup.get();
    handlers.transcription = m_transcription.get();
    handlers.summary = m_summary.get();
    handlers.chat = &chat;
    // The signal also fires when the answer starts. Nothing is pending at that moment, so the chat
    // keeps its model.
    QObject::connect(&chat, &ChatEngine::generatingChanged, &chat, [&handlers] { handlers.applyPendingChatModelPath(); });

    // A question: the answer starts (its model file is missing, so it ends soon after).
    chat.setTranscriptionContext(QStringLiteral("We agreed to ship on Friday."));
    chat.sendMessage(QStringLiteral("When do we ship?"));
    // The following checks depend on an answer still in progress, so generating() must already be
    // true when sendMessage() returns.
    QVERIFY(chat.generating());
    // Marks the end of the log, so that the check below reads just the lines written from here on.
    const qsizetype logBefore = TestSupport::logText().size();
    handlers.applyEngineModelPaths();
    const QString llama = m_setup->resolvedLlamaModelPath();
    QVERIFY(!llama.isEmpty() && llama != chatModel);
    // Speech and summaries change at once, the answer keeps its model.
    QCOMPARE(m_summary->config().modelPath, llama);
    QCOMPARE(m_transcription->config().modelPath, m_setup->resolvedWhisperModelPath());
    QCOMPARE(chat.modelPath(), chatModel);
    QCOMPARE(handlers.pendingChatModelPath, llama);
    // Before the first download neither file is there.
    const QByteArray line = TestSupport::logText().mid(logBefore);
    QVERIFY2(line.contains("Engine model paths applied") && line.count("(exists=no)") == 2, line.constData());

    // The answer ends: the waiting path is handed over and forgotten.
    QTRY_VERIFY_WITH_TIMEOUT(!chat.generating(), 20000);
    QCOMPARE(chat.modelPath(), llama);
    QVERIFY(handlers.pendingChatModelPath.isEmpty());
    // With nothing generating the path goes straight to the chat.
    chat.setModelPath(chatModel);
    handlers.applyEngineModelPaths();
    QCOMPARE(chat.modelPath(), llama);
    QVERIFY(handlers.pendingChatModelPath.isEmpty());
}

// An id in the first column is answered with 404, and "*" does that for every item. When the
// language model is missing, 3 done and 1 failed add up to the 4 of a complete first run.
void TestShellEvents::downloadRunsAndOfflineMode_data()
{
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<bool>("goOffline");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<int>("done");
    QTest::addColumn<int>("failed");
    // The call voice model follows in a run of its own once the speaker model is in.
    QTest::newRow("all installed") << QStringList() << false << QStringLiteral("complete") << 4 << 0;
    QTest::newRow("language model not found") << QStringList{QStringLiteral("llama_model")} << false
                                              << QStringLiteral("partial") << 3 << 1;
    QTest::newRow("nothing found") << QStringList{QStringLiteral("*")} << false << QStringLiteral("failed") << 0 << 5;
    QTest::newRow("offline mid-run") << QStringList() << true << QStringLiteral("cancelled") << 0 << 0;
}

void TestShellEvents::downloadRunsAndOfflineMode()
{
    QFETCH(QStringList, missing);
    QFETCH(bool, goOffline);
    // What an earlier row installed.
    QDir(ModelFixture::modelsDir()).removeRecursively();
    LocalHttpServer hub;
    QVERIFY(hub.start());
    QSettings().setValue(QStringLiteral("models/hub_base"), hub.url().toString());
    std::unique_ptr<ModelSetupManager> setup = ModelFixture::makeManager();
    ModelSetupManager::Timings timings = ModelFixture::fastTimings();
    // A failed item is tried again after 5 ms, which keeps the 404 rows quick. The next line puts
    // a repeat of the whole run ten minutes away, well past the waits in this test, so it cannot
    // add events.
    timings.itemRetryMs = {5};
    timings.runRetryMs = {600000};
    setup->setTimings(timings);
    setup->checkStatus();
    QStringList required;
    int seed = 0;
    for (const QVariant &entry : setup->itemsVariant()) {
        const QVariantMap item = entry.toMap();
        const QString id = item.value(QStringLiteral("id")).toString();
        const QByteArray path = ModelFixture::hubPath(*setup, id);
        ++seed;
        // Each item gets its own size and content, 2100 bytes for the first, 2200 for the second.
        // All are longer than the 100 bytes at which the stalled download stops.
        const QByteArray data = ModelFixture::blob(2000 + 100 * seed, seed);
        if (missing.contains(id) || missing.contains(QStringLiteral("*"))) {
            hub.route("GET", path, [](const LocalHttpServer::Request &) {
                LocalHttpServer::Response r;
                r.status = 404;
                return r;
            });
        } else if (goOffline && id == QLatin1String("whisper_model")) {
            // The first request stops after 100 bytes, which leaves a run that is certain to be
            // unfinished when offline mode comes. The stall applies once, so the download after
            // going back online can complete.
            LocalHttpServer::FileOptions stall;
            stall.stallAfter = 100;
            stall.dropTimes = 1;
            hub.serveBytes(path, data, stall);
        } else {
            hub.serveBytes(path, data);
        }
        // Items that are not required are written straight to disk, which keeps them out of the
        // run. The required ids are gathered in the manager's order, the order expected in
        // item_ids.
        if (item.value(QStringLiteral("required")).toBool())
            required << id;
        else
            QVERIFY(TestSupport::writeFile(setup->item(id)->path, data));
    }
    // Checked again so that the manager sees the optional files just written.
    setup->checkStatus();

    AppSettings *settings = AppSettings::instance();
    settings->setOfflineMode(false);
    ShellHandlers handlers;
    handlers.settings = settings;
    handlers.modelSetup = setup.get();
    UsageEvents events;
    events.modelSetup = setup.get();
    events.sink = m_events.sink;
    // Both the start and the end of a run change this signal's state, so one handler call at each
    // records the started and the finished event.
    QObject::connect(setup.get(), &ModelSetupManager::isDownloadingChanged, setup.get(), [&events] { events.modelDownloads(); });

    setup->startDownloads();
    QVERIFY(setup->isDownloading());
    if (goOffline) {
        const QString part = setup->item(QStringLiteral("whisper_model"))->path + QStringLiteral(".part");
        // Exactly 100 bytes in the part file show that the download has reached the stall.
        QTRY_COMPARE(QFileInfo(part).size(), qint64(100));
        settings->setOfflineMode(true);
        // The handler has to stop the run before it returns: the checks after it do not wait.
        handlers.offlineModeChanged();
        QVERIFY(!setup->isDownloading());
        QVERIFY(!setup->networkAllowed());
    }
    QTRY_VERIFY_WITH_TIMEOUT(!setup->isDownloading(), 10000);

    // At least two and not exactly two, because failure events and a follow-up run may add more.
    QVERIFY(m_recorded.size() >= 2);
    const QVariantMap started = m_recorded.at(0).second;
    QCOMPARE(m_recorded.at(0).first, QStringLiteral("model_download_started"));
    QCOMPARE(started.value(QStringLiteral("kind")).toString(), QStringLiteral("setup"));
    QCOMPARE(started.value(QStringLiteral("item_ids")).toString(), required.join(QLatin1Char(',')));
    QCOMPARE(started.value(QStringLiteral("item_count")).toInt(), required.size());
    QCOMPARE(started.value(QStringLiteral("auto_started")).toBool(), false);
    const QVariantMap finished = m_recorded.at(1).second;
    QCOMPARE(m_recorded.at(1).first, QStringLiteral("model_download_finished"));
    QFETCH(QString, outcome);
    QCOMPARE(finished.value(QStringLiteral("outcome")).toString(), outcome);
    QFETCH(int, done);
    QCOMPARE(finished.value(QStringLiteral("done")).toInt(), done);
    QFETCH(int, failed);
    QCOMPARE(finished.value(QStringLiteral("failed")).toInt(), failed);
    // One event per failed item, right after the run's; later runs may follow.
    int itemFailures = 0;
    // The failures start at index 2, behind the started and finished events, and the loop ends at
    // the first event of another kind, so a later run is not counted.
    for (int i = 2; i < m_recorded.size() && m_recorded.at(i).first == QLatin1String("model_download_failed"); ++i) {
        ++itemFailures;
        const QString id = m_recorded.at(i).second.value(QStringLiteral("item_id")).toString();
        QVERIFY(missing.contains(id) || missing.contains(QStringLiteral("*")));
        QCOMPARE(m_recorded.at(i).second.value(QStringLiteral("reason")).toString(), QStringLiteral("http_404"));
    }
    QCOMPARE(itemFailures, failed);

    if (goOffline) {
        // Back online: the missing models start again by themselves and arrive.
        m_recorded.clear();
        settings->setOfflineMode(false);
        handlers.offlineModeChanged();
        QVERIFY(setup->isDownloading());
        // Waits for both conditions, since the run flag may drop between the first run and the one
        // that follows it.
        QTRY_VERIFY_WITH_TIMEOUT(setup->allComplete() && !setup->isDownloading(), 10000);
        QVERIFY(m_recorded.size() >= 2);
        QCOMPARE(m_recorded.at(0).second.value(QStringLiteral("auto_started")).toBool(), true);
        QCOMPARE(m_recorded.at(1).second.value(QStringLiteral("outcome")).toString(), QStringLiteral("complete"));
    }
    // Destroyed by hand while `events`, which the connected lambda refers to, still exists; at the
    // end of the function the order would be the reverse. It also has to be gone before its model
    // folder is removed.
    setup.reset();
    QDir(ModelFixture::modelsDir()).removeRecursively();
    QSettings().remove(QStringLiteral("models/hub_base"));
}

// The upload starts in just one of the three rows: each of the two conditions alone is enough to
// stop it.
void TestShellEvents::crashUploadNeedsConsentAndNetwork_data()
{
    QTest::addColumn<bool>("crashReports");
    QTest::addColumn<bool>("offline");
    QTest::addColumn<bool>("starts");
    QTest::newRow("allowed") << true << false << true;
    QTest::newRow("crash reports off") << false << false << false;
    QTest::newRow("offline") << true << true << false;
}

// The upload after start and after a finished GPU probe: only with the user's consent
// and the network allowed.
void TestShellEvents::crashUploadNeedsConsentAndNetwork()
{
    const QString record = CrashReporter::crashDirectory() + QStringLiteral("/crash_2026-03-02_10-11-12.txt");
    QVERIFY(TestSupport::writeFile(record, "crash: SIGSEGV (11) fault_addr=0x0\nstage: whisper:cpu\n"));
    AppSettings *settings = AppSettings::instance();
    QFETCH(bool, crashReports);
    settings->setSendCrashReports(crashReports);
    QFETCH(bool, offline);
    settings->setOfflineMode(offline);
    CrashUploader uploader;
    uploader.deviceId = QStringLiteral("device");
    uploader.appVersion = QStringLiteral("1.1.8");
    ShellHandlers handlers;
    handlers.settings = settings;
    handlers.crashUploader = &uploader;
    const qsizetype logBefore = TestSupport::logText().size();
    handlers.uploadCrashReportsIfAllowed();
    QFETCH(bool, starts);
    // The line must be in the log when the handler returns. It names exactly 1 record, so the
    // crash folder may hold no other; that is why the file is removed at the end of each row.
    QCOMPARE(TestSupport::logText().mid(logBefore).contains("[CrashUploader] 1 crash record(s) pending"), starts);
    settings->setOfflineMode(false);
    QFile::remove(record);
}

// The capture mode chooses the word before the dash, and an app name takes its place: "both" alone
// gives "Meeting", the same mode with a name gives that name.
void TestShellEvents::finishedTakesAreTitled_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("appName");
    QTest::addColumn<QString>("title");
    QTest::newRow("microphone") << int(AppSettings::MicOnly) << QString() << QStringLiteral("Recording - ");
    QTest::newRow("system sound") << int(AppSettings::ScreenCaptureOnly) << QString() << QStringLiteral("Meeting - ");
    QTest::newRow("both") << int(AppSettings::ScreenCaptureAndMic) << QString() << QStringLiteral("Meeting - ");
    QTest::newRow("recovered take") << int(AppSettings::ScreenCaptureAndMic) << QStringLiteral("Recovered recording")
                                    << QStringLiteral("Recovered recording - ");
}

void TestShellEvents::finishedTakesAreTitled()
{
    AudioManager audio;
    QFETCH(int, mode);
    audio.setCaptureMode(mode);
    QFETCH(QString, appName);
    audio.setAppName(appName);
    ShellHandlers handlers;
    handlers.audio = &audio;
    handlers.recordings = m_store.get();
    // The row's tag makes the path unique, so the search below finds the row of this pass.
    const QString path = m_home->filePath(QStringLiteral("take-%1.flac").arg(QTest::currentDataTag()));
    QVERIFY(TestSupport::writeFile(path, "fLaC"));
    const QDateTime before = QDateTime::currentDateTime();
    handlers.addFinishedRecording(path, 17);
    std::unique_ptr<Recording> row;
    // The list hands over plain pointers that the caller owns: the match is kept in `row` and the
    // others are deleted on the spot.
    for (Recording *each : m_store->getAllRecordings()) {
        if (each->filePath() == path)
            row.reset(each);
        else
            delete each;
    }
    QVERIFY(row);
    QVERIFY(TestSupport::logText().contains("Recording added to database with ID: " + QByteArray::number(row->id())));
    QFETCH(QString, title);
    QVERIFY2(row->title().startsWith(title), qPrintable(row->title()));
    // Cuts off the prefix and parses the rest. For "Recording - " the first 12 characters go and a
    // full date and time must remain.
    const QDateTime stamped =
        QDateTime::fromString(row->title().mid(title.size()), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QVERIFY(stamped.isValid());
    // The title holds whole seconds, so its time can lie just before `before`: 10:00:00.900 is
    // written as 10:00:00. Two seconds also allow for a slow store.
    QVERIFY(qAbs(stamped.secsTo(before)) <= 2);
    QCOMPARE(row->durationSeconds(), 17);
    // The title stands in for the one the language model writes later.
    QVERIFY(m_store->isTitleGenerated(row->id()));
    QVERIFY(m_store->setGeneratedTitle(row->id(), QStringLiteral("Budget review")));
    // The id is read and the row loaded again before reset() deletes the old object, which still
    // has the old title.
    row.reset(m_store->getRecording(row->id()));
    QCOMPARE(row->title(), QStringLiteral("Budget review"));
    m_store->deleteRecording(row->id());
}

// A main without a GUI is enough, as no window is shown; it still provides the event loop that
// timers, sockets and the QTRY checks need.
QTEST_GUILESS_MAIN(TestShellEvents)
#include "tst_shell_events.moc"
