#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>

#include "Storage/DiarizationRecords.h"

// Tells the speakers of one recording apart: from its audio, a list of speaker
// turns and the number of speakers found. Knows nothing of recordings or
// transcripts. Runs synchronously on the calling thread (the speaker
// identification worker's).
class DiarizationEngine : public QObject
{
    Q_OBJECT
public:
    explicit DiarizationEngine(QObject *parent = nullptr);

    // On success: true, turns sorted by start and the number of speakers. On
    // failure: false with a message in `error` ("Cancelled" after a cancel),
    // turns empty and numSpeakers 0.
    bool run(const QString &audioPath, const DiarizationConfig &config, QList<DiarizationTurn> &turns,
             int &numSpeakers, QString &error);

    // The diarizer's progress callback; `user` is the engine.
    static int onProgress(int processed, int total, void *user);

    // Test hook: the available memory the memory plan sees; negative restores
    // the system's figure.
    static void overrideAvailableMemory(qint64 bytes);
    // The automatic inference thread count for this many logical processors.
    static int automaticThreads(int idealThreads);

    // Set from another thread (release) to stop the running job; the engine
    // never clears it.
    std::atomic<bool> cancelRequested{false};

signals:
    void progressUpdated(int percent);

private:
    int lastPercent = -1;
};
