// Review screen timings on two hour-long transcripts (8,000 words, 1,500 segments each)
// in a 1200×800 window drawn by the software renderer: opening a recording to its first
// drawn frame, typing in the middle of the document, the autosave write, and live text.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "App/LocalOnlyNetwork.h"
#include "App/QmlModule.h"
#include "Qml/TranscriptAutosave.h"
#include "Storage/DatabaseManager.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/RecordingManager.h"
#include "Utils/LibraryPaths.h"
#include "Utils/Logger.h"
#include "tests/support/BenchFigures.h"
#include "tests/support/FrameTimes.h"
#include "tests/support/TestSupport.h"

// The queue members the screen uses; batches are pushed by the benchmark.
class BenchQueue : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int liveRecordingId MEMBER liveRecordingId NOTIFY liveRecordingChanged)
    Q_PROPERTY(int transcriptionProgress MEMBER transcriptionProgress NOTIFY liveRecordingChanged)
    Q_PROPERTY(QString currentStage MEMBER currentStage NOTIFY liveRecordingChanged)
public:
    // liveSegments returns an empty list for an id other than this one.
    int liveRecordingId = -1;
    int transcriptionProgress = 0;
    QString currentStage = QStringLiteral("idle");
    // Everything sent so far in the running pass. Main adds a batch here before it signals it, so
    // a reader that asks in between misses nothing.
    QVariantList segments;
    Q_INVOKABLE QVariantList liveSegments(int id) const { return id == liveRecordingId ? segments : QVariantList(); }
    Q_INVOKABLE void noteLiveViewed(int) {}
signals:
    // One signal serves all three properties. Assigning a member from C++ sends nothing by itself,
    // so main emits this after each change of the live id.
    void liveRecordingChanged();
    void liveSegmentsAdded(int recordingId, const QVariantList &segments);
    void recordingProcessingFailed(int recordingId, const QString &error);
};

namespace {

QStringList words()
{
    return {QStringLiteral("we"), QStringLiteral("agreed"), QStringLiteral("that"), QStringLiteral("the"),
            QStringLiteral("budget"), QStringLiteral("review"), QStringLiteral("moves"), QStringLiteral("to"),
            QStringLiteral("Thursday"), QStringLiteral("and"), QStringLiteral("everyone"), QStringLiteral("brings"),
            QStringLiteral("numbers")};
}

// Stores one hour-long recording with two speakers, its timed segments and the same text joined
// into one transcript, then returns the id. The content is the same for each name.
int seed(RecordingManager &store, const QString &records, const QString &name)
{
    const QString path = records + QLatin1Char('/') + name + QStringLiteral(".flac");
    TestSupport::writeFile(path, QByteArrayLiteral("x"));
    const int id = store.addRecording(name, path, 3600);
    const QHash<QString, int> speakers = store.setSpeakers(id, {QStringLiteral("speaker_1"), QStringLiteral("speaker_2")},
                                                          QStringLiteral("auto"));
    const QStringList pool = words();
    QList<TranscriptionSegment> segments;
    QStringList all;
    // Runs on across segments, so each one continues in the word list where the last stopped. It
    // ends as the word total that is printed.
    int w = 0;
    for (int i = 0; i < 1500; ++i) {
        QStringList text;
        // Of the 1,500 segments, 500 get six words and 1,000 get five: 3,000 + 5,000.
        const int count = 5 + (i % 3 == 0 ? 1 : 0);   // 5 or 6 words: 8,000 in all
        for (int k = 0; k < count; ++k)
            text.append(pool.at((w++) % pool.size()));
        TranscriptionSegment s;
        // Segments start 2.4 s apart and last 2.3 s, which leaves a gap of 0.1 s. The last one, i
        // = 1499, runs from 3597.6 to 3599.9 s and so stays inside the 3,600 s of the recording.
        s.startTime = i * 2.4;
        s.endTime = i * 2.4 + 2.3;
        // Every third segment ends in a full stop, so a sentence spans three segments: 6 + 5 + 5 =
        // 16 words.
        s.text = text.join(QLatin1Char(' ')) + (i % 3 == 2 ? QStringLiteral(".") : QString());
        // In each run of seven segments the first four go to one speaker and the next three to the
        // other, so the speaker changes throughout the hour.
        s.speakerId = speakers.value(i % 7 < 4 ? QStringLiteral("speaker_1") : QStringLiteral("speaker_2"));
        segments.append(s);
        all.append(s.text);
    }
    store.addTimecodes(id, segments);
    store.updateTranscription(id, all.join(QLatin1Char(' ')));
    std::printf("seeded %s: %d words, %lld segments\n", qPrintable(name), int(w), qlonglong(segments.size()));
    return id;
}

} // namespace

int main(int argc, char **argv)
{
    // Has to be set before the first window makes Qt Quick choose its renderer.
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    Tolvan::useQmlModule();
    registerQSQLCipherDriver();
    TestSupport::setAppNames();
    TestSupport::TempHome home;
    const QString library = home.makeDir(QStringLiteral("Library"));
    const QString records = library + QStringLiteral("/Records");
    QDir().mkpath(records);
    LibraryPaths::setLibraryDir(library);
    Logger::instance()->setLogFilePath(home.filePath(QStringLiteral("bench.log")));
    Logger::instance()->enableConsoleOutput(false);
    DatabaseManager database;
    if (!database.init(library + QStringLiteral("/.tolvan.sqlite3"), QString()))
        return 1;
    RecordingManager store;
    store.init(QString(DatabaseManager::CONNECTION_NAME));
    const int a = seed(store, records, QStringLiteral("first"));
    const int b = seed(store, records, QStringLiteral("second"));

    // The machine's load is printed here and again at the end, so the figures can be read against
    // it.
    std::printf("%s\n", qPrintable(BenchFigures::load()));
    BenchQueue queue;
    QQmlEngine engine;
    LocalOnlyNetworkFactory::install(&engine);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Havrel\nRecordingReviewScreen { width: 1200; height: 800 }\n", QUrl());
    std::unique_ptr<QObject> object(component.createWithInitialProperties(
        {{QStringLiteral("recordingManager"), QVariant::fromValue(&store)},
         {QStringLiteral("processingQueueManager"), QVariant::fromValue<QObject *>(&queue)}}));
    if (!object) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    auto *screen = qobject_cast<QQuickItem *>(object.get());
    QQuickWindow window;
    window.resize(1200, 800);
    screen->setParentItem(window.contentItem());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    // Returns the milliseconds from the call to the drawn frame. The QML function is called by
    // name with a QVariant argument, so a rename there is not caught when this compiles.
    const auto load = [&](int id) {
        return TestSupport::toFrame(window,
                                    [&] { QMetaObject::invokeMethod(screen, "loadRecording", Q_ARG(QVariant, id)); });
    };
    // Tab 0 shows the timestamps, tab 1 the document. The second round begins with the recording
    // the first round loaded last, so its first figure is a reload of what is already shown.
    for (int tab : {0, 1}) {
        screen->setProperty("activeTab", tab);
        QTest::qWait(100);
        const double first = load(a);
        const double other = load(b);
        const double back = load(a);
        std::printf("loadRecording to frame, %-9s  first %7.1f ms   switch %7.1f ms   back %7.1f ms   (goal < 300)\n",
                    tab == 0 ? "Timestamps" : "Document", first, other, back);
    }

    // Typing in the middle of the Document view.
    screen->setProperty("activeTab", 1);
    auto *area = screen->findChild<QQuickItem *>(QStringLiteral("documentTextArea"));
    // Key events sent to the window go to the item that has the focus, so the text area needs it
    // before the first key. Half the text length puts the cursor mid-document.
    area->forceActiveFocus();
    area->setProperty("cursorPosition", area->property("length").toInt() / 2);
    QTest::qWait(100);
    QList<double> keys;
    // Cycles through A to Z: 200 keys are seven full rounds and 18 more letters. Each key is timed
    // on its own, after the frame of the previous one.
    for (int i = 0; i < 200; ++i)
        keys.append(TestSupport::toFrame(window, [&] { QTest::keyClick(&window, Qt::Key(Qt::Key_A + i % 26)); }));
    TestSupport::printSpread("200 keys mid-document to frame (goal 95th < 16)", keys);

    TranscriptAutosave saver;
    saver.setStore(&store);
    // This is the text of recording a, typed letters included, but it is saved to b below. The
    // stored transcript of a, which the search loads later, is left alone by these writes.
    const QString text = area->property("text").toString();
    QList<double> writes;
    for (int i = 0; i < 10; ++i) {
        // The number at the end makes each text differ from the one before. The clock starts after
        // edited has returned, so only the flush is measured.
        saver.edited(b, text + QString::number(i));
        QElapsedTimer t;
        t.start();
        saver.flush();
        writes.append(t.nsecsElapsed() / 1e6);
    }
    TestSupport::printSpread("autosave write of the whole document", writes);

    // Live text: 300 batches of five segments into a running first pass, on each tab
    // that shows it. Each batch is timed to the frame that shows it, and each frame the
    // window draws meanwhile from its start to its swap.
    for (int tab : {0, 1}) {
        // Each tab gets a new recording and an emptied segment list, so the second pass does not
        // start with the 1,500 segments of the first.
        const int live = store.addRecording(QStringLiteral("live"), records + QStringLiteral("/live.flac"), 3600);
        screen->setProperty("activeTab", tab);
        queue.segments.clear();
        // The live id is set and announced before the recording is loaded, so liveSegments already
        // answers for it during the load.
        queue.liveRecordingId = live;
        emit queue.liveRecordingChanged();
        QMetaObject::invokeMethod(screen, "loadRecording", Q_ARG(QVariant, live));
        QTest::qWait(100);
        QList<double> batches;
        const QList<double> frames = TestSupport::frameTimes(&window, [&](const QList<double> &) {
            for (int i = 0; i < 300; ++i) {
                QVariantList batch;
                for (int k = 0; k < 5; ++k) {
                    // Numbers the segments straight through the batches: i = 2 and k = 3 give 13,
                    // which runs from 26 to 27.9 s. The last, 1499, ends at 2999.9 s, within the
                    // hour.
                    const int n = i * 5 + k;
                    batch.append(QVariantMap{{QStringLiteral("startTime"), n * 2.0},
                                             {QStringLiteral("endTime"), n * 2.0 + 1.9},
                                             {QStringLiteral("text"), QStringLiteral("live words of segment %1.").arg(n)}});
                }
                // The list grows before the signal goes out, so a handler that calls liveSegments
                // gets this batch too. Building the batch and adding it stay outside the timed
                // part.
                queue.segments += batch;
                batches.append(TestSupport::toFrame(window, [&] { emit queue.liveSegmentsAdded(live, batch); }));
            }
        });
        const char *name = tab == 0 ? "Timestamps" : "Document";
        std::printf("live, %s tab:\n", name);
        TestSupport::printSpread("  300 batches of five, batch to frame", batches);
        TestSupport::printSpread("  frames meanwhile (goal 95th < 16)", frames);
        // Ends the live state before the next tab's recording is added, and before the search
        // below works on a finished one.
        queue.liveRecordingId = -1;
        emit queue.liveRecordingChanged();
    }

    // Search: a common word over the 1,500 segments, from the end of the typing pause to
    // the frame that shows the highlights.
    screen->setProperty("activeTab", 0);
    // The screen still shows the last live recording, so the seeded one has to be loaded again
    // before searching.
    QMetaObject::invokeMethod(screen, "loadRecording", Q_ARG(QVariant, a));
    QTest::qWait(100);
    QList<double> searches;
    for (int i = 0; i < 20; ++i) {
        // Switching between two words gives every search a new query. Both are frequent: 8,000
        // seeded words over a list of 13 make about 615 of each. The query is set before the
        // timing starts; only performSearch and its frame are counted.
        screen->setProperty("searchQuery", i % 2 == 0 ? QStringLiteral("budget") : QStringLiteral("review"));
        searches.append(TestSupport::toFrame(window, [&] { QMetaObject::invokeMethod(screen, "performSearch"); }));
    }
    TestSupport::printSpread("search of a common word to frame (goal < 50)", searches);
    std::printf("%s\n", qPrintable(BenchFigures::load()));
    return 0;
}

#include "bench_review.moc"
