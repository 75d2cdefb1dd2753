#pragma once

#include <QString>

#include "Storage/SearchIndexRepair.h"

class ConnectionKey;

// The repair's full check of the search index: FTS5's own check of every entry against
// the stored texts, too long for the open of a large library, run after it on a
// connection of its own, reading only, and stopped at once by a commit of the window's.
namespace SearchIndexCheck {

// On the batch thread, in slices that `thread`'s caller grants; `name` is the
// connection's.
SearchIndexRepair::Outcome inFull(SearchIndexRepair::Checker *checker, const QString &name, ConnectionKey *keys,
                                  SearchIndexRepair::BatchThread *thread);

} // namespace SearchIndexCheck
