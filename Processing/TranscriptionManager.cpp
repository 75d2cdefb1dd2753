/*
 * Takes transcription requests and settings on the main thread and passes them to a worker on a
 * thread of its own. New tasks and configuration copies are posted to that thread, while
 * cancellations call the worker directly. The configuration lives in m_config behind a read-write
 * lock, and the setters all go through changeConfig, which edits it, posts a copy and announces
 * the change. The worker's signals are passed on to listeners under the ids that transcribe
 * returned. Helpers clean up the vocabulary list and locate the voice-activity model.
 */
#include "Processing/TranscriptionManager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QLocale>
#include <QMetaObject>
#include <QRegularExpression>
#include <QThread>
#include <QVariantMap>

#include "Setup/ComputeDevices.h"
#include "Processing/TranscriptionWorker.h"
#include "Setup/EnginePolicy.h"
#include "Utils/Logger.h"
#include "Utils/WorkerThread.h"
#include "Utils/SystemInfo.h"

namespace {

const QString kVadFile = QStringLiteral("ggml-silero-v6.2.0.bin");
constexpr int kVocabularyChars = 450;

} // namespace

QStringList Vocabulary::terms(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[\\n\\r,;]+"));
    QStringList out;
    for (const QString &part : text.split(separators, Qt::SkipEmptyParts)) {
        // simplified also collapses inner white space, so "Foo,  foo ;Bar  Baz" yields "Foo" and
        // "Bar Baz". A part made of spaces alone survives the split and is dropped by the check
        // below.
        const QString term = part.simplified();
        if (term.isEmpty())
            continue;
        if (!out.contains(term, Qt::CaseInsensitive))
            out.append(term);
    }
    return out;
}

QString joinVocabularyTerms(const QString &text, int maxLength)
{
    QString joined;
    for (const QString &term : Vocabulary::terms(text)) {
        const QString next = joined.isEmpty() ? term : joined + QStringLiteral(", ") + term;
        // With maxLength 10, "alpha, beta, x" stops at "alpha": adding "beta" would make 11
        // characters, and "x" is not tried although "alpha, x" would fit.
        if (next.size() > maxLength)
            break;
        joined = next;
    }
    return joined;
}

QStringList TranscriptionManager::vadModelCandidates(const QString &programFolder)
{
    return {programFolder + QStringLiteral("/../share/tolvan/") + kVadFile,
            programFolder + QStringLiteral("/resources/") + kVadFile,
            programFolder + QLatin1Char('/') + kVadFile};
}

QString TranscriptionManager::findVadModel(const QString &programFolder)
{
    for (const QString &candidate : vadModelCandidates(programFolder)) {
        const QFileInfo info(candidate);
        // The existence check comes first because canonicalFilePath is empty for a missing file.
        // For a real one it resolves the ".." of the first candidate and any symbolic links. An
        // empty result means that no candidate exists.
        if (info.isFile())
            return info.canonicalFilePath();
    }
    return QString();
}

// Needs the QCoreApplication to exist, since the model search starts from the program's folder.
// The model path stays empty until setModelPath, or a task's own override, supplies one.
WhisperConfig TranscriptionManager::initialConfig()
{
    WhisperConfig config;
    config.modelPath.clear();
    config.maxThreads = 0;
    config.useGpu = !EnginePolicy::forceCpu();
    config.language = QStringLiteral("auto");
    config.translate = false;
    config.vadModelPath = findVadModel(QCoreApplication::applicationDirPath());
    return config;
}

// m_worker is built from m_config, so m_config must be declared before it in the class; the
// declaration order decides this, not the order written here.
TranscriptionManager::TranscriptionManager(QObject *parent)
    : TaskManager({.stateFirst = true, .debugLines = true}, parent)
    , m_config(initialConfig())
    , m_worker(QString(), m_config)
{
    qDebug().noquote() << "  VAD model:        " << (m_config.vadModelPath.isEmpty() ? QStringLiteral("none") : Logger::pathTag(m_config.vadModelPath));
    qDebug().noquote() << "[TRANSCRIPTION MANAGER] Configuration:";
    qDebug().noquote() << "  Model path:       " << Logger::pathTag(m_config.modelPath);
    qDebug().noquote() << "  Threads:          " << SystemInfo::inferenceThreads(m_config.maxThreads);
    qDebug().noquote() << "  GPU mode:         " << (m_config.useGpu ? QStringLiteral("GPU (Vulkan)") : QStringLiteral("CPU only"));

    TranscriptionWorker *worker = m_worker.get();
    // The connections are made before the thread starts, so no signal from the worker can be
    // missed.
    follow(worker);
    connect(worker, &TranscriptionWorker::taskStep, this, &TranscriptionManager::taskStep);
    connect(worker, &TranscriptionWorker::taskSegments, this, &TranscriptionManager::taskSegments);
    connect(worker, &TranscriptionWorker::taskCheckpoint, this, &TranscriptionManager::taskCheckpoint);
    connect(worker, &TranscriptionWorker::taskCompleted, this, &TranscriptionManager::onWorkerTaskCompleted);
    m_worker.start();
    m_worker.post(&TranscriptionWorker::start);
    qDebug() << "Worker thread started";
}

TranscriptionManager::~TranscriptionManager()
{
    // The stop is asked directly: a blocking call here would wait behind a run
    // (or a GPU trial load) without any bound.
    if (!m_worker.stop(kStopWaitMs, QString(), QString()))
        qWarning() << "[TranscriptionManager] worker thread did not stop in time";
    qDebug() << "TranscriptionManager destroyed";
}

QString TranscriptionManager::transcribe(const QString &inputPath, const QString &outputPath, int format,
                                         const QString &modelPathOverride, const QString &languageOverride)
{
    return transcribe(inputPath, outputPath, format, modelPathOverride, languageOverride, TranscriptCheckpoint());
}

QString TranscriptionManager::transcribe(const QString &inputPath, const QString &outputPath, int format,
                                         const QString &modelPathOverride, const QString &languageOverride,
                                         const TranscriptCheckpoint &checkpoint)
{
    // format must be the integer value of a TranscriptionTask::OutputFormat, because the cast
    // accepts any number.
    TranscriptionTask task(inputPath, outputPath, TranscriptionTask::OutputFormat(format));
    task.modelPathOverride = modelPathOverride;
    task.languageOverride = languageOverride;
    task.checkpoint = checkpoint;
    // The id is registered before the task is posted, so the worker's first signal about it cannot
    // come ahead of the registration.
    addTask(task.id);
    qDebug() << "Creating transcription task:" << "ID:" << task.id << "Input:" << Logger::pathTag(inputPath)
             << "Output:" << Logger::pathTag(outputPath) << "Format:" << format;
    // The task is captured by value because the lambda runs later on the worker thread, when this
    // function has returned. The id goes back to the caller at once, before any work is done.
    m_worker.post([worker = m_worker.get(), task] { worker->enqueueTask(task); });
    return task.id;
}

QVariantList TranscriptionManager::spokenLanguages() const
{
    static const char *const codes[] = {"en", "de", "fr", "es", "pt", "it", "nl", "sv", "da", "no", "fi",
                                        "pl", "cs", "uk", "ru", "tr", "ar", "he", "hi", "ja", "ko", "zh"};
    QVariantList out;
    out.append(QVariantMap{{QStringLiteral("code"), QStringLiteral("auto")},
                           {QStringLiteral("name"), tr("Detect automatically")}});
    for (const char *c : codes) {
        const QString code = QString::fromLatin1(c);
        // Only the name lookup uses "nb"; the entry handed out keeps the code "no".
        QString name = QLocale(code == QLatin1String("no") ? QStringLiteral("nb") : code).nativeLanguageName();
        // Many languages write their own name in lower case, so "français" becomes "Français". The
        // check is needed because an empty name has no first character to replace.
        if (!name.isEmpty())
            name[0] = name.at(0).toUpper();
        out.append(QVariantMap{{QStringLiteral("code"), code}, {QStringLiteral("name"), name}});
    }
    return out;
}

void TranscriptionManager::cancelTask(const QString &taskId)
{
    qDebug() << "Cancelling task:" << taskId;
    // A posted cancel would wait behind the very run it should end, so the call is made from this
    // thread and the worker's mutex protects its queue. It can overtake the posted enqueueTask of
    // the same id, which the worker then drops on arrival.
    m_worker->cancelTask(taskId);
}

void TranscriptionManager::cancelAll()
{
    qDebug() << "Cancelling all tasks";
    m_worker->cancelAll();
}

void TranscriptionManager::releaseModelWhenIdle()
{
    // Posted, so the unload happens on the worker's thread; the worker ignores the request when a
    // job is running or waiting.
    m_worker.post(&TranscriptionWorker::releaseModelIfIdle);
}

// The inner block releases the write lock before the rest runs. pushConfig reads through config(),
// which takes the same non-recursive lock and would deadlock, as would a directly connected
// configChanged listener that calls maxThreads().
template<typename Change>
void TranscriptionManager::changeConfig(Change change)
{
    {
        QWriteLocker lock(&m_configLock);
        change(m_config);
    }
    pushConfig();
    emit configChanged();
}

void TranscriptionManager::pushConfig()
{
    // The copy is made here, when the lambda is created, so the worker receives the settings as of
    // this change and does not touch m_config from its own thread.
    m_worker.post([worker = m_worker.get(), copy = config()] { worker->updateConfig(copy); });
}

void TranscriptionManager::setModelPath(const QString &path)
{
    changeConfig([&](WhisperConfig &c) { c.modelPath = path; });
}

void TranscriptionManager::setMaxThreads(int threads)
{
    changeConfig([&](WhisperConfig &c) { c.maxThreads = threads; });
}

void TranscriptionManager::setLanguage(const QString &language)
{
    changeConfig([&](WhisperConfig &c) { c.language = language; });
}

void TranscriptionManager::setVocabulary(const QString &vocabulary)
{
    const QString joined = joinVocabularyTerms(vocabulary, kVocabularyChars);
    // "alpha; beta" is passed on as "alpha, beta." The full stop comes on top of kVocabularyChars,
    // and an empty list stays empty instead of becoming a lone full stop.
    changeConfig([&](WhisperConfig &c) { c.vocabulary = joined.isEmpty() ? QString() : joined + QLatin1Char('.'); });
}

void TranscriptionManager::setTranslateToEnglish(bool translate)
{
    changeConfig([&](WhisperConfig &c) { c.translate = translate; });
}

void TranscriptionManager::setGpuEnabled(bool enabled)
{
    changeConfig([&](WhisperConfig &c) { c.useGpu = enabled; });
}

void TranscriptionManager::setComputeDevice(const QString &device)
{
    // The automatic choice is made by the engine when a job loads its model, so
    // that start-up does not load the GPU modules for it.
    if (device.isEmpty() || device == QLatin1String("auto")) {
        // An earlier explicit choice has to be cleared completely, and useGpu restored from the
        // policy, since choosing a device without a backend had set it to false.
        changeConfig([](WhisperConfig &c) {
            c.computeDevice.clear();
            c.card.clear();
            c.useGpu = !EnginePolicy::forceCpu();
        });
        Logger::instance()->log(Logger::INFO, QStringLiteral("Transcription device: automatic, chosen by the first job"),
                                QStringLiteral("Processing/TranscriptionManager"));
        return;
    }
    // Both are resolved before changeConfig takes the write lock, so readers of the configuration
    // do not wait for the lookup.
    const QString backend = ComputeDevices::effectiveBackend(device);
    const QString card = ComputeDevices::effectiveCard(device);
    // Backend, card and useGpu change under one lock and cause one configChanged, so no reader
    // sees a new backend with the old card. An empty backend means the CPU.
    changeConfig([&](WhisperConfig &c) {
        c.computeDevice = backend;
        c.card = card;
        c.useGpu = !backend.isEmpty();
    });
    Logger::instance()->log(Logger::INFO,
                            QStringLiteral("Transcription device: %1 -> %2%3")
                                .arg(device, ComputeDevices::describe(backend),
                                     card.isEmpty() ? QString() : QStringLiteral(", %1 first").arg(card)),
                            QStringLiteral("Processing/TranscriptionManager"));
}

int TranscriptionManager::maxThreads() const
{
    QReadLocker lock(&m_configLock);
    return m_config.maxThreads;
}

WhisperConfig TranscriptionManager::config() const
{
    QReadLocker lock(&m_configLock);
    return m_config;
}

void TranscriptionManager::onWorkerTaskCompleted(const QString &taskId, const TranscriptionResult &result)
{
    // The manager's own bookkeeping is done before listeners hear of the result.
    noteCompleted(taskId);
    emit taskCompleted(taskId, result);
    qDebug() << "Task completed:" << taskId << "chars:" << result.text.size() << "segments:" << result.segments.size();
}
