// What a bounded reader counts against its bound is its own reply's alone: a
// fast download beside a reply whose chunk-size line never ends. Where the system
// does not count a thread's reads, the bound holds all the same.
#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include <sys/resource.h>

#include "BoundedAnswer.h"
#include "LocalHttpServer.h"
#include "ModelFixture.h"
#include "Utils/BoundedReply.h"
#include "Utils/linux/NetworkReads.h"

namespace {
constexpr qint64 kMiB = 1 << 20;
constexpr char kChildCase[] = "TOLVAN_BOUNDED_CHILD";

double peakMiB()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// One reader in a process that sees no thread's reads (its /proc hidden), as
// on a kernel that does not count them: a configuration answer and a model
// download against an endless chunk-size line over TLS, and each against a
// sound answer. Prints "counts N", then "outcome", the failure and the growth of
// its peak memory in MiB.
int runChild(const QByteArray &which)
{
    const TestSupport::TempHome home;
    TestSupport::setAppNames();
    std::printf("counts %d\n", NetworkReads::available() ? 1 : 0);
    const bool endless = which.startsWith("endless");
    LocalHttpServer local;
    if (!local.start())
        return 2;
    const BoundedAnswer answer(endless ? BoundedAnswer::EndlessChunkSize : BoundedAnswer::Oversized);
    // A file of some read buffers' worth, an answer of a dozen.
    const QByteArray data = ModelFixture::blob(which.endsWith("reader") ? 3 << 20 : 24 << 20, 7);
    QString failure;
    const double before = peakMiB();
    if (which.endsWith("reader")) {
        local.serveBytes("/v2/app/config", data);
        // Held back until its deadline: the relay lets no more come.
        BoundedReply::capDeadlines(3000);
        QNetworkAccessManager network;
        std::unique_ptr<QNetworkReply> reply(BoundedReply::get(
            network, QNetworkRequest(answer.url(local, QStringLiteral("/v2/app/config"))), {4 << 20, 60000}));
        QSignalSpy done(reply.get(), &QNetworkReply::finished);
        if (!done.wait(30000))
            return 3;
        failure = BoundedReply::failure(reply.get());
        if (failure.isEmpty() && BoundedReply::body(reply.get()) != data)
            failure = QStringLiteral("another body");
    } else {
        QSettings().setValue("models/hub_base", answer.url(local).toString());
        auto m = ModelFixture::makeManager();
        auto timings = ModelFixture::fastTimings();
        timings.itemRetryMs = {5};
        timings.stallMs = 3000;
        m->setTimings(timings);
        m->setNetworkAllowed(false);
        m->checkStatus();
        // The other models are in place: the run is about this one.
        for (const char *other : {"whisper_model", "llama_model", "diar_embedding", "diar_embedding_call"})
            TestSupport::writeFile(m->item(QLatin1String(other))->path, "installed");
        m->checkStatus();
        const QString id = QStringLiteral("diar_segmentation");
        local.serveBytes(ModelFixture::hubPath(*m, id), data);
        m->applyRemoteConfig(QJsonObject{{"diar_seg", QJsonObject{{"sha256", ModelFixture::sha(data)}}}});
        if (!m->downloadVariant(id) || !QTest::qWaitFor([&] { return !m->isDownloading(); }, 60000))
            return 3;
        failure = m->itemStatus(id) == ModelSetupManager::Done ? QString() : m->itemError(id);
    }
    std::printf("outcome %s\ngrowth %.1f\n", qPrintable(failure.isEmpty() ? QStringLiteral("ok") : failure),
                peakMiB() - before);
    return 0;
}
} // namespace

class TestBoundedReply : public QObject
{
    Q_OBJECT

private slots:
    // A download read as the model download reads it (its own read buffer, each
    // piece of body told to the watch) runs at full speed over TLS; while its
    // reader takes no body for a moment (a busy disk), two configuration answers
    // in turn beside it on the same manager send an endless chunk-size line.
    // Each endless answer is cut at its bound, and the download goes on, tens of
    // megabytes after the cuts, where the bytes of the endless lines were counted
    // against the download too and cut it.
    void fastDownloadBesideEndlessLine()
    {
        const LocalHttpServer unused;
        const BoundedAnswer fast(BoundedAnswer::EndlessBody);
        const BoundedAnswer endless(BoundedAnswer::EndlessChunkSize);
        QNetworkAccessManager network;

        QNetworkRequest request(fast.url(unused, QStringLiteral("/model.bin")));
        BoundedReply::keepToHttp1(request);
        QNetworkReply *download = network.get(request);
        download->setReadBufferSize(256 * 1024);
        BoundedReply::watchStray(download);
        qint64 got = 0;
        bool taking = true;
        const auto take = [download, &got, &taking] {
            while (taking) {
                const qint64 piece = download->skip(1 << 20);
                if (piece <= 0)
                    return;
                got += piece;
                BoundedReply::bodyTaken(download, piece);
            }
        };
        connect(download, &QNetworkReply::readyRead, this, take);
        QTRY_VERIFY_WITH_TIMEOUT(got > 8 * kMiB || !download->isRunning(), 60000);
        QVERIFY2(download->isRunning(), qPrintable(BoundedReply::failure(download)));
        taking = false;

        for (int answer = 0; answer < 2; ++answer) {
            std::unique_ptr<QNetworkReply> config(BoundedReply::get(
                network, QNetworkRequest(endless.url(unused, QStringLiteral("/v2/app/config"))), {1 << 20, 60000}));
            QSignalSpy configDone(config.get(), &QNetworkReply::finished);
            QVERIFY(configDone.wait(30000));
            QCOMPARE(BoundedReply::cutReason(config.get()), QStringLiteral("too_large"));
        }
        QVERIFY2(download->isRunning(), qPrintable(BoundedReply::failure(download)));

        taking = true;
        take();
        const qint64 atCut = got;
        QTRY_VERIFY_WITH_TIMEOUT(got > atCut + 64 * kMiB || !download->isRunning(), 60000);
        QVERIFY2(download->isRunning(), qPrintable(BoundedReply::failure(download)));
        QCOMPARE(BoundedReply::cutReason(download), QString());
        download->abort();
        delete download;
    }

    // A process that sees no thread's reads: its /proc hidden in a mount namespace
    // of its own, as on a kernel that does not count them. The watch can count
    // nothing there; before, the endless line then grew until the configuration's
    // deadline or the download's stall watch (1.4 GB in a minute here, 640 MB for a
    // download), where it now stays within the bound, the reader told it was too
    // large and the download that the server stopped sending the file. Sound
    // answers come whole, over plain HTTP, each as the reader gets it.
    void boundWithoutThreadCounts_data()
    {
        QTest::addColumn<QByteArray>("which");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("configuration, endless chunk-size line")
            << QByteArray("endless reader") << QStringLiteral("the answer is larger than the limit");
        QTest::newRow("model download, endless chunk-size line")
            << QByteArray("endless download") << QStringLiteral("Download failed: The server stopped sending");
        QTest::newRow("configuration, an answer") << QByteArray("sound reader") << QStringLiteral("ok");
        QTest::newRow("model download, its file") << QByteArray("sound download") << QStringLiteral("ok");
    }

    void boundWithoutThreadCounts()
    {
        QFETCH(QByteArray, which);
        QFETCH(QString, outcome);
        if (!TestSupport::haveTool(QStringLiteral("unshare")))
            QSKIP("unshare is not installed");
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kChildCase), QString::fromLatin1(which));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral("unshare"),
                    {QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("unchanged"),
                     QStringLiteral("sh"), QStringLiteral("-c"),
                     QStringLiteral("mount -t tmpfs tmpfs /proc && exec \"$0\""),
                     QCoreApplication::applicationFilePath()});
        QVERIFY(child.waitForFinished(120000));
        const QByteArray out = child.readAllStandardOutput();
        if (!out.contains("counts "))
            QSKIP("no mount namespace of its own with /proc hidden can be made here");
        QVERIFY2(out.contains("counts 0"), out.constData());
        QCOMPARE(child.exitCode(), 0);
        QMap<QByteArray, QByteArray> said;
        for (const QByteArray &line : out.split('\n')) {
            const qsizetype space = line.indexOf(' ');
            if (space > 0)
                said.insert(line.left(space), line.mid(space + 1));
        }
        QCOMPARE(QString::fromUtf8(said.value("outcome")), outcome);
        QVERIFY2(said.value("growth").toDouble() < 32.0, said.value("growth").constData());
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kChildCase))
        return runChild(qgetenv(kChildCase));
    TestBoundedReply test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_boundedreply.moc"
