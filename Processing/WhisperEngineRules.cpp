#include "Processing/WhisperEngine.h"

// Spoken-language detection, loop repair and the second pass. Until they are
// built, whisper detects the language inside the decode, repeated lines stay
// as decoded and a repeating transcript keeps its first result.

QString WhisperEngine::detectLanguageFromSpeech(const std::vector<float> &, int, bool *)
{
    return QString();
}

void WhisperEngine::repairLoops(const std::vector<float> &, const whisper_full_params &,
                                QList<TranscriptionSegment> &, QStringList &)
{
}

void WhisperEngine::secondPass(const std::vector<float> &, bool, const whisper_full_params &, TranscriptionResult *,
                               QStringList *, QualityVerdict *)
{
}
