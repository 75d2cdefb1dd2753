#pragma once

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QString>
#include <QVariantMap>

#include <memory>

#include "WindowPicture.h"

class AudioManager;
class DatabaseManager;
class MacAudioSetupManager;
class RecordingManager;
class RecordingModel;

class QTextStream;

namespace TestSupport {

class TempHome;

// The main window as the program builds it, on a library of its own in a temporary
// home: the real store, list model, audio manager and permission object. For the
// screenshot program and the benchmark; the onboarding counts as done.
class MainScreenHarness
{
public:
    MainScreenHarness();
    ~MainScreenHarness();

    // A new library in the temporary home, or the one in `existing` (a child process's
    // view of a library its parent filled).
    bool openLibrary(const QString &existing = QString());
    // Loads the window, with more of its inputs (managers) when given; false (with the
    // reason on the log) when it does not load.
    bool load(const QVariantMap &more = {});

    QString libraryDir() const { return m_libraryDir; }
    RecordingManager *store() const { return m_store.get(); }
    RecordingModel *model() const { return m_model.get(); }
    AudioManager *audio() const { return m_audio.get(); }
    QQmlApplicationEngine *engine() const { return m_engine.get(); }
    QQuickWindow *window() const { return m_window; }
    // A named item of the window, or null.
    QObject *item(const QString &name) const;
    // Waits until the window has drawn a frame after this call; false after timeoutMs.
    bool waitForFrame(int timeoutMs = 5000) const;

private:
    std::unique_ptr<TempHome> m_home;
    QString m_libraryDir;
    std::unique_ptr<DatabaseManager> m_database;
    std::unique_ptr<RecordingManager> m_store;
    std::unique_ptr<RecordingModel> m_model;
    std::unique_ptr<AudioManager> m_audio;
    std::unique_ptr<MacAudioSetupManager> m_permissions;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};

} // namespace TestSupport
