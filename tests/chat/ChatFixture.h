/*
 * Seeds a test store with recordings and reads chat messages back as plain text. Both add
 * overloads end in the one taking a Meeting, which creates the recording first because the later
 * writes are keyed by its id. A test can then compare a whole conversation with a list of strings.
 */
#pragma once

#include "../store/StoreFixture.h"
#include "Storage/TranscriptionRecords.h"

#include <QDateTime>

// A library with meetings in it: transcript, timed segments with speakers, a
// summary and a folder, all stored through the real store.
struct ChatFixture : StoreFixture
{
    struct Meeting
    {
        QString title;
        QStringList lines; // one segment each, 10 s apart
        QString summary;
        int folder = 0;
        QDate day = QDate(2024, 1, 1);
        QStringList speakers; // labels taken in turn; none: segments without speakers
    };

    int add(const QString &title, const QStringList &lines, const QString &summary = QString(), int folder = 0,
            QDate day = QDate(2024, 1, 1), const QStringList &speakers = QStringList())
    {
        return add(Meeting{title, lines, summary, folder, day, speakers});
    }

    int add(const Meeting &m)
    {
        // The counter gives each meeting its own file name, 1.flac then 2.flac, and rises even
        // when addRecording fails.
        const int id = store->addRecording(m.title, touch(QStringLiteral("%1.flac").arg(++files)), 60, false,
                                           QDateTime(m.day, QTime(9, 0)));
        // A non-positive id goes straight back to the caller, with no further writes.
        if (id <= 0)
            return id;
        store->updateTranscription(id, m.lines.join(QLatin1Char(' ')));
        if (!m.summary.isEmpty())
            store->updateSummary(id, m.summary);
        if (m.folder > 0)
            store->setRecordingFolder(id, m.folder);
        QHash<QString, int> speakerIds;
        if (!m.speakers.isEmpty())
            speakerIds = store->setSpeakers(id, m.speakers, QStringLiteral("test"));
        QList<TranscriptionSegment> segments;
        for (int i = 0; i < m.lines.size(); ++i) {
            TranscriptionSegment s;
            s.startTime = i * 10.0;
            s.endTime = i * 10.0 + 9.0;
            s.text = m.lines.at(i);
            if (!m.speakers.isEmpty())
                s.speakerId = speakerIds.value(m.speakers.at(i % m.speakers.size()), -1);
            segments.append(s);
        }
        store->addTimecodes(id, segments);
        return id;
    }

    // The stored conversation as "role: content" lines.
    QStringList stored(int id) const
    {
        QStringList out;
        for (const QVariant &v : store->getChatMessages(id)) {
            const QVariantMap m = v.toMap();
            out.append(m.value(QStringLiteral("role")).toString() + QStringLiteral(": ")
                       + m.value(QStringLiteral("content")).toString());
        }
        return out;
    }

    int files = 0;
};
