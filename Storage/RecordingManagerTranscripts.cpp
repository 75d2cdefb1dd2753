// Transcript segments, speakers, checkpoints, archived results and re-run requests
// of the recording store.

#include "Storage/RecordingManager.h"
#include "Storage/RecordingStoreSupport.h"
#include "Utils/TextSanitize.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <climits>

using RecordingStore::beginLogged;
using RecordingStore::commitOrRollback;
using RecordingStore::errorText;
using RecordingStore::execLogged;
using RecordingStore::inTransaction;
using RecordingStore::log;

namespace {

// Prefix of the numbered speaker labels. The number parser, the label generator and
// defaultSpeakerName all use it, and labels are stored in the speakers table with it, so changing
// it would stop existing rows from being recognised as numbered speakers.
const QString kSpeakerPrefix = QStringLiteral("speaker_");

// The number of a "speaker_N" label; 0 for any other label, a rest that is not a
// number, or one outside the 32-bit range.
int speakerNumber(const QString &label)
{
    if (!label.startsWith(kSpeakerPrefix))
        return 0;
    bool ok = false;
    // toInt reports through ok both text that is not a number and a value too big for an int.
    // "speaker_12" gives 12, while "speaker_x" and "speaker_99999999999" give 0, the same as "me".
    const int number = label.mid(kSpeakerPrefix.size()).toInt(&ok);
    return ok ? number : 0;
}

// The next free numbered label: one above the highest number in use. When that
// would leave the 32-bit range, the lowest positive number not in use, so the
// numbering never overflows and never reuses a speaker by accident.
QString nextSpeakerLabel(const QStringList &labels)
{
    // Counting is done in 64 bits so that adding one to INT_MAX gives 2147483648 instead of
    // overflowing. The range check further down relies on being able to see that value.
    qint64 highest = 0;
    QSet<qint64> used;
    for (const QString &label : labels) {
        const int number = speakerNumber(label);
        used.insert(number);
        // Despite its name, this holds the highest number plus one, so it is already the candidate
        // for the next label. With "me", "speaker_1" and "speaker_4" the steps are 1, 2 and 5, and
        // the result is "speaker_5".
        highest = qMax<qint64>(highest, qint64(number) + 1);
    }
    // An empty list leaves the candidate at 0; the lower bound of 1 makes the first numbered
    // speaker "speaker_1".
    qint64 next = qMax<qint64>(highest, 1);
    if (next > INT_MAX) {
        next = 1;
        // The search ends at the first gap: with speaker_1, speaker_2 and speaker_2147483647 in
        // use it stops at 3. Numbers are compared as well as texts, so a label such as
        // "speaker_01" also blocks 1.
        while (used.contains(next) || labels.contains(kSpeakerPrefix + QString::number(next)))
            ++next;
    }
    return kSpeakerPrefix + QString::number(next);
}

// A null text binds as SQL NULL; the NOT NULL text columns take it as empty.
QString storedText(const QString &value)
{
    return value.isNull() ? QStringLiteral("") : value;
}

// Packs the words into one text column as an array of [start, end, text] triples, for example
// [[0,0.5,"hi"],[0.5,1,"there"]]. The positions are the format: wordsFromJson reads them back by
// index, so both functions must change together.
QString wordsToJson(const QList<TranscriptionWord> &words)
{
    if (words.isEmpty())
        return QStringLiteral("");
    QJsonArray array;
    for (const TranscriptionWord &word : words)
        array.append(QJsonArray{word.startTime, word.endTime, word.text});
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// Reverse of wordsToJson. Empty text and broken JSON are not arrays, so both give an empty list
// and not an error; a caller cannot tell "no words" from "unreadable words".
QList<TranscriptionWord> wordsFromJson(const QString &text)
{
    QList<TranscriptionWord> words;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isArray())
        return words;
    for (const QJsonValue &value : document.array()) {
        // toArray gives an empty array for a value of another type, so the size test alone would
        // reject it too. A bad entry is skipped and the remaining words are still read.
        const QJsonArray item = value.toArray();
        if (!value.isArray() || item.size() != 3)
            continue;
        words.append({item.at(0).toDouble(), item.at(1).toDouble(), item.at(2).toString()});
    }
    return words;
}

// Every kind other than "transcription" counts as a summary in the callers, which use the answer
// to pick column names. A misspelt kind therefore reads or writes the summary columns instead of
// failing.
bool isTranscription(const QString &kind)
{
    return kind == QLatin1String("transcription");
}

} // namespace

// ---------------------------------------------------------------------------
// Segments and speakers

QString RecordingManager::defaultSpeakerName(const QString &label)
{
    // The name is worked out and translated on each call and is not stored, so it follows the
    // current translation. "speaker_2" becomes "Speaker 2", and a label of no known form is shown
    // unchanged.
    if (label == QLatin1String("me"))
        return QCoreApplication::translate("RecordingManager", "Me");
    if (label == QLatin1String("others"))
        return QCoreApplication::translate("RecordingManager", "Others");
    if (label.startsWith(kSpeakerPrefix))
        return QCoreApplication::translate("RecordingManager", "Speaker %1").arg(label.mid(kSpeakerPrefix.size()));
    return label;
}

// Adds one segment as a single statement, without a speaker. For a whole list use addTimecodes,
// which can also assign speakers and either stores all the segments or none.
bool RecordingManager::addTimecode(int recordingId, double startTime, double endTime, const QString &text)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT INTO timecodes (recording_id, start_time, end_time, text) VALUES (?, ?, ?, ?)"));
    query.addBindValue(recordingId);
    query.addBindValue(startTime);
    query.addBindValue(endTime);
    query.addBindValue(text);
    return execLogged(query, QStringLiteral("Failed to add timecode for recording id=%1 (start=%2, end=%3)")
                                 .arg(QString::number(recordingId), QString::number(startTime, 'g', 6),
                                      QString::number(endTime, 'g', 6)));
}

// Starts no transaction, so replaceTimecodes and writeSpeakersAndTimecodes can run it as one step
// of theirs. Deleting from a recording that has no segments succeeds.
bool RecordingManager::clearTimecodes(int recordingId)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("DELETE FROM timecodes WHERE recording_id = ?"));
    query.addBindValue(recordingId);
    return execLogged(query, QStringLiteral("Failed to clear timecodes for recording id=%1").arg(recordingId));
}

// Returns the segments in time order, with the row id deciding between equal start times so that
// the order is stable. A failed query gives an empty list, the same as a recording without
// segments.
QVariantList RecordingManager::getTimecodes(int recordingId)
{
    QVariantList list;
    QSqlQuery query(m_db);
    // The rows are read once from front to back, so the driver need not cache them for moving
    // backwards. This has to be set before the query runs.
    query.setForwardOnly(true);
    // The outer join keeps segments that have no speaker; an inner join would drop them from the
    // transcript.
    query.prepare(QStringLiteral("SELECT t.start_time, t.end_time, t.text, t.speaker_id, s.label, s.display_name, t.id "
                                 "FROM timecodes t LEFT JOIN speakers s ON s.id = t.speaker_id "
                                 "WHERE t.recording_id = ? ORDER BY t.start_time ASC, t.id ASC"));
    query.addBindValue(recordingId);
    if (!query.exec()) {
        qCritical() << "Failed to get timecodes:" << errorText(query);
        return list;
    }
    while (query.next()) {
        const bool hasSpeaker = !query.value(3).isNull();
        QString name;
        // The name given by the user wins, and the default name made from the label fills in when
        // there is none. Without a matching speaker row the name stays empty, which
        // buildSpeakerLabelledTranscript takes as "no prefix".
        if (hasSpeaker && !query.value(4).isNull()) {
            const QString displayName = query.value(5).toString();
            name = displayName.isEmpty() ? defaultSpeakerName(query.value(4).toString()) : displayName;
        }
        // A missing speaker is reported as -1. insertTimecodes turns negative ids back into NULL,
        // so the value means the same in both directions.
        list.append(QVariantMap{{QStringLiteral("id"), query.value(6).toInt()},
                                {QStringLiteral("startTime"), query.value(0).toDouble()},
                                {QStringLiteral("endTime"), query.value(1).toDouble()},
                                {QStringLiteral("text"), query.value(2).toString()},
                                {QStringLiteral("speakerId"), hasSpeaker ? query.value(3).toInt() : -1},
                                {QStringLiteral("speakerName"), name}});
    }
    return list;
}

// Inserts with one prepared statement whose positions are bound anew for each segment. It stops at
// the first failure and leaves the rows inserted so far, so it must run inside a caller's
// transaction that rolls back on false.
bool RecordingManager::insertTimecodes(int recordingId, const QList<TranscriptionSegment> &segments)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT INTO timecodes (recording_id, start_time, end_time, text, speaker_id) "
                                 "VALUES (?, ?, ?, ?, ?)"));
    for (const TranscriptionSegment &segment : segments) {
        query.bindValue(0, recordingId);
        query.bindValue(1, segment.startTime);
        query.bindValue(2, segment.endTime);
        query.bindValue(3, storedText(segment.text));
        // No speaker is stored as NULL and not as -1, because the joins and the clean-up of unused
        // speakers test for NULL.
        query.bindValue(4, segment.speakerId < 0 ? RecordingStore::null<int>() : QVariant(segment.speakerId));
        if (!query.exec()) {
            log(Logger::CRITICAL, QStringLiteral("Failed to add timecodes for recording id=%1: %2")
                                      .arg(QString::number(recordingId), errorText(query)));
            return false;
        }
    }
    return true;
}

bool RecordingManager::addTimecodes(int recordingId, const QList<TranscriptionSegment> &segments)
{
    // Without a transaction a failure half-way would leave part of the segments.
    return inTransaction(m_db, QStringLiteral("Failed to add timecodes for recording id=%1").arg(recordingId),
                         [&] { return insertTimecodes(recordingId, segments); });
}

bool RecordingManager::replaceTimecodes(int recordingId, const QList<TranscriptionSegment> &segments)
{
    // Deleting and inserting share one transaction: if an insert fails, the old segments are still
    // there. An empty list just clears the recording.
    return inTransaction(m_db, QStringLiteral("Failed to replace timecodes for recording id=%1").arg(recordingId),
                         [&] { return clearTimecodes(recordingId) && insertTimecodes(recordingId, segments); });
}

// Replaces all speakers of a recording and fills ids with the new row id for each label. It opens
// no transaction itself, so the caller must provide one, and the contents of ids are of use only
// if that transaction is committed.
bool RecordingManager::writeSpeakers(int recordingId, const QStringList &labels, const QString &source,
                                     const QHash<QString, QString> &names, QHash<QString, int> &ids)
{
    QSqlQuery clear(m_db);
    clear.prepare(QStringLiteral("DELETE FROM speakers WHERE recording_id = ?"));
    clear.addBindValue(recordingId);
    if (!execLogged(clear, Logger::CRITICAL, QStringLiteral("Failed to clear speakers for recording %1").arg(recordingId)))
        return false;

    QSqlQuery insert(m_db);
    insert.prepare(QStringLiteral("INSERT INTO speakers (recording_id, label, source, color_index, display_name) "
                                  "VALUES (?, ?, ?, ?, ?)"));
    for (qsizetype i = 0; i < labels.size(); ++i) {
        // Names are looked up by label. One that is missing or only blanks is stored as NULL, so
        // readers fall back to the default name.
        const QString name = names.value(labels.at(i)).trimmed();
        insert.bindValue(0, recordingId);
        insert.bindValue(1, labels.at(i));
        insert.bindValue(2, source);
        // The position in the list becomes the colour index, and getSpeakers sorts by it. The
        // order of labels passed in is thus also the order of display.
        insert.bindValue(3, int(i));
        insert.bindValue(4, name.isEmpty() ? RecordingStore::null<QString>() : QVariant(name));
        if (!insert.exec()) {
            log(Logger::CRITICAL, QStringLiteral("Failed to add speaker '%1' for recording %2: %3")
                                      .arg(labels.at(i), QString::number(recordingId), errorText(insert)));
            return false;
        }
        // The database assigns the row id at insert, so it has to be picked up here before the
        // next insert replaces it. writeSpeakersAndTimecodes needs it to link segments to
        // speakers.
        ids.insert(labels.at(i), insert.lastInsertId().toInt());
    }
    return true;
}

QHash<QString, int> RecordingManager::setSpeakers(int recordingId, const QStringList &labels, const QString &source)
{
    QHash<QString, int> ids;
    // After a failure ids may already hold rows that were rolled back, so an empty hash is
    // returned in its place. An empty label list gives an empty hash as well, even though clearing
    // worked.
    if (!inTransaction(m_db, QStringLiteral("Failed to clear speakers for recording %1").arg(recordingId),
                       [&] { return writeSpeakers(recordingId, labels, source, {}, ids); }))
        return {};
    return ids;
}

// Stores speakers and segments together, so that no segment can end up with an id from the
// previous set of speakers. Unlike storeTranscript it archives nothing and leaves the transcript
// text alone; names carries over the names the user gave, keyed by label.
bool RecordingManager::replaceSpeakersAndTimecodes(int recordingId, const QStringList &labels, const QString &source,
                                                   const QHash<QString, QString> &names,
                                                   QList<TranscriptionSegment> segments,
                                                   const QList<QString> &segmentLabels)
{
    // segmentLabels runs parallel to segments: entry i names the speaker of segment i. Unequal
    // lengths are refused before anything is deleted, since the loop that reads both lists would
    // run past the shorter one.
    if (segmentLabels.size() != segments.size())
        return false;
    return inTransaction(m_db, QStringLiteral("Failed to store the speakers of recording id=%1").arg(recordingId), [&] {
        return writeSpeakersAndTimecodes(recordingId, labels, source, names, std::move(segments), segmentLabels);
    });
}

// The shared body of replaceSpeakersAndTimecodes and storeTranscript. It opens no transaction
// because each of them already runs it inside its own.
bool RecordingManager::writeSpeakersAndTimecodes(int recordingId, const QStringList &labels, const QString &source,
                                                 const QHash<QString, QString> &names,
                                                 QList<TranscriptionSegment> segments,
                                                 const QList<QString> &segmentLabels)
{
    QHash<QString, int> ids;
    // Speakers go first because the segments need their new row ids.
    if (!writeSpeakers(recordingId, labels, source, names, ids))
        return false;
    // Overwrites whatever speaker id a segment came with. With speakers "me" = 10 and "speaker_1"
    // = 11, the segment labels "speaker_1", "" and "guest" give 11, -1 and -1: a label that is not
    // in the list leaves the segment without a speaker.
    for (qsizetype i = 0; i < segments.size(); ++i)
        segments[i].speakerId = segmentLabels.at(i).isEmpty() ? -1 : ids.value(segmentLabels.at(i), -1);
    return clearTimecodes(recordingId) && insertTimecodes(recordingId, segments);
}

// A new result replaces the old one, archived, in the transaction that indexes the
// recording again.
bool RecordingManager::storeResult(int recordingId, const QString &what, const std::function<bool()> &writes)
{
    return writeIndexed(recordingId,
                        QStringLiteral("Failed to store the %1 of recording id=%2").arg(what).arg(recordingId), writes);
}

// Stores a finished transcription: the old text is archived, speakers and segments are replaced,
// and the new text is written, all or nothing. The names passed on are empty, so names the user
// gave to earlier speakers are not kept.
bool RecordingManager::storeTranscript(int recordingId, const TranscriptWrite &write)
{
    if (write.segmentLabels.size() != write.segments.size())
        return false;
    // The order matters: archiveCurrent copies the text from the recordings row, and the update
    // overwrites that text and clears the user's edited version. Run the other way round, it would
    // archive the new text and lose the old one. The chain stops at the first step that returns
    // false.
    const auto writes = [&] {
        return archiveCurrent(recordingId, QStringLiteral("transcription"))
               && writeSpeakersAndTimecodes(recordingId, write.speakerLabels, write.speakerSource, {}, write.segments,
                                            write.segmentLabels)
               && updateById(recordingId, "storeTranscript",
                             QStringLiteral("UPDATE recordings SET transcription = ?, transcription_created_at = "
                                            "CURRENT_TIMESTAMP, edited_transcription = NULL, transcription_model = ?, "
                                            "language = ? WHERE id = ?"),
                             {write.text, write.modelId, write.language},
                             QStringLiteral("Failed to update transcription for recording id=%1 (%2 chars)")
                                 .arg(recordingId)
                                 .arg(write.text.size()));
    };
    if (!storeResult(recordingId, QStringLiteral("transcript"), writes))
        return false;
    // Signals go out only after the writes have succeeded, so listeners that read the recording
    // again find the new transcript. A failed store emits nothing.
    emit recordingUpdated(recordingId);
    emit transcriptionUpdated(recordingId);
    return true;
}

bool RecordingManager::storeSummary(int recordingId, const QString &summary, const QString &modelId,
                                    const QString &preset)
{
    // As with transcripts, the old summary must be copied before the update overwrites it. Emoji
    // are stripped from what is stored, while the length in the failure message is that of the
    // text as it was passed in.
    const auto writes = [&] {
        return archiveCurrent(recordingId, QStringLiteral("summary"))
               && updateById(recordingId, "storeSummary",
                             QStringLiteral("UPDATE recordings SET summary = ?, summary_created_at = "
                                            "CURRENT_TIMESTAMP, summary_model = ?, summary_preset = ? WHERE id = ?"),
                             {TextSanitize::stripEmoji(summary), modelId, preset},
                             QStringLiteral("Failed to update summary for recording id=%1 (%2 chars)")
                                 .arg(recordingId)
                                 .arg(summary.size()));
    };
    if (!storeResult(recordingId, QStringLiteral("summary"), writes))
        return false;
    emit summaryUpdated(recordingId);
    return true;
}

// Removes the speakers but keeps the segments and their text. To replace speakers and segments at
// once, use replaceSpeakersAndTimecodes.
bool RecordingManager::clearSpeakers(int recordingId)
{
    if (!m_db.transaction())
        return false;
    // Segments are detached before the speakers are deleted, so none is left pointing at a row
    // that is gone. If either statement fails both are undone.
    QSqlQuery unassign(m_db);
    unassign.prepare(QStringLiteral("UPDATE timecodes SET speaker_id = NULL WHERE recording_id = ?"));
    unassign.addBindValue(recordingId);
    QSqlQuery remove(m_db);
    remove.prepare(QStringLiteral("DELETE FROM speakers WHERE recording_id = ?"));
    remove.addBindValue(recordingId);
    if (!unassign.exec() || !remove.exec()) {
        m_db.rollback();
        return false;
    }
    return commitOrRollback(m_db);
}

QVariantList RecordingManager::getSpeakers(int recordingId)
{
    QVariantList list;
    QSqlQuery query(m_db);
    // Counts the segments and adds up their lengths for each speaker. Segments of 0 to 2.5 and 4
    // to 5 give a count of 2 and a talk time of 3.5. A speaker without segments stays in the list
    // with 0 for both: COUNT(t.id) ignores the empty row of the outer join, and COALESCE replaces
    // the NULL sum.
    query.prepare(QStringLiteral("SELECT s.id, s.label, s.display_name, s.color_index, COUNT(t.id), "
                                 "COALESCE(SUM(t.end_time - t.start_time), 0) FROM speakers s "
                                 "LEFT JOIN timecodes t ON t.speaker_id = s.id WHERE s.recording_id = ? "
                                 "GROUP BY s.id ORDER BY s.color_index ASC, s.id ASC"));
    query.addBindValue(recordingId);
    if (!execLogged(query, Logger::WARNING, QStringLiteral("Failed to query speakers")))
        return list;
    while (query.next()) {
        const QString label = query.value(1).toString();
        const QString displayName = query.value(2).toString();
        // "name" is what to show and is filled from the default when needed; "displayName" is only
        // what the user entered, so an empty one tells that the speaker was not renamed.
        list.append(QVariantMap{{QStringLiteral("id"), query.value(0).toInt()},
                                {QStringLiteral("label"), label},
                                {QStringLiteral("name"), displayName.isEmpty() ? defaultSpeakerName(label) : displayName},
                                {QStringLiteral("displayName"), displayName},
                                {QStringLiteral("colorIndex"), query.value(3).toInt()},
                                {QStringLiteral("segments"), query.value(4).toInt()},
                                {QStringLiteral("talkTime"), query.value(5).toDouble()}});
    }
    return list;
}

// A failed query also answers false, so callers treat it as a recording without speakers.
bool RecordingManager::hasSpeakers(int recordingId)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT 1 FROM speakers WHERE recording_id = ? LIMIT 1"));
    query.addBindValue(recordingId);
    return query.exec() && query.next();
}

// Sets the name of a speaker; a blank name removes it and brings back the default one made from
// the label. The label itself does not change.
bool RecordingManager::renameSpeaker(int speakerId, const QString &name)
{
    const QString trimmed = name.trimmed();
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("UPDATE speakers SET display_name = ? WHERE id = ?"));
    query.addBindValue(trimmed.isEmpty() ? RecordingStore::null<QString>() : QVariant(trimmed));
    query.addBindValue(speakerId);
    if (!execLogged(query, Logger::WARNING, QStringLiteral("Failed to rename speaker %1").arg(speakerId)))
        return false;
    // The signal carries the recording and not the speaker, so the owner is looked up first. For
    // an unknown speaker id the update changes no row: the method still returns true but emits
    // nothing.
    QSqlQuery owner(m_db);
    owner.prepare(QStringLiteral("SELECT recording_id FROM speakers WHERE id = ?"));
    owner.addBindValue(speakerId);
    if (owner.exec() && owner.next())
        emit speakersUpdated(owner.value(0).toInt());
    return true;
}

// Gives one segment another speaker. A speakerId of 0 or more picks an existing speaker; a
// negative one picks by newLabel, creating that speaker if needed, and an empty newLabel asks for
// a new numbered speaker. Speakers left without segments are removed in the same transaction.
bool RecordingManager::setTimecodeSpeaker(int recordingId, int timecodeId, int speakerId, const QString &newLabel)
{
    const QString failure = QStringLiteral("Failed to set the speaker of segment %1").arg(timecodeId);
    if (!beginLogged(m_db, Logger::WARNING, failure))
        return false;
    // Shared exit for failed statements: logs the error of the query that failed, ends the
    // transaction and returns false. Every early return after the transaction has begun must roll
    // back, through this or directly, or it would stay open.
    auto fail = [&](const QSqlQuery &query) {
        log(Logger::WARNING, QStringLiteral("%1: %2").arg(failure, errorText(query)));
        m_db.rollback();
        return false;
    };

    int target = speakerId;
    if (speakerId < 0) {
        QString label = newLabel;
        // The labels are read inside the transaction, just before the new one is chosen. A
        // recording with "me" and "speaker_2" gets "speaker_3".
        if (label.isEmpty()) {
            QSqlQuery labels(m_db);
            labels.prepare(QStringLiteral("SELECT label FROM speakers WHERE recording_id = ?"));
            labels.addBindValue(recordingId);
            if (!labels.exec())
                return fail(labels);
            QStringList existing;
            while (labels.next())
                existing.append(labels.value(0).toString());
            label = nextSpeakerLabel(existing);
        }

        // A label that the recording already has is reused, so asking for "me" twice gives the
        // same speaker and not a second row.
        QSqlQuery lookup(m_db);
        lookup.prepare(QStringLiteral("SELECT id FROM speakers WHERE recording_id = ? AND label = ?"));
        lookup.addBindValue(recordingId);
        lookup.addBindValue(label);
        if (!lookup.exec())
            return fail(lookup);
        if (lookup.next()) {
            target = lookup.value(0).toInt();
        } else {
            int colorIndex = 0;
            // "me" takes colour index 0 and the others move up by one, so it sorts first in
            // getSpeakers: existing indexes 0 and 1 become 1 and 2.
            if (label == QLatin1String("me")) {
                QSqlQuery shift(m_db);
                shift.prepare(QStringLiteral("UPDATE speakers SET color_index = color_index + 1 WHERE recording_id = ?"));
                shift.addBindValue(recordingId);
                if (!shift.exec())
                    return fail(shift);
            } else {
                QSqlQuery color(m_db);
                // Other speakers go to the end, one above the highest index in use: after 0, 1 and
                // 4 comes 5. COALESCE gives 0 for the first speaker, where MAX has no rows and
                // returns NULL.
                color.prepare(QStringLiteral("SELECT COALESCE(MAX(color_index) + 1, 0) FROM speakers WHERE recording_id = ?"));
                color.addBindValue(recordingId);
                if (!color.exec() || !color.next())
                    return fail(color);
                colorIndex = color.value(0).toInt();
            }
            QSqlQuery create(m_db);
            create.prepare(QStringLiteral("INSERT INTO speakers (recording_id, label, source, color_index) "
                                          "VALUES (?, ?, 'manual', ?)"));
            create.addBindValue(recordingId);
            create.addBindValue(label);
            create.addBindValue(colorIndex);
            if (!create.exec())
                return fail(create);
            target = create.lastInsertId().toInt();
        }
    } else {
        // An id from the caller must belong to this recording, otherwise the segment would point
        // at a speaker of another one. A mismatch is not a database error, so it returns false
        // without a log entry.
        QSqlQuery owner(m_db);
        owner.prepare(QStringLiteral("SELECT 1 FROM speakers WHERE id = ? AND recording_id = ?"));
        owner.addBindValue(speakerId);
        owner.addBindValue(recordingId);
        if (!owner.exec())
            return fail(owner);
        if (!owner.next()) {
            m_db.rollback();
            return false;
        }
    }

    QSqlQuery assign(m_db);
    assign.prepare(QStringLiteral("UPDATE timecodes SET speaker_id = ? WHERE id = ? AND recording_id = ?"));
    assign.addBindValue(target);
    assign.addBindValue(timecodeId);
    assign.addBindValue(recordingId);
    if (!assign.exec())
        return fail(assign);
    // Zero rows means that the segment does not exist or belongs to another recording. The
    // rollback also takes back a speaker created and colours shifted above.
    if (assign.numRowsAffected() != 1) {
        m_db.rollback();
        return false;
    }

    // Runs after the assignment, so the former speaker goes if this was its last segment, while a
    // newly created one already has a segment and stays. It covers every unused speaker of the
    // recording. The NOT NULL test is essential: one NULL in the list would make NOT IN true for
    // no row, and nothing would be deleted.
    QSqlQuery prune(m_db);
    prune.prepare(QStringLiteral("DELETE FROM speakers WHERE recording_id = ? AND id NOT IN (SELECT speaker_id FROM "
                                 "timecodes WHERE recording_id = ? AND speaker_id IS NOT NULL)"));
    prune.addBindValue(recordingId);
    prune.addBindValue(recordingId);
    if (!prune.exec())
        return fail(prune);

    if (!commitOrRollback(m_db))
        return false;
    emit speakersUpdated(recordingId);
    return true;
}

// Joins the segments into a readable text with one paragraph per turn. "Hi" and "there" by Ann,
// then "Yes" by Bob, give "Ann: Hi there", an empty line and "Bob: Yes". Without speakers the
// result is empty, not the plain text.
QString RecordingManager::buildSpeakerLabelledTranscript(int recordingId)
{
    if (!hasSpeakers(recordingId))
        return {};
    QString result;
    QString turnSpeaker;
    QString turnText;
    // Writes out the collected turn, with an empty line before every turn but the first. Text
    // without a speaker gets no prefix. It does nothing while no text has been collected, which
    // covers the first segment and a recording with only blank segments.
    auto closeTurn = [&] {
        if (turnText.isEmpty())
            return;
        if (!result.isEmpty())
            result += QStringLiteral("\n\n");
        if (!turnSpeaker.isEmpty())
            result += turnSpeaker + QStringLiteral(": ");
        result += turnText;
        turnText.clear();
    };
    for (const QVariant &item : getTimecodes(recordingId)) {
        const QVariantMap segment = item.toMap();
        const QString text = segment.value(QStringLiteral("text")).toString().trimmed();
        // Blank segments are skipped before the speaker is compared, so a silent segment of
        // another speaker does not split a turn in two.
        if (text.isEmpty())
            continue;
        const QString speaker = segment.value(QStringLiteral("speakerName")).toString();
        // Turns are told apart by the shown name and not by the speaker id, so neighbouring
        // segments of two speakers with the same name run together. The old turn must be closed
        // before turnSpeaker changes, because closeTurn uses it as the prefix.
        if (speaker != turnSpeaker) {
            closeTurn();
            turnSpeaker = speaker;
        }
        if (!turnText.isEmpty())
            turnText += QLatin1Char(' ');
        turnText += text;
    }
    // The loop closes a turn only when the speaker changes, so the last one is still pending here.
    closeTurn();
    return result;
}

// The status is stored as given, without a check against known values. True means that the
// statement ran, not that a recording with this id exists.
bool RecordingManager::setDiarizationStatus(int recordingId, const QString &status)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("UPDATE recordings SET diarization_status = ? WHERE id = ?"));
    query.addBindValue(status);
    query.addBindValue(recordingId);
    return query.exec();
}

// Empty for an unknown recording and a failed query as well as for a status that is not set.
QString RecordingManager::diarizationStatus(int recordingId)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT diarization_status FROM recordings WHERE id = ?"));
    query.addBindValue(recordingId);
    if (query.exec() && query.next())
        return query.value(0).toString();
    return {};
}

// Oldest recording first, with the id deciding between equal times, so that repeated calls give
// the same order.
QList<int> RecordingManager::recordingIdsByDiarizationStatus(const QString &status)
{
    QList<int> ids;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT id FROM recordings WHERE diarization_status = ? ORDER BY created_at ASC, id ASC"));
    query.addBindValue(status);
    if (!query.exec())
        return ids;
    while (query.next())
        ids.append(query.value(0).toInt());
    return ids;
}

// ---------------------------------------------------------------------------
// Checkpoints

bool RecordingManager::saveTranscriptCheckpoint(int recordingId, const TranscriptCheckpoint &checkpoint)
{
    // Each segment needs its own entry in texts, since both are read by the same index below. An
    // empty checkpoint is refused, so saving cannot be used to delete one; that is what
    // clearTranscriptCheckpoint is for.
    if (recordingId < 1 || checkpoint.segments.isEmpty() || checkpoint.texts.size() != checkpoint.segments.size())
        return false;

    const QString failure = QStringLiteral("Failed to save the transcript checkpoint of recording id=%1").arg(recordingId);
    if (!beginLogged(m_db, Logger::CRITICAL, failure))
        return false;
    auto fail = [&](const QSqlQuery &query) {
        log(Logger::CRITICAL, QStringLiteral("%1: %2").arg(failure, errorText(query)));
        m_db.rollback();
        return false;
    };

    // Stored segments below this position are kept, and the rest are replaced by the new ones.
    // With 10 stored segments, a firstIndex of 8 and 4 new segments, rows 8 and 9 are deleted and
    // 8 to 11 written, so a long transcript need not be saved from the start each time.
    int keepUpTo = qMax(0, checkpoint.firstIndex);
    QSqlQuery stored(m_db);
    stored.prepare(QStringLiteral("SELECT fingerprint FROM transcript_checkpoints WHERE recording_id = ?"));
    stored.addBindValue(recordingId);
    if (!stored.exec())
        return fail(stored);
    // A different fingerprint means that the stored segments do not belong to this checkpoint, so
    // none are kept. Otherwise a later load would join the results of two different runs.
    if (stored.next() && stored.value(0).toString() != checkpoint.fingerprint)
        keepUpTo = 0;

    // Trimming comes before the inserts, so the new rows do not meet old ones with the same seq,
    // and no old tail remains behind a shorter new end.
    QSqlQuery trim(m_db);
    trim.prepare(QStringLiteral("DELETE FROM transcript_checkpoint_segments WHERE recording_id = ? AND seq >= ?"));
    trim.addBindValue(recordingId);
    trim.addBindValue(keepUpTo);
    if (!trim.exec())
        return fail(trim);

    // There is one head row per recording, replaced on each save so that the language and the time
    // are current. It is written together with the segments, so the fingerprint always matches the
    // rows beside it.
    QSqlQuery head(m_db);
    head.prepare(QStringLiteral("INSERT OR REPLACE INTO transcript_checkpoints (recording_id, fingerprint, language, "
                                "updated_at) VALUES (?, ?, ?, CURRENT_TIMESTAMP)"));
    head.addBindValue(recordingId);
    head.addBindValue(storedText(checkpoint.fingerprint));
    head.addBindValue(storedText(checkpoint.language));
    if (!head.exec())
        return fail(head);

    QSqlQuery insert(m_db);
    insert.prepare(QStringLiteral("INSERT INTO transcript_checkpoint_segments (recording_id, seq, start_time, end_time, "
                                  "text, raw_text, words) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (qsizetype i = 0; i < checkpoint.segments.size(); ++i) {
        const TranscriptionSegment &segment = checkpoint.segments.at(i);
        insert.bindValue(0, recordingId);
        // seq is the position in the whole transcript and not in this batch. transcriptCheckpoint
        // expects it to run from 0 without gaps.
        insert.bindValue(1, int(checkpoint.firstIndex + i));
        insert.bindValue(2, segment.startTime);
        insert.bindValue(3, segment.endTime);
        // The segment text and the entry from texts are stored side by side, in text and raw_text,
        // and are returned separately on loading.
        insert.bindValue(4, storedText(segment.text));
        insert.bindValue(5, storedText(checkpoint.texts.at(i)));
        insert.bindValue(6, wordsToJson(segment.words));
        if (!insert.exec())
            return fail(insert);
    }
    return commitOrRollback(m_db, failure);
}

// Loads what was saved, for the caller to compare the fingerprint; no check is made here. Without
// a head row the result is empty, and if only the segments cannot be read it has the fingerprint
// and language but no segments.
TranscriptCheckpoint RecordingManager::transcriptCheckpoint(int recordingId)
{
    TranscriptCheckpoint checkpoint;
    QSqlQuery head(m_db);
    head.prepare(QStringLiteral("SELECT fingerprint, language FROM transcript_checkpoints WHERE recording_id = ?"));
    head.addBindValue(recordingId);
    if (!head.exec() || !head.next())
        return checkpoint;
    checkpoint.fingerprint = head.value(0).toString();
    checkpoint.language = head.value(1).toString();

    QSqlQuery rows(m_db);
    rows.setForwardOnly(true);
    rows.prepare(QStringLiteral("SELECT seq, start_time, end_time, text, raw_text, words FROM "
                                "transcript_checkpoint_segments WHERE recording_id = ? ORDER BY seq"));
    rows.addBindValue(recordingId);
    if (!rows.exec())
        return checkpoint;
    while (rows.next()) {
        // The number of segments read so far is the seq expected next. Rows 0, 1 and 3 give two
        // segments; a transcript whose row 0 is missing gives none.
        if (rows.value(0).toLongLong() != checkpoint.segments.size())
            break; // usable only up to the first gap
        TranscriptionSegment segment;
        segment.startTime = rows.value(1).toDouble();
        segment.endTime = rows.value(2).toDouble();
        segment.text = rows.value(3).toString();
        segment.words = wordsFromJson(rows.value(5).toString());
        checkpoint.segments.append(segment);
        checkpoint.texts.append(rows.value(4).toString());
    }
    return checkpoint;
}

void RecordingManager::clearTranscriptCheckpoint(int recordingId)
{
    // Each table is cleared on its own and a failure is only logged, so the second delete runs
    // even if the first fails. The table names come from the fixed list here, since a placeholder
    // cannot stand for a table name.
    for (const char *table : {"transcript_checkpoint_segments", "transcript_checkpoints"}) {
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral("DELETE FROM %1 WHERE recording_id = ?").arg(QLatin1String(table)));
        query.addBindValue(recordingId);
        execLogged(query, Logger::WARNING,
                   QStringLiteral("Failed to clear the transcript checkpoint of recording id=%1").arg(recordingId));
    }
}

// ---------------------------------------------------------------------------
// Archived results and re-run requests

bool RecordingManager::archiveCurrent(int recordingId, const QString &kind)
{
    // Copies the current result into the archive and leaves the recording as it is. It must
    // therefore run before the new result is written and in the same transaction, as
    // storeTranscript and storeSummary do. Only the text and its details are kept, not the
    // speakers or segments.
    const bool transcript = isTranscription(kind);
    const QString model = transcript ? QStringLiteral("transcription_model") : QStringLiteral("summary_model");
    const QString text = transcript ? QStringLiteral("transcription") : QStringLiteral("summary");
    // Summaries have no edited version, so the word NULL goes into the SQL in place of a column
    // name and edited_text stays empty.
    const QString edited = transcript ? QStringLiteral("edited_transcription") : QStringLiteral("NULL");
    const QString created = transcript ? QStringLiteral("transcription_created_at") : QStringLiteral("summary_created_at");

    QSqlQuery query(m_db);
    // The row is copied inside the database with INSERT from SELECT. The conditions at the end
    // skip a recording without a result, so a first transcription leaves no empty archive entry.
    // model_name is written empty, and getArchivedResults then shows the model id.
    query.prepare(QStringLiteral("INSERT INTO archived_results (recording_id, kind, model_id, model_name, text, "
                                 "edited_text, created_at) SELECT id, ?, COALESCE(%1, ''), '', %2, %3, %4 "
                                 "FROM recordings WHERE id = ? AND %2 IS NOT NULL AND %2 != ''")
                      .arg(model, text, edited, created));
    query.addBindValue(kind);
    query.addBindValue(recordingId);
    if (!execLogged(query, QStringLiteral("archiveCurrent(%1, %2)").arg(QString::number(recordingId), kind)))
        return false;
    // Having nothing to archive is a success as well: returning false would stop the first result
    // of a recording from being stored.
    if (query.numRowsAffected() > 0)
        log(Logger::INFO, QStringLiteral("[Archive] kept previous %1 of recording %2").arg(kind).arg(recordingId));
    return true;
}

// Newest first, with the higher id first when two were archived at the same time. Here kind is
// compared with the stored value, so an unknown one gives an empty list rather than summaries.
QVariantList RecordingManager::getArchivedResults(int recordingId, const QString &kind)
{
    QVariantList list;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT id, model_id, model_name, text, edited_text, created_at, archived_at FROM "
                                 "archived_results WHERE recording_id = ? AND kind = ? "
                                 "ORDER BY archived_at DESC, id DESC"));
    query.addBindValue(recordingId);
    query.addBindValue(kind);
    if (!execLogged(query, Logger::WARNING,
                    QStringLiteral("getArchivedResults(%1, %2)").arg(QString::number(recordingId), kind)))
        return list;
    while (query.next()) {
        const QString modelId = query.value(1).toString();
        const QString modelName = query.value(2).toString();
        list.append(QVariantMap{{QStringLiteral("id"), query.value(0).toInt()},
                                {QStringLiteral("modelId"), modelId},
                                {QStringLiteral("modelName"), modelName.isEmpty() ? modelId : modelName},
                                {QStringLiteral("text"), query.value(3).toString()},
                                {QStringLiteral("editedText"), query.value(4).toString()},
                                {QStringLiteral("createdAt"), fromDbDateTime(query.value(5))},
                                {QStringLiteral("archivedAt"), fromDbDateTime(query.value(6))}});
    }
    return list;
}

bool RecordingManager::deleteArchivedResult(int archivedId)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("DELETE FROM archived_results WHERE id = ?"));
    query.addBindValue(archivedId);
    return execLogged(query, Logger::WARNING, QStringLiteral("deleteArchivedResult(%1)").arg(archivedId));
}

// Changes only the recorded model and leaves the text and its time alone. The column name is
// chosen from two constants, since a placeholder can stand only for a value.
bool RecordingManager::setResultModel(int recordingId, const QString &kind, const QString &modelId)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("UPDATE recordings SET %1 = ? WHERE id = ?")
                      .arg(isTranscription(kind) ? QStringLiteral("transcription_model")
                                                 : QStringLiteral("summary_model")));
    query.addBindValue(modelId);
    query.addBindValue(recordingId);
    return execLogged(query, Logger::WARNING,
                      QStringLiteral("setResultModel(%1, %2)").arg(QString::number(recordingId), kind));
}

// COALESCE turns a missing model into an empty text, and an unknown recording or a failed query
// gives an empty one too.
QString RecordingManager::resultModelId(int recordingId, const QString &kind)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT COALESCE(%1, '') FROM recordings WHERE id = ?")
                      .arg(isTranscription(kind) ? QStringLiteral("transcription_model")
                                                 : QStringLiteral("summary_model")));
    query.addBindValue(recordingId);
    if (query.exec() && query.next())
        return query.value(0).toString();
    return {};
}

// Empties only the request. The recording stays queued if it was, because needs_processing and
// processing_status are not touched.
bool RecordingManager::clearRerunRequest(int recordingId)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("UPDATE recordings SET rerun_request = '' WHERE id = ?"));
    query.addBindValue(recordingId);
    return query.exec();
}

// Queues a recording to have one stage run again with the given choices. The present result stays
// in place meanwhile; it is archived when storeTranscript or storeSummary writes the new one.
bool RecordingManager::requestRerun(int recordingId, const QString &stage, const QString &whisperModelId,
                                    const QString &llamaModelId, const QString &summaryPreset, const QString &language)
{
    if (stage != QLatin1String("transcription") && stage != QLatin1String("summary")) {
        log(Logger::WARNING, QStringLiteral("requestRerun(%1): unknown stage '%2'").arg(QString::number(recordingId), stage));
        return false;
    }
    // Empty choices are left out of the request, so a reader can tell them by the missing key. A
    // summary re-run with only the language "en" is stored as {"language":"en","stage":"summary"}.
    QJsonObject request{{QStringLiteral("stage"), stage}};
    if (!whisperModelId.isEmpty())
        request.insert(QStringLiteral("whisper"), whisperModelId);
    if (!llamaModelId.isEmpty())
        request.insert(QStringLiteral("llama"), llamaModelId);
    if (!summaryPreset.isEmpty())
        request.insert(QStringLiteral("preset"), summaryPreset);
    if (!language.isEmpty())
        request.insert(QStringLiteral("language"), language);

    // The request and the queue columns change in one statement, so the recording cannot be
    // pending without its request. The values leave out the id, which updateById receives
    // separately for the last placeholder.
    if (!updateById(recordingId, "requestRerun",
                    QStringLiteral("UPDATE recordings SET rerun_request = ?, needs_processing = 1, queued_at = "
                                   "CURRENT_TIMESTAMP, processing_status = 'pending' WHERE id = ?"),
                    {QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact))},
                    QStringLiteral("requestRerun(%1, %2)").arg(QString::number(recordingId), stage)))
        return false;
    log(Logger::INFO, QStringLiteral("[Rerun] recording %1 queued to re-run %2 (whisper=%3, llama=%4)")
                          .arg(QString::number(recordingId), stage,
                               whisperModelId.isEmpty() ? QStringLiteral("default") : whisperModelId,
                               llamaModelId.isEmpty() ? QStringLiteral("default") : llamaModelId));
    emit processingMarked(recordingId);
    emit recordingUpdated(recordingId);
    return true;
}

// Reads the request without removing it, so it can be read again until clearRerunRequest is
// called. An empty map stands for no request, an unknown recording, a failed query or text that is
// not a JSON object.
QVariantMap RecordingManager::peekRerunRequest(int recordingId)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT COALESCE(rerun_request, '') FROM recordings WHERE id = ?"));
    query.addBindValue(recordingId);
    if (!query.exec() || !query.next())
        return {};
    const QString stored = query.value(0).toString();
    if (stored.isEmpty())
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(stored.toUtf8());
    if (!document.isObject()) {
        log(Logger::WARNING, QStringLiteral("peekRerunRequest(%1): ignoring malformed request '%2'")
                                 .arg(QString::number(recordingId), stored));
        return {};
    }
    return document.object().toVariantMap();
}

// Lists the recordings noted for a stage, oldest first. The join supplies the creation time for
// sorting and also leaves out entries whose recording no longer exists.
QList<int> RecordingManager::earlierEngineFailures(const QString &stage)
{
    QList<int> ids;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT f.recording_id FROM earlier_engine_failures f "
                                 "JOIN recordings r ON r.id = f.recording_id WHERE f.stage = ? "
                                 "ORDER BY r.created_at ASC, r.id ASC"));
    query.addBindValue(stage);
    if (!execLogged(query, Logger::WARNING, QStringLiteral("earlierEngineFailures(%1)").arg(stage)))
        return ids;
    while (query.next())
        ids.append(query.value(0).toInt());
    return ids;
}

// Deletes the entries of this stage for all recordings at once, including those that
// earlierEngineFailures leaves out because their recording is gone. The recordings themselves are
// not changed.
bool RecordingManager::forgetEarlierEngineFailures(const QString &stage)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("DELETE FROM earlier_engine_failures WHERE stage = ?"));
    query.addBindValue(stage);
    return execLogged(query, Logger::WARNING, QStringLiteral("forgetEarlierEngineFailures(%1)").arg(stage));
}
