#pragma once

#include <QString>

class QRandomGenerator;

namespace TestSupport {

// Fills the open library database with `count` recordings in one transaction, an hour
// apart from 2022-01-01 09:00 UTC: four-word titles, transcripts of `transcriptWords`
// words and summaries of 60, all drawn from one small vocabulary by a seeded generator,
// so every run makes the same library. Rows every 997th id also hold the rare word
// "zeppelin" in their summary. The full-text index is rebuilt when it exists. Returns
// false when an insert fails.
// How the full-text index is made: in one pass over the filled table, or grown one
// recording at a time, each in a commit of its own, as a library that was recorded
// into over the years has it.
enum class SeedIndex { Bulk, Grown };
bool seedLibrary(const QString &libraryDir, int count, int transcriptWords, quint32 seed = 42,
                 SeedIndex index = SeedIndex::Bulk);

// `words` words of the vocabulary.
QString seededText(QRandomGenerator &random, int words);

} // namespace TestSupport
