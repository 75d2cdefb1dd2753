#pragma once

#include <QString>

// Cheap structural checks of a model file before whisper.cpp, llama.cpp or ONNX
// Runtime read it. A file at a model's path may be anything: a download cut
// short by another tool, a disk error, a file of another kind. The libraries
// trust their headers (a head count of 0 divides by zero, a table size of 2^31
// allocates gigabytes, a tensor past the end reads outside the mapping), so the
// headers are read here first: magic and version, counts and dimensions within
// the ranges real models use, every table and tensor inside the file.
//
// A file that passes can still fail to load; the loaders report that as an
// error of their own. The checks read only headers and run in time linear in
// the size of the header tables.
namespace ModelFileCheck {

enum class Format {
    Whisper,    // whisper.cpp's ggml speech model
    WhisperVad, // whisper.cpp's ggml voice-activity model
    Gguf,       // llama.cpp's language model
    Onnx,       // the speaker models
};

struct Result
{
    bool ok = false;
    QString reason; // the first fault found, in English, for the log
    // False when the file could not be judged: memory ran short for its mapping.
    // Nothing is then known about the file.
    bool judged = true;
};

Result checkBytes(const uchar *data, qint64 size, Format format);
// Maps the file and checks it; an unreadable file fails with the reason, and one
// that memory is too short to map fails unjudged.
Result checkFile(const QString &path, Format format);

} // namespace ModelFileCheck
