/*
 * Lets a test drive the real processing queue while scripted engines act out the transcription and
 * summary runs. The test calls installScriptedEngines() so that the workers build those engines,
 * and makes a Rig, which publishes its two scripts through g_whisper and g_llama. A run looks up
 * its script there, records its task and emits signals as planned. Test and engines share the
 * scripts across threads, so the task lists are read and written under a mutex and the hold flags
 * are atomic. One Rig at a time can be in use, and its runs must end before it goes.
 */
#pragma once

// The processing queue on a real library in a temporary home, with the
// transcription and summary managers on scripted engines: each run does what
// the test's plan says (texts, segments, checkpoints, progress, failures, a
// hold until released or cancelled) and records the task it got.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

#include "Audio/AudioConverter.h"
#include "Processing/LlamaEngine.h"
#include "Processing/ProcessingQueueManager.h"
#include "Processing/SummaryManager.h"
#include "Processing/SummaryPresets.h"
#include "Processing/SummaryWorker.h"
#include "Processing/TranscriptionManager.h"
#include "Processing/TranscriptionWorker.h"
#include "Processing/WhisperEngine.h"
#include "Setup/DamagedModels.h"
#include "Utils/AppSettings.h"
#include "Utils/LibraryPaths.h"
#include "tests/store/StoreFixture.h"

namespace QueueTest {

// What one transcription run does; chosen by a part of the input path.
struct WhisperPlan
{
    QString text = QStringLiteral("Hello there. General Kenobi.");
    // Empty here; the WhisperScript constructor fills in segments for its defaults only. A plan
    // built from scratch therefore reports text without segments, while a copy of the defaults has
    // both.
    QList<TranscriptionSegment> segments;
    QString language = QStringLiteral("en");
    // Reported as it stands, not worked out from the segments or the audio.
    double speechSeconds = 60.0;
    bool suspect = false;
    QString suspectReason;
    // Also changes the progress sent: 10, 100, 20 with a second pass, 10, 60 without.
    bool secondPass = false;
    // Looked at last: a cancel wins over modelDamaged, and modelDamaged wins over this message.
    QString failure;              // a failed run with this message
    bool modelDamaged = false;    // the run finds its model file damaged, as whisper.cpp would
    bool hold = false;            // wait until released or cancelled
    // Each inner list goes out as one segmentsDecoded signal, and all of them before the first
    // checkpoint.
    QList<QList<TranscriptionSegment>> live;
    QList<TranscriptCheckpoint> checkpoints;
};

inline TranscriptionSegment segment(double start, double end, const QString &text)
{
    TranscriptionSegment s;
    s.startTime = start;
    s.endTime = end;
    s.text = text;
    return s;
}

struct WhisperScript
{
    QMutex mutex;
    WhisperPlan defaults;
    QList<QPair<QString, WhisperPlan>> plans; // first whose key the input path contains
    QList<TranscriptionTask> tasks;
    // Frees every held run at once and stays set, so a later hold does not wait unless the test
    // sets it back to false.
    std::atomic<bool> released{false};
    // True while a run sits in its hold loop; a test can wait for it before it cancels or
    // releases.
    std::atomic<bool> holding{false};

    WhisperScript()
    {
        defaults.segments = {segment(0.0, 2.0, QStringLiteral("Hello there.")),
                             segment(2.0, 4.0, QStringLiteral("General Kenobi."))};
    }
    WhisperPlan planFor(const QString &input)
    {
        // Takes the lock itself, so the caller must not hold it: the mutex is not recursive. The
        // plan is returned as a copy, and later changes to the script do not reach a run under
        // way.
        QMutexLocker lock(&mutex);
        for (const auto &[key, plan] : plans) {
            if (input.contains(key))
                return plan;
        }
        return defaults;
    }
    void setPlan(const QString &key, const WhisperPlan &plan)
    {
        QMutexLocker lock(&mutex);
        // Put in front, so the newest plan wins when several keys match the same path, or when a
        // key is set twice.
        plans.prepend({key, plan});
    }
    QList<TranscriptionTask> seen()
    {
        QMutexLocker lock(&mutex);
        return tasks;
    }
};

struct LlamaScript
{
    QMutex mutex;
    QString summary = QStringLiteral("## Notes\n- agreed");
    QString title = QStringLiteral("Agreed notes");
    // Applies to summary runs only; a title run ignores it and completes with the title.
    QString failure;
    // Separate flags let a test hold the summary while titles go through, or the other way round.
    std::atomic<bool> holdSummary{false};
    std::atomic<bool> holdTitle{false};
    QList<SummaryTask> tasks;

    QList<SummaryTask> seen()
    {
        QMutexLocker lock(&mutex);
        return tasks;
    }
    QList<SummaryTask> seen(bool titles)
    {
        QList<SummaryTask> out;
        // Filters the copy that seen() made under the lock; locking here as well would deadlock.
        for (const SummaryTask &t : seen()) {
            if ((t.preset == SummaryPresets::kTitleTask) == titles)
                out << t;
        }
        return out;
    }
};

// Set by the Rig constructor and cleared at the end of its destructor. The engine factories
// capture nothing, so this is how an engine finds its script.
inline WhisperScript *g_whisper = nullptr;
inline LlamaScript *g_llama = nullptr;

class ScriptedWhisper : public WhisperEngine
{
public:
    explicit ScriptedWhisper(const WhisperConfig &c) : WhisperEngine(c) {}

    void transcribe(const TranscriptionTask &task) override
    {
        m_busy = true;
        WhisperScript *script = g_whisper;
        {
            // The scope ends before planFor(), which locks the same mutex.
            QMutexLocker lock(&script->mutex);
            script->tasks << task;
        }
        const WhisperPlan plan = script->planFor(task.inputPath);
        // The real engine's steps: the model, the decode and, for a two-pass plan, the
        // second decode with its percent from 0.
        emit stepChanged(task.id, QStringLiteral("loading_model"));
        emit transcriptionStarted(task.id);
        emit stepChanged(task.id, QStringLiteral("transcribing"));
        emit progressUpdated(task.id, 10);
        for (const auto &batch : plan.live)
            emit segmentsDecoded(task.id, batch);
        for (const auto &checkpoint : plan.checkpoints)
            emit checkpointed(task.id, checkpoint);
        emit progressUpdated(task.id, plan.secondPass ? 100 : 60);
        if (plan.secondPass) {
            emit stepChanged(task.id, QStringLiteral("second_pass"));
            emit progressUpdated(task.id, 20);
        }
        if (plan.hold) {
            script->holding = true;
            // Polls every 5 ms, so a release or a cancel is noticed soon without a wait condition.
            while (!script->released && !cancelRequested())
                QThread::msleep(5);
            script->holding = false;
        }
        // Cleared before any closing signal, so a slot that reacts to the outcome already sees
        // isRunning() as false.
        m_busy = false;
        // Checked for runs without a hold too, and ahead of the planned outcomes, so a cancelled
        // run never reports a result. Clearing the request keeps it from ending the next run on
        // this engine.
        if (cancelRequested()) {
            clearCancel();
            reportFailure(task.id, QStringLiteral("Transcription cancelled by user"));
            return;
        }
        if (plan.modelDamaged) {
            // The real engine's order: the file is marked, then the run fails.
            const QString model = config().modelPath;
            DamagedModels::markLibraryFailure(model, QStringLiteral("refused in a test"),
                                              DamagedModels::Library::Whisper);
            reportFailure(task.id, QStringLiteral("Whisper model is damaged (refused in a test): %1").arg(model));
            return;
        }
        if (!plan.failure.isEmpty()) {
            reportFailure(task.id, plan.failure);
            return;
        }
        TranscriptionResult r;
        r.text = plan.text;
        r.segments = plan.segments;
        r.language = plan.language;
        r.speechSeconds = plan.speechSeconds;
        r.suspect = plan.suspect;
        r.suspectReason = plan.suspectReason;
        r.secondPass = plan.secondPass;
        emit transcriptionCompleted(task.id, r);
    }
    bool isRunning() const override { return m_busy; }

private:
    std::atomic<bool> m_busy{false};
};

class ScriptedLlama : public LlamaEngine
{
public:
    explicit ScriptedLlama(const LlamaConfig &c) : LlamaEngine(c) {}

    void summarize(const SummaryTask &task) override
    {
        // Drops a request left from before this run; here the clearing is done at the start, not
        // after the cancel as in ScriptedWhisper.
        clearCancelRequest();
        LlamaScript *script = g_llama;
        const bool title = task.preset == SummaryPresets::kTitleTask;
        {
            QMutexLocker lock(&script->mutex);
            script->tasks << task;
        }
        emit summaryStarted(task.taskId);
        emit progressUpdated(task.taskId, 40);
        // A reference to the flag, not a copy, so the loop sees the test change it.
        std::atomic<bool> &hold = title ? script->holdTitle : script->holdSummary;
        while (hold && !cancelRequested())
            QThread::msleep(5);
        if (cancelRequested()) {
            emit summaryFailed(task.taskId, QStringLiteral("Summary cancelled by user"));
            return;
        }
        QString failure, text;
        {
            // Read after the hold, so a test can still change the outcome, under the lock, while
            // the run waits.
            QMutexLocker lock(&script->mutex);
            failure = title ? QString() : script->failure;
            text = title ? script->title : script->summary;
        }
        if (!failure.isEmpty())
            emit summaryFailed(task.taskId, failure);
        else
            emit summaryCompleted(task.taskId, text);
    }
};

inline void installScriptedEngines()
{
    // The factory stays in place for later workers, and the engines it makes read g_whisper
    // without a null check, so runs need a living Rig.
    TranscriptionWorker::setEngineFactory([](const WhisperConfig &c) { return new ScriptedWhisper(c); });
    SummaryWorker::setEngineFactory([](const LlamaConfig &c) { return new ScriptedLlama(c); });
}

// Log lines of the framework's message stream, gathered while it lives.
class MessageLog
{
public:
    MessageLog()
    {
        {
            QMutexLocker lock(&s_mutex);
            // The lines are static and outlive the object: has() still answers after it is gone,
            // until the next MessageLog starts afresh.
            s_lines.clear();
        }
        m_previous = qInstallMessageHandler(&MessageLog::handler);
        s_previous = m_previous;
    }
    ~MessageLog() { qInstallMessageHandler(m_previous); }
    static bool has(const QString &needle)
    {
        QMutexLocker lock(&s_mutex);
        for (const QString &line : std::as_const(s_lines)) {
            if (line.contains(needle))
                return true;
        }
        return false;
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        {
            // Workers log from their own threads.
            QMutexLocker lock(&s_mutex);
            s_lines << message;
        }
        // Passed on after the lock is released, so an earlier handler may take its time or call
        // has() without blocking on the mutex.
        if (s_previous)
            s_previous(type, context, message);
    }
    inline static QMutex s_mutex;
    inline static QStringList s_lines;
    inline static QtMessageHandler s_previous = nullptr;
    QtMessageHandler m_previous = nullptr;
};

// A two-channel or one-channel loudness side file for an audio file.
inline bool writeSidecar(const QString &audioPath, int channels, const QList<float> &values, int layout = 2)
{
    QByteArray data("TLVNSPK1");
    // Writes the lowest byte first whatever the machine's byte order: 20 becomes the bytes 14 00
    // 00 00 in hex.
    auto put32 = [&data](qint32 v) {
        for (int i = 0; i < 4; ++i)
            data.append(char((quint32(v) >> (8 * i)) & 0xff));
    };
    put32(20);
    put32(channels);
    // Values per channel, rounded down: 6 values on 2 channels give 3. Zero channels give 0
    // instead of a division by zero. All the values are written below in either case.
    put32(channels > 0 ? qint32(values.size() / channels) : 0);
    put32(layout);
    // Four bytes a value in the machine's own order. With the 8-byte mark and four 4-byte numbers
    // before them, 6 values make a file of 48 bytes.
    for (float v : values)
        data.append(reinterpret_cast<const char *>(&v), sizeof v);
    return TestSupport::writeFile(LibraryPaths::sidecarPathFor(audioPath), data);
}

struct Rig
{
    // Declared first, so it is destroyed last, after the queue that works on its library.
    StoreFixture store;
    std::unique_ptr<TranscriptionManager> transcriber;
    std::unique_ptr<SummaryManager> summarizer;
    std::unique_ptr<ProcessingQueueManager> queue;
    WhisperScript whisper;
    LlamaScript llama;
    QString whisperModel;
    QString llamaModel;

    Rig()
    {
        g_whisper = &whisper;
        g_llama = &llama;
        // The settings object is shared by the whole process, so each Rig sets these values anew
        // rather than inherit what an earlier test left.
        AppSettings *settings = AppSettings::instance();
        settings->setAutoTranscribe(true);
        settings->setAutoSummarize(true);
        settings->setAutoTitles(true);
        settings->setAutoDiarize(true);
        settings->setComputeDevice(QStringLiteral("cpu"));
        settings->setSummaryPreset(QStringLiteral("meeting"));
        whisperModel = store.home.filePath(QStringLiteral("models/whisper.bin"));
        llamaModel = store.home.filePath(QStringLiteral("models/llama.gguf"));
        // One byte is enough, since the scripted engines never open the model file.
        TestSupport::writeFile(whisperModel, "w");
        TestSupport::writeFile(llamaModel, "l");
        transcriber = std::make_unique<TranscriptionManager>();
        transcriber->setModelPath(whisperModel);
        summarizer = std::make_unique<SummaryManager>();
        summarizer->setModelPath(llamaModel);
        queue = std::make_unique<ProcessingQueueManager>(store.store.get(), transcriber.get(), summarizer.get());
    }

    ~Rig()
    {
        // Held runs are let go first, so that taking down the queue and managers does not meet an
        // engine still waiting in its loop.
        whisper.released = true;
        llama.holdSummary = false;
        llama.holdTitle = false;
        // The queue goes before the two managers it was given as plain pointers. The resets are
        // explicit because the scripts are declared after these members and would otherwise be
        // destroyed before them, under a run still using them.
        queue.reset();
        summarizer.reset();
        transcriber.reset();
        g_whisper = nullptr;
        g_llama = nullptr;
    }

    RecordingManager &lib() { return *store.store; }

    // A short tone as a FLAC (or any suffix ffmpeg writes) in the Records folder.
    QString audio(const QString &name, double seconds = 1.0)
    {
        const QString path = store.recordsDir + QLatin1Char('/') + name;
        if (name.endsWith(QLatin1String(".flac")) || name.endsWith(QLatin1String(".wav"))) {
            TestSupport::makeTone(path, seconds, 16000);
        } else {
            // The source tone is kept under a name of its own: "a.m4a" is converted from
            // "src-a.m4a.wav" in the temporary home.
            const QString wav = store.home.filePath(QStringLiteral("src-") + name + QStringLiteral(".wav"));
            TestSupport::makeTone(wav, seconds, 16000);
            TestSupport::ffmpegConvert(wav, path);
        }
        return path;
    }

    // A row with an audio file (not marked).
    int add(const QString &name, const QString &transcript = QString(), bool generatedTitle = true)
    {
        // The name serves both as the recording's name and as its file name, so it needs an audio
        // suffix.
        const int id = lib().addRecording(name, audio(name), 1, generatedTitle);
        if (!transcript.isEmpty())
            lib().updateTranscription(id, transcript);
        return id;
    }

    // Runs of inputs whose path contains key wait until released or cancelled.
    void hold(const QString &key)
    {
        // Copies the defaults as they are now; changes made to them later do not reach this plan.
        // It also hides an earlier plan that matches the same path.
        WhisperPlan plan = whisper.defaults;
        plan.hold = true;
        whisper.setPlan(key, plan);
    }

    QString status(int id) { return lib().getProcessingStatus(id); }
    QVariant column(const QString &column, int id)
    {
        // A placeholder can stand for a value but not for a column name, so the name is pasted
        // into the statement and must be a plain column name.
        return store.value(QStringLiteral("SELECT %1 FROM recordings WHERE id = ?").arg(column), {id});
    }
    QStringList speakerLabels(int id)
    {
        QStringList out;
        for (const QVariant &v : lib().getSpeakers(id))
            out << v.toMap().value(QStringLiteral("label")).toString();
        return out;
    }
    QStringList scratchFiles() const
    {
        return QDir(AudioConverter::scratchDir()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    }
    // Waits until the queue stopped.
    bool settle(int ms = 20000)
    {
        // Runs the event loop while it waits, so signals from the worker threads are delivered.
        // Gives false on timeout, and true at once if the queue has not started yet.
        return QTest::qWaitFor([this] { return !queue->isProcessing(); }, ms);
    }
};

} // namespace QueueTest
