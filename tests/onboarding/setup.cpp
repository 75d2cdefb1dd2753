// Entry of the first-run screens' Qt Quick tests. Gives the tests `fixture`: the real
// model manager with its hub and web service on local servers (generated files with known
// sums), a real library with its list model and audio manager for the main window, and
// file helpers for the local-file and clip cases.
#include <QtQuickTest/quicktest.h>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSqlQuery>
#include <QUrl>
#include <memory>

#include "Audio/AudioManager.h"
#include "Audio/MacAudioSetupManager.h"
#include "Setup/DamagedModels.h"
#include "Setup/ModelSetupManager.h"
#include "Storage/RecordingModel.h"

#include "LibrarySeed.h"
#include "QmlTestSetup.h"
#include "TestSupport.h"
#include "ModelFixture.h"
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

    // A new model manager over no files, no stored choices and nothing offered. Without
    // `check` it has not read the catalogue yet: offers follow, then checkOffers().
    Q_INVOKABLE void resetModels(bool check = true)
    {
        m_models.reset();
        m_hub.reset();
        m_models = ModelFixture::makeManager();
        if (check)
            m_models->checkStatus();
        emit modelsChanged();
    }

    // No new run after a failed one, so a test sees the failure of the first run, whose
    // wait before the next run is shorter than a poll.
    Q_INVOKABLE void withoutRunRetries()
    {
        ModelSetupManager::Timings timings = ModelFixture::fastTimings();
        timings.runRetryMs.clear();
        m_models->setTimings(timings);
    }

    // The manager's first check with the offers made; a longer stall limit when given.
    Q_INVOKABLE bool checkOffers(int stallMs = 0)
    {
        if (stallMs > 0) {
            ModelSetupManager::Timings timings = ModelFixture::fastTimings();
            timings.stallMs = stallMs;
            m_models->setTimings(timings);
        }
        return m_hub.check(*m_models);
    }

    // Every retry of a failed transfer waits pauseMs, as many times as the real limit.
    Q_INVOKABLE void setRetryPause(int pauseMs)
    {
        ModelSetupManager::Timings timings = ModelFixture::fastTimings();
        for (int &pause : timings.itemRetryMs)
            pause = pauseMs;
        m_models->setTimings(timings);
    }

    // The hub serves a generated file for the id: "ok", "slow" (the first answer stalls
    // half way), "badsum", "404" or "drop" (half way, then refused).
    Q_INVOKABLE void offerModel(const QString &id, int size, int seed, const QString &kind)
    {
        using Answer = ModelFixture::Hub::Answer;
        static const QHash<QString, Answer> answers{{"ok", Answer::Whole},
                                                    {"slow", Answer::StallHalfOnce},
                                                    {"badsum", Answer::WrongSum},
                                                    {"404", Answer::NotFound},
                                                    {"drop", Answer::DropHalfThenRefuse}};
        m_hub.offer(id, ModelFixture::blob(size, seed), answers.value(kind, Answer::Whole));
    }
    Q_INVOKABLE void offerAll(int size) { m_hub.offerTheRest(size); }
    // A version named by its sum alone, served at the hub's own address for the id; with
    // `slow` the first answer stops half way for the stall limit.
    Q_INVOKABLE void offerVersion(const QString &id, int size, int seed, bool slow)
    {
        LocalHttpServer::FileOptions options;
        if (slow) {
            options.stallAfter = size / 2;
            options.dropTimes = 1;
        }
        m_hub.offerVersion(id, ModelFixture::blob(size, seed), options);
    }

    // What the hub saw for the id's file: requests, and whether any asked for a range.
    Q_INVOKABLE int requestsFor(const QString &id) const { return m_hub.hub.requestCount(m_hub.pathOf(id)); }
    Q_INVOKABLE bool rangeRequestedFor(const QString &id) const
    {
        for (const auto &request : m_hub.hub.requests()) {
            if (request.path == m_hub.pathOf(id) && request.headers.value("range").startsWith("bytes="))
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

    // A file in the temporary home under a relative path, and its file URL.
    Q_INVOKABLE QUrl writeHomeFile(const QString &relative, const QByteArray &data) const
    {
        const QString path = homePath(relative);
        if (!TestSupport::writeFile(path, data))
            return {};
        return QUrl::fromLocalFile(path);
    }
    Q_INVOKABLE bool removeHomeFile(const QString &relative) const { return QFile::remove(homePath(relative)); }

    // No run starts by itself from here on (as when the network is not to be used); the
    // user's start still runs.
    Q_INVOKABLE void withoutAutomaticRuns() { m_models->setNetworkAllowed(false); }

    // The id's file in place and found, as a request on it finds it, to have a chat
    // template llama.cpp cannot apply.
    Q_INVOKABLE bool installUnusableTemplate(const QString &id) { return installFaultyFile(id, QStringLiteral("template")); }

    // The same with the file found damaged ("damaged": bytes that are not the model's) or
    // its template refused ("template": the file the hub offers, as downloaded, is refused).
    Q_INVOKABLE bool installFaultyFile(const QString &id, const QString &fault)
    {
        const ModelSetupManager::DownloadItem *item = m_models->item(id);
        // The check below makes the items anew: the path is kept, not the item.
        const QString path = item ? item->path : QString();
        const bool catalogues = fault == QLatin1String("template") && m_hub.offered.contains(id);
        if (path.isEmpty())
            return false;
        if (catalogues ? (!QFileInfo::exists(path) && !TestSupport::writeFile(path, m_hub.offered.value(id)))
                       : !TestSupport::writeFile(path, ModelFixture::blob(4096, 11)))
            return false;
        m_models->checkStatus();
        DamagedModels::markLibraryFailure(path, QStringLiteral("refused in a test"), DamagedModels::Library::Llama,
                                          fault == QLatin1String("template") ? DamagedModels::Fault::ChatTemplate
                                                                             : DamagedModels::Fault::Damaged);
        return m_models->itemStatus(id) == ModelSetupManager::Failed;
    }

    // A media folder with the program's own stills and clips, one clip replaced by bytes
    // that are not a video; its URL, ending in "/".
    Q_INVOKABLE QString mediaWithBrokenClip(const QString &language, const QString &clip) const
    {
        const QString root = m_store.home.makeDir(QStringLiteral("media"));
        const QString folder = root + QLatin1Char('/') + language;
        const QString resources = QStringLiteral(":/Images/Onboarding/") + language + QLatin1Char('/');
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        for (const QString &name : QDir(resources).entryList(QDir::Files))
            QFile::copy(resources + name, folder + QLatin1Char('/') + name);
        const QString broken = folder + QLatin1Char('/') + clip + QStringLiteral(".mp4");
        QFile::remove(broken);
        TestSupport::writeFile(broken, QByteArray("this is not a video at all").repeated(40));
        return QUrl::fromLocalFile(root).toString() + QLatin1Char('/');
    }

    // A library of `count` generated recordings (and nothing else), listed at once.
    Q_INVOKABLE bool seed(int count)
    {
        const bool ok = m_store.seedLibrary(count);
        m_model->refresh();
        return ok;
    }
    Q_INVOKABLE void clear()
    {
        m_store.clearLibrary();
        m_model->refresh();
    }

signals:
    void modelsChanged();

private:
    QString homePath(const QString &relative) const { return m_store.home.path() + QLatin1Char('/') + relative; }

    StoreFixture m_store;
    ModelFixture::Hub m_hub;
    std::unique_ptr<ModelSetupManager> m_models;
    std::unique_ptr<RecordingModel> m_model;
    std::unique_ptr<AudioManager> m_audio;
    std::unique_ptr<MacAudioSetupManager> m_permissions;
};

int main(int argc, char **argv)
{
    TestSupport::QmlTestSetup setup({true, {}, [](QQmlEngine *engine, const QString &) {
                                         engine->rootContext()->setContextProperty(QStringLiteral("fixture"),
                                                                                   new OnboardingFixture(engine));
                                     }, QStringLiteral(TOLVAN_SCREENSHOT_DIR)});
    return TestSupport::runQmlTests(argc, argv, "tolvan_onboarding", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "setup.moc"
