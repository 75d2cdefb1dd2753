// What a bounded reader counts against its bound is its own reply's alone: a
// fast download beside a reply whose chunk-size line never ends.
#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "BoundedAnswer.h"
#include "LocalHttpServer.h"
#include "Utils/BoundedReply.h"

namespace {
constexpr qint64 kMiB = 1 << 20;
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
};

QTEST_GUILESS_MAIN(TestBoundedReply)
#include "tst_boundedreply.moc"
