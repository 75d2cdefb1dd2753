// Crash records sent to a local server: what leaves the disk and when, the body
// built from a record, and what never leaves the machine.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "BoundedAnswer.h"
#include "LocalHttpServer.h"
#include "TestSupport.h"
#include "tests/support/AwkwardFileNames.h"
#include "Utils/CrashReporter.h"
#include "Services/CrashUploader.h"
#include "Services/DiagnosticsManager.h"
#include "Utils/Logger.h"

using TestSupport::TempHome;
using Response = LocalHttpServer::Response;
// Makes Response storable in a QVariant, which runs_data() needs for its column of answer lists.
// The macro has to stand outside any namespace and ahead of the first use of the type as a test
// column.
Q_DECLARE_METATYPE(LocalHttpServer::Response)

namespace {

// The default body is an empty JSON object. Rows that answer status(202) with it still count the
// record as sent, so the status alone decides acceptance and no id is needed in the answer.
Response status(int code, const QByteArray &body = "{}")
{
    Response r;
    r.status = code;
    r.body = body;
    return r;
}
// The connection closes with no status at all, so the uploader sees a network failure rather than
// a refusal.
Response dropped()
{
    Response r;
    r.closeWithoutReply = true;
    return r;
}
// The request is taken and never answered, so only the uploader's transfer timeout ends the wait.
// Tests using this keep that timeout short.
Response stalled()
{
    Response r;
    r.holdWithoutReply = true;
    return r;
}

// A body that is not a JSON object comes back as an empty one, so a malformed request shows up as
// an empty stage in a comparison instead of stopping the test here.
QJsonObject bodyOf(const LocalHttpServer::Request &r)
{
    return QJsonDocument::fromJson(r.body).object();
}

} // namespace

// Each test puts records into the crash directory, queues answers in m_answers and runs an
// uploader against the local server. The outcome is then read from two sides: stagesSent() tells
// what reached the server, remaining() what a next run would still find on disk. The stage line,
// "rec-N", ties a request to its file.
class TestCrashUpload : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<LocalHttpServer> m_server;
    // Filled by a test before its run and emptied from the front by the route set in init(). A
    // retry of the same record uses up an answer of its own.
    QList<Response> m_answers; // one per request; then 202

    QString dir() const { return CrashReporter::crashDirectory(); }
    // A record named for its number, so name order is number order.
    QString writeRecord(int n, const QByteArray &extra = QByteArray())
    {
        // The number becomes a two-digit day, so 1 gives crash_2026-03-01_10-00-00.txt. The
        // padding makes name order match number order, and n has to stay within 1 to 31 for the
        // stamp to be a real date, which timeAndSize() relies on.
        const QString path = dir() + QStringLiteral("/crash_2026-03-%1_10-00-00.txt").arg(n, 2, 10, QLatin1Char('0'));
        // The extra text goes in ahead of the backtrace, so it must end with its own line break or
        // it would swallow the "backtrace:" line.
        const QByteArray text = "crash: SIGSEGV (11) fault_addr=0x0\nstage: rec-" + QByteArray::number(n)
                                + "\nversion: 1.1.7\n" + extra + "backtrace:\nlibfoo.so(+0x10) [0x1]\n\n";
        TestSupport::writeFile(path, text);
        return path;
    }
    // Stages in the order the requests arrived. A record sent twice is listed twice, which is how
    // the retry after a 413 becomes visible.
    QStringList stagesSent() const
    {
        QStringList stages;
        for (const auto &r : m_server->requests())
            stages.append(bodyOf(r).value("stage").toString());
        return stages;
    }
    // Asks the uploader's own pendingRecords(), so the list holds what the next run would
    // consider, and a file moved to set-aside is not in it. The stage is the text between the
    // first "stage: " and the end of that line: "stage: rec-2\nversion: 1.1.7" gives "rec-2".
    QStringList remaining() const
    {
        QStringList stages;
        for (const QString &path : CrashUploader::pendingRecords(dir()))
            stages.append(QString::fromUtf8(TestSupport::readFile(path)).section(QStringLiteral("stage: "), 1).section('\n', 0, 0));
        return stages;
    }
    // One run; returns (sent, kept).
    QPair<int, int> runOnce(int transferTimeoutMs = 400)
    {
        CrashUploader uploader;
        uploader.deviceId = QStringLiteral("dev-1");
        uploader.appVersion = QStringLiteral("1.1.8");
        uploader.setTransferTimeout(transferTimeoutMs);
        // The spy must exist before start() to catch the signal. wait() notices only signals that
        // arrive while it waits, so finished() must come from the event loop; one emitted inside
        // start() would look like a timeout here.
        QSignalSpy done(&uploader, &CrashUploader::finished);
        uploader.start();
        // A run that does not finish in ten seconds yields (-1, -1), which no real count can
        // equal, so the caller's comparison fails instead of the test hanging.
        if (!done.wait(10000))
            return {-1, -1};
        // Sent and kept need not add up to the number of records: one the server refuses for good
        // is in neither count, as the "400 discards" row shows.
        return {done.at(0).at(0).toInt(), done.at(0).at(1).toInt()};
    }

private slots:
    void init()
    {
        // The order matters: the temporary home comes first so that nothing is written outside it,
        // and the application names come before QSettings, which finds its store by them.
        m_home = std::make_unique<TempHome>();
        TestSupport::setAppNames();
        m_server = std::make_unique<LocalHttpServer>();
        QVERIFY(m_server->start());
        m_answers.clear();
        // The handler looks at m_answers when a request arrives, not when the route is made, so a
        // test may set its answers after init() and change them between runs.
        m_server->route("POST", "/v2/crashes", [this](const LocalHttpServer::Request &) {
            return m_answers.isEmpty() ? status(202, R"({"id": 42})") : m_answers.takeFirst();
        });
        // The uploader learns its server from this setting. answerBounded() replaces it with
        // another address and noServiceAddress() removes it.
        QSettings().setValue(QStringLiteral("service/api_base"), m_server->url().toString());
    }
    void cleanup()
    {
        // The reverse of init(): the server stops while the home still exists.
        m_server.reset();
        m_home.reset();
    }

    // One run per row over five records (seven for the first): which requests
    // went out, what the run counted, and what stays on disk.
    void runs_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<QList<Response>>("answers");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<int>("sentCount");
        QTest::addColumn<int>("keptCount");
        QTest::addColumn<QStringList>("left");
        // Splits a space-separated list into stages; "rec-1 rec-2" gives two entries.
        const auto s = [](const char *list) { return QString::fromLatin1(list).split(' ', Qt::SkipEmptyParts); };
        // A run takes at most five records. With no answers queued each request gets the default
        // 202, and the two records never tried count as kept.
        QTest::newRow("five of seven") << 7 << QList<Response>{} << s("rec-1 rec-2 rec-3 rec-4 rec-5") << 5 << 2
                                       << s("rec-6 rec-7");
        // A 429 ends the run at once. rec-1 is sent; rec-2 was refused and rec-3 to rec-5 were not
        // tried, yet the four of them count as kept.
        QTest::newRow("429 on the second") << 5 << QList<Response>{status(202), status(429)} << s("rec-1 rec-2") << 1
                                           << 4 << s("rec-2 rec-3 rec-4 rec-5");
        // A 400 is final for that record but not for the run: rec-1 leaves the disk without being
        // counted as sent or kept, and the other four go out.
        QTest::newRow("400 discards") << 5 << QList<Response>{status(400)}
                                      << s("rec-1 rec-2 rec-3 rec-4 rec-5") << 4 << 0 << QStringList();
        // The first 413 makes the uploader send the same record again without its raw text, the
        // second makes it give the record up. That makes six requests for five records, four of
        // them accepted.
        QTest::newRow("413 twice") << 5 << QList<Response>{status(413), status(413)}
                                   << s("rec-1 rec-1 rec-2 rec-3 rec-4 rec-5") << 4 << 0 << QStringList();
        // Only 202 means the record was taken. A 200 stops the run with nothing deleted, although
        // it is a success status.
        QTest::newRow("200 stops") << 5 << QList<Response>{status(200)} << s("rec-1") << 0 << 5
                                   << s("rec-1 rec-2 rec-3 rec-4 rec-5");
        // A server error stops the run like a 429 does: two were accepted before it, and the
        // refused record stays along with the two untried ones.
        QTest::newRow("503 stops") << 5 << QList<Response>{status(202), status(202), status(503)}
                                   << s("rec-1 rec-2 rec-3") << 2 << 3 << s("rec-3 rec-4 rec-5");
        QTest::newRow("dropped") << 5 << QList<Response>{status(202), dropped()} << s("rec-1 rec-2") << 1 << 4
                                 << s("rec-2 rec-3 rec-4 rec-5");
        // The 400 ms default of runOnce() ends the wait for the first answer, and no further
        // record is tried.
        QTest::newRow("stalled") << 5 << QList<Response>{stalled()} << s("rec-1") << 0 << 5
                                 << s("rec-1 rec-2 rec-3 rec-4 rec-5");
    }
    void runs()
    {
        QFETCH(int, records);
        QFETCH(QList<Response>, answers);
        QFETCH(QStringList, sent);
        QFETCH(int, sentCount);
        QFETCH(int, keptCount);
        QFETCH(QStringList, left);
        for (int i = 1; i <= records; ++i)
            writeRecord(i);
        m_answers = answers;
        const QPair<int, int> counts = runOnce();
        // Compared first, because the index access for the "413 twice" row below relies on it: a
        // mismatch returns from the test, so requests 0 and 1 exist by then.
        QCOMPARE(stagesSent(), sent);
        QCOMPARE(counts.first, sentCount);
        QCOMPARE(counts.second, keptCount);
        QCOMPARE(remaining(), left);
        const QList<LocalHttpServer::Request> requests = m_server->requests();
        // Tells the two requests for rec-1 apart: the first carries the raw text and the repeat
        // must not.
        if (QTest::currentDataTag() == QLatin1String("413 twice")) {
            QVERIFY(bodyOf(requests.at(0)).contains("raw"));
            QVERIFY(!bodyOf(requests.at(1)).contains("raw"));
        }
    }

    // An accepting answer over its limit or too slow is no answer: the run stops
    // with the reason, every record stays for the next run, and reading it costs
    // little memory.
    void answerBounded_data()
    {
        QTest::addColumn<BoundedAnswer::Kind>("kind");
        QTest::newRow("over the size limit") << BoundedAnswer::Oversized;
        QTest::newRow("slow steady stream") << BoundedAnswer::Slow;
        QTest::newRow("endless over TLS, HTTP/2 offered") << BoundedAnswer::EndlessOverTls;
        QTest::newRow("endless chunk-size line") << BoundedAnswer::EndlessChunkSize;
        QTest::newRow("endless chunk-size line, reader's thread held") << BoundedAnswer::HeldChunkSize;
        QTest::newRow("endless status line, reader's thread held") << BoundedAnswer::HeldStatusLine;
        QTest::newRow("endless header line, reader's thread held") << BoundedAnswer::HeldHeaderLine;
        QTest::newRow("endless 401 body, reader's thread held") << BoundedAnswer::HeldUnauthorized;
    }
    void answerBounded()
    {
        QFETCH(BoundedAnswer::Kind, kind);
        // The log goes into the temporary home so that the reason for the failure can be read back
        // below.
        Logger::instance()->setLogFilePath(m_home->filePath(QStringLiteral("tolvan.log")));
        for (int i = 1; i <= 3; ++i)
            writeRecord(i);
        const BoundedAnswer bound(kind);
        // The answer carries the accepting status on purpose. An uploader that went by the status
        // alone would count the record as sent and delete it.
        m_answers = {bound.answer(202)};
        // Replaces the address from init(), since the kind of answer decides which address the
        // uploader has to use.
        QSettings().setValue(QStringLiteral("service/api_base"), bound.url(*m_server).toString());
        // The bounds end each answer, not the wait for a next byte of body.
        const QPair<int, int> counts = runOnce(CrashUploader::kTransferTimeoutMs);
        // Only the first record is tried. The failure ends the run, and the two untried records
        // are counted as kept with it.
        QCOMPARE(counts, qMakePair(0, 3));
        QCOMPARE(remaining(), QString::fromLatin1("rec-1 rec-2 rec-3").split(u' '));
        // The log line has to name the first record and give the reason that belongs to this kind
        // of answer, so a run stopped by some other failure does not pass.
        QVERIFY(TestSupport::logText().contains(QStringLiteral("network error for crash_2026-03-01_10-00-00.txt: %1")
                                                    .arg(bound.reason())
                                                    .toUtf8()));
        // Asked after the run, once there is something to measure; the figures are printed when
        // the bound was passed.
        QVERIFY2(bound.withinBound(), qPrintable(bound.figures()));
    }

    // A record far larger than any this program writes is read no further than a
    // record's size: it is set aside whole, with a line in the log, and the
    // records around it are sent.
    void oversizedRecordIsSetAside()
    {
        Logger::instance()->setLogFilePath(m_home->filePath(QStringLiteral("tolvan.log")));
        writeRecord(1);
        // Eight MiB in a single line ahead of the backtrace, closed with a line break so that the
        // rest of the record keeps its form.
        const QString large = writeRecord(2, QByteArray(8 * 1024 * 1024, 'x') + '\n');
        // Read before the run, because the file is gone from this path afterwards. The copy is
        // what shows that it was moved whole and not cut.
        const QByteArray content = TestSupport::readFile(large);
        writeRecord(3);
        // The record set aside counts as kept even though remaining() no longer lists it, so a
        // kept count above zero does not always mean that something is left for the next run.
        QCOMPARE(runOnce(), qMakePair(2, 1));
        QCOMPARE(stagesSent(), QStringList({"rec-1", "rec-3"}));
        QVERIFY(!QFileInfo::exists(large));
        QVERIFY(TestSupport::readFile(dir() + QStringLiteral("/set-aside/") + QFileInfo(large).fileName()) == content);
        QVERIFY(TestSupport::logText().contains("set aside"));
        QVERIFY(remaining().isEmpty());
    }

    // Failing runs and the runs after them: every record reaches a 202 exactly
    // once, none is lost to a failure, and a run never starts twice.
    void failingThenGood()
    {
        for (int i = 1; i <= 5; ++i)
            writeRecord(i);
        // rec-1 is accepted; rec-2 gets a 413 and then a 202 on its second try; rec-3 is dropped
        // and ends the run. That gives two sent and three kept, from four requests.
        m_answers = {status(202), status(413), status(202), dropped()};
        QCOMPARE(runOnce(), qMakePair(2, 3));
        // This run and the next each make one request, for rec-3, and stop there. Neither may lose
        // the record or move past it.
        m_answers = {stalled()};
        QCOMPARE(runOnce(), qMakePair(0, 3));
        m_answers = {status(429)};
        QCOMPARE(runOnce(), qMakePair(0, 3));
        QCOMPARE(remaining(), QStringList({"rec-3", "rec-4", "rec-5"}));
        m_answers.clear();
        QCOMPARE(runOnce(), qMakePair(3, 0));
        QVERIFY(remaining().isEmpty());

        QStringList accepted; // stages answered 202, in order
        const QList<LocalHttpServer::Request> requests = m_server->requests();
        // Positions of the 202 answers among the nine requests: 0 is rec-1, 1 the 413, 2 rec-2
        // again, 3 the drop, 4 the stall, 5 the 429, and 6 to 8 the last run. A change to the
        // answers above shifts these numbers.
        const QList<int> acceptedAt{0, 2, 6, 7, 8};
        for (int i : acceptedAt)
            accepted.append(bodyOf(requests.at(i)).value("stage").toString());
        QCOMPARE(accepted, QStringList({"rec-1", "rec-2", "rec-3", "rec-4", "rec-5"}));

        CrashUploader uploader;
        uploader.deviceId = QStringLiteral("dev-1");
        writeRecord(9);
        m_answers = {stalled()};
        uploader.setTransferTimeout(300);
        uploader.start();
        // The first run is still waiting on the stalled answer here, so this call must do nothing.
        // With rec-9 as the only record, the total goes from nine requests to ten; a second run
        // would make it eleven.
        uploader.start();
        QTRY_VERIFY(!uploader.isRunning());
        QCOMPARE(m_server->requestCount(), 10);
    }

    // The body of one record.
    void body_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QJsonObject>("expected"); // keys that must hold these values
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<int>("frames");
        QTest::newRow("fatal signal")
            << QByteArray("crash: SIGSEGV (11) fault_addr=0x0\nstage: whisper-decode-vulkan\nversion: 1.1.7\n"
                          "backtrace:\na(+0x1) [0x1]\nb(+0x2) [0x2]\nc(+0x3) [0x3]\n\n")
            << QJsonObject{{"signal", "SIGSEGV"}, {"signal_code", 11}, {"fault_addr", "0x0"},
                           {"stage", "whisper-decode-vulkan"}, {"app_version", "1.1.7"}}
            << QStringList() << 3;
        // Without a number in brackets or an address the matching keys are left out rather than
        // sent empty. The record has no version line, so the version passed by the caller, 1.1.8,
        // is used.
        QTest::newRow("name only") << QByteArray("crash: std::terminate\nstage: idle\n")
                                   << QJsonObject{{"signal", "std::terminate"}, {"app_version", "1.1.8"}}
                                   << QStringList{"signal_code", "fault_addr"} << 0;
        // A code in the detail line takes the place of the name in the crash line. It is written
        // with eight hex digits, and signal_code holds the same value as a number: 0x1f is 31.
        QTest::newRow("detail code") << QByteArray("crash: x\ndetail: code=0x1f at 0x1234\n")
                                     << QJsonObject{{"signal", "exception 0x0000001f"}, {"signal_code", 31},
                                                    {"fault_addr", "0x1234"}}
                                     << QStringList() << 0;
        // The number is sent as a signed 32-bit value: 0xC0000005 is 3221225477 unsigned and goes
        // out as -1073741819, while the name keeps the hex form.
        QTest::newRow("code above 2^31") << QByteArray("crash: x\ndetail: code=0xC0000005 at 0x8\n")
                                         << QJsonObject{{"signal", "exception 0xc0000005"},
                                                        {"signal_code", qint64(qint32(0xC0000005u))}}
                                         << QStringList() << 0;
        // Only the low 32 bits of a code count, so 0x100000000 becomes 0 in both fields.
        QTest::newRow("code of 2^32") << QByteArray("crash: x\ndetail: code=0x100000000 at 0x8\n")
                                      << QJsonObject{{"signal", "exception 0x00000000"}, {"signal_code", 0}}
                                      << QStringList() << 0;
        // Eighty frames, the first 600 characters long. The body keeps 64 of them and cuts the
        // long one to 512.
        QByteArray longTrace = "crash: SIGBUS (7) fault_addr=0x9\nbacktrace:\n" + QByteArray(600, 'f') + "\n";
        for (int i = 1; i < 80; ++i)
            longTrace += "frame" + QByteArray::number(i) + "\n";
        QTest::newRow("long backtrace") << longTrace << QJsonObject{{"signal", "SIGBUS"}} << QStringList() << 64;
        // A record that ends in the middle of its first line still gives a body: with no complete
        // address to split off, the rest of the line stands as the signal.
        QTest::newRow("cut short") << QByteArray("crash: SIGABRT (6) fault_ad")
                                   << QJsonObject{{"signal", "SIGABRT (6) fault_ad"}} << QStringList{"stage"} << 0;
        // Bytes that are not valid UTF-8 and match no field leave a body with only the general
        // keys. The expected "os" ties this row to Linux.
        QTest::newRow("not a record") << QByteArray("\xff\xfe garbage \x80\n")
                                      << QJsonObject{{"os", "linux"}} << QStringList{"signal"} << 0;
    }
    void body()
    {
        QFETCH(QByteArray, text);
        QFETCH(QJsonObject, expected);
        QFETCH(QStringList, absent);
        QFETCH(int, frames);
        // buildBody() works on the text and the name alone: the path does not exist, and no server
        // is involved.
        const QJsonObject body = CrashUploader::buildBody(QString::fromUtf8(text), QStringLiteral("/nowhere/crash_2026-03-01_10-00-00.txt"),
                                                          QStringLiteral("dev"), QStringLiteral("1.1.8"));
        // The comparison covers the JSON type too, so a signal_code sent as the string "11" would
        // fail against the number 11.
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(body.value(it.key()), it.value());
        for (const QString &key : absent)
            QVERIFY2(!body.contains(key), qPrintable(key));
        const QJsonArray list = body.value("frames").toArray();
        QCOMPARE(list.size(), frames);
        // Only the "long backtrace" row has 64 frames, so the count picks out the row whose first
        // frame must be cut.
        if (frames == 64)
            QCOMPARE(list.at(0).toString().size(), 512);
        QCOMPARE(body.value("artifacts").toArray(), QJsonArray());
        QVERIFY(body.value("occurred_at").toString().endsWith('Z'));
    }

    // A file's name in any line of a record, bare, quoted or after ": ", leaves
    // no more than a path does, in whichever field or line carries it; the
    // lines before and after it, and the words a mark sets off before it, stay.
    void bareNames_data()
    {
        QTest::addColumn<QByteArray>("line");      // placed between the plain lines
        QTest::addColumn<QJsonObject>("expected"); // fields that must hold these values
        QTest::addColumn<QString>("rawLine");      // a line the raw text must hold
        const QByteArray stage = "stage: transcribe\n";
        // The quotes mark where the name begins and ends, so the words before it stay and the
        // quotes go with the name.
        QTest::newRow("crash name") << QByteArray("crash: write failed for 'Numbat minutes.docx'\n") + stage
                                    << QJsonObject{{"signal", "write failed for [path removed]"}}
                                    << QStringLiteral("crash: write failed for [path removed]");
        // The last ": " marks the start of the name, so "cannot load" stays in the stage.
        QTest::newRow("stage") << QByteArray("crash: SIGABRT (6) fault_addr=0x0\nstage: cannot load: Quokka board.gguf\n")
                               << QJsonObject{{"signal", "SIGABRT"}, {"stage", "cannot load: [path removed]"}}
                               << QStringLiteral("stage: cannot load: [path removed]");
        QTest::newRow("version") << QByteArray("crash: x\n") + stage + "version: Kestrel layoffs.m4a\n"
                                 << QJsonObject{{"app_version", "[path removed]"}}
                                 << QStringLiteral("version: [path removed]");
        // Nothing marks where the name begins after "processing", so the whole value goes; keeping
        // the first words would risk keeping part of the name.
        QTest::newRow("abort") << QByteArray("crash: x\n") + stage
                                      + "abort: Invalid data found when processing Kestrel layoffs.m4a\n"
                               << QJsonObject{{"stage", "transcribe"}} << QStringLiteral("abort: [path removed]");
        QTest::newRow("gpu") << QByteArray("crash: x\n") + stage + "gpu: cannot load: Quokka board.gguf\n"
                             << QJsonObject{{"stage", "transcribe"}}
                             << QStringLiteral("gpu: cannot load: [path removed]");
        // The first log line has quotes and keeps its words. The second has no mark before the
        // name and is covered by the search for name words in bareNames().
        QTest::newRow("a report's log") << QByteArray("crash: gpu-probe 0x1\n") + stage
                                               + "log:\n  whisper: write failed for 'Numbat minutes.docx'\n"
                                               + "  import of Kestrel layoffs.m4a failed\n"
                                        << QJsonObject{{"signal", "gpu-probe 0x1"}, {"stage", "transcribe"}}
                                        << QStringLiteral("  whisper: write failed for [path removed]");
        // A detail line loses its whole value whether or not it holds a name, and the text in its
        // place differs from that for a name.
        QTest::newRow("detail") << QByteArray("crash: x\n") + stage + "detail: cannot load: Quokka board.gguf\n"
                                << QJsonObject{{"stage", "transcribe"}} << QStringLiteral("detail: [removed]");
        QTest::newRow("a bracket of its own") << QByteArray("crash: x\n") + stage
                                                     + "abort: Invalid data found when processing Kestrel layoffs (1).m4a\n"
                                              << QJsonObject{{"stage", "transcribe"}} << QStringLiteral("abort: [path removed]");
        // The name runs on into a second line, which has no field of its own. Both parts have to
        // go, or "layoffs (Numbat) minutes.m4a" would be left standing alone.
        QTest::newRow("a name over a line break")
            << QByteArray("crash: x\n") + stage + "abort: cannot load: Kestrel\nlayoffs (Numbat) minutes.m4a\n"
            << QJsonObject{{"stage", "transcribe"}} << QStringLiteral("abort: cannot load: [path removed]");
        QTest::newRow("an ending of another kind") << QByteArray("crash: x\n") + stage + "gpu: cannot load: Quokka board.xlsx\n"
                                                   << QJsonObject{{"stage", "transcribe"}}
                                                   << QStringLiteral("gpu: cannot load: [path removed]");
    }
    void bareNames()
    {
        QFETCH(QByteArray, line);
        QFETCH(QJsonObject, expected);
        QFETCH(QString, rawLine);
        // The kNamesReducedLine entry marks the record as one written under the present rule for
        // names; records without it have their free text left out, as earlierRecordsStayHome()
        // shows. A version line is added only if the row does not bring one.
        const QByteArray text = line + (line.contains("version: ") ? "" : "version: 1.1.7\n")
                                + CrashReporter::kNamesReducedLine + "\ngpu: cpu\nbacktrace:\nlibtolvan_core.so(+0x20) [0x2]\n"
                                  "Quokka board.gguf(+0x10) [0x1]\nlibc.so.6(+0x30) [0x3]\n\n";
        const QJsonObject body = CrashUploader::buildBody(QString::fromUtf8(text), QStringLiteral("/nowhere/crash_2026-03-01_10-00-00.txt"),
                                                          QStringLiteral("dev"), QStringLiteral("1.1.8"));
        // The search runs over the whole body as sent, so a name left in a field that no row
        // expects is found too.
        const QByteArray sent = QJsonDocument(body).toJson(QJsonDocument::Compact);
        for (const char *secret : {"Kestrel", "layoffs", "Quokka", "Numbat", "minutes"})
            QVERIFY2(!sent.contains(secret), sent.constData());
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(body.value(it.key()), it.value());
        const QStringList raw = body.value("raw").toString().split(QLatin1Char('\n'));
        QVERIFY2(raw.contains(rawLine), qPrintable(body.value("raw").toString()));
        // The middle frame is a file name and is replaced in its place, while the library names on
        // either side stay, so the number and order of frames hold.
        QCOMPARE(body.value("frames").toArray(),
                 (QJsonArray{"libtolvan_core.so(+0x20) [0x2]", "[path removed]", "libc.so.6(+0x30) [0x3]"}));
        QVERIFY(raw.contains(QStringLiteral("gpu: cpu")));
    }

    // The time from the name, else from the file; the raw text cut at 16 KiB on a
    // character boundary.
    void timeAndSize()
    {
        // The stamp in the name is local time and the body carries UTC, so the expected value goes
        // through toUTC() as well.
        const QString stamped = writeRecord(1);
        const QJsonObject a = CrashUploader::buildBody(QString(), stamped, "d", "v");
        QCOMPARE(a.value("occurred_at").toString(),
                 QDateTime::fromString("2026-03-01_10-00-00", "yyyy-MM-dd_HH-mm-ss").toUTC().toString(Qt::ISODate));
        const QString plain = dir() + QStringLiteral("/crash_report.txt");
        TestSupport::writeFile(plain, "crash: x\n");
        // A date well in the past, so that falling back to the current time instead of the file's
        // own could not pass.
        const QDateTime mtime(QDate(2025, 5, 6), QTime(7, 8, 9));
        // setFileTime() needs an open file. It is closed again before the body is built, so that
        // the time on disk is settled.
        QFile f(plain);
        QVERIFY(f.open(QIODevice::ReadWrite) && f.setFileTime(mtime, QFileDevice::FileModificationTime));
        f.close();
        QCOMPARE(CrashUploader::buildBody(QString(), plain, "d", "v").value("occurred_at").toString(),
                 mtime.toUTC().toString(Qt::ISODate));

        // Ten characters more than the limit can hold, so there is something to cut.
        const QString euro = QString(CrashUploader::kRawLimitBytes / 3 + 10, QChar(0x20AC)); // 3 bytes each
        const QString cut = CrashUploader::cutUtf8(QStringLiteral("ab") + euro, CrashUploader::kRawLimitBytes);
        // "ab" moves the characters off the limit. With 16384 bytes, 16382 are left for them,
        // which is room for 5460 whole ones, so the result is 2 + 16380 = 16382 bytes; one more
        // would end at 16385.
        QCOMPARE(cut.toUtf8().size(), 2 + 3 * ((CrashUploader::kRawLimitBytes - 2) / 3));
        QVERIFY(cut.endsWith(QChar(0x20AC)));
        // The marking line makes this count as a record of this version. Without it the long text
        // would be left out, and the size check would say nothing about the cut.
        const QJsonObject big = CrashUploader::buildBody(
            QStringLiteral("crash: x\n%1\n").arg(QLatin1String(CrashReporter::kNamesReducedLine)) + euro, plain, "d", "v");
        QVERIFY(big.value("raw").toString().toUtf8().size() <= CrashUploader::kRawLimitBytes);
        // A character cut in half would turn into the replacement character when decoded.
        QVERIFY(!big.value("raw").toString().contains(QChar(QChar::ReplacementCharacter)));
    }

    // Records an earlier version wrote keep, in their free text, the words its rule
    // left of some file names ("… processing Kestrel layoffs [path removed]"), which
    // no rule can find again: neither the bundle nor the upload carries that text, and
    // the files stay as they are. A record of this version goes in as before.
    void earlierRecordsStayHome()
    {
        QByteArray earlier;
        QByteArray report = "crash: gpu-probe 0x1\nstage: probe-vulkan0\nversion: 1.1.7\nlog:\n";
        QStringList words;
        for (const AwkwardFileNames::Name &name : AwkwardFileNames::names()) {
            const QByteArray remains = name.words.join(QLatin1Char(' ')).toUtf8() + " [path removed]";
            // One file collects a record for each name, so the export has to treat more than the
            // first record in it.
            earlier += "crash: std::terminate\ndetail: Invalid data found when processing " + remains
                       + "\nstage: transcribe\nversion: 1.1.7\nabort: cannot load: " + remains
                       + "\nbacktrace:\nlibtolvan_core.so(+0x20) [0x2]\n\n";
            report += "  [AudioProbe] import of " + remains + "\n";
            words += name.words;
        }
        const QString earlierPath = dir() + QStringLiteral("/crash_2026-03-01_10-00-00.txt");
        const QString reportPath = dir() + QStringLiteral("/crash_2026-03-02_10-00-00_report.txt");
        TestSupport::writeFile(earlierPath, earlier);
        TestSupport::writeFile(reportPath, report);
        // Written by the program itself, so it carries the marks of a present record. Its request
        // is read at index 2 below, so its name must sort after the two March 2026 names.
        const QString current = CrashReporter::writeReport(
            QStringLiteral("gpu-probe 0x2"), QStringLiteral("probe-vulkan0"),
            {QStringLiteral("detail: the device was lost"), QStringLiteral("abort: out of device memory")});
        QVERIFY(!current.isEmpty());
        const QByteArray currentText = TestSupport::readFile(current);

        // Returns the first word it finds instead of a plain yes, so comparing with an empty
        // string prints the word that got through.
        const auto holdsNoName = [&words](const QString &text) {
            for (const QString &word : std::as_const(words)) {
                if (text.contains(word))
                    return word;
            }
            return QString();
        };

        DiagnosticsManager diagnostics({}, QStringLiteral("1.1.8"), QStringLiteral("direct"));
        QString bundle = diagnostics.exportDiagnostics();
        QVERIFY(!bundle.isEmpty());
        // The export may return the path of an archive. Its files are read from the folder of the
        // same name without the ending.
        if (bundle.endsWith(QStringLiteral(".zip")))
            bundle.chop(4);
        const QString copied = QString::fromUtf8(TestSupport::readFile(bundle + "/crashes/" + QFileInfo(earlierPath).fileName()));
        const QString copiedReport = QString::fromUtf8(TestSupport::readFile(bundle + "/crashes/" + QFileInfo(reportPath).fileName()));
        QCOMPARE(holdsNoName(copied + copiedReport), QString());
        // The detail value is replaced by a note and the abort line is gone, while the fixed
        // fields and the frames stay in their order.
        QVERIFY2(copied.startsWith(QStringLiteral("crash: std::terminate\ndetail: [left out]\nstage: transcribe\n"
                                                  "version: 1.1.7\nbacktrace:\nlibtolvan_core.so(+0x20) [0x2]\n")),
                 qPrintable(copied));
        QVERIFY2(copied.contains(QStringLiteral("left out: an earlier version wrote this record")), qPrintable(copied));
        QVERIFY(copiedReport.startsWith(QStringLiteral("crash: gpu-probe 0x1\nstage: probe-vulkan0\nversion: 1.1.7\n")));
        QCOMPARE(TestSupport::readFile(bundle + "/crashes/" + QFileInfo(current).fileName()), currentText);
        QVERIFY(currentText.contains("\ndetail: the device was lost\n"));
        // Has to come before runOnce(): the upload deletes the records it sends, so there would be
        // nothing left to compare.
        QCOMPARE(TestSupport::readFile(earlierPath), earlier);
        QCOMPARE(TestSupport::readFile(reportPath), report);

        QCOMPARE(runOnce(), qMakePair(3, 0));
        const QList<LocalHttpServer::Request> requests = m_server->requests();
        QCOMPARE(requests.size(), 3);
        QString sent;
        // Each request is searched both parsed and as received, because JSON may write a character
        // as an escape, and a word holding one would then be missed in the raw bytes.
        for (const auto &r : requests)
            sent += QString::fromUtf8(QJsonDocument(bodyOf(r)).toJson()) + QString::fromUtf8(r.body);
        QCOMPARE(holdsNoName(sent), QString());
        // Requests go out in name order: the earlier record, the report, then the one from
        // writeReport().
        const QJsonObject first = bodyOf(requests.at(0));
        QCOMPARE(first.value("signal").toString(), QStringLiteral("std::terminate"));
        QCOMPARE(first.value("stage").toString(), QStringLiteral("transcribe"));
        QCOMPARE(first.value("app_version").toString(), QStringLiteral("1.1.7"));
        QCOMPARE(first.value("frames").toArray(), QJsonArray{"libtolvan_core.so(+0x20) [0x2]"});
        QVERIFY(first.value("raw").toString().contains(QStringLiteral("detail: [removed]")));
        // The abort line of a present record must come through word for word, which shows that
        // only the earlier ones lose their free text.
        const QString raw = bodyOf(requests.at(2)).value("raw").toString();
        QVERIFY2(raw.contains(QStringLiteral("\nabort: out of device memory\n")), qPrintable(raw));
    }

    // Real records of a crashed program and records that name the user's files and
    // words: neither paths, file names nor transcript text reach the server.
    void privacy()
    {
        const QString child = QCoreApplication::applicationDirPath() + QStringLiteral("/tst_crash_child");
        for (const char *mode : {"throw", "ggml"}) {
            QProcess p;
            // The child inherits this process's environment; the record count below depends on its
            // records landing in the same crash directory.
            p.start(child, {QString::fromLatin1(mode), QStringLiteral("whisper-decode-cpu")});
            QVERIFY(p.waitForFinished(30000));
            // A death by signal and a non-zero exit both count as a crash. A normal exit would
            // mean that the record this test needs was not produced.
            QVERIFY(p.exitStatus() == QProcess::CrashExit || p.exitCode() != 0);
            QTest::qWait(1100); // a record per second of time stamp
        }
        const QString home = QDir::homePath();
        // A record made by hand, with the real home path put in for %1: free text, a path with
        // spaces, a quoted path, a file in the home and a library with its full path.
        TestSupport::writeFile(
            dir() + QStringLiteral("/crash_2026-03-01_10-00-00_report.txt"),
            QStringLiteral("crash: gpu-probe 0x1\nstage: probe\nversion: 1.1.8\n"
                           "detail: the board agreed to sell the north plant\n"
                           "abort: could not read %1/.local/share/Havrel Labs/Tolvan/models/ggml-large-v3.bin\n"
                           "log:\n  whisper: loading model from '/home/alice/Models/my model.gguf'\n"
                           "  import of %1/Music/Board Meeting.m4a failed\n"
                           "backtrace:\n/usr/lib/x86_64-linux-gnu/libggml.so(+0x10) [0x1]\nlibtolvan_core.so(+0x20) [0x2]\n\n")
                .arg(home)
                .toUtf8());
        // The record above plus one or two from each of the two children. Five is also the most
        // one run sends, so a larger number would leave some behind and fail the next line.
        const int records = int(CrashUploader::pendingRecords(dir()).size());
        QVERIFY(records >= 3 && records <= 5);
        QCOMPARE(runOnce(), qMakePair(records, 0));
        const QList<LocalHttpServer::Request> requests = m_server->requests();
        QCOMPARE(requests.size(), records);
        QByteArray all;
        for (const auto &r : requests)
            all += r.body;
        // "someone", "meeting.flac" and "Notes" are not in the record above, so they guard what
        // the children write. "/usr/lib" must go although the library's own name may stay.
        for (const QByteArray &secret : {home.toUtf8(), QByteArray("/home/"), QByteArray("someone"),
                                         QByteArray("meeting.flac"), QByteArray("Notes"), QByteArray("north plant"),
                                         QByteArray("ggml-large-v3"), QByteArray("my model"), QByteArray("Board Meeting"),
                                         QByteArray("/usr/lib")})
            QVERIFY2(!all.contains(secret), secret.constData());
        // These three lines check that the useful parts survive; a body emptied of everything
        // would pass the search above.
        QVERIFY(all.contains("detail: [removed]"));
        QVERIFY(all.contains("libtolvan_core.so(+0x20) [0x2]")); // module names stay
        QVERIFY(all.contains("GGML_ASSERT"));
    }

    // Without a service address nothing is sent and every record stays.
    void noServiceAddress()
    {
        QSettings().remove(QStringLiteral("service/api_base"));
        writeRecord(1);
        CrashUploader uploader;
        uploader.deviceId = QStringLiteral("dev-1");
        // The spy is there to show that finished() is not emitted: a start that is refused is no
        // run and reports no counts.
        QSignalSpy done(&uploader, &CrashUploader::finished);
        uploader.start();
        QVERIFY(!uploader.isRunning());
        // Gives a request or a signal that comes late the time to show up before the counts are
        // checked.
        QTest::qWait(100);
        QCOMPARE(done.count(), 0);
        QCOMPARE(m_server->requestCount(), 0);
        QCOMPARE(remaining(), QStringList{"rec-1"});
    }
};

// The tests need an event loop for the network and timers but no display, so a core application is
// enough.
QTEST_GUILESS_MAIN(TestCrashUpload)
#include "tst_crashupload.moc"
