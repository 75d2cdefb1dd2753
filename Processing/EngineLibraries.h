#pragma once

#include <QString>

// The versions of the libraries the engines run with, for the damaged-model
// marks: a file a library failed on is tried again under another version.
namespace EngineLibraries {

QString whisperVersions(); // "whisper 1.9.5, ggml 0.9.4 (abc1234)"
QString llamaVersions();   // "llama 7000, ggml 0.9.4 (abc1234)"
// Opens ONNX Runtime when no job has yet: only a speaker model's mark asks.
QString onnxRuntimeVersion();

// Hands the three to DamagedModels; once per process, from any thread.
void registerWithDamagedModels();

} // namespace EngineLibraries
