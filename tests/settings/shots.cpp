// Pictures of the settings page for a person to check: every section, a damaged speech
// model, the spoken languages listed, a model being downloaded, a model update offered,
// offline mode, and both restart banners (library move and encryption). Writes PNG files
// into the folder given as the first argument (default: screenshots/settings under the
// current folder) and fails only when a picture cannot be made or is blank.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QTextStream>

#include "QmlTestSetup.h"
#include "SettingsFixture.h"
#include "TestSupport.h"

namespace {

// The page's scrolling area.
QQuickItem *flickable(QQuickItem *page)
{
    auto *scroll = page->property("settingsScroll").value<QQuickItem *>();
    return scroll ? scroll->property("contentItem").value<QQuickItem *>() : nullptr;
}

// The page's sections, top to bottom: the items with a section title in the column that holds
// the models section.
QList<QQuickItem *> sections(QQuickItem *page)
{
    QList<QQuickItem *> list;
    auto *models = page->findChild<QQuickItem *>(QStringLiteral("aiModelsSection"));
    if (!models || !models->parentItem())
        return list;
    for (QQuickItem *item : models->parentItem()->childItems()) {
        if (!item->property("sectionTitle").toString().isEmpty())
            list.append(item);
    }
    return list;
}

void scrollTo(QQuickItem *page, QQuickItem *section)
{
    QQuickItem *flick = flickable(page);
    const qreal most = std::max<qreal>(0, flick->property("contentHeight").toReal() - flick->height());
    flick->setProperty("contentY", std::clamp<qreal>(section->y() - 20, 0, most));
}

// A user's click in the middle of the named item.
bool clickItem(QQuickView &view, const QString &name)
{
    auto *item = view.rootObject()->findChild<QQuickItem *>(name);
    if (!item)
        return false;
    scrollTo(view.rootObject(), item);
    QTest::qWait(100);
    QTest::mouseClick(&view, Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    return true;
}

QString fileName(const QString &title)
{
    QString name = title.toLower();
    name.replace(QLatin1Char(' '), QLatin1Char('-'));
    return name;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                    : QDir::currentPath() + QStringLiteral("/screenshots/settings");
    QDir().mkpath(folder);

    TestSupport::TempHome home;
    TestSupport::setAppNames();
    TestSupport::prepareInterface();
    QQuickView view;
    SettingsFixture fixture(&view, home.path());
    // A model update on offer, and a second speech model on a slow hub.
    fixture.installModel(QStringLiteral("llama_model"), 300000, 1);
    fixture.offerModel(QStringLiteral("llama_model"), 320000, 2, QStringLiteral("Summary Model 2"), false);
    fixture.offerModel(QStringLiteral("whisper_medium"), 4 << 20, 3, QStringLiteral("Medium"), true);

    view.setInitialProperties(fixture.pageInputs());
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.loadFromModule("Havrel", "SettingsScreen");
    if (view.status() != QQuickView::Ready || !view.rootObject()) {
        out << "the settings page did not load\n";
        return 1;
    }
    view.resize(1100, 900);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) {
        out << "the window was not shown\n";
        return 1;
    }
    QQuickItem *page = view.rootObject();

    bool ok = true;
    const QList<QQuickItem *> all = sections(page);
    if (all.isEmpty()) {
        out << "no sections found\n";
        return 1;
    }
    for (QQuickItem *section : all) {
        scrollTo(page, section);
        ok = TestSupport::saveWindowPicture(&view, folder + QLatin1Char('/') + fileName(section->property("sectionTitle").toString()) + QStringLiteral(".png"),
                   out)
             && ok;
    }

    // The speech model's file found damaged: its tile says why and offers the ways out.
    if (fixture.installModel(QStringLiteral("whisper_model"), 4096, 1)
        && fixture.refuseModel(QStringLiteral("whisper_model"), false)) {
        // Its picture waits for the tile to show the failure.
        const auto failureShown = [page] {
            // A speech model's tile (a delegate: reached through the drawn items) showing one.
            QList<QQuickItem *> items{page};
            while (!items.isEmpty()) {
                QQuickItem *item = items.takeLast();
                if (item->objectName() == QLatin1String("modelFailure") && item->isVisible()) {
                    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
                        if (up->objectName().startsWith(QLatin1String("whisperTile_")))
                            return true;
                    }
                }
                items += item->childItems();
            }
            return false;
        };
        if (!QTest::qWaitFor(failureShown, 10000)) {
            out << "the damaged speech model's tile showed no failure\n";
            ok = false;
        }
        scrollTo(page, page->findChild<QQuickItem *>(QStringLiteral("aiModelsSection")));
        ok = TestSupport::saveWindowPicture(&view, folder + QStringLiteral("/ai-models-speech-model-damaged.png"), out) && ok;
    } else {
        out << "the speech model could not be refused\n";
        ok = false;
    }

    // The spoken languages, each in its own name and script.
    if (auto *spoken = page->findChild<QQuickItem *>(QStringLiteral("spokenLanguageCombo"))) {
        for (QQuickItem *section : all) {
            if (section->isAncestorOf(spoken))
                scrollTo(page, section);
        }
        QObject *popup = spoken->property("popup").value<QObject *>();
        QMetaObject::invokeMethod(popup, "open");
        if (QTest::qWaitFor([popup] { return popup->property("opened").toBool(); }, 10000)) {
            ok = TestSupport::saveWindowPicture(&view, folder + QStringLiteral("/spoken-languages.png"), out) && ok;
        } else {
            out << "the spoken-language list did not open\n";
            ok = false;
        }
        QTest::keyClick(&view, Qt::Key_Escape);
    }

    // The update is known once the catalogue is read again; then a download runs.
    clickItem(view, QStringLiteral("refreshModelListButton"));
    QTest::qWait(3000);
    clickItem(view, QStringLiteral("applyUpdateButton"));
    QTest::qWait(1500);
    QTest::keyClick(&view, Qt::Key_Escape);
    QMetaObject::invokeMethod(fixture.models(), "downloadVariant", Q_ARG(QString, QStringLiteral("whisper_medium")));
    QTest::qWait(600);
    scrollTo(page, all.first());
    ok = TestSupport::saveWindowPicture(&view, folder + QStringLiteral("/ai-models-downloading.png"), out) && ok;

    AppSettings::instance()->setOfflineMode(true);
    for (QQuickItem *section : all) {
        const QString name = fileName(section->property("sectionTitle").toString());
        if (name == u"general" || name == u"notifications") {
            scrollTo(page, section);
            ok = TestSupport::saveWindowPicture(&view, folder + QStringLiteral("/offline-") + name + QStringLiteral(".png"), out) && ok;
        }
    }
    AppSettings::instance()->setOfflineMode(false);

    // Both banners: a library move waiting, and the encryption switch turned.
    AppSettings::instance()->requestStorageMove(fixture.makeDir(QStringLiteral("Moved Library")));
    clickItem(view, QStringLiteral("encryptionSwitch"));
    for (const QString &name : {QStringLiteral("moveBanner"), QStringLiteral("restartBanner")}) {
        if (auto *item = page->findChild<QQuickItem *>(name)) {
            scrollTo(page, item);
            ok = TestSupport::saveWindowPicture(&view, folder + QStringLiteral("/banner-") + name + QStringLiteral(".png"), out) && ok;
        }
    }
    AppSettings::instance()->cancelStorageMove();
    AppSettings::instance()->setDbEncryptionEnabled(false);
    return ok ? 0 : 1;
}
