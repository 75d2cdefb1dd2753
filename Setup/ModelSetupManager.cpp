/*
 * Keeps the list of model files, works out which are required, in place, damaged or stale, and
 * reports progress and failures as plain values and variant rows. checkStatus() rebuilds m_items
 * from the catalogue, carries over what was learned before and then lets the files on disk decide
 * each status; the getters read that list, so they mean little before its first call. The chosen
 * variant of a role is not held in the list but read from NativeSettings at each question. A run
 * refers to rows by index, so the list is not rebuilt while one goes on. Changes go out as
 * signals, pathsResolved among them when model paths are ready to be read again.
 */
#include "Setup/ModelSetupManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QProcess>
#include <QNetworkRequest>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>

#include "Setup/DamagedModels.h"
#include "Setup/ModelRecommendation.h"
#include "Setup/ModelSetupManager_p.h"
#include "Utils/Logger.h"
#include "Utils/NativeSettings.h"
#include "Utils/ServiceEndpoints.h"

using ModelSetupDetail::removePart;
using ModelSetupDetail::settingKey;

namespace {

const QString kWhisper = QStringLiteral("whisper");
const QString kLlama = QStringLiteral("llama");
const QString kDiarization = QStringLiteral("diarization");
const QString kCamPlusPlusFile = QStringLiteral("/models/diarization/3dspeaker-campplus-en.onnx");
const QString kSegmentationFile = QStringLiteral("/models/diarization/pyannote-segmentation-3.0.onnx");

struct BuiltIn
{
    const char *id;
    const char *role;
    const char *group;
    const char *name;
    const char *description;
    const char *file;
    int sizeMB;
    const char *hubRepo;   // owner/repository on the hub
    const char *hubFile;   // file on the hub, with its query
};

// An entry has either a role or a group. Of the entries sharing a role only the selected one is
// required, while the entries of a group are wanted together. The ids are also settings keys and
// are compared literally further down, so renaming one orphans the stored choice and checksums of
// existing installs.
const BuiltIn kCatalogue[] = {
    {"whisper_model", "whisper", "", QT_TRANSLATE_NOOP("ModelSetupManager", "Whisper Small"),
     QT_TRANSLATE_NOOP("ModelSetupManager", "Fastest. Works well on any machine."), "/models/ggml-small.bin", 466,
     "ggerganov/whisper.cpp", "ggml-small.bin"},
    {"whisper_medium", "whisper", "", QT_TRANSLATE_NOOP("ModelSetupManager", "Whisper Medium"),
     QT_TRANSLATE_NOOP("ModelSetupManager", "More accurate. Noticeably slower without a GPU."),
     "/models/ggml-medium.bin", 1463, "ggerganov/whisper.cpp", "ggml-medium.bin"},
    {"whisper_large_v3_turbo", "whisper", "", QT_TRANSLATE_NOOP("ModelSetupManager", "Whisper Large v3 Turbo"),
     QT_TRANSLATE_NOOP("ModelSetupManager", "Most accurate, and faster than Medium on a GPU."),
     "/models/ggml-large-v3-turbo.bin", 1549, "ggerganov/whisper.cpp", "ggml-large-v3-turbo.bin"},
    {"llama_model", "llama", "", QT_TRANSLATE_NOOP("ModelSetupManager", "Qwen 3.5 2B"),
     QT_TRANSLATE_NOOP("ModelSetupManager", "AI summarization model"), "/models/Qwen3.5-2B-Q4_K_M.gguf",
     1280, "unsloth/Qwen3.5-2B-GGUF", "Qwen3.5-2B-Q4_K_M.gguf?download=true"},
    {"diar_segmentation", "", "diarization", QT_TRANSLATE_NOOP("ModelSetupManager", "Speaker segmentation"),
     QT_TRANSLATE_NOOP("ModelSetupManager", "Speaker turn detection model"),
     "/models/diarization/pyannote-segmentation-3.0.onnx", 6, "csukuangfj/sherpa-onnx-pyannote-segmentation-3-0",
     "model.onnx"},
    {"diar_embedding", "", "diarization", QT_TRANSLATE_NOOP("ModelSetupManager", "Speaker voices"),
     QT_TRANSLATE_NOOP("ModelSetupManager", "Speaker voice embedding model"),
     "/models/diarization/3dspeaker-campplus-en.onnx", 30, "csukuangfj/speaker-embedding-models",
     "3dspeaker_speech_campplus_sv_en_voxceleb_16k.onnx"},
    {"diar_embedding_call", "", "diarization", QT_TRANSLATE_NOOP("ModelSetupManager", "Speaker voices on calls"),
     QT_TRANSLATE_NOOP("ModelSetupManager", "Voice model for the other side of a call"),
     "/models/diarization/nemo-titanet-small-en.onnx", 40, "csukuangfj/speaker-embedding-models",
     "nemo_en_titanet_small.onnx"},
};

// The table holds source texts marked for translation, and the lookup happens when a text is
// shown. A text without a translation, such as a name that came from elsewhere, is returned as it
// is.
QString translated(const QString &text)
{
    return QCoreApplication::translate("ModelSetupManager", text.toUtf8().constData());
}

bool fileExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

// -1 means the volume could not be judged, which keeps that case apart from 0, a full disk.
qint64 defaultFreeSpace(const QString &folder)
{
    const QStorageInfo info(folder);
    if (!info.isValid())
        return -1;
    return info.bytesAvailable();
}

} // namespace

ModelSetupManager::ModelSetupManager(QObject *parent)
    : QObject(parent)
    , m_freeSpace(defaultFreeSpace)
    , m_releaseApiBase(QStringLiteral("https://api.github.com"))
{
    qRegisterMetaType<DownloadItem>();
    // Redirects are followed, but one that leads from https to http is refused.
    m_network.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    // The three timers fire once per start, so whoever wants another wait has to start them again.
    m_retryTimer.setSingleShot(true);
    m_runRetryTimer.setSingleShot(true);
    m_stallTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, &ModelSetupManager::onRetryTimer);
    connect(&m_runRetryTimer, &QTimer::timeout, this, &ModelSetupManager::onRunRetryTimer);
    connect(&m_stallTimer, &QTimer::timeout, this, &ModelSetupManager::onStallTimeout);
    connect(DamagedModels::notifier(), &DamagedModels::Notifier::marked, this, &ModelSetupManager::onModelDamaged);
    // A run's start and end change what is still to come.
    connect(this, &ModelSetupManager::isDownloadingChanged, this, &ModelSetupManager::totalProgressChanged);

    // Without a reachability backend on the platform this is skipped and the manager still works;
    // it only gets no call when the network comes back.
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        if (QNetworkInformation *info = QNetworkInformation::instance()) {
            connect(info, &QNetworkInformation::reachabilityChanged, this,
                    [this](QNetworkInformation::Reachability reachability) {
                        if (reachability == QNetworkInformation::Reachability::Online)
                            onNetworkOnline();
                    });
        }
    }
}

ModelSetupManager::~ModelSetupManager()
{
    // Children (an unpacking tool, hash watchers) outlive the members; their ends reach no handler.
    for (QObject *child : children())
        child->disconnect(this);
    // A reply still running is dropped without reaching the handlers.
    if (m_transfer && m_transfer->reply) {
        DownloadReply *reply = m_transfer->reply;
        reply->disconnect(this);
        delete reply;
    }
}

void ModelSetupManager::setTimings(const Timings &timings)
{
    m_timings = timings;
}

// An empty query restores the default, so m_freeSpace can be called without a check.
void ModelSetupManager::setFreeSpaceQuery(FreeSpaceQuery query)
{
    m_freeSpace = query ? std::move(query) : FreeSpaceQuery(defaultFreeSpace);
}

void ModelSetupManager::setReleaseApiBase(const QUrl &base)
{
    m_releaseApiBase = base;
}

// Only stores the items. They enter m_items when checkStatus() next calls builtInItems().
void ModelSetupManager::setExtraItems(const QList<DownloadItem> &items)
{
    m_extraItems = items;
}

void ModelSetupManager::log(int level, const QString &message) const
{
    Logger::instance()->log(static_cast<Logger::LogLevel>(level), message, QStringLiteral(__FILE__));
}

// ---------------------------------------------------------------------------
// Catalogue

QString ModelSetupManager::appDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString ModelSetupManager::legacyDiarizationEmbeddingPath()
{
    return appDataDir() + QStringLiteral("/models/diarization/3dspeaker-eres2net-base.onnx");
}

// Builds fresh items with no status or checksum; checkStatus() fills those in. Extra items go
// last, and since indexOf() returns the first match, an extra one that reuses a catalogue id is
// not found by that id.
QList<ModelSetupManager::DownloadItem> ModelSetupManager::builtInItems() const
{
    const QString base = appDataDir();
    const QString hub = ServiceEndpoints::hubBase().toString();
    QList<DownloadItem> list;
    for (const BuiltIn &b : kCatalogue) {
        DownloadItem item;
        item.id = QString::fromLatin1(b.id);
        item.role = QString::fromLatin1(b.role);
        item.group = QString::fromLatin1(b.group);
        item.name = QString::fromUtf8(b.name);
        item.description = QString::fromUtf8(b.description);
        item.path = base + QString::fromLatin1(b.file);
        item.sizeMB = b.sizeMB;
        item.url = hub + QLatin1Char('/') + QString::fromLatin1(b.hubRepo) + QStringLiteral("/resolve/main/")
                   + QString::fromLatin1(b.hubFile);
        list.append(item);
    }
    list.append(m_extraItems);
    return list;
}

int ModelSetupManager::indexOf(const QString &id) const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items[i].id == id)
            return i;
    }
    return -1;
}

// The pointer leads into m_items and is dead once the list is replaced or grows, so use it at once
// and don't keep it across checkStatus().
const ModelSetupManager::DownloadItem *ModelSetupManager::item(const QString &id) const
{
    const int i = indexOf(id);
    return i < 0 ? nullptr : &m_items[i];
}

static bool usableFile(const QString &path)
{
    return fileExists(path) && !DamagedModels::isMarked(path);
}

// A file found damaged counts as missing: the row offers its download again. Only the file
// the model loads counts, the one the user chose where there is one.
bool ModelSetupManager::fileInstalled(const DownloadItem &item) const
{
    return usableFile(item.localFile.isEmpty() ? item.path : item.localFile);
}

// Gives up the user's file only when it is unusable and the catalogue's own is usable; with
// neither usable the choice stays, and the failure is reported for the user's file. The status is
// left alone, so the caller must set it after a true result: checkStatus() does so through
// fileInstalled(), onModelDamaged() through markItemDone().
bool ModelSetupManager::usersFileGivesWay(DownloadItem &item)
{
    if (item.localFile.isEmpty() || usableFile(item.localFile) || !usableFile(item.path))
        return false;
    // The catalogue's own file is in place and sound: the model loads it. The user's file
    // stays where it is, as it is.
    log(Logger::INFO, QStringLiteral("ModelSetupManager: [%1] the chosen file is gone or can't be used; the installed one is used")
                          .arg(item.id));
    item.localFile.clear();
    item.error.clear();
    item.failureReason.clear();
    return true;
}

bool ModelSetupManager::fileDamaged(const DownloadItem &item)
{
    return DamagedModels::isMarked(item.localFile.isEmpty() ? item.path : item.localFile);
}

// A refused chat template is told apart from damage, because the advice differs: for the template
// another file is asked for, for damage a new download is offered where it can help.
void ModelSetupManager::markDamaged(DownloadItem &item, const QString &path)
{
    item.status = Failed;
    item.networkError = QNetworkReply::NoError;
    if (DamagedModels::chatTemplateRefused(path)) {
        item.error = said(QT_TR_NOOP("The model file's chat template can't be used. Choose another model file."));
        item.failureReason = QStringLiteral("template");
    } else {
        // Status and reason have to be set before downloadHelps() is asked, as it reads both to
        // decide which message is right.
        item.failureReason = QStringLiteral("damaged");
        item.error = downloadHelps(item) ? said(QT_TR_NOOP("The model file is damaged. Download it again."))
                                         : said(QT_TR_NOOP("The model file is damaged. Choose another model file."));
    }
}

// True when the failure is blamed on the file at the catalogue's path. A file the user chose, or a
// download that broke off, does not count, since comparing its checksum with the server's would
// say nothing.
bool ModelSetupManager::unusableAtItsPath(const DownloadItem &item)
{
    return item.status == Failed && item.localFile.isEmpty()
           && (item.failureReason == QLatin1String("template") || item.failureReason == QLatin1String("damaged"));
}

// For a damaged file the answer is no only when both checksums are known and equal; with either
// one missing a download is worth a try. For a refused template it is the other way round: with
// the checksums unknown, the row not stale and the file at the path refused, the answer is no. Any
// other failure, such as a broken transfer, gives yes.
bool ModelSetupManager::downloadHelps(const DownloadItem &item)
{
    // The checksum of the file that failed against the one a download is held to: the
    // same again fails the same way, whatever the failure was.
    const bool versionsKnown = unusableAtItsPath(item) && !item.serverSha256.isEmpty() && !item.localSha256.isEmpty();
    const bool sameVersion = versionsKnown && item.localSha256.compare(item.serverSha256, Qt::CaseInsensitive) == 0;
    const bool otherVersion = versionsKnown && !sameVersion;
    if (item.failureReason == QLatin1String("damaged"))
        return !sameVersion;
    // Only a file other than the catalogue's own, or another version of it, can run
    // where this one's template cannot.
    return item.failureReason != QLatin1String("template") || item.isStale || otherVersion
           || !DamagedModels::chatTemplateRefused(item.path);
}

// While the failed file is still being hashed, its checksum may be missing, and downloadHelps()
// would say yes to a damaged file for that reason alone. The failure therefore counts as recurring
// until the hash is in.
bool ModelSetupManager::failureWouldRecur(const DownloadItem &item)
{
    return item.status == Failed && (!downloadHelps(item) || (item.hashing && unusableAtItsPath(item)));
}

// The untranslated source is kept with its arguments, which lets withoutDownloadFailed() recognise
// a message whatever language is shown. Literals passed here need QT_TR_NOOP, or the translation
// tools do not pick them up.
TranslatableText ModelSetupManager::said(const char *source, std::vector<TranslatableText> args)
{
    return TranslatableText("ModelSetupManager", source, std::move(args));
}

// Several rows may refer to the same path, so the whole list is walked. Rows being downloaded or
// unpacked are passed over, as their file is about to be replaced and the run reports its own
// outcome.
void ModelSetupManager::onModelDamaged(const QString &path)
{
    bool changed = false;
    QList<int> gaveWay;
    for (int i = 0; i < m_items.size(); ++i) {
        DownloadItem &item = m_items[i];
        if ((item.path != path && item.localFile != path) || item.status == Downloading || item.status == Extracting)
            continue;
        if (item.localFile == path && usersFileGivesWay(item)) {
            gaveWay.append(i);
            continue;
        }
        markDamaged(item, path);
        changed = true;
    }
    // Done after the loop and not inside it, so that whatever markItemDone() sets off meets a list
    // in which each row has been judged.
    for (int i : gaveWay)
        markItemDone(i);
    if (!gaveWay.isEmpty() && allRequiredDone())
        emit pathsResolved();
    if (!changed)
        return;
    // Whether a download could bring another file is told by the failed file's checksum.
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items[i].path == path && unusableAtItsPath(m_items[i]) && m_items[i].localSha256.isEmpty())
            updateStaleness(i);
    }
    emit itemsChanged();
    emit totalProgressChanged();
    emit setupStateChanged();
    emit allCompleteChanged();
}

// Each pass starts from fresh catalogue items, copies the learned fields over by id, and then
// looks at the disk. An item whose id is no longer in the catalogue or among the extras drops out
// with all it had learned.
void ModelSetupManager::checkStatus()
{
    // The run holds its place as an index into m_items, so replacing the list now would leave it
    // pointing at the wrong row.
    if (m_isDownloading) {
        log(Logger::INFO, QStringLiteral("ModelSetupManager: checkStatus() skipped — download in progress"));
        return;
    }
    const QList<DownloadItem> previous = m_items;
    m_items = builtInItems();
    NativeSettings settings;
    for (int i = 0; i < m_items.size(); ++i) {
        DownloadItem &item = m_items[i];
        bool known = false;
        for (const DownloadItem &old : previous) {
            if (old.id != item.id)
                continue;
            known = true;
            item.url = old.url;
            item.name = old.name;
            item.sizeMB = old.sizeMB;
            item.sizeOfEarlierFile = old.sizeOfEarlierFile;
            item.serverSha256 = old.serverSha256;
            item.availableUrl = old.availableUrl;
            item.availableName = old.availableName;
            item.availableSizeMB = old.availableSizeMB;
            // A chosen file that was deleted is forgotten here, and the row goes back to the
            // catalogue's path. One that exists but is marked damaged is kept for
            // usersFileGivesWay() to judge.
            if (!old.localFile.isEmpty() && fileExists(old.localFile))
                item.localFile = old.localFile;
            // A failed download leaves nothing on disk to tell of it, so the failure has to be
            // carried over by hand. It lasts only until a usable file is found below.
            if (old.status == Failed) {
                item.status = Failed;
                item.error = old.error;
                item.networkError = old.networkError;
            }
            break;
        }
        restoreInterruptedInstall(item);
        // Has to come before fileInstalled(): once an unusable choice is cleared, the row counts
        // as installed through the catalogue's file instead of failing.
        usersFileGivesWay(item);
        // What the web service named last stands at this start as at the one that heard
        // it, whether or not it answers now: a download of that version is held to it.
        if (!known)
            restoreNamedVersion(item);
        // The disk has the last word. A usable file turns a failure carried over from the previous
        // list into Done.
        if (fileInstalled(item)) {
            item.status = Done;
            item.error.clear();
        } else if (fileDamaged(item)) {
            // What the file that failed is, against what the web service named last: a
            // download of the same version would fail the same way.
            if (item.localFile.isEmpty())
                item.localSha256 = cachedLocalHash(i);
            // Comes after the checksum is set, because the message is chosen by downloadHelps(),
            // which compares that checksum with the server's.
            markDamaged(item, item.localFile.isEmpty() ? item.path : item.localFile);
        }
        // Only the catalogue's own file is compared; a file the user chose has no server version
        // to be behind. With either checksum unknown the row stays not stale. Case is ignored
        // because the same hash may be written in upper or lower case hex digits.
        if (item.status == Done && item.localFile.isEmpty()) {
            item.localSha256 = cachedLocalHash(i);
            item.serverSha256 = settings.value(settingKey(item.id, "server_sha256")).toString();
            if (!item.localSha256.isEmpty() && !item.serverSha256.isEmpty())
                item.isStale = item.localSha256.compare(item.serverSha256, Qt::CaseInsensitive) != 0;
        }
    }
    emit setupStateChanged();
    emit itemsChanged();
    if (allRequiredDone())
        emit pathsResolved();
    migrateDiarizationEmbedding();

    // Fetched once in the life of this object. The started flag stays unset while the network is
    // not allowed, so a later checkStatus() can still do it. Both flags are set before the call,
    // so an answer that came at once would still clear the right state.
    if (!m_configFetchStarted && m_networkAllowed) {
        m_configFetchStarted = true;
        m_configFetchInFlight = true;
        fetchRemoteConfig([this](bool) { onConfigAnswered(); });
    }
}

// Reached whether the fetch succeeded or not, so an automatic run that waited for the answer is
// not left hanging. The flags are cleared first, so that beginAutoRun() no longer finds a fetch in
// flight and the same run is not started twice.
void ModelSetupManager::onConfigAnswered()
{
    m_configFetchInFlight = false;
    if (m_autoRunDeferred) {
        m_autoRunDeferred = false;
        beginAutoRun();
    }
}

// An item already Done is not excused by the old speaker models. A missing diar_embedding is
// excused while the legacy file can stand in for it, and a missing diar_embedding_call once either
// general voice model exists, so an older install is not sent back to setup. Of a role only the
// selected variant counts: with whisper_medium chosen, whisper_model may be absent.
bool ModelSetupManager::isRequired(const DownloadItem &item) const
{
    if (item.optional)
        return false;
    const QString legacy = legacyDiarizationEmbeddingPath();
    if (item.id == QLatin1String("diar_embedding") && item.status != Done && fileExists(legacy))
        return false;
    if (item.id == QLatin1String("diar_embedding_call") && item.status != Done
        && (fileExists(appDataDir() + kCamPlusPlusFile) || fileExists(legacy)))
        return false;
    if (item.role.isEmpty())
        return true;
    return item.id == selectedIdForRole(item.role);
}

bool ModelSetupManager::allRequiredDone() const
{
    // An empty list means checkStatus() has not run yet, which must not read as everything being
    // in place.
    if (m_items.isEmpty())
        return false;
    for (const DownloadItem &item : m_items) {
        if (isRequired(item) && item.status != Done)
            return false;
    }
    return true;
}

// Not the plain opposite of allRequiredDone(): on an empty list both are false, so setup is not
// asked for before the files have been looked at.
bool ModelSetupManager::setupRequired() const
{
    for (const DownloadItem &item : m_items) {
        if (isRequired(item) && item.status != Done)
            return true;
    }
    return false;
}

bool ModelSetupManager::allComplete() const
{
    return allRequiredDone();
}

// The size of the file a row describes, in whole MB; 0 while it is not known. A size given
// for an earlier file is not this one's, nor the catalogue's of the user's own file: then
// the installed file's own, or the length the download announced.
static int shownSizeMB(const ModelSetupManager::DownloadItem &item)
{
    const bool installed = item.status == ModelSetupManager::Done;
    const bool usersFile = installed && !item.localFile.isEmpty();
    if (!usersFile && !item.sizeOfEarlierFile && item.sizeMB > 0)
        return item.sizeMB;
    // Adding half a MiB before the division rounds to the nearest: 1,600,000 bytes gives 2. A
    // small file of 400,000 bytes would come to 0, which means unknown, and is therefore lifted to
    // 1.
    const qint64 bytes = installed ? QFileInfo(usersFile ? item.localFile : item.path).size() : item.bytesExpected;
    return bytes > 0 ? int(qMax<qint64>(1, (bytes + 524288) / 1048576)) : 0;
}

// What every row shown for an item starts with.
static QVariantMap itemRow(const ModelSetupManager::DownloadItem &item, double progress)
{
    // The status sent is Failed whenever showsFailure() says so, even where the stored status is
    // another. Texts are translated while the row is built, so rows have to be fetched again after
    // a change of language.
    return QVariantMap{
        {QStringLiteral("id"), item.id},
        {QStringLiteral("name"), translated(item.name)},
        {QStringLiteral("description"), translated(item.description)},
        {QStringLiteral("sizeMB"), shownSizeMB(item)},
        // What came so far, for a row whose size is not known yet.
        {QStringLiteral("bytesReceived"), double(item.bytesReceived)},
        {QStringLiteral("status"), int(item.showsFailure() ? ModelSetupManager::Failed : item.status)},
        {QStringLiteral("progress"), progress},
        {QStringLiteral("error"), item.error.toString()},
    };
}

// The selected speech model goes first, then the list order decides, so with the summary and
// speech models both failed the speech model is named. The name, error, cause and id getters each
// ask anew; read them together, or a change in between may make them describe different items.
const ModelSetupManager::DownloadItem *ModelSetupManager::failedRequiredItem() const
{
    const DownloadItem *speech = item(selectedIdForRole(kWhisper));
    if (speech && speech->showsFailure())
        return speech;
    for (const DownloadItem &entry : m_items) {
        if (entry.showsFailure() && isRequired(entry))
            return &entry;
    }
    return nullptr;
}

QString ModelSetupManager::failedModelName() const
{
    const DownloadItem *failed = failedRequiredItem();
    return failed ? translated(failed->name) : QString();
}

QString ModelSetupManager::failedModelError() const
{
    const DownloadItem *failed = failedRequiredItem();
    return failed ? failed->error.toString() : QString();
}

// `reason` without the "Download failed: " it may start with, also where the note that the
// bytes so far are kept follows it.
static TranslatableText withoutDownloadFailed(const TranslatableText &reason)
{
    // Messages are matched by their source text, so the literals here must stay word for word the
    // same as where the errors are made. A changed text is not recognised and keeps its prefix.
    // For example, "Download failed: HTTP 404" becomes "HTTP 404".
    constexpr const char *context = "ModelSetupManager";
    if (reason.says(context, "Download failed: %1"))
        return reason.argument(0);
    if (reason.says(context, "Download failed: HTTP %1"))
        return TranslatableText(nullptr, "HTTP %1", {reason.argument(0)});
    // The note wraps another message as its argument, so that one is stripped by a call to this
    // same function and put back. Its final stop is dropped because the note sets a stop of its
    // own right after it.
    if (reason.says(context, "%1. What was downloaded so far is kept, and the next try continues from there."))
        return reason.withArgument(0, TranslatableText::withoutFinalStop(withoutDownloadFailed(reason.argument(0))));
    return reason;
}

QString ModelSetupManager::failedModelCause() const
{
    const DownloadItem *failed = failedRequiredItem();
    return failed ? withoutDownloadFailed(failed->error).toString() : QString();
}

QString ModelSetupManager::failedModelId() const
{
    const DownloadItem *failed = failedRequiredItem();
    return failed ? failed->id : QString();
}

bool ModelSetupManager::speechModelFailed() const
{
    const DownloadItem *speech = item(selectedIdForRole(kWhisper));
    return speech && speech->showsFailure();
}

QVariantList ModelSetupManager::itemsVariant() const
{
    QVariantList list;
    for (const DownloadItem &item : m_items) {
        // While no length has been announced the fraction stays 0, or 1 for an installed model,
        // which avoids a division by zero.
        double progress = item.status == Done ? 1.0 : 0.0;
        if (item.bytesExpected > 0)
            progress = double(item.bytesReceived) / double(item.bytesExpected);
        QVariantMap row = itemRow(item, progress);
        row.insert(QStringLiteral("failureReason"), item.showsFailure() ? item.failureReason : QString());
        row.insert(QStringLiteral("downloadHelps"), downloadHelps(item));
        row.insert(QStringLiteral("isStale"), item.isStale);
        row.insert(QStringLiteral("availableName"), item.availableName);
        row.insert(QStringLiteral("availableSizeMB"), item.availableSizeMB);
        row.insert(QStringLiteral("optional"), item.optional);
        row.insert(QStringLiteral("role"), item.role);
        row.insert(QStringLiteral("required"), isRequired(item));
        row.insert(QStringLiteral("group"), item.group);
        list.append(row);
    }
    return list;
}

// What is still to come: while a run goes on, every item it set out to fetch (one that
// came in it stays counted, so the bar does not go back), else the required models not
// in place. Models installed before are no part of it.
bool ModelSetupManager::toCome(const DownloadItem &item) const
{
    if (m_isDownloading)
        return m_runItemIds.contains(item.id);
    return isRequired(item) && item.status != Done;
}

// Each item to come is weighted by its size. With a 466 MB model done and a 1280 MB one half
// received, the result is (466 + 640) / 1746, about 0.63.
double ModelSetupManager::totalProgress() const
{
    double done = 0;
    double total = 0;
    bool any = false;
    for (const DownloadItem &item : m_items) {
        if (!toCome(item))
            continue;
        any = true;
        // The item's share of the bar: its size, where a size given for an earlier file
        // stands in until the length is announced, so the bar does not go back then. What
        // is done of it follows the file's own bytes: a larger file than that size does
        // not fill its share before it is in.
        const qint64 weight = item.sizeMB > 0 ? qint64(item.sizeMB) * 1048576 : item.bytesExpected;
        // With neither a size nor an announced length the item can't be weighed and is left out of
        // the sum. It has already set `any`, so if no other item has a size either, the bar shows
        // 0 and not 1.
        if (weight < 1)
            continue;
        total += double(weight);
        if (item.status == Done)
            done += double(weight);
        else if (item.bytesExpected > 0)
            done += double(weight) * qBound(0.0, double(item.bytesReceived) / double(item.bytesExpected), 1.0);
        else
            done += double(qMin(weight, item.bytesReceived));
    }
    if (!any)
        return 1.0;
    if (total <= 0)
        return 0.0;
    // Whole only once every byte is in: a percentage rounded up must not read 100.
    return done < total ? qMin(done / total, 0.99) : 1.0;
}

// Several items can lead to the same addition: the three speaker models give a single "speakers".
// Items of a run that are already in are left out here, although toCome() still counts them for
// the bar.
QStringList ModelSetupManager::comingAdditions() const
{
    QStringList additions;
    const auto add = [&additions](const QString &what) {
        if (!additions.contains(what))
            additions.append(what);
    };
    for (const DownloadItem &item : m_items) {
        if (!toCome(item) || item.status == Done)
            continue;
        if (item.role == kWhisper)
            add(QStringLiteral("transcripts"));
        else if (item.role == kLlama)
            add(QStringLiteral("summaries"));
        else if (item.group == kDiarization)
            add(QStringLiteral("speakers"));
    }
    return additions;
}

bool ModelSetupManager::anyModelStale() const
{
    for (const DownloadItem &item : m_items) {
        if (item.isStale)
            return true;
    }
    return false;
}

// A group with no items, such as a misspelt name or a list not yet built, is not ready.
bool ModelSetupManager::groupReady(const QString &group) const
{
    bool any = false;
    for (const DownloadItem &item : m_items) {
        if (item.group != group)
            continue;
        any = true;
        if (item.status != Done)
            return false;
    }
    return any;
}

// Unlike totalProgress(), installed items count too, and an announced length goes before the
// catalogue's size. With only the 6 MB segmentation model of the 6, 30 and 40 MB speaker models in
// place and no lengths announced, the result is 6 / 76, about 0.08.
double ModelSetupManager::groupProgress(const QString &group) const
{
    double done = 0;
    double total = 0;
    for (const DownloadItem &item : m_items) {
        if (item.group != group)
            continue;
        const qint64 weight = item.bytesExpected > 0 ? item.bytesExpected : qint64(item.sizeMB) * 1048576;
        total += double(weight);
        done += item.status == Done ? double(weight) : double(qMin(weight, item.bytesReceived));
    }
    return total > 0 ? done / total : 0.0;
}

bool ModelSetupManager::roleReady(const QString &role) const
{
    const DownloadItem *it = item(selectedIdForRole(role));
    return it && it->status == Done;
}

// The index is checked as well as the flag, so a run with no current row gives an empty name.
QString ModelSetupManager::activeDownloadName() const
{
    if (!m_isDownloading || m_activeIndex < 0 || m_activeIndex >= m_items.size())
        return {};
    return translated(m_items[m_activeIndex].name);
}

double ModelSetupManager::itemProgress(const QString &id) const
{
    const DownloadItem *it = item(id);
    if (!it)
        return 0.0;
    if (it->status == Done)
        return 1.0;
    return it->bytesExpected > 0 ? double(it->bytesReceived) / double(it->bytesExpected) : 0.0;
}

// Gives the stored status, where the rows from itemRow() may show Failed instead because of
// showsFailure(). An unknown id gives -1.
int ModelSetupManager::itemStatus(const QString &id) const
{
    const DownloadItem *it = item(id);
    return it ? int(it->status) : -1;
}

QString ModelSetupManager::itemError(const QString &id) const
{
    const DownloadItem *it = item(id);
    return it ? it->error.toString() : QString();
}

QString ModelSetupManager::itemInstalledSha256(const QString &id) const
{
    const DownloadItem *it = item(id);
    return it ? it->localSha256 : QString();
}

// Looks at the disk and the damage marks at the moment of the call, whereas roleReady() relies on
// the status set earlier.
bool ModelSetupManager::variantInstalled(const QString &id) const
{
    const DownloadItem *it = item(id);
    return it && fileInstalled(*it);
}

QString ModelSetupManager::variantName(const QString &id) const
{
    const DownloadItem *it = item(id);
    return it ? translated(it->name) : QString();
}

// The user's file goes before the catalogue's path. Nothing checks that the file exists, so the
// path may be one that is still to be downloaded; ask variantInstalled() for that. The two role
// getters below follow the same rule.
QString ModelSetupManager::resolvedPathForVariant(const QString &id) const
{
    const DownloadItem *it = item(id);
    if (!it)
        return {};
    return it->localFile.isEmpty() ? it->path : it->localFile;
}

QString ModelSetupManager::resolvedWhisperModelPath() const
{
    const DownloadItem *it = item(selectedIdForRole(kWhisper));
    return it ? (it->localFile.isEmpty() ? it->path : it->localFile) : QString();
}

QString ModelSetupManager::resolvedLlamaModelPath() const
{
    const DownloadItem *it = item(selectedIdForRole(kLlama));
    return it ? (it->localFile.isEmpty() ? it->path : it->localFile) : QString();
}

QString ModelSetupManager::resolvedDiarizationSegmentationPath() const
{
    const DownloadItem *it = item(QStringLiteral("diar_segmentation"));
    if (it && !it->localFile.isEmpty())
        return it->localFile;
    return appDataDir() + kSegmentationFile;
}

// Tried in order: the user's file, CAM++, then the legacy model. If none exists the CAM++ path is
// returned, as that is where a download will put it. The step to the legacy file is what lets
// isRequired() do without diar_embedding.
QString ModelSetupManager::resolvedDiarizationEmbeddingPath() const
{
    const DownloadItem *it = item(QStringLiteral("diar_embedding"));
    if (it && !it->localFile.isEmpty())
        return it->localFile;
    const QString campp = appDataDir() + kCamPlusPlusFile;
    if (fileExists(campp))
        return campp;
    const QString legacy = legacyDiarizationEmbeddingPath();
    if (fileExists(legacy))
        return legacy;
    return campp;
}

// Unlike the other getters this one returns a path only when the model is Done and its file is
// there now. An empty result therefore tells the caller that there is no separate voice model for
// calls.
QString ModelSetupManager::resolvedCallEmbeddingPath() const
{
    const DownloadItem *it = item(QStringLiteral("diar_embedding_call"));
    if (!it || it->status != Done)
        return {};
    const QString path = it->localFile.isEmpty() ? it->path : it->localFile;
    return fileExists(path) ? path : QString();
}

bool ModelSetupManager::usingLegacyDiarizationEmbedding() const
{
    return resolvedDiarizationEmbeddingPath() == legacyDiarizationEmbeddingPath();
}

// ---------------------------------------------------------------------------
// Legacy speaker model

void ModelSetupManager::migrateDiarizationEmbedding()
{
    // Two kinds of older install are brought up to date here. One with the legacy voice model gets
    // CAM++ in the background; one with complete speaker models but no call model gets that one.
    // Both share a single download of the diarization group.
    const QString legacy = legacyDiarizationEmbeddingPath();
    const DownloadItem *embedding = item(QStringLiteral("diar_embedding"));
    bool schedule = false;
    if (fileExists(legacy)) {
        // With a voice model of the user's own in use, neither the legacy file is removed nor a
        // replacement fetched.
        if (!embedding || !embedding->localFile.isEmpty())
            return;
        // The legacy file goes only once CAM++ is Done. Removed earlier, it would leave speaker
        // recognition without a voice model until the download ended.
        if (embedding->status == Done) {
            if (QFile::remove(legacy))
                log(Logger::INFO, QStringLiteral("ModelSetupManager: CAM++ speaker model installed, removed the "
                                                 "old ERes2Net model"));
        } else if (!m_isDownloading && !m_backgroundDownloadStarted && m_networkAllowed) {
            log(Logger::INFO, QStringLiteral("ModelSetupManager: downloading the CAM++ speaker model in the "
                                             "background (replaces ERes2Net)"));
            schedule = true;
        }
    } else {
        const DownloadItem *segmentation = item(QStringLiteral("diar_segmentation"));
        const DownloadItem *call = item(QStringLiteral("diar_embedding_call"));
        // Both other speaker models must be in place, so a new install still in setup is not
        // caught by this. A failed call model is not tried again from here, or each checkStatus()
        // could start the same failing download.
        if (segmentation && embedding && call && segmentation->status == Done && embedding->status == Done
            && call->status != Done && call->status != Failed && !m_isDownloading && !m_backgroundDownloadStarted
            && m_networkAllowed) {
            log(Logger::INFO,
                QStringLiteral("ModelSetupManager: downloading the call voice model (TitaNet) in the background"));
            schedule = true;
        }
    }
    if (!schedule)
        return;
    // Set before the timer fires, so a second checkStatus() in the meantime does not queue the
    // download again.
    m_backgroundDownloadStarted = true;
    // Put off to the event loop so that checkStatus() ends before a run starts. Another run may
    // have begun by then; the flag is then taken back, so that a later check can schedule the
    // download again.
    QTimer::singleShot(0, this, [this] {
        if (m_isDownloading) {
            m_backgroundDownloadStarted = false;
            return;
        }
        startOptionalDownloads(kDiarization);
    });
}

// ---------------------------------------------------------------------------
// Choice

QString ModelSetupManager::selectedIdForRole(const QString &role) const
{
    // A stored id counts only if the list has an item with that id and role; otherwise the default
    // is used and the setting is left as it is. Before the first checkStatus() the list is empty,
    // so the default is returned even when another choice is stored.
    const QString stored = NativeSettings().value(QStringLiteral("models/selected/%1").arg(role)).toString();
    if (!stored.isEmpty()) {
        const DownloadItem *it = item(stored);
        if (it && it->role == role)
            return stored;
    }
    if (role == kWhisper)
        return QStringLiteral("whisper_model");
    if (role == kLlama)
        return QStringLiteral("llama_model");
    return {};
}

// An id the list does not contain gives an empty string, which applyInitialWhisperSelection()
// takes as no recommendation.
QString ModelSetupManager::recommendedWhisperId() const
{
    const QString id = ModelRecommendation::whisperIdFor(ModelRecommendation::thisMachine(false));
    return indexOf(id) >= 0 ? id : QString();
}

// Ranks from 0 for whisper_model to 2 for whisper_large_v3_turbo. An unknown id gets -1 and so
// sorts below them all.
int ModelSetupManager::whisperRank(const QString &id) const
{
    static const QStringList order{QStringLiteral("whisper_model"), QStringLiteral("whisper_medium"),
                                   QStringLiteral("whisper_large_v3_turbo")};
    return int(order.indexOf(id));
}

QVariantList ModelSetupManager::variantsForRole(const QString &role) const
{
    QVariantList list;
    const QString selected = selectedIdForRole(role);
    for (const DownloadItem &item : m_items) {
        // The speaker models have an empty role, so without the second test an empty argument
        // would list them as variants of one another.
        if (item.role != role || role.isEmpty())
            continue;
        QVariantMap row =
            itemRow(item, item.bytesExpected > 0 ? double(item.bytesReceived) / double(item.bytesExpected) : 0.0);
        row.insert(QStringLiteral("installed"), fileInstalled(item));
        row.insert(QStringLiteral("selected"), item.id == selected);
        row.insert(QStringLiteral("legacy"), item.id == QLatin1String("whisper_medium"));
        list.append(row);
    }
    return list;
}

// Reads the setting itself, because selectedIdForRole() falls back to a default and can't tell a
// choice from none.
bool ModelSetupManager::whisperSelectionStored()
{
    return !NativeSettings().value(QStringLiteral("models/selected/whisper")).toString().isEmpty();
}

// Decides once: after the choice is stored, later calls return an empty string and change nothing.
// A new install with whisper_large_v3_turbo recommended gets that; with ggml-small.bin already on
// disk, or no recommendation, it gets whisper_model. The default is stored too, so a later
// recommendation does not switch the model.
QString ModelSetupManager::applyInitialWhisperSelection(bool existingInstall, const QString &recommendedId)
{
    if (whisperSelectionStored())
        return {};
    const bool existing = existingInstall || fileExists(appDataDir() + QStringLiteral("/models/ggml-small.bin"));
    const QString choice = !existing && !recommendedId.isEmpty() ? recommendedId : QStringLiteral("whisper_model");
    NativeSettings().setValue(QStringLiteral("models/selected/whisper"), choice);
    Logger::instance()->log(Logger::INFO,
                            QStringLiteral("[ModelSetup] first whisper choice: %1 (%2)")
                                .arg(choice, existing ? QStringLiteral("existing install")
                                                      : QStringLiteral("new install")),
                            QStringLiteral(__FILE__));
    return choice;
}

// Call it only after the new choice is written, since listeners that ask back get their answer
// from the settings. The index is not checked here; both callers have done so.
void ModelSetupManager::emitSelectionSignals(int index)
{
    const DownloadItem &item = m_items[index];
    if (!item.localSha256.isEmpty())
        emit modelHashComputed(item.id, item.localSha256);
    emit selectionChanged();
    emit itemsChanged();
    emit setupStateChanged();
    emit totalProgressChanged();
    emit allCompleteChanged();
}

void ModelSetupManager::selectVariant(const QString &role, const QString &id)
{
    const int index = indexOf(id);
    if (index < 0 || m_items[index].role != role) {
        log(Logger::WARNING, QStringLiteral("[ModelSetup] selectVariant(%1, %2) ignored — no such variant").arg(role, id));
        return;
    }
    // Choosing the current model again does nothing, so this is no way to retry its failed
    // download.
    if (id == selectedIdForRole(role))
        return;
    NativeSettings().setValue(QStringLiteral("models/selected/%1").arg(role), id);
    log(Logger::INFO, QStringLiteral("[ModelSetup] %1 model switched to %2").arg(role, id));
    emitSelectionSignals(index);
    // An installed variant can be loaded at once. A missing one is fetched only if no run is going
    // on; chooseWhisperDuringSetup() covers a change during a run by cancelling it first.
    if (fileInstalled(m_items[index]))
        emit pathsResolved();
    else if (!m_isDownloading)
        startDownloads(QString());
}

void ModelSetupManager::chooseWhisperDuringSetup(const QString &id)
{
    const int index = indexOf(id);
    if (index < 0 || m_items[index].role != kWhisper || id == selectedIdForRole(kWhisper))
        return;
    if (!m_isDownloading) {
        selectVariant(kWhisper, id);
        return;
    }
    // The run was set up for the old choice, so it is stopped before the new one is stored; from
    // then on isRequired() answers for the new model.
    cancelDownloads();
    NativeSettings().setValue(QStringLiteral("models/selected/whisper"), id);
    log(Logger::INFO, QStringLiteral("[ModelSetup] whisper model chosen during setup: %1").arg(id));
    emitSelectionSignals(index);
    if (fileInstalled(m_items[index]))
        emit pathsResolved();
    // Started from the event loop, so that the cancelled run can wind down first. Both conditions
    // are asked again then, as a listener may have started a run already. Even with the chosen
    // model installed a download follows if another required model is missing.
    QTimer::singleShot(0, this, [this] {
        if (!m_isDownloading && setupRequired())
            startDownloads(m_hubToken);
    });
}
