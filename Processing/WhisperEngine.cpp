/*
 * Turns one recording into text with whisper.cpp, on a GPU backend or the CPU, and reports
 * progress, live segments and checkpoints through signals. transcribe() drives a job in order:
 * choose the device and load the model, load the samples, take over a checkpoint that fits, settle
 * the language, decode, then assemble and judge the transcript. Finished segments live in m_kept
 * and those of the current decode in m_run, so when a GPU fails, or an earlier run was cut short,
 * decoding goes on after the last kept segment. An empty m_backend means the CPU throughout. The
 * whisper callbacks reach the engine through their user pointer, and endJob() must run after each
 * job to reset the shared state.
 */
#include "Processing/WhisperEngine.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cstring>
#include <exception>

#include "Audio/SharedAudio.h"
#include "Processing/EngineLibraries.h"
#include "Processing/SegmentMerge.h"
#include "Processing/TranscriptQuality.h"
#include "Processing/linux/WhisperVadThreads.h"
#include "Setup/ComputeDevices.h"
#include "Setup/DamagedModels.h"
#include "Setup/EnginePolicy.h"
#include "Setup/GpuMemory.h"
#include "Setup/GpuProbe.h"
#include "Utils/CrashReporter.h"
#include "Utils/Logger.h"
#include "Utils/SystemInfo.h"

namespace {

const QString kSource = QStringLiteral("Processing/WhisperEngine");
const QString kCancelled = QStringLiteral("Transcription cancelled by user");
constexpr int kRate = SharedAudio::kSampleRate;
// Token budget shared by the priming sentence and the vocabulary; prompt() cuts only the
// vocabulary to stay within it.
constexpr int kPromptTokens = 192;
// Recordings up to and including this length are decoded with beam search, longer ones greedily.
constexpr double kBeamLimitSeconds = 120.0;
constexpr int kBeamSize = 5;
// Share of a decode's percent range that its voice-activity pass covers, before the
// decoding's own share: the pass reads the whole audio, one small graph per 32 ms.
constexpr int kVadPercentShare = 10;

// Counts decodes on a GPU across all engines in the process. The code here touches it only while
// holding faultMutex().
int &gpuDecodeCount()
{
    static int n = 0;
    return n;
}

QString oneDecimal(double v)
{
    return QString::number(v, 'f', 1);
}

} // namespace

// Guards the fault plan and the decode count, which every engine shares. The function-local static
// is created on first use, so it does not depend on the initialization order of other globals.
QMutex &WhisperEngine::faultMutex()
{
    static QMutex m;
    return m;
}

WhisperEngine::GpuFaultPlan &WhisperEngine::faultPlan()
{
    static GpuFaultPlan plan;
    return plan;
}

WhisperEngine::WhisperEngine(const WhisperConfig &config, QObject *parent)
    : QObject(parent)
    , m_config(config)
{
}

WhisperEngine::~WhisperEngine()
{
    releaseModel();
}

void WhisperEngine::log(int level, const QString &message) const
{
    Logger::instance()->log(Logger::LogLevel(level), message, kSource);
}

// Compares the new settings with what was loaded, not with the previous configuration. Only a
// different model path, GPU switch, backend or card drops the model; language, vocabulary or
// translation changes take effect without a reload.
void WhisperEngine::setConfig(const WhisperConfig &config)
{
    m_config = config;
    if (config.modelPath != m_loadedModelPath || config.useGpu != m_loadedUseGpu
        || config.computeDevice != m_loadedBackend || config.card != m_loadedCard)
        releaseModel();
}

// Does nothing to the context when none is loaded, so repeated calls are harmless. It also runs
// from the destructor, where an escaping exception would end the program, so both handlers swallow
// what whisper_free throws.
void WhisperEngine::releaseModel()
{
    if (m_ctx) {
        try {
            whisper_free(m_ctx);
        } catch (const std::exception &e) {
            log(Logger::WARNING, QStringLiteral("whisper: freeing the model failed (%1); it is left behind")
                                     .arg(QString::fromUtf8(e.what())));
        } catch (...) {
            log(Logger::WARNING, QStringLiteral("whisper: freeing the model failed; it is left behind"));
        }
        // Cleared even when freeing failed, so the same context is never handed to whisper_free a
        // second time.
        m_ctx = nullptr;
    }
    // The failure mark belongs to the context just dropped; left set, it would make runFull()
    // refuse a newly loaded model.
    m_runFailed = false;
    m_loadedModelPath.clear();
}

// Declines while a job runs, because whisper_full is then working on m_ctx.
void WhisperEngine::unloadModel()
{
    if (m_running.load() || !m_ctx)
        return;
    log(Logger::INFO, QStringLiteral("whisper: model unloaded until the next transcription"));
    releaseModel();
}

// Returns the backend to load on, or an empty string for the CPU. The CPU is chosen when the GPU
// is switched off, when this job is pinned to the CPU, or when the policy has disabled the
// backend; an unset device is resolved as "auto".
QString WhisperEngine::resolvedBackend() const
{
    if (!m_config.useGpu || !m_pinnedCpuReason.isEmpty())
        return QString();
    const QString backend = m_config.computeDevice.isEmpty() ? ComputeDevices::effectiveBackend(QStringLiteral("auto"))
                                                             : m_config.computeDevice;
    if (backend.isEmpty() || EnginePolicy::backendDisabled(backend))
        return QString();
    return backend;
}

QString WhisperEngine::gpuText() const
{
    return m_backend.isEmpty() ? QStringLiteral("no") : QStringLiteral("yes (%1)").arg(m_backend);
}

// Builds the stage name that marks what is running in the crash reporter, for example
// "whisper-run-cpu" when m_backend is empty.
QByteArray WhisperEngine::crashStage(const char *phase) const
{
    return QStringLiteral("whisper-%1-%2")
        .arg(QLatin1String(phase), m_backend.isEmpty() ? QStringLiteral("cpu") : m_backend)
        .toLatin1();
}

// The handler is set for the whole library and not per context, so the lambda captures nothing and
// logs through the global logger. Levels other than warning and error go out as debug lines.
void WhisperEngine::installLogHandler()
{
    whisper_log_set(
        [](ggml_log_level level, const char *text, void *) {
            if (!text)
                return;
            const QString line = QString::fromUtf8(text).trimmed();
            if (line.isEmpty())
                return;
            Logger::LogLevel to = Logger::DEBUG;
            if (level == GGML_LOG_LEVEL_WARN)
                to = Logger::WARNING;
            else if (level == GGML_LOG_LEVEL_ERROR)
                to = Logger::CRITICAL;
            // Gets the line before file names are replaced by tags for the log.
            DamagedModels::noteLibraryLogLine(line);
            // Its lines name the model file as whisper was given it.
            Logger::instance()->log(to, QStringLiteral("[whisper] ") + Logger::withHandedFileTags(line), kSource);
        },
        nullptr);
}

// Returns the planned fault for a detection window, 0 when the plan has none for it. On the CPU it
// is 0 whatever the plan says, so a job that has moved there can finish.
int WhisperEngine::detectionFault(int window) const
{
    if (m_backend.isEmpty())
        return 0;
    QMutexLocker lock(&faultMutex());
    return faultPlan().detectionFaults.value(window);
}

// Sets the count back together with the plan under one lock, so the first GPU decode after this
// call is number 1.
void WhisperEngine::setGpuFaultPlanForTests(const GpuFaultPlan &plan)
{
    QMutexLocker lock(&faultMutex());
    faultPlan() = plan;
    gpuDecodeCount() = 0;
}

// ---- the job ----------------------------------------------------------------

QString WhisperEngine::jobFingerprint(qint64 sampleCount, const QString &requestedLanguage, bool vad) const
{
    const QFileInfo model(m_config.modelPath);
    const QStringList fields{QString::number(sampleCount),
                             model.fileName(),
                             QString::number(model.exists() ? model.size() : 0),
                             requestedLanguage,
                             m_config.translate ? QStringLiteral("translate") : QString(),
                             vad ? QStringLiteral("vad") : QString(),
                             m_config.vocabulary};
    QByteArray bytes;
    // Unset options still add an empty line, so each field keeps its position and "translate" off
    // with "vad" on differs from the reverse.
    for (const QString &f : fields)
        bytes += f.toUtf8() + '\n';
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    return QStringLiteral("1:") + QString::fromLatin1(digest.left(32));
}

// Returns how many leading segments to keep so that the kept part ends with a full sentence. With
// "Yes.", "And then", "we" the result is 1, and the last two are transcribed again. Only the last
// six segments are searched; if none of them ends a sentence, all are kept, which limits how much
// work is repeated.
int WhisperEngine::segmentsUpToSentenceEnd(const QStringList &texts)
{
    const int n = int(texts.size());
    if (n <= 0)
        return n;
    static const QString closing = QStringLiteral("\"')]\u00bb\u201d\u2019");
    static const QString ends = QStringLiteral(".!?\u2026\u3002\uff01\uff1f");
    for (int i = n - 1; i >= 0 && i >= n - 6; --i) {
        const QString &t = texts.at(i);
        int j = int(t.size()) - 1;
        // Skips spaces, closing quotes and brackets first, so a segment ending in a full stop
        // followed by a quote mark still counts as a sentence end.
        while (j >= 0 && (t.at(j).isSpace() || closing.contains(t.at(j))))
            --j;
        if (j >= 0 && ends.contains(t.at(j)))
            return i + 1;
    }
    return n;
}

// Returns a short punctuated text in the given language to put at the start of the prompt.
// Languages outside the table, and "auto", give an empty string, and the prompt is then the
// vocabulary alone.
QString WhisperEngine::primingSentence(const QString &language)
{
    static const QHash<QString, QString> table{
        {QStringLiteral("en"), QStringLiteral("Hello. This is a recording of a conversation. It has questions, answers and pauses, doesn't it?")},
        {QStringLiteral("ru"), QStringLiteral("Здравствуйте. Это запись разговора. В ней есть вопросы, ответы и паузы, правда?")},
        {QStringLiteral("uk"), QStringLiteral("Добрий день. Це запис розмови. У ньому є запитання, відповіді та паузи, правда?")},
        {QStringLiteral("es"), QStringLiteral("Hola. Esta es la grabación de una conversación. Tiene preguntas, respuestas y pausas, ¿verdad?")},
        {QStringLiteral("de"), QStringLiteral("Guten Tag. Das ist die Aufnahme eines Gesprächs. Sie enthält Fragen, Antworten und Pausen, oder?")},
        {QStringLiteral("fr"), QStringLiteral("Bonjour. Ceci est l'enregistrement d'une conversation. Il contient des questions, des réponses et des pauses, n'est-ce pas ?")},
        {QStringLiteral("pt"), QStringLiteral("Olá. Esta é a gravação de uma conversa. Tem perguntas, respostas e pausas, não é?")},
        {QStringLiteral("it"), QStringLiteral("Buongiorno. Questa è la registrazione di una conversazione. Contiene domande, risposte e pause, vero?")},
        {QStringLiteral("pl"), QStringLiteral("Dzień dobry. To jest nagranie rozmowy. Są w nim pytania, odpowiedzi i pauzy, prawda?")},
        {QStringLiteral("nl"), QStringLiteral("Goedendag. Dit is de opname van een gesprek. Er zitten vragen, antwoorden en pauzes in, toch?")},
    };
    return table.value(language.toLower());
}

// Returns the tokens of the text for the loaded model, or an empty list without a model or on
// failure. Callers that only need the number use tokenCount(), which tells a missing model apart
// with -1.
std::vector<whisper_token> WhisperEngine::tokenize(const QString &text) const
{
    if (!m_ctx)
        return {};
    const QByteArray utf8 = text.toUtf8();
    std::vector<whisper_token> tokens(512);
    int n = -1;
    // The tokenizer is C++ that may throw; a prompt it cannot take counts as empty.
    try {
        n = whisper_tokenize(m_ctx, utf8.constData(), tokens.data(), int(tokens.size()));
        // A negative result is the needed size with its sign flipped: -700 means the 512 slots
        // were too few, so the buffer grows to 700 and the call is repeated.
        if (n < 0) {
            tokens.resize(size_t(-n));
            n = whisper_tokenize(m_ctx, utf8.constData(), tokens.data(), int(tokens.size()));
        }
    } catch (const std::exception &e) {
        log(Logger::WARNING, QStringLiteral("whisper: tokenization failed: %1").arg(QString::fromUtf8(e.what())));
        n = -1;
    } catch (...) {
        log(Logger::WARNING, QStringLiteral("whisper: tokenization failed"));
        n = -1;
    }
    // Shrinks the buffer to the tokens actually written; a failed call leaves n negative and gives
    // an empty list.
    tokens.resize(size_t(qMax(n, 0)));
    return tokens;
}

int WhisperEngine::tokenCount(const QString &text) const
{
    return m_ctx ? int(tokenize(text).size()) : -1;
}

// Joins the priming sentence and as much of the vocabulary as the token budget allows. The priming
// sentence is counted first and is never cut. The part of the vocabulary that fitted goes out
// through fittedVocabulary when the caller passes one.
QString WhisperEngine::prompt(const QString &language, QString *fittedVocabulary) const
{
    const QString priming = primingSentence(language);
    const int budget = kPromptTokens - (priming.isEmpty() ? 0 : tokenCount(priming));
    QString vocabulary = m_config.vocabulary;
    // Drops entries from the end until the rest fits: "alpha, beta, gamma" becomes "alpha, beta.",
    // then "alpha.", then nothing. Each pass makes the text shorter, so the loop ends. Entries
    // must be separated by a comma and a space, otherwise the whole vocabulary goes in one cut.
    while (!vocabulary.isEmpty() && tokenCount(vocabulary) > budget) {
        const int cut = int(vocabulary.lastIndexOf(QStringLiteral(", ")));
        vocabulary = cut < 0 ? QString() : vocabulary.left(cut) + QLatin1Char('.');
    }
    if (vocabulary.size() < m_config.vocabulary.size())
        log(Logger::WARNING, QStringLiteral("whisper: vocabulary cut from %1 to %2 characters to fit %3 tokens")
                                 .arg(m_config.vocabulary.size())
                                 .arg(vocabulary.size())
                                 .arg(budget));
    if (fittedVocabulary)
        *fittedVocabulary = vocabulary;
    if (!priming.isEmpty() && !vocabulary.isEmpty())
        return priming + QLatin1Char(' ') + vocabulary;
    return priming.isEmpty() ? vocabulary : priming;
}

// Sets everything that does not depend on strings. The caller adds the language, prompt and
// voice-activity model path, because whisper keeps only raw pointers and the caller must own their
// storage.
whisper_full_params WhisperEngine::decodingParameters(double audioSeconds, int threads, bool vad) const
{
    const bool beam = audioSeconds <= kBeamLimitSeconds;
    whisper_full_params p = whisper_full_default_params(beam ? WHISPER_SAMPLING_BEAM_SEARCH : WHISPER_SAMPLING_GREEDY);
    if (beam)
        p.beam_search.beam_size = kBeamSize;
    p.n_threads = threads;
    p.translate = m_config.translate;
    p.print_special = false;
    p.print_progress = false;
    p.print_realtime = false;
    p.print_timestamps = false;
    // buildSegment() takes word times from the token times, so they must be computed.
    p.token_timestamps = true;
    p.suppress_nst = true;
    p.vad = vad;
    if (vad)
        p.vad_params = whisper_vad_default_params();
    p.new_segment_callback = &WhisperEngine::onNewSegment;
    // The callbacks are plain functions that get the engine back through a void pointer, and they
    // change job state and emit signals, hence the const_cast. The engine must outlive any decode
    // using these parameters.
    p.new_segment_callback_user_data = const_cast<WhisperEngine *>(this);
    p.progress_callback = &WhisperEngine::onProgress;
    p.progress_callback_user_data = const_cast<WhisperEngine *>(this);
    p.abort_callback = &WhisperEngine::onAbort;
    p.abort_callback_user_data = const_cast<WhisperEngine *>(this);
    return p;
}

// Takes over the segments of an earlier run and returns true, or returns false and leaves m_kept
// empty so the job starts at 0. m_fingerprint has to be set before the call.
bool WhisperEngine::resumeFrom(const TranscriptCheckpoint &cp, double audioSeconds)
{
    if (cp.segments.isEmpty())
        return false;
    const auto outsideAudio = [audioSeconds](const TranscriptionSegment &s) {
        // Written as a negated condition so that a NaN time, for which every comparison is false,
        // also counts as outside. An end up to one second past the audio is accepted.
        return !(s.startTime >= 0.0 && s.endTime >= s.startTime && s.endTime <= audioSeconds + 1.0);
    };
    if (cp.fingerprint != m_fingerprint || cp.texts.size() != cp.segments.size()
        || std::any_of(cp.segments.cbegin(), cp.segments.cend(), outsideAudio)) {
        log(Logger::INFO, QStringLiteral("whisper: the part kept from an earlier run is for other audio or settings; starting from the beginning"));
        return false;
    }
    const int k = segmentsUpToSentenceEnd(cp.texts);
    m_kept = cp.segments.mid(0, k);
    m_keptTexts = cp.texts.mid(0, k);
    const int dropped = int(cp.segments.size()) - k;
    log(Logger::INFO, QStringLiteral("whisper: %1 segment(s) up to %2 s are kept from the run that was cut short%3")
                          .arg(k)
                          .arg(oneDecimal(m_kept.isEmpty() ? 0.0 : m_kept.last().endTime))
                          .arg(dropped > 0 ? QStringLiteral(" (%1 after the last full sentence are transcribed again)").arg(dropped)
                                           : QString()));
    // Shows the kept segments to listeners right away, without word times, in the same form as
    // onNewSegment() sends new ones. m_kept keeps its words, which finishResult() needs to measure
    // speech.
    QList<TranscriptionSegment> live = m_kept;
    for (TranscriptionSegment &s : live)
        s.words.clear();
    emit segmentsDecoded(m_task.id, live);
    return true;
}

// Decodes from the end of the last kept segment to the end of the audio and returns whisper's
// code, 0 for success. The samples before that point are not read again; m_offset records the
// skipped time, which buildSegment() adds back.
int WhisperEngine::runRest(const whisper_full_params &params, const std::vector<float> &audio)
{
    const qint64 count = qint64(audio.size());
    qint64 start = 0;
    // The lower bound holds the end at 0 or later, and the upper one is needed because a kept
    // segment may end slightly past the audio.
    if (!m_kept.isEmpty())
        start = qMin(qint64(qMax(0.0, m_kept.last().endTime) * kRate), count);
    m_run.clear();
    m_runTexts.clear();
    m_offset = double(start) / kRate;
    // Percent already covered by the kept part: 30 s kept of a 120 s recording gives 25, and
    // progress then runs from 25 to 100.
    m_progressBase = count > 0 ? int(start * 100 / count) : 0;
    // Less than one second left counts as finished. m_decoded stays false, which tells
    // finishResult() not to read segments or a language from the context, where no decode of this
    // run has left any.
    if (count - start < kRate) {
        m_decoded = false;
        log(Logger::INFO, QStringLiteral("whisper: nothing left to transcribe after %1 s").arg(oneDecimal(m_offset)));
        return 0;
    }
    m_decoded = true;
    if (start > 0)
        log(Logger::INFO, QStringLiteral("whisper: going on at %1 s of %2 s, %3 segment(s) kept")
                              .arg(oneDecimal(m_offset), oneDecimal(double(count) / kRate))
                              .arg(m_kept.size()));
    return runFull(params, audio.data() + start, int(count - start));
}

// Runs one whisper_full call and turns exceptions into the code -100, so callers handle a thrown
// error and a returned one alike. It returns the same code at once when there is no model or an
// earlier run threw.
int WhisperEngine::runFull(const whisper_full_params &params, const float *samples, int count)
{
    if (!m_ctx || m_runFailed)
        return -100;
    m_decodeSegments = 0;
    m_abortThisDecode = false;
    if (!m_backend.isEmpty()) {
        QMutexLocker lock(&faultMutex());
        // A planned abort is picked by its number among the GPU decodes. Ended this way without a
        // cancel, whisper_full returns a nonzero code, which runWithRecovery() handles as a GPU
        // failure.
        m_abortThisDecode = ++gpuDecodeCount() == faultPlan().abortDecode;
    }
    CrashReporter::setStage(crashStage("run").constData());
    const bool vad = params.vad && params.vad_model_path;
    // With voice activity on, its pass takes the first part of the percent range; without it,
    // decoding has the whole range.
    m_vadShare = vad ? kVadPercentShare : 0;
    // Must stay in scope until whisper_full returns, since its callback reports the progress of
    // the voice-activity pass through this engine.
    const WhisperVadThreads::JobGuard vadThreads(vad ? QByteArray(params.vad_model_path) : QByteArray(), params.n_threads,
                                                 [this](int done, int total) { onVadProgress(done, total); });
    int rc = -100;
    try {
        rc = whisper_full(m_ctx, params, samples, count);
    } catch (const std::exception &e) {
        log(Logger::CRITICAL, QStringLiteral("whisper: %1 failed during the run: %2")
                                  .arg(m_backend.isEmpty() ? QStringLiteral("the CPU") : m_backend,
                                       QString::fromUtf8(e.what())));
        // After an exception the context is not used for another run; the mark stays until
        // releaseModel() drops the context.
        m_runFailed = true;
        rc = -100;
    } catch (...) {
        log(Logger::CRITICAL, QStringLiteral("whisper: %1 failed during the run")
                                  .arg(m_backend.isEmpty() ? QStringLiteral("the CPU") : m_backend));
        m_runFailed = true;
        rc = -100;
    }
    CrashReporter::setStage("idle");
    m_abortThisDecode = false;
    return rc;
}

// Converts whisper's segment i into seconds within the whole recording, with words assembled from
// its tokens. The raw text keeps its leading space, because finishResult() joins raw texts without
// a separator, while seg.text is trimmed.
TranscriptionSegment WhisperEngine::buildSegment(int i, double offset, QString *rawText) const
{
    TranscriptionSegment seg;
    const char *raw = whisper_full_get_segment_text(m_ctx, i);
    const QString text = raw ? QString::fromUtf8(raw) : QString();
    if (rawText)
        *rawText = text;
    seg.text = text.trimmed();
    // Whisper counts in hundredths of a second: 150 becomes 1.5 s, and with an offset of 30 s the
    // segment starts at 31.5 s.
    seg.startTime = double(whisper_full_get_segment_t0(m_ctx, i)) / 100.0;
    seg.endTime = double(whisper_full_get_segment_t1(m_ctx, i)) / 100.0;

    const whisper_token eot = whisper_token_eot(m_ctx);
    // Words are gathered as bytes and decoded only when complete, because one UTF-8 character can
    // be split over two tokens.
    QByteArray word;
    TranscriptionWord current;
    auto flush = [&] {
        const QString w = QString::fromUtf8(word).trimmed();
        if (!w.isEmpty()) {
            current.text = w;
            seg.words.append(current);
        }
        word.clear();
    };
    const int tokens = whisper_full_n_tokens(m_ctx, i);
    for (int t = 0; t < tokens; ++t) {
        // Ids from the end-of-text token upwards are special tokens, such as timestamps, and not
        // spoken text.
        if (whisper_full_get_token_id(m_ctx, i, t) >= eot)
            continue;
        const char *tt = whisper_full_get_token_text(m_ctx, i, t);
        if (!tt || !*tt)
            continue;
        // A leading space marks the start of a new word: the tokens " Hel", "lo", " you" give
        // "Hello" and "you". The word takes its start from its first token and its end from its
        // last.
        if (tt[0] == ' ')
            flush();
        if (word.isEmpty())
            current.startTime = double(whisper_full_get_token_t0(m_ctx, i, t)) / 100.0;
        current.endTime = double(whisper_full_get_token_t1(m_ctx, i, t)) / 100.0;
        word.append(tt);
    }
    // No further space follows the last word, so it has to be stored here.
    flush();

    if (offset != 0.0) {
        seg.startTime += offset;
        seg.endTime += offset;
        for (TranscriptionWord &w : seg.words) {
            w.startTime += offset;
            w.endTime += offset;
        }
    }
    // With voice activity on, whisper maps times from the speech-only audio back to
    // the recording; a segment in the padding after the last speech maps past its end.
    if (m_audioSeconds > 0) {
        const auto clamp = [this](double t) { return std::clamp(t, 0.0, m_audioSeconds); };
        seg.startTime = clamp(seg.startTime);
        seg.endTime = clamp(seg.endTime);
        for (TranscriptionWord &w : seg.words) {
            w.startTime = clamp(w.startTime);
            w.endTime = clamp(w.endTime);
        }
    }
    return seg;
}

// Called by whisper during a decode, with count being the number of segments just added at the end
// of its list. It stores them in m_run, so they survive a later failure of the same decode, and
// sends them out live and as a checkpoint.
void WhisperEngine::onNewSegment(whisper_context *ctx, whisper_state *, int count, void *user)
{
    auto *self = static_cast<WhisperEngine *>(user);
    if (count < 1)
        return;
    const int total = whisper_full_n_segments(ctx);
    QList<TranscriptionSegment> batch;
    QStringList batchTexts;
    QList<TranscriptionSegment> live;
    // Taken before the loop appends to m_run, so it is the index of this batch's first segment in
    // the whole transcript: 10 kept and 4 from this run give 14.
    const int before = int(self->m_kept.size() + self->m_run.size());
    for (int i = qMax(0, total - count); i < total; ++i) {
        QString raw;
        TranscriptionSegment seg = self->buildSegment(i, self->m_offset, &raw);
        // Segments without text are left out of both lists, which keeps m_run and m_runTexts in
        // step. They still count in m_decodeSegments below.
        if (seg.text.isEmpty())
            continue;
        self->m_run.append(seg);
        self->m_runTexts.append(raw);
        batch.append(seg);
        batchTexts.append(raw);
        // The batch already holds its own copy with the words; only the live copy loses them.
        seg.words.clear();
        live.append(seg);
    }
    self->m_decodeSegments += count;
    if (!live.isEmpty()) {
        emit self->segmentsDecoded(self->m_task.id, live);
        TranscriptCheckpoint cp;
        cp.fingerprint = self->m_fingerprint;
        cp.language = self->m_language;
        cp.firstIndex = before;
        cp.segments = batch;
        cp.texts = batchTexts;
        emit self->checkpointed(self->m_task.id, cp);
    }
    // The hook is copied under the lock and called after it is released, so it may itself set a
    // new fault plan without locking the mutex twice.
    std::function<void()> during;
    {
        QMutexLocker lock(&faultMutex());
        during = faultPlan().duringRun;
    }
    if (during)
        during();
}

void WhisperEngine::onProgress(whisper_context *, whisper_state *, int progress, void *user)
{
    auto *self = static_cast<WhisperEngine *>(user);
    // The decoding takes the range after the voice-activity pass's share.
    const int share = self->m_vadShare;
    // Works in hundredths of a percent: with a share of 10, decoding at 50 gives 1000 + 90 * 50 =
    // 5500. At 0 it gives 1000, exactly where the voice-activity pass ends.
    self->reportPercent(share * 100 + (100 - share) * progress);
}

void WhisperEngine::onVadProgress(int done, int total)
{
    if (total > 0)
        reportPercent(m_vadShare * qBound(0, done, total) * 100 / total);
}

// Maps progress within the current run onto the whole recording. With 25 percent already kept,
// 5000 hundredths give 25 + 75 * 5000 / 10000, which is 62 after integer division.
void WhisperEngine::reportPercent(int hundredths)
{
    const int base = m_progressBase;
    const int percent = qBound(0, base + (100 - base) * hundredths / 10000, 100);
    // Forward only: the loop-repair decodes of short stretches would pull it back.
    if (percent > m_lastPercent) {
        m_lastPercent = percent;
        emit progressUpdated(m_task.id, percent);
    }
    const int decile = percent / 10;
    // Writes at most one log line per ten percent; a jump from 19 to 42 logs only 40%.
    if (decile > m_lastDecile) {
        m_lastDecile = decile;
        log(Logger::INFO, QStringLiteral("whisper: %1% after %2 s").arg(decile * 10).arg(oneDecimal(m_runTimer.elapsed() / 1000.0)));
    }
}

// Whisper polls this during a decode and stops when it returns true. The cancel is checked first,
// and the fault plan is locked only in a decode chosen for a planned abort.
bool WhisperEngine::onAbort(void *user)
{
    auto *self = static_cast<WhisperEngine *>(user);
    if (self->m_cancel.load())
        return true;
    if (self->m_abortThisDecode) {
        QMutexLocker lock(&faultMutex());
        return self->m_decodeSegments >= faultPlan().abortAfterSegments;
    }
    return false;
}

// Runs the whole job before returning and ends it with exactly one completed or failed signal. A
// call during a running job is refused with a failure for the new task, and the running one is
// left untouched.
void WhisperEngine::transcribe(const TranscriptionTask &task)
{
    if (m_running.load()) {
        emit transcriptionFailed(task.id, QStringLiteral("Engine is already processing another task"));
        return;
    }
    // Start of the job. The cancel mark is left as it is: the worker clears it
    // when it takes the task, and a cancel asked since must stop this run.
    m_task = task;
    // Only a higher percent is sent, so starting at -1 lets 0 through.
    m_lastPercent = -1;
    m_running.store(true);
    m_holdersReleased = false;
    m_excluded.clear();
    m_exclusionReason.clear();
    clearJobState();

    // Its failure may name the sound file.
    Logger::handFile(task.inputPath);
    QString failure;
    TranscriptionResult result;
    runJob(&failure, &result);
    const QString id = m_task.id;
    // Comes before the final signal, so a directly connected slot can start the next job without
    // being refused as busy.
    endJob();
    if (failure.isEmpty())
        emit transcriptionCompleted(id, result);
    else
        emit transcriptionFailed(id, failure);
}

// Runs the steps of a job and leaves the outcome in failure or result; an empty failure means
// success. It may return at any step, since transcribe() does the cleanup.
void WhisperEngine::runJob(QString *failure, TranscriptionResult *result)
{
    if (!startJob(failure))
        return;
    QString error;
    const SharedAudio::Samples samples = SharedAudio::load(m_task.inputPath, &error);
    if (!samples) {
        *failure = error;
        return;
    }
    const std::vector<float> &audio = *samples;
    if (m_cancel.load()) {
        *failure = kCancelled;
        return;
    }

    // A language set for this task goes before the configured one.
    const QString requested = m_task.languageOverride.isEmpty() ? m_config.language : m_task.languageOverride;
    // Voice activity is optional: a missing or unloadable model turns it off instead of failing
    // the job.
    bool vad = !m_config.vadModelPath.isEmpty() && QFileInfo(m_config.vadModelPath).isFile();
    if (vad && !vadModelLoads(m_config.vadModelPath)) {
        log(Logger::WARNING, QStringLiteral("whisper: the voice-activity model %1 could not be loaded; transcribing without it")
                                 .arg(Logger::fileTag(m_config.vadModelPath)));
        vad = false;
    }
    const double audioSeconds = double(audio.size()) / kRate;
    m_audioSeconds = audioSeconds;
    // Uses the requested language, not the detected one, and the final voice-activity state. It
    // must come after that check and before resumeFrom(), which compares against it.
    m_fingerprint = jobFingerprint(qint64(audio.size()), requested, vad);
    const bool resumed = resumeFrom(m_task.checkpoint, audioSeconds);

    const int threads = SystemInfo::threadsBesideOtherWork(SystemInfo::inferenceThreads(m_config.maxThreads));
    ComputeDevices::setBlasThreads(threads);
    whisper_full_params params = decodingParameters(audioSeconds, threads, vad);
    // params holds bare pointers into this array and into languageUtf8 and promptUtf8 below, so
    // all three must live until finishResult() has returned, as it passes params on to further
    // steps.
    const QByteArray vadPath = m_config.vadModelPath.toUtf8();
    if (vad)
        params.vad_model_path = vadPath.constData();

    const QString language = jobLanguage(requested, resumed, audio, threads, failure);
    if (language.isEmpty())
        return;
    m_language = language;
    const QByteArray languageUtf8 = language.toUtf8();
    params.language = languageUtf8.constData();

    QString vocabulary;
    const QString initialPrompt = prompt(language, &vocabulary);
    const QByteArray promptUtf8 = initialPrompt.toUtf8();
    if (!initialPrompt.isEmpty()) {
        params.initial_prompt = promptUtf8.constData();
        // Asks whisper to put the prompt before every decoding window and not only the first.
        params.carry_initial_prompt = true;
    }

    const bool beam = params.strategy == WHISPER_SAMPLING_BEAM_SEARCH;
    log(Logger::INFO, QStringLiteral("whisper: start %1 s audio, model=%2, threads=%3, gpu=%4, vocabulary=%5 chars, language=%6, vad=%7, decoding=%8")
                          .arg(oneDecimal(audioSeconds), Logger::fileTag(m_config.modelPath))
                          .arg(threads)
                          .arg(gpuText())
                          .arg(vocabulary.size())
                          .arg(language, vad ? QStringLiteral("on") : QStringLiteral("off"),
                               beam ? QStringLiteral("beam %1").arg(kBeamSize) : QStringLiteral("greedy")));

    if (runWithRecovery(params, audio, threads, failure))
        finishResult(audio, vad, params, result, failure);
}

// The job's first step: the CPU after a crash on the GPU, the input checked
// and the model loaded (on the next device when a GPU fails).
bool WhisperEngine::startJob(QString *failure)
{
    m_cpuForNextJob = EnginePolicy::cpuForNextJob(QStringLiteral("whisper"));
    if (m_cpuForNextJob && m_config.useGpu) {
        log(Logger::WARNING, QStringLiteral("whisper: the app stopped on the GPU the last time; this job runs on the CPU"));
        // The model is dropped first so the load below starts fresh, and the pinned reason makes
        // resolvedBackend() return the CPU.
        releaseModel();
        m_pinnedCpuReason = QStringLiteral("after_crash");
    }

    const QFileInfo input(m_task.inputPath);
    if (!input.exists() || !input.isFile()) {
        *failure = QStringLiteral("Input file does not exist: %1").arg(m_task.inputPath);
        return false;
    }

    QString error;
    emit stepChanged(m_task.id, QStringLiteral("loading_model"));
    if (!ensureModelLoaded(&error)) {
        // A load failure on the CPU is final, as no other device is left to try; on a GPU the job
        // fails only if the recovery does too.
        if (m_backend.isEmpty() || !recoverFromGpuFailure(QStringLiteral("loading the model"),
                                                          QStringLiteral("load_failed"), &error)) {
            *failure = error;
            return false;
        }
    }
    emit transcriptionStarted(m_task.id);
    return true;
}

// The language to transcribe in: the requested one, a resumed job's, or the
// one detected from the speech; empty with the failure set when the job ends.
QString WhisperEngine::jobLanguage(const QString &requested, bool resumed, const std::vector<float> &audio,
                                   int threads, QString *failure)
{
    QString language = requested.trimmed().toLower();
    if (language.isEmpty())
        language = QStringLiteral("auto");
    // A resumed job keeps the language of its first part, so detection is skipped and both parts
    // match.
    if (resumed && !m_task.checkpoint.language.isEmpty())
        language = m_task.checkpoint.language;
    // With translation on, "auto" is passed to whisper as it is and no detection runs here.
    if (language == QLatin1String("auto") && !m_config.translate) {
        emit stepChanged(m_task.id, QStringLiteral("detecting_language"));
        bool gpuFailed = false;
        QString detected = detectLanguageFromSpeech(audio, threads, &gpuFailed);
        if (gpuFailed && !m_cancel.load()) {
            QString error;
            if (recoverFromGpuFailure(QStringLiteral("language detection"), QStringLiteral("run_failed"), &error)) {
                // The second attempt passes no failure flag, so a failed detection is not
                // recovered again.
                detected = detectLanguageFromSpeech(audio, threads, nullptr);
            } else if (!m_ctx) {
                *failure = error;
                return {};
            }
        }
        // If nothing was detected, the language stays "auto" and whisper picks it during the
        // decode.
        if (!detected.isEmpty())
            language = detected;
    } else {
        log(Logger::INFO, QStringLiteral("whisper: language set to %1").arg(language));
    }
    if (m_cancel.load()) {
        *failure = kCancelled;
        return {};
    }
    return language;
}

// The decoding run, moved to the next device (keeping what was done) each time
// a GPU fails; true when it finished.
bool WhisperEngine::runWithRecovery(const whisper_full_params &params, const std::vector<float> &audio, int threads,
                                    QString *failure)
{
    whisper_reset_timings(m_ctx);
    m_lastDecile = 0;
    m_runTimer.start();
    emit stepChanged(m_task.id, QStringLiteral("transcribing"));
    int rc = runRest(params, audio);
    // Repeats only for a failure on a GPU. A cancel, or a failure on the CPU, ends the loop and is
    // turned into a failure text below.
    while (rc != 0 && !m_cancel.load() && !m_backend.isEmpty()) {
        // Moves the segments of the failed decode to the kept ones before recovering, so runRest()
        // goes on after them. m_run must then be emptied, or onNewSegment() would count them twice
        // in the checkpoint index.
        m_kept += m_run;
        m_keptTexts += m_runTexts;
        m_run.clear();
        m_runTexts.clear();
        QString error;
        if (!recoverFromGpuFailure(QStringLiteral("whisper_full (rc=%1)").arg(rc), QStringLiteral("run_failed"), &error)) {
            *failure = error;
            return false;
        }
        // Lets the new run report from its own starting percent, even if that is below the last
        // one sent.
        m_lastPercent = -1;
        m_lastDecile = 0;
        m_runTimer.start();
        rc = runRest(params, audio);
    }

    const double elapsed = m_runTimer.elapsed() / 1000.0;
    log(Logger::INFO, QStringLiteral("whisper: %1 s audio in %2 s (%3x real time), threads=%4, gpu=%5, model=%6, rc=%7%8")
                          .arg(oneDecimal(m_audioSeconds), oneDecimal(elapsed))
                          .arg(elapsed > 0 ? QString::number(m_audioSeconds / elapsed, 'f', 2) : QStringLiteral("0"))
                          .arg(threads)
                          .arg(gpuText(), Logger::fileTag(m_config.modelPath))
                          .arg(rc)
                          .arg(m_cancel.load() ? QStringLiteral(" (cancelled)") : QString()));
    if (m_ctx)
        whisper_print_timings(m_ctx);

    if (m_cancel.load()) {
        *failure = kCancelled;
        return false;
    }
    if (rc != 0) {
        *failure = QStringLiteral("whisper_full failed with code %1").arg(rc);
        return false;
    }
    return true;
}

// Puts the transcript together from the kept part and the last decode, checks its quality and
// fills the result. On a cancel or an empty text it sets failure instead.
void WhisperEngine::finishResult(const std::vector<float> &audio, bool vad, const whisper_full_params &params,
                                 TranscriptionResult *result, QString *failure)
{
    const double audioSeconds = double(audio.size()) / kRate;
    QString language;
    if (m_decoded) {
        const int id = whisper_full_lang_id(m_ctx);
        if (id >= 0)
            language = QString::fromUtf8(whisper_lang_str(id));
    }
    // Used when nothing was left to decode, or whisper gave no language: the job's own language
    // stands in, unless that is just "auto".
    if (language.isEmpty() && !m_kept.isEmpty() && m_language != QLatin1String("auto"))
        language = m_language;

    QList<TranscriptionSegment> segments = m_kept;
    QStringList texts = m_keptTexts;
    if (m_decoded)
        collectSegments(m_offset, &segments, &texts);

    double speech = audioSeconds;
    bool noSpeech = false;
    // Without voice activity the whole recording counts as speech. With it, the kept part is
    // measured by its words, or by segment length where there are none, and the last decode by its
    // detected speech stretches, since that decode covered only the rest.
    if (vad) {
        speech = 0.0;
        for (const TranscriptionSegment &s : m_kept) {
            if (s.words.isEmpty()) {
                speech += qMax(s.endTime - s.startTime, 0.0);
            } else {
                for (const TranscriptionWord &w : s.words)
                    speech += qMax(w.endTime - w.startTime, 0.0);
            }
        }
        const int count = m_decoded ? whisper_full_n_vad_segments(m_ctx) : 0;
        for (int i = 0; i < count; ++i)
            speech += double(whisper_full_get_vad_segment_t1(m_ctx, i) - whisper_full_get_vad_segment_t0(m_ctx, i)) / 100.0;
        log(Logger::INFO, QStringLiteral("whisper: VAD found %1 speech segment(s), %2 s of %3 s")
                              .arg(count)
                              .arg(oneDecimal(speech), oneDecimal(audioSeconds)));
        // Says only that the last decode found no speech, so the message below also requires that
        // nothing was kept.
        noSpeech = count == 0;
    }

    // The segments, language and speech stretches are read from the context before this, because
    // another whisper_full on the same context would replace them.
    repairLoops(audio, params, segments, texts);
    if (m_cancel.load()) {
        *failure = kCancelled;
        return;
    }

    result->text = texts.join(QString()).trimmed();
    if (result->text.isEmpty()) {
        *failure = noSpeech && m_kept.isEmpty() ? QStringLiteral("No speech found in this recording")
                                                : QStringLiteral("Transcription produced no text");
        return;
    }
    result->segments = segments;
    result->language = language;
    result->speechSeconds = speech;

    QualityVerdict verdict = TranscriptQuality::assess(result->segments, result->speechSeconds);
    // Only a transcript that repeats itself gets a second pass; other suspect reasons are just
    // reported in the result. The verdict is passed along so the pass can update it.
    if (verdict.suspect && verdict.reason == QLatin1String("repetition")) {
        result->secondPass = true;
        secondPass(audio, vad, params, result, &texts, &verdict);
        if (m_cancel.load()) {
            *failure = kCancelled;
            return;
        }
    }
    // Fragments are joined only in a transcript that passed the check; a suspect one keeps its
    // segments as they were decoded.
    if (!verdict.suspect) {
        const int n = int(result->segments.size());
        if (SegmentMerge::mergeFragments(result->segments, &texts) > 0)
            log(Logger::INFO, QStringLiteral("whisper: %1 segments joined into %2 (sentence fragments)")
                                  .arg(n)
                                  .arg(result->segments.size()));
    }
    result->suspect = verdict.suspect;
    result->suspectReason = verdict.reason;
    if (verdict.suspect)
        log(Logger::WARNING, QStringLiteral("whisper: transcript looks wrong (%1): %2 chars, %3 segments, language=%4")
                                 .arg(verdict.reason)
                                 .arg(result->text.size())
                                 .arg(result->segments.size())
                                 .arg(result->language));

    emit progressUpdated(m_task.id, 100);
    // Reached only when the job finished while still on a GPU; one that was moved to the CPU
    // reports nothing here.
    if (!m_backend.isEmpty())
        EnginePolicy::noteGpuJobDone(m_backend);
}

// What one job gathers as it goes: none of it outlives the job.
void WhisperEngine::clearJobState()
{
    m_kept.clear();
    m_keptTexts.clear();
    m_run.clear();
    m_runTexts.clear();
    m_offset = 0.0;
    m_progressBase = 0;
    m_decoded = false;
    m_fingerprint.clear();
    m_language.clear();
}

// Resets the engine for the next job. It runs after failures and cancels as well as after success.
void WhisperEngine::endJob()
{
    if (m_cpuForNextJob) {
        EnginePolicy::cpuJobDone(QStringLiteral("whisper"));
        m_cpuForNextJob = false;
    }
    // Pins and excluded devices hold for one job only. Dropping the model makes the next job load
    // it again by the configuration, where otherwise it would stay on the fallback device.
    if (!m_pinnedCpuReason.isEmpty() || !m_excluded.isEmpty() || m_runFailed) {
        releaseModel();
        m_pinnedCpuReason.clear();
        m_excluded.clear();
        m_exclusionReason.clear();
    }
    clearJobState();
    // The job that saw a cancel is over; the next one starts unmarked unless
    // the worker's cancel comes after this.
    m_cancel.store(false);
    // Comes last, so the engine accepts a new job only once all other state is reset.
    m_running.store(false);
}
