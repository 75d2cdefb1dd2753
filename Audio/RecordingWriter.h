#pragma once

#include <QFile>
#include <QMutex>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Owns the crash-safe part file of one recording. The capture sources push float
// samples from their real-time threads into one lock-free ring each; the writer
// thread lines the two channels up, writes interleaved 16-bit frames and syncs
// the file every 5 s, so a crash loses at most the last few seconds.
class RecordingWriter
{
public:
    enum Source { Mic = 0, System = 1 };

    struct Options
    {
        QString path;
        int sampleRate = CaptureRate;
        int layout = 2; // 0 microphone only, 1 system sound only, 2 both
        float micGain = 1.0f;
        float systemGain = 1.0f;
    };

    // The 64-byte little-endian header of a part file.
    struct PartHeader
    {
        quint64 magic = Magic;
        quint32 version = 1;
        quint32 sampleRate = 0;
        quint32 channels = 0;
        quint32 layout = 0;
        qint64 startedAtMs = 0;
        float micGain = 1.0f;
        float systemGain = 1.0f;
        quint8 reserved[24] = {};
    };
    static constexpr quint64 Magic = 0x545241504E564C54ULL; // "TLVNPART"
    static constexpr int HeaderSize = 64;
    // The one rate the capture records at, and so the only one a part file has.
    static constexpr int CaptureRate = 48000;
    static QByteArray encodeHeader(const PartHeader &header);
    static PartHeader decodeHeader(const QByteArray &bytes); // bytes holds HeaderSize bytes
    // Takes the exclusive lock that marks a part file as held (by its writer or
    // its finisher). A recovery's look at whether a part is held takes the lock
    // for an instant, so a holder waits up to patienceMs for such a look to end;
    // a look itself passes 0. Returns 0 or the errno of the last try
    // (EWOULDBLOCK: someone holds it).
    static int lockPart(int fd, int patienceMs);
    static constexpr int LockPatienceMs = 1000;

    // Single-producer, single-consumer float ring; the counters only grow.
    class Ring
    {
    public:
        void reset(size_t capacity);
        size_t capacity() const { return m_capacity; }
        size_t available() const;
        size_t freeSpace() const { return m_capacity - available(); }
        void write(const float *samples, size_t n); // n must fit
        void writeZeros(size_t n);
        size_t read(float *dst, size_t n);

    private:
        std::unique_ptr<float[]> m_data;
        size_t m_capacity = 0;
        std::atomic<quint64> m_write{0};
        std::atomic<quint64> m_read{0};
    };

    static constexpr size_t RingCapacity = 1u << 20;
    static constexpr size_t ChunkFrames = 4096;

    RecordingWriter();
    ~RecordingWriter();
    RecordingWriter(const RecordingWriter &) = delete;
    RecordingWriter &operator=(const RecordingWriter &) = delete;

    bool start(const Options &options, QString *error = nullptr);
    // Real-time safe: no lock, no allocation. hostTimeNs is the host-clock time of
    // the first sample, 0 when unknown.
    void push(Source source, const float *samples, size_t count, qint64 hostTimeNs);
    void setPaused(bool paused);
    bool stop(QString *error = nullptr);
    void discard();

    QString writeError() const;
    quint64 framesWritten() const { return m_framesWritten.load(); }
    quint64 droppedSamples(Source source) const;
    bool usesSource(Source source) const;
    int channels() const { return m_options.layout == 2 ? 2 : 1; }
    bool isRunning() const { return m_running.load(); }
    // Host-clock time of start(), the zero of the clock alignment.
    qint64 startNs() const { return m_startNs; }
    const Options &options() const { return m_options; }

    static qint64 nowNs();
    // The 16-bit value stored for a float sample.
    static qint16 toSample(float x);

private:
    struct Channel
    {
        Ring ring;
        // The channel's slots so far: samples its source has claimed for the ring
        // (padding included), plus the silence the writer put in the file while the
        // ring ran dry. Both claim by compare-and-swap, so a source that resumes
        // and a writer padding for it never both count the same time.
        std::atomic<quint64> timeline{0};
        std::atomic<quint64> dropped{0};
    };
    // What one drain step takes of a channel: samples from its ring, then silence
    // up to `frames`.
    struct Take
    {
        size_t samples = 0;
        size_t frames = 0;
    };

    void writerLoop();
    bool drain(bool final);
    Take planTake(Channel &c, size_t frames, bool final);
    bool writeInterleaved(const float *first, const float *second, size_t frames);
    bool writeAll(const char *data, qint64 size, QString *reason);
    bool syncFile();
    void failWrite(const QString &text);

    Options m_options;
    Channel m_mic;
    Channel m_system;
    QFile m_file;
    std::thread m_thread;
    std::mutex m_wakeMutex;
    std::condition_variable m_wake;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_stopRequested{false};
    std::atomic<bool> m_paused{false};
    std::atomic<bool> m_failed{false};
    std::atomic<quint64> m_framesWritten{0};
    std::atomic<qint64> m_pausedNs{0};
    qint64 m_pauseStartNs = 0;
    qint64 m_startNs = 0;
    qint64 m_lastSyncNs = 0;
    mutable QMutex m_errorMutex;
    QString m_error;
    std::vector<float> m_first;
    std::vector<float> m_second;
    std::vector<qint16> m_frames;
};
