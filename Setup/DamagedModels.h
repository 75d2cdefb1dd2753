#pragma once

#include <QObject>
#include <QString>

#include "Setup/ModelFileCheck.h"

// Model files found damaged, as they are on disk (path, size and time of last
// change): the engines refuse them and the model's row offers the download
// again. Kept in the settings, so a damaged file stays refused after a restart
// until it is replaced. Usable from any thread.
namespace DamagedModels {

class Notifier : public QObject
{
    Q_OBJECT
signals:
    // A file was found damaged; emitted on the thread that found it.
    void marked(const QString &path);
};
Notifier *notifier();

// The library that reads a kind of model file. A file a library failed on is
// judged under that library's version: a newer one may read it.
enum class Library {
    Whisper,     // whisper.cpp and ggml: speech and voice-activity models
    Llama,       // llama.cpp and ggml: the language model
    OnnxRuntime, // the speaker models
};
// The versions a library runs with, as one line ("whisper 1.9.5, ggml 0.9.4").
using VersionSource = QString (*)();
// Set by the engines' side, which links the libraries; until then a library's
// versions read as empty.
void setVersionSource(Library library, VersionSource source);
QString libraryVersions(Library library);

// Checks the file before a library loads it; a damaged one is recorded,
// logged and announced. One that memory was too short to check fails unjudged
// and is not recorded. A file a library failed on is refused until it
// changes or the library's versions do; any other marked file that passes
// loses its mark (it may have been refused only in the wrong role).
ModelFileCheck::Result check(const QString &path, ModelFileCheck::Format format);
// Records a file our checks refused (a loader found it cut short or malformed).
void mark(const QString &path, const QString &reason);
// What a library found wrong with a file.
enum class Fault {
    Damaged,      // it crashed on the file or refused it
    ChatTemplate, // llama.cpp loads it but cannot apply its chat template: every request fails
};
// Records a file a library crashed on or refused, with the library's versions:
// the file is tried again when they change. A file whose chat template cannot be
// applied still loads (check passes it) and is kept; it counts as damaged
// everywhere else, so its model's row offers another file.
void markLibraryFailure(const QString &path, const QString &reason, Library library,
                        Fault fault = Fault::Damaged);
// Whether the file as it is now was found damaged (a library's finding only
// under that library's present versions).
bool isMarked(const QString &path);
// Whether it is so marked because its chat template cannot be applied.
bool chatTemplateRefused(const QString &path);

// Whether a library's refusal can be the file's fault: not when memory ran
// short meanwhile (memoryRanShort), nor when the file cannot be read to its end
// (a disk or network error).
bool refusalIsTheFiles(const QString &path, quint64 before);
// Whether memory ran short since `allocationFailures` read `before`: a library
// said an allocation failed, or this process cannot map `headroom` bytes now
// (an address-space limit or strict overcommit reached). Safe in a signal
// handler.
constexpr quint64 kHeadroomBytes = 64ull * 1024 * 1024;
bool memoryRanShort(quint64 before, quint64 headroom = kHeadroomBytes);
// Allocation failures the libraries have reported in this process (their log
// handlers count them), with those noted directly.
quint64 allocationFailures();
// Counts an allocation that failed: a mapping, an operator new, a thread that
// could not start. Safe in a signal handler.
void noteAllocationFailure();
// Called by a library's log handler for each line; counts the lines that say
// an allocation failed ("failed to allocate", "Cannot allocate memory", …) or
// a thread could not start.
void noteLibraryLogLine(const QString &line);

} // namespace DamagedModels
