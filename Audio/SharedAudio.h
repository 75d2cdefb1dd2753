#pragma once

#include <QString>

#include <memory>
#include <vector>

// The process-wide decode cache in front of the engines: a file is decoded once
// to 16 kHz mono float samples, however many threads ask for it at the same
// time, and its samples exist once in memory while any holder keeps them.
class SharedAudio
{
public:
    using Samples = std::shared_ptr<const std::vector<float>>;

    static constexpr int kSampleRate = 16000;

    // The file's samples (at least one), shared with every other holder; null on
    // failure with `error` set when given. Callable from any thread; blocks while
    // another thread decodes the same file.
    static Samples load(const QString &path, QString *error);
};
