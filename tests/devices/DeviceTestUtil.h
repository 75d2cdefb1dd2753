#pragma once

#include "TestSupport.h"
#include "Setup/GpuProbe.h"

#include <QCoreApplication>
#include <QSettings>
#include <QThread>

// Shared set-up of the compute-device tests.
namespace DeviceTest {

inline const QString kVersion = QStringLiteral("2.0.0");

// The application's names and version, and Mesa's software device as the GPU
// (with the shared shader cache) when the environment names none.
inline void setUp()
{
    TestSupport::setAppNames();
    QCoreApplication::setApplicationVersion(kVersion);
    TestSupport::useTestGpu();
}

// A trial request as the policy stores it after a death on the backend.
inline void storeProbeRequest(const QString &backend, const QString &stage = QStringLiteral("whisper-load-vulkan"))
{
    QSettings settings;
    settings.setValue(QStringLiteral("engines/probeBackend"), backend);
    settings.setValue(QStringLiteral("engines/probeEngines"), QStringLiteral("whisper,llama"));
    settings.setValue(QStringLiteral("engines/probeVersion"), kVersion);
    settings.setValue(QStringLiteral("engines/probeStage"), stage);
}

// The backend switched off for this version, as after two deaths.
inline void storeDisable(const QString &backend)
{
    QSettings settings;
    settings.setValue(QStringLiteral("engines/forceCpuVersion"), kVersion);
    settings.setValue(QStringLiteral("engines/disabledBackend"), backend);
}

// GpuProbe::allow as an engine calls it: on a worker thread of its own, while
// this thread keeps delivering events.
inline bool allowOnWorker(const GpuProbe::Request &request)
{
    bool result = false;
    QThread *worker = QThread::create([&] { result = GpuProbe::allow(request); });
    worker->start();
    while (!worker->wait(20))
        QCoreApplication::processEvents();
    delete worker;
    return result;
}

} // namespace DeviceTest
