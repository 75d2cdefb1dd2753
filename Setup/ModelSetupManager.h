#pragma once

#include <QDateTime>
#include <QFutureWatcher>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariant>

#include "Utils/TranslatableText.h"

#include <functional>
#include <memory>
#include <optional>

class DownloadChannel;
class DownloadReply;
struct DownloadHead;
class QFile;
class QProcess;
class QTemporaryDir;

// The model files the program needs: which are installed, their downloads with
// resume, retries and SHA-256 checks, the remote catalogue overrides and the
// user's choice of model per role.
class ModelSetupManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool setupRequired READ setupRequired NOTIFY setupStateChanged)
    Q_PROPERTY(bool isDownloading READ isDownloading NOTIFY isDownloadingChanged)
    Q_PROPERTY(bool allComplete READ allComplete NOTIFY allCompleteChanged)
    Q_PROPERTY(QVariantList items READ itemsVariant NOTIFY itemsChanged)
    // Over the bytes still to come; below 1 while any remain.
    Q_PROPERTY(double totalProgress READ totalProgress NOTIFY totalProgressChanged)
    // What the models still to come add: "transcripts", "summaries", "speakers".
    Q_PROPERTY(QStringList comingAdditions READ comingAdditions NOTIFY itemsChanged)
    Q_PROPERTY(bool anyModelStale READ anyModelStale NOTIFY itemsChanged)
    Q_PROPERTY(bool diarizationReady READ diarizationReady NOTIFY itemsChanged)
    Q_PROPERTY(bool transcriptionModelReady READ transcriptionModelReady NOTIFY itemsChanged)
    Q_PROPERTY(QString selectedWhisperId READ selectedWhisperId NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedLlamaId READ selectedLlamaId NOTIFY selectionChanged)
    Q_PROPERTY(QVariantList whisperVariants READ whisperVariants NOTIFY itemsChanged)
    Q_PROPERTY(bool refreshingModelList READ refreshingModelList NOTIFY refreshingModelListChanged)
    Q_PROPERTY(QString activeDownloadName READ activeDownloadName NOTIFY itemsChanged)
    // A required model whose download failed for good (the speech model first): its name
    // and why, empty while none has; the speech model's failure on its own.
    Q_PROPERTY(QString failedModelName READ failedModelName NOTIFY itemsChanged)
    Q_PROPERTY(QString failedModelError READ failedModelError NOTIFY itemsChanged)
    // The same reason for a sentence that says itself that the model could not be
    // downloaded: without the "Download failed: " that the row's reason starts with.
    Q_PROPERTY(QString failedModelCause READ failedModelCause NOTIFY itemsChanged)
    Q_PROPERTY(QString failedModelId READ failedModelId NOTIFY itemsChanged)
    Q_PROPERTY(bool speechModelFailed READ speechModelFailed NOTIFY itemsChanged)
    // While a failed transfer waits for its next attempt: why the last one failed.
    Q_PROPERTY(QString retryWaitReason READ retryWaitReason NOTIFY retryWaitChanged)

public:
    enum ItemStatus { Pending = 0, Downloading = 1, Extracting = 2, Done = 3, Failed = 4 };
    Q_ENUM(ItemStatus)

    struct DownloadItem
    {
        QString id;
        QString name;
        QString description;
        QString url;
        QString releaseRepo;
        QString assetPattern;
        QString binaryName;
        QString path;
        QString localFile;
        bool executable = false;
        int sizeMB = 0;
        // `sizeMB` was given for an earlier file than the one `url` serves now (a
        // new version or address came without a size): it bounds nothing.
        bool sizeOfEarlierFile = false;
        bool optional = false;
        QString group;
        QString role;
        ItemStatus status = Pending;
        qint64 bytesReceived = 0;
        qint64 bytesExpected = 0;
        // Why it failed, translated when read (itemError, the rows, failedModelError).
        TranslatableText error;
        QString failureReason;
        // The network's own error when `error` gives Qt's text for it as the
        // reason ("Download failed: %1"); NoError when the reason is another.
        QNetworkReply::NetworkError networkError = QNetworkReply::NoError;
        int retries = 0;
        // The furthest byte any attempt of this run reached: an attempt that ends
        // short of it made no progress, however many bytes it brought.
        qint64 bestBytes = 0;
        // The last attempt brought bytes before it ended: the server cuts its
        // answers, where an outage refuses or ends them before any byte.
        bool lastAttemptCut = false;
        // The server last answered a resume of the same version with the whole file.
        bool rangeIgnored = false;
        // A failure that an automatic run took up again and has not overcome yet:
        // it stays shown until bytes arrive again or the model is in.
        bool failureStands = false;
        bool showsFailure() const { return status == Failed || (failureStands && status != Done); }
        int integrityFailures = 0;
        QString serverSha256;
        QString localSha256;
        bool isStale = false;
        bool hashing = false;
        QString availableUrl;
        QString availableName;
        int availableSizeMB = 0;
    };

    // Pauses and limits, in milliseconds; tests shorten them.
    struct Timings
    {
        QList<int> itemRetryMs{2000, 4000, 8000, 16000, 30000, 30000};
        QList<int> runRetryMs{30000, 120000, 300000, 900000};
        int stallMs = 30000;
        // A transfer that brings fewer bytes than this over `stallMs` has stalled too.
        int stallFloorBytes = 4096;
        int networkBackMs = 500;
        int configTimeoutMs = 5000;
    };
    // Bytes free on the volume of a folder; negative when unknown.
    using FreeSpaceQuery = std::function<qint64(const QString &folder)>;

    explicit ModelSetupManager(QObject *parent = nullptr);
    ~ModelSetupManager() override;

    // Test and start-up seams.
    void setTimings(const Timings &timings);
    void setFreeSpaceQuery(FreeSpaceQuery query);
    // The code-hosting service's release API ("https://api.github.com" by default).
    void setReleaseApiBase(const QUrl &base);
    // Items beyond the built-in catalogue, appended by every status check (release
    // archives have no built-in item).
    void setExtraItems(const QList<DownloadItem> &items);

    // Catalogue and status.
    Q_INVOKABLE void checkStatus();
    bool setupRequired() const;
    bool allComplete() const;
    bool isDownloading() const { return m_isDownloading; }
    bool isRequired(const DownloadItem &item) const;
    QVariantList itemsVariant() const;
    double totalProgress() const;
    QStringList comingAdditions() const;
    bool anyModelStale() const;
    bool diarizationReady() const { return groupReady(QStringLiteral("diarization")); }
    bool transcriptionModelReady() const { return roleReady(QStringLiteral("whisper")); }
    QString selectedWhisperId() const { return selectedIdForRole(QStringLiteral("whisper")); }
    QString selectedLlamaId() const { return selectedIdForRole(QStringLiteral("llama")); }
    QVariantList whisperVariants() const { return variantsForRole(QStringLiteral("whisper")); }
    bool refreshingModelList() const { return m_refreshingModelList; }
    QString activeDownloadName() const;
    QString retryWaitReason() const { return m_retryWaitReason.toString(); }
    // The network's error behind that reason when it is Qt's text for one; NoError otherwise.
    QNetworkReply::NetworkError retryWaitNetworkError() const
    {
        return m_retryWaitReason.isEmpty() ? QNetworkReply::NoError : m_retryWaitNetworkError;
    }
    QString failedModelName() const;
    QString failedModelError() const;
    QString failedModelCause() const;
    QString failedModelId() const;
    bool speechModelFailed() const;
    bool roleReady(const QString &role) const;
    const QList<DownloadItem> &items() const { return m_items; }
    const DownloadItem *item(const QString &id) const;
    const DownloadItem *failedRequiredItem() const;

    QString resolvedWhisperModelPath() const;
    QString resolvedLlamaModelPath() const;
    QString resolvedDiarizationSegmentationPath() const;
    QString resolvedDiarizationEmbeddingPath() const;
    QString resolvedCallEmbeddingPath() const;
    bool usingLegacyDiarizationEmbedding() const;

    static QString appDataDir();
    static QString legacyDiarizationEmbeddingPath();
    static QString computeSha256(const QString &path);
    void cacheLocalHash(int index, const QString &sha256);
    QString cachedLocalHash(int index) const;
    void migrateDiarizationEmbedding();

    // Remote configuration.
    void fetchRemoteConfig(std::function<void(bool)> onDone);
    void applyRemoteConfig(const QJsonObject &models);
    // At the first check of a start, the version the web service named last, as kept:
    // its checksum, address and size hold until the service answers again.
    void restoreNamedVersion(DownloadItem &item) const;
    void updateStaleness(int index);
    static QString serverKeyForId(const QString &id);
    static QString idForServerKey(const QString &key);

    // Choice.
    static bool whisperSelectionStored();
    static QString applyInitialWhisperSelection(bool existingInstall, const QString &recommendedId);

    // Runs.
    void setNetworkAllowed(bool allowed);
    bool networkAllowed() const { return m_networkAllowed; }
    QString runKind() const { return m_runKind; }
    QStringList runItemIds() const { return m_runItemIds; }
    bool runAutoStarted() const { return m_runAutoStarted; }
    bool cancelled() const { return m_cancelled; }
    QDateTime whisperReadyAt() const { return m_whisperReadyAt; }
    QStringList variantQueue() const { return m_variantQueue; }
    int runRetries() const { return m_runRetries; }
    bool waitingForNetwork() const { return m_waitingForNetwork; }

    Q_INVOKABLE QString selectedIdForRole(const QString &role) const;
    Q_INVOKABLE QString recommendedWhisperId() const;
    Q_INVOKABLE int whisperRank(const QString &id) const;
    Q_INVOKABLE QVariantList variantsForRole(const QString &role) const;
    Q_INVOKABLE void selectVariant(const QString &role, const QString &id);
    Q_INVOKABLE void chooseWhisperDuringSetup(const QString &id);
    Q_INVOKABLE QString resolvedPathForVariant(const QString &id) const;
    Q_INVOKABLE bool downloadVariant(const QString &id);
    Q_INVOKABLE void cancelVariant(const QString &id);
    Q_INVOKABLE bool variantInstalled(const QString &id) const;
    Q_INVOKABLE QString variantName(const QString &id) const;
    Q_INVOKABLE void startOptionalDownloads(const QString &group);
    Q_INVOKABLE bool groupReady(const QString &group) const;
    Q_INVOKABLE double groupProgress(const QString &group) const;
    Q_INVOKABLE void startDownloads(const QString &hfToken);
    Q_INVOKABLE void startDownloads() { startDownloads(QString()); }
    Q_INVOKABLE void autoStartDownloads();
    // The user's retry of one model, also while a run goes on.
    Q_INVOKABLE void retryDownload(const QString &id);
    Q_INVOKABLE void cancelDownloads();
    Q_INVOKABLE void useLocalFile(const QString &id, const QString &filePath);
    Q_INVOKABLE double itemProgress(const QString &id) const;
    Q_INVOKABLE int itemStatus(const QString &id) const;
    Q_INVOKABLE QString itemError(const QString &id) const;
    Q_INVOKABLE bool itemStale(const QString &id) const;
    Q_INVOKABLE QString itemInstalledSha256(const QString &id) const;
    Q_INVOKABLE QString itemAvailableName(const QString &id) const;
    Q_INVOKABLE int itemAvailableSizeMB(const QString &id) const;
    Q_INVOKABLE void applyAvailableUpdate(const QString &id);
    Q_INVOKABLE void confirmDeletePreviousModel(const QString &id, bool shouldDelete);
    Q_INVOKABLE void refreshModelList();
    // Whether a web service to ask for the model list is configured at all.
    Q_INVOKABLE bool hasModelService() const;
    // Why the last fetch of the model list gave no list: "unreachable" (no answer: network
    // error or time-out), "no_models" (the service answered without a model list),
    // "no_service" (none configured), or empty after a list was applied.
    Q_INVOKABLE QString modelListFailure() const { return m_modelListFailure; }

    // Whether the Authorization header may go to this address: only to the hub's
    // own scheme, host and port.
    static bool tokenAllowedFor(const QUrl &url, const QUrl &hubBase);

public slots:
    void onNetworkOnline();

signals:
    void setupStateChanged();
    void selectionChanged();
    void isDownloadingChanged();
    void allCompleteChanged();
    void optionalGroupReady(const QString &group);
    void itemReady(const QString &id, const QString &role, const QString &group);
    void itemsChanged();
    void totalProgressChanged();
    void pathsResolved();
    void refreshingModelListChanged();
    void retryWaitChanged();
    void modelListRefreshed(bool ok);
    void modelHashComputed(const QString &id, const QString &sha256);
    void updateApplied(const QString &id, const QString &previousFilePath, qlonglong previousFileSizeBytes);

private:
    // One transfer: the item, its file and where the bytes stand.
    struct Transfer;

    int indexOf(const QString &id) const;
    QList<DownloadItem> builtInItems() const;
    bool fileInstalled(const DownloadItem &item) const;
    static bool fileDamaged(const DownloadItem &item);
    // The user's chosen file, gone or found unusable, gives way to the catalogue's sound
    // file at the item's own path; true when it did.
    bool usersFileGivesWay(DownloadItem &item);
    // Fails the item for its file found damaged, or unusable for its chat template.
    static void markDamaged(DownloadItem &item, const QString &path);
    // Whether downloading the item again can mend its failure.
    static bool downloadHelps(const DownloadItem &item);
    // Failed, and a download would bring the same file again (or may: its checksum is
    // still being read): it keeps its failure until the user chooses another file.
    static bool failureWouldRecur(const DownloadItem &item);
    // Failed for a file that can't be used at the item's own path (not the user's file).
    static bool unusableAtItsPath(const DownloadItem &item);
    // The checksum of such a file is known: its reason and whether a download follows.
    void unusableFileKnown(int index);
    // Words of this class's catalogue, kept as their source until shown.
    static TranslatableText said(const char *source, std::vector<TranslatableText> args = {});
    void onModelDamaged(const QString &path);
    bool allRequiredDone() const;
    bool toCome(const DownloadItem &item) const;
    void emitSelectionSignals(int index);
    void log(int level, const QString &message) const;

    void beginRun(const QString &kind, const QStringList &ids, bool autoStarted);
    void beginAutoRun();
    void processNextPending();
    int nextPendingIndex() const;
    bool inCurrentRun(const DownloadItem &item) const;
    void startItem(int index);
    void retryOrFail(int index, const QString &reason, const TranslatableText &message,
                     QNetworkReply::NetworkError networkError = QNetworkReply::NoError);
    void markItemFailed(int index, const QString &reason, const TranslatableText &message,
                        QNetworkReply::NetworkError networkError = QNetworkReply::NoError);
    void markItemDone(int index);
    void scheduleRunRetry();
    void startQueuedVariant();
    void endRun();
    void onRetryTimer();
    void setRetryWaitReason(const TranslatableText &reason);
    void onRunRetryTimer();
    void onConfigAnswered();

    void downloadUrl(int index, const QUrl &url);
    void sendRequest(const QUrl &url);
    void onReplyMetaData(DownloadReply *reply);
    bool checkHead(DownloadReply *reply);
    void followRedirect(const DownloadHead &head);
    void oversizeFailed(int index);
    bool fitsOnDisk(Transfer &t);
    void noRoomFailed(int index);
    void onReplyProgress(DownloadReply *reply, qint64 received, qint64 total);
    void onReplyFinished(DownloadReply *reply);
    void onStallTimeout();
    void failTransfer(int index, const QString &reason, const TranslatableText &message,
                      QNetworkReply::NetworkError networkError = QNetworkReply::NoError);
    // Whether a later run can resume the item's partial file: it has the validator
    // of its version and the server has not refused to resume that version.
    bool partResumable(const DownloadItem &item) const;
    void finishTransfer(int index);
    void startHash(Transfer &t);
    void verifyDownloadedFile(int index, const QString &file, const QString &expected, bool archive,
                              const std::optional<QFuture<QString>> &digest);
    void onVerified(const QString &id, const QString &file, const QString &expected, const QString &result,
                    bool archive);
    // A downloaded file that did not check out: one retry, then the item fails.
    void integrityFailed(int index);
    bool installDownloadedFile(int index, const QString &tempPath, bool &keptPrevious, QString &previousPath);
    // An install stopped between its two renames leaves only the previous file:
    // it goes back to the item's path.
    void restoreInterruptedInstall(const DownloadItem &item) const;
    void finishModelSwap(int index, bool keptPrevious, const QString &previousPath, bool continueRun);
    void startBackgroundHash(int index);
    void onBackgroundHash(const QString &id, const QString &serverSha, const QString &result);

    void fetchGitHubAssetUrl(int index);
    // Downloads the release asset that matches the item, unless the item has
    // stopped meanwhile.
    void useRelease(const QString &id, const QJsonDocument &release);
    void extractArchive(int index, const QString &archivePath);
    void finishExtraction(int index, const TranslatableText &error);

    QList<DownloadItem> m_items;
    QList<DownloadItem> m_extraItems;
    QString m_runGroup;
    bool m_isDownloading = false;
    bool m_networkAllowed = true;
    bool m_configFetchStarted = false;
    bool m_configFetchInFlight = false;
    bool m_refreshingModelList = false;
    QString m_modelListFailure;
    bool m_backgroundDownloadStarted = false;
    bool m_autoStarted = false;
    bool m_autoRunDeferred = false;
    QHash<QString, QString> m_previousFiles;

    QString m_runKind;
    QStringList m_runItemIds;
    bool m_runAutoStarted = false;
    int m_activeIndex = -1;
    bool m_cancelled = false;
    QString m_hubToken;
    QTimer m_retryTimer;
    int m_retryIndex = -1;
    TranslatableText m_retryWaitReason;
    QNetworkReply::NetworkError m_retryWaitNetworkError = QNetworkReply::NoError;
    QTimer m_runRetryTimer;
    int m_runRetries = 0;
    bool m_startingAutomatically = false;
    bool m_waitingForNetwork = false;
    QStringList m_variantQueue;
    QDateTime m_whisperReadyAt;

    QNetworkAccessManager m_network;
    QTimer m_stallTimer;
    std::unique_ptr<Transfer> m_transfer;
    // The thread the downloads' bodies are read on; goes before the transfer's file.
    std::unique_ptr<DownloadChannel> m_downloads;
    QPointer<DownloadReply> m_activeReply;
    bool m_stalled = false;

    Timings m_timings;
    FreeSpaceQuery m_freeSpace;
    QUrl m_releaseApiBase;
    // Archives of release items are fetched and unpacked in here, never under a
    // guessable name in the shared temporary folder.
    std::unique_ptr<QTemporaryDir> m_archiveDir;
};

Q_DECLARE_METATYPE(ModelSetupManager::DownloadItem)
