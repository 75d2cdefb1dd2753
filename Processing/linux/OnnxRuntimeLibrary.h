#pragma once

#include <QString>

struct OrtApi;

// ONNX Runtime, opened by the first speaker job instead of with the program: the
// runtime and what it brings (protobuf, ONNX, Abseil, XNNPACK) hold 6 MB that no other
// job needs. Opened once and kept; safe from any thread.
namespace OnnxRuntimeLibrary {

// The runtime's functions, opening the library on the first call; null, with the
// reason, when it cannot be opened or lacks the interface version this build uses.
const OrtApi *api(QString *reason = nullptr);

// The version the opened runtime gives; empty while no job has opened it.
QString loadedVersion();

// The version this build was made against.
QString builtVersion();

} // namespace OnnxRuntimeLibrary
