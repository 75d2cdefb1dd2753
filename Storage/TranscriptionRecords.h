#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

// Value records of speech recognition: a job, the engine's configuration, the
// segments and results it makes and the checkpoints the recording library
// stores. Plain copyable values; a copy is the only way one crosses a thread.

// One word of a segment.
struct TranscriptionWord
{
    double startTime = 0.0; // seconds: start of the word's first token
    double endTime = 0.0;   // seconds: end of its last token
    QString text;           // trimmed, never empty
};

// One timed piece of transcript.
struct TranscriptionSegment
{
    double startTime = 0.0; // seconds from the start of the audio
    double endTime = 0.0;
    QString text;           // trimmed of surrounding white space
    int speakerId = -1;     // -1 (any negative value): no speaker
    QList<TranscriptionWord> words;
};

// One batch of segments decoded while a job runs; handed back to a later job of
// the same recording so that it can resume.
struct TranscriptCheckpoint
{
    QString fingerprint;    // identifies the job
    QString language;
    int firstIndex = 0;     // position of the batch's first segment in the whole transcript
    QList<TranscriptionSegment> segments;
    QStringList texts;      // one raw, untrimmed decoded text per segment
};

// The outcome of one finished job.
struct TranscriptionResult
{
    QString text;
    QList<TranscriptionSegment> segments;
    QString language;           // code of the language the job used (set or detected)
    double speechSeconds = 0.0; // speech found by voice-activity detection, else the audio length
    bool suspect = false;
    QString suspectReason;      // "non_speech", "repetition", "too_little_text" or empty
    bool secondPass = false;
};

// The speech engine's configuration, copied to the worker and the engine.
struct WhisperConfig
{
    QString modelPath = QStringLiteral("models/ggml-small.bin");
    int maxThreads = 0;         // 0: SystemInfo::inferenceThreads chooses
    QString language = QStringLiteral("auto");
    bool translate = false;
    bool useGpu = true;
    QString computeDevice;      // GPU backend; empty lets the engine choose for "auto"
    QString card;               // card of that backend to try first
    QString vocabulary;         // joined vocabulary hint, closed by "."
    QString vadModelPath;       // canonical path of the voice-activity model, or empty
};

// One transcription job.
class TranscriptionTask
{
    Q_GADGET
public:
    enum Status { Pending = 0, Processing = 1, Completed = 2, Failed = 3, Cancelled = 4 };
    Q_ENUM(Status)
    enum OutputFormat { Text = 0, SRT = 1, VTT = 2, JSON = 3 };
    Q_ENUM(OutputFormat)

    // An empty task (empty id): the worker's sign that its queue held nothing.
    TranscriptionTask() = default;
    // A new task with a new random id, Pending at 0 %.
    TranscriptionTask(const QString &inputPath, const QString &outputPath, OutputFormat format);

    QString outputFormatString() const;
    static QString formatToExtension(OutputFormat format);

    QString inputPath;
    QString outputPath;         // carried and logged; nothing is written there
    OutputFormat format = Text;
    Status status = Pending;
    QString errorMessage;
    int progress = 0;
    QString id;
    QString modelPathOverride;  // model for this job only
    QString languageOverride;   // spoken language for this job only
    TranscriptCheckpoint checkpoint; // partial transcript to resume from
};

Q_DECLARE_METATYPE(TranscriptionSegment)
Q_DECLARE_METATYPE(TranscriptCheckpoint)
Q_DECLARE_METATYPE(TranscriptionResult)
