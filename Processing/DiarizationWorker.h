#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>

#include "Processing/DiarizationEngine.h"
#include "Storage/DiarizationRecords.h"

// Lives on the thread "DiarizationWorker" and runs one speaker identification
// job at a time: the engine, and a second run forced to two speakers when the
// first found one and the configuration asks for it.
class DiarizationWorker : public QObject
{
    Q_OBJECT
public:
    explicit DiarizationWorker(QObject *parent = nullptr);

    DiarizationEngine engine;
    // Set when the manager is being destroyed.
    std::atomic<bool> stopping{false};

    // From any thread: the running job stops at its next check and none starts.
    void requestStop()
    {
        stopping.store(true, std::memory_order_release);
        engine.cancelRequested.store(true, std::memory_order_release);
    }

public slots:
    // Ends with exactly one of done or failed.
    void run(int recordingId, QString audioPath, DiarizationConfig config);

signals:
    void progress(int recordingId, int percent);
    void done(int recordingId, QList<DiarizationTurn> turns, int numSpeakers, bool forcedTwo);
    void failed(int recordingId, QString error);
};
