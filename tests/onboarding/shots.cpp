// Pictures of the first-run screens for a person to check, on the real model manager and
// a local hub: each onboarding step in English (step 1 while the models download, once
// they are ready, and offline), a German step with its clip, and the setup card pending,
// downloading with a failed row, and done. Writes PNG files into the folder given as the
// first argument (default: screenshots/onboarding under the current folder) and fails only
// when a picture cannot be made or is blank.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QTextStream>

#include "App/QmlModule.h"
#include "Setup/ModelSetupManager.h"
#include "Utils/AppSettings.h"

#include "MainScreenHarness.h"
#include "TestSupport.h"
#include "ModelFixture.h"

namespace {

// A manager over a clean slate whose catalogue offers every model; answers by id.
std::unique_ptr<ModelSetupManager> managerFor(ModelFixture::Hub &hub,
                                              const QHash<QString, ModelFixture::Hub::Answer> &answers)
{
    hub.reset();
    for (auto it = answers.constBegin(); it != answers.constEnd(); ++it)
        hub.offer(it.key(), ModelFixture::blob(90000, 1), it.value());
    hub.offerTheRest(60000);
    auto manager = ModelFixture::makeManager();
    ModelSetupManager::Timings timings = ModelFixture::fastTimings();
    timings.stallMs = 600000;
    manager->setTimings(timings);
    hub.check(*manager);
    return manager;
}

void setManager(QQuickView &view, QObject *manager)
{
    view.rootObject()->setProperty("modelSetupManager", QVariant::fromValue(manager));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                    : QDir::currentPath() + QStringLiteral("/screenshots/onboarding");
    QDir().mkpath(folder);
    TestSupport::TempHome home;
    TestSupport::setAppNames();
    Tolvan::useQmlModule();
    AppSettings::instance()->setAppLanguage(QStringLiteral("system"));
    AppSettings::instance()->setOnboardingCompleted(false);

    using Answer = ModelFixture::Hub::Answer;
    ModelFixture::Hub hub;
    bool ok = true;
    auto offline = managerFor(hub, {});
    offline->setNetworkAllowed(false);

    QQuickView onboarding;
    onboarding.setResizeMode(QQuickView::SizeRootObjectToView);
    onboarding.setInitialProperties({{QStringLiteral("modelSetupManager"), QVariant::fromValue(offline.get())}});
    onboarding.loadFromModule("Havrel", "OnboardingScreen");
    QQuickView card;
    card.setResizeMode(QQuickView::SizeRootObjectToView);
    card.setInitialProperties({{QStringLiteral("modelSetupManager"), QVariant::fromValue(offline.get())}});
    card.loadFromModule("Havrel", "SetupScreen");
    if (!onboarding.rootObject() || !card.rootObject()) {
        out << "the screens did not load\n";
        return 1;
    }
    for (QQuickView *view : {&onboarding, &card}) {
        view->resize(1200, 800);
        view->show();
    }

    ok = TestSupport::saveWindowPicture(&onboarding, folder + QStringLiteral("/onboarding_step1_offline.png"), out) && ok;
    ok = TestSupport::saveWindowPicture(&card, folder + QStringLiteral("/card_pending.png"), out) && ok;

    // Downloading: the speech model is not on the hub, one speaker model stops half way.
    auto running = managerFor(hub, {{QStringLiteral("whisper_model"), Answer::NotFound},
                                    {QStringLiteral("diar_embedding"), Answer::StallHalfOnce}});
    setManager(onboarding, running.get());
    setManager(card, running.get());
    running->startDownloads(QString());
    ok = QTest::qWaitFor([&] { return running->itemStatus(QStringLiteral("diar_embedding")) == ModelSetupManager::Downloading
                                 && running->itemProgress(QStringLiteral("diar_embedding")) > 0; }, 20000) && ok;
    ok = TestSupport::saveWindowPicture(&onboarding, folder + QStringLiteral("/onboarding_step1_downloading.png"), out) && ok;
    ok = TestSupport::saveWindowPicture(&card, folder + QStringLiteral("/card_downloading_failed.png"), out) && ok;
    running->cancelDownloads();

    auto done = managerFor(hub, {});
    setManager(onboarding, done.get());
    setManager(card, done.get());
    done->startDownloads(QString());
    ok = QTest::qWaitFor([&] { return done->allComplete() && !done->isDownloading(); }, 20000) && ok;
    ok = TestSupport::saveWindowPicture(&card, folder + QStringLiteral("/card_done.png"), out) && ok;
    ok = TestSupport::saveWindowPicture(&onboarding, folder + QStringLiteral("/onboarding_step1_ready.png"), out) && ok;
    for (int step = 1; step < 4; ++step) {
        onboarding.rootObject()->setProperty("currentStep", step);
        ok = TestSupport::saveWindowPicture(&onboarding, folder + QStringLiteral("/onboarding_step%1.png").arg(step + 1), out, 1500) && ok;
    }

    AppSettings::instance()->setAppLanguage(QStringLiteral("de"));
    onboarding.rootObject()->setProperty("currentStep", 1);
    ok = TestSupport::saveWindowPicture(&onboarding, folder + QStringLiteral("/onboarding_de_step2.png"), out, 2500) && ok;
    return ok ? 0 : 1;
}
