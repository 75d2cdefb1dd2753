// Frames of the program for the onboarding's stills and clips: the main window at
// 1440 x 900 on a generated library, in the language given. Writes PNG files into the
// folder given as the first argument:
//   library.png                   the library list
//   record_NNN.png                the review screen of a recording, one frame per second
//   speakers_NNN.png              its speakers tab, one frame per second
//   chat.png                      the summary and chat panel
// scripts/make-onboarding-media.sh turns them into JPEG stills and MP4 clips. Fails only
// when a frame cannot be made or is blank.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTextStream>

#include "Storage/RecordingModel.h"
#include "Utils/AppSettings.h"

#include "LibrarySeed.h"
#include "MainScreenHarness.h"

namespace {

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

QQuickItem *child(QQuickWindow *window, const char *name)
{
    return window->findChild<QQuickItem *>(QString::fromLatin1(name));
}

// Timestamps 0, document 1, speakers 2.
void showTab(QQuickWindow *window, int tab)
{
    if (QQuickItem *review = child(window, "recordingReviewScreen"))
        review->setProperty("activeTab", tab);
}

// Scrolls the first flickable under the named item by `dy` pixels.
void scroll(QQuickWindow *window, const char *name, qreal dy)
{
    QQuickItem *item = child(window, name);
    if (!item)
        return;
    const qreal y = item->property("contentY").toReal();
    const qreal height = item->property("contentHeight").toReal() - item->height();
    if (height > 0)
        item->setProperty("contentY", qBound(0.0, y + dy, height));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath() + QStringLiteral("/frames");
    const QString language = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("en");
    QDir().mkpath(folder);

    TestSupport::MainScreenHarness harness;
    if (!harness.openLibrary()) {
        out << "the library did not open\n";
        return 1;
    }
    AppSettings::instance()->setAppLanguage(language);
    if (!harness.load()) {
        out << "the window did not load\n";
        return 1;
    }
    QQuickWindow *window = harness.window();
    window->resize(1440, 900);
    TestSupport::seedLibrary(harness.libraryDir(), 24, 400);
    harness.model()->refresh();
    QObject *settings = window->property("librarySettings").value<QObject *>();
    // The list: the grid draws nothing in an offscreen window.
    settings->setProperty("listMode", true);
    QTest::qWait(1000);
    bool ok = TestSupport::saveWindowPicture(window, folder + QStringLiteral("/library.png"), out);

    const int newest = harness.model()->rowCount() > 0
                           ? harness.model()->data(harness.model()->index(0, 0), RecordingModel::IdRole).toInt()
                           : 1;
    QMetaObject::invokeMethod(window, "openRecording", Q_ARG(QVariant, newest));
    if (!QTest::qWaitFor([&] { return child(window, "recordingReviewScreen") != nullptr; }, 10000)) {
        out << "the review screen did not open\n";
        return 1;
    }
    QTest::qWait(1000);
    showTab(window, 1);
    ok = shootSequence(window, folder, QStringLiteral("record"), 17,
                       [&](int i) { scroll(window, "documentFlickable", i == 0 ? 0 : 60); }, out)
         && ok;

    // The speakers tab for two seconds, then the timed rows with their speakers.
    showTab(window, 2);
    ok = shootSequence(window, folder, QStringLiteral("speakers"), 14,
                       [&](int i) {
                           if (i == 2)
                               showTab(window, 0);
                           scroll(window, "transcriptListView", i < 2 ? 0 : 80);
                       },
                       out)
         && ok;

    showTab(window, 1);
    scroll(window, "documentFlickable", -100000);
    ok = TestSupport::saveWindowPicture(window, folder + QStringLiteral("/chat.png"), out) && ok;
    return ok ? 0 : 1;
}
