/*
 * Opens libraries in many states through DatabaseManager and checks what it left in the file, in
 * the log and in its static flags. fixture() builds a database of an older version by replaying
 * schema scripts and rows; a test then usually runs init() in an inner scope, so that the manager
 * has closed the file, and reads the result through RawDb. Log lines are counted from a mark set
 * before each test. The connection key tests compare derived keys with OpenSSL and SQLCipher
 * called directly. DatabaseManager works under one connection name, so a test holds one manager at
 * a time.
 */
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <openssl/evp.h>
// The header declares sqlite3_key() only under this macro, so it must be defined before the
// include.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "DbTestUtil.h"
#include "Storage/ConnectionKey.h"
#include "Storage/DatabaseManager.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/SearchIndexRepair.h"
#include "TestSupport.h"

using DbTestUtil::RawDb;

namespace {

// Tables and their columns as a new database declares them.
const QList<QPair<QString, QStringList>> kSchema = {
    {"recordings",
     {"id INTEGER", "title TEXT", "file_path TEXT", "audio_duration_seconds INTEGER", "created_at DATETIME",
      "transcription TEXT", "transcription_created_at DATETIME", "summary TEXT", "summary_created_at DATETIME",
      "edited_transcription TEXT", "needs_processing INTEGER", "queued_at DATETIME", "processing_status TEXT",
      "language TEXT", "title_generated INTEGER", "summary_preset TEXT", "speaker_count INTEGER",
      "folder_id INTEGER", "added_at DATETIME", "failure_reason TEXT", "channel_layout TEXT",
      "diarization_status TEXT", "transcription_model TEXT", "summary_model TEXT", "rerun_request TEXT"}},
    {"timecodes",
     {"id INTEGER", "recording_id INTEGER", "start_time REAL", "end_time REAL", "text TEXT", "speaker_id INTEGER"}},
    {"chat_messages", {"id INTEGER", "recording_id INTEGER", "role TEXT", "content TEXT", "created_at DATETIME"}},
    {"archived_results",
     {"id INTEGER", "recording_id INTEGER", "kind TEXT", "model_id TEXT", "model_name TEXT", "text TEXT",
      "edited_text TEXT", "created_at DATETIME", "archived_at DATETIME"}},
    {"transcript_checkpoints",
     {"recording_id INTEGER", "fingerprint TEXT", "language TEXT", "updated_at DATETIME"}},
    {"transcript_checkpoint_segments",
     {"recording_id INTEGER", "seq INTEGER", "start_time REAL", "end_time REAL", "text TEXT", "raw_text TEXT",
      "words TEXT"}},
    {"folders", {"id INTEGER", "name TEXT", "created_at DATETIME"}},
    {"speakers",
     {"id INTEGER", "recording_id INTEGER", "label TEXT", "display_name TEXT", "source TEXT", "color_index INTEGER"}},
    {"pending_analytics", {"id INTEGER", "payload TEXT", "created_at DATETIME"}},
};

// newDatabase() looks for each of these by name, so a further index in the schema does not fail
// the test, while a missing one is named in the failure.
const QStringList kIndexes = {"idx_archived_results_recording", "idx_timecodes_recording",
                              "idx_chat_messages_recording", "idx_speakers_recording", "idx_recordings_folder",
                              "idx_recordings_list"};

// The schema as older versions of the program left it, step by step.
const QStringList kV0 = {
    "CREATE TABLE recordings (id INTEGER PRIMARY KEY AUTOINCREMENT, title TEXT NOT NULL, file_path TEXT NOT NULL, "
    "created_at DATETIME DEFAULT CURRENT_TIMESTAMP, transcription TEXT, transcription_created_at DATETIME, "
    "summary TEXT, summary_created_at DATETIME, needs_processing INTEGER DEFAULT 0, queued_at DATETIME, "
    "processing_status TEXT DEFAULT 'none')",
    "CREATE TABLE timecodes (id INTEGER PRIMARY KEY AUTOINCREMENT, recording_id INTEGER NOT NULL, "
    "start_time REAL NOT NULL, end_time REAL NOT NULL, text TEXT NOT NULL)",
    "CREATE TABLE chat_messages (id INTEGER PRIMARY KEY AUTOINCREMENT, recording_id INTEGER NOT NULL, "
    "role TEXT NOT NULL, content TEXT NOT NULL, created_at DATETIME DEFAULT CURRENT_TIMESTAMP)",
};
// Applied on top of kV0. There is no list for version 2, so a fixture of that version would have
// the same tables as version 1.
const QStringList kV1 = {
    "ALTER TABLE recordings ADD COLUMN audio_duration_seconds INTEGER DEFAULT 0",
    "ALTER TABLE recordings ADD COLUMN edited_transcription TEXT DEFAULT NULL",
};
// Fixtures below version 3 lack the language column and those from 3 on have it, so the migration
// must end with the column in both cases and must not fail on a duplicate.
const QStringList kV3 = {
    "CREATE TABLE speakers (id INTEGER PRIMARY KEY AUTOINCREMENT, recording_id INTEGER NOT NULL, label TEXT NOT NULL, "
    "display_name TEXT, source TEXT NOT NULL DEFAULT 'channel', color_index INTEGER DEFAULT 0, "
    "UNIQUE(recording_id, label))",
    "ALTER TABLE timecodes ADD COLUMN speaker_id INTEGER",
    "ALTER TABLE recordings ADD COLUMN channel_layout TEXT DEFAULT 'mono'",
    "ALTER TABLE recordings ADD COLUMN diarization_status TEXT DEFAULT 'none'",
    // Some builds at version 3 already had the language column.
    "ALTER TABLE recordings ADD COLUMN language TEXT DEFAULT ''",
};
// The model columns default to an empty string. That is why migrateFixture() expects empty model
// names for fixtures at version 4 and above, where step 4, which fills them, does not run.
const QStringList kV4 = {
    "CREATE TABLE archived_results (id INTEGER PRIMARY KEY AUTOINCREMENT, recording_id INTEGER NOT NULL, "
    "kind TEXT NOT NULL, model_id TEXT NOT NULL DEFAULT '', model_name TEXT NOT NULL DEFAULT '', text TEXT, "
    "edited_text TEXT, created_at DATETIME, archived_at DATETIME DEFAULT CURRENT_TIMESTAMP)",
    "ALTER TABLE recordings ADD COLUMN transcription_model TEXT DEFAULT ''",
    "ALTER TABLE recordings ADD COLUMN summary_model TEXT DEFAULT ''",
    "ALTER TABLE recordings ADD COLUMN rerun_request TEXT DEFAULT ''",
};
// With these, recordings has all the columns of kSchema, though in another order. The checkpoint
// tables and pending_analytics are still absent, so even a fixture at version 11 relies on the
// open to create them.
const QStringList kV11 = {
    "ALTER TABLE recordings ADD COLUMN title_generated INTEGER DEFAULT 0",
    "ALTER TABLE recordings ADD COLUMN summary_preset TEXT DEFAULT ''",
    "ALTER TABLE recordings ADD COLUMN speaker_count INTEGER DEFAULT 0",
    "ALTER TABLE recordings ADD COLUMN folder_id INTEGER DEFAULT NULL",
    "ALTER TABLE recordings ADD COLUMN added_at DATETIME DEFAULT NULL",
    "ALTER TABLE recordings ADD COLUMN failure_reason TEXT DEFAULT NULL",
    "CREATE TABLE folders (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE COLLATE NOCASE, "
    "created_at DATETIME DEFAULT CURRENT_TIMESTAMP)",
};

// Rows that every older version can hold.
const QStringList kRows = {
    "INSERT INTO recordings (id, title, file_path, transcription, summary) VALUES "
    "(1, 'Café meeting', '/r/1.flac', 'We met at the café.\n🙂 Next line', 'Summary 🎉 here\nSecond line')",
    "INSERT INTO recordings (id, title, file_path, transcription, summary) VALUES "
    "(2, 'Budget review', '/r/2.flac', 'budget numbers for the review meeting', NULL)",
    "INSERT INTO recordings (id, title, file_path, transcription, summary) VALUES (3, 'Silent', '/r/3.flac', '', '')",
    "INSERT INTO timecodes (recording_id, start_time, end_time, text) VALUES (1, 0, 1.5, 'We met')",
    "INSERT INTO timecodes (recording_id, start_time, end_time, text) VALUES (99, 0, 1, 'orphan')",
    "INSERT INTO chat_messages (recording_id, role, content) VALUES (1, 'user', 'hi')",
    "INSERT INTO chat_messages (recording_id, role, content) VALUES (1, 'assistant', 'hello 👋')",
};

// Adds the lists cumulatively, so later columns arrive by ALTER TABLE as in a file that was
// upgraded over time. For 4 it gives kV0, kV1, kV3 and kV4; a version between two lists gets the
// tables of the lower one, so 5 gives the same as 4. The result is schema only: fixture() adds the
// rows and sets user_version.
QStringList scriptFor(int version)
{
    QStringList s = kV0;
    if (version >= 1)
        s += kV1;
    if (version >= 3)
        s += kV3;
    if (version >= 4)
        s += kV4;
    if (version >= 11)
        s += kV11;
    return s;
}

} // namespace

class TestDatabaseManager : public QObject
{
    Q_OBJECT

private:
    TestSupport::TempHome m_home;
    QTemporaryDir m_dir;
    // Marked by init() before each test. A test that opens a file more than once can mark again to
    // leave out the lines of the earlier open.
    DbTestUtil::LogWatch m_log;
    // Counts the paths handed out, so each library gets a folder of its own (lib1, lib2 and so on)
    // and leftovers of one test cannot reach the next.
    int m_serial = 0;

    // Returns a path and creates nothing: the folder is missing until the caller or the manager
    // makes it.
    QString newPath() { return m_dir.filePath(QStringLiteral("lib%1/.tolvan.sqlite3").arg(++m_serial)); }

    // Builds a database file of the given version and closes it on return: tables first, then
    // kRows, then extra, and user_version at the end. extra comes after the standard rows so that
    // it can change or delete them, or add a trigger they should not meet. A failing statement
    // gives an empty path, which a caller can check with QVERIFY.
    QString fixture(int version, const QStringList &extra = {})
    {
        const QString path = newPath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        RawDb raw(path);
        if (!raw.execAll(scriptFor(version) + kRows + extra)
            || !raw.exec(QStringLiteral("PRAGMA user_version = %1").arg(version)))
            return QString();
        return path;
    }

    static QStringList columnsOf(const RawDb &raw, const QString &table)
    {
        QStringList out;
        QSqlQuery q(raw.db());
        q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
        while (q.next())
            out << q.value(1).toString() + u' ' + q.value(2).toString();
        return out;
    }

    // The expression is bound whole, and FTS5 reads its quotes, asterisk and implied AND as query
    // syntax. A query that fails gives an empty list like one without matches, but leaves a
    // warning in the test output.
    static QVariantList ftsMatch(const RawDb &raw, const QString &expression)
    {
        QSqlQuery q(raw.db());
        q.prepare(QStringLiteral("SELECT rowid FROM recordings_fts WHERE recordings_fts MATCH ? ORDER BY rowid"));
        q.addBindValue(expression);
        QVariantList ids;
        if (!q.exec()) {
            qWarning() << q.lastError().text();
            return ids;
        }
        while (q.next())
            ids << q.value(0).toInt();
        return ids;
    }

    // Holds an exclusive lock on the file from another connection for holdMs.
    // Another connection's exclusive lock on the file, held for holdMs or, with a
    // negative holdMs, until release(). releasedAt is taken just before the commit,
    // so a connection that got the lock got it after that moment.
    struct LockHolder
    {
        // Declared before the flags, so it is constructed empty and started in the constructor's
        // body, when the flags it uses already exist.
        std::thread thread;
        std::atomic<bool> locked{false};
        std::atomic<bool> released{false};
        std::atomic<std::chrono::steady_clock::rep> releasedAt{0};
        LockHolder(const QString &path, int holdMs)
        {
            // The lambda captures these bytes by value, so the thread does not depend on the
            // caller's string.
            const QByteArray file = path.toUtf8();
            thread = std::thread([this, file, holdMs] {
                sqlite3 *c = nullptr;
                sqlite3_open(file.constData(), &c);
                // EXCLUSIVE takes the lock at once; a plain BEGIN would take none until the first
                // read or write.
                sqlite3_exec(c, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
                locked = true;
                if (holdMs >= 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
                else
                    while (!released)
                        std::this_thread::sleep_for(std::chrono::milliseconds(10));
                releasedAt = std::chrono::steady_clock::now().time_since_epoch().count();
                sqlite3_exec(c, "COMMIT", nullptr, nullptr, nullptr);
                sqlite3_close(c);
            });
            // The constructor returns once the thread has run its BEGIN, so an open placed after
            // it meets the lock instead of racing the thread.
            while (!locked)
                std::this_thread::yield();
        }
        void release() { released = true; }
        ~LockHolder()
        {
            // Needed before join(): with a negative holdMs the thread loops until released is set,
            // and a QVERIFY that returns early skips the test's own release(). With a fixed holdMs
            // the flag changes nothing and join() waits out the remaining time.
            release();
            thread.join();
        }
    };

private slots:
    // The folder is checked first because the log file and the libraries go into it. The driver
    // has to be registered before the first RawDb asks for it by name.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Logger::useFile(m_dir.filePath(QStringLiteral("test.log")));
        registerQSQLCipherDriver();
    }

    // Qt Test calls this before each test function and each data row, so the log counts of two
    // rows do not mix.
    void init() { m_log.mark(); }

    // A new index beside recordings is made once the window is up, off its thread, as
    // the program does: not by the open, which leaves it to the repair.
    static bool makeSearchIndex(const QString &path)
    {
        // Qt Test does not run this function as a test, though it stands among the slots, because
        // it takes a parameter and returns a value. It gives false at once if the index is already
        // there or no repair is due, so a true result also shows that the open left the work to
        // the repair. Callers run it while their DatabaseManager is alive, as the repair is given
        // that connection's name.
        if (DatabaseManager::s_ftsAvailable || !DatabaseManager::s_ftsRepairDue)
            return false;
        SearchIndexRepair repair(QString::fromLatin1(DatabaseManager::CONNECTION_NAME));
        repair.check(path, QString());
        // qWaitFor() keeps the event loop running while the repair works, for up to 60 seconds.
        // The flag is checked afterwards because a repair that is no longer busy need not have
        // succeeded.
        return QTest::qWaitFor([&] { return !repair.busy(); }, 60000) && DatabaseManager::s_ftsAvailable;
    }

    // Covers the case where neither the file nor its folder exists, so init() has to make both.
    // The manager's scope ends before the checks, so that its closing line is in the log and RawDb
    // reads a closed file.
    void newDatabase()
    {
        const QString path = newPath(); // its folder does not exist yet
        {
            DatabaseManager dm;
            QVERIFY(dm.init(path, QString()));
            QVERIFY(dm.isOpen());
            QVERIFY(QSqlDatabase::database(QString::fromLatin1(DatabaseManager::CONNECTION_NAME), false).isOpen());
            // A library without recordings gets its index during the open. One that already has
            // recordings leaves it to the repair, see makeSearchIndex().
            QVERIFY(DatabaseManager::s_ftsAvailable);
        }
        // Each step logs one line and a new file starts at version 0, so the lines add up to
        // SCHEMA_VERSION.
        QCOMPARE(m_log.count(QStringLiteral("DatabaseManager: schema migrated to version")), DatabaseManager::SCHEMA_VERSION);
        QVERIFY(m_log.has(QStringLiteral("DatabaseManager: FTS5 search index built for 0 recording(s)")));
        QVERIFY(m_log.has(QStringLiteral("DatabaseManager: schema ready")));
        QVERIFY(m_log.has(QStringLiteral("DatabaseManager: connection closed")));

        RawDb raw(path);
        QCOMPARE(raw.version(), DatabaseManager::SCHEMA_VERSION);
        // Order counts here: a new database must list its columns exactly as kSchema does.
        // migrateFixture() sorts both sides instead.
        for (const auto &[table, columns] : kSchema)
            QCOMPARE(columnsOf(raw, table), columns);
        const QVariantList indexes =
            raw.column(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'idx_%'"));
        for (const QString &index : kIndexes)
            QVERIFY2(indexes.contains(index), qPrintable(index));
        // Equality leaves out the helper tables that FTS5 creates beside the index, whose names
        // merely begin with recordings_fts.
        QCOMPARE(raw.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'recordings_fts'")).toInt(),
                 1);
        // SQLite returns a default as the SQL text it was declared with, so the quotes belong to
        // the expected value.
        QCOMPARE(raw.scalar(QStringLiteral("SELECT dflt_value FROM pragma_table_info('recordings') "
                                           "WHERE name = 'processing_status'")).toString(),
                 QStringLiteral("'none'"));
    }

    // Calls init() twice on the same object, with no close in between.
    void reopenAndRetry()
    {
        const QString path = newPath();
        DatabaseManager dm;
        QVERIFY(dm.init(path, QString()));
        // Drops the lines of the first open, which did migrate, so the count of 0 below speaks for
        // the second call alone.
        m_log.mark();
        // A second call replaces the registration and opens the file again.
        QVERIFY(dm.init(path, QString()));
        QCOMPARE(m_log.count(QStringLiteral("schema migrated to version")), 0);
        QVERIFY(m_log.has(QStringLiteral("DatabaseManager: FTS5 search index ready")));
        QSqlQuery q(QSqlDatabase::database(QString::fromLatin1(DatabaseManager::CONNECTION_NAME)));
        // A write shows that the connection under this name is usable after it was replaced, not
        // merely registered.
        QVERIFY(q.exec(QStringLiteral("INSERT INTO recordings (title, file_path) VALUES ('x', '/x')")));
    }

    // The rows lie on both sides of the steps whose effects are checked: below 3 the orphan goes,
    // below 4 the model names are filled, below 5 the emoji go. Version 1 is used by
    // failedChatTurnsRemoved().
    void migrateFixture_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("version 0") << 0;
        QTest::newRow("version 3") << 3;
        QTest::newRow("version 4") << 4;
        QTest::newRow("version 11") << 11;
    }

    void migrateFixture()
    {
        QFETCH(int, version);
        const QString path = fixture(version);
        QVERIFY(!path.isEmpty());
        {
            DatabaseManager dm;
            QVERIFY(dm.init(path, QString()));
            QVERIFY(makeSearchIndex(path));
        }
        // A fixture at version 4, for example, must run the steps from 5 on and log one line for
        // each.
        QCOMPARE(m_log.count(QStringLiteral("DatabaseManager: schema migrated to version")),
                 DatabaseManager::SCHEMA_VERSION - version);
        QVERIFY(m_log.has(QStringLiteral("Search index made anew for 3 recording(s)")));

        RawDb raw(path);
        QCOMPARE(raw.version(), DatabaseManager::SCHEMA_VERSION);
        for (const auto &[table, columns] : kSchema) {
            // ALTER TABLE appends columns, so a migrated file has the same ones as a new file in
            // another order. Sorting compares the sets and still catches a wrong type or a missing
            // column.
            QStringList have = columnsOf(raw, table);
            QStringList want = columns;
            have.sort();
            want.sort();
            QCOMPARE(have, want);
        }
        QCOMPARE(raw.column(QStringLiteral("SELECT title FROM recordings ORDER BY id")),
                 (QVariantList{"Café meeting", "Budget review", "Silent"}));
        // Cleaning the orphans must leave the timecode whose recording exists.
        QCOMPARE(raw.scalar(QStringLiteral("SELECT count(*) FROM timecodes WHERE recording_id = 1")).toInt(), 1);

        // Orphans are cleaned by step 3, model ids filled by step 4, emoji removed by step 5.
        const int orphans = raw.scalar(QStringLiteral("SELECT count(*) FROM timecodes WHERE recording_id = 99")).toInt();
        // Recording 99 does not exist. From version 0 step 3 runs and its timecode goes; the other
        // fixtures start at 3 or above, so step 3 is skipped and the timecode stays.
        QCOMPARE(orphans, version < 3 ? 0 : 1);
        // Recording 3 has an empty transcription, so it gets no model name even where step 4 runs.
        QCOMPARE(raw.column(QStringLiteral("SELECT transcription_model FROM recordings ORDER BY id")),
                 version < 4 ? (QVariantList{"whisper_model", "whisper_model", ""}) : (QVariantList{"", "", ""}));
        // Among the fixture's rows recording 1 alone has a summary text. An empty column equals a
        // null QString in this comparison.
        QCOMPARE(raw.scalar(QStringLiteral("SELECT summary_model FROM recordings WHERE id = 1")).toString(),
                 version < 4 ? QStringLiteral("llama_model") : QString());
        const QString transcript = raw.scalar(QStringLiteral("SELECT transcription FROM recordings WHERE id = 1")).toString();
        const QString summary = raw.scalar(QStringLiteral("SELECT summary FROM recordings WHERE id = 1")).toString();
        const QString reply = raw.scalar(QStringLiteral("SELECT content FROM chat_messages WHERE role = 'assistant'")).toString();
        // Fixtures at 0, 3 and 4 go through step 5. The one at 11 is past it and must keep its
        // emoji.
        if (version < 5) {
            // Line breaks stay: the texts are Markdown.
            const QStringList lines = transcript.split(u'\n');
            QCOMPARE(lines.size(), 2);
            QCOMPARE(lines.at(0), QStringLiteral("We met at the café."));
            // trimmed() leaves open whether the space that followed the emoji stays at the start
            // of the line.
            QCOMPARE(lines.at(1).trimmed(), QStringLiteral("Next line"));
            // Within a line the two spaces around the emoji must become one.
            QCOMPARE(summary, QStringLiteral("Summary here\nSecond line"));
            QCOMPARE(reply, QStringLiteral("hello"));
            // The number counts cleaned texts: the transcription and the summary of recording 1,
            // and the assistant's message.
            QVERIFY(m_log.has(QStringLiteral("DatabaseManager: migration 5 cleaned emoji from 3 row(s)")));
        } else {
            QCOMPARE(reply, QStringLiteral("hello 👋"));
        }
        // Defaults of added columns apply to the kept rows.
        QCOMPARE(raw.scalar(QStringLiteral("SELECT diarization_status FROM recordings WHERE id = 2")).toString(),
                 QStringLiteral("none"));
        // A NULL would not match the comparison and would lower the count, so all three rows must
        // hold an empty string.
        QCOMPARE(raw.scalar(QStringLiteral("SELECT count(*) FROM recordings WHERE language = ''")).toInt(), 3);
    }

    // Starts at version 1 so that step 2 runs. The step must remove an assistant message that
    // reports the context size error, together with the user message before it in the same
    // recording. Message 13 has the text in capitals, which must match as well.
    void failedChatTurnsRemoved()
    {
        const QString path = fixture(1, {
            "DELETE FROM chat_messages",
            "INSERT INTO chat_messages (id, recording_id, role, content) VALUES (10, 1, 'user', 'q1')",
            "INSERT INTO chat_messages (id, recording_id, role, content) VALUES (11, 1, 'assistant', 'a1')",
            "INSERT INTO chat_messages (id, recording_id, role, content) VALUES (12, 1, 'user', 'q2')",
            "INSERT INTO chat_messages (id, recording_id, role, content) VALUES "
            "(13, 1, 'assistant', 'Error: prompt EXCEEDS THE AVAILABLE CONTEXT SIZE (4096)')",
            // First message of recording 2: nothing before it in the same recording.
            "INSERT INTO chat_messages (id, recording_id, role, content) VALUES "
            "(14, 2, 'assistant', 'failed: exceeds the available context size')",
            "INSERT INTO chat_messages (id, recording_id, role, content) VALUES (15, 2, 'user', 'after')",
            // A user message quoting the text stays.
            "INSERT INTO chat_messages (id, recording_id, role, content) VALUES "
            "(16, 2, 'user', 'why exceeds the available context size?')",
            "UPDATE recordings SET summary = 'Summary failed: exceeds the available context size' WHERE id = 2",
        });
        QVERIFY(!path.isEmpty());
        {
            DatabaseManager dm;
            QVERIFY(dm.init(path, QString()));
        }
        // Two turns but three messages: 12 with 13, and 14 by itself.
        QVERIFY(m_log.has(QStringLiteral("DatabaseManager: migration 2: removed 2 failed chat turn(s)")));
        QVERIFY(m_log.has(QStringLiteral("DatabaseManager: migration 2: re-queued 1 summary(ies)")));
        RawDb raw(path);
        // 10 and 11 are an answered turn, 15 comes after a failed message rather than before it,
        // and 16 is the user's, so these four stay.
        QCOMPARE(raw.column(QStringLiteral("SELECT id FROM chat_messages ORDER BY id")),
                 (QVariantList{10, 11, 15, 16}));
        QSqlQuery q(raw.db());
        QVERIFY(q.exec(QStringLiteral("SELECT summary, summary_created_at, needs_processing, processing_status, "
                                      "queued_at FROM recordings WHERE id = 2")));
        QVERIFY(q.next());
        // The error text must become NULL along with its date, not an empty string.
        QVERIFY(q.value(0).isNull());
        QVERIFY(q.value(1).isNull());
        QCOMPARE(q.value(2).toInt(), 1);
        QCOMPARE(q.value(3).toString(), QStringLiteral("pending"));
        // The column holds UTC without a zone mark, and fromString() takes it as local time.
        // Setting the zone keeps the clock digits; without it the difference below would be off by
        // the machine's UTC offset.
        QDateTime queued = QDateTime::fromString(q.value(4).toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        queued.setTimeZone(QTimeZone::UTC);
        QVERIFY(queued.isValid());
        // A minute of slack covers the time between the migration and this check.
        QVERIFY(qAbs(queued.secsTo(QDateTime::currentDateTimeUtc())) < 60);
        // Other recordings are not queued.
        QCOMPARE(raw.scalar(QStringLiteral("SELECT needs_processing FROM recordings WHERE id = 1")).toInt(), 0);
    }

    void failingStepRolledBack_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("stepColumn");
        // Step 4 adds columns and then updates recordings; step 5 cleans chat
        // messages and then recordings.
        QTest::newRow("step 4") << 3 << QStringLiteral("transcription_model");
        // There is no added column to look for in step 5, so the name is empty and the column
        // check is skipped.
        QTest::newRow("step 5") << 4 << QString();
    }

    // The trigger lets ALTER TABLE and updates of chat_messages through and aborts an update of
    // recordings, so each step fails after part of its work is done. The version, the columns and
    // the texts must then be as they were before the step.
    void failingStepRolledBack()
    {
        QFETCH(int, version);
        QFETCH(QString, stepColumn);
        const QString path = fixture(version, {
            "CREATE TRIGGER block BEFORE UPDATE ON recordings BEGIN SELECT RAISE(ABORT, 'blocked by test'); END",
        });
        QVERIFY(!path.isEmpty());
        {
            DatabaseManager dm;
            QVERIFY(!dm.init(path, QString()));
        }
        // The step named is the one being run: 4 for a fixture at version 3, 5 for one at version
        // 4.
        QVERIFY(m_log.has(QStringLiteral("DatabaseManager: migration %1: ").arg(version + 1)));
        QVERIFY(m_log.has(QStringLiteral("blocked by test")));
        {
            RawDb raw(path);
            QCOMPARE(raw.version(), version);
            if (!stepColumn.isEmpty()) {
                // The rollback has to take back added columns as well as changed rows.
                QVERIFY(!columnsOf(raw, QStringLiteral("recordings")).join(u',').contains(stepColumn));
            }
            // Updates made before the failure within the step are gone too.
            QCOMPARE(raw.scalar(QStringLiteral("SELECT content FROM chat_messages WHERE role = 'assistant'")).toString(),
                     QStringLiteral("hello 👋"));
            // The scope closes this connection right after the drop, so the next open has the file
            // to itself.
            QVERIFY(raw.exec(QStringLiteral("DROP TRIGGER block")));
        }
        // Once the cause is gone the next open picks up where it stopped.
        DatabaseManager dm;
        QVERIFY(dm.init(path, QString()));
        // dm is still open here, so this connection reads beside it.
        RawDb raw(path, QStringLiteral("after"));
        QCOMPARE(raw.version(), DatabaseManager::SCHEMA_VERSION);
        // By now step 5 has run from either starting version, so the emoji is gone.
        QCOMPARE(raw.scalar(QStringLiteral("SELECT content FROM chat_messages WHERE role = 'assistant'")).toString(),
                 QStringLiteral("hello"));
    }

    void badFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QByteArray text;
        // 200 lines of 41 bytes make 8200 bytes, close to the 8192 of the other row, so both files
        // are well past the 100 bytes of an SQLite header.
        for (int i = 0; i < 200; ++i)
            text += "These are meeting notes, not a database.\n";
        QTest::newRow("text file") << text << QStringLiteral("DatabaseManager: recordings table: file is not a database");
        // One byte value repeated, so the content is the same in each run. This row expects the
        // reason alone, while the one above also checks the words logged before it.
        QTest::newRow("random bytes") << QByteArray(8192, '\x5a') << QStringLiteral("file is not a database");
    }

    void badFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString path = newPath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        {
            DatabaseManager dm;
            QVERIFY(!dm.init(path, QString()));
        }
        QVERIFY2(m_log.has(message), qPrintable(m_log.lines().join(u'\n')));
        // A refused file must stay byte for byte as it was, since it may be a document of the
        // user's.
        QCOMPARE(DbTestUtil::fileHash(path), QCryptographicHash::hash(content, QCryptographicHash::Sha256));
        // No journal, copy or new database may be left beside the file. QDir::Hidden is needed
        // because the file name starts with a dot.
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    void truncatedDatabase()
    {
        const QString path = fixture(11);
        {
            // The insert below yields i from 100 to 600, which is 501 rows clear of the fixture's
            // ids. Each holds 400 random bytes as 800 hex digits, about 400 KB in all.
            RawDb raw(path);
            // Enough rows for the tables to span many pages.
            QVERIFY(raw.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n "
                                            "WHERE i < 600) INSERT INTO recordings (id, title, file_path, transcription) "
                                            "SELECT i, 'r' || i, '/r', hex(randomblob(400)) FROM n")));
        }
        QFile f(path);
        const qint64 size = f.size();
        // Guards the test itself: a small file might lose nothing of weight when it is cut.
        QVERIFY(size > 64 * 1024);
        // A third of the file keeps the first page with its header, so it still passes for a
        // database and is refused for its missing pages, unlike the files in badFiles().
        QVERIFY(f.resize(size / 3));
        const QByteArray before = DbTestUtil::fileHash(path);
        {
            DatabaseManager dm;
            QVERIFY(!dm.init(path, QString()));
        }
        QVERIFY2(m_log.has(QStringLiteral("malformed")), qPrintable(m_log.lines().join(u'\n')));
        // The failed open must not write to the damaged file, neither to repair it nor to begin a
        // migration.
        QCOMPARE(DbTestUtil::fileHash(path), before);
    }

    void newerVersion()
    {
        QString path;
        {
            path = newPath();
            DatabaseManager dm;
            QVERIFY(dm.init(path, QString()));
        }
        {
            RawDb raw(path);
            // One above the supported version, as a newer program would leave it.
            QVERIFY(raw.exec(QStringLiteral("PRAGMA user_version = %1").arg(DatabaseManager::SCHEMA_VERSION + 1)));
        }
        const QByteArray before = DbTestUtil::fileHash(path);
        m_log.mark();
        {
            DatabaseManager dm;
            // The open succeeds: a higher version is reported in the log, not refused.
            QVERIFY(dm.init(path, QString()));
        }
        QVERIFY(m_log.has(QStringLiteral("DatabaseManager: schema version %1 is newer than supported %2")
                              .arg(DatabaseManager::SCHEMA_VERSION + 1)
                              .arg(DatabaseManager::SCHEMA_VERSION)));
        QCOMPARE(m_log.count(QStringLiteral("schema migrated")), 0);
        // The open must not write at all; even setting the version back would change the hash.
        QCOMPARE(DbTestUtil::fileHash(path), before);
    }

    // An existing file of no bytes must be treated like a missing one and get the full schema,
    // rather than be refused like the files in badFiles().
    void zeroByteFileIsNewLibrary()
    {
        const QString path = newPath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        DatabaseManager dm;
        QVERIFY(dm.init(path, QString()));
        RawDb raw(path);
        QCOMPARE(raw.version(), DatabaseManager::SCHEMA_VERSION);
    }

    void busyDatabaseWaits()
    {
        const QString path = fixture(11);
        {
            // 400 ms has to be long enough for the open to meet the lock and shorter than the time
            // after which it gives up.
            LockHolder lock(path, 400);
            DatabaseManager dm;
            QVERIFY(dm.init(path, QString()));
            // It waited for the lock rather than failing at once.
            const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
            // releasedAt stays 0 until the hold ends, so an init() that returned during the 400 ms
            // would fail the first half of the condition.
            QVERIFY(lock.releasedAt != 0 && now >= lock.releasedAt);
        }
        RawDb raw(path);
        QCOMPARE(raw.version(), DatabaseManager::SCHEMA_VERSION);
    }

    void lockedDatabaseFails()
    {
        const QString path = fixture(11);
        const QByteArray before = DbTestUtil::fileHash(path);
        {
            LockHolder lock(path, -1); // held until the open has given up
            DatabaseManager dm;
            // However long init() waits before it gives up, the lock outlasts it. If this check
            // fails and returns early, the holder's destructor still releases the lock.
            QVERIFY(!dm.init(path, QString()));
            lock.release();
        }
        QVERIFY2(m_log.has(QStringLiteral("database is locked")), qPrintable(m_log.lines().join(u'\n')));
        // The scope above has closed the manager and ended the holder's thread, so the hash is
        // taken of a file at rest.
        QCOMPARE(DbTestUtil::fileHash(path), before);
    }

    void fullTextIndex()
    {
        // Rows 4 to 6 join the three of kRows. 4 has an empty edited transcript and is indexed by
        // its original, 5 has its original replaced, and 6 holds the bare word budg next to
        // reviewing to tell whole words from prefixes.
        const QString path = fixture(11, {
            "INSERT INTO recordings (id, title, file_path, transcription, edited_transcription, summary) VALUES "
            "(4, 'Zoo', '/r/4.flac', 'zebra', '', NULL)",
            "INSERT INTO recordings (id, title, file_path, transcription, edited_transcription, summary) VALUES "
            "(5, 'Safari', '/r/5.flac', 'lion', 'giraffe', 'Résumé of the trip')",
            "INSERT INTO recordings (id, title, file_path, transcription) VALUES "
            "(6, 'Draft', '/r/6.flac', 'budg reviewing later')",
        });
        {
            DatabaseManager dm;
            QVERIFY(dm.init(path, QString()));
            QVERIFY(makeSearchIndex(path));
        }
        QVERIFY(m_log.has(QStringLiteral("Search index made anew for 6 recording(s)")));

        RawDb raw(path);
        // Accents are ignored both ways.
        QCOMPARE(ftsMatch(raw, QStringLiteral("\"cafe\"")), QVariantList{1});
        QCOMPARE(ftsMatch(raw, QStringLiteral("\"CAFÉ\"")), QVariantList{1});
        QCOMPARE(ftsMatch(raw, QStringLiteral("\"resume\"")), QVariantList{5});
        // The edited transcript wins when it is not empty.
        QCOMPARE(ftsMatch(raw, QStringLiteral("\"zebra\"")), QVariantList{4});
        QCOMPARE(ftsMatch(raw, QStringLiteral("\"giraffe\"")), QVariantList{5});
        QCOMPARE(ftsMatch(raw, QStringLiteral("\"lion\"")), QVariantList{});
        // The NULL summary of recording 4 must be stored as an empty string. An empty and a null
        // string compare equal, so the isNull() check below is needed to tell them apart.
        QCOMPARE(raw.scalar(QStringLiteral("SELECT summary FROM recordings_fts WHERE rowid = 4")), QVariant(QString()));
        QVERIFY(!raw.scalar(QStringLiteral("SELECT summary FROM recordings_fts WHERE rowid = 4")).isNull());
        // Only the last term matches as a prefix.
        QCOMPARE(ftsMatch(raw, QStringLiteral("\"budg\"*")), (QVariantList{2, 6}));
        // Terms side by side must both match. Without an asterisk budg is a whole word, found in 6
        // but not in 2, where the word is budget; the next query turns this round.
        QCOMPARE(ftsMatch(raw, QStringLiteral("\"budg\" \"review\"*")), QVariantList{6});
        QCOMPARE(ftsMatch(raw, QStringLiteral("\"budget\" \"review\"*")), QVariantList{2});

        // A later open leaves the index as it is.
        QVERIFY(raw.exec(QStringLiteral("DELETE FROM recordings_fts WHERE rowid = 6")));
        m_log.mark();
        {
            DatabaseManager dm;
            QVERIFY(dm.init(path, QString()));
        }
        QVERIFY(m_log.has(QStringLiteral("DatabaseManager: FTS5 search index ready")));
        // One row was taken out of the index by hand, so 6 here would mean that the open had
        // filled it again.
        QCOMPARE(raw.scalar(QStringLiteral("SELECT count(*) FROM recordings_fts")).toInt(), 5);
    }

    // The raw key derived for the library's further connections is the one SQLCipher
    // derives from the passphrase: it opens the database without a derivation, and is
    // PBKDF2-HMAC-SHA-512 of the file's salt. The derivation looks whether to stop as it
    // goes, and a key once derived is not derived again.
    void connectionKey_data()
    {
        QTest::addColumn<QString>("key");
        // Hex digits only, yet treated as passphrase text: the expected key is derived from its
        // characters, not from the bytes they spell.
        QTest::newRow("keyring key") << QStringLiteral("3f9a0c5e1b7d2486aa0b9c8d7e6f5a4b3c2d1e0f9a8b7c6d5e4f3a2b1c0d9e8f");
        // With quotes of both kinds and letters outside ASCII, the passphrase must reach the
        // derivation as its exact UTF-8 bytes.
        QTest::newRow("accents and quotes") << QStringLiteral("Grüße, 'Åsa' \"Zoë\" — ключ");
    }

    void connectionKey()
    {
        QFETCH(QString, key);
        const QString path = newPath();
        {
            DatabaseManager dm;
            QVERIFY(dm.init(path, key));
            QSqlQuery q(QSqlDatabase::database(QString::fromLatin1(DatabaseManager::CONNECTION_NAME)));
            QVERIFY(q.exec(QStringLiteral("INSERT INTO recordings (title, file_path) VALUES ('Standup', '/a.flac')")));
        }
        // With an empty stop function the derivation runs to its end.
        const RawKey derived = ConnectionKey::deriveRawKey(path, key, {});
        const QByteArray raw = derived.view().toByteArray();
        // The form is x'...' around 64 hex digits, so 2 + 64 + 1 = 67. SQLCipher takes a key
        // written this way as the key itself and derives nothing from it.
        QCOMPARE(raw.size(), 67);
        QVERIFY(raw.startsWith("x'") && raw.endsWith("'"));

        // PBKDF2 as OpenSSL computes it in one call, over the file's first 16 bytes.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // SQLCipher stores the salt unencrypted at the start of the file, so a plain read gets it.
        const QByteArray salt = file.read(16);
        const QByteArray secret = key.toUtf8();
        unsigned char expected[32];
        // The round count, the hash and the length of 32 bytes must match what SQLCipher uses for
        // the file, or the two keys would differ.
        QVERIFY(PKCS5_PBKDF2_HMAC(secret.constData(), int(secret.size()),
                                  reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()), 256000,
                                  EVP_sha512(), int(sizeof expected), expected));
        // mid(2, 64) drops the x' and the closing quote. toHex() writes lower case, so the raw key
        // must use it too.
        QCOMPARE(raw.mid(2, 64), QByteArray(reinterpret_cast<const char *>(expected), sizeof expected).toHex());

        // The raw key alone opens the file, outside the program's own code.
        sqlite3 *handle = nullptr;
        // Opened read-only, so a wrong path fails instead of creating a file.
        QCOMPARE(sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        // SQLITE_OK here means that the key was set, not that it fits. It is first put to use when
        // the prepare below reads the schema, and a wrong key would show there.
        QCOMPARE(sqlite3_key(handle, raw.constData(), int(raw.size())), SQLITE_OK);
        sqlite3_stmt *statement = nullptr;
        QCOMPARE(sqlite3_prepare_v2(handle, "SELECT title FROM recordings", -1, &statement, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_step(statement), SQLITE_ROW);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0))), QByteArray("Standup"));
        // sqlite3_close() refuses while a statement is still open, so the statement goes first.
        sqlite3_finalize(statement);
        sqlite3_close(handle);

        // Asked to stop, the derivation gives up while it runs, not at its end.
        int looks = 0;
        // The stop function says yes at its third call. A count of exactly 3 shows that the
        // derivation asks while it runs and does not ask again after a yes.
        QVERIFY(ConnectionKey::deriveRawKey(path, key, [&] { return ++looks == 3; }).isEmpty());
        QCOMPARE(looks, 3);
        // A plaintext file or none has no salt to derive with.
        const QString plain = newPath();
        {
            DatabaseManager dm;
            QVERIFY(dm.init(plain, QString()));
        }
        // Both cases must give an empty key rather than one derived from bytes that are no salt.
        QVERIFY(ConnectionKey::deriveRawKey(plain, key, {}).isEmpty());
        QVERIFY(ConnectionKey::deriveRawKey(plain + QStringLiteral(".none"), key, {}).isEmpty());

        // Keeps the derived key between opens; the loop below checks this by counting the calls of
        // the stop function.
        ConnectionKey keys(path, key);
        QString error;
        // The returned handle is a temporary that is gone at the end of the statement, so the
        // removeDatabase() below does not find it in use.
        QVERIFY(!keys.open(QStringLiteral("key-stopped"), [] { return true; }, &error).isOpen());
        QVERIFY(!error.isEmpty());
        QSqlDatabase::removeDatabase(QStringLiteral("key-stopped"));
        for (int i = 0; i < 2; ++i) {
            looks = 0;
            const QString name = QStringLiteral("key-%1").arg(i);
            {
                // The condition is never true, so it counts the looks without stopping anything.
                QSqlDatabase db = keys.open(name, [&] { return ++looks < 0; }, &error);
                QVERIFY2(db.isOpen(), qPrintable(error));
                QSqlQuery q(db);
                QVERIFY(q.exec(QStringLiteral("SELECT title FROM recordings")) && q.next());
                QCOMPARE(q.value(0).toString(), QStringLiteral("Standup"));
                db.close();
            }
            // The query and the handle have left their scope by now, as removeDatabase() requires.
            QSqlDatabase::removeDatabase(name);
            // Derived by the first open only.
            QCOMPARE(looks > 0, i == 0);
        }
        QVERIFY(!m_log.has(QStringLiteral("did not open the library")));

        // A wrong passphrase opens nothing, whichever way it is tried.
        ConnectionKey wrong(path, key + QStringLiteral("x"));
        // Nothing stops this open, so the failure has to come from the key itself and be explained
        // in error.
        QVERIFY(!wrong.open(QStringLiteral("key-wrong"), {}, &error).isOpen());
        QVERIFY(!error.isEmpty());
        QSqlDatabase::removeDatabase(QStringLiteral("key-wrong"));
    }

    // The file encrypted anew since its raw key was derived (a restart with encryption
    // turned off and on again gives it a new salt): the key that went stale is derived
    // again by the derivation that stops when asked, not left for the passphrase's,
    // which nothing stops.
    void connectionKeyStale()
    {
        const QString key = QStringLiteral("9c0d1e2f3a4b5c6d7e8f90a1b2c3d4e5f60718293a4b5c6d7e8f9a0b1c2d3e4f");
        const QString path = newPath();
        {
            DatabaseManager dm;
            QVERIFY(dm.init(path, key));
            QSqlQuery q(QSqlDatabase::database(QString::fromLatin1(DatabaseManager::CONNECTION_NAME)));
            QVERIFY(q.exec(QStringLiteral("INSERT INTO recordings (title, file_path) VALUES ('Standup', '/a.flac')")));
        }
        ConnectionKey keys(path, key);
        QString error;
        // Opens under the given name, reads the one row and removes the connection again; the
        // inner scope ends the query and the handle first. When the open fails or is stopped, the
        // query is not run and the result is false.
        auto openAndRead = [&](const QString &name, const std::function<bool()> &stop) {
            bool read = false;
            {
                QSqlDatabase db = keys.open(name, stop, &error);
                QSqlQuery q(db);
                read = db.isOpen() && q.exec(QStringLiteral("SELECT title FROM recordings")) && q.next()
                       && q.value(0).toString() == QStringLiteral("Standup");
            }
            QSqlDatabase::removeDatabase(name);
            return read;
        };
        // Makes keys derive and keep the key for the present salt, which the steps below turn
        // stale.
        QVERIFY2(openAndRead(QStringLiteral("stale-0"), {}), qPrintable(error));
        const QByteArray saltBefore = DbTestUtil::readHead(path, 16);

        // Leaves a plaintext file, which the open with a key that follows encrypts again under a
        // new salt.
        QVERIFY(DatabaseManager::decryptToPlaintext(path, key));
        {
            DatabaseManager dm;
            QVERIFY(dm.init(path, key));
        }
        // The rest depends on this: with the old salt the kept key would still fit and nothing
        // would be derived anew.
        QVERIFY(DbTestUtil::readHead(path, 16) != saltBefore);
        // The message looked for at the end must not come from the steps so far.
        m_log.mark();

        // Stopped, the derivation for the new salt gives up.
        QVERIFY(!openAndRead(QStringLiteral("stale-stopped"), [] { return true; }));
        // The exact text shows that the open ended in the derivation that can be stopped and did
        // not go on to another way of opening.
        QCOMPARE(error, QStringLiteral("stopped while deriving the key"));
        // Not stopped, it runs, looking as it goes, and its key opens the file; once.
        for (int i = 0; i < 2; ++i) {
            int looks = 0;
            QVERIFY2(openAndRead(QStringLiteral("stale-%1").arg(i + 1), [&] { return ++looks < 0; }),
                     qPrintable(error));
            QCOMPARE(looks > 0, i == 0);
        }
        QVERIFY(!m_log.has(QStringLiteral("did not open the library")));
    }

    // Reads the library with a separate program instead of the linked code, so the sqlcipher
    // command has to be installed where the tests run.
    void readableBySqlcipherShell()
    {
        const QString path = newPath();
        {
            DatabaseManager dm;
            QVERIFY(dm.init(path, QString()));
            QSqlQuery q(QSqlDatabase::database(QString::fromLatin1(DatabaseManager::CONNECTION_NAME)));
            QVERIFY(q.exec(QStringLiteral("INSERT INTO recordings (title, file_path) VALUES ('Standup', '/a.flac')")));
        }
        const auto r = TestSupport::run(QStringLiteral("sqlcipher"),
                                        {path, QStringLiteral("PRAGMA user_version; SELECT title FROM recordings;")});
        QVERIFY2(r.ok(), r.err.constData());
        // The shell prints one line for each statement's single row, in the order given: the
        // version, then the title.
        QCOMPARE(QString::fromUtf8(r.out).split(u'\n', Qt::SkipEmptyParts),
                 (QStringList{QString::number(DatabaseManager::SCHEMA_VERSION), QStringLiteral("Standup")}));
    }
};

// Runs without a window system but with a QCoreApplication, whose event loop makeSearchIndex()
// needs. The moc file is included below because the class with Q_OBJECT is declared in this source
// file and not in a header.
QTEST_GUILESS_MAIN(TestDatabaseManager)
#include "tst_databasemanager.moc"
