// The model setup card shown while a 256 MiB model downloads from a local hub: the card's
// frame times (from afterAnimating to frameSwapped), how often the manager announced a
// change against the progress steps the card saw, and the transfer rate against the same
// download with the card hidden.
// Goals: 95th percentile frame time at most 16 ms, a change announced on every progress
// step, the rate with the card shown at least 0.9 times the rate with it hidden.
#include <QApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QTextStream>

#include <algorithm>

#include "App/QmlModule.h"
#include "Setup/ModelSetupManager.h"
#include "Utils/Logger.h"

#include "ModelFixture.h"
#include "tests/support/TestSupport.h"

namespace {

constexpr qint64 kModelBytes = qint64(256) * 1024 * 1024;

struct Run
{
    double seconds = 0;
    QList<double> frames;
    int changes = 0;
    int progressSteps = 0;
    bool finished = false;
};

QString ms(double value)
{
    return QString::number(value, 'f', 1) + QStringLiteral(" ms");
}

double percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(std::min<qsizetype>(values.size() - 1, qsizetype(values.size() * p)));
}

// One download of the speech model into a clean models folder, the card shown or not.
Run download(const ModelFixture::Hub &hub, QQuickView &view, bool shown)
{
    Run run;
    ModelFixture::resetState(&hub.hub, &hub.api);
    auto manager = ModelFixture::makeManager();
    hub.check(*manager);
    view.rootObject()->setProperty("modelSetupManager", QVariant::fromValue(manager.get()));
    view.rootObject()->setProperty("visible", shown);

    QElapsedTimer frame;
    const auto started = QObject::connect(&view, &QQuickWindow::afterAnimating, &view, [&] { frame.start(); },
                                          Qt::DirectConnection);
    const auto swapped = QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        if (frame.isValid())
            run.frames.append(frame.nsecsElapsed() / 1e6);
    }, Qt::DirectConnection);

    const QString id = QStringLiteral("whisper_model");
    QElapsedTimer transfer;
    double lastProgress = -1;
    QObject::connect(manager.get(), &ModelSetupManager::itemsChanged, manager.get(), [&] {
        if (manager->itemStatus(id) != ModelSetupManager::Downloading)
            return;
        if (!transfer.isValid())
            transfer.start();
        ++run.changes;
        const double progress = manager->itemProgress(id);
        if (progress != lastProgress) {
            lastProgress = progress;
            ++run.progressSteps;
        }
        run.seconds = transfer.nsecsElapsed() / 1e9;
    });
    manager->startDownloads(QString());
    run.finished = QTest::qWaitFor([&] { return manager->itemStatus(id) == ModelSetupManager::Done; }, 600000);
    manager->cancelDownloads();
    QObject::disconnect(started);
    QObject::disconnect(swapped);
    view.rootObject()->setProperty("modelSetupManager", QVariant());
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Logger::instance()->setLogLevel(Logger::WARNING);
    QTextStream out(stdout);
    TestSupport::TempHome home;
    TestSupport::setAppNames();
    Tolvan::useQmlModule();

    // The speech model is the big file; the other models are small.
    ModelFixture::Hub hub;
    hub.reset();
    hub.offer(QStringLiteral("whisper_model"), ModelFixture::blob(int(kModelBytes), 1));
    hub.offerTheRest(4096);

    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.loadFromModule("Havrel", "SetupScreen");
    if (!view.rootObject()) {
        out << "the card did not load\n";
        return 1;
    }
    view.resize(1200, 800);
    view.show();

    const Run hidden = download(hub, view, false);
    const Run shown = download(hub, view, true);
    if (!hidden.finished || !shown.finished) {
        out << "the download did not finish\n";
        return 1;
    }
    const double hiddenRate = hidden.seconds > 0 ? kModelBytes / 1048576.0 / hidden.seconds : 0;
    const double shownRate = shown.seconds > 0 ? kModelBytes / 1048576.0 / shown.seconds : 0;
    out << "Card shown during a 256 MiB download: " << shown.frames.size() << " frames, median "
        << ms(percentile(shown.frames, 0.5)) << ", p95 " << ms(percentile(shown.frames, 0.95)) << ", max "
        << ms(percentile(shown.frames, 1.0)) << " (goal p95 at most 16 ms)\n";
    out << "Changes announced while downloading: " << shown.changes << " for " << shown.progressSteps
        << " progress steps (goal: one per step)\n";
    out << "Transfer rate: " << QString::number(shownRate, 'f', 1) << " MiB/s with the card shown, "
        << QString::number(hiddenRate, 'f', 1) << " MiB/s hidden, ratio "
        << QString::number(hiddenRate > 0 ? shownRate / hiddenRate : 0, 'f', 2) << " (goal at least 0.90)\n";
    return 0;
}
