#pragma once

#include <QString>

class RecordingManager;

namespace ExampleLibrary {

// What was stored: the meeting the review screen shows, and the earlier recording its
// chat answer cites. Ids are 0 when seeding failed.
struct Seeded
{
    int meetingId = 0;
    int citedId = 0;
    int segmentCount = 0;
    double meetingSeconds = 0.0;
};

// Fills the open library with a small believable library in `language` (en, de, fr or
// ru; others get English), the way the program stores its work: a short meeting of three
// named speakers with timed segments, a meeting summary and a real silent audio file of
// its length in `recordsDir`, and seven earlier recordings (transcripts, most with a
// summary, four of them in one folder). Returns zero ids when a write fails.
Seeded seed(RecordingManager *store, const QString &recordsDir, const QString &language);

// Stores one chat question about the meeting and its answer, which cites the meeting and
// the earlier recording.
bool addChat(RecordingManager *store, const Seeded &seeded, const QString &language);

} // namespace ExampleLibrary
