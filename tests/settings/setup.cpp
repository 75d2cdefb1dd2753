// Entry of the settings page's Qt Quick tests. Gives the tests `fixture`: the real
// settings in a temporary home, the real model manager with its hub and web service on
// local servers, the real transcription, summary and audio managers, and a private
// PulseAudio server whose devices the tests can add.
#include <QtQuickTest/quicktest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QSettings>
#include <QTranslator>
#include <memory>

#include "Managers/AudioManager.h"
#include "Managers/MacAudioSetupManager.h"
#include "Managers/SummaryManager.h"
#include "Processing/TranscriptionManager.h"
#include "Setup/ModelSetupManager.h"
#include "Utils/AppSettings.h"
#include "Utils/QmlModule.h"

#include "LocalHttpServer.h"
#include "PrivatePulse.h"
#include "TestSupport.h"
#include "tests/models/ModelFixture.h"

namespace {

// The catalogue key of a model id.
QString serverKey(const QString &id)
{
    static const QHash<QString, QString> keys{{"whisper_model", "whisper"},
                                              {"whisper_medium", "whisper_medium"},
                                              {"whisper_large_v3_turbo", "whisper_large_v3_turbo"},
                                              {"llama_model", "qwen-35-2b"},
                                              {"diar_segmentation", "diar_seg"},
                                              {"diar_embedding", "diar_emb"},
                                              {"diar_embedding_call", "diar_emb_call"}};
    return keys.value(id);
}

// One translated text per language, as a tiny .qm would carry it.
class LabelTranslator : public QTranslator
{
public:
    explicit LabelTranslator(const QString &language)
        : m_language(language)
    {
    }
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "SettingsScreen") != 0)
            return {};
        if (m_language == u"de" && qstrcmp(sourceText, "German") == 0)
            return QStringLiteral("Deutsch");
        if (m_language == u"de" && qstrcmp(sourceText, "Settings") == 0)
            return QStringLiteral("Einstellungen");
        if (m_language == u"fr" && qstrcmp(sourceText, "French") == 0)
            return QStringLiteral("Français");
        return {};
    }

private:
    QString m_language;
};

} // namespace

class SettingsFixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *models READ models CONSTANT)
    Q_PROPERTY(QObject *transcription READ transcription CONSTANT)
    Q_PROPERTY(QObject *summaries READ summaries CONSTANT)
    Q_PROPERTY(AudioManager *audio READ audio CONSTANT)
    Q_PROPERTY(MacAudioSetupManager *permissions READ permissions CONSTANT)
    Q_PROPERTY(bool pulseRunning READ pulseRunning CONSTANT)
    Q_PROPERTY(QString home READ home CONSTANT)

public:
    SettingsFixture(QQmlEngine *engine, const QString &home)
        : QObject(engine)
        , m_engine(engine)
        , m_home(home)
    {
        m_pulseRunning = m_pulse.start();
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
        resetModels();
        m_transcription = std::make_unique<TranscriptionManager>();
        m_summaries = std::make_unique<SummaryManager>();
        m_audio = std::make_unique<AudioManager>();
        m_permissions = std::make_unique<MacAudioSetupManager>();
    }

    ~SettingsFixture() override
    {
        m_models.reset();
        m_audio.reset();
    }

    QObject *models() const { return m_models.get(); }
    QObject *transcription() const { return m_transcription.get(); }
    QObject *summaries() const { return m_summaries.get(); }
    AudioManager *audio() const { return m_audio.get(); }
    MacAudioSetupManager *permissions() const { return m_permissions.get(); }
    bool pulseRunning() const { return m_pulseRunning; }
    QString home() const { return m_home; }

    // A new model manager over no files, no stored choices and an empty catalogue.
    Q_INVOKABLE void resetModels()
    {
        m_models.reset();
        m_catalogue = {};
        ModelFixture::resetState(&m_hub, &m_api);
        m_models = ModelFixture::makeManager();
        m_models->checkStatus();
    }

    // A model file of `size` bytes on disk for the id (the seed sets its content).
    Q_INVOKABLE bool installModel(const QString &id, int size, int seed)
    {
        const ModelSetupManager::DownloadItem *item = m_models->item(id);
        if (!item || !TestSupport::writeFile(item->path, ModelFixture::blob(size, seed)))
            return false;
        m_models->checkStatus();
        return m_models->itemStatus(id) == ModelSetupManager::Done;
    }

    // The hub serves the id's file (optionally slowly); the catalogue lists it with its sum.
    Q_INVOKABLE void offerModel(const QString &id, int size, int seed, const QString &name, bool slow)
    {
        const QByteArray data = ModelFixture::blob(size, seed);
        const QByteArray path = "/offered/" + id.toUtf8() + "-" + QByteArray::number(seed);
        LocalHttpServer::FileOptions options;
        if (slow) {
            // The first answer stops half way, so the download shows its progress.
            options.stallAfter = size / 2;
            options.dropTimes = 1;
        }
        m_hub.serveBytes(path, data, options);
        m_catalogue.insert(serverKey(id), QJsonObject{{"url", m_hub.url(QString::fromUtf8(path)).toString()},
                                                      {"name", name},
                                                      {"size_mb", 1},
                                                      {"sha256", ModelFixture::sha(data)}});
    }

    // Writes a value into the settings file behind AppSettings' back (values no control
    // would write).
    Q_INVOKABLE void setRawSetting(const QString &key, const QVariant &value)
    {
        QSettings ini(AppSettings::instance()->fileName(), QSettings::IniFormat);
        ini.setValue(key, value);
        ini.sync();
    }
    Q_INVOKABLE QVariant rawSetting(const QString &key) const
    {
        QSettings ini(AppSettings::instance()->fileName(), QSettings::IniFormat);
        return ini.value(key);
    }
    Q_INVOKABLE void removeRawSetting(const QString &key)
    {
        QSettings ini(AppSettings::instance()->fileName(), QSettings::IniFormat);
        ini.remove(key);
        ini.sync();
    }

    Q_INVOKABLE bool fileExists(const QString &path) const { return QFile::exists(path); }
    Q_INVOKABLE QString modelPath(const QString &id) const
    {
        const ModelSetupManager::DownloadItem *item = m_models->item(id);
        return item ? item->path : QString();
    }
    Q_INVOKABLE QString makeDir(const QString &name) const
    {
        const QString path = m_home + QLatin1Char('/') + name;
        QDir().mkpath(path);
        return path;
    }

    // What the shell does on a language change: translators, locale, retranslation.
    Q_INVOKABLE void setLanguage(const QString &language)
    {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
        m_translator = std::make_unique<LabelTranslator>(language);
        QCoreApplication::installTranslator(m_translator.get());
        m_engine->retranslate();
    }

    // A microphone plugged in: one more pipe source (its description without blanks).
    Q_INVOKABLE bool addSource(const QString &name, const QString &description)
    {
        return TestSupport::PrivatePulse::pactl(
            {QStringLiteral("load-module"), QStringLiteral("module-pipe-source"), QStringLiteral("source_name=") + name,
             QStringLiteral("file=") + m_home + QStringLiteral("/") + name + QStringLiteral(".fifo"),
             QStringLiteral("format=float32le"), QStringLiteral("rate=48000"), QStringLiteral("channels=1"),
             QStringLiteral("source_properties=device.description=") + description});
    }

private:
    QQmlEngine *m_engine;
    QString m_home;
    TestSupport::PrivatePulse m_pulse;
    bool m_pulseRunning = false;
    LocalHttpServer m_hub;
    LocalHttpServer m_api;
    QJsonObject m_catalogue;
    std::unique_ptr<ModelSetupManager> m_models;
    std::unique_ptr<TranscriptionManager> m_transcription;
    std::unique_ptr<SummaryManager> m_summaries;
    std::unique_ptr<AudioManager> m_audio;
    std::unique_ptr<MacAudioSetupManager> m_permissions;
    std::unique_ptr<QTranslator> m_translator;
};

class SettingsSetup : public QObject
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
        engine->rootContext()->setContextProperty(QStringLiteral("fixture"),
                                                  new SettingsFixture(engine, m_home->path()));
    }

private:
    std::unique_ptr<TestSupport::TempHome> m_home;
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    SettingsSetup setup;
    return quick_test_main_with_setup(argc, argv, "tolvan_settings", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "setup.moc"
