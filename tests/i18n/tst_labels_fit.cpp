// The window's texts fit and its controls can be reached, in each of the fifteen languages:
// on the library (with a recording waiting for a speech model whose download failed, and a
// search index whose repair failed), the whole settings page, the review screen of a
// recording with its model chip (and its chat's message picking and an answer's menu) and
// each step of the onboarding. At the program's first
// size no text that shows is cut short (elided, or held to fewer lines than it needs); at
// that size and at the window's minimum, no control that shows lies outside the window,
// and the search index banner's message, the library's folder and the chat's suggested
// questions show whole.
// Found by walking the window's items.
#include <QApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlDatabase>
#include <QtTest>

#include <sqlcipher/sqlite3.h>

#include "App/Translations.h"
#include "Setup/ModelSetupManager.h"
#include "Storage/DatabaseManager.h"
#include "Storage/RecordingManager.h"
#include "Utils/AppSettings.h"

#include "LibrarySeed.h"
#include "LocalHttpServer.h"
#include "MainScreenHarness.h"
#include "ModelFixture.h"

namespace {

// An item's named ancestors, outermost first.
QString whereIs(QQuickItem *item)
{
    QStringList path;
    for (QQuickItem *up = item; up; up = up->parentItem()) {
        if (!up->objectName().isEmpty())
            path.prepend(up->objectName());
    }
    return path.join(QLatin1Char('/'));
}

QRectF shownRect(QQuickItem *item);

// The showing texts under `item` that are cut short, each as `where: "text"`. A `whole`
// text must also draw inside its own box, and that box must show whole in the window.
void collectCut(QQuickItem *item, const QString &where, QStringList &cut, const QRectF &window = {})
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    if (item->inherits("QQuickText")) {
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const bool whole = window.isEmpty()
            || (item->property("contentWidth").toReal() <= item->width() + 0.5
                && item->property("contentHeight").toReal() <= item->height() + 0.5
                && window.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box) && shownRect(item).adjusted(-0.5, -0.5, 0.5, 0.5).contains(box));
        if (item->property("truncated").toBool() || !whole) {
            cut << QStringLiteral("%1: %2 \"%3\" (%4 px for %5)")
                       .arg(where, whereIs(item), item->property("text").toString())
                       .arg(item->width())
                       .arg(item->implicitWidth());
        }
    }
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collectCut(child, where, cut, window);
}

// The items under `item` with this object name, in tree order.
void collectNamed(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
{
    if (item->objectName() == name)
        found.append(item);
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collectNamed(child, name, found);
}

// Something the user clicks, types into or drags.
bool interactive(QQuickItem *item)
{
    if (item->inherits("QQuickMouseArea"))
        return item->isEnabled();
    return item->inherits("QQuickControl") || item->inherits("QQuickTextInput");
}

// The part of `item` its clipping ancestors let show, in window coordinates.
QRectF shownRect(QQuickItem *item)
{
    QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (up->clip())
            shown &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
    }
    return shown;
}

// The showing controls under `item` that lie (partly) outside the window. One scrolled out
// of its list or page shows nowhere and counts as inside.
void collectOutside(QQuickItem *item, const QRectF &window, const QString &where, QStringList &outside)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    if (interactive(item) && item->width() > 0 && item->height() > 0) {
        const QRectF shown = shownRect(item);
        if (!shown.isEmpty() && !window.adjusted(-0.5, -0.5, 0.5, 0.5).contains(shown)) {
            const QString text = item->property("text").toString();
            outside << QStringLiteral("%1: %2%3 at %4,%5 %6x%7")
                           .arg(where, whereIs(item),
                                text.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(text))
                           .arg(shown.x())
                           .arg(shown.y())
                           .arg(shown.width())
                           .arg(shown.height());
        }
    }
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collectOutside(child, window, where, outside);
}

// Refuses the removal of the old search index, as a library folder that cannot be
// written does.
int refuseIndexWrites(void *, int action, const char *table, const char *, const char *, const char *)
{
    return action == SQLITE_DROP_VTABLE && table && qstrcmp(table, "recordings_fts") == 0 ? SQLITE_DENY : SQLITE_OK;
}

// On every connection opened meanwhile: the repair makes the index on one of its own.
int refuseOnOpen(sqlite3 *db, const char **, const struct sqlite3_api_routines *)
{
    sqlite3_set_authorizer(db, &refuseIndexWrites, nullptr);
    return SQLITE_OK;
}

// The library's search index found damaged at the open and its repair refused: the
// banner says so until the next start.
bool failIndexRepair(TestSupport::MainScreenHarness &harness)
{
    QSqlDatabase db = QSqlDatabase::database(QString(DatabaseManager::CONNECTION_NAME), false);
    DatabaseManager::markSearchIndexDamaged(db, QStringLiteral("a failed index write"));
    // As the open does where it finds the mark.
    DatabaseManager::s_ftsRepairDue = true;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&refuseOnOpen));
    RecordingManager *store = harness.store();
    store->checkSearchIndex(harness.libraryDir() + QStringLiteral("/.tolvan.sqlite3"), QString());
    const bool ended = QTest::qWaitFor([store] { return !store->searchIndexRepairBusy(); }, 60000);
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&refuseOnOpen));
    return ended && store->searchIndexRepairFailure() != RecordingManager::NoFailure;
}

} // namespace

class TestLabelsFit : public QObject
{
    Q_OBJECT
private slots:
    void textsShowWholeAndControlsInside_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"en", "da", "de", "es", "fi", "fr", "it", "ja", "ko", "nb", "nl", "pl", "pt", "ru", "sv"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void textsShowWholeAndControlsInside()
    {
        QFETCH(QString, language);
        TestSupport::MainScreenHarness harness;
        QVERIFY(harness.openLibrary());
        QVERIFY(TestSupport::seedLibrary(harness.libraryDir(), 3, 120));
        // The review screen's model chip, with the catalogue's longest speech model.
        QVERIFY(harness.store()->setResultModel(1, QStringLiteral("transcription"),
                                                QStringLiteral("whisper_large_v3_turbo")));
        // A recording that waits for the speech model, whose download failed: the disk has
        // no room for it. The hub is a local server that is never reached.
        QVERIFY(harness.store()->updateProcessingStatus(2, QStringLiteral("pending")));
        QVERIFY(failIndexRepair(harness));
        std::unique_ptr<LocalHttpServer> hub;
        std::unique_ptr<LocalHttpServer> other;
        QVERIFY(ModelFixture::startServers(hub, other));
        std::unique_ptr<ModelSetupManager> models = ModelFixture::makeManager();
        ModelSetupManager::Timings timings = ModelFixture::fastTimings();
        timings.runRetryMs.clear();
        models->setTimings(timings);
        models->setFreeSpaceQuery([](const QString &) { return qint64(0); });
        models->checkStatus();
        models->startDownloads(QString());
        QTRY_VERIFY_WITH_TIMEOUT(models->speechModelFailed() && !models->isDownloading(), 30000);
        AppSettings::instance()->setAppLanguage(language);
        Translations::installTranslations(language);
        QVERIFY(harness.load({{QStringLiteral("modelSetupManager"), QVariant::fromValue(models.get())}}));
        QQuickWindow *window = harness.window();
        // The setup card is put away, as a user does: the screens under it are checked.
        window->setProperty("setupDismissed", true);
        window->show();

        QStringList cut;
        QStringList outside;
        // The program's first size, where every text fits, then the window's minimum.
        for (const QSize size : {QSize(1200, 800), QSize(900, 640)}) {
            window->resize(size);
            QTRY_COMPARE(window->size(), size);
            const bool textsWhole = size == QSize(1200, 800);
            const QString sizeName = QStringLiteral("%1x%2 ").arg(size.width()).arg(size.height());
            const auto look = [&](const QString &screen) {
                QVERIFY(harness.waitForFrame());
                const QString where = sizeName + screen;
                if (textsWhole)
                    collectCut(window->contentItem(), where, cut);
                if (auto *banner = qobject_cast<QQuickItem *>(harness.item(QStringLiteral("searchIndexBanner"))))
                    collectCut(banner, where, cut, QRectF(QPointF(0, 0), QSizeF(size)));
                // Never cut short, at any size: the folder the library shows and the
                // questions the chat suggests (which may lie below the chat's fold).
                QList<QQuickItem *> named;
                for (const QString &name : {QStringLiteral("folderButton"), QStringLiteral("suggestionChip")})
                    collectNamed(window->contentItem(), name, named);
                for (QQuickItem *item : std::as_const(named))
                    collectCut(item, where, cut);
                // A suggestion the chat's fold cuts through, or hides below it, is shown to
                // be there: the scroll bar shows and the list fades out at the fold.
                auto *chatList = qobject_cast<QQuickItem *>(harness.item(QStringLiteral("chatScrollArea")));
                for (QQuickItem *item : std::as_const(named)) {
                    if (item->objectName() != QLatin1String("suggestionChip") || !item->isVisible() || !chatList
                        || !chatList->isVisible())
                        continue;
                    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                    const QRectF area = shownRect(chatList);
                    if (area.isEmpty() || box.bottom() <= area.bottom() + 0.5)
                        continue;
                    QObject *bar = harness.item(QStringLiteral("chatScrollBar"));
                    QObject *fade = harness.item(QStringLiteral("chatMoreBelow"));
                    if (!bar || bar->property("policy").toInt() != 2 /* ScrollBar.AlwaysOn */ || !bar->property("visible").toBool()
                        || !fade || !fade->property("visible").toBool())
                        cut << QStringLiteral("%1: %2 \"%3\" below the chat's fold with no sign that the list scrolls "
                                              "(bar %4 %5, fade %6; list %7 of %8 at %9, chip to %10, fold at %11)")
                                   .arg(where, whereIs(item), item->property("text").toString())
                                   .arg(bar ? bar->property("policy").toInt() : -1)
                                   .arg(bar && bar->property("visible").toBool())
                                   .arg(fade && fade->property("visible").toBool())
                                   .arg(chatList->height())
                                   .arg(chatList->property("contentHeight").toReal())
                                   .arg(chatList->property("contentY").toReal())
                                   .arg(box.bottom())
                                   .arg(area.bottom());
                }
                collectOutside(window->contentItem(), QRectF(QPointF(0, 0), QSizeF(size)), where, outside);
            };
            look(QStringLiteral("library"));
            QObject *banner = harness.item(QStringLiteral("searchIndexBanner"));
            QVERIFY(banner && banner->property("visible").toBool());

            QMetaObject::invokeMethod(window, "showScreen", Q_ARG(QVariant, QStringLiteral("settings")));
            look(QStringLiteral("settings"));
            QMetaObject::invokeMethod(window, "showScreen", Q_ARG(QVariant, QStringLiteral("home")));

            QMetaObject::invokeMethod(window, "openRecording", Q_ARG(QVariant, 1));
            QVERIFY(QTest::qWaitFor([&] {
                QObject *review = harness.item(QStringLiteral("recordingReviewScreen"));
                QObject *list = harness.item(QStringLiteral("transcriptListView"));
                QObject *chip = harness.item(QStringLiteral("modelCaption"));
                return review && review->property("currentRecordingId").toInt() == 1 && list
                       && list->property("count").toInt() > 0 && chip && chip->property("visible").toBool();
            }, 30000));
            look(QStringLiteral("review"));
            // A question and its answer in the chat: the bar that picks messages, and the
            // answer's menu.
            QObject *review = harness.item(QStringLiteral("recordingReviewScreen"));
            review->setProperty("chatMessagesModel",
                                QVariantList{QVariantMap{{QStringLiteral("role"), QStringLiteral("user")},
                                                         {QStringLiteral("content"), QStringLiteral("?")}},
                                             QVariantMap{{QStringLiteral("role"), QStringLiteral("assistant")},
                                                         {QStringLiteral("content"), QStringLiteral("!")}}});
            QMetaObject::invokeMethod(review, "enterChatSelection");
            QTRY_VERIFY(harness.item(QStringLiteral("selectionRow"))->property("visible").toBool());
            look(QStringLiteral("review, picking chat messages"));
            QMetaObject::invokeMethod(review, "exitChatSelection");
            QMetaObject::invokeMethod(review, "openChatMessageMenu", Q_ARG(QVariant, 1));
            QObject *menu = harness.item(QStringLiteral("chatMessageMenu"));
            QTRY_VERIFY(menu->property("opened").toBool());
            look(QStringLiteral("review, a chat answer's menu"));
            QMetaObject::invokeMethod(menu, "close");
            QTRY_VERIFY(!menu->property("visible").toBool());
            review->setProperty("chatMessagesModel", QVariantList());
            QMetaObject::invokeMethod(review, "closed");

            AppSettings::instance()->setOnboardingCompleted(false);
            QObject *onboarding = harness.item(QStringLiteral("onboardingScreen"));
            QVERIFY(onboarding);
            QTRY_VERIFY(onboarding->property("visible").toBool());
            for (int step = 0; step < 4; ++step) {
                onboarding->setProperty("currentStep", step);
                look(QStringLiteral("onboarding step %1").arg(step + 1));
            }
            AppSettings::instance()->setOnboardingCompleted(true);
            QTRY_VERIFY(!onboarding->property("visible").toBool());
        }

        cut.removeDuplicates();
        outside.removeDuplicates();
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("Cut short:\n") + cut.join(QLatin1Char('\n'))));
        QVERIFY2(outside.isEmpty(),
                 qPrintable(QStringLiteral("Outside the window:\n") + outside.join(QLatin1Char('\n'))));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestLabelsFit test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_labels_fit.moc"
