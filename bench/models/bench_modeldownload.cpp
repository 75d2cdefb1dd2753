// Model download throughput: a 512 MiB generated file with its SHA-256, served
// from a local server on its own thread. Rounds interleave our download (the
// model setup in a process of its own: transfer, then sync, hash and install)
// and curl (its file synced after it ends, as ours is); the transfer prints apart
// from what follows it, every figure with its median, spread and the machine's
// load. Then the hash of a stored file against sha256sum, and a transfer dropped
// half-way and resumed, counting the bytes sent.
//
//   scripts/tolvan shell -- build/bench/bench_modeldownload [MiB] [rounds]

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>
#include <functional>
#include <vector>

#include "BenchFigures.h"
#include "LocalHttpServer.h"
#include "Setup/ModelSetupManager.h"
#include "TestSupport.h"
#include "Utils/FileSync.h"
#include "Utils/Logger.h"

namespace {

const QString kId = QStringLiteral("diar_segmentation");

QByteArray generate(qint64 bytes)
{
    QByteArray block(1 << 20, Qt::Uninitialized);
    quint32 x = 88172645u;
    for (char &c : block) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = char(x);
    }
    QByteArray data;
    data.reserve(bytes);
    while (data.size() < bytes)
        data.append(block.left(int(qMin<qint64>(block.size(), bytes - data.size()))));
    return data;
}

// A manager whose hub is hubBase, with the other required models in place, so a
// run is about the one item.
std::unique_ptr<ModelSetupManager> makeManager(const QString &hubBase)
{
    QSettings().setValue(QStringLiteral("models/hub_base"), hubBase);
    auto manager = std::make_unique<ModelSetupManager>();
    manager->setFreeSpaceQuery([](const QString &) { return qint64(1) << 50; });
    ModelSetupManager::Timings timings;
    timings.itemRetryMs = {50, 50, 50, 50, 50, 50};
    manager->setTimings(timings);
    manager->checkStatus();
    for (const char *id : {"whisper_model", "llama_model", "diar_embedding", "diar_embedding_call"})
        TestSupport::writeFile(manager->item(QString::fromLatin1(id))->path, "installed");
    manager->checkStatus();
    return manager;
}

struct Timing
{
    double transfer = 0; // until the last byte was received
    double total = -1;   // until the model was installed; -1 failed
};

// Runs the manager's download of the item to its end.
Timing downloadOnce(ModelSetupManager &manager)
{
    Timing t;
    QEventLoop loop;
    QElapsedTimer timer;
    QObject::connect(&manager, &ModelSetupManager::totalProgressChanged, &loop, [&] {
        const auto *item = manager.item(kId);
        if (t.transfer == 0 && item->bytesExpected > 0 && item->bytesReceived == item->bytesExpected)
            t.transfer = timer.nsecsElapsed() / 1e9;
    });
    QObject::connect(&manager, &ModelSetupManager::isDownloadingChanged, &loop, [&] {
        if (!manager.isDownloading())
            loop.quit();
    });
    timer.start();
    if (!manager.downloadVariant(kId))
        return t;
    loop.exec();
    if (manager.itemStatus(kId) == ModelSetupManager::Done)
        t.total = timer.nsecsElapsed() / 1e9;
    return t;
}

// Our side, in its own process: one verified download into a fresh home.
int runOurs(const QString &hubBase, const QString &sha256)
{
    auto manager = makeManager(hubBase);
    manager->applyRemoteConfig(QJsonObject{{QStringLiteral("diar_seg"), QJsonObject{{QStringLiteral("sha256"), sha256}}}});
    const Timing t = downloadOnce(*manager);
    if (t.total < 0) {
        std::fprintf(stderr, "our download failed: %s\n", qPrintable(manager->itemError(kId)));
        return 1;
    }
    std::printf("%.6f %.6f\n", t.transfer, t.total);
    return 0;
}

// curl's side: its transfer, then the sync of its file.
Timing runCurl(const QUrl &url, const QString &out)
{
    Timing t;
    QProcess curl;
    QElapsedTimer timer;
    timer.start();
    curl.start(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("-o"), out, url.toString()});
    // The server's thread keeps answering while this one waits.
    curl.waitForFinished(-1);
    t.transfer = timer.nsecsElapsed() / 1e9;
    const bool synced = curl.exitStatus() == QProcess::NormalExit && curl.exitCode() == 0 && FileSync::syncFile(out);
    if (synced)
        t.total = timer.nsecsElapsed() / 1e9;
    else
        std::fprintf(stderr, "curl failed (exit %d)\n", curl.exitCode());
    QFile::remove(out);
    return t;
}

// Seconds to hash a file by a program, or -1.
double timeProgram(const std::function<bool()> &run)
{
    QElapsedTimer timer;
    timer.start();
    return run() ? timer.nsecsElapsed() / 1e9 : -1;
}

struct Series
{
    std::vector<double> transfer, after, total;
    QStringList loads;
};

void printSeries(const char *name, const Series &s, const char *after, double mb)
{
    std::vector<double> rate;
    for (double seconds : s.total)
        rate.push_back(mb / seconds);
    std::printf("  %-5s transfer s            %s\n", name, qPrintable(BenchFigures::describe(BenchFigures::spread(s.transfer))));
    std::printf("  %-5s %-22s %s\n", name, after, qPrintable(BenchFigures::describe(BenchFigures::spread(s.after))));
    std::printf("  %-5s whole MB/s            %s\n", name, qPrintable(BenchFigures::describe(BenchFigures::spread(rate), 1)));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TestSupport::TempHome home;
    TestSupport::setAppNames();
    Logger::instance()->enableConsoleOutput(false);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--ours") && args.size() == 3)
        return runOurs(args.at(1), args.at(2));

    const qint64 mib = args.value(0, QStringLiteral("512")).toLongLong();
    const int rounds = qMax(1, args.value(1, QStringLiteral("5")).toInt());
    const qint64 size = mib * 1024 * 1024;
    const double mb = double(size) / 1e6;
    const QByteArray data = generate(size);
    const QString sha256 = QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());

    // The server answers from its own thread, so it does not share the client's loop.
    QThread serverThread;
    QObject serverContext; // lives on the server's thread, so work sent to it runs there
    serverContext.moveToThread(&serverThread);
    serverThread.start();
    LocalHttpServer *server = nullptr;
    QMetaObject::invokeMethod(
        &serverContext,
        [&] {
            server = new LocalHttpServer;
            server->start();
        },
        Qt::BlockingQueuedConnection);
    auto onServer = [&](const std::function<void()> &f) {
        QMetaObject::invokeMethod(server, f, Qt::BlockingQueuedConnection);
    };
    const QString hubBase = server->url().toString();
    auto manager = makeManager(hubBase);
    const QByteArray path = QUrl(manager->item(kId)->url).path().toUtf8();
    const QString target = manager->item(kId)->path;
    onServer([&] { server->serveBytes(path, data); });
    const QUrl fileUrl = server->url(QString::fromUtf8(path));
    const QString curlOut = home.filePath(QStringLiteral("curl.bin"));
    const bool haveCurl = !QStandardPaths::findExecutable(QStringLiteral("curl")).isEmpty();

    std::printf("model download benchmark: %lld MiB with its SHA-256 from 127.0.0.1, %d rounds, ours and curl "
                "interleaved, each in its own process\n",
                static_cast<long long>(mib), rounds);
    if (!haveCurl)
        std::printf("  curl is not installed in this root: ours alone\n");
    Series ours, curl;
    std::vector<double> ratio, ratioTransfer;
    for (int round = 0; round < rounds; ++round) {
        Timing o, c;
        QString loadOurs, loadCurl;
        auto runOursSide = [&] {
            loadOurs = BenchFigures::load();
            const QList<QByteArray> fields =
                BenchFigures::runSide({QStringLiteral("--ours"), hubBase, sha256}).trimmed().split(' ');
            if (fields.size() == 2) {
                o.transfer = fields.at(0).toDouble();
                o.total = fields.at(1).toDouble();
            }
        };
        auto runCurlSide = [&] {
            loadCurl = BenchFigures::load();
            c = runCurl(fileUrl, curlOut);
        };
        // Each side goes first in every other round.
        if (round % 2 == 0 || !haveCurl) {
            runOursSide();
            if (haveCurl)
                runCurlSide();
        } else {
            runCurlSide();
            runOursSide();
        }
        if (o.total < 0)
            return 1;
        ours.transfer.push_back(o.transfer);
        ours.after.push_back(o.total - o.transfer);
        ours.total.push_back(o.total);
        ours.loads << loadOurs;
        std::printf("  round %d ours  transfer %.3f s, sync, hash and install %.3f s  (%s)\n", round + 1, o.transfer,
                    o.total - o.transfer, qPrintable(loadOurs));
        if (c.total > 0) {
            curl.transfer.push_back(c.transfer);
            curl.after.push_back(c.total - c.transfer);
            curl.total.push_back(c.total);
            curl.loads << loadCurl;
            ratio.push_back(c.total / o.total);
            ratioTransfer.push_back(c.transfer / o.transfer);
            std::printf("  round %d curl  transfer %.3f s, sync %.3f s  (%s)\n", round + 1, c.transfer,
                        c.total - c.transfer, qPrintable(loadCurl));
        }
        std::fflush(stdout);
    }
    std::printf("figures (%s):\n", qPrintable(BenchFigures::load()));
    printSeries("ours", ours, "sync, hash, install s", mb);
    if (!curl.total.empty()) {
        printSeries("curl", curl, "sync s", mb);
        std::printf("  ours/curl, whole download (goal >= 0.90)  %s\n",
                    qPrintable(BenchFigures::describe(BenchFigures::spread(ratio), 2)));
        std::printf("  ours/curl, transfer alone                  %s\n",
                    qPrintable(BenchFigures::describe(BenchFigures::spread(ratioTransfer), 2)));
    }

    // The hash of a stored model (the check of an installed file) against sha256sum,
    // interleaved on the same file.
    const QString stored = home.filePath(QStringLiteral("stored.bin"));
    TestSupport::writeFile(stored, data);
    const bool haveSum = !QStandardPaths::findExecutable(QStringLiteral("sha256sum")).isEmpty();
    std::vector<double> ourHash, sumHash;
    for (int round = 0; round < rounds; ++round) {
        const double o = timeProgram([&] { return ModelSetupManager::computeSha256(stored) == sha256; });
        if (o > 0)
            ourHash.push_back(mb / o);
        if (!haveSum)
            continue;
        const double s = timeProgram([&] {
            QProcess sum;
            sum.start(QStringLiteral("sha256sum"), {stored});
            return sum.waitForFinished(-1) && sum.exitCode() == 0 && sum.readAllStandardOutput().startsWith(sha256.toLatin1());
        });
        if (s > 0)
            sumHash.push_back(mb / s);
    }
    std::printf("  sha256 of a stored file, ours MB/s         %s  (%s)\n",
                qPrintable(BenchFigures::describe(BenchFigures::spread(ourHash), 1)), qPrintable(BenchFigures::load()));
    if (!sumHash.empty())
        std::printf("  sha256 of a stored file, sha256sum MB/s    %s\n",
                    qPrintable(BenchFigures::describe(BenchFigures::spread(sumHash), 1)));
    QFile::remove(stored);

    // Dropped at 50 % and resumed: only the missing half is sent again.
    LocalHttpServer::FileOptions drop;
    drop.dropAfter = size / 2;
    drop.dropTimes = 1;
    qint64 before = 0;
    onServer([&] {
        server->serveBytes(path, data, drop);
        before = server->bodyBytesSent();
    });
    const Timing resumed = downloadOnce(*manager);
    qint64 after = 0;
    onServer([&] { after = server->bodyBytesSent(); });
    if (resumed.total < 0) {
        std::printf("resumed download failed: %s\n", qPrintable(manager->itemError(kId)));
        return 1;
    }
    std::printf("  dropped at 50%% and resumed: %.2f s, bytes sent / file size = %.2f (goal 1.00)\n", resumed.total,
                double(after - before) / double(size));
    QFile::remove(target);

    manager.reset();
    onServer([&] { delete server; });
    serverThread.quit();
    serverThread.wait();
    return 0;
}
