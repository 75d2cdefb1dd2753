/*
 * Builds the real main window over a library on disk and lets a caller wait for its frames.
 * openLibrary() has to succeed before load(), which hands the store, the model made from it and
 * the other managers to the QML engine as raw pointers. The harness owns all of these, while the
 * window belongs to the engine.
 */
#include "MainScreenHarness.h"

#include "App/QmlModule.h"
#include "Audio/AudioManager.h"
#include "Audio/MacAudioSetupManager.h"
#include "Storage/DatabaseManager.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/RecordingManager.h"
#include "Storage/RecordingModel.h"
#include "Utils/AppSettings.h"
#include "Utils/LibraryPaths.h"

#include "TestSupport.h"

#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QtDebug>

namespace TestSupport {

MainScreenHarness::MainScreenHarness()
    : m_home(std::make_unique<TempHome>())
{
    setAppNames();
    Tolvan::useQmlModule();
}

MainScreenHarness::~MainScreenHarness()
{
    // The engine goes first because its window holds raw pointers to the managers; the model goes
    // before its store, and the store before the database whose connection it uses. m_home is
    // declared first and so destroyed last, after the database has let go of its files.
    m_engine.reset();
    m_permissions.reset();
    m_audio.reset();
    m_model.reset();
    m_store.reset();
    m_database.reset();
}

bool MainScreenHarness::openLibrary(const QString &existing)
{
    // A static local runs this once per process, however many harnesses open a library.
    static const bool registered = [] {
        registerQSQLCipherDriver();
        return true;
    }();
    Q_UNUSED(registered);
    m_libraryDir = existing.isEmpty() ? m_home->makeDir(QStringLiteral("Tolvan")) : existing;
    QDir().mkpath(m_libraryDir + QStringLiteral("/Records"));
    LibraryPaths::setLibraryDir(m_libraryDir);
    m_database = std::make_unique<DatabaseManager>();
    if (!m_database->init(m_libraryDir + QStringLiteral("/.tolvan.sqlite3"), QString()))
        return false;
    m_store = std::make_unique<RecordingManager>();
    // The store finds the database by connection name, so the database has to be initialised
    // first.
    return m_store->init(QString(DatabaseManager::CONNECTION_NAME));
}

bool MainScreenHarness::load(const QVariantMap &more)
{
    AppSettings::instance()->setOnboardingCompleted(true);
    m_model = std::make_unique<RecordingModel>(m_store.get());
    m_audio = std::make_unique<AudioManager>();
    m_audio->setStorageDirectory(m_libraryDir + QStringLiteral("/Records"));
    m_permissions = std::make_unique<MacAudioSetupManager>();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    QVariantMap inputs{
        {QStringLiteral("audioManager"), QVariant::fromValue(m_audio.get())},
        {QStringLiteral("recordingManager"), QVariant::fromValue(m_store.get())},
        {QStringLiteral("recordingModel"), QVariant::fromValue(m_model.get())},
        {QStringLiteral("macAudioSetupManager"), QVariant::fromValue(m_permissions.get())},
        {QStringLiteral("recordsDir"), m_libraryDir + QStringLiteral("/Records")},
    };
    // Entries in more replace those above with the same key, so a caller can swap in a manager of
    // its own.
    inputs.insert(more);
    // Initial properties are applied as the root object is created, so they must be set before the
    // load.
    m_engine->setInitialProperties(inputs);
    m_engine->loadFromModule("Havrel", "MainScreen");
    const QList<QObject *> roots = m_engine->rootObjects();
    m_window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!m_window)
        qWarning() << "the main window did not load";
    return m_window != nullptr;
}

QObject *MainScreenHarness::item(const QString &name) const
{
    return m_window ? m_window->findChild<QObject *>(name) : nullptr;
}

bool MainScreenHarness::waitForFrame(int timeoutMs) const
{
    if (!m_window)
        return false;
    QEventLoop loop;
    bool drawn = false;
    // With a threaded render loop frameSwapped comes from the render thread; the queued connection
    // runs the lambda in this one, where drawn and loop live.
    const auto connection = QObject::connect(m_window, &QQuickWindow::frameSwapped, &loop, [&] {
        drawn = true;
        loop.quit();
    }, Qt::QueuedConnection);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    // An idle window draws nothing by itself, so a frame is asked for, after the connection is
    // made so that its swap is not missed.
    m_window->update();
    loop.exec();
    QObject::disconnect(connection);
    return drawn;
}

} // namespace TestSupport
