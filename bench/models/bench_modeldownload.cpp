// Model download throughput: a 512 MiB generated file with its SHA-256, served
// by a plain server in a process of its own that hands the file to the socket
// with sendfile(), so that the server is never what limits a transfer. Rounds
// interleave our download (the model setup in a process of its own, with its
// own HTTP client on the download's thread: transfer, then sync, hash and
// install), a plain client (one thread reading 256 KiB at a time into a file,
// then syncing it: the ceiling for a client that writes its file, and the
// goal's measure), Qt's HTTP stack alone (the same request, read into a file,
// no hash or progress: the ceiling of any client built on Qt Network, which
// hands each piece over from a thread of its own), curl (its file
// synced after it ends, as ours is; curl writes in small pieces) and curl into
// /dev/null (the most the server and the loopback give); the
// transfer prints apart from what follows it, every figure with its median,
// spread and the machine's load. Then the hash of a stored file against
// sha256sum, and a transfer dropped half-way and resumed (from the test
// server on its own thread), counting the bytes sent.
//
//   scripts/tolvan shell -- build/bench/bench_modeldownload [MiB] [rounds]

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "BenchFigures.h"
#include "LocalHttpServer.h"
#include "Setup/ModelSetupManager.h"
#include "TestSupport.h"
#include "Utils/FileSync.h"
#include "Utils/Logger.h"
#include "Utils/linux/HeapRetention.h"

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

// One answer of the sendfile server: the whole file to any GET, nothing after.
void serveOne(int client, int file, qint64 size)
{
    QByteArray request;
    char buffer[4096];
    while (!request.contains("\r\n\r\n") && request.size() < 65536) {
        const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
        if (got <= 0)
            return;
        request.append(buffer, qsizetype(got));
    }
    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(size)
        + "\r\nContent-Type: application/octet-stream\r\nETag: \"bench\"\r\nConnection: close\r\n\r\n";
    if (::send(client, head.constData(), size_t(head.size()), MSG_NOSIGNAL) != head.size())
        return;
    if (request.startsWith("HEAD "))
        return;
    off_t offset = 0;
    while (offset < size) {
        const ssize_t sent = ::sendfile(client, file, &offset, size_t(size - offset));
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return;
    }
}

// The sendfile server's side: prints its port, then answers one connection at
// a time until it is stopped.
int runSendfileServer(const QString &path)
{
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (file < 0 || ::fstat(file, &info) != 0)
        return 1;
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::listen(listener, 16) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return 1;
    std::printf("%d\n", int(ntohs(address.sin_port)));
    std::fflush(stdout);
    for (;;) {
        const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            if (errno == EINTR)
                continue;
            return 1;
        }
        serveOne(client, file, qint64(info.st_size));
        ::shutdown(client, SHUT_WR);
        while (::recv(client, &length, sizeof length, 0) > 0) {
        }
        ::close(client);
    }
}

// The plain client's side, in its own process: one thread, one connection, the
// body read 256 KiB at a time and written to the file as it comes, then synced.
// Prints the transfer and the whole time, as ours does.
int runPlain(quint16 port, const QByteArray &path, const QString &out)
{
    QElapsedTimer timer;
    timer.start();
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket < 0 || ::connect(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
        return 1;
    const QByteArray request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    if (::send(socket, request.constData(), size_t(request.size()), MSG_NOSIGNAL) != request.size())
        return 1;
    const int file = ::open(QFile::encodeName(out).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
        return 1;
    constexpr size_t kPiece = 256 * 1024;
    std::vector<char> buffer(kPiece);
    QByteArray head;
    qint64 length = -1;
    qint64 body = 0;
    for (;;) {
        const ssize_t got = ::recv(socket, buffer.data(), kPiece, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        const char *piece = buffer.data();
        size_t size = size_t(got);
        if (length < 0) {
            head.append(piece, qsizetype(size));
            const qsizetype end = head.indexOf("\r\n\r\n");
            if (end < 0)
                continue;
            const qsizetype at = head.toLower().indexOf("content-length:");
            length = at < 0 ? 0 : head.mid(at + 15, head.indexOf("\r\n", at) - at - 15).trimmed().toLongLong();
            const qsizetype rest = head.size() - (end + 4);
            piece = buffer.data() + (qsizetype(size) - rest);
            size = size_t(rest);
        }
        if (size > 0 && ::write(file, piece, size) != ssize_t(size))
            return 1;
        body += qint64(size);
        if (length >= 0 && body >= length)
            break;
    }
    const double transfer = timer.nsecsElapsed() / 1e9;
    const bool synced = ::fsync(file) == 0;
    ::close(file);
    ::close(socket);
    if (!synced || length <= 0 || body != length) {
        std::fprintf(stderr, "plain client: %lld of %lld bytes\n", static_cast<long long>(body),
                     static_cast<long long>(length));
        return 1;
    }
    std::printf("%.6f %.6f\n", transfer, timer.nsecsElapsed() / 1e9);
    return 0;
}

// Qt's HTTP stack alone, in its own process: the request ours sends, with the
// same read buffer, each piece of its body taken as Qt filled it (no copy) and
// written to an unbuffered file as it comes, then synced; no hash, no progress.
// What lies between it and the plain client is Qt's, not ours. As on our side,
// the network manager exists before the clock starts and freed pieces stay with
// the process.
int runQt(const QUrl &url, const QString &out)
{
    QNetworkAccessManager network;
    HeapRetention heap;
    QElapsedTimer timer;
    timer.start();
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return 1;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setRawHeader("Accept-Encoding", "identity");
    QNetworkReply *reply = network.get(request);
    reply->setReadBufferSize(256 * 1024);
    bool failed = false;
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        while (reply->bytesAvailable() > 0) {
            const QByteArray piece = reply->read(256 * 1024);
            if (piece.isEmpty())
                break;
            failed = failed || file.write(piece) != piece.size();
        }
    });
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const double transfer = timer.nsecsElapsed() / 1e9;
    const bool whole = !failed && reply->error() == QNetworkReply::NoError
        && file.size() == reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    file.close();
    delete reply;
    if (!whole || !FileSync::syncFile(out))
        return 1;
    std::printf("%.6f %.6f\n", transfer, timer.nsecsElapsed() / 1e9);
    return 0;
}

// The plain client's file is the served one, byte for byte.
bool sameBytes(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.size() == data.size() && file.readAll() == data;
}

// curl's side: its transfer, then the sync of its file. With no file (`out` empty)
// curl writes to its output, which is discarded: the server's ceiling.
Timing runCurl(const QUrl &url, const QString &out)
{
    Timing t;
    QProcess curl;
    const bool toNull = out.isEmpty();
    if (toNull)
        curl.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    curl.start(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("-o"), toNull ? QStringLiteral("-") : out,
                                        url.toString()});
    // The server's thread keeps answering while this one waits.
    curl.waitForFinished(-1);
    t.transfer = timer.nsecsElapsed() / 1e9;
    const bool synced = curl.exitStatus() == QProcess::NormalExit && curl.exitCode() == 0
        && (toNull || FileSync::syncFile(out));
    if (synced)
        t.total = timer.nsecsElapsed() / 1e9;
    else
        std::fprintf(stderr, "curl failed (exit %d)\n", curl.exitCode());
    if (!toNull)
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
    std::vector<double> loads;
    void add(const Timing &t, const QString &load)
    {
        transfer.push_back(t.transfer);
        after.push_back(t.total - t.transfer);
        total.push_back(t.total);
        // "load 12.3 on 8 cores": the number.
        loads.push_back(load.section(QLatin1Char(' '), 1, 1).toDouble());
    }
};

void printSeries(const char *name, const Series &s, const char *after, double mb)
{
    std::vector<double> rate;
    for (double seconds : s.total)
        rate.push_back(mb / seconds);
    std::printf("  %-5s transfer s            %s\n", name, qPrintable(BenchFigures::describe(BenchFigures::spread(s.transfer))));
    std::printf("  %-5s %-22s %s\n", name, after, qPrintable(BenchFigures::describe(BenchFigures::spread(s.after))));
    std::printf("  %-5s whole MB/s            %s\n", name, qPrintable(BenchFigures::describe(BenchFigures::spread(rate), 1)));
    std::printf("  %-5s load at its rounds    %s\n", name, qPrintable(BenchFigures::describe(BenchFigures::spread(s.loads), 1)));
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
    if (args.value(0) == QLatin1String("--sendfile-server") && args.size() == 2)
        return runSendfileServer(args.at(1));
    if (args.value(0) == QLatin1String("--plain") && args.size() == 4)
        return runPlain(quint16(args.at(1).toUInt()), args.at(2).toUtf8(), args.at(3));
    if (args.value(0) == QLatin1String("--qt") && args.size() == 3)
        return runQt(QUrl(args.at(1)), args.at(2));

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
    auto manager = makeManager(server->url().toString());
    const QByteArray path = QUrl(manager->item(kId)->url).path().toUtf8();
    const QString target = manager->item(kId)->path;

    // The rounds' server, in its own process.
    const QString served = home.filePath(QStringLiteral("served.bin"));
    TestSupport::writeFile(served, data);
    QProcess sendfileServer;
    sendfileServer.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--sendfile-server"), served});
    const int port = sendfileServer.waitForReadyRead(30000) ? sendfileServer.readLine().trimmed().toInt() : 0;
    if (port <= 0) {
        std::fprintf(stderr, "the sendfile server did not start\n");
        return 1;
    }
    const QString hubBase = QStringLiteral("http://127.0.0.1:%1").arg(port);
    const QUrl fileUrl(hubBase + QString::fromUtf8(path));
    const QString curlOut = home.filePath(QStringLiteral("curl.bin"));
    const bool haveCurl = !QStandardPaths::findExecutable(QStringLiteral("curl")).isEmpty();

    std::printf("model download benchmark: %lld MiB with its SHA-256 from a sendfile server on 127.0.0.1, %d rounds; "
                "ours, a plain client (one thread, 256 KiB reads into a file), Qt Network alone, curl and curl into "
                "/dev/null interleaved, each in its own process\n",
                static_cast<long long>(mib), rounds);
    if (!haveCurl)
        std::printf("  curl is not installed in this root: no curl figures\n");
    const QString plainOut = home.filePath(QStringLiteral("plain.bin"));
    const QString qtOut = home.filePath(QStringLiteral("qt.bin"));
    Series ours, curl, plain, qt;
    std::vector<double> ratio, ratioTransfer, ceiling, plainRatio, plainRatioTransfer, qtRatioTransfer,
        qtPlainRatioTransfer;
    for (int round = 0; round < rounds; ++round) {
        Timing o, c, n, p, q;
        QString loadOurs, loadCurl, loadPlain, loadQt;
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
            if (!haveCurl)
                return;
            loadCurl = BenchFigures::load();
            c = runCurl(fileUrl, curlOut);
            n = runCurl(fileUrl, QString());
        };
        auto runPlainSide = [&] {
            loadPlain = BenchFigures::load();
            const QList<QByteArray> fields =
                BenchFigures::runSide({QStringLiteral("--plain"), QString::number(port), QString::fromUtf8(path), plainOut})
                    .trimmed()
                    .split(' ');
            if (fields.size() == 2 && sameBytes(plainOut, data)) {
                p.transfer = fields.at(0).toDouble();
                p.total = fields.at(1).toDouble();
            } else {
                std::fprintf(stderr, "the plain client's file is not the served one\n");
            }
            QFile::remove(plainOut);
        };
        auto runQtSide = [&] {
            loadQt = BenchFigures::load();
            const QList<QByteArray> fields =
                BenchFigures::runSide({QStringLiteral("--qt"), fileUrl.toString(), qtOut}).trimmed().split(' ');
            if (fields.size() == 2 && sameBytes(qtOut, data)) {
                q.transfer = fields.at(0).toDouble();
                q.total = fields.at(1).toDouble();
            } else {
                std::fprintf(stderr, "Qt's file is not the served one\n");
            }
            QFile::remove(qtOut);
        };
        // Each side takes each place in turn.
        const std::function<void()> sides[] = {runOursSide, runPlainSide, runQtSide, runCurlSide};
        for (int i = 0; i < 4; ++i)
            sides[(round + i) % 4]();
        if (o.total < 0 || p.total < 0 || q.total < 0)
            return 1;
        if (n.total > 0)
            ceiling.push_back(n.transfer);
        ours.add(o, loadOurs);
        plain.add(p, loadPlain);
        plainRatio.push_back(p.total / o.total);
        plainRatioTransfer.push_back(p.transfer / o.transfer);
        qt.add(q, loadQt);
        qtRatioTransfer.push_back(q.transfer / o.transfer);
        qtPlainRatioTransfer.push_back(p.transfer / q.transfer);
        std::printf("  round %d ours   transfer %.3f s, sync, hash and install %.3f s  (%s)\n", round + 1, o.transfer,
                    o.total - o.transfer, qPrintable(loadOurs));
        std::printf("  round %d plain  transfer %.3f s, sync %.3f s  (%s)\n", round + 1, p.transfer,
                    p.total - p.transfer, qPrintable(loadPlain));
        std::printf("  round %d qt     transfer %.3f s, sync %.3f s  (%s)\n", round + 1, q.transfer,
                    q.total - q.transfer, qPrintable(loadQt));
        if (c.total > 0) {
            curl.add(c, loadCurl);
            ratio.push_back(c.total / o.total);
            ratioTransfer.push_back(c.transfer / o.transfer);
            std::printf("  round %d curl   transfer %.3f s, sync %.3f s, into /dev/null %.3f s  (%s)\n", round + 1,
                        c.transfer, c.total - c.transfer, n.transfer, qPrintable(loadCurl));
        }
        std::fflush(stdout);
    }
    std::printf("figures (%s):\n", qPrintable(BenchFigures::load()));
    printSeries("ours", ours, "sync, hash, install s", mb);
    printSeries("plain", plain, "sync s", mb);
    std::printf("  ours/plain client, transfer (goal >= 0.95)  %s\n",
                qPrintable(BenchFigures::describe(BenchFigures::spread(plainRatioTransfer), 2)));
    std::printf("  ours/plain client, whole download           %s\n",
                qPrintable(BenchFigures::describe(BenchFigures::spread(plainRatio), 2)));
    printSeries("qt", qt, "sync s", mb);
    std::printf("  Qt alone/plain client, transfer (Qt's ceiling)  %s\n",
                qPrintable(BenchFigures::describe(BenchFigures::spread(qtPlainRatioTransfer), 2)));
    std::printf("  ours/Qt alone, transfer                     %s\n",
                qPrintable(BenchFigures::describe(BenchFigures::spread(qtRatioTransfer), 2)));
    if (!curl.total.empty()) {
        printSeries("curl", curl, "sync s", mb);
        std::printf("  ours/curl, whole download                   %s\n",
                    qPrintable(BenchFigures::describe(BenchFigures::spread(ratio), 2)));
        std::printf("  ours/curl, transfer alone                   %s\n",
                    qPrintable(BenchFigures::describe(BenchFigures::spread(ratioTransfer), 2)));
        std::printf("  curl into /dev/null, transfer s             %s\n",
                    qPrintable(BenchFigures::describe(BenchFigures::spread(ceiling))));
    }
    sendfileServer.kill();
    sendfileServer.waitForFinished();
    QFile::remove(served);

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
