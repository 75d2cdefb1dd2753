#pragma once

#include <QFuture>
#include <QString>

#include <memory>

// The SHA-256 of a file that is still being written, taken on a worker thread that
// reads the written bytes back right behind the writer (from the page cache,
// through one reused buffer). The writer keeps its pace, and a finished file is
// verified moments after its last byte instead of in a second pass over it.
class TrailingHash
{
public:
    // Starts hashing `path` from its first byte.
    explicit TrailingHash(const QString &path);
    // Stops the worker unless finish() was called.
    ~TrailingHash();
    TrailingHash(const TrailingHash &) = delete;
    TrailingHash &operator=(const TrailingHash &) = delete;

    // The file's first `bytes` bytes are written and will not change.
    void advance(qint64 bytes);
    // The file is complete at `bytes` bytes: the lower-case hex digest, or an empty
    // string when the file could not be read back.
    QFuture<QString> finish(qint64 bytes);

    struct State;

private:
    std::shared_ptr<State> m_state;
    QFuture<QString> m_result;
    bool m_finished = false;
};
