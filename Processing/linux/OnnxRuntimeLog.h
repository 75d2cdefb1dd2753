#pragma once

#define ORT_API_MANUAL_INIT
#include <onnxruntime_cxx_api.h>
#undef ORT_API_MANUAL_INIT

#include <functional>
#include <memory>

// ONNX Runtime's messages in the program's log, at their level, instead of on the
// terminal. The runtime's own logger goes through a logging function; the ONNX schema
// registry writes to std::cerr when the first model is checked (a note for each schema the
// system ONNX library had registered already), which is caught for that time and logged.
namespace OnnxRuntimeLog {

// Runs `work` with what it writes to std::cerr going to the log.
void catchErrorStream(const std::function<void()> &work);

// The process's environment; the runtime must have been opened (Ort::InitApi).
Ort::Env makeEnv(const char *logId);

// A session of the model file; throws as Ort::Session does.
std::unique_ptr<Ort::Session> makeSession(Ort::Env &env, const char *path, const Ort::SessionOptions &options);

} // namespace OnnxRuntimeLog
