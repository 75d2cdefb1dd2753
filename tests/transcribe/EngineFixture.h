#pragma once

// What the speech tests share: a temporary home with the generated model and
// a spoken clip, and a run of the engine with every signal recorded in order.

#include <QElapsedTimer>
#include <QStringList>
#include <QTest>

#include "Audio/SharedAudio.h"
#include "Processing/WhisperEngine.h"
#include "Utils/Logger.h"

#include "TestSupport.h"
#include "TinyWhisperModel.h"

namespace EngineTest {

// One job's signals, in the order they came.
struct Run
{
    QStringList events; // "started", "progress", "segments", "checkpoint", "completed", "failed"
    QList<int> progress;
    QList<QList<TranscriptionSegment>> live;
    QList<TranscriptCheckpoint> checkpoints;
    TranscriptionResult result;
    QString failure;
    bool completed() const { return !events.isEmpty() && events.last() == QLatin1String("completed"); }
};

inline Run run(WhisperEngine &engine, const TranscriptionTask &task)
{
    Run r;
    QList<QMetaObject::Connection> links;
    links << QObject::connect(&engine, &WhisperEngine::transcriptionStarted, [&](const QString &) { r.events << QStringLiteral("started"); });
    links << QObject::connect(&engine, &WhisperEngine::progressUpdated, [&](const QString &, int p) {
        r.events << QStringLiteral("progress");
        r.progress << p;
    });
    links << QObject::connect(&engine, &WhisperEngine::segmentsDecoded, [&](const QString &, const QList<TranscriptionSegment> &s) {
        r.events << QStringLiteral("segments");
        r.live << s;
    });
    links << QObject::connect(&engine, &WhisperEngine::checkpointed, [&](const QString &, const TranscriptCheckpoint &c) {
        r.events << QStringLiteral("checkpoint");
        r.checkpoints << c;
    });
    links << QObject::connect(&engine, &WhisperEngine::transcriptionCompleted, [&](const QString &, const TranscriptionResult &res) {
        r.events << QStringLiteral("completed");
        r.result = res;
    });
    links << QObject::connect(&engine, &WhisperEngine::transcriptionFailed, [&](const QString &, const QString &m) {
        r.events << QStringLiteral("failed");
        r.failure = m;
    });
    engine.clearCancel();
    engine.transcribe(task);
    for (const auto &l : links)
        QObject::disconnect(l);
    return r;
}

// The settings the speech tests run the engine with: two threads and a set
// language, on the CPU unless asked.
inline WhisperConfig engineConfig(const QString &model, const QString &language = QStringLiteral("en"),
                                  bool gpu = false)
{
    WhisperConfig c;
    c.modelPath = model;
    c.maxThreads = 2;
    c.language = language;
    c.useGpu = gpu;
    return c;
}

// The generated model and a clip of two spoken sentences, longer than 4 s.
struct SpokenClip
{
    QString model;
    QString speech;
    qint64 samples = 0;
};

// Writes the clip's files into folder; the failure, or an empty text.
inline QString makeSpokenClip(const QString &folder, SpokenClip &clip)
{
    clip.model = folder + QStringLiteral("/models/ggml-tiny.bin");
    if (!TestSupport::makeTinyWhisperModel(clip.model))
        return QStringLiteral("cannot make the model");
    clip.speech = folder + QStringLiteral("/speech.wav");
    if (!TestSupport::makeSpeech(clip.speech,
                                 QStringLiteral("The quick brown fox jumps over the lazy dog. It was a sunny day.")))
        return QStringLiteral("cannot make the speech");
    QString error;
    const SharedAudio::Samples s = SharedAudio::load(clip.speech, &error);
    if (!s)
        return error;
    clip.samples = qint64(s->size());
    if (clip.samples <= 4 * SharedAudio::kSampleRate)
        return QStringLiteral("the speech is too short: %1 samples").arg(clip.samples);
    return {};
}

inline TranscriptionTask task(const QString &input)
{
    return TranscriptionTask(input, QString(), TranscriptionTask::Text);
}

// Lines the log gained since `mark` (a size of the log text).
inline QString logSince(qsizetype mark)
{
    return QString::fromUtf8(TestSupport::logText().mid(mark));
}

inline qsizetype logMark()
{
    return TestSupport::logText().size();
}

} // namespace EngineTest
