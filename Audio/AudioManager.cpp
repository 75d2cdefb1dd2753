/*
 * Drives a recording from the start request to the saved file. A change of isActive reaches
 * onActiveChanged, which opens or closes the take; capture callbacks push samples into the writer,
 * whose part file is then finished on a background thread and announced by signals on the
 * manager's thread. m_captureState gates microphone samples, lost streams and retries, which count
 * only while it reads Recording. startMonitoring has to run first, since it makes the connection
 * that turns isActive into a take. Sources are stopped before the writer is released, and a
 * finished take's part file stays until confirmStored.
 */
#include "Audio/AudioManager.h"

#include "Audio/linux/PulseAudio.h"
#include "Audio/linux/SystemAudioCapture.h"
#include "Utils/AppSettings.h"
#include "Utils/LibraryPaths.h"
#include "Utils/Logger.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

// Half-width of the accepted window in nanoseconds: a capture time 5 s or more away from the
// writer's clock, on either side, is refused.
constexpr qint64 kMaxClockSkewNs = 5'000'000'000LL;

void logLine(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral(__FILE__));
}

QString stateName(int state)
{
    switch (state) {
    case AudioManager::Idle:
        return QStringLiteral("Idle");
    case AudioManager::Starting:
        return QStringLiteral("Starting");
    case AudioManager::Recording:
        return QStringLiteral("Recording");
    case AudioManager::Stopping:
        return QStringLiteral("Stopping");
    default:
        return QStringLiteral("?");
    }
}

// Lock-free maximum. A failed exchange reloads current, so the loop ends as soon as another thread
// has stored something at least as high: with 0.2 in the slot, raising to 0.5 while another thread
// stores 0.6 leaves 0.6.
void raisePeak(std::atomic<float> &slot, float peak)
{
    float current = slot.load();
    while (peak > current && !slot.compare_exchange_weak(current, peak)) {
    }
}

// A capture time is only trusted when it lies near the writer's clock.
qint64 trustedTime(qint64 hostTimeNs)
{
    // Zero and negative times give 0, the same value as a time outside the window, so the writer
    // is handed a single marker for "no usable time".
    if (hostTimeNs < 1)
        return 0;
    const qint64 diff = hostTimeNs - RecordingWriter::nowNs();
    return (diff < kMaxClockSkewNs && diff > -kMaxClockSkewNs) ? hostTimeNs : 0;
}

// Relative comparison to about one part in 10^12. Both values are shifted by 1 because levels rest
// at 0, where a relative test would demand exact equality: 0 against 1e-13 counts as unchanged, 0
// against 1e-6 as changed.
bool levelUnchanged(double stored, double value)
{
    const double a = stored + 1.0, b = value + 1.0;
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

} // namespace

// ---- system-audio sink ------------------------------------------------------

MacSystemAudioSink::MacSystemAudioSink(AudioManager *manager, RecordingWriter *writer, std::atomic<float> *peak)
    : m_manager(manager)
    , m_writer(writer)
    , m_peak(peak)
{
}

void MacSystemAudioSink::onSamples(const float *mono, size_t frames, qint64 hostTimeNs)
{
    // Held for the whole push, so detach cannot return while samples are still going into the
    // writer. After detach the pointer is null and late buffers are dropped.
    QMutexLocker lock(&m_mutex);
    if (m_writer)
        m_writer->push(RecordingWriter::System, mono, frames, trustedTime(hostTimeNs));
}

void MacSystemAudioSink::onPeak(float peak)
{
    // The mutex guards the pointer, not the value: publishLevels reads and clears the same slot
    // without it, which is why the slot is atomic.
    QMutexLocker lock(&m_mutex);
    if (m_peak)
        raisePeak(*m_peak, peak);
}

void MacSystemAudioSink::onStopped(const QString &reason)
{
    QMutexLocker lock(&m_mutex);
    if (m_manager) {
        QPointer<AudioManager> manager(m_manager);
        // Queued, never called directly: onSystemCaptureLost may end the take, which calls detach
        // and would lock this same non-recursive mutex again. Queuing also moves the work from the
        // capture's thread to the manager's.
        QMetaObject::invokeMethod(
            m_manager, [manager, reason] {
                if (manager)
                    manager->onSystemCaptureLost(reason);
            },
            Qt::QueuedConnection);
    }
}

// Once this returns, no callback can reach the manager, the writer or the peak through this sink.
// It has to run before the writer is released; a second call changes nothing.
void MacSystemAudioSink::detach()
{
    QMutexLocker lock(&m_mutex);
    m_manager = nullptr;
    m_writer = nullptr;
    m_peak = nullptr;
}

// ---- construction -----------------------------------------------------------

AudioManager::AudioManager(QObject *parent)
    : QObject(parent)
{
    m_levelTimer = new QTimer(this);
    m_levelTimer->setInterval(LevelIntervalMs);
    connect(m_levelTimer, &QTimer::timeout, this, &AudioManager::publishLevels);
    // Connected here, ahead of the connection startMonitoring makes, because slots run in
    // connection order: the silence counters are cleared before onActiveChanged opens the take.
    connect(this, &AudioManager::isActiveChanged, this, &AudioManager::resetMicSilence);
}

AudioManager::~AudioManager()
{
    m_isMonitoring.store(false);
    if (m_captureState.load() != Idle)
        keepPartForRecovery();
    // Destroying a std::thread that is still joinable terminates the program, and this one stores
    // its outcome through the manager's members, so the destructor waits for it.
    joinFinalizeThread();
}

// A take running at quit keeps its part file: the next start recovers it.
void AudioManager::keepPartForRecovery()
{
    m_levelTimer->stop();
    // onMicBuffer uses m_writer without a lock, so the microphone stream stops, and the sink lets
    // go of its pointer, before the writer is moved out.
    stopMicQueue();
    detachSink();
    std::unique_ptr<RecordingWriter> writer = std::move(m_writer);
    // Only the capture state changes; isActive is left alone, so onActiveChanged does not run and
    // no finishing pass is started for this take.
    m_captureState.store(Idle);
    if (!writer)
        return;
    // An error on stopping is logged and nothing more: the part is kept as long as it holds
    // frames.
    QString error;
    if (!writer->stop(&error))
        logLine(Logger::WARNING, QStringLiteral("[AudioManager] Writer reported: %1").arg(error));
    // Without a single frame there is nothing to recover at the next start, so the part is
    // discarded.
    if (writer->framesWritten() == 0) {
        writer->discard();
        return;
    }
    logLine(Logger::WARNING, QStringLiteral("[AudioManager] Quit during a recording: %1 kept, it is finished at the next start")
                                 .arg(Logger::pathTag(m_partPath)));
}

// ---- properties -------------------------------------------------------------

QString AudioManager::appName() const
{
    QReadLocker lock(&m_appNameLock);
    return m_appName;
}

void AudioManager::setAppName(const QString &name)
{
    // Compared and stored in trimmed form, so a name that differs only in surrounding spaces
    // raises no signal.
    const QString trimmed = name.trimmed();
    {
        QReadLocker lock(&m_appNameLock);
        if (m_appName == trimmed)
            return;
    }
    {
        QWriteLocker lock(&m_appNameLock);
        m_appName = trimmed;
    }
    // Emitted after the lock is released: a directly connected slot that calls appName() would
    // otherwise wait for a lock its own thread holds.
    emit appNameChanged();
}

void AudioManager::setIsActive(bool value)
{
    // exchange returns the previous value, so the signal fires once per real change even if two
    // threads set the same value together. After startMonitoring the take is opened or closed
    // inside this emit, before the setter returns.
    if (m_isActive.exchange(value) != value)
        emit isActiveChanged();
}

void AudioManager::setIsPause(bool value)
{
    if (m_isPause.exchange(value) != value)
        emit isPauseChanged();
}

// To throw a take away, set this before isActive goes false: finishMacRecording reads it while
// handling that change, and onActiveChanged clears it afterwards.
void AudioManager::setIsCanceled(bool value)
{
    if (m_isCanceled.exchange(value) != value)
        emit isCanceledChanged();
}

// Generates a getter and a setter for one string property. The setter compares under the read
// lock, stores under the write lock and emits with neither held, so slots may read the property
// back. Unlike setAppName it stores the text untrimmed.
#define TOLVAN_STRING_PROPERTY(getter, setter, member, lock, signal) \
    QString AudioManager::getter() const                              \
    {                                                                 \
        QReadLocker l(&lock);                                         \
        return member;                                                \
    }                                                                 \
    void AudioManager::setter(const QString &value)                   \
    {                                                                 \
        {                                                             \
            QReadLocker l(&lock);                                     \
            if (member == value)                                      \
                return;                                               \
        }                                                             \
        {                                                             \
            QWriteLocker l(&lock);                                    \
            member = value;                                           \
        }                                                             \
        emit signal();                                                \
    }

// Each of these strings has its own lock, so a reader of one never waits for a writer of another.
TOLVAN_STRING_PROPERTY(audioInputDeviceId, setAudioInputDeviceId, m_audioInputDeviceId, m_inputLock, audioInputDeviceIdChanged)
TOLVAN_STRING_PROPERTY(audioOutputDeviceId, setAudioOutputDeviceId, m_audioOutputDeviceId, m_outputLock, audioOutputDeviceIdChanged)
TOLVAN_STRING_PROPERTY(storageDirectory, setStorageDirectory, m_storageDirectory, m_storageLock, storageDirectoryChanged)
TOLVAN_STRING_PROPERTY(macValidationError, setMacValidationError, m_macValidationError, m_errorLock, macValidationErrorChanged)
#undef TOLVAN_STRING_PROPERTY

double AudioManager::micLevel() const
{
    QReadLocker lock(&m_levelLock);
    return m_micLevel;
}

double AudioManager::systemLevel() const
{
    QReadLocker lock(&m_levelLock);
    return m_systemLevel;
}

void AudioManager::setMicLevel(double value)
{
    // Float samples can go beyond full scale; a peak of 1.3 is published as 1.0.
    value = std::clamp(value, 0.0, 1.0);
    {
        QWriteLocker lock(&m_levelLock);
        if (levelUnchanged(m_micLevel, value))
            return;
        m_micLevel = value;
    }
    emit micLevelChanged();
}

void AudioManager::setSystemLevel(double value)
{
    value = std::clamp(value, 0.0, 1.0);
    {
        QWriteLocker lock(&m_levelLock);
        if (levelUnchanged(m_systemLevel, value))
            return;
        m_systemLevel = value;
    }
    emit systemLevelChanged();
}

// Neither this setter nor the inline getter takes a lock, unlike the strings above, so both belong
// on the manager's thread.
void AudioManager::setSystemAudioNotice(const QString &text)
{
    if (m_systemAudioNotice == text)
        return;
    m_systemAudioNotice = text;
    emit systemAudioNoticeChanged();
}

// A new mode opens or closes no source in a running take; startMacCapture reads it when the next
// take starts.
void AudioManager::setCaptureMode(int mode)
{
    if (m_captureMode.exchange(mode) != mode)
        emit captureModeChanged();
}

// recoverOrphanedRecordings uses this flag to choose between starting a part at once and queuing
// it, so it has to stay true from one queued part to the next.
void AudioManager::setFinalizing(bool value)
{
    if (m_isFinalizing.exchange(value) != value)
        emit isFinalizingChanged();
}

// ---- monitoring, levels, silence --------------------------------------------

void AudioManager::startMonitoring()
{
    qDebug().noquote() << "[AudioManager] ============ startMonitoring() called ============";
    qDebug().noquote() << "[AudioManager] Input device ID:" << audioInputDeviceId();
    qDebug().noquote() << "[AudioManager] Output device ID:" << audioOutputDeviceId();
    qDebug().noquote() << "[AudioManager] m_isMonitoring:" << (m_isMonitoring.load() ? "true" : "false");
    qDebug().noquote() << "[AudioManager] PulseAudio capture ready. Call setIsActive(true) to begin recording.";
    // A second connection would run onActiveChanged twice per change, so repeated calls connect
    // only once. No device is opened here.
    if (!m_monitoringConnected) {
        // Direct, so the start or stop is carried out within setIsActive, and its caller finds the
        // capture state already updated when it returns.
        connect(this, &AudioManager::isActiveChanged, this, &AudioManager::onActiveChanged, Qt::DirectConnection);
        connect(this, &AudioManager::isPauseChanged, this, &AudioManager::onPauseChanged);
        m_monitoringConnected = true;
    }
    qDebug().noquote() << "[AudioManager] PulseAudio monitoring active";
}

void AudioManager::onActiveChanged()
{
    const bool active = isActive();
    logLine(Logger::INFO, QStringLiteral("[RecordStart] isActive changed to %1, capture state=%2")
                              .arg(active ? 1 : 0)
                              .arg(m_captureState.load()));
    if (!active) {
        // A start that was aborted has already gone back to Idle, so the nested change to inactive
        // skips the finish and only resets the flags below.
        const int state = m_captureState.load();
        if (state == Recording || state == Starting)
            finishMacRecording();
        // The flags are reset only after finishMacRecording, which still needs isCanceled.
        // Clearing the pause then finds no writer and does nothing.
        setIsCanceled(false);
        setIsPause(false);
        setMicLevel(0.0);
        setSystemLevel(0.0);
        setAppName(QString());
        return;
    }
    if (m_captureState.load() != Idle) {
        logLine(Logger::WARNING, QStringLiteral("[RecordStart] isActive=true but capture state is %1 (not Idle): not starting. "
                                                "0=Idle 1=Starting 2=Recording 3=Stopping")
                                     .arg(m_captureState.load()));
        return;
    }
    startMacCapture();
}

// Pausing leaves the streams open and the state at Recording; only the writer is told. Between
// takes there is no writer and the change has no further effect.
void AudioManager::onPauseChanged()
{
    if (m_writer)
        m_writer->setPaused(isPause());
}

// Runs on every change of isActive, so each take starts its silence count at zero and a warning
// does not outlive the take.
void AudioManager::resetMicSilence()
{
    m_soundSeen = false;
    m_silenceMs = 0;
    setMicSilent(false);
}

void AudioManager::noteMicPeak(float peak)
{
    raisePeak(m_micPeak, peak);
}

void AudioManager::publishLevels()
{
    // Reading and zeroing in one step makes each tick see the maximum since the previous one; a
    // peak raised between a separate load and store would be lost.
    const float micPeak = m_micPeak.exchange(0.0f);
    const float systemPeak = m_systemPeak.exchange(0.0f);
    // Rises at once and falls by a fifth per tick: after a peak of 1.0, silence gives 0.8, 0.64,
    // 0.512 at 50 ms steps. A new peak of 0.5 against a stored 0.8 is hidden by the 0.64 still
    // decaying.
    setMicLevel(std::max(micLevel() * 0.8, double(micPeak)));
    setSystemLevel(std::max(systemLevel() * 0.8, double(systemPeak)));

    // Watches only for a microphone that is silent from the start: the first sound sets
    // m_soundSeen and ends the check for this take. A pause suspends the count without resetting
    // it.
    if (m_micInUse && !m_soundSeen && isActive() && !isPause()) {
        // 0.0001 of full scale is -80 dBFS; anything below counts as no sound.
        if (micPeak >= 0.0001f) {
            m_soundSeen = true;
            setMicSilent(false);
        } else {
            // Adds the nominal interval, not measured time: 15000 / 50 gives 300 silent ticks
            // before the warning.
            m_silenceMs += LevelIntervalMs;
            if (m_silenceMs >= SilenceLimitMs)
                setMicSilent(true);
        }
    }

    // Write errors are polled here on the timer. This has to stay the last step, since
    // onWriterFailed can end the take and release m_writer before it returns.
    if (m_writer && !m_writer->writeError().isEmpty())
        onWriterFailed(m_writer->writeError());
}

void AudioManager::setMicSilent(bool value)
{
    if (m_micSilent == value)
        return;
    m_micSilent = value;
    if (value)
        logLine(Logger::WARNING, QStringLiteral("[AudioManager] no sound from the microphone for %1 s since the recording started")
                                     .arg(SilenceLimitMs / 1000));
    emit micSilentChanged();
}

void AudioManager::onWriterFailed(const QString &error)
{
    logLine(Logger::CRITICAL, QStringLiteral("[AudioManager] Recording write failed: %1").arg(error));
    emit storageAccessError(error, m_partPath);
    // Ends the take along the normal path, so frames written before the failure still go to the
    // finishing pass unless the take was cancelled.
    if (isActive())
        setIsActive(false);
}

// ---- finishing and recovery -------------------------------------------------

QString AudioManager::outputPathForPart(const QString &partPath)
{
    // completeBaseName drops only the last suffix, so "talk.v2.part" becomes "talk.v2.flac" and
    // dots inside the name survive.
    const QFileInfo info(partPath);
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".flac");
}

void AudioManager::joinFinalizeThread()
{
    // Joining a thread that was never started or is already joined throws, hence the test; it also
    // lets callers join as often as they like. The calling thread is blocked until the pass ends.
    if (m_finalizeThread.joinable())
        m_finalizeThread.join();
}

void AudioManager::finalizeAsync(const QString &partPath, const QString &outputPath, bool recovered)
{
    // Assigning to a std::thread that is still joinable terminates the program, so the previous
    // pass is joined first.
    joinFinalizeThread();
    setFinalizing(true);
    m_finalizingPart = partPath;
    const QString sidecarPath = LibraryPaths::sidecarPathFor(outputPath);
    QPointer<AudioManager> self(this);
    // The manager joins this thread before it goes, so the outcome slot outlives it.
    m_finalizeThread = std::thread([this, self, partPath, outputPath, sidecarPath, recovered] {
        FinalizeOutcome outcome;
        outcome.outputPath = outputPath;
        outcome.partPath = partPath;
        outcome.recovered = recovered;
        // The part file stays until the library holds the recording.
        outcome.ok = AudioFinalizer::finalize(partPath, outputPath, sidecarPath, &outcome.result, &outcome.error, {}, true);
        {
            // The outcome is stored before the completion is posted, so the queued call finds it
            // in the slot.
            std::lock_guard<std::mutex> lock(m_outcomeMutex);
            m_outcome = std::move(outcome);
        }
        // Brings the result to the manager's thread, where onFinalizeDone may touch the unlocked
        // members and emit its signals.
        QMetaObject::invokeMethod(
            this, [self] {
                if (self)
                    self->deliverFinalizeOutcome();
            },
            Qt::QueuedConnection);
    });
}

void AudioManager::deliverFinalizeOutcome()
{
    std::optional<FinalizeOutcome> outcome;
    {
        std::lock_guard<std::mutex> lock(m_outcomeMutex);
        outcome.swap(m_outcome);
    }
    // Runs with the mutex released, because onFinalizeDone calls receivers and may start the next
    // finishing thread, which needs the same mutex.
    if (outcome)
        onFinalizeDone(*outcome);
}

void AudioManager::onFinalizeDone(const FinalizeOutcome &outcome)
{
    m_finalizingPart.clear();
    if (outcome.ok) {
        const AudioFinalizer::Result &result = outcome.result;
        logLine(Logger::INFO, QStringLiteral("[AudioManager] Recording saved: %1 (%2 s)")
                                  .arg(Logger::pathTag(result.outputPath))
                                  .arg(result.durationSeconds));
        // Has to come before the signals: a receiver may call confirmStored from within
        // recordingFinished, and without the entry the part file would not be removed.
        m_unstoredParts.insert(result.outputPath, outcome.partPath);
        // The label is in place only while the two signals are emitted, so a directly connected
        // receiver that reads appName sees it for this file.
        if (outcome.recovered)
            setAppName(QCoreApplication::translate("AudioManager", "Recovered recording"));
        emit createNewFile(result.outputPath);
        emit recordingFinished(result.outputPath, result.durationSeconds);
        if (outcome.recovered)
            setAppName(QString());
        // An entry still present means no receiver confirmed the file during the signals. This
        // only warns: a later confirmStored still removes the part.
        if (m_unstoredParts.contains(result.outputPath))
            logLine(Logger::WARNING, QStringLiteral("[AudioManager] %1 is not in the library yet; %2 is kept and finished "
                                                    "again at the next start")
                                         .arg(Logger::pathTag(result.outputPath), Logger::pathTag(outcome.partPath)));
    } else {
        logLine(Logger::CRITICAL, QStringLiteral("[AudioManager] Finalize failed for %1: %2").arg(Logger::pathTag(outcome.outputPath), outcome.error));
        emit storageAccessError(QStringLiteral("Failed to create recording file"), outcome.outputPath);
    }
    // Waiting parts are finished one after the other, each completion starting the next, after a
    // failure as well. isFinalizing turns false only when the list is empty or the program is
    // quitting.
    if (!m_quitting && !m_pendingParts.isEmpty()) {
        const QString next = m_pendingParts.takeFirst();
        finalizeAsync(next, outputPathForPart(next), true);
    } else {
        setFinalizing(false);
    }
}

void AudioManager::confirmStored(const QString &filePath)
{
    // take removes the entry and returns an empty string for an unknown path, so repeated or
    // unrelated calls delete nothing. The path has to match the announced one exactly.
    const QString part = m_unstoredParts.take(filePath);
    if (!part.isEmpty())
        AudioFinalizer::removePart(part);
}

void AudioManager::finishBeforeQuit()
{
    // Set first, so that delivering the outcome below does not start the next waiting part.
    m_quitting = true;
    if (m_captureState.load() != Idle)
        keepPartForRecovery();
    if (m_finalizeThread.joinable()) {
        logLine(Logger::INFO, QStringLiteral("[AudioManager] Quit while a recording is being saved: waiting for it"));
        joinFinalizeThread();
    }
    // The event loop has ended, so the queued completion cannot be relied on and the outcome is
    // delivered directly. It is empty if that completion already ran.
    deliverFinalizeOutcome();
    if (!m_pendingParts.isEmpty()) {
        logLine(Logger::INFO, QStringLiteral("[AudioManager] %1 unfinished recording(s) stay for the next start")
                                  .arg(m_pendingParts.size()));
        // Forgets only the list; the part files themselves stay in the folder, where the next
        // search finds them.
        m_pendingParts.clear();
    }
}

void AudioManager::recoverOrphanedRecordings()
{
    if (m_quitting)
        return;
    // Repair comes before the search, so parts that get a new header here are picked up in the
    // same run.
    AudioFinalizer::repairDamagedParts(storageDirectory());
    const QStringList parts = AudioFinalizer::findOrphanedParts(storageDirectory());
    if (parts.isEmpty())
        return;
    logLine(Logger::WARNING, QStringLiteral("[AudioManager] Found %1 unfinished recording(s) from a previous session")
                                 .arg(parts.size()));
    for (const QString &part : parts) {
        // The take of this run, and parts already being finished or waiting, once only.
        if (part == m_partPath || part == m_finalizingPart || m_pendingParts.contains(part))
            continue;
        // The first call to finalizeAsync sets the flag, so the others queue: of three parts found
        // while idle, one starts and two wait.
        if (isFinalizing())
            m_pendingParts << part;
        else
            finalizeAsync(part, outputPathForPart(part), true);
    }
}

// ---- capture start and stop -------------------------------------------------

QString AudioManager::takeStem(const QString &folder, const QDateTime &when)
{
    const QString time = when.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
    // A stem no file of the folder or the side files uses yet: an import named
    // like a take must not share its side files.
    const QSet<QString> used = LibraryPaths::stemsInUse(folder);
    // Looks for the part, the audio file and the side file separately, since any one of them may
    // be left without the others.
    auto taken = [&](const QString &stem) {
        const QString base = folder + QLatin1Char('/') + stem;
        return used.contains(stem) || QFileInfo::exists(base + QStringLiteral(".part"))
            || QFileInfo::exists(base + QStringLiteral(".flac"))
            || QFileInfo::exists(LibraryPaths::sidecarPathFor(base + QStringLiteral(".flac")));
    };
    QString stem = time + QStringLiteral("_record");
    // Counting starts at 2, so takes begun in the same second end in "_record", "_2_record",
    // "_3_record". The suffix goes before "_record", which stays the end of each stem.
    for (int n = 2; taken(stem); ++n)
        stem = QStringLiteral("%1_%2_record").arg(time).arg(n);
    // Returned without an extension; the caller adds ".part" and ".flac", which keeps the two
    // files side by side under one name.
    return folder + QLatin1Char('/') + stem;
}

void AudioManager::startMacCapture()
{
    logLine(Logger::INFO, QStringLiteral("[RecordStart] startMacCapture: state=%1 isActive=%2")
                              .arg(stateName(m_captureState.load()))
                              .arg(isActive() ? 1 : 0));
    int expected = Idle;
    // A failed exchange puts the actual state into expected, so a take already marked Starting is
    // let through, while Recording and Stopping are refused.
    if (!m_captureState.compare_exchange_strong(expected, Starting) && expected != Starting) {
        logLine(Logger::WARNING, QStringLiteral("[RecordStart] startMacCapture ignored: already recording or stopping"));
        return;
    }

    const int mode = captureMode();
    setMacValidationError(QString());
    setSystemAudioNotice(QString());
    // Clears peaks left from the previous take, which would otherwise show up in the first level
    // tick.
    m_micPeak.store(0.0f);
    m_systemPeak.store(0.0f);
    m_systemRetries = 0;
    const bool useMic = mode == AppSettings::MicOnly || mode == AppSettings::ScreenCaptureAndMic;
    bool useScreenCapture = mode == AppSettings::ScreenCaptureOnly || mode == AppSettings::ScreenCaptureAndMic;
    m_micInUse = useMic;
    // No per-application permission exists here; a missing input shows up as
    // a missing device below.
    logLine(Logger::INFO, QStringLiteral("[RecordStart] mode=%1 useMic=%2 useScreenCapture=%3 micPermission=%4")
                              .arg(mode)
                              .arg(useMic ? 1 : 0)
                              .arg(useScreenCapture ? 1 : 0)
                              .arg(QStringLiteral("authorized")));

    QString input;
    if (useMic) {
        // The device comes from the stored settings. An empty choice aborts the start before any
        // folder or file has been created.
        const QString saved = QString::fromLocal8Bit(AppSettings::instance()->audioInDeviceId());
        bool usedSaved = false;
        input = PulseAudio::chooseInput(PulseAudio::query(), saved, &usedSaved);
        if (input.isEmpty()) {
            abortMacStart(QStringLiteral("Microphone mode requires an available input device."));
            return;
        }
        if (!saved.isEmpty() && !usedSaved)
            logLine(Logger::WARNING, QStringLiteral("[RecordStart] saved input device is not available; recording from the default input"));
    }

    QString folder = storageDirectory();
    if (folder.isEmpty())
        folder = QDir::currentPath() + QStringLiteral("/media");
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        logLine(Logger::CRITICAL, QStringLiteral("[AudioManager] Cannot create storage dir: %1").arg(folder));
        emit storageAccessError(QStringLiteral("Failed to create storage directory"), folder);
        abortMacStart(QStringLiteral("Storage directory is not writable."));
        return;
    }

    const QString stem = takeStem(folder, QDateTime::currentDateTime());
    m_outputPath = stem + QStringLiteral(".flac");
    m_partPath = stem + QStringLiteral(".part");

    // Blocks until a finishing pass already under way has ended. Its outcome still arrives later
    // through the event loop.
    joinFinalizeThread();
    m_writer = std::make_unique<RecordingWriter>();
    RecordingWriter::Options options;
    options.path = m_partPath;
    options.sampleRate = PulseRecordStream::SampleRate;
    // Layout 0 is microphone only, 1 system sound only, 2 both. It is fixed for the whole take,
    // even if the system sound is lost on the way.
    options.layout = useMic && useScreenCapture ? 2 : (useMic ? 0 : 1);
    // Kept within 0..2 because the finisher accepts only part files whose gains lie in that range.
    options.micGain = float(std::clamp(AppSettings::instance()->micGain(), 0.0, 2.0));
    options.systemGain = float(std::clamp(AppSettings::instance()->systemAudioGain(), 0.0, 2.0));
    QString error;
    if (!m_writer->start(options, &error)) {
        emit storageAccessError(QStringLiteral("Failed to create recording file"), m_partPath);
        abortMacStart(error);
        return;
    }
    logLine(Logger::INFO, QStringLiteral("[RecordStart] permissions ok, opening sources: mode=%1 sr=%2 -> %3")
                              .arg(mode)
                              .arg(PulseRecordStream::SampleRate)
                              .arg(Logger::pathTag(m_partPath)));

    // The writer has to be running before any source opens, since system samples are pushed as
    // soon as they arrive. Microphone buffers are dropped until the state reads Recording.
    if (useMic) {
        m_micQueue = std::make_unique<PulseRecordStream>();
        QString micError;
        // A microphone stream that stops during the take is only logged by the second callback;
        // the take itself goes on.
        const bool ok = m_micQueue->start(
            input, QStringLiteral("Tolvan microphone"), 4096, true,
            [this](const float *samples, size_t frames, qint64 time) { onMicBuffer(samples, frames, time); },
            [](const QString &reason) {
                Logger::instance()->log(Logger::WARNING, QStringLiteral("[AudioManager] Microphone stream stopped: %1").arg(reason),
                                        QStringLiteral(__FILE__));
            },
            &micError);
        if (!ok) {
            m_micQueue.reset();
            abortMacStart(QStringLiteral("Microphone stream failed: %1").arg(micError));
            return;
        }
        logLine(Logger::INFO, QStringLiteral("[AudioManager] Mic stream started on %1").arg(input));
    }

    // Lost system sound ends the start only when it is the sole source. With a microphone the take
    // continues and the notice tells the user interface.
    if (useScreenCapture && !startSystemCapture()) {
        if (!useMic) {
            abortMacStart(QStringLiteral("Failed to initialize system audio capture."));
            return;
        }
        logLine(Logger::WARNING, QStringLiteral("[RecordStart] system audio capture failed to start: recording the microphone only"));
        setSystemAudioNotice(QStringLiteral("lost"));
    }

    // Set last, once the sources are open: from here microphone buffers are accepted, and a lost
    // system stream is acted on.
    m_captureState.store(Recording);
    m_levelTimer->start();
    logLine(Logger::INFO, QStringLiteral("[AudioManager] Recording to: %1").arg(Logger::pathTag(m_outputPath)));
}

void AudioManager::onMicBuffer(const float *samples, size_t frames, qint64 hostTimeNs)
{
    float peak = 0.0f;
    // A dropped buffer leaves the peak at 0, which cannot raise the slot, so nothing shows on the
    // meter outside a take.
    if (m_writer && m_captureState.load() == Recording) {
        for (size_t i = 0; i < frames; ++i)
            peak = std::max(peak, std::fabs(samples[i]));
        m_writer->push(RecordingWriter::Mic, samples, frames, trustedTime(hostTimeNs));
    }
    noteMicPeak(peak);
}

bool AudioManager::startSystemCapture()
{
    // A retry within the same take reuses the sink, which still points at the current writer.
    // detachSink drops it at the end, so the next take builds one for its own writer.
    if (!m_systemSink)
        m_systemSink = std::make_shared<MacSystemAudioSink>(this, m_writer.get(), &m_systemPeak);
    auto capture = std::make_unique<SystemAudioCapture>(m_systemSink);
    if (!capture->startCapture())
        return false;
    // Stored only after a successful start, so a non-null m_systemCapture means a capture has been
    // started; retrySystemCapture relies on that.
    m_systemCapture = std::move(capture);
    logLine(Logger::INFO, QStringLiteral("[AudioManager] System audio capture started (all apps)"));
    return true;
}

void AudioManager::stopSystemCapture()
{
    if (!m_systemCapture)
        return;
    m_systemCapture->stopCapture();
    m_systemCapture.reset();
    logLine(Logger::INFO, QStringLiteral("[AudioManager] System audio capture stopped"));
}

void AudioManager::stopMicQueue()
{
    if (!m_micQueue)
        return;
    m_micQueue->stop();
    m_micQueue.reset();
    logLine(Logger::INFO, QStringLiteral("[AudioManager] Mic stream stopped"));
}

void AudioManager::detachSink()
{
    // Detached before the capture stops, so a stop made on purpose cannot be reported back as a
    // lost stream and late samples go nowhere.
    if (m_systemSink)
        m_systemSink->detach();
    stopSystemCapture();
    m_systemSink.reset();
}

void AudioManager::onSystemCaptureLost(const QString &reason)
{
    // The report was queued, so the take may have ended before it arrives; it is then ignored.
    if (m_captureState.load() != Recording)
        return;
    // Without a microphone nothing is left to record, so the take ends here; what was captured so
    // far is finished as usual.
    if (captureMode() == AppSettings::ScreenCaptureOnly) {
        setMacValidationError(QStringLiteral("System audio capture stopped: %1").arg(reason));
        setIsActive(false);
        return;
    }
    // Releases the dead capture but keeps the sink, so the retry finds m_systemCapture empty and
    // can open a new one.
    stopSystemCapture();
    // One retry per take, not per loss: the count returns to 0 only in startMacCapture, so a
    // second loss goes straight to the notice even if the first retry worked.
    if (m_systemRetries < 1) {
        ++m_systemRetries;
        logLine(Logger::WARNING, QStringLiteral("[AudioManager] System audio lost (%1); retrying in 1 s").arg(reason));
        QPointer<AudioManager> self(this);
        QTimer::singleShot(1000, this, [self] {
            if (self)
                self->retrySystemCapture();
        });
        return;
    }
    setMacValidationError(QStringLiteral("System audio capture stopped: %1. Recording continues with the microphone only.").arg(reason));
    setSystemAudioNotice(QStringLiteral("lost"));
}

void AudioManager::retrySystemCapture()
{
    // The take may have ended during the one-second wait, or a capture may be open already; in
    // both cases there is nothing to retry.
    if (m_captureState.load() != Recording || m_systemCapture)
        return;
    if (!startSystemCapture()) {
        setMacValidationError(QStringLiteral("System audio capture stopped. Recording continues with the microphone only."));
        setSystemAudioNotice(QStringLiteral("lost"));
    }
}

void AudioManager::finishMacRecording()
{
    const int state = m_captureState.load();
    if (state != Starting && state != Recording)
        return;
    // From here onMicBuffer drops its samples. The sources are then closed and the sink detached
    // before the writer leaves m_writer, since both callbacks push into it.
    m_captureState.store(Stopping);
    m_levelTimer->stop();
    stopMicQueue();
    detachSink();
    std::unique_ptr<RecordingWriter> writer = std::move(m_writer);
    m_captureState.store(Idle);
    if (!writer)
        return;
    // A cancelled take is discarded without the normal stop, and no finishing pass runs for it.
    if (isCanceled()) {
        writer->discard();
        logLine(Logger::INFO, QStringLiteral("[AudioManager] Recording cancelled, part file discarded"));
        emit recordingDiscarded(QStringLiteral("cancelled"));
        return;
    }
    QString error;
    if (!writer->stop(&error))
        logLine(Logger::WARNING, QStringLiteral("[AudioManager] Writer reported: %1").arg(error));
    // The frame count decides, not the result of stop: a take whose writer reported an error is
    // still finished if it holds audio.
    if (writer->framesWritten() > 0) {
        finalizeAsync(m_partPath, m_outputPath, false);
    } else {
        logLine(Logger::WARNING, QStringLiteral("[AudioManager] No audio samples captured, skipping file write"));
        writer->discard();
        emit recordingDiscarded(QStringLiteral("empty"));
    }
}

// Undoes a start that failed at any point: each step passes over what was not opened yet. As in a
// normal stop, the sources close before the writer goes.
void AudioManager::abortMacStart(const QString &reason)
{
    logLine(Logger::WARNING, QStringLiteral("[AudioManager] %1").arg(reason));
    logLine(Logger::WARNING, QStringLiteral("[RecordStart] start aborted; state -> Idle, isActive -> false. "
                                            "The error is stored in macValidationError (only Settings shows it)."));
    stopMicQueue();
    detachSink();
    if (m_writer) {
        m_writer->discard();
        m_writer.reset();
    }
    // Idle has to be set before isActive goes false, because that change runs onActiveChanged at
    // once, and with Starting still set it would enter finishMacRecording.
    m_captureState.store(Idle);
    setMacValidationError(reason);
    setIsActive(false);
}
