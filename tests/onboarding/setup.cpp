// Entry of the first-run screens' Qt Quick tests. Gives the tests `fixture`: the real
// settings in a temporary home, the real model manager with its hub and web service on
// local servers (generated files with known sums), a real library for the main window,
// and file helpers for the local-file and clip cases.
#include <QtQuickTest/quicktest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLocale>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QUrl>
#include <memory>

#include "Managers/AudioManager.h"
#include "Managers/MacAudioSetupManager.h"
#include "Setup/ModelSetupManager.h"
#include "Storage/RecordingModel.h"
#include "Utils/QmlModule.h"

#include "LocalHttpServer.h"
#include "TestSupport.h"
#include "tests/models/ModelFixture.h"
#include "tests/store/StoreFixture.h"

class OnboardingFixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *models READ models NOTIFY modelsChanged)
    Q_PROPERTY(RecordingManager *store READ store CONSTANT)
    Q_PROPERTY(RecordingModel *model READ model CONSTANT)
    Q_PROPERTY(AudioManager *audio READ audio CONSTANT)
    Q_PROPERTY(MacAudioSetupManager *permissions READ permissions CONSTANT)
    Q_PROPERTY(QString recordsDir READ recordsDir CONSTANT)

public:
    explicit OnboardingFixture(QObject *parent)
        : QObject(parent)
    {
        m_hub.start();
        m_api.start();
        m_api.route("GET", "/v2/app/config", [this](const LocalHttpServer::Request &) {
            LocalHttpServer::Response r;
            if (m_catalogue.isEmpty()) {
                r.status = 503;
                return r;
            }
            r.body = ModelFixture::configBody(m_catalogue);
            r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
            return r;
        });
        m_model = std::make_unique<RecordingModel>(m_store.store.get());
        m_audio = std::make_unique<AudioManager>();
        m_audio->setStorageDirectory(m_store.recordsDir);
        m_permissions = std::make_unique<MacAudioSetupManager>();
        resetModels();
    }

    ~OnboardingFixture() override
    {
        m_models.reset();
        m_audio.reset();
        m_model.reset();
    }

    QObject *models() const { return m_models.get(); }
    RecordingManager *store() const { return m_store.store.get(); }
    RecordingModel *model() const { return m_model.get(); }
    AudioManager *audio() const { return m_audio.get(); }
    MacAudioSetupManager *permissions() const { return m_permissions.get(); }
    QString recordsDir() const { return m_store.recordsDir; }

    // A new model manager over no files, no stored choices and nothing offered. It reads
    // the catalogue once, so offers are made before its first check.
    Q_INVOKABLE void resetModels(bool check = true)
    {
        m_models.reset();
        m_catalogue = {};
        m_urls.clear();
        ModelFixture::resetState(&m_hub, &m_api);
        m_models = ModelFixture::makeManager();
        if (check)
            m_models->checkStatus();
        emit modelsChanged();
    }

    // The first check, and the wait until the offered addresses are the items' own.
    Q_INVOKABLE bool checkOffers(int stallMs = 0)
    {
        if (stallMs > 0) {
            ModelSetupManager::Timings timings = ModelFixture::fastTimings();
            timings.stallMs = stallMs;
            m_models->setTimings(timings);
        }
        m_models->checkStatus();
        return QTest::qWaitFor([this] {
            for (auto it = m_urls.constBegin(); it != m_urls.constEnd(); ++it) {
                const ModelSetupManager::DownloadItem *item = m_models->item(it.key());
                if (!item || item->url != it.value())
                    return false;
            }
            return true;
        }, 5000);
    }

    // The hub serves a generated file for the id and the catalogue lists it with its sum.
    // kind: "ok", "slow" (the first answer stalls half way), "badsum" (the sum does not
    // match), "404", "drop" (the connection closes half way, and
    // every later one at once), "hold" (the first answer
    // stalls after 64 KiB until the client gives up).
    Q_INVOKABLE void offerModel(const QString &id, int size, int seed, const QString &kind)
    {
        const QByteArray data = ModelFixture::blob(size, seed);
        const QByteArray path = "/offered/" + id.toUtf8() + "-" + QByteArray::number(seed) + "-" + kind.toUtf8();
        LocalHttpServer::FileOptions options;
        if (kind == u"slow") {
            options.stallAfter = size / 2;
            options.dropTimes = 1;
        } else if (kind == u"hold") {
            options.stallAfter = 65536;
            options.dropTimes = 1;
        }
        if (kind == u"404") {
            m_hub.route("GET", path, [](const LocalHttpServer::Request &) {
                LocalHttpServer::Response r;
                r.status = 404;
                r.body = "not here";
                return r;
            });
        } else if (kind == u"drop") {
            auto answers = std::make_shared<int>(0);
            m_hub.route("GET", path, [data, answers](const LocalHttpServer::Request &) {
                LocalHttpServer::Response r;
                r.body = data;
                if ((*answers)++ == 0)
                    r.truncateAt = int(data.size() / 2);
                else
                    r.closeWithoutReply = true;
                return r;
            });
        } else {
            m_hub.serveBytes(path, data, options);
        }
        const QString sum = kind == u"badsum" ? ModelFixture::sha(data + "x") : ModelFixture::sha(data);
        const QString url = m_hub.url(QString::fromUtf8(path)).toString();
        m_catalogue.insert(ModelSetupManager::serverKeyForId(id),
                           QJsonObject{{"url", url}, {"size_mb", 1}, {"sha256", sum}});
        m_urls.insert(id, url);
    }

    // Offers every model of the catalogue as a small good file, except those already offered.
    Q_INVOKABLE void offerAll(int size)
    {
        ModelSetupManager catalogue;
        catalogue.setNetworkAllowed(false);
        catalogue.checkStatus();
        int seed = 1;
        for (const auto &item : catalogue.items()) {
            if (!m_urls.contains(item.id))
                offerModel(item.id, size + seed * 100, seed, QStringLiteral("ok"));
            ++seed;
        }
    }

    // What the hub saw for the id's file: requests, and whether any asked for a range.
    Q_INVOKABLE int requestsFor(const QString &id) const { return m_hub.requestCount(hubPath(id)); }
    Q_INVOKABLE bool rangeRequestedFor(const QString &id) const
    {
        for (const auto &request : m_hub.requests()) {
            if (request.path == hubPath(id) && request.headers.value("range").startsWith("bytes="))
                return true;
        }
        return false;
    }

    Q_INVOKABLE QString partFile(const QString &id) const
    {
        const ModelSetupManager::DownloadItem *item = m_models->item(id);
        return item ? item->path + QStringLiteral(".part") : QString();
    }
    Q_INVOKABLE qint64 fileSize(const QString &path) const { return QFileInfo(path).size(); }
    Q_INVOKABLE bool fileExists(const QString &path) const { return QFile::exists(path); }
    Q_INVOKABLE bool removeFile(const QString &path) const { return QFile::remove(path); }

    // A file in the temporary home under a relative path, and its file URL.
    Q_INVOKABLE QUrl writeHomeFile(const QString &relative, const QByteArray &data) const
    {
        const QString path = m_store.home.path() + QLatin1Char('/') + relative;
        if (!TestSupport::writeFile(path, data))
            return {};
        return QUrl::fromLocalFile(path);
    }

    Q_INVOKABLE bool removeHomeFile(const QString &relative) const
    {
        return QFile::remove(m_store.home.path() + QLatin1Char('/') + relative);
    }

    // A media folder with the program's own stills and clips, and a clip that is not a
    // video; its URL ends in "/".
    Q_INVOKABLE QString mediaWithBrokenClip(const QString &language, const QString &clip) const
    {
        const QString root = m_store.home.makeDir(QStringLiteral("media"));
        const QString folder = root + QLatin1Char('/') + language;
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        for (const QString &name : QDir(QStringLiteral(":/Images/Onboarding/") + language).entryList(QDir::Files))
            QFile::copy(QStringLiteral(":/Images/Onboarding/") + language + QLatin1Char('/') + name,
                        folder + QLatin1Char('/') + name);
        QFile::remove(folder + QLatin1Char('/') + clip + QStringLiteral(".mp4"));
        TestSupport::writeFile(folder + QLatin1Char('/') + clip + QStringLiteral(".mp4"),
                               QByteArray("this is not a video at all").repeated(40));
        return QUrl::fromLocalFile(root).toString() + QLatin1Char('/');
    }

signals:
    void modelsChanged();

private:
    QByteArray hubPath(const QString &id) const { return QUrl(m_urls.value(id)).path().toUtf8(); }

    StoreFixture m_store;
    LocalHttpServer m_hub;
    LocalHttpServer m_api;
    QJsonObject m_catalogue;
    QHash<QString, QString> m_urls;
    std::unique_ptr<ModelSetupManager> m_models;
    std::unique_ptr<RecordingModel> m_model;
    std::unique_ptr<AudioManager> m_audio;
    std::unique_ptr<MacAudioSetupManager> m_permissions;
};

class OnboardingSetup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        m_home = std::make_unique<TestSupport::TempHome>();
        TestSupport::setAppNames();
        Tolvan::useQmlModule();
        qputenv("QT_QUICK_CONTROLS_MATERIAL_ACCENT", "#166CCF");
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("fixture"), new OnboardingFixture(engine));
    }

private:
    std::unique_ptr<TestSupport::TempHome> m_home;
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    OnboardingSetup setup;
    return quick_test_main_with_setup(argc, argv, "tolvan_onboarding", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "setup.moc"
