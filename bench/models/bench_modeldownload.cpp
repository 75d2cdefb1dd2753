// Model download throughput: a 512 MiB generated file from a local server on
// its own thread, fetched by the model setup (hashing timed apart) and by curl;
// then a transfer dropped half-way and resumed, counting the bytes sent.
//
//   scripts/tolvan shell -- build/bench/bench_modeldownload [MiB]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cstdio>

#include "LocalHttpServer.h"
#include "Setup/ModelSetupManager.h"
#include "TestSupport.h"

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

// Runs the manager's download of the item to its end; returns seconds, or -1.
// transferSeconds: until the last byte was received.
double downloadOnce(ModelSetupManager &manager, double *transferSeconds = nullptr)
{
    QEventLoop loop;
    QElapsedTimer timer;
    QObject::connect(&manager, &ModelSetupManager::totalProgressChanged, &loop, [&] {
        const auto *item = manager.item(kId);
        if (transferSeconds && *transferSeconds == 0 && item->bytesExpected > 0
            && item->bytesReceived == item->bytesExpected)
            *transferSeconds = timer.nsecsElapsed() / 1e9;
    });
    QObject::connect(&manager, &ModelSetupManager::isDownloadingChanged, &loop, [&] {
        if (!manager.isDownloading())
            loop.quit();
    });
    timer.start();
    if (!manager.downloadVariant(kId))
        return -1;
    loop.exec();
    const double seconds = timer.nsecsElapsed() / 1e9;
    return manager.itemStatus(kId) == ModelSetupManager::Done ? seconds : -1;
}

// The network layer alone: the same address read and dropped, for scale.
double rawFetch(const QUrl &url)
{
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    request.setRawHeader("Accept-Encoding", "identity");
    QElapsedTimer timer;
    timer.start();
    QNetworkReply *reply = network.get(request);
    QEventLoop loop;
    qint64 bytes = 0;
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] { bytes += reply->readAll().size(); });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    bytes += reply->readAll().size();
    reply->deleteLater();
    return reply->error() == QNetworkReply::NoError ? timer.nsecsElapsed() / 1e9 : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TestSupport::TempHome home;
    TestSupport::setAppNames();
    const qint64 mib = app.arguments().value(1, QStringLiteral("512")).toLongLong();
    const qint64 size = mib * 1024 * 1024;
    const double mb = double(size) / 1e6;
    const QByteArray data = generate(size);

    // The server answers from its own thread, so it does not share the client's loop.
    QThread serverThread;
    QObject serverContext;   // lives on the server's thread, so work sent to it runs there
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
    QSettings().setValue(QStringLiteral("models/hub_base"), server->url().toString());

    ModelSetupManager manager;
    manager.setFreeSpaceQuery([](const QString &) { return qint64(1) << 50; });
    ModelSetupManager::Timings timings;
    timings.itemRetryMs = {50, 50, 50, 50, 50, 50};
    manager.setTimings(timings);
    manager.checkStatus();
    // The other required models are in place, so the run is about this one file.
    for (const char *id : {"whisper_model", "llama_model", "diar_embedding", "diar_embedding_call"})
        TestSupport::writeFile(manager.item(QString::fromLatin1(id))->path, "installed");
    manager.checkStatus();
    const QByteArray path = QUrl(manager.item(kId)->url).path().toUtf8();
    const QString target = manager.item(kId)->path;
    onServer([&] { server->serveBytes(path, data); });

    std::printf("model download benchmark: %lld MiB from 127.0.0.1\n", static_cast<long long>(mib));
    double transfer = 0;
    const double ours = downloadOnce(manager, &transfer);
    if (ours < 0) {
        std::printf("our download failed: %s\n", qPrintable(manager.itemError(kId)));
        return 1;
    }
    const double raw = rawFetch(server->url(QString::fromUtf8(path)));
    std::printf("  Qt network alone (bytes dropped): %.2f s, %.1f MB/s\n", raw, mb / raw);
    QElapsedTimer hashTimer;
    hashTimer.start();
    const QString sum = ModelSetupManager::computeSha256(target);
    const double hashSeconds = hashTimer.nsecsElapsed() / 1e9;
    std::printf("  ours:  %.2f s, %.1f MB/s (download, sync and install; the transfer alone %.2f s)\n", ours,
                mb / ours, transfer);
    std::printf("  sha256 apart: %.2f s, %.1f MB/s (%s)\n", hashSeconds, mb / hashSeconds,
                sum.isEmpty() ? "failed" : "ok");

    const QString curlOut = QStandardPaths::writableLocation(QStandardPaths::TempLocation) + QStringLiteral("/bench_curl.bin");
    if (QStandardPaths::findExecutable(QStringLiteral("curl")).isEmpty()) {
        std::printf("  curl:  not installed in this root; comparison skipped\n");
    } else {
        QProcess curl;
        QElapsedTimer curlTimer;
        curlTimer.start();
        curl.start(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("-o"), curlOut,
                                            server->url(QString::fromUtf8(path)).toString()});
        // The server's thread keeps answering while this one waits.
        curl.waitForFinished(-1);
        const double curlSeconds = curlTimer.nsecsElapsed() / 1e9;
        QFile::remove(curlOut);
        if (curl.exitCode() != 0) {
            std::printf("  curl:  failed (exit %d)\n", curl.exitCode());
        } else {
            std::printf("  curl:  %.2f s, %.1f MB/s\n", curlSeconds, mb / curlSeconds);
            std::printf("  ratio ours/curl: %.2fx (goal >= 0.90x)\n", curlSeconds / ours);
        }
    }

    // Dropped at 50 % and resumed: only the missing half is sent again.
    QFile::remove(target);
    manager.checkStatus();
    LocalHttpServer::FileOptions drop;
    drop.dropAfter = size / 2;
    drop.dropTimes = 1;
    qint64 before = 0;
    onServer([&] {
        server->serveBytes(path, data, drop);
        before = server->bodyBytesSent();
    });
    const double resumed = downloadOnce(manager);
    qint64 after = 0;
    onServer([&] { after = server->bodyBytesSent(); });
    if (resumed < 0) {
        std::printf("resumed download failed: %s\n", qPrintable(manager.itemError(kId)));
        return 1;
    }
    std::printf("  dropped at 50%% and resumed: %.2f s, bytes sent / file size = %.2f (goal 1.00)\n", resumed,
                double(after - before) / double(size));

    onServer([&] { delete server; });
    serverThread.quit();
    serverThread.wait();
    return 0;
}
