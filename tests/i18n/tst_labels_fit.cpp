// The window's texts fit in German, Japanese, Polish and Russian: on the library, the
// whole settings page, the review screen and each step of the onboarding, no text that
// shows is cut short (elided, or held to fewer lines than it needs). Found by walking the
// window's items, each text asked whether it is truncated.
#include <QApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include "App/Translations.h"
#include "Utils/AppSettings.h"

#include "LibrarySeed.h"
#include "MainScreenHarness.h"

namespace {

// The showing texts under `item` that are cut short, each as `where: "text"`.
void collectCut(QQuickItem *item, const QString &where, QStringList &cut)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    if (item->inherits("QQuickText") && item->property("truncated").toBool()) {
        // Where it is: its named ancestors, outermost first.
        QStringList path;
        for (QQuickItem *up = item; up; up = up->parentItem()) {
            if (!up->objectName().isEmpty())
                path.prepend(up->objectName());
        }
        cut << QStringLiteral("%1: %2 \"%3\" (%4 px for %5)")
                   .arg(where, path.join(QLatin1Char('/')), item->property("text").toString())
                   .arg(item->width())
                   .arg(item->implicitWidth());
    }
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collectCut(child, where, cut);
}

} // namespace

class TestLabelsFit : public QObject
{
    Q_OBJECT
private slots:
    void textsShowWhole_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"de", "ja", "pl", "ru"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void textsShowWhole()
    {
        QFETCH(QString, language);
        TestSupport::MainScreenHarness harness;
        QVERIFY(harness.openLibrary());
        QVERIFY(TestSupport::seedLibrary(harness.libraryDir(), 3, 120));
        AppSettings::instance()->setAppLanguage(language);
        Translations::installTranslations(language);
        QVERIFY(harness.load());
        QQuickWindow *window = harness.window();
        // The program's first size.
        window->resize(1200, 800);
        window->show();

        QStringList cut;
        const auto look = [&](const QString &where) {
            QVERIFY(harness.waitForFrame());
            collectCut(window->contentItem(), where, cut);
        };
        look(QStringLiteral("library"));

        QMetaObject::invokeMethod(window, "showScreen", Q_ARG(QVariant, QStringLiteral("settings")));
        look(QStringLiteral("settings"));
        QMetaObject::invokeMethod(window, "showScreen", Q_ARG(QVariant, QStringLiteral("home")));

        QMetaObject::invokeMethod(window, "openRecording", Q_ARG(QVariant, 1));
        QVERIFY(QTest::qWaitFor([&] {
            QObject *review = harness.item(QStringLiteral("recordingReviewScreen"));
            QObject *list = harness.item(QStringLiteral("transcriptListView"));
            return review && review->property("currentRecordingId").toInt() == 1 && list
                   && list->property("count").toInt() > 0;
        }, 30000));
        look(QStringLiteral("review"));

        AppSettings::instance()->setOnboardingCompleted(false);
        QObject *onboarding = harness.item(QStringLiteral("onboardingScreen"));
        QVERIFY(onboarding);
        QTRY_VERIFY(onboarding->property("visible").toBool());
        for (int step = 0; step < 4; ++step) {
            onboarding->setProperty("currentStep", step);
            look(QStringLiteral("onboarding step %1").arg(step + 1));
        }
        AppSettings::instance()->setOnboardingCompleted(true);

        cut.removeDuplicates();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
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
