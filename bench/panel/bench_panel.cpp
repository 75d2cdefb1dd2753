// Side-panel timings in a 1300×820 window drawn by the software renderer: a 2,000-token
// answer streamed at 30 tokens a second into a panel that already shows 40 turns (time
// from each token to its drawn frame), and opening a recording with 200 stored turns to
// its first drawn frame. The chat engine is a stand-in that gives the real engine's
// properties and signal order; a token count and rate can be given as arguments.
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
#include "Storage/DatabaseManager.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/RecordingManager.h"
#include "Utils/LibraryPaths.h"
#include "Utils/Logger.h"
#include "tests/support/FrameTimes.h"
#include "tests/support/TestSupport.h"

// The chat engine's members the panel uses; the history is that of the recording set.
class BenchChat : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool generating MEMBER generating NOTIFY generatingChanged)
    Q_PROPERTY(bool loading MEMBER loading NOTIFY loadingChanged)
    Q_PROPERTY(QString scope MEMBER scope NOTIFY scopeChanged)
    Q_PROPERTY(int folderId MEMBER folderId CONSTANT)
    Q_PROPERTY(QString folderName MEMBER folderName CONSTANT)
    Q_PROPERTY(QString contextMode MEMBER contextMode CONSTANT)
    Q_PROPERTY(QStringList searchedRecordings MEMBER searchedRecordings CONSTANT)
    Q_PROPERTY(bool hasTranscript MEMBER hasTranscript CONSTANT)
public:
    // The store is borrowed, not owned, and must outlive this object; main declares it first, so
    // it is destroyed later.
    explicit BenchChat(RecordingManager *store) : m_store(store) {}
    bool generating = false;
    bool loading = false;
    QString scope = QStringLiteral("recording");
    int folderId = 0;
    QString folderName;
    QString contextMode;
    QStringList searchedRecordings;
    bool hasTranscript = true;

    // The id kept here is the one loadChatHistory reads from, so the context has to be set before
    // the history is asked for. The first argument is ignored.
    Q_INVOKABLE void setTranscriptionContext(const QString &, int id) { m_id = id; }
    Q_INVOKABLE QVariantList loadChatHistory() const { return m_store->getChatMessages(m_id); }
    Q_INVOKABLE void sendMessage(const QString &)
    {
        // Both flags are true before either signal goes out, so a handler of the first signal
        // already sees the full state. The text is ignored and no answer follows by itself; main
        // supplies it through piece and finish.
        generating = loading = true;
        emit generatingChanged();
        emit loadingChanged();
    }
    Q_INVOKABLE void stopGeneration() {}
    Q_INVOKABLE void clearHistory() {}
    Q_INVOKABLE QVariantList citationsFor(const QString &) const { return {}; }

    void piece(const QString &text)
    {
        // Only the first piece after sendMessage clears the loading state, and it does so before
        // its token goes out, so a listener has left loading by the time text arrives. Later
        // pieces send just the token.
        if (loading) {
            loading = false;
            emit loadingChanged();
        }
        emit tokenReceived(text);
    }
    void finish(const QString &answer)
    {
        // The flag drops and is announced before the full answer goes out, so handlers of the last
        // two signals find generating already false.
        generating = false;
        emit generatingChanged();
        emit responseReady(answer);
        emit generationComplete();
    }

signals:
    void generatingChanged();
    void loadingChanged();
    void scopeChanged();
    void tokenReceived(const QString &token);
    void responseReady(const QString &text);
    void generationComplete();
    void errorOccurred(const QString &error);

private:
    RecordingManager *m_store;
    int m_id = -1;
};

namespace {

// None of these words holds a space, which lets main split a joined answer back into exactly the
// words it was made of. The bold marks give the answer some Markdown besides plain words.
const QStringList kWords{QStringLiteral("the"), QStringLiteral("budget"), QStringLiteral("moves"), QStringLiteral("to"),
                         QStringLiteral("**Thursday**"), QStringLiteral("and"), QStringLiteral("everyone"),
                         QStringLiteral("brings"), QStringLiteral("numbers"), QStringLiteral("for"), QStringLiteral("review")};

// Takes words from the list in a circle, beginning at the seed, so the same arguments give the
// same text on every run. With 11 words in the list, seed 3 begins at "to" and seed 12 at
// "budget".
QString answerText(int words, int seed)
{
    QStringList out;
    for (int i = 0; i < words; ++i) {
        out.append(kWords.at((i + seed) % kWords.size()));
        // Closes a paragraph after every 40th word. The space that join puts after the dash turns
        // what follows into a Markdown list item; an answer of 80 words gets this at i = 39 and i
        // = 79 and so ends in a bare dash.
        if (i % 40 == 39)
            out.last() += QStringLiteral(".\n\n-");
    }
    return out.join(QLatin1Char(' '));
}

// Stores one recording with a transcript, a summary and a chat, and returns its id. Turns counts
// single messages, not pairs: 40 gives 20 questions and 20 answers.
int seed(RecordingManager &store, const QString &records, const QString &name, int turns)
{
    const QString path = records + QLatin1Char('/') + name + QStringLiteral(".flac");
    // The file holds a single byte, not audio; the length of 3,600 s comes from the argument to
    // addRecording.
    TestSupport::writeFile(path, QByteArrayLiteral("x"));
    const int id = store.addRecording(name, path, 3600);
    TranscriptionSegment s;
    s.startTime = 0;
    s.endTime = 3;
    s.text = QStringLiteral("We agreed that the budget review moves to Thursday.");
    store.addTimecodes(id, {s});
    store.updateTranscription(id, s.text);
    store.updateSummary(id, QStringLiteral("## Decisions\n- Budget review on Thursday\n- Numbers from everyone"));
    for (int i = 0; i < turns; ++i) {
        // Even turns are questions, numbered from 0 by i / 2, and odd ones are answers of 80
        // words. Passing i as the seed makes neighbouring answers start at different words.
        if (i % 2 == 0)
            store.addChatMessage(id, QStringLiteral("user"), QStringLiteral("Question %1 about the budget?").arg(i / 2));
        else
            store.addChatMessage(id, QStringLiteral("assistant"), answerText(80, i));
    }
    return id;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt Quick picks its renderer when the first window needs one, so the variable has to be set
    // before that.
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    // Text that is not a number reads as 0 and becomes 1. The same floor on the rate keeps the
    // interval further down from dividing by zero.
    const int tokens = argc > 1 ? std::max(1, atoi(argv[1])) : 2000;
    const int rate = argc > 2 ? std::max(1, atoi(argv[2])) : 30;
    Tolvan::useQmlModule();
    registerQSQLCipherDriver();
    TestSupport::setAppNames();
    // Declared before the database and the store, so the folder object is destroyed after both of
    // them.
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
    const int forty = seed(store, records, QStringLiteral("forty"), 40);
    const int twoHundred = seed(store, records, QStringLiteral("two hundred"), 200);

    BenchChat chat(&store);
    QQmlEngine engine;
    LocalOnlyNetworkFactory::install(&engine);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Havrel\nRecordingReviewScreen { width: 1300; height: 820 }\n", QUrl());
    std::unique_ptr<QObject> object(component.createWithInitialProperties(
        {{QStringLiteral("recordingManager"), QVariant::fromValue(&store)},
         {QStringLiteral("chatEngine"), QVariant::fromValue<QObject *>(&chat)}}));
    if (!object) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    auto *screen = qobject_cast<QQuickItem *>(object.get());
    QQuickWindow window;
    window.resize(1300, 820);
    // This sets the visual parent only; the unique_ptr still owns the screen.
    screen->setParentItem(window.contentItem());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    const auto load = [&](int id) {
        return TestSupport::toFrame(window,
                                    [&] { QMetaObject::invokeMethod(screen, "loadRecording", Q_ARG(QVariant, id)); });
    };
    // The time of this first load is thrown away, so the cost of filling the screen for the first
    // time does not count towards the figures below.
    load(forty);
    QTest::qWait(200);
    // Going back to the short recording in between makes the second opening of the long one a real
    // change of recording.
    const double first = load(twoHundred);
    const double back = load(forty);
    const double again = load(twoHundred);
    std::printf("open a recording with 200 turns to frame              first %7.1f ms   again %7.1f ms"
                "   (40 turns: %.1f ms; goal <= 300)\n", first, again, back);

    // One question, then the answer streamed piece by piece at the given rate.
    load(forty);
    QTest::qWait(200);
    // The question is put into the panel directly, because sendMessage drops its text and only
    // raises the two flags.
    QMetaObject::invokeMethod(screen, "appendChatMessage", Q_ARG(QVariant, QStringLiteral("user")),
                              Q_ARG(QVariant, QStringLiteral("What did we decide?")));
    chat.sendMessage(QString());
    QTest::qWait(100);
    const QStringList pieces = answerText(tokens, 3).split(QLatin1Char(' '));
    QList<double> frames;
    QElapsedTimer clock;
    clock.start();
    const double interval = 1000.0 / rate;
    QString streamed;
    for (int i = 0; i < tokens; ++i) {
        // The split removed the spaces, so each piece but the first gets one back in front. At the
        // end streamed equals the generated answer, and finish hands over the same text the tokens
        // built up.
        const QString piece = (i == 0 ? QString() : QStringLiteral(" ")) + pieces.at(i % pieces.size());
        streamed += piece;
        frames.append(TestSupport::toFrame(window, [&] { chat.piece(piece); }));
        // Due times count from the start of the stream, not from the previous token: at 30 a
        // second the first two fall at 33 and 66 ms. A frame that overruns its slot skips the
        // wait, and the stream catches up instead of drifting.
        const qint64 due = qint64((i + 1) * interval);
        while (clock.elapsed() < due)
            QCoreApplication::processEvents(QEventLoop::AllEvents, int(due - clock.elapsed()));
    }
    const double end = TestSupport::toFrame(window, [&] { chat.finish(streamed); });
    TestSupport::printSpread(
        qPrintable(QStringLiteral("%1 tokens at %2/s, token to frame (goal 95th <= 16)").arg(tokens).arg(rate)), frames,
        52);
    std::printf("answer finished to frame                                %7.2f ms\n", end);
    return 0;
}

#include "bench_panel.moc"
