/*
 * Finds the spoken language of a job's audio, decodes looping stretches again and, if asked, the
 * whole audio. The decisions are made in LanguageDetection and LoopRepair, which get callbacks
 * from here that run whisper on m_ctx. Each decode replaces the result held in that context, so
 * whatever is needed from one has to be read out before the next. secondPass runs repairLoops on
 * its own segments before it judges them. All three hand m_cancel to their rules or test it
 * themselves.
 */
#include "Processing/WhisperEngine.h"

#include <QElapsedTimer>

#include <exception>

#include "Audio/SharedAudio.h"
#include "Processing/LanguageDetection.h"
#include "Processing/LoopRepair.h"
#include "Utils/CrashReporter.h"
#include "Utils/Logger.h"

// Spoken-language detection, loop repair and the second pass: the engine's side
// of the rules in LanguageDetection and LoopRepair.

namespace {

constexpr int kRate = SharedAudio::kSampleRate;

QString oneDecimal(double v)
{
    return QString::number(v, 'f', 1);
}

} // namespace

void WhisperEngine::collectSegments(double offset, QList<TranscriptionSegment> *segments, QStringList *texts) const
{
    // Without a model the count is 0 and both lists stay as they were.
    const int n = m_ctx ? whisper_full_n_segments(m_ctx) : 0;
    for (int i = 0; i < n; ++i) {
        QString raw;
        TranscriptionSegment segment = buildSegment(i, offset, &raw);
        // Skipping a textless segment in both lists keeps them parallel: the entries appended
        // together belong to the same segment.
        if (segment.text.isEmpty())
            continue;
        segments->append(segment);
        texts->append(raw);
    }
}

QString WhisperEngine::detectLanguageFromSpeech(const std::vector<float> &audio, int threads, bool *gpuFailed)
{
    using LanguageDetection::Judgement;
    const QList<LanguageDetection::Window> windows = LanguageDetection::windowsToJudge(audio.data(), audio.size());
    if (windows.isEmpty() || !m_ctx)
        return QString();

    // Counts only windows that got as far as the detector, so a window skipped below uses up no
    // entry of the fault plan.
    int window = 0;
    LanguageDetection::Detector detector;
    detector.cancelled = [this] { return m_cancel.load(); };
    detector.runFailed = [this] { return m_runFailed; };
    detector.judge = [&](const LanguageDetection::Window &w, float *probabilities) -> Judgement {
        // A throw leaves this value in place, and being negative it turns into Failed at the end.
        int rc = -6;
        try {
            if (whisper_pcm_to_mel(m_ctx, audio.data() + w.offset, int(w.count), threads) != 0)
                return {Judgement::Skipped, 0};
            const int fault = detectionFault(window++);
            if (fault == GpuFaultPlan::kDetectionThrows)
                throw std::runtime_error("injected detector fault");
            // Whisper answers with a language id, and 0 is a valid one (English), hence the test
            // for rc >= 0 below.
            rc = fault < 0 ? fault : whisper_lang_auto_detect(m_ctx, 0, threads, probabilities);
        } catch (const std::exception &e) {
            log(Logger::CRITICAL, QStringLiteral("whisper: language detection failed: %1").arg(QString::fromUtf8(e.what())));
            // Makes ensureModelLoaded load the model anew instead of reusing a context that threw.
            m_runFailed = true;
        } catch (...) {
            log(Logger::CRITICAL, QStringLiteral("whisper: language detection failed"));
            m_runFailed = true;
        }
        return {rc >= 0 ? Judgement::Judged : Judgement::Failed, rc};
    };

    CrashReporter::setStage(crashStage("run").constData());
    const LanguageDetection::Outcome outcome = LanguageDetection::judgeWindows(windows, detector);
    CrashReporter::setStage("idle");
    // The flag is only raised here, never lowered, so the caller has to start it at false; it may
    // be null.
    if (outcome.gpuFailure && gpuFailed)
        *gpuFailed = true;
    return outcome.language;
}

void WhisperEngine::repairLoops(const std::vector<float> &audio, const whisper_full_params &params,
                                QList<TranscriptionSegment> &segments, QStringList &texts)
{
    // whisper_full_params refers to prompt tokens by pointer without copying them, so this vector
    // has to outlive every decode that uses contextFree.
    const std::vector<whisper_token> tokens =
        params.initial_prompt ? tokenize(QString::fromUtf8(params.initial_prompt)) : std::vector<whisper_token>();
    const whisper_full_params contextFree = LoopRepair::contextFreeParameters(params, tokens);
    const LoopRepair::Redecode redecode = [&](qint64 start, qint64 end, QList<TranscriptionSegment> *out,
                                              QStringList *outTexts) {
        // A failed decode, including the -100 of runFull, returns before the output lists are
        // touched.
        if (runFull(contextFree, audio.data() + start, int(end - start)) != 0)
            return false;
        // Whisper counts times from the start of the slice. A slice starting at sample 480000 of
        // 16 kHz audio is shifted by 30.0 s.
        collectSegments(double(start) / kRate, out, outTexts);
        return true;
    };
    LoopRepair::repair(segments, texts, qint64(audio.size()), redecode, [this] { return m_cancel.load(); });
}

void WhisperEngine::secondPass(const std::vector<float> &audio, bool vad, const whisper_full_params &params,
                               TranscriptionResult *result, QStringList *texts, QualityVerdict *verdict)
{
    log(Logger::WARNING, QStringLiteral("whisper: transcript repeats one line (%1 segments); transcribing again without earlier text")
                             .arg(result->segments.size()));
    // Set before the decode, so it stays true even when the first transcript is kept.
    result->secondPass = true;

    const std::vector<whisper_token> tokens =
        params.initial_prompt ? tokenize(QString::fromUtf8(params.initial_prompt)) : std::vector<whisper_token>();
    const whisper_full_params contextFree = LoopRepair::contextFreeParameters(params, tokens);
    // This decode reports from 0 again. As a percent is sent only when it grew, the last one goes
    // back to -1 so that even 0 counts as growth.
    m_progressBase = 0;
    m_lastPercent = -1;
    m_lastDecile = 0;
    m_runTimer.start();
    emit stepChanged(m_task.id, QStringLiteral("second_pass"));
    const double audioSeconds = double(audio.size()) / kRate;
    const int rc = runFull(contextFree, audio.data(), int(audio.size()));
    log(Logger::INFO, QStringLiteral("whisper: second pass, %1 s audio in %2 s, rc=%3")
                          .arg(oneDecimal(audioSeconds), oneDecimal(m_runTimer.elapsed() / 1000.0))
                          .arg(rc));
    // A cancel fails the job in the caller; a failed decode keeps the first result.
    if (m_cancel.load() || rc != 0)
        return;

    QList<TranscriptionSegment> segments;
    QStringList rawTexts;
    collectSegments(0.0, &segments, &rawTexts);
    // Without voice activity the whole audio counts as speech. With it the detected stretches are
    // summed from hundredths of a second: 150 to 400 adds 2.5 s.
    double speech = audioSeconds;
    if (vad) {
        speech = 0.0;
        const int n = whisper_full_n_vad_segments(m_ctx);
        for (int i = 0; i < n; ++i)
            speech += double(whisper_full_get_vad_segment_t1(m_ctx, i) - whisper_full_get_vad_segment_t0(m_ctx, i)) / 100.0;
    }
    // Read before repairLoops, whose decodes of short slices would replace the language of the
    // whole pass.
    const int languageId = whisper_full_lang_id(m_ctx);

    repairLoops(audio, params, segments, rawTexts);
    if (m_cancel.load())
        return;

    const QString text = rawTexts.join(QString()).trimmed();
    const QualityVerdict second = TranscriptQuality::assess(segments, speech);
    // Until this test passes, the caller's texts, verdict and first transcript are unchanged; they
    // are replaced together or not at all.
    if (text.isEmpty() || second.suspect) {
        log(Logger::WARNING, QStringLiteral("whisper: second pass did not help (%1)")
                                 .arg(text.isEmpty() ? QStringLiteral("no text") : second.reason));
        return;
    }
    result->text = text;
    result->segments = segments;
    result->speechSeconds = speech;
    *texts = rawTexts;
    *verdict = second;
    // With a negative id the language of the first pass stays.
    if (languageId >= 0)
        result->language = QString::fromUtf8(whisper_lang_str(languageId));
    log(Logger::INFO, QStringLiteral("whisper: second pass is clean, %1 segments").arg(segments.size()));
}
