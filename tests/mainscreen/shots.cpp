// Pictures of the main window for a person to check: the empty library, the list, the
// grid, a recording in progress, the processing queue view, an import being checked (by
// a slow converter) and the notifications inbox, on a generated library. Writes PNG files into the
// folder given as the first argument (default: screenshots/mainscreen under the current
// folder) and fails only when a picture cannot be made or is blank.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQuickItem>
#include <QSettings>
#include <QUrl>
#include <QQuickWindow>
#include <QTest>
#include <QTextStream>

#include "Audio/AudioManager.h"
#include "Services/NotificationManager.h"
#include "Storage/RecordingManager.h"
#include "Storage/RecordingModel.h"

#include "LibrarySeed.h"
#include "MainScreenHarness.h"
#include "PrivatePulse.h"
#include "TestSupport.h"

namespace {

} // namespace

// Drives one window through a chain of states and saves a PNG after each, all on the same library.
// The steps depend on their order: the empty picture comes before the seeding, the queue needs the
// seeded recordings, and a step clears away what it put over the window before the next one
// begins. Failures collect in one flag, which becomes the exit code, so one bad picture does not
// stop the rest. Only a window that does not load ends the run early.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                    : QDir::currentPath() + QStringLiteral("/screenshots/mainscreen");
    QDir().mkpath(folder);

    TestSupport::PrivatePulse pulse;
    // Sound is optional: without a server the recording picture is left out, but the flag is
    // untouched and the run can still succeed.
    const bool sound = pulse.start();
    // Declared outside the branch so that the feeder lives until main ends and still feeds the
    // fifo when the recording starts. It is destroyed before the server.
    std::unique_ptr<TestSupport::MicFeeder> mic;
    if (sound)
        mic = std::make_unique<TestSupport::MicFeeder>(pulse.fifo(), 0.3);

    TestSupport::MainScreenHarness harness;
    if (!harness.openLibrary() || !harness.load()) {
        out << "the window did not load\n";
        return 1;
    }
    QQuickWindow *window = harness.window();
    window->resize(1200, 800);
    bool ok = TestSupport::saveWindowPicture(window, folder + QStringLiteral("/empty.png"), out);

    TestSupport::seedLibrary(harness.libraryDir(), 40, 80);
    // The seeding is given the folder and not the model, so the model has to be told to read the
    // library again.
    harness.model()->refresh();
    // The call stands left of the && so that it runs even after an earlier failure. With the flag
    // first, one failure would skip every later picture.
    ok = TestSupport::saveWindowPicture(window, folder + QStringLiteral("/list.png"), out) && ok;

    QObject *settings = window->property("librarySettings").value<QObject *>();
    settings->setProperty("listMode", false);
    ok = TestSupport::saveWindowPicture(window, folder + QStringLiteral("/grid.png"), out) && ok;
    // Back to the list, so that the later pictures have it behind them.
    settings->setProperty("listMode", true);

    if (sound) {
        QMetaObject::invokeMethod(window, "handleStartRecording");
        // Waits with the event loop running, unlike a plain sleep, so the window goes on updating
        // while the recording grows.
        QTest::qWait(2500);
        ok = TestSupport::saveWindowPicture(window, folder + QStringLiteral("/recording.png"), out) && ok;
        // Cancel is set first, so whatever reacts to the recording becoming inactive already finds
        // it canceled.
        harness.audio()->setIsCanceled(true);
        harness.audio()->setIsActive(false);
        QTest::qWait(500);
    } else {
        out << "no PulseAudio server: no picture of a recording\n";
    }
    // The queue view over the window's queue model: three recordings queued, the oldest
    // transcribed again (42 %), the next waiting for its summary.
    {
        RecordingManager *store = harness.store();
        QList<Recording *> all = store->getAllRecordings();
        for (int i = 0; i < 3 && i < all.size(); ++i)
            store->markForProcessing(all.at(i)->id());
        if (all.size() > 1)
            store->updateSummary(all.at(1)->id(), QString());
        // A plain object takes the place of the queue manager. Its values never move by
        // themselves, so the picture shows 42 % on each run.
        QQmlComponent queueState(harness.engine());
        queueState.setData("import QtQuick\nQtObject { property int currentRecordingId: -1; "
                           "property string currentStage: \"transcription\"; property int transcriptionProgress: 42; "
                           "property int summaryProgress: 0 }",
                           QUrl());
        // Has to outlive the view that is handed its raw pointer; the view is deleted further
        // down, before this block ends.
        std::unique_ptr<QObject> queue(queueState.create());
        if (queue && !all.isEmpty())
            queue->setProperty("currentRecordingId", all.at(0)->id());
        QQmlComponent component(harness.engine(), QStringLiteral("Havrel"), QStringLiteral("ProcessingQueueScreen"));
        QObject *viewObject = component.createWithInitialProperties(
            {{QStringLiteral("recordingProxyModel"), window->property("processingProxyModel")},
             {QStringLiteral("processingQueueManager"), QVariant::fromValue(queue.get())},
             {QStringLiteral("mainWindow"), QVariant::fromValue<QObject *>(window)},
             {QStringLiteral("width"), window->width()},
             {QStringLiteral("height"), window->height()}});
        // The cast passes null through, so a view that could not be created and a root that is not
        // an item both end in the else branch.
        auto *view = qobject_cast<QQuickItem *>(viewObject);
        if (view) {
            // This makes the view part of the scene but does not give the window ownership, hence
            // the delete below.
            view->setParentItem(window->contentItem());
            view->setZ(500);
            ok = TestSupport::saveWindowPicture(window, folder + QStringLiteral("/queue.png"), out) && ok;
            delete view;
        } else {
            out << "FAILED the queue view: " << component.errorString() << "\n";
            ok = false;
        }
        // The list holds plain pointers that the caller must free; their ids are needed up to
        // here.
        qDeleteAll(all);
    }

    // An import of three files under way: a converter that takes its time checks them.
    {
        const QString media = harness.libraryDir() + QStringLiteral("/../media");
        QDir().mkpath(media);
        const QString slow = media + QStringLiteral("/slow-ffmpeg");
        // Sleeps 8 s, then becomes the real ffmpeg with the same arguments. The picture is taken
        // after 300 ms, well inside that sleep.
        TestSupport::writeScript(slow, QStringLiteral("#!/bin/sh\nsleep 8\nexec ffmpeg \"$@\"\n"));
        harness.store()->backfillDurationsAsync(slow);
        QVariantList files;
        const QString wav = media + QStringLiteral("/talk.wav");
        TestSupport::makeTone(wav, 2.0, 16000);
        for (const QString &name : {QStringLiteral("Interview.m4a"), QStringLiteral("Lecture.m4a"),
                                    QStringLiteral("Standup.m4a")}) {
            TestSupport::ffmpegConvert(wav, media + QLatin1Char('/') + name);
            files.append(QUrl::fromLocalFile(media + QLatin1Char('/') + name));
        }
        QObject *flow = window->property("importFlow").value<QObject *>();
        // A QML function's untyped parameter is a QVariant, so the list is wrapped in one to match
        // the signature.
        QMetaObject::invokeMethod(flow, "beginImport", Q_ARG(QVariant, QVariant(files)));
        QTest::qWait(300);
        ok = TestSupport::saveWindowPicture(window, folder + QStringLiteral("/import.png"), out) && ok;
        // The check ends in the kind dialog, which is closed unanswered.
        QObject *kindDialog = harness.item(QStringLiteral("importKindDialog"));
        // Waits at most 600 × 100 ms = 60 s. Three files checked one after another would sleep 3 ×
        // 8 = 24 s. Running out of time is not counted as a failure.
        for (int i = 0; i < 600 && flow->property("importBusy").toBool(); ++i)
            QTest::qWait(100);
        if (kindDialog)
            QMetaObject::invokeMethod(kindDialog, "close");
        QTest::qWait(500);
    }

    // The inbox open with two unread notices and a read one.
    {
        QJsonArray inbox;
        const char *texts[][3] = {{"A better speech model for this computer",
                                   "Switch to the larger model in Settings for more accurate transcripts.",
                                   "2026-03-20 09:30:00"},
                                  {"Tip: search inside transcripts", "", "2026-03-18 14:00:00"},
                                  {"Welcome to Tolvan", "Everything stays on this computer.", "2026-03-01 08:00:00"}};
        for (int i = 0; i < 3; ++i) {
            // The ids run 3, 2, 1, so the newest notice has the highest, and only the last one,
            // the oldest, is marked read.
            inbox.append(QJsonObject{{QStringLiteral("id"), 3 - i}, {QStringLiteral("category"), QStringLiteral("service")},
                                     {QStringLiteral("title"), QString::fromUtf8(texts[i][0])},
                                     {QStringLiteral("body"), QString::fromUtf8(texts[i][1])},
                                     {QStringLiteral("action"), QStringLiteral("open_app")},
                                     {QStringLiteral("actionArg"), QString()},
                                     {QStringLiteral("createdAt"), QString::fromUtf8(texts[i][2])},
                                     {QStringLiteral("read"), i == 2}});
        }
        // Stored before the manager is made, so the notices are there from its first look at the
        // settings.
        QSettings().setValue(QStringLiteral("notifications/inbox"), QJsonDocument(inbox).toJson(QJsonDocument::Compact));
        NotificationManager notices(QStringLiteral("1.0.0"));
        window->setProperty("notificationManager", QVariant::fromValue(&notices));
        QObject *popup = harness.item(QStringLiteral("notificationsPopup"));
        if (popup)
            QMetaObject::invokeMethod(popup, "open");
        ok = popup && TestSupport::saveWindowPicture(window, folder + QStringLiteral("/inbox.png"), out) && ok;
        if (popup)
            QMetaObject::invokeMethod(popup, "close");
        // The manager is a local of this block, so the window lets go of it while it is still
        // alive.
        window->setProperty("notificationManager", QVariant::fromValue<QObject *>(nullptr));
    }
    return ok ? 0 : 1;
}
