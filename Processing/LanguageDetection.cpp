/*
 * Splits 16 kHz audio into windows, ranks them by loudness and lets a caller-supplied detector
 * vote on the spoken language. windowsToJudge picks the windows through cutWindows; judgeWindows
 * then runs the detector over them and adds up its probabilities. No state outlives a call, and
 * whisper is used here only for its table of language ids and codes.
 */
#include "Processing/LanguageDetection.h"

#include <whisper.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Utils/Logger.h"

namespace LanguageDetection {

namespace {

const QString kSource = QStringLiteral("Processing/WhisperEngine");

void log(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, kSource);
}

QString twoDecimals(double v)
{
    return QString::number(v, 'f', 2);
}

// Fractions are dropped: offset 960000 gives 60.
qint64 wholeSeconds(const Window &window)
{
    return qint64(window.offset / 16000);
}

} // namespace

void cutWindows(const float *samples, quint64 count, QList<Window> *loud, QList<Window> *quiet)
{
    for (quint64 offset = 0; offset < count; offset += kWindowSamples) {
        const quint64 left = count - offset;
        // With 1,000,000 samples the windows start at 0 and 480000; the 40000 samples left at
        // 960000 are fewer than 80000 and are dropped. The first window is kept however short, and
        // a count of 0 never enters the loop, so the division below never sees a zero count.
        if (offset > 0 && left < kShortestTail)
            break;
        Window window;
        window.offset = offset;
        window.count = std::min(left, kWindowSamples);
        double sum = 0.0;
        for (quint64 i = 0; i < window.count; ++i) {
            const double s = samples[offset + i];
            sum += s * s;
        }
        window.loudness = std::sqrt(sum / double(window.count));
        if (window.loudness >= kLoud)
            loud->append(window);
        else if (window.loudness >= kQuiet)
            quiet->append(window);
    }
}

QList<Window> windowsToJudge(const float *samples, quint64 count)
{
    QList<Window> loud, quiet;
    // A null pointer leaves both lists empty and ends in the empty result below.
    if (samples)
        cutWindows(samples, count, &loud, &quiet);
    QList<Window> candidates = loud;
    if (candidates.isEmpty() && !quiet.isEmpty()) {
        log(Logger::INFO, QStringLiteral("whisper: quiet recording, judging the language from its loudest windows"));
        candidates = quiet;
    }
    if (candidates.isEmpty()) {
        log(Logger::INFO, QStringLiteral("whisper: no window loud enough for language detection; leaving it to whisper"));
        return {};
    }
    // Stable, so windows of equal loudness keep the order of the audio.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Window &a, const Window &b) { return a.loudness > b.loudness; });
    return candidates.mid(0, kMaxWindows);
}

Outcome judgeWindows(const QList<Window> &windows, const Detector &detector)
{
    const int languages = whisper_lang_max_id() + 1;
    std::vector<float> sums(size_t(languages), 0.0f);
    std::vector<float> probabilities(size_t(languages), 0.0f);
    int judged = 0;
    int deviceFailures = 0;

    for (const Window &window : windows) {
        // Cancelling drops the votes gathered so far: the outcome has no language and no GPU
        // failure.
        if (detector.cancelled())
            return {};
        // The buffer is reused for each window, so values of the previous one must not linger in
        // entries the detector leaves alone.
        std::fill(probabilities.begin(), probabilities.end(), 0.0f);
        const Judgement judgement = detector.judge(window, probabilities.data());
        if (judgement.kind == Judgement::Skipped)
            continue;

        if (judgement.kind == Judgement::Judged && judgement.code >= 0 && judgement.code < languages) {
            for (int id = 0; id < languages; ++id)
                sums[size_t(id)] += probabilities[size_t(id)];
            ++judged;
            log(Logger::INFO, QStringLiteral("whisper: language at %1 s: %2 (p = %3)")
                                  .arg(wholeSeconds(window))
                                  .arg(QString::fromUtf8(whisper_lang_str(judgement.code)),
                                       twoDecimals(probabilities[size_t(judgement.code)])));
            continue;
        }

        // A Judged result whose id lies outside the table lands here too and is logged as -1.
        const int code = judgement.code < 0 ? judgement.code : -1;
        log(Logger::WARNING, QStringLiteral("whisper: language detection failed at %1 s (rc=%2)")
                                 .arg(wholeSeconds(window))
                                 .arg(code));
        if (detector.runFailed())
            return {QString(), true};
        if (code == -6 || code == -7) {
            // The device failing on the first window it sees is a GPU failure;
            // later, the windows judged so far still decide.
            if (judged == 0 && deviceFailures == 0)
                return {QString(), true};
            ++deviceFailures;
        }
    }

    if (judged == 0)
        return {};
    int best = 0;
    // If two windows give language A 0.6 and 0.2 and language B 0.4 and 0.8, the sums are 0.8 and
    // 1.2: B wins and is logged with 1.2 / 2 = 0.60.
    for (int id = 1; id < languages; ++id) {
        if (sums[size_t(id)] > sums[size_t(best)])
            best = id;
    }
    const QString code = QString::fromUtf8(whisper_lang_str(best));
    log(Logger::INFO, QStringLiteral("whisper: language detected from %1 speech window(s): %2 (p = %3)")
                          .arg(judged)
                          .arg(code, twoDecimals(sums[size_t(best)] / judged)));
    return {code, false};
}

} // namespace LanguageDetection
