/*
 * Hashes a file on a worker thread while another thread is still writing it. The writer publishes
 * how many bytes are final through a mutex-guarded state, and the worker sleeps until that count
 * passes what it has hashed. finish() marks the count as the last one and hands out the future;
 * destruction without it cancels the worker.
 */
#include "Setup/TrailingHash.h"

#include "Utils/Sha256.h"

#include <QFile>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <condition_variable>
#include <mutex>

namespace {

constexpr qint64 kBufferBytes = 1 << 20;

// A hash waits on its writer for as long as the download lasts: on threads of
// its own, so that it never holds one the rest of the program queues work on.
Q_GLOBAL_STATIC(QThreadPool, hashThreads)

} // namespace

struct TrailingHash::State
{
    std::mutex mutex;
    std::condition_variable moved;
    qint64 available = 0; // bytes the writer has finished
    bool complete = false;
    bool cancelled = false;
};

TrailingHash::TrailingHash(const QString &path)
    : m_state(std::make_shared<State>())
{
    // The lambda holds its own reference to the state, so the worker can outlive this object: the
    // destructor signals it but does not wait.
    m_result = QtConcurrent::run(hashThreads(), [state = m_state, path]() -> QString {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return {};
        Sha256 hash;
        QByteArray buffer(kBufferBytes, Qt::Uninitialized);
        qint64 hashed = 0;
        for (;;) {
            qint64 available = 0;
            bool complete = false;
            {
                std::unique_lock lock(state->mutex);
                state->moved.wait(lock, [&] {
                    return state->cancelled || state->complete || state->available > hashed;
                });
                if (state->cancelled)
                    return {};
                // Both values are copied under one lock, so a true complete always comes with the
                // final count; reading and hashing then run without blocking the writer.
                available = state->available;
                complete = state->complete;
            }
            while (hashed < available) {
                // With 2.5 MiB newly available, this reads 1 MiB, 1 MiB and 0.5 MiB, never past
                // the published count.
                const qint64 got = file.read(buffer.data(), qMin(kBufferBytes, available - hashed));
                if (got <= 0)
                    return {};
                hash.addData(QByteArrayView(buffer.constData(), got));
                hashed += got;
            }
            if (complete)
                break;
        }
        // Nothing may follow the bytes that were announced.
        char extra = 0;
        if (file.read(&extra, 1) != 0)
            return {};
        return QString::fromLatin1(hash.hexResult());
    });
}

TrailingHash::~TrailingHash()
{
    if (m_finished)
        return;
    {
        std::lock_guard lock(m_state->mutex);
        m_state->cancelled = true;
    }
    m_state->moved.notify_one();
}

void TrailingHash::advance(qint64 bytes)
{
    {
        std::lock_guard lock(m_state->mutex);
        // The count only grows here; a repeated or smaller value wakes nobody.
        if (bytes <= m_state->available)
            return;
        m_state->available = bytes;
    }
    m_state->moved.notify_one();
}

QFuture<QString> TrailingHash::finish(qint64 bytes)
{
    {
        std::lock_guard lock(m_state->mutex);
        m_state->available = bytes;
        m_state->complete = true;
    }
    m_state->moved.notify_one();
    m_finished = true;
    return m_result;
}
