#pragma once

#include <QString>

#include <vector>

// Reading audio files for the engines.
class AudioMixUtils
{
public:
    // Replaces `out` with the file's samples, averaged to mono and resampled to
    // `targetRate`, read in chunks through libsndfile. On failure returns false
    // and sets `error` when given; `out` then holds whatever was produced.
    static bool readMonoResampled(const QString &path, int targetRate, std::vector<float> &out, QString *error);
};
