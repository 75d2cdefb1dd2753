#pragma once

#include "Audio/AudioFinalizer.h"
#include "Audio/RecordingWriter.h"
#include "Audio/SystemAudioSink.h"

#include <QMutex>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QReadWriteLock>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <QHash>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class AudioManager;
class PulseRecordStream;
class SystemAudioCapture;

// The sink the system-audio capture feeds during a take: pushes into the take's
// writer, raises the manager's peak and posts a lost stream to the manager.
// Detached (all pointers cleared under its mutex) before the writer stops.
class MacSystemAudioSink : public SystemAudioSink
{
public:
    MacSystemAudioSink(AudioManager *manager, RecordingWriter *writer, std::atomic<float> *peak);
    void onSamples(const float *mono, size_t frames, qint64 hostTimeNs) override;
    void onPeak(float peak) override;
    void onStopped(const QString &reason) override;
    void detach();

private:
    QMutex m_mutex;
    AudioManager *m_manager = nullptr;
    RecordingWriter *m_writer = nullptr;
    std::atomic<float> *m_peak = nullptr;
};

// The one recorder of the process: takes from the microphone and the other
// applications' sound into a crash-safe part file, finished on a background
// thread into the library's FLAC file; part files left by a crash are recovered.
class AudioManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The program makes the one audio manager at start-up.")
    Q_PROPERTY(QString appName READ appName NOTIFY appNameChanged FINAL)
    Q_PROPERTY(bool isActive READ isActive WRITE setIsActive NOTIFY isActiveChanged FINAL)
    Q_PROPERTY(bool isPause READ isPause WRITE setIsPause NOTIFY isPauseChanged FINAL)
    Q_PROPERTY(bool isCanceled READ isCanceled WRITE setIsCanceled NOTIFY isCanceledChanged FINAL)
    Q_PROPERTY(QString audioInputDeviceId READ audioInputDeviceId WRITE setAudioInputDeviceId NOTIFY audioInputDeviceIdChanged FINAL)
    Q_PROPERTY(QString audioOutputDeviceId READ audioOutputDeviceId WRITE setAudioOutputDeviceId NOTIFY audioOutputDeviceIdChanged FINAL)
    Q_PROPERTY(QString storageDirectory READ storageDirectory WRITE setStorageDirectory NOTIFY storageDirectoryChanged FINAL)
    Q_PROPERTY(double micLevel READ micLevel NOTIFY micLevelChanged FINAL)
    Q_PROPERTY(double systemLevel READ systemLevel NOTIFY systemLevelChanged FINAL)
    Q_PROPERTY(QString macValidationError READ macValidationError NOTIFY macValidationErrorChanged FINAL)
    Q_PROPERTY(QString systemAudioNotice READ systemAudioNotice NOTIFY systemAudioNoticeChanged FINAL)
    Q_PROPERTY(int captureMode READ captureMode WRITE setCaptureMode NOTIFY captureModeChanged FINAL)
    Q_PROPERTY(bool isFinalizing READ isFinalizing NOTIFY isFinalizingChanged FINAL)
    Q_PROPERTY(bool micSilent READ micSilent NOTIFY micSilentChanged FINAL)

public:
    enum CaptureState { Idle = 0, Starting = 1, Recording = 2, Stopping = 3 };
    static constexpr int LevelIntervalMs = 50;
    static constexpr int SilenceLimitMs = 15000;

    explicit AudioManager(QObject *parent = nullptr);
    ~AudioManager() override;

    QString appName() const;
    void setAppName(const QString &name);
    bool isActive() const { return m_isActive.load(); }
    void setIsActive(bool value);
    bool isPause() const { return m_isPause.load(); }
    void setIsPause(bool value);
    bool isCanceled() const { return m_isCanceled.load(); }
    void setIsCanceled(bool value);
    QString audioInputDeviceId() const;
    void setAudioInputDeviceId(const QString &id);
    QString audioOutputDeviceId() const;
    void setAudioOutputDeviceId(const QString &id);
    QString storageDirectory() const;
    void setStorageDirectory(const QString &dir);
    double micLevel() const;
    double systemLevel() const;
    QString macValidationError() const;
    QString systemAudioNotice() const { return m_systemAudioNotice; }
    int captureMode() const { return m_captureMode.load(); }
    void setCaptureMode(int mode);
    bool isFinalizing() const { return m_isFinalizing.load(); }
    bool micSilent() const { return m_micSilent; }
    int captureState() const { return m_captureState.load(); }

    Q_INVOKABLE void startMonitoring();
    Q_INVOKABLE void recoverOrphanedRecordings();

    // A receiver of recordingFinished calls this once the library holds a row
    // for the file: only then does the take's part file go. A take whose row
    // never comes keeps its part file and is finished again at the next start.
    void confirmStored(const QString &filePath);
    // Called by the entry point after the event loop, before the library goes:
    // a running take keeps its part file for the next start, and a take being
    // finished is waited for and announced now (waiting recovered parts stay
    // for the next start). Nothing further is started afterwards.
    void finishBeforeQuit();

    // Lock-free maximum; called from the capture threads.
    void noteMicPeak(float peak);

    // The part-file path of a take started at `when` in `folder`, and its audio
    // file beside it: the start time, made unique when another take of the same
    // second already used it.
    static QString takeStem(const QString &folder, const QDateTime &when);
    static QString outputPathForPart(const QString &partPath);

signals:
    void appNameChanged();
    void isActiveChanged();
    void isPauseChanged();
    void isCanceledChanged();
    void audioInputDeviceIdChanged();
    void audioOutputDeviceIdChanged();
    void storageDirectoryChanged();
    void micLevelChanged();
    void systemLevelChanged();
    void macValidationErrorChanged();
    void systemAudioNoticeChanged();
    void captureModeChanged();
    void isFinalizingChanged();
    void micSilentChanged();
    void createNewFile(const QString &filePath);
    void recordingFinished(const QString &filePath, int durationSeconds);
    void recordingDiscarded(const QString &reason);
    void storageAccessError(const QString &errorMessage, const QString &attemptedPath);

private:
    friend class MacSystemAudioSink;

    void publishLevels();
    void setMicLevel(double value);
    void setSystemLevel(double value);
    void setMicSilent(bool value);
    void resetMicSilence();
    void setMacValidationError(const QString &text);
    void setSystemAudioNotice(const QString &text);
    void onWriterFailed(const QString &error);
    void setFinalizing(bool value);
    void finalizeAsync(const QString &partPath, const QString &outputPath, bool recovered);
    void joinFinalizeThread();
    struct FinalizeOutcome
    {
        bool ok = false;
        QString error;
        AudioFinalizer::Result result;
        QString outputPath;
        QString partPath;
        bool recovered = false;
    };
    void deliverFinalizeOutcome();
    void onFinalizeDone(const FinalizeOutcome &outcome);
    void onActiveChanged();
    void onPauseChanged();

    // Capture start and stop.
    void startMacCapture();
    void finishMacRecording();
    void abortMacStart(const QString &reason);
    void stopMicQueue();
    bool startSystemCapture();
    void stopSystemCapture();
    void detachSink();
    void onMicBuffer(const float *samples, size_t frames, qint64 hostTimeNs);
    void onSystemCaptureLost(const QString &reason);
    void retrySystemCapture();
    void keepPartForRecovery();

    std::unique_ptr<PulseRecordStream> m_micQueue;
    std::unique_ptr<SystemAudioCapture> m_systemCapture;
    std::shared_ptr<MacSystemAudioSink> m_systemSink;
    std::atomic<int> m_captureState{Idle};
    int m_systemRetries = 0;
    bool m_monitoringConnected = false;
    mutable QReadWriteLock m_appNameLock;
    QString m_appName;
    mutable QReadWriteLock m_inputLock;
    QString m_audioInputDeviceId;
    mutable QReadWriteLock m_outputLock;
    QString m_audioOutputDeviceId;
    mutable QReadWriteLock m_storageLock;
    QString m_storageDirectory;
    mutable QReadWriteLock m_levelLock;
    double m_micLevel = 0.0;
    double m_systemLevel = 0.0;
    mutable QReadWriteLock m_errorLock;
    QString m_macValidationError;
    QString m_systemAudioNotice;
    std::unique_ptr<RecordingWriter> m_writer;
    QString m_partPath;
    QString m_outputPath;
    std::atomic<float> m_micPeak{0.0f};
    std::atomic<float> m_systemPeak{0.0f};
    QTimer *m_levelTimer = nullptr;
    bool m_micInUse = false;
    bool m_soundSeen = false;
    int m_silenceMs = 0;
    bool m_micSilent = false;
    std::thread m_finalizeThread;
    // The finishing thread's outcome, taken once: by its queued completion or
    // by finishBeforeQuit, whichever comes first.
    std::mutex m_outcomeMutex;
    std::optional<FinalizeOutcome> m_outcome;
    // Finished files not yet confirmed in the library, with their part files.
    QHash<QString, QString> m_unstoredParts;
    bool m_quitting = false;
    std::atomic<bool> m_isFinalizing{false};
    QString m_finalizingPart;
    QStringList m_pendingParts;
    std::atomic<int> m_captureMode{0};
    std::atomic<bool> m_isMonitoring{true};
    std::atomic<bool> m_isActive{false};
    std::atomic<bool> m_isPause{false};
    std::atomic<bool> m_isCanceled{false};
};
