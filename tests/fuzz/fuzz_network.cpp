// The readers of the network answers, each driven with the input as the
// answer a local HTTP server gives: the model list (configuration), the update
// status, the update feed, the notices, the usage events' answer, the crash
// upload's and the release a tool archive is looked up in. The bytes take the program's own way: Qt's HTTP reading, the
// size and time watch, the JSON parse on a worker thread and the reader's
// handler with the status it got. The first byte picks the reader, the second
// the status, the third how the body is sent (without a length, cut short, as
// text); the rest is the body. Addresses an answer names that are not on this
// machine go through a proxy that refuses every connection, so nothing leaves
// it. A reader that does not finish within ten seconds is a stall.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QSettings>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include "LocalHttpServer.h"
#include "Services/AnalyticsManager.h"
#include "Services/CrashUploader.h"
#include "Services/NotificationManager.h"
#include "Services/UpdateChecker.h"
#include "Services/linux/UpdateKit.h"
#include "Setup/ModelSetupManager.h"
#include "Utils/BoundedReply.h"
#include "Utils/CrashReporter.h"
#include "Utils/Logger.h"
#include "Utils/ServiceEndpoints.h"

namespace {

class LoopbackOnly : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
    {
        if (ServiceEndpoints::isLoopbackHost(query.peerHostName()))
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return {QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 1)};
    }
};

class SilentPresenter : public UpdatePresenter
{
public:
    void offerUpdate(const UpdateOffer &, std::function<void(bool)> answer) override { answer(false); }
    void showUpToDate(const QString &) override {}
    void showFailure(const QString &) override {}
};

struct Harness
{
    QTemporaryDir home;
    LocalHttpServer server;
    LocalHttpServer::Response answer;
    SilentPresenter presenter;
    std::unique_ptr<ModelSetupManager> models;
    std::unique_ptr<UpdateChecker> checker;
    std::unique_ptr<NotificationManager> notices;
    std::unique_ptr<AnalyticsManager> usage;
    std::unique_ptr<CrashUploader> crashes;
};

Harness *harness = nullptr;

// Runs the event loop until done() holds; false after ten seconds.
bool runUntil(const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer tick;
    const QDeadlineTimer deadline(10000);
    bool finished = false;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        finished = done();
        if (finished || deadline.hasExpired())
            loop.quit();
    });
    tick.start(1);
    loop.exec();
    return finished;
}

// A reader whose answer has been handled: the request was served, its reply is
// gone and no JSON parse is still running (its result is delivered before the
// worker counts as idle, and handled before the next check).
std::function<bool()> settled(QObject *reader, const QByteArray &path, int before)
{
    auto idleOnce = std::make_shared<bool>(false);
    return [reader, path, before, idleOnce] {
        const bool idle = harness->server.requestCount(path) > before
                          && reader->findChildren<QNetworkReply *>().isEmpty()
                          && QThreadPool::globalInstance()->activeThreadCount() == 0;
        const bool settledNow = idle && *idleOnce;
        *idleOnce = idle;
        return settledNow;
    };
}

bool readConfig()
{
    bool done = false;
    harness->models->fetchRemoteConfig([&done](bool) { done = true; });
    return runUntil([&] { return done; });
}

bool readStatus()
{
    QString outcome;
    bool feedRead = false;
    const auto a = QObject::connect(harness->checker.get(), &UpdateChecker::checkFinished,
                                    [&](const QString &o) { outcome = o; });
    const auto b = QObject::connect(UpdateKit::getInstance(), &UpdateKit::checkDone, [&] { feedRead = true; });
    harness->checker->checkNow();
    // A status that names a feed has the kit read it too.
    const bool ok = runUntil([&] { return !outcome.isEmpty() && (outcome != QLatin1String("updater") || feedRead); });
    QObject::disconnect(a);
    QObject::disconnect(b);
    return ok;
}

bool readFeed()
{
    const QString url = harness->server.url(QStringLiteral("/feed")).toString();
    UpdateKit *kit = UpdateKit::getInstance();
    kit->setModuleVersion(url, QStringLiteral("1.2.0"));
    kit->setNotifyOnFinish(url, true);
    bool done = false;
    const auto c = QObject::connect(kit, &UpdateKit::checkDone, [&] { done = true; });
    kit->checkForUpdates(url);
    const bool ok = runUntil([&] { return done; });
    QObject::disconnect(c);
    return ok;
}

bool readNotices()
{
    const int before = harness->server.requestCount("/v2/notifications");
    harness->notices->pollNow();
    return runUntil(settled(harness->notices.get(), "/v2/notifications", before));
}

bool readUsage()
{
    const int before = harness->server.requestCount("/v2/analytics/events");
    harness->usage->track(QStringLiteral("fuzz_event"), {{QStringLiteral("n"), 1}});
    harness->usage->flush();
    return runUntil(settled(harness->usage.get(), "/v2/analytics/events", before));
}

bool readRelease()
{
    ModelSetupManager *models = harness->models.get();
    const QByteArray path = "/repos/maker/tool/releases/latest";
    // The answer is handled once the item changes after the request came in: it
    // failed, or the download of the asset it names began.
    int changes = 0;
    bool asked = false;
    const auto a = QObject::connect(&harness->server, &LocalHttpServer::requestReceived,
                                    [&](const QByteArray &, const QByteArray &p) { asked = asked || p == path; });
    const auto b = QObject::connect(models, &ModelSetupManager::itemsChanged, [&] { changes += asked ? 1 : 0; });
    models->startOptionalDownloads(QStringLiteral("fuzz_tools"));
    const bool ok = runUntil([&] { return changes > 0; });
    QObject::disconnect(a);
    QObject::disconnect(b);
    models->cancelDownloads();
    // The cancelled transfer's end is delivered before the next input.
    int ticks = 0;
    runUntil([&] { return ++ticks > 3; });
    return ok;
}

bool readCrashUpload()
{
    const QString dir = CrashReporter::crashDirectory();
    QDir().mkpath(dir);
    QFile record(dir + QStringLiteral("/crash_2026-12-01_10-00-00.txt"));
    if (!record.open(QIODevice::WriteOnly))
        return true;
    record.write("crash: SIGSEGV (11) fault_addr=0x0\ndetail: code=0x1 at 0x401000\n");
    record.close();
    bool done = false;
    const auto c = QObject::connect(harness->crashes.get(), &CrashUploader::finished, [&] { done = true; });
    harness->crashes->start();
    const bool ok = runUntil([&] { return done; });
    QObject::disconnect(c);
    // A record the server did not take stays for a later start; not for the next input.
    for (const QString &path : CrashUploader::pendingRecords(dir))
        QFile::remove(path);
    return ok;
}

void setUp()
{
    harness = new Harness;
    const QString home = harness->home.path();
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/cache")).toUtf8());
    Logger::useFile(home + QStringLiteral("/fuzz.log"));
    QNetworkProxyFactory::setApplicationProxyFactory(new LoopbackOnly);
    BoundedReply::capDeadlines(5000);
    AnalyticsManager::setFlushDelay(1 << 30);

    LocalHttpServer &server = harness->server;
    if (!server.start())
        __builtin_trap();
    const auto answer = [](const LocalHttpServer::Request &) { return harness->answer; };
    for (const char *path : {"/v2/app/config", "/v2/app/status", "/feed", "/v2/notifications",
                             "/repos/maker/tool/releases/latest"})
        server.route("GET", path, answer);
    for (const char *path : {"/v2/analytics/events", "/v2/crashes"})
        server.route("POST", path, answer);
    QSettings().setValue(QStringLiteral("service/api_base"), server.url().toString());
    QSettings().sync();

    harness->models = std::make_unique<ModelSetupManager>();
    // No retry of its own between inputs.
    ModelSetupManager::Timings timings;
    timings.itemRetryMs = {1 << 30};
    timings.runRetryMs = {1 << 30};
    harness->models->setTimings(timings);
    harness->models->setReleaseApiBase(server.url());
    ModelSetupManager::DownloadItem tool;
    tool.id = QStringLiteral("fuzz_tool");
    tool.name = QStringLiteral("Tool");
    tool.releaseRepo = QStringLiteral("maker/tool");
    tool.assetPattern = QStringLiteral("tool-linux");
    tool.binaryName = QStringLiteral("tool");
    tool.path = home + QStringLiteral("/tools/tool");
    tool.executable = true;
    tool.optional = true;
    tool.group = QStringLiteral("fuzz_tools");
    harness->models->setExtraItems({tool});
    harness->models->checkStatus();
    harness->checker = std::make_unique<UpdateChecker>(QStringLiteral("1.2.0"));
    UpdateKit::getInstance()->setPresenter(&harness->presenter);
    harness->notices = std::make_unique<NotificationManager>(QStringLiteral("1.2.0"));
    harness->notices->deviceId = QStringLiteral("fuzz-device");
    harness->notices->setTimings(1 << 30, 1 << 30, 1, 10000);
    harness->notices->setPollingEnabled(true);
    harness->usage = std::make_unique<AnalyticsManager>(QStringLiteral("1.2.0"), QStringLiteral("fuzz-device"),
                                                        QStringLiteral("no-database"));
    harness->crashes = std::make_unique<CrashUploader>();
    harness->crashes->deviceId = QStringLiteral("fuzz-device");
    harness->crashes->appVersion = QStringLiteral("1.2.0");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    QCoreApplication::setOrganizationName(QStringLiteral("TolvanFuzz"));
    QCoreApplication::setApplicationName(QStringLiteral("fuzz_network"));
    setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const int statuses[] = {200, 200, 200, 202, 202, 204, 304, 400, 401, 404, 408, 413, 429, 500, 503, 418};
    if (size < 3)
        return 0;
    const QByteArray body(reinterpret_cast<const char *>(data) + 3, qsizetype(size) - 3);
    // The log's excerpt of any body: bounded and on one line.
    const QString line = BoundedReply::excerpt(body, 64);
    if (line.size() > 65 || line.contains(u'\n') || line.contains(u'\r'))
        __builtin_trap();

    LocalHttpServer::Response &answer = harness->answer;
    answer = {};
    answer.status = statuses[data[1] % std::size(statuses)];
    // No body where HTTP has none: its bytes would be read as the next answer.
    if (answer.status != 204 && answer.status != 304)
        answer.body = body;
    answer.withoutLength = data[2] & 1;
    if (data[2] & 2)
        answer.truncateAt = int(body.size() / 2);
    answer.headers = {{"Content-Type", (data[2] & 4) ? "text/html" : "application/json"}};

    static bool (*const readers[])() = {readConfig, readStatus, readFeed, readNotices, readUsage, readCrashUpload,
                                        readRelease};
    if (!readers[data[0] % std::size(readers)]())
        __builtin_trap(); // the reader did not finish
    return 0;
}
