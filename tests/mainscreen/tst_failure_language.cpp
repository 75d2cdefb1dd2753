// A model download failure shown while the user switches the language (Settings, General,
// Language): afterwards every text the library's model banner and the setup card show
// reads in the new language, the reason model setup gave before the switch included.
#include <QApplication>
#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QtTest>

#include "App/Translations.h"
#include "Setup/ModelSetupManager.h"
#include "Utils/AppSettings.h"

#include "LocalHttpServer.h"
#include "MainScreenHarness.h"
#include "ModelFixture.h"

namespace {

// The showing texts under `item`.
void collectTexts(QQuickItem *item, QStringList &texts)
{
    if (!item || !item->isVisible() || item->opacity() <= 0)
        return;
    if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit")) {
        const QString text = item->property("text").toString();
        if (!text.isEmpty())
            texts << text;
    }
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collectTexts(child, texts);
}

// Japanese script: kana and ideographs.
bool hasJapanese(const QString &text)
{
    static const QRegularExpression japanese(QStringLiteral("[\\x{3040}-\\x{30FF}\\x{3400}-\\x{9FFF}]"));
    return text.contains(japanese);
}

// Model setup's words for `source` in the current language as a pattern: what fills its
// placeholders may be anything, and its closing full stop may give way to the sentence
// around it.
QRegularExpression wordsOf(const char *source, const char *context = "ModelSetupManager")
{
    QString translated = QCoreApplication::translate(context, source);
    translated.remove(QRegularExpression(QStringLiteral("[.。]$")));
    QStringList pieces = translated.split(QRegularExpression(QStringLiteral("%\\d")));
    for (QString &piece : pieces)
        piece = QRegularExpression::escape(piece);
    return QRegularExpression(pieces.join(QStringLiteral(".*")));
}

} // namespace

class TestFailureLanguage : public QObject
{
    Q_OBJECT
private slots:
    void reasonFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("reason");
        // The banner's words, where they are not the reason's own (context, then source).
        QTest::addColumn<QStringList>("bannerText");
        // The disk has no room: the model fails at once.
        QTest::newRow("no room") << "no room" << "Not enough free disk space: %1 MB needed, %2 MB free." << QStringList();
        // The hub answers with an error: the banner says why while the next try waits.
        QTest::newRow("server error, waiting") << "server error" << "Download failed: HTTP %1" << QStringList();
        // The hub refuses every connection: the reason is Qt's own text for it, which the
        // banner's sentence says could not be downloaded without a second "Download failed:".
        QTest::newRow("refused") << "refused" << "Download failed: %1"
                                 << QStringList{"ModelDownloadBanner",
                                                "%1 could not be downloaded: %2. Recordings wait for it. Try again, or "
                                                "choose a model file you already have."};
    }

    void reasonFollowsTheLanguage()
    {
        QFETCH(QString, failure);
        QFETCH(QString, reason);
        QFETCH(QStringList, bannerText);
        const QByteArray source = reason.toUtf8();
        const QByteArray bannerContext = bannerText.value(0, QStringLiteral("ModelSetupManager")).toUtf8();
        const QByteArray bannerSource = bannerText.isEmpty() ? source : bannerText.value(1).toUtf8();
        const auto bannerWords = [&] { return wordsOf(bannerSource.constData(), bannerContext.constData()); };

        TestSupport::MainScreenHarness harness;
        QVERIFY(harness.openLibrary());
        std::unique_ptr<LocalHttpServer> hub;
        std::unique_ptr<LocalHttpServer> other;
        QVERIFY(ModelFixture::startServers(hub, other));
        std::unique_ptr<ModelSetupManager> models = ModelFixture::makeManager();
        models->checkStatus();
        ModelSetupManager::Timings timings = ModelFixture::fastTimings();
        timings.runRetryMs.clear();
        const bool waits = failure == u"server error";
        if (waits) {
            // The next try waits for longer than the test.
            timings.itemRetryMs = {600000};
            hub->route("GET", ModelFixture::hubPath(*models, QStringLiteral("whisper_model")),
                       [](const LocalHttpServer::Request &) {
                           LocalHttpServer::Response response;
                           response.status = 503;
                           return response;
                       });
        } else if (failure == u"refused") {
            QVERIFY(hub->setRefusing(true));
        } else {
            models->setFreeSpaceQuery([](const QString &) { return qint64(0); });
        }
        models->setTimings(timings);

        AppSettings *settings = AppSettings::instance();
        settings->setAppLanguage(QStringLiteral("ja"));
        Translations::installTranslations(QStringLiteral("ja"));
        QVERIFY(harness.load({{QStringLiteral("modelSetupManager"), QVariant::fromValue(models.get())}}));
        // As the program follows the setting.
        Translations::followLanguageSetting(settings, harness.engine());
        QQuickWindow *window = harness.window();
        window->resize(1200, 800);
        window->show();

        models->startDownloads(QString());
        QTRY_VERIFY_WITH_TIMEOUT(waits ? !models->retryWaitReason().isEmpty()
                                       : models->speechModelFailed() && !models->isDownloading(),
                                 30000);
        auto *banner = qobject_cast<QQuickItem *>(harness.item(QStringLiteral("modelDownloadBanner")));
        QVERIFY(banner);
        QObject *message = harness.item(QStringLiteral("bannerMessage"));
        QVERIFY(message);
        QTRY_VERIFY2(message->property("text").toString().contains(bannerWords()),
                     qPrintable(message->property("text").toString()));
        // "could not be downloaded" is said once.
        if (!bannerText.isEmpty()) {
            const QString frame = QCoreApplication::translate("ModelSetupManager", "Download failed: %1").section(QStringLiteral("%1"), 0, 0);
            QVERIFY2(!message->property("text").toString().contains(frame), qPrintable(message->property("text").toString()));
        }
        QVERIFY(hasJapanese(message->property("text").toString()));

        settings->setAppLanguage(QStringLiteral("pl"));
        // The library's banner, then the setup card over it.
        for (const QString &shown : {QStringLiteral("modelDownloadBanner"), QStringLiteral("setupCard")}) {
            if (shown == u"setupCard") {
                AppSettings::instance()->setOnboardingCompleted(true);
                window->setProperty("setupDismissed", false);
                QTRY_VERIFY(harness.item(QStringLiteral("setupScreen"))->property("visible").toBool());
            }
            QVERIFY(harness.waitForFrame());
            QStringList texts;
            collectTexts(qobject_cast<QQuickItem *>(harness.item(shown)), texts);
            QVERIFY(!texts.isEmpty());
            const QString all = texts.join(QLatin1Char('\n'));
            QVERIFY2(!hasJapanese(all), qPrintable(shown + QStringLiteral(":\n") + all));
            // The reason is there, in Polish; the setup card shows it on the model's row
            // once the model has failed.
            if (shown == u"modelDownloadBanner")
                QVERIFY2(all.contains(bannerWords()), qPrintable(shown + QStringLiteral(":\n") + all));
            else if (!waits)
                QVERIFY2(all.contains(wordsOf(source.constData())), qPrintable(shown + QStringLiteral(":\n") + all));
        }
        settings->setAppLanguage(QStringLiteral("en"));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestFailureLanguage test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_failure_language.moc"
