#include "Processing/DiarizationWorker.h"

#include "Processing/SpeakerAssign.h"
#include "Utils/Logger.h"
#include "Utils/linux/HeapRetention.h"

namespace {
const QString kCancelled = QStringLiteral("Cancelled");
}

DiarizationWorker::DiarizationWorker(QObject *parent) : QObject(parent)
{
    // A child, so it moves to the worker thread with the worker.
    engine.setParent(this);
}

void DiarizationWorker::run(int recordingId, QString audioPath, DiarizationConfig config)
{
    if (stopping.load(std::memory_order_acquire)) {
        emit failed(recordingId, kCancelled);
        return;
    }
    // The cancel flag was cleared by the manager when it started this job, so a
    // cancel that arrives before the job starts is not lost here.
    const QMetaObject::Connection forward = connect(&engine, &DiarizationEngine::progressUpdated, this,
                                                    [this, recordingId](int percent) { emit progress(recordingId, percent); });

    QList<DiarizationTurn> turns;
    int speakers = 0;
    QString error;
    bool ok = engine.run(audioPath, config, turns, speakers, error);
    bool forced = false;
    if (ok && speakers == 1 && config.forceTwoWhenOne && !stopping.load(std::memory_order_acquire)) {
        DiarizationConfig two = config;
        two.numSpeakers = 2;
        QList<DiarizationTurn> secondTurns;
        int secondSpeakers = 0;
        QString secondError;
        if (engine.run(audioPath, two, secondTurns, secondSpeakers, secondError)) {
            const bool plausible = SpeakerAssign::secondSpeakerPlausible(secondTurns, 20.0, 0.1);
            Logger::instance()->log(Logger::INFO,
                                    QStringLiteral("[DiarizationManager] Recording %1: one speaker found, two forced: %2")
                                        .arg(recordingId)
                                        .arg(plausible ? QStringLiteral("kept")
                                                       : QStringLiteral("second voice too small, discarded")));
            if (plausible) {
                turns = secondTurns;
                speakers = secondSpeakers;
                forced = true;
            }
        } else if (secondError == kCancelled) {
            ok = false;
            error = kCancelled;
        }
    }
    disconnect(forward);
    if (ok)
        emit done(recordingId, turns, speakers, forced);
    else
        emit failed(recordingId, error);
    // The job's audio, windows and voice vectors are freed by now.
    handBackFreedMemory();
}
