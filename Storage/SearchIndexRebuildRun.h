#pragma once

#include <functional>

#include "Storage/SearchIndexRepair.h"

class ConnectionKey;

// One run of the repair's rebuild, on the rebuild's thread: the old index removed and
// the new one made, a batch at a time, each batch on the batch thread and giving way to
// the window's writes (SearchIndexBuild's steps); or only the final merges of a whole
// index whose rebuild was cut short in them.
namespace SearchIndexRebuildRun {

// Runs its work on the batch thread and returns once it has run.
using Runner = std::function<void(const std::function<void()> &)>;

// Progress goes to `report` in percent, the removal weighing as the entries it removes
// against the recordings indexed.
SearchIndexRepair::Rebuilt run(SearchIndexRepair::Rebuilder *rebuilder, ConnectionKey *keys, Runner onBatchThread,
                               std::function<void(int)> report, bool mergesOnly);

} // namespace SearchIndexRebuildRun
