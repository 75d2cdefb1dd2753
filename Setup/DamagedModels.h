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

// How a file was found damaged.
enum class Finding {
    Refused,     // a check refused it, or it failed in one role: a later check that passes clears the mark
    LibraryFailed, // a library crashed on it or refused it (in the trial child or here), which the checks cannot see
};

// Checks the file before a library loads it; a damaged one is recorded,
// logged and announced. A file a library failed on is refused until it
// changes; any other marked file that passes loses its mark (it may have been
// refused only in the wrong role).
ModelFileCheck::Result check(const QString &path, ModelFileCheck::Format format);
// Records a file as damaged (a loader failed in a way only a bad file explains).
void mark(const QString &path, const QString &reason, Finding finding = Finding::Refused);
// Whether the file as it is now was found damaged.
bool isMarked(const QString &path);

} // namespace DamagedModels
