// Entry of the main window's Qt Quick tests. Gives the tests `fixture`: a real library in
// a temporary home (store, list model), the real audio manager on a private PulseAudio
// server with a tone on its microphone, and helpers to fill and empty the library.
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <memory>

#include "Managers/AudioManager.h"
#include "Managers/MacAudioSetupManager.h"
#include "Storage/RecordingModel.h"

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
    }

    ~MainScreenFixture() override
    {
        m_audio.reset();
        m_model.reset();
    }

    RecordingManager *store() const { return m_store.store.get(); }
    RecordingModel *model() const { return m_model.get(); }
    AudioManager *audio() const { return m_audio.get(); }
    MacAudioSetupManager *permissions() const { return m_permissions.get(); }
    bool pulseRunning() const { return m_pulseRunning; }
    QString recordsDir() const { return m_store.recordsDir; }

    // A library of `count` generated recordings (and nothing else), listed at once.
    Q_INVOKABLE bool seed(int count)
    {
        clear();
        const bool ok = TestSupport::seedLibrary(m_store.libraryDir, count, 20);
        m_model->refresh();
        return ok;
    }

    Q_INVOKABLE void clear()
    {
        QSqlQuery(m_store.db()).exec(QStringLiteral("DELETE FROM recordings"));
        QSqlQuery(m_store.db()).exec(QStringLiteral("DELETE FROM folders"));
        QSqlQuery(m_store.db()).exec(QStringLiteral("DELETE FROM recordings_fts"));
        m_model->refresh();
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
                                     }});
    return TestSupport::runQmlTests(argc, argv, "tolvan_mainscreen", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "setup.moc"
