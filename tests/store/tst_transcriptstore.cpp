/*
 * Tests how the store keeps what belongs to a transcript: timed segments, speakers, checkpoints of
 * a transcription, archived results and rerun requests. A test that needs the store builds its own
 * StoreFixture, adds a recording and works through the store's methods; direct SQL is used to see
 * stored columns, to plant bad data or to force a failure. Speakers are stored before the segments
 * that refer to them, because setSpeakers() hands out the ids that segments carry. Many checks
 * follow a refused call, to show that the earlier state is still there.
 */
#include "StoreFixture.h"

#include <QSignalSpy>

namespace {

// The default speaker of -1 means that nobody is assigned; getTimecodes() reports such a segment
// with the same -1 and an empty name.
TranscriptionSegment segment(double start, double end, const QString &text, int speaker = -1,
                             QList<TranscriptionWord> words = {})
{
    TranscriptionSegment s;
    s.startTime = start;
    s.endTime = end;
    s.text = text;
    s.speakerId = speaker;
    s.words = words;
    return s;
}

// Keeps the order of the list, so a comparison checks the order of the legend as well as its
// members. Labels are the stored keys such as "speaker_1", not the names shown.
QStringList labelsOf(const QVariantList &speakers)
{
    QStringList labels;
    for (const QVariant &speaker : speakers)
        labels.append(speaker.toMap().value(QStringLiteral("label")).toString());
    return labels;
}

// Builds a batch whose contents follow from its position: batch("1:a", 3, 2) holds "s3" from 3 to
// 4 and "s4" from 4 to 5, each with one word that lasts half as long. A row can therefore be
// traced back to the index it was saved under.
TranscriptCheckpoint batch(const QString &fingerprint, int firstIndex, int count)
{
    TranscriptCheckpoint checkpoint;
    checkpoint.fingerprint = fingerprint;
    checkpoint.language = QStringLiteral("en");
    checkpoint.firstIndex = firstIndex;
    for (int i = 0; i < count; ++i) {
        const int seq = firstIndex + i;
        checkpoint.segments.append(segment(seq, seq + 1, QStringLiteral("s%1").arg(seq), -1,
                                           {{double(seq), seq + 0.5, QStringLiteral("w%1").arg(seq)}}));
        // One raw text goes with each segment, since saveTranscriptCheckpoint() refuses lists of
        // different length. The blanks around it tell it apart from the segment's own text and
        // show whether it is stored untrimmed.
        checkpoint.texts.append(QStringLiteral(" s%1 ").arg(seq));
    }
    return checkpoint;
}

} // namespace

class TestTranscriptStore : public QObject
{
    Q_OBJECT

private slots:
    void segmentsRoundTrip();
    void replaceTimecodesIsAtomic();
    void speakersAndLabels();
    void setSpeakersRollsBack();
    void moveSegmentToSpeaker();
    void newSpeakerNumbers_data();
    void newSpeakerNumbers();
    void speakerChecksStayInRecording();
    void renameSpeaker();
    void defaultNames_data();
    void defaultNames();
    void labelledTranscript();
    void diarizationStatus();
    void checkpointBatches();
    void checkpointReading();
    void archives();
    void rerunRequests();
};

void TestTranscriptStore::segmentsRoundTrip()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const int id = f.store->addRecording(QStringLiteral("R"), f.touch(QStringLiteral("r.flac")), 3);
    // An empty list is a success that writes nothing, not an error.
    QVERIFY(f.store->addTimecodes(id, {}));
    QVERIFY(f.store->getTimecodes(id).isEmpty());
    // Stored out of time order on purpose, with two segments starting at 2.0, so that both the
    // sorting and the handling of equal starts show.
    QVERIFY(f.store->addTimecodes(id, {segment(2.0, 3.0, QStringLiteral("second")), segment(0.5, 1.5, QStringLiteral("first")),
                                       segment(2.0, 2.5, QStringLiteral("same start"))}));
    QVERIFY(f.store->addTimecode(id, 4.25, 5.0, QStringLiteral("single")));
    const QVariantList timecodes = f.store->getTimecodes(id);
    QStringList texts;
    for (const QVariant &t : timecodes)
        texts.append(t.toMap().value(QStringLiteral("text")).toString());
    // Time order; equal starts keep the order in which they were stored.
    QCOMPARE(texts, (QStringList{"first", "second", "same start", "single"}));
    // This is the segment that was stored second, now first because it starts at 0.5.
    const QVariantMap first = timecodes.first().toMap();
    QCOMPARE(first.value(QStringLiteral("startTime")).toDouble(), 0.5);
    QCOMPARE(first.value(QStringLiteral("endTime")).toDouble(), 1.5);
    QCOMPARE(first.value(QStringLiteral("speakerId")).toInt(), -1);
    QCOMPARE(first.value(QStringLiteral("speakerName")).toString(), QString());
    QVERIFY(f.store->clearTimecodes(id));
    QVERIFY(f.store->getTimecodes(id).isEmpty());
}

void TestTranscriptStore::replaceTimecodesIsAtomic()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const int id = f.store->addRecording(QStringLiteral("R"), f.touch(QStringLiteral("r.flac")), 3);
    QVERIFY(f.store->addTimecodes(id, {segment(0, 1, QStringLiteral("old one")), segment(1, 2, QStringLiteral("old two"))}));

    QVERIFY(f.store->replaceTimecodes(id, {segment(0, 2, QStringLiteral("new"))}));
    QCOMPARE(f.store->getTimecodes(id).size(), 1);

    // The third insert fails: the earlier ones and the deletion are undone.
    QVERIFY(f.exec(QStringLiteral("CREATE TRIGGER no_bad BEFORE INSERT ON timecodes WHEN NEW.text = 'bad' "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    // The trigger stays until the test ends, so it also refuses the "bad" segment given to
    // addTimecodes() further down.
    QVERIFY(!f.store->replaceTimecodes(id, {segment(0, 1, QStringLiteral("a")), segment(1, 2, QStringLiteral("b")),
                                            segment(2, 3, QStringLiteral("bad"))}));
    const QVariantList kept = f.store->getTimecodes(id);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.first().toMap().value(QStringLiteral("text")).toString(), QStringLiteral("new"));
    // addTimecodes is all or nothing as well.
    QVERIFY(!f.store->addTimecodes(id, {segment(5, 6, QStringLiteral("c")), segment(6, 7, QStringLiteral("bad"))}));
    QCOMPARE(f.store->getTimecodes(id).size(), 1);
    // Without a transaction of its own nothing is written.
    QVERIFY(f.exec(QStringLiteral("BEGIN")));
    // SQLite does not nest transactions, so the BEGIN above keeps the store from opening its own.
    // The call must then fail, because a deletion without its own transaction could not be undone
    // if an insert failed.
    QVERIFY(!f.store->replaceTimecodes(id, {segment(0, 1, QStringLiteral("x"))}));
    // Ends the outer transaction before the rows are read again, so the check sees what is really
    // stored.
    QVERIFY(f.exec(QStringLiteral("ROLLBACK")));
    QCOMPARE(f.store->getTimecodes(id).first().toMap().value(QStringLiteral("text")).toString(), QStringLiteral("new"));
}

void TestTranscriptStore::speakersAndLabels()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const int id = f.store->addRecording(QStringLiteral("R"), f.touch(QStringLiteral("r.flac")), 3);
    QVERIFY(!f.store->hasSpeakers(id));
    // The result maps each label to its new row id. A QHash has no order, so the order of the
    // legend has to be read from getSpeakers(), which follows the list given here.
    const QHash<QString, int> ids = f.store->setSpeakers(id, {QStringLiteral("me"), QStringLiteral("speaker_2"),
                                                              QStringLiteral("speaker_1")},
                                                         QStringLiteral("diarization"));
    QCOMPARE(ids.size(), 3);
    QVERIFY(f.store->hasSpeakers(id));
    QVERIFY(f.store->replaceTimecodes(id, {segment(0, 2, QStringLiteral("hello"), ids.value(QStringLiteral("me"))),
                                           segment(2, 3.5, QStringLiteral("hi"), ids.value(QStringLiteral("speaker_1"))),
                                           segment(3.5, 4, QStringLiteral("yes"), ids.value(QStringLiteral("me")))}));
    const QVariantList speakers = f.store->getSpeakers(id);
    QCOMPARE(labelsOf(speakers), (QStringList{"me", "speaker_2", "speaker_1"}));
    const QVariantMap me = speakers.at(0).toMap();
    QCOMPARE(me.value(QStringLiteral("name")).toString(), QStringLiteral("Me"));
    QCOMPARE(me.value(QStringLiteral("colorIndex")).toInt(), 0);
    QCOMPARE(me.value(QStringLiteral("segments")).toInt(), 2);
    // Adds up the lengths of the speaker's segments: 0 to 2 and 3.5 to 4 give 2.5.
    QCOMPARE(me.value(QStringLiteral("talkTime")).toDouble(), 2.5);
    // A speaker without segments stays in the legend with zero counts. Replacing the timecodes
    // does not remove it; moving a speaker's last segment away with setTimecodeSpeaker() does.
    const QVariantMap silent = speakers.at(1).toMap();
    QCOMPARE(silent.value(QStringLiteral("segments")).toInt(), 0);
    QCOMPARE(silent.value(QStringLiteral("talkTime")).toDouble(), 0.0);
    QCOMPARE(silent.value(QStringLiteral("name")).toString(), QStringLiteral("Speaker 2"));
    QCOMPARE(f.value(QStringLiteral("SELECT source FROM speakers WHERE id = ?"), {ids.value(QStringLiteral("me"))}).toString(),
             QStringLiteral("diarization"));
    // No name was given to this speaker, so the segment shows the default one made from the label
    // "speaker_1".
    QCOMPARE(f.store->getTimecodes(id).at(1).toMap().value(QStringLiteral("speakerName")).toString(), QStringLiteral("Speaker 1"));

    QVERIFY(f.store->clearSpeakers(id));
    QVERIFY(!f.store->hasSpeakers(id));
    // The segments outlive their speakers and fall back to -1.
    QCOMPARE(f.store->getTimecodes(id).first().toMap().value(QStringLiteral("speakerId")).toInt(), -1);
}

void TestTranscriptStore::setSpeakersRollsBack()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const int id = f.store->addRecording(QStringLiteral("R"), f.touch(QStringLiteral("r.flac")), 3);
    // setSpeakers() has no separate error value: an empty hash means failure.
    QVERIFY(!f.store->setSpeakers(id, {QStringLiteral("me"), QStringLiteral("others")}, QStringLiteral("channel")).isEmpty());
    // A label given twice fails on uniqueness: nothing of the call stays.
    QVERIFY(f.store->setSpeakers(id, {QStringLiteral("speaker_1"), QStringLiteral("speaker_1")},
                                 QStringLiteral("diarization")).isEmpty());
    // The first pair is back, so removing the old speakers and adding the new ones happen in one
    // transaction.
    QCOMPARE(labelsOf(f.store->getSpeakers(id)), (QStringList{"me", "others"}));
}

void TestTranscriptStore::moveSegmentToSpeaker()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const int id = f.store->addRecording(QStringLiteral("R"), f.touch(QStringLiteral("r.flac")), 3);
    const QHash<QString, int> ids = f.store->setSpeakers(id, {QStringLiteral("speaker_1"), QStringLiteral("speaker_2")},
                                                         QStringLiteral("diarization"));
    QVERIFY(f.store->replaceTimecodes(id, {segment(0, 1, QStringLiteral("a"), ids.value(QStringLiteral("speaker_1"))),
                                           segment(1, 2, QStringLiteral("b"), ids.value(QStringLiteral("speaker_2"))),
                                           segment(2, 3, QStringLiteral("c"), ids.value(QStringLiteral("speaker_2")))}));
    const QVariantList timecodes = f.store->getTimecodes(id);
    // The moves below address segments by row id. The ids are read once and stay valid, because a
    // move changes the speaker and not the row.
    const int first = timecodes.at(0).toMap().value(QStringLiteral("id")).toInt();
    const int second = timecodes.at(1).toMap().value(QStringLiteral("id")).toInt();
    // Created after the setup, so signals sent while speakers and segments were stored do not
    // count.
    QSignalSpy updated(f.store.get(), &RecordingManager::speakersUpdated);

    // The only segment of speaker_1 moves away: the speaker goes in the same step.
    QVERIFY(f.store->setTimecodeSpeaker(id, first, ids.value(QStringLiteral("speaker_2"))));
    QCOMPARE(updated.count(), 1);
    QCOMPARE(updated.first().first().toInt(), id);
    QCOMPARE(labelsOf(f.store->getSpeakers(id)), QStringList{"speaker_2"});

    // "me" made by hand goes to the front of the legend.
    QVERIFY(f.store->setTimecodeSpeaker(id, second, -1, QStringLiteral("me")));
    QVariantList speakers = f.store->getSpeakers(id);
    QCOMPARE(labelsOf(speakers), (QStringList{"me", "speaker_2"}));
    QCOMPARE(speakers.at(0).toMap().value(QStringLiteral("colorIndex")).toInt(), 0);
    // A colour index is not a position in the legend. "me" takes 0 and speaker_2 has 2 although it
    // is second in the list, so the place of the removed speaker_1 is not closed up. Code that
    // picks colours must use this value, not the row number.
    QCOMPARE(speakers.at(1).toMap().value(QStringLiteral("colorIndex")).toInt(), 2);
    // The source tells speakers made by hand from those that came with the "diarization" set
    // above.
    QCOMPARE(f.value(QStringLiteral("SELECT source FROM speakers WHERE label = 'me'")).toString(), QStringLiteral("manual"));
    // With "me" present it is reused and no colour changes.
    QVERIFY(f.store->setTimecodeSpeaker(id, first, -1, QStringLiteral("me")));
    // Two segments now belong to "me". speaker_2 keeps the third one and so stays in the legend.
    speakers = f.store->getSpeakers(id);
    QCOMPARE(labelsOf(speakers), (QStringList{"me", "speaker_2"}));
    QCOMPARE(speakers.at(1).toMap().value(QStringLiteral("colorIndex")).toInt(), 2);

    // A new numbered speaker without a label: after the highest number, at the end.
    QVERIFY(f.store->setTimecodeSpeaker(id, first, -1));
    speakers = f.store->getSpeakers(id);
    QCOMPARE(labelsOf(speakers), (QStringList{"me", "speaker_2", "speaker_3"}));
    // One above the highest index in use, 2, so no existing speaker changes colour.
    QCOMPARE(speakers.at(2).toMap().value(QStringLiteral("colorIndex")).toInt(), 3);
}

void TestTranscriptStore::newSpeakerNumbers_data()
{
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none numbered") << QStringList{"me"} << QStringLiteral("speaker_1");
    // Numbering goes on from the highest number, 3. The free 2 is not used, so a new speaker is
    // never taken for one that had that number before.
    QTest::newRow("gap kept") << QStringList{"speaker_1", "speaker_3"} << QStringLiteral("speaker_4");
    QTest::newRow("not a number counts 0") << QStringList{"speaker_x"} << QStringLiteral("speaker_1");
    // The digits do not fit an int, so the label is treated like one without a number and counting
    // starts at 1.
    QTest::newRow("out of range counts 0") << QStringList{"speaker_99999999999"} << QStringLiteral("speaker_1");
    // 2147483647 is the largest int, so adding one would overflow. A free number is searched from
    // the bottom instead: 1 is taken, which leaves 2.
    QTest::newRow("highest number: no overflow, no reuse")
        << QStringList{"speaker_2147483647", "speaker_1"} << QStringLiteral("speaker_2");
}

void TestTranscriptStore::newSpeakerNumbers()
{
    QFETCH(QStringList, labels);
    QFETCH(QString, expected);
    StoreFixture f;
    QVERIFY(f.ok());
    const int id = f.store->addRecording(QStringLiteral("R"), f.touch(QStringLiteral("r.flac")), 3);
    const QHash<QString, int> ids = f.store->setSpeakers(id, labels, QStringLiteral("diarization"));
    QList<TranscriptionSegment> segments;
    // Each speaker gets a segment of its own. With the extra one below, the first speaker has two
    // and survives the move; otherwise it would vanish and the count would not grow by one.
    for (qsizetype i = 0; i < labels.size(); ++i)
        segments.append(segment(i, i + 1, QStringLiteral("t"), ids.value(labels.at(i))));
    segments.append(segment(50, 51, QStringLiteral("moved"), ids.value(labels.first())));
    QVERIFY(f.store->replaceTimecodes(id, segments));
    // The extra segment starts at 50, after all the others, so it is the last in time order both
    // here and after the move.
    const int moved = f.store->getTimecodes(id).last().toMap().value(QStringLiteral("id")).toInt();
    const int before = int(f.store->getSpeakers(id).size());

    QVERIFY(f.store->setTimecodeSpeaker(id, moved, -1));
    const QStringList after = labelsOf(f.store->getSpeakers(id));
    QCOMPARE(after.size(), before + 1);
    QCOMPARE(after.last(), expected);
    // The segment must point at the new speaker, not merely leave the old one; the name it shows
    // proves that.
    QCOMPARE(f.store->getTimecodes(id).last().toMap().value(QStringLiteral("speakerName")).toString(),
             RecordingManager::defaultSpeakerName(expected));
}

void TestTranscriptStore::speakerChecksStayInRecording()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const int a = f.store->addRecording(QStringLiteral("A"), f.touch(QStringLiteral("a.flac")), 3);
    const int b = f.store->addRecording(QStringLiteral("B"), f.touch(QStringLiteral("b.flac")), 3);
    // Both recordings use the label "me". Labels are unique within a recording only, so a speaker
    // has to be identified by its id.
    const int speakerA = f.store->setSpeakers(a, {QStringLiteral("me")}, QStringLiteral("channel")).value(QStringLiteral("me"));
    const int speakerB = f.store->setSpeakers(b, {QStringLiteral("me")}, QStringLiteral("channel")).value(QStringLiteral("me"));
    QVERIFY(f.store->replaceTimecodes(a, {segment(0, 1, QStringLiteral("a"), speakerA)}));
    QVERIFY(f.store->replaceTimecodes(b, {segment(0, 1, QStringLiteral("b"), speakerB)}));
    const int segmentA = f.store->getTimecodes(a).first().toMap().value(QStringLiteral("id")).toInt();
    const int segmentB = f.store->getTimecodes(b).first().toMap().value(QStringLiteral("id")).toInt();
    QSignalSpy updated(f.store.get(), &RecordingManager::speakersUpdated);

    QVERIFY(!f.store->setTimecodeSpeaker(a, segmentA, speakerB));            // speaker of another recording
    QVERIFY(!f.store->setTimecodeSpeaker(a, segmentB, speakerA));            // segment of another recording
    QVERIFY(!f.store->setTimecodeSpeaker(a, segmentB, -1, QStringLiteral("x"))); // made speaker rolled back
    // A refused move must not announce a change, or listeners would reload for nothing.
    QCOMPARE(updated.count(), 0);
    // The speaker "x" was created before the segment was found not to belong here; its absence
    // shows that creating and moving share one transaction.
    QCOMPARE(labelsOf(f.store->getSpeakers(a)), QStringList{"me"});
    QCOMPARE(f.store->getTimecodes(b).first().toMap().value(QStringLiteral("speakerId")).toInt(), speakerB);
}

void TestTranscriptStore::renameSpeaker()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const int id = f.store->addRecording(QStringLiteral("R"), f.touch(QStringLiteral("r.flac")), 3);
    const int speaker = f.store->setSpeakers(id, {QStringLiteral("speaker_1")}, QStringLiteral("diarization"))
                            .value(QStringLiteral("speaker_1"));
    QSignalSpy updated(f.store.get(), &RecordingManager::speakersUpdated);
    // Blanks around the name are removed before it is stored.
    QVERIFY(f.store->renameSpeaker(speaker, QStringLiteral("  Anna  ")));
    QVariantMap map = f.store->getSpeakers(id).first().toMap();
    QCOMPARE(map.value(QStringLiteral("name")).toString(), QStringLiteral("Anna"));
    QCOMPARE(map.value(QStringLiteral("displayName")).toString(), QStringLiteral("Anna"));
    // A name of blanks only takes the given name away. The column becomes NULL rather than an
    // empty string, and the default name made from the label shows again.
    QVERIFY(f.store->renameSpeaker(speaker, QStringLiteral("   ")));
    QVERIFY(f.value(QStringLiteral("SELECT display_name FROM speakers WHERE id = ?"), {speaker}).isNull());
    map = f.store->getSpeakers(id).first().toMap();
    QCOMPARE(map.value(QStringLiteral("name")).toString(), QStringLiteral("Speaker 1"));
    QCOMPARE(updated.count(), 2);
    // An unknown id changes no row, yet the call reports success. The unchanged signal count is
    // the only sign that nothing happened, so callers cannot use the result to learn whether the
    // speaker exists.
    QVERIFY(f.store->renameSpeaker(speaker + 100, QStringLiteral("Nobody")));
    QCOMPARE(updated.count(), 2);
}

void TestTranscriptStore::defaultNames_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");
    QTest::newRow("me") << QStringLiteral("me") << QStringLiteral("Me");
    QTest::newRow("others") << QStringLiteral("others") << QStringLiteral("Others");
    QTest::newRow("numbered") << QStringLiteral("speaker_12") << QStringLiteral("Speaker 12");
    // Only the prefix "speaker_" decides; the rest is taken over as it is, whether or not it is a
    // number.
    QTest::newRow("not a number") << QStringLiteral("speaker_abc") << QStringLiteral("Speaker abc");
    // Labels are compared case-sensitively, and one that matches no known form is returned
    // unchanged.
    QTest::newRow("upper case unchanged") << QStringLiteral("ME") << QStringLiteral("ME");
    QTest::newRow("empty") << QString() << QString();
}

void TestTranscriptStore::defaultNames()
{
    QFETCH(QString, label);
    QFETCH(QString, name);
    QCOMPARE(RecordingManager::defaultSpeakerName(label), name);
}

void TestTranscriptStore::labelledTranscript()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const int id = f.store->addRecording(QStringLiteral("R"), f.touch(QStringLiteral("r.flac")), 3);
    QVERIFY(f.store->addTimecodes(id, {segment(0, 1, QStringLiteral("plain"))}));
    // Segments exist, but without speakers the result is empty rather than a transcript without
    // names, so a caller has to fall back to the plain text itself.
    QCOMPARE(f.store->buildSpeakerLabelledTranscript(id), QString());

    const QHash<QString, int> ids = f.store->setSpeakers(id, {QStringLiteral("speaker_1"), QStringLiteral("speaker_2"),
                                                              QStringLiteral("speaker_3")},
                                                         QStringLiteral("diarization"));
    QVERIFY(f.store->renameSpeaker(ids.value(QStringLiteral("speaker_1")), QStringLiteral("Anna")));
    QVERIFY(f.store->renameSpeaker(ids.value(QStringLiteral("speaker_2")), QStringLiteral("Ben")));
    // Two different speakers share a shown name, so that turns can be told to follow the name and
    // not the id.
    QVERIFY(f.store->renameSpeaker(ids.value(QStringLiteral("speaker_3")), QStringLiteral("Ben")));
    // Texts are trimmed and joined with one space within a turn. The blank segment from 2 to 3
    // adds nothing, and "Hi" and "again" become one turn because both speakers are called Ben. The
    // names given above survive replacing the segments.
    QVERIFY(f.store->replaceTimecodes(id, {segment(0, 1, QStringLiteral("Hello"), ids.value(QStringLiteral("speaker_1"))),
                                           segment(1, 2, QStringLiteral(" there "), ids.value(QStringLiteral("speaker_1"))),
                                           segment(2, 3, QStringLiteral("   "), ids.value(QStringLiteral("speaker_2"))),
                                           segment(3, 4, QStringLiteral("Hi"), ids.value(QStringLiteral("speaker_2"))),
                                           segment(4, 5, QStringLiteral("again"), ids.value(QStringLiteral("speaker_3"))),
                                           segment(5, 6, QStringLiteral("nobody"))}));
    // Turns change on the shown name; a segment without a speaker has no name.
    QCOMPARE(f.store->buildSpeakerLabelledTranscript(id),
             QStringLiteral("Anna: Hello there\n\nBen: Hi again\n\nnobody"));
}

void TestTranscriptStore::diarizationStatus()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const int id = f.store->addRecording(QStringLiteral("R"), f.touch(QStringLiteral("r.flac")), 3);
    QCOMPARE(f.store->diarizationStatus(id), QStringLiteral("none"));
    QVERIFY(f.store->setDiarizationStatus(id, QStringLiteral("running")));
    QCOMPARE(f.store->diarizationStatus(id), QStringLiteral("running"));
    // An unknown recording gives an empty string, which differs from the "none" of a recording
    // that was never processed.
    QCOMPARE(f.store->diarizationStatus(id + 1), QString());
}

void TestTranscriptStore::checkpointBatches()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const int id = f.store->addRecording(QStringLiteral("R"), f.touch(QStringLiteral("r.flac")), 3);
    // Reads the table directly, since transcriptCheckpoint() stops at the first gap and would hide
    // rows left behind it. The query does not filter by recording, which is enough while the test
    // has only one.
    auto seqs = [&] {
        QList<int> list;
        QSqlQuery query(f.db());
        query.exec(QStringLiteral("SELECT seq FROM transcript_checkpoint_segments ORDER BY seq"));
        while (query.next())
            list.append(query.value(0).toInt());
        return list;
    };

    QVERIFY(f.store->saveTranscriptCheckpoint(id, batch(QStringLiteral("1:a"), 0, 3)));
    // The same fingerprint continues the job: the batch is added behind the rows that are there,
    // at indexes 3 and 4.
    QVERIFY(f.store->saveTranscriptCheckpoint(id, batch(QStringLiteral("1:a"), 3, 2)));
    QCOMPARE(seqs(), (QList<int>{0, 1, 2, 3, 4}));
    // A batch saved again from 3 replaces everything from there on.
    QVERIFY(f.store->saveTranscriptCheckpoint(id, batch(QStringLiteral("1:a"), 3, 1)));
    // The repeated batch has one segment instead of two, so index 4 must go as well. Overwriting
    // only index 3 would leave an outdated row at the end that reads as part of the transcript.
    QCOMPARE(seqs(), (QList<int>{0, 1, 2, 3}));
    // A new job wipes the old one, whatever its sequence numbers.
    QVERIFY(f.store->saveTranscriptCheckpoint(id, batch(QStringLiteral("1:b"), 0, 1)));
    // A different fingerprint drops all four rows of the old job, also those behind the end of the
    // new batch.
    QCOMPARE(seqs(), QList<int>{0});
    QCOMPARE(f.store->transcriptCheckpoint(id).fingerprint, QStringLiteral("1:b"));
    // A new job that starts later than 0 leaves a gap: nothing usable.
    QVERIFY(f.store->saveTranscriptCheckpoint(id, batch(QStringLiteral("1:c"), 2, 1)));
    // The row is stored at index 2 with nothing at 0 and 1. Reading counts from 0, so it ends
    // before the first row.
    QCOMPARE(f.store->transcriptCheckpoint(id).segments.size(), 0);

    // Refusals write nothing.
    TranscriptCheckpoint mismatched = batch(QStringLiteral("1:d"), 0, 2);
    // Now there are three texts for two segments, and the two lists can no longer be matched up.
    mismatched.texts.append(QStringLiteral("extra"));
    QVERIFY(!f.store->saveTranscriptCheckpoint(id, mismatched));
    // An empty batch and a recording id of 0 are refused as well.
    QVERIFY(!f.store->saveTranscriptCheckpoint(id, batch(QStringLiteral("1:d"), 0, 0)));
    QVERIFY(!f.store->saveTranscriptCheckpoint(0, batch(QStringLiteral("1:d"), 0, 1)));
    // The fingerprint is still that of the last accepted batch, so the checks come before the old
    // job is wiped.
    QCOMPARE(f.store->transcriptCheckpoint(id).fingerprint, QStringLiteral("1:c"));

    f.store->clearTranscriptCheckpoint(id);
    QVERIFY(f.store->transcriptCheckpoint(id).fingerprint.isEmpty());
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM transcript_checkpoint_segments")).toInt(), 0);
}

void TestTranscriptStore::checkpointReading()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const int id = f.store->addRecording(QStringLiteral("R"), f.touch(QStringLiteral("r.flac")), 3);
    TranscriptCheckpoint saved = batch(QStringLiteral("1:a"), 0, 2);
    // One segment with words and one without cover both forms of the words column.
    saved.segments[1].words.clear();
    QVERIFY(f.store->saveTranscriptCheckpoint(id, saved));
    // Each word is stored as an array of start, end and text. The order carries the meaning, so
    // changing it would make stored checkpoints unreadable.
    QCOMPARE(f.value(QStringLiteral("SELECT words FROM transcript_checkpoint_segments WHERE seq = 0")).toString(),
             QStringLiteral("[[0,0.5,\"w0\"]]"));
    // A segment without words leaves the column empty instead of storing "[]".
    QCOMPARE(f.value(QStringLiteral("SELECT words FROM transcript_checkpoint_segments WHERE seq = 1")).toString(), QString());

    TranscriptCheckpoint read = f.store->transcriptCheckpoint(id);
    QCOMPARE(read.language, QStringLiteral("en"));
    QCOMPARE(read.firstIndex, 0);
    QCOMPARE(read.segments.size(), 2);
    // The raw texts come back with their blanks, separate from the segment texts.
    QCOMPARE(read.texts, (QStringList{" s0 ", " s1 "}));
    QCOMPARE(read.segments.at(0).words.size(), 1);
    QCOMPARE(read.segments.at(0).words.at(0).text, QStringLiteral("w0"));
    QCOMPARE(read.segments.at(0).words.at(0).endTime, 0.5);
    QCOMPARE(read.segments.at(0).speakerId, -1);
    QVERIFY(read.segments.at(1).words.isEmpty());

    // Malformed words are skipped; the rows up to the first gap count.
    QVERIFY(f.exec(QStringLiteral("UPDATE transcript_checkpoint_segments SET words = ? WHERE seq = 0"),
                   {QStringLiteral("[[1,2],[1,2,\"ok\"],[1,2,\"x\",4],\"y\"]")}));
    QVERIFY(f.exec(QStringLiteral("UPDATE transcript_checkpoint_segments SET words = 'not json' WHERE seq = 1")));
    // Row 3 is added while 2 does not exist, so reading must stop after 0 and 1 even though a
    // later row is there.
    QVERIFY(f.exec(QStringLiteral("INSERT INTO transcript_checkpoint_segments (recording_id, seq, start_time, end_time, "
                                  "text, raw_text) VALUES (?, 3, 3, 4, 't', 't')"), {id}));
    read = f.store->transcriptCheckpoint(id);
    QCOMPARE(read.segments.size(), 2);
    // Only an array of exactly three entries counts: [1,2] is too short, the one ending in 4 too
    // long, and "y" no array at all. One bad word does not cost the others.
    QCOMPARE(read.segments.at(0).words.size(), 1);
    QCOMPARE(read.segments.at(0).words.at(0).text, QStringLiteral("ok"));
    // Unreadable JSON costs only the words; the segment itself is still returned.
    QVERIFY(read.segments.at(1).words.isEmpty());

    // A recording without a checkpoint, here one that does not exist, gives an empty one and not
    // an error.
    QCOMPARE(f.store->transcriptCheckpoint(id + 1).segments.size(), 0);
}

void TestTranscriptStore::archives()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const int id = f.store->addRecording(QStringLiteral("R"), f.touch(QStringLiteral("r.flac")), 3);
    // Nothing to archive yet.
    QVERIFY(f.store->archiveCurrent(id, QStringLiteral("summary")));
    // The call above succeeds without adding a row, so callers need not check first whether there
    // is a result.
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM archived_results")).toInt(), 0);

    QVERIFY(f.store->updateTranscription(id, QStringLiteral("first take")));
    QVERIFY(f.store->updateEditedTranscription(id, QStringLiteral("first take, edited")));
    QVERIFY(f.store->setResultModel(id, QStringLiteral("transcription"), QStringLiteral("whisper_small")));
    QVERIFY(f.store->updateSummary(id, QStringLiteral("short summary")));
    QCOMPARE(f.store->resultModelId(id, QStringLiteral("transcription")), QStringLiteral("whisper_small"));
    // A result type that the store does not know gives an empty id.
    QCOMPARE(f.store->resultModelId(id, QStringLiteral("anything")), QString());

    // The order matters: the first take has to be archived before updateTranscription() replaces
    // it, since the archive takes whatever is current at the time of the call.
    QVERIFY(f.store->archiveCurrent(id, QStringLiteral("transcription")));
    QVERIFY(f.store->updateTranscription(id, QStringLiteral("second take")));
    QVERIFY(f.store->archiveCurrent(id, QStringLiteral("transcription")));
    QVERIFY(f.store->archiveCurrent(id, QStringLiteral("summary")));

    const QVariantList transcripts = f.store->getArchivedResults(id, QStringLiteral("transcription"));
    QCOMPARE(transcripts.size(), 2);
    // The list starts with the result archived last, here "second take".
    const QVariantMap newest = transcripts.at(0).toMap();
    const QVariantMap oldest = transcripts.at(1).toMap();
    QCOMPARE(newest.value(QStringLiteral("text")).toString(), QStringLiteral("second take"));
    QCOMPARE(oldest.value(QStringLiteral("text")).toString(), QStringLiteral("first take"));
    // The edited text is archived beside the original, so neither is lost when a new take arrives.
    QCOMPARE(oldest.value(QStringLiteral("editedText")).toString(), QStringLiteral("first take, edited"));
    QCOMPARE(oldest.value(QStringLiteral("modelId")).toString(), QStringLiteral("whisper_small"));
    // The name comes out equal to the model id here. The summary below, for which no model was
    // set, has an empty name.
    QCOMPARE(oldest.value(QStringLiteral("modelName")).toString(), QStringLiteral("whisper_small"));
    QVERIFY(oldest.value(QStringLiteral("createdAt")).toDateTime().isValid());
    QVERIFY(oldest.value(QStringLiteral("archivedAt")).toDateTime().isValid());

    const QVariantList summaries = f.store->getArchivedResults(id, QStringLiteral("summary"));
    QCOMPARE(summaries.size(), 1);
    QCOMPARE(summaries.first().toMap().value(QStringLiteral("editedText")).toString(), QString());
    QCOMPARE(summaries.first().toMap().value(QStringLiteral("modelName")).toString(), QString());

    // Deletes by the id of the archive row, not of the recording, so the older take stays.
    QVERIFY(f.store->deleteArchivedResult(newest.value(QStringLiteral("id")).toInt()));
    QCOMPARE(f.store->getArchivedResults(id, QStringLiteral("transcription")).size(), 1);
}

void TestTranscriptStore::rerunRequests()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const int id = f.store->addRecording(QStringLiteral("R"), f.touch(QStringLiteral("r.flac")), 3);
    QSignalSpy marked(f.store.get(), &RecordingManager::processingMarked);
    QSignalSpy updated(f.store.get(), &RecordingManager::recordingUpdated);

    // Stage names are case-sensitive. A refused request leaves the column empty.
    QVERIFY(!f.store->requestRerun(id, QStringLiteral("Summary")));
    QCOMPARE(f.value(QStringLiteral("SELECT rerun_request FROM recordings WHERE id = ?"), {id}).toString(), QString());

    QVERIFY(f.store->requestRerun(id, QStringLiteral("summary"), QString(), QString(), QStringLiteral("meeting")));
    // Arguments left empty do not appear in the stored object. QJsonObject sorts its keys, which
    // is why "preset" stands before "stage" and the text can be compared as a whole.
    QCOMPARE(f.value(QStringLiteral("SELECT rerun_request FROM recordings WHERE id = ?"), {id}).toString(),
             QStringLiteral("{\"preset\":\"meeting\",\"stage\":\"summary\"}"));
    // One request sends each signal once and puts the recording back to "pending", which is what
    // pendingProcessingCount() counts.
    QCOMPARE(marked.count(), 1);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(f.store->getProcessingStatus(id), QStringLiteral("pending"));
    QCOMPARE(f.store->pendingProcessingCount(), 1);

    QVERIFY(f.store->requestRerun(id, QStringLiteral("transcription"), QStringLiteral("whisper_large"),
                                  QStringLiteral("llama_model"), QString(), QStringLiteral("sv")));
    // The second request replaces the first as a whole: the preset "meeting" is gone, not merged
    // in. Peeking leaves the request stored, so it has to be cleared in a separate call.
    const QVariantMap request = f.store->peekRerunRequest(id);
    QCOMPARE(request, (QVariantMap{{QStringLiteral("stage"), QStringLiteral("transcription")},
                                   {QStringLiteral("whisper"), QStringLiteral("whisper_large")},
                                   {QStringLiteral("llama"), QStringLiteral("llama_model")},
                                   {QStringLiteral("language"), QStringLiteral("sv")}}));
    QVERIFY(f.store->clearRerunRequest(id));
    QVERIFY(f.store->peekRerunRequest(id).isEmpty());

    // Valid JSON, but an array and not an object. It reads as no request instead of causing an
    // error.
    QVERIFY(f.exec(QStringLiteral("UPDATE recordings SET rerun_request = '[1, 2]' WHERE id = ?"), {id}));
    QVERIFY(f.store->peekRerunRequest(id).isEmpty());
    // Unlike renameSpeaker(), this reports failure when the row does not exist.
    QVERIFY(!f.store->requestRerun(id + 100, QStringLiteral("summary")));
}

QTEST_GUILESS_MAIN(TestTranscriptStore)
#include "tst_transcriptstore.moc"
