// Model download throughput and CPU, plain and over TLS: a generated file
// (512 MiB by default) served from 127.0.0.1 by a server in a process of its
// own, over plain HTTP (sendfile) and over HTTPS (OpenSSL, with a certificate
// for 127.0.0.1 that the run makes and that only its own clients trust), so
// that the server is never what limits a transfer. Rounds interleave four
// sides, each in a process of its own: our download (the model setup: Qt's
// network access, the body written to the partial file and hashed as it is
// written, as a user's download is against the catalogue's sum, then sync and
// install) and `curl -o FILE` (its file synced after it ends, as ours is, then
// hashed by sha256sum, as a user who checks a download does), each plain and
// over TLS. Ratios are the median of each round's pair. Every figure is printed with its median, spread
// and the machine's load: MB/s of the whole download and CPU seconds per GB
// (user and system time of the side's processes; for ours from the
// download's start to the installed model, for curl's with its sync). Then the hash of a stored file against
// sha256sum, and a transfer dropped half-way and resumed, counting the bytes
// sent.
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
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include "BenchFigures.h"
#include "LocalHttpServer.h"
#include "Setup/ModelSetupManager.h"
#include "TestSupport.h"
#include "Utils/Logger.h"
#include "Utils/linux/WorkerEventLoops.h"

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

// User and system CPU seconds of this process, or of its waited-for children.
double cpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A self-signed certificate for 127.0.0.1 and its key, as PEM files.
bool makeCertificate(const QString &certificatePath, const QString &keyPath)
{
    EVP_PKEY *pkey = EVP_EC_gen("P-256");
    X509 *x509 = X509_new();
    if (!pkey || !x509)
        return false;
    X509_set_version(x509, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x509), 86400);
    X509_set_pubkey(x509, pkey);
    X509_NAME *name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("bench"), -1, -1, 0);
    X509_set_issuer_name(x509, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, x509, x509, nullptr, nullptr, 0);
    X509_EXTENSION *san = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(x509, san, -1);
    X509_EXTENSION_free(san);
    bool written = X509_sign(x509, pkey, EVP_sha256()) > 0;
    FILE *certificate = std::fopen(QFile::encodeName(certificatePath).constData(), "w");
    FILE *key = std::fopen(QFile::encodeName(keyPath).constData(), "w");
    written = written && certificate && key && PEM_write_X509(certificate, x509)
        && PEM_write_PrivateKey(key, pkey, nullptr, nullptr, 0, nullptr, nullptr);
    if (certificate)
        std::fclose(certificate);
    if (key)
        std::fclose(key);
    X509_free(x509);
    EVP_PKEY_free(pkey);
    return written;
}

// A manager whose hub is hubBase, with the other required models in place, so a
// run is about the one item.
std::unique_ptr<ModelSetupManager> makeManager(const QString &hubBase, qint64 mib, const QString &sha256 = QString())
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
    // The catalogue's size holds the generated file; with its sum, the download hashes
    // what it writes as a user's does.
    QJsonObject entry{{QStringLiteral("size_mb"), int(mib + 1)}};
    if (!sha256.isEmpty())
        entry.insert(QStringLiteral("sha256"), sha256);
    manager->applyRemoteConfig(QJsonObject{{QStringLiteral("diar_seg"), entry}});
    return manager;
}

struct Timing
{
    double transfer = 0; // until the last byte was received
    double total = -1;   // until the model was installed; -1 failed
    double cpu = 0;      // CPU seconds of the side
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
    const double cpuBefore = cpuSeconds(RUSAGE_SELF);
    timer.start();
    if (!manager.downloadVariant(kId))
        return t;
    loop.exec();
    if (manager.itemStatus(kId) == ModelSetupManager::Done)
        t.total = timer.nsecsElapsed() / 1e9;
    t.cpu = cpuSeconds(RUSAGE_SELF) - cpuBefore;
    return t;
}

// Our side, in its own process: one download into a fresh home against the
// catalogue's sum (hashed as it is written; curl's side runs sha256sum after),
// trusting the run's certificate beside the system's authorities; verification as
// always.
int runOurs(const QString &hubBase, qint64 mib, const QString &certificate, const QString &sha256)
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(QSslCertificate::fromPath(certificate));
    QSslConfiguration::setDefaultConfiguration(tls);
    auto manager = makeManager(hubBase, mib, sha256);
    const Timing t = downloadOnce(*manager);
    if (t.total < 0) {
        std::fprintf(stderr, "our download failed: %s\n", qPrintable(manager->itemError(kId)));
        return 1;
    }
    // The installed file's sum, taken after the clock stopped, so the run can check it.
    std::printf("%.6f %.6f %.6f %s\n", t.transfer, t.total, t.cpu,
                qPrintable(ModelSetupManager::computeSha256(manager->item(kId)->path)));
    return 0;
}

// Waits for a request's head on a plain or TLS connection; false when it ends first.
bool readRequest(const std::function<int(char *, int)> &receive)
{
    QByteArray request;
    char buffer[4096];
    while (!request.contains("\r\n\r\n") && request.size() < 65536) {
        const int got = receive(buffer, int(sizeof buffer));
        if (got <= 0)
            return false;
        request.append(buffer, got);
    }
    return request.contains("\r\n\r\n");
}

QByteArray answerHead(qint64 size)
{
    return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(size)
        + "\r\nContent-Type: application/octet-stream\r\nETag: \"bench\"\r\nConnection: close\r\n\r\n";
}

// A listening socket on 127.0.0.1 whose port is printed; -1 on failure.
int listenOnLoopback()
{
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::listen(listener, 16) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return -1;
    std::printf("%d\n", int(ntohs(address.sin_port)));
    std::fflush(stdout);
    return listener;
}

int acceptOne(int listener)
{
    for (;;) {
        const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0 || errno != EINTR)
            return client;
    }
}

// The plain server's side: the whole file to any GET by sendfile(), one
// connection at a time, until it is stopped.
int runPlainServer(const QString &path)
{
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (file < 0 || ::fstat(file, &info) != 0)
        return 1;
    const int listener = listenOnLoopback();
    if (listener < 0)
        return 1;
    for (;;) {
        const int client = acceptOne(listener);
        if (client < 0)
            return 1;
        const bool asked = readRequest([client](char *data, int size) { return int(::recv(client, data, size_t(size), 0)); });
        const QByteArray head = answerHead(info.st_size);
        if (asked && ::send(client, head.constData(), size_t(head.size()), MSG_NOSIGNAL) == head.size()) {
            off_t offset = 0;
            while (offset < info.st_size) {
                const ssize_t sent = ::sendfile(client, file, &offset, size_t(info.st_size - offset));
                if (sent < 0 && errno == EINTR)
                    continue;
                if (sent <= 0)
                    break;
            }
        }
        ::shutdown(client, SHUT_WR);
        char drain[256];
        while (::recv(client, drain, sizeof drain, 0) > 0) {
        }
        ::close(client);
    }
}

// The TLS server's side: the same answer through OpenSSL, the file mapped and
// written 1 MiB at a time, one connection at a time, until it is stopped.
int runTlsServer(const QString &path, const QString &certificate, const QString &key)
{
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (file < 0 || ::fstat(file, &info) != 0)
        return 1;
    void *mapped = ::mmap(nullptr, size_t(info.st_size), PROT_READ, MAP_PRIVATE, file, 0);
    SSL_CTX *context = SSL_CTX_new(TLS_server_method());
    if (mapped == MAP_FAILED || !context
        || SSL_CTX_use_certificate_file(context, QFile::encodeName(certificate).constData(), SSL_FILETYPE_PEM) != 1
        || SSL_CTX_use_PrivateKey_file(context, QFile::encodeName(key).constData(), SSL_FILETYPE_PEM) != 1) {
        ERR_print_errors_fp(stderr);
        return 1;
    }
    const int listener = listenOnLoopback();
    if (listener < 0)
        return 1;
    const char *body = static_cast<const char *>(mapped);
    for (;;) {
        const int client = acceptOne(listener);
        if (client < 0)
            return 1;
        SSL *ssl = SSL_new(context);
        SSL_set_fd(ssl, client);
        const bool asked = SSL_accept(ssl) == 1
            && readRequest([ssl](char *data, int size) { return SSL_read(ssl, data, size); });
        const QByteArray head = answerHead(info.st_size);
        if (asked && SSL_write(ssl, head.constData(), int(head.size())) == head.size()) {
            constexpr qint64 kPiece = 1 << 20;
            for (qint64 at = 0; at < info.st_size; at += kPiece) {
                const int size = int(qMin(kPiece, qint64(info.st_size) - at));
                if (SSL_write(ssl, body + at, size) != size)
                    break;
            }
            SSL_shutdown(ssl);
        }
        SSL_free(ssl);
        ::shutdown(client, SHUT_WR);
        char drain[256];
        while (::recv(client, drain, sizeof drain, 0) > 0) {
        }
        ::close(client);
    }
}

// The file is the served one, byte for byte.
bool sameBytes(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.size() == data.size() && file.readAll() == data;
}

// curl's side: `curl -o FILE`, then the sync of its file and its sum by sha256sum;
// CPU from the rusage of all three. The sync runs as a child too (`sync FILE`, an
// fsync), so that its processor time is counted on this side as our side counts its
// own; the sum is the check our side makes as it writes.
Timing runCurl(const QUrl &url, const QString &out, const QString &certificate, const QString &sha256)
{
    Timing t;
    QProcess curl;
    const double cpuBefore = cpuSeconds(RUSAGE_CHILDREN);
    QElapsedTimer timer;
    timer.start();
    curl.start(QStringLiteral("curl"),
               {QStringLiteral("-s"), QStringLiteral("--cacert"), certificate, QStringLiteral("-o"), out, url.toString()});
    curl.waitForFinished(-1);
    t.transfer = timer.nsecsElapsed() / 1e9;
    const bool fetched = curl.exitStatus() == QProcess::NormalExit && curl.exitCode() == 0;
    const bool synced = fetched && QProcess::execute(QStringLiteral("sync"), {QStringLiteral("--"), out}) == 0;
    QProcess sum;
    if (synced) {
        sum.start(QStringLiteral("sha256sum"), {QStringLiteral("--"), out});
        sum.waitForFinished(-1);
    }
    const bool summed = synced && sum.exitStatus() == QProcess::NormalExit && sum.exitCode() == 0
                        && sum.readAllStandardOutput().startsWith(sha256.toLatin1());
    t.cpu = cpuSeconds(RUSAGE_CHILDREN) - cpuBefore;
    if (summed)
        t.total = timer.nsecsElapsed() / 1e9;
    else
        std::fprintf(stderr, "curl, the sync of its file or its sum failed (curl's exit %d)\n", curl.exitCode());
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
    std::vector<double> rate, cpuPerGb, loads;
    void add(const Timing &t, double mb, const QString &load)
    {
        rate.push_back(mb / t.total);
        cpuPerGb.push_back(t.cpu / (mb / 1000.0));
        // "load 12.3 on 8 cores": the number.
        loads.push_back(load.section(QLatin1Char(' '), 1, 1).toDouble());
    }
};

void printSeries(const char *name, const Series &s)
{
    std::printf("  %-10s MB/s           %s\n", name, qPrintable(BenchFigures::describe(BenchFigures::spread(s.rate), 1)));
    std::printf("  %-10s CPU s per GB   %s\n", name, qPrintable(BenchFigures::describe(BenchFigures::spread(s.cpuPerGb), 3)));
    std::printf("  %-10s load           %s\n", name, qPrintable(BenchFigures::describe(BenchFigures::spread(s.loads), 1)));
}

// A server side in its own process; its port, or 0.
int startServer(QProcess &server, const QStringList &arguments)
{
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(QCoreApplication::applicationFilePath(), arguments);
    return server.waitForReadyRead(30000) ? server.readLine().trimmed().toInt() : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // As the program starts: our side runs on the threads users have.
    useQtEventLoopsInWorkerThreads();
    QCoreApplication app(argc, argv);
    TestSupport::TempHome home;
    TestSupport::setAppNames();
    Logger::instance()->enableConsoleOutput(false);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--ours") && args.size() == 5)
        return runOurs(args.at(1), args.at(2).toLongLong(), args.at(3), args.at(4));
    if (args.value(0) == QLatin1String("--plain-server") && args.size() == 2)
        return runPlainServer(args.at(1));
    if (args.value(0) == QLatin1String("--tls-server") && args.size() == 4)
        return runTlsServer(args.at(1), args.at(2), args.at(3));

    const qint64 mib = args.value(0, QStringLiteral("512")).toLongLong();
    const int rounds = qMax(1, args.value(1, QStringLiteral("5")).toInt());
    const qint64 size = mib * 1024 * 1024;
    const double mb = double(size) / 1e6;
    const QByteArray data = generate(size);
    const QString sha256 = QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
    if (QStandardPaths::findExecutable(QStringLiteral("curl")).isEmpty()) {
        std::fprintf(stderr, "curl is not installed in this root\n");
        return 1;
    }

    const QString served = home.filePath(QStringLiteral("served.bin"));
    const QString certificate = home.filePath(QStringLiteral("bench-cert.pem"));
    const QString key = home.filePath(QStringLiteral("bench-key.pem"));
    if (!TestSupport::writeFile(served, data) || !makeCertificate(certificate, key)) {
        std::fprintf(stderr, "could not write the served file or the certificate\n");
        return 1;
    }
    QProcess plainServer;
    QProcess tlsServer;
    const int plainPort = startServer(plainServer, {QStringLiteral("--plain-server"), served});
    const int tlsPort = startServer(tlsServer, {QStringLiteral("--tls-server"), served, certificate, key});
    if (plainPort <= 0 || tlsPort <= 0) {
        std::fprintf(stderr, "a server did not start\n");
        return 1;
    }
    const QString plainBase = QStringLiteral("http://127.0.0.1:%1").arg(plainPort);
    const QString tlsBase = QStringLiteral("https://127.0.0.1:%1").arg(tlsPort);
    QString filePath;
    {
        auto probe = makeManager(plainBase, mib);
        filePath = QUrl(probe->item(kId)->url).path();
    }
    const QString curlOut = home.filePath(QStringLiteral("curl.bin"));

    std::printf("model download benchmark: %lld MiB from 127.0.0.1, plain (sendfile) and TLS (OpenSSL, the run's own "
                "certificate), %d rounds; ours and curl -o FILE interleaved, each in its own process\n",
                static_cast<long long>(mib), rounds);
    Series ours[2], curl[2];
    const char *kind[2] = {"plain", "TLS"};
    for (int round = 0; round < rounds; ++round) {
        std::function<void()> sides[4];
        bool failed = false;
        for (int tls = 0; tls < 2; ++tls) {
            const QString base = tls ? tlsBase : plainBase;
            sides[tls * 2] = [&, tls, base] {
                const QString load = BenchFigures::load();
                const QList<QByteArray> fields =
                    BenchFigures::runSide({QStringLiteral("--ours"), base, QString::number(mib), certificate, sha256})
                        .trimmed()
                        .split(' ');
                if (fields.size() != 4 || QString::fromLatin1(fields.at(3)) != sha256) {
                    std::fprintf(stderr, "our %s download is not the served file\n", kind[tls]);
                    failed = true;
                    return;
                }
                Timing t{fields.at(0).toDouble(), fields.at(1).toDouble(), fields.at(2).toDouble()};
                ours[tls].add(t, mb, load);
                std::printf("  round %d ours %-5s  transfer %.3f s, whole %.3f s, CPU %.3f s  (%s)\n", round + 1,
                            kind[tls], t.transfer, t.total, t.cpu, qPrintable(load));
            };
            sides[tls * 2 + 1] = [&, tls, base] {
                const QString load = BenchFigures::load();
                const Timing t = runCurl(QUrl(base + filePath), curlOut, certificate, sha256);
                if (t.total < 0 || !sameBytes(curlOut, data)) {
                    std::fprintf(stderr, "curl's %s file is not the served one\n", kind[tls]);
                    failed = true;
                    return;
                }
                QFile::remove(curlOut);
                curl[tls].add(t, mb, load);
                std::printf("  round %d curl %-5s  transfer %.3f s, whole %.3f s, CPU %.3f s  (%s)\n", round + 1,
                            kind[tls], t.transfer, t.total, t.cpu, qPrintable(load));
            };
        }
        // Each side takes each place in turn.
        for (int i = 0; i < 4 && !failed; ++i)
            sides[(round + i) % 4]();
        if (failed)
            return 1;
        std::fflush(stdout);
    }
    std::printf("figures (%s):\n", qPrintable(BenchFigures::load()));
    for (int tls = 0; tls < 2; ++tls) {
        printSeries(qPrintable(QStringLiteral("ours %1").arg(QLatin1String(kind[tls]))), ours[tls]);
        printSeries(qPrintable(QStringLiteral("curl %1").arg(QLatin1String(kind[tls]))), curl[tls]);
    }
    for (int tls = 0; tls < 2; ++tls) {
        std::printf("  %-5s ours/curl MB/s %s; CPU per GB %s\n", kind[tls],
                    qPrintable(BenchFigures::describePaired(ours[tls].rate, curl[tls].rate, 2)),
                    qPrintable(BenchFigures::describePaired(ours[tls].cpuPerGb, curl[tls].cpuPerGb, 2)));
    }
    // curl's side is curl + sync + sha256sum: the same file, on the disk and checked.
    const BenchFigures::Spread tlsRate = BenchFigures::pairedRatio(ours[1].rate, curl[1].rate);
    const BenchFigures::Spread tlsCpu = BenchFigures::pairedRatio(ours[1].cpuPerGb, curl[1].cpuPerGb);
    std::printf("  goal: ours' MB/s over TLS at least curl + sync + sha256sum's (>= 1.0x): %s (ours/curl %s)  (%s)\n",
                tlsRate.median >= 1 ? "met" : "NOT met",
                qPrintable(BenchFigures::describePaired(ours[1].rate, curl[1].rate, 2)), qPrintable(BenchFigures::load()));
    std::printf("  goal: ours' CPU per GB over TLS at most curl + sync + sha256sum's (<= 1.0x): %s (ours/curl %s)  (%s)\n",
                tlsCpu.median <= 1 ? "met" : "NOT met",
                qPrintable(BenchFigures::describePaired(ours[1].cpuPerGb, curl[1].cpuPerGb, 2)),
                qPrintable(BenchFigures::load()));
    plainServer.kill();
    tlsServer.kill();
    plainServer.waitForFinished();
    tlsServer.waitForFinished();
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

    // Dropped at 50 % and resumed, with the file's sum: only the missing half
    // is sent again. The server answers from its own thread.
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
    // The size comes with the sum: a sum alone names a file the size is not of.
    auto manager = makeManager(server->url().toString(), mib, sha256);
    LocalHttpServer::FileOptions drop;
    drop.dropAfter = size / 2;
    drop.dropTimes = 1;
    qint64 before = 0;
    onServer([&] {
        server->serveBytes(filePath.toUtf8(), data, drop);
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
    QFile::remove(manager->item(kId)->path);

    manager.reset();
    onServer([&] { delete server; });
    serverThread.quit();
    serverThread.wait();
    return 0;
}
