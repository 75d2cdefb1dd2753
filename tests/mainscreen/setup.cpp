// Entry of the main window's Qt Quick tests. Gives the tests `fixture`: a real library in
// a temporary home (store, list model), the real audio manager on a private PulseAudio
// server with a tone on its microphone, and helpers to fill and empty the library.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrl>
#include <memory>

#include "Audio/AudioConverter.h"
#include "Audio/AudioManager.h"
#include "Audio/MacAudioSetupManager.h"
#include "Services/NotificationManager.h"
#include "Storage/RecordingModel.h"

#include "HostileModelText.h"
#include "LibrarySeed.h"
#include "PrivatePulse.h"
#include "QmlTestSetup.h"
#include "TestSupport.h"
#include "tests/store/StoreFixture.h"

class MainScreenFixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(RecordingManager *store READ store CONSTANT)
    Q_PROPERTY(RecordingModel *model READ model CONSTANT)
    Q_PROPERTY(AudioManager *audio READ audio CONSTANT)
    Q_PROPERTY(MacAudioSetupManager *permissions READ permissions CONSTANT)
    Q_PROPERTY(bool pulseRunning READ pulseRunning CONSTANT)
    Q_PROPERTY(QString recordsDir READ recordsDir CONSTANT)
    Q_PROPERTY(QString mediaDir READ mediaDir CONSTANT)

public:
    explicit MainScreenFixture(QObject *parent)
        : QObject(parent)
    {
        m_pulseRunning = m_pulse.start();
        if (m_pulseRunning)
            m_mic = std::make_unique<TestSupport::MicFeeder>(m_pulse.fifo(), 0.3);
        m_model = std::make_unique<RecordingModel>(m_store.store.get());
        m_audio = std::make_unique<AudioManager>();
        m_audio->setStorageDirectory(m_store.recordsDir);
        // The shell's hand-off of a finished take.
        connect(m_audio.get(), &AudioManager::recordingFinished, this,
                [this](const QString &path, int seconds) {
                    const int id = m_store.store->addRecording(QStringLiteral("Provisional"), path, seconds, true);
                    if (id > 0)
                        m_audio->confirmStored(path);
                });
        m_permissions = std::make_unique<MacAudioSetupManager>();
        // The import checks run the real converter, as the shell sets it.
        m_store.store->backfillDurationsAsync(AudioConverter::defaultFfmpegPath());
        m_mediaDir = m_store.home.makeDir(QStringLiteral("media"));
    }

    ~MainScreenFixture() override
    {
        m_notifications.reset();
        m_audio.reset();
        m_model.reset();
    }

    RecordingManager *store() const { return m_store.store.get(); }
    RecordingModel *model() const { return m_model.get(); }
    AudioManager *audio() const { return m_audio.get(); }
    MacAudioSetupManager *permissions() const { return m_permissions.get(); }
    bool pulseRunning() const { return m_pulseRunning; }
    QString recordsDir() const { return m_store.recordsDir; }
    QString mediaDir() const { return m_mediaDir; }

    // A file of the media folder, made once per name: "speech" (espeak-ng, as the name's
    // extension says: wav, flac or m4a), "silent" (a video without a sound track),
    // "garbage" (text), "folder" (a folder). Answers its file URL, empty on failure.
    Q_INVOKABLE QString media(const QString &name, const QString &kind)
    {
        const QString path = m_mediaDir + QLatin1Char('/') + name;
        if (!QFileInfo::exists(path) && !makeMedia(path, kind))
            return {};
        return QUrl::fromLocalFile(path).toString();
    }

    // A notification manager whose stored inbox holds `items` (JSON objects as the
    // service's notices are kept), as it would read them at start.
    Q_INVOKABLE NotificationManager *inbox(const QVariantList &items)
    {
        QSettings settings;
        settings.setValue(QStringLiteral("notifications/inbox"),
                          QJsonDocument(QJsonArray::fromVariantList(items)).toJson(QJsonDocument::Compact));
        settings.sync();
        m_notifications = std::make_unique<NotificationManager>(QStringLiteral("1.0.0"));
        QQmlEngine::setObjectOwnership(m_notifications.get(), QQmlEngine::CppOwnership);
        return m_notifications.get();
    }

    Q_INVOKABLE bool removeMedia(const QString &name)
    {
        return QFile::remove(m_mediaDir + QLatin1Char('/') + name);
    }

    // The names in the records folder, sorted.
    Q_INVOKABLE QStringList recordsFiles() const
    {
        return QDir(m_store.recordsDir).entryList(QDir::Files, QDir::Name);
    }

    Q_INVOKABLE void clearRecords()
    {
        for (const QString &name : recordsFiles())
            QFile::remove(m_store.recordsDir + QLatin1Char('/') + name);
    }

    // Stored titles with the title each place shows (HostileModelText::titleCases).
    Q_INVOKABLE QVariantList titleCases() const { return HostileModelText::titlesAsVariantList(); }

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

    // Searches scan the texts as they do while the search index is repaired (on: the
    // index is not used), or use the index again. The scans read on a connection of their
    // own, as the program's do once its index is checked.
    Q_INVOKABLE bool searchByScan(bool on)
    {
        const bool checked = !on || m_store.repairIndex();
        DatabaseManager::s_ftsAvailable = !on;
        return checked;
    }

    // The search box's scan of `text`, as a list that shows `shown` of a scan of the same
    // text asks for it; its ids come with the store's searchScannedSoFar and searchScanned.
    Q_INVOKABLE int scanSearch(const QString &text, int limit, const QList<int> &shown)
    {
        return m_store.store->scanSearch(text, limit, shown);
    }

    // The library refuses one kind of change, as a full disk or a damaged database
    // would: a trigger on the store's own connection aborts it until taken away.
    Q_INVOKABLE bool refuse(const QString &action, const QString &table, bool on)
    {
        const QString name = QStringLiteral("refuse_%1_%2").arg(action.toLower(), table);
        if (!on)
            return m_store.exec(QStringLiteral("DROP TRIGGER IF EXISTS temp.%1").arg(name));
        return m_store.exec(QStringLiteral("CREATE TEMP TRIGGER %1 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                .arg(name, action, table));
    }

    // A recording's file that cannot be moved aside: a folder that holds a file stands
    // where its marked name would go.
    Q_INVOKABLE bool blockMovingAside(const QString &fileName, bool on)
    {
        const QString path = m_store.recordsDir + QLatin1Char('/') + fileName;
        const QString blocker = path + QStringLiteral(".deleting");
        if (!on)
            return QDir(blocker).removeRecursively();
        return TestSupport::writeFile(path, "audio") && TestSupport::writeFile(blocker + QStringLiteral("/held"), "x");
    }

    // Takes the microphone away: PulseAudio has no source left to record from.
    Q_INVOKABLE bool removeSources()
    {
        m_mic.reset();
        return TestSupport::PrivatePulse::pactl({QStringLiteral("unload-module"), QStringLiteral("module-pipe-source")});
    }

    // Takes the speakers away: the other apps' sound has nothing left to come from.
    Q_INVOKABLE bool removeSink()
    {
        return TestSupport::PrivatePulse::pactl({QStringLiteral("unload-module"), QStringLiteral("module-null-sink")});
    }

private:
    bool makeMedia(const QString &path, const QString &kind)
    {
        if (kind == QLatin1String("folder"))
            return QDir().mkpath(path);
        if (kind == QLatin1String("garbage"))
            return TestSupport::writeFile(path, "These are meeting notes, not audio.\n");
        if (kind == QLatin1String("silent")) {
            return TestSupport::run(QStringLiteral("ffmpeg"),
                                    {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                                     QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                     QStringLiteral("testsrc=size=64x48:rate=5"), QStringLiteral("-t"),
                                     QStringLiteral("1"), QStringLiteral("-c:v"), QStringLiteral("mpeg4"),
                                     QStringLiteral("-y"), path})
                .ok();
        }
        const QString speech = m_mediaDir + QStringLiteral("/.speech.wav");
        if (!QFileInfo::exists(speech) && !TestSupport::makeSpeech(speech, QStringLiteral("The budget meeting starts now.")))
            return false;
        if (path.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive))
            return QFile::copy(speech, path);
        return TestSupport::ffmpegConvert(speech, path);
    }

    QString m_mediaDir;
    std::unique_ptr<NotificationManager> m_notifications;
    TestSupport::PrivatePulse m_pulse;
    bool m_pulseRunning = false;
    std::unique_ptr<TestSupport::MicFeeder> m_mic;
    StoreFixture m_store;
    std::unique_ptr<RecordingModel> m_model;
    std::unique_ptr<AudioManager> m_audio;
    std::unique_ptr<MacAudioSetupManager> m_permissions;
};

// The program's application type: the tray and its menu need the widgets.
int main(int argc, char **argv)
{
    TestSupport::QmlTestSetup setup({true, {}, [](QQmlEngine *engine, const QString &) {
                                         engine->rootContext()->setContextProperty(QStringLiteral("fixture"),
                                                                                   new MainScreenFixture(engine));
                                     }, QStringLiteral(TOLVAN_SCREENSHOT_DIR)});
    return TestSupport::runQmlTests(argc, argv, "tolvan_mainscreen", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "setup.moc"
