/*
 * Turns a file path into a shared vector of samples, with one decode per file at a time. A caller
 * of load() finds the samples alive, waits for the thread that is decoding them, or claims the
 * decode itself and runs it unlocked. The claimer then stores the outcome under the lock and wakes
 * the waiters, who look the file up again.
 */
#include "Audio/SharedAudio.h"

#include "Audio/AudioMixUtils.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QWaitCondition>

#include <exception>

namespace {

struct Entry
{
    // Weak, so the cache itself does not keep samples in memory.
    std::weak_ptr<const std::vector<float>> decode;
    bool decoding = false;
};

struct Cache
{
    QMutex mutex;
    QWaitCondition decoded;
    QHash<QString, Entry> entries;
};

Cache &cache()
{
    static Cache instance;
    return instance;
}

// Made before main() runs, so the first use from two threads finds it built.
[[maybe_unused]] const Cache &kCacheAtStart = cache();

} // namespace

SharedAudio::Samples SharedAudio::load(const QString &path, QString *error)
{
    // Two spellings of one file share a key. The canonical path is empty when the file does not
    // exist, and then the path as given is the key.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QString key = canonical.isEmpty() ? path : canonical;
    Cache &c = cache();

    QMutexLocker lock(&c.mutex);
    for (;;) {
        // Looked up afresh after each wait, because the entry may have been erased or moved in the
        // meantime.
        Entry &entry = c.entries[key];
        if (Samples shared = entry.decode.lock())
            return shared;
        if (!entry.decoding) {
            entry.decoding = true;
            break;
        }
        c.decoded.wait(&c.mutex);
    }

    // Decode without the lock, so other files decode in parallel.
    lock.unlock();
    std::shared_ptr<std::vector<float>> samples;
    QString readError;
    bool ok = false;
    try {
        samples = std::make_shared<std::vector<float>>();
        ok = AudioMixUtils::readMonoResampled(path, kSampleRate, *samples, &readError) && !samples->empty();
    } catch (const std::exception &) {
        // Waiters must be woken whatever happens to this decode.
        ok = false;
    }
    lock.relock();

    Samples result;
    if (ok) {
        Entry &entry = c.entries[key];
        result = samples;
        entry.decode = result;
        entry.decoding = false;
    } else {
        // With the entry gone, a woken waiter claims the decode and tries for itself.
        c.entries.remove(key);
        if (error)
            *error = readError.isEmpty() ? QStringLiteral("Could not read audio: %1").arg(path) : readError;
    }
    for (auto it = c.entries.begin(); it != c.entries.end();) {
        if (!it->decoding && it->decode.expired())
            it = c.entries.erase(it);
        else
            ++it;
    }
    c.decoded.wakeAll();
    return result;
}
