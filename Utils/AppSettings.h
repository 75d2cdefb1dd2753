#pragma once

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QReadWriteLock>
#include <QSettings>
#include <QString>
#include <QUrl>

#include <atomic>
#include <memory>

class QJSEngine;
class QQmlEngine;

// The user's persistent preferences, one instance for the whole process.
class AppSettings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QByteArray audioInDeviceId READ audioInDeviceId WRITE setAudioInDeviceId NOTIFY audioInDeviceIdChanged)
    Q_PROPERTY(QByteArray audioOutDeviceId READ audioOutDeviceId WRITE setAudioOutDeviceId NOTIFY audioOutDeviceIdChanged)
    Q_PROPERTY(QString appLanguage READ appLanguage WRITE setAppLanguage NOTIFY appLanguageChanged)
    Q_PROPERTY(QString storageDirectory READ storageDirectory WRITE setStorageDirectory NOTIFY storageDirectoryChanged)
    Q_PROPERTY(QString pendingStorageDirectory READ pendingStorageDirectory NOTIFY pendingStorageDirectoryChanged)
    Q_PROPERTY(CaptureMode captureMode READ captureMode WRITE setCaptureMode NOTIFY captureModeChanged)
    Q_PROPERTY(double micGain READ micGain WRITE setMicGain NOTIFY micGainChanged)
    Q_PROPERTY(double systemAudioGain READ systemAudioGain WRITE setSystemAudioGain NOTIFY systemAudioGainChanged)
    Q_PROPERTY(QString macMicPermissionStatus READ macMicPermissionStatus WRITE setMacMicPermissionStatus NOTIFY macMicPermissionStatusChanged)
    Q_PROPERTY(bool dbEncryptionEnabled READ dbEncryptionEnabled WRITE setDbEncryptionEnabled NOTIFY dbEncryptionEnabledChanged)
    Q_PROPERTY(bool onboardingCompleted READ onboardingCompleted WRITE setOnboardingCompleted NOTIFY onboardingCompletedChanged)
    Q_PROPERTY(bool autoDiarize READ autoDiarize WRITE setAutoDiarize NOTIFY autoDiarizeChanged)
    Q_PROPERTY(bool autoTranscribe READ autoTranscribe WRITE setAutoTranscribe NOTIFY autoTranscribeChanged)
    Q_PROPERTY(bool autoSummarize READ autoSummarize WRITE setAutoSummarize NOTIFY autoSummarizeChanged)
    Q_PROPERTY(bool autoSummarizeAsked READ autoSummarizeAsked WRITE setAutoSummarizeAsked NOTIFY autoSummarizeAskedChanged)
    Q_PROPERTY(QString computeDevice READ computeDevice WRITE setComputeDevice NOTIFY computeDeviceChanged)
    Q_PROPERTY(bool sendCrashReports READ sendCrashReports WRITE setSendCrashReports NOTIFY sendCrashReportsChanged)
    Q_PROPERTY(bool sendUsageStatistics READ sendUsageStatistics WRITE setSendUsageStatistics NOTIFY sendUsageStatisticsChanged)
    Q_PROPERTY(bool offlineMode READ offlineMode WRITE setOfflineMode NOTIFY offlineModeChanged)
    Q_PROPERTY(bool notifyTransactional READ notifyTransactional WRITE setNotifyTransactional NOTIFY notifyTransactionalChanged)
    Q_PROPERTY(bool notifyMarketing READ notifyMarketing WRITE setNotifyMarketing NOTIFY notifyMarketingChanged)
    Q_PROPERTY(bool notifyProcessing READ notifyProcessing WRITE setNotifyProcessing NOTIFY notifyProcessingChanged)
    Q_PROPERTY(bool notificationsConsentAsked READ notificationsConsentAsked WRITE setNotificationsConsentAsked NOTIFY notificationsConsentAskedChanged)
    Q_PROPERTY(QString summaryPreset READ summaryPreset WRITE setSummaryPreset NOTIFY summaryPresetChanged)
    Q_PROPERTY(QString customSummaryPrompt READ customSummaryPrompt WRITE setCustomSummaryPrompt NOTIFY customSummaryPromptChanged)
    Q_PROPERTY(bool autoTitles READ autoTitles WRITE setAutoTitles NOTIFY autoTitlesChanged)
    Q_PROPERTY(QString transcriptionVocabulary READ transcriptionVocabulary WRITE setTranscriptionVocabulary NOTIFY transcriptionVocabularyChanged)
    Q_PROPERTY(QString transcriptionLanguage READ transcriptionLanguage WRITE setTranscriptionLanguage NOTIFY transcriptionLanguageChanged)
    Q_PROPERTY(QUrl nativeStoreLocation READ nativeStoreLocation CONSTANT)

public:
    enum CaptureMode { MicOnly = 0, ScreenCaptureOnly = 3, ScreenCaptureAndMic = 4 };
    Q_ENUM(CaptureMode)

    // The process-wide instance; the core and the interface share it.
    static AppSettings *instance();
    // The interface's singleton is the same instance; C++ keeps ownership.
    static AppSettings *create(QQmlEngine *, QJSEngine *);
    // Writes pending changes to the file now (the instance is never destroyed, so
    // nothing else does after the event loop has ended).
    void sync();

    QByteArray audioInDeviceId() const;
    void setAudioInDeviceId(const QByteArray &id);
    QByteArray audioOutDeviceId() const;
    void setAudioOutDeviceId(const QByteArray &id);
    QString appLanguage() const;
    void setAppLanguage(const QString &language);
    QString storageDirectory() const;
    void setStorageDirectory(const QString &dir);
    QString pendingStorageDirectory() const;
    CaptureMode captureMode() const;
    void setCaptureMode(CaptureMode mode);
    double micGain() const;
    void setMicGain(double gain);
    double systemAudioGain() const;
    void setSystemAudioGain(double gain);
    QString macMicPermissionStatus() const;
    void setMacMicPermissionStatus(const QString &status);
    bool dbEncryptionEnabled() const;
    void setDbEncryptionEnabled(bool enabled);
    bool onboardingCompleted() const;
    void setOnboardingCompleted(bool value);
    bool autoDiarize() const;
    void setAutoDiarize(bool value);
    bool autoTranscribe() const;
    void setAutoTranscribe(bool value);
    bool autoSummarize() const;
    void setAutoSummarize(bool value);
    bool autoSummarizeAsked() const;
    void setAutoSummarizeAsked(bool value);
    QString computeDevice() const;
    void setComputeDevice(const QString &device);
    bool sendCrashReports() const;
    void setSendCrashReports(bool value);
    bool sendUsageStatistics() const;
    void setSendUsageStatistics(bool value);
    bool offlineMode() const;
    void setOfflineMode(bool value);
    bool notifyTransactional() const;
    void setNotifyTransactional(bool value);
    bool notifyMarketing() const;
    void setNotifyMarketing(bool value);
    bool notifyProcessing() const;
    void setNotifyProcessing(bool value);
    bool notificationsConsentAsked() const;
    void setNotificationsConsentAsked(bool value);
    QString summaryPreset() const;
    void setSummaryPreset(const QString &preset);
    QString customSummaryPrompt() const;
    void setCustomSummaryPrompt(const QString &prompt);
    bool autoTitles() const;
    void setAutoTitles(bool value);
    QString transcriptionVocabulary() const;
    void setTranscriptionVocabulary(const QString &vocabulary);
    QString transcriptionLanguage() const;
    void setTranscriptionLanguage(const QString &language);

    Q_INVOKABLE QString localPath(const QUrl &url) const;
    // The folder as a file URL, for a folder picker to open at ("#", "?" and spaces kept).
    Q_INVOKABLE QUrl folderUrl(const QString &path) const;
    // Whether the path names the storage folder once both are cleaned of redundant
    // separators and dots: the rule by which a move request becomes a cancel.
    Q_INVOKABLE bool isCurrentStorageDirectory(const QString &path) const;
    Q_INVOKABLE void requestStorageMove(const QString &newStorageDirectory);
    Q_INVOKABLE void cancelStorageMove();
    Q_INVOKABLE bool restartApp();

    // Start-up only.
    bool hasCustomStorageDirectory() const;
    void finishStorageMove(const QString &newStorageDirectory, const QString &cleanupDirectory);
    QString moveCleanupDirectory() const;
    void clearMoveCleanupDirectory();

    // The INI file, for the diagnostics bundle.
    QString fileName() const;
    // The application's default store's own file, for the interface's stored
    // preferences: given as their location, Qt reads no other file for them.
    QUrl nativeStoreLocation() const;
    // Takes group and other permissions from both settings files (this one and the
    // framework's own, with the application's names set) and their folders, as the
    // library's are: what they hold is the user's alone. Returns how many were narrowed.
    int narrowFiles() const;

    // Language rule: trimmed, empty or "system" gives "system", else lower case with "_".
    static QString normalizeLanguage(const QString &language);

signals:
    void audioInDeviceIdChanged();
    void audioOutDeviceIdChanged();
    void appLanguageChanged();
    void storageDirectoryChanged();
    void pendingStorageDirectoryChanged();
    void captureModeChanged();
    void micGainChanged();
    void systemAudioGainChanged();
    void macMicPermissionStatusChanged();
    void dbEncryptionEnabledChanged();
    void onboardingCompletedChanged();
    void autoDiarizeChanged();
    void autoTranscribeChanged();
    void autoSummarizeChanged();
    void autoSummarizeAskedChanged();
    void computeDeviceChanged();
    void sendCrashReportsChanged();
    void sendUsageStatisticsChanged();
    void offlineModeChanged();
    void notifyTransactionalChanged();
    void notifyMarketingChanged();
    void notifyProcessingChanged();
    void notificationsConsentAskedChanged();
    void summaryPresetChanged();
    void customSummaryPromptChanged();
    void autoTitlesChanged();
    void transcriptionVocabularyChanged();
    void transcriptionLanguageChanged();

private:
    explicit AppSettings(QObject *parent = nullptr);

    QVariant read(const QString &key, const QVariant &fallback = QVariant()) const;
    bool contains(const QString &key) const;
    void write(const QString &key, const QVariant &value);
    bool readBool(const QString &key, bool fallback) const;
    QString readString(const QString &key, const QString &fallback = QString()) const;
    double readDouble(const QString &key, double fallback) const;
    // The general setter rule; returns whether the value was written.
    bool changeBool(const QString &key, bool current, bool value);
    bool changeString(const QString &key, const QString &current, const QString &value);
    bool changeGain(const QString &key, double current, double value);

    static std::atomic<AppSettings *> s_instance;
    static QMutex s_instanceMutex;

    mutable QReadWriteLock m_lock;
    std::unique_ptr<QSettings> m_settings;

    const QString m_kAudioInDeviceId;
    const QString m_kAudioOutDeviceId;
    const QString m_kAppLanguage;
    const QString m_kStorageDirectory;
    const QString m_kPendingStorageDirectory;
    const QString m_kMoveCleanupDirectory;
    const QString m_kCaptureMode;
    const QString m_kMicGain;
    const QString m_kSystemAudioGain;
    const QString m_kMacMicPermissionStatus;
    const QString m_kOnboardingCompleted;
    const QString m_kAutoDiarize;
    const QString m_kAutoTranscribe;
    const QString m_kAutoSummarize;
    const QString m_kAutoSummarizeAsked;
    const QString m_kComputeDevice;
    const QString m_kSendCrashReports;
    const QString m_kSendUsageStatistics;
    const QString m_kOfflineMode;
    const QString m_kNotifyTransactional;
    const QString m_kNotifyMarketing;
    const QString m_kNotifyProcessing;
    const QString m_kNotificationsConsentAsked;
    const QString m_kSummaryPreset;
    const QString m_kCustomSummaryPrompt;
    const QString m_kAutoTitles;
    const QString m_kTranscriptionVocabulary;
    const QString m_kTranscriptionLanguage;
};
