// Entry of the review screen's Qt Quick tests: a real library in a temporary home, with
// a seeder that writes recordings the way the program stores them, given to the tests as
// `testLibrary`; and the audio setup manager with a sound-settings program of the test's
// own on the path, as `soundSettings`.
#include <QDir>
#include <QFile>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>

#include "Audio/MacAudioSetupManager.h"
#include "QmlTestSetup.h"
#include "ReviewLibrary.h"
#include "Storage/QSQLCipherDriver.h"
#include "App/LocalOnlyNetwork.h"
#include "TestSupport.h"

// A volume control that only notes that it was started.
class SoundSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(MacAudioSetupManager *manager READ manager CONSTANT)
public:
    explicit SoundSettings(QObject *parent)
        : QObject(parent)
    {
        const QString program = m_bin.filePath(QStringLiteral("pavucontrol"));
        TestSupport::writeScript(program, QStringLiteral("#!/bin/sh\necho \"pavucontrol $*\" > '%1.tmp' && /bin/mv '%1.tmp' '%1'\n")
                                              .arg(marker()));
        qputenv("PATH", (m_bin.path() + QLatin1Char(':') + qEnvironmentVariable("PATH")).toLocal8Bit());
        qunsetenv("XDG_CURRENT_DESKTOP");
        m_manager = new MacAudioSetupManager(this);
    }

    MacAudioSetupManager *manager() const { return m_manager; }
    // Whether the program was started since the last forget().
    Q_INVOKABLE bool started() const { return QFile::exists(marker()); }
    Q_INVOKABLE void forget() { QFile::remove(marker()); }

private:
    QString marker() const { return m_bin.filePath(QStringLiteral("started")); }

    QTemporaryDir m_bin;
    MacAudioSetupManager *m_manager = nullptr;
};

int main(int argc, char **argv)
{
    TestSupport::QmlTestSetup setup({true, {}, [](QQmlEngine *engine, const QString &) {
                                         registerQSQLCipherDriver();
                                         LocalOnlyNetworkFactory::install(engine);
                                         engine->rootContext()->setContextProperty(
                                             QStringLiteral("testLibrary"),
                                             new ReviewLibrary(QStringLiteral(TOLVAN_SCREENSHOT_DIR), engine));
                                         engine->rootContext()->setContextProperty(QStringLiteral("soundSettings"),
                                                                                   new SoundSettings(engine));
                                     }});
    return TestSupport::runQmlTests(argc, argv, "tolvan_review", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "qmlsetup.moc"
