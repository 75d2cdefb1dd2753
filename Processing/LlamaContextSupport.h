#pragma once

#include "Processing/LlamaRecords.h"

#include <QByteArray>
#include <QString>

// What LlamaContext's files share about a request: where it runs, the crash
// record's name for its stage and its most threads.
namespace LlamaSupport {

// The GPU backend a request runs on; empty for the CPU.
QString activeBackend(const LlamaParams &params);
// "llama-<phase>-<backend or cpu>".
QByteArray stageName(const char *phase, const LlamaParams &params);
// The most threads a request of these parameters may use.
int threadsFor(const LlamaParams &params);

} // namespace LlamaSupport
