// Frames of the program for the onboarding's stills and clips: the main window at
// 1440 x 900 on an example library in the language given (its interface translated,
// its recordings written in that language). Writes PNG files into the folder given as
// the first argument:
//   library.png                   the library grid
//   record_NNN.png                the review screen of the new meeting, one frame per
//                                 second: player, timed transcript, summary
//   speakers_NNN.png              the same meeting with a chat question: its Speakers
//                                 tab, then the timed rows with the speakers' names
//   chat.png                      the summary and chat panel answering the question,
//                                 with its source chips
// scripts/make-onboarding-media.sh runs it on a virtual display (the offscreen platform
// draws no grid cards) and turns the frames into JPEG stills and MP4 clips. Fails when a
// screen does not show what the frames need, or a frame cannot be made or is blank.
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QJSValue>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>
#include <QTextStream>

#include <memory>

#include "App/Translations.h"
#include "Processing/ChatEngine.h"
#include "Processing/SummaryManager.h"
#include "Setup/ModelSetupManager.h"
#include "Utils/AppSettings.h"

#include "MainScreenHarness.h"
#include "example_library.h"

namespace {

constexpr int kWaitMs = 10000;

// Frames one second apart while `step(i)` moves the scene on.
template<typename Step>
bool shootSequence(QQuickWindow *window, const QString &folder, const QString &name, int count, Step step,
                   QTextStream &out)
{
    bool ok = true;
    for (int i = 0; i < count; ++i) {
        step(i);
        ok = TestSupport::saveWindowPicture(window, QStringLiteral("%1/%2_%3.png").arg(folder, name).arg(i, 3, 10, QLatin1Char('0')), out)
             && ok;
    }
    return ok;
}

QObject *child(QQuickWindow *window, const char *name)
{
    return window->findChild<QObject *>(QString::fromLatin1(name));
}

// Timestamps 0, document 1, speakers 2.
void showTab(QObject *review, int tab)
{
    review->setProperty("activeTab", tab);
}

// Scrolls the named flickable to `fraction` (0 top, 1 end) of its range.
void scrollTo(QQuickWindow *window, const char *name, qreal fraction)
{
    QObject *item = child(window, name);
    if (!item)
        return;
    const qreal range = item->property("contentHeight").toReal() - item->property("height").toReal();
    item->setProperty("contentY", range > 0 ? qBound(0.0, fraction, 1.0) * range : 0.0);
}

// Moves the player to `seconds` as a listener's seek would.
void seek(QQuickWindow *window, double seconds)
{
    if (QObject *player = child(window, "audioPlayer"))
        QMetaObject::invokeMethod(player, "setPosition", Q_ARG(qint64, qint64(seconds * 1000)));
}

// The chat turns the review screen shows.
int turnsShown(QObject *review)
{
    const QVariant turns = review->property("chatMessagesModel");
    return turns.canConvert<QJSValue>() ? turns.value<QJSValue>().property(QStringLiteral("length")).toInt()
                                        : int(turns.toList().size());
}

bool openMeeting(QQuickWindow *window, int id, QTextStream &out)
{
    QMetaObject::invokeMethod(window, "openRecording", Q_ARG(QVariant, id));
    QObject *review = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        review = child(window, "recordingReviewScreen");
        QObject *list = child(window, "transcriptListView");
        return review && review->property("currentRecordingId").toInt() == id && list
               && list->property("count").toInt() > 0;
    }, kWaitMs);
    if (!shown)
        out << "the review screen did not show the meeting\n";
    return shown;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath() + QStringLiteral("/frames");
    const QString language = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("en");
    QDir().mkpath(folder);

    // The panel reads the stored chat and the presets; no question is asked, so no model.
    // Made before the window, so that they outlive it.
    ChatEngine chat(QDir::temp().filePath(QStringLiteral("no-model.gguf")));
    SummaryManager summaries;
    // Names the transcript's model on the review screen (the window gets none: it would
    // show the download banner for the models this home lacks).
    std::unique_ptr<ModelSetupManager> models;
    TestSupport::MainScreenHarness harness;
    if (!harness.openLibrary()) {
        out << "the library did not open\n";
        return 1;
    }
    models = std::make_unique<ModelSetupManager>();
    models->checkStatus();
    AppSettings::instance()->setAppLanguage(language);
    installTranslations(language);
    const QString records = harness.libraryDir() + QStringLiteral("/Records");
    const ExampleLibrary::Seeded seeded = ExampleLibrary::seed(harness.store(), records, language);
    if (seeded.meetingId <= 0) {
        out << "the example library could not be stored\n";
        return 1;
    }
    chat.setRecordingManager(harness.store());
    if (!harness.load({{QStringLiteral("chatEngine"), QVariant::fromValue<QObject *>(&chat)},
                       {QStringLiteral("summaryManager"), QVariant::fromValue<QObject *>(&summaries)}})) {
        out << "the window did not load\n";
        return 1;
    }
    QQuickWindow *window = harness.window();
    window->resize(1440, 900);
    // The pointer off the window, so that nothing shows as hovered.
    window->setPosition(0, 0);
    QCursor::setPos(window->screen(), window->screen()->geometry().bottomRight());
    window->property("librarySettings").value<QObject *>()->setProperty("listMode", false);
    bool ok = harness.waitForFrame()
              && TestSupport::saveWindowPicture(window, folder + QStringLiteral("/library.png"), out);

    if (!openMeeting(window, seeded.meetingId, out))
        return 1;
    QObject *review = child(window, "recordingReviewScreen");
    review->setProperty("modelSetupManager", QVariant::fromValue<QObject *>(models.get()));
    QObject *player = child(window, "audioPlayer");
    if (!QTest::qWaitFor([&] { return player && player->property("duration").toLongLong() > 0; }, kWaitMs))
        out << "the player did not load the meeting's audio\n";

    // The new meeting as it comes back: the player moves through it while the timed
    // transcript follows, the summary beside it.
    showTab(review, 0);
    constexpr int recordFrames = 17;
    ok = shootSequence(window, folder, QStringLiteral("record"), recordFrames,
                       [&](int i) {
                           const qreal f = qreal(i) / (recordFrames - 1);
                           seek(window, f * seeded.meetingSeconds);
                           scrollTo(window, "transcriptListView", f);
                       },
                       out)
         && ok;

    // A question asked about it, then the speakers with their names and their rows.
    if (!ExampleLibrary::addChat(harness.store(), seeded, language)) {
        out << "the chat could not be stored\n";
        return 1;
    }
    chat.setScope(QStringLiteral("all"));
    QMetaObject::invokeMethod(review, "loadRecording", Q_ARG(QVariant, seeded.meetingId));
    if (!QTest::qWaitFor([&] { return turnsShown(review) == 2; }, kWaitMs)) {
        out << "the panel did not show the chat\n";
        return 1;
    }
    // The panel lays the turns out before it is scrolled to them.
    harness.waitForFrame();
    seek(window, 0);
    showTab(review, 2);
    constexpr int speakerFrames = 14;
    constexpr int speakersTabFrames = 4;
    ok = shootSequence(window, folder, QStringLiteral("speakers"), speakerFrames,
                       [&](int i) {
                           if (i == speakersTabFrames)
                               showTab(review, 0);
                           const qreal f = i < speakersTabFrames
                                               ? 0.0
                                               : qreal(i - speakersTabFrames) / (speakerFrames - 1 - speakersTabFrames);
                           scrollTo(window, "transcriptListView", f);
                           scrollTo(window, "chatScrollArea", 1);
                       },
                       out)
         && ok;

    // The answer with its sources, beside the transcript as a document.
    showTab(review, 1);
    scrollTo(window, "chatScrollArea", 1);
    ok = TestSupport::saveWindowPicture(window, folder + QStringLiteral("/chat.png"), out) && ok;
    return ok ? 0 : 1;
}
