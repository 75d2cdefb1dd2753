/*
 * Drives a library database through encryption and back: DatabaseManager::init with a key turns a
 * plain file into an encrypted one, and decryptToPlaintext reverses it. Tests build a filled
 * library under the temporary folder, run a conversion, then check the result from outside through
 * file state, leftover files, log lines, a separate reader connection and the sqlcipher shell.
 * Failure cases compare file hashes to show that a refused key or a blocked copy leaves the
 * library untouched. The driver must be registered before a library is opened, and each
 * DatabaseManager is scoped so that it is gone before its file is inspected.
 */
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include "../db/DbTestUtil.h"
#include "Storage/DatabaseManager.h"
#include "Storage/LibraryStartup.h"
#include "Storage/QSQLCipherDriver.h"
#include "TestSupport.h"

using DbTestUtil::isPlainFile;
using DbTestUtil::RawDb;

namespace {
// Both keys are 64 lowercase hex digits, so a rejection of the second one comes from its value and
// not from its form.
const QString kKey = QStringLiteral("00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff");
const QString kOtherKey = QStringLiteral("ffeeddccbbaa99887766554433221100ffeeddccbbaa99887766554433221100");

QSqlDatabase mainDb()
{
    // Passing false returns the connection as it stands and does not try to open it. It has to be
    // registered already, so callers run DatabaseManager::init first.
    return QSqlDatabase::database(QString::fromLatin1(DatabaseManager::CONNECTION_NAME), false);
}

// Rows in every table that matters, and their search rows.
bool fillLibrary()
{
    QSqlQuery q(mainDb());
    // Order matters: the search rows are selected from recordings, which gives them the same rowid
    // as the recording's id. searchTitles joins on that equality. The && chain stops at the first
    // statement that fails.
    return q.exec(QStringLiteral("INSERT INTO recordings (id, title, file_path, transcription) VALUES "
                                 "(1, 'Café planning', '/r/1.flac', 'the roadmap for spring'), "
                                 "(2, 'Standup', '/r/2.flac', 'blockers and updates')"))
        && q.exec(QStringLiteral("INSERT INTO recordings_fts(rowid, title, transcript, summary) SELECT id, title, "
                                 "transcription, '' FROM recordings"))
        && q.exec(QStringLiteral("INSERT INTO chat_messages (recording_id, role, content) VALUES (1, 'user', 'hi')"));
}

// Titles found by full-text search in a plain database file.
QStringList searchTitles(const QString &path, const QString &word)
{
    QStringList titles;
    {
        // Uses its own connection name, so it does not disturb the one DatabaseManager registers.
        // No key is given, which is why this helper only suits plain files.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLCIPHER"), QStringLiteral("reader"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            // The inner double quotes make the word an FTS string, so it is not parsed as query
            // syntax. The word is pasted in without escaping, so callers must pass one that has no
            // quotes.
            if (q.exec(QStringLiteral("SELECT r.title FROM recordings_fts f JOIN recordings r ON r.id = f.rowid "
                                      "WHERE recordings_fts MATCH '\"%1\"'").arg(word))) {
                while (q.next())
                    titles << q.value(0).toString();
            }
        }
        db.close();
    }
    // The block above has destroyed the query and the QSqlDatabase handle by now. Qt warns that
    // the connection is still in use if either outlives this call.
    QSqlDatabase::removeDatabase(QStringLiteral("reader"));
    return titles;
}

TestSupport::ToolResult sqlcipherShell(const QString &path, const QString &key, const QString &sql)
{
    QByteArray input;
    if (!key.isEmpty())
        input += "PRAGMA key = '" + key.toLatin1() + "';\n";
    input += sql.toUtf8() + '\n';
    return TestSupport::run(QStringLiteral("sqlcipher"), {QStringLiteral("-batch"), path}, 30000, input);
}

} // namespace

// Encrypting and decrypting the library database, without the keychain.
class TestDbEncryption : public QObject
{
    Q_OBJECT

private:
    TestSupport::TempHome m_home;
    QTemporaryDir m_dir;
    DbTestUtil::LogWatch m_log;
    // Numbers the unnamed folders, so tests that share the temporary directory do not meet each
    // other's files.
    int m_serial = 0;

    // Only composes a path and creates nothing. The first call without a folder gives
    // lib1/Tolvan/.tolvan.sqlite3, the next lib2; a named folder is used as given, so repeating a
    // name repeats the path.
    QString newPath(const QString &folder = QString())
    {
        return m_dir.filePath((folder.isEmpty() ? QStringLiteral("lib%1").arg(++m_serial) : folder)
                              + QStringLiteral("/Tolvan/.tolvan.sqlite3"));
    }

    QString plainLibrary(const QString &folder = QString())
    {
        const QString path = newPath(folder);
        DatabaseManager dm;
        // init must succeed first, since fillLibrary writes through the connection and tables it
        // sets up. An empty string signals failure, because QVERIFY cannot be used in a function
        // that returns a value.
        if (!dm.init(path, QString()) || !fillLibrary())
            return QString();
        return path;
    }

    // The suffixes follow the full file name, as in .tolvan.sqlite3.bak. A folder with such a name
    // counts too, since only existence is tested.
    static QStringList leftovers(const QString &path)
    {
        QStringList out;
        for (const char *s : {".bak", ".enc.tmp", ".plain.tmp"}) {
            if (QFileInfo::exists(path + QString::fromLatin1(s)))
                out << QString::fromLatin1(s);
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Logger::useFile(m_dir.filePath(QStringLiteral("test.log")));
        // Connections of type QSQLCIPHER can only be created once this driver is registered.
        registerQSQLCipherDriver();
    }

    // Runs before each test function and each data row, so log checks consider only lines written
    // since then.
    void init() { m_log.mark(); }

    void newLibraryEncrypted()
    {
        const QString path = newPath();
        {
            DatabaseManager dm;
            QVERIFY(dm.init(path, kKey));
            QSqlQuery q(mainDb());
            QVERIFY(q.exec(QStringLiteral("PRAGMA user_version")) && q.next());
            QCOMPARE(q.value(0).toInt(), DatabaseManager::SCHEMA_VERSION);
        }
        // Without this, an empty file could pass for one that is not plain.
        QVERIFY(QFileInfo(path).size() > 0);
        QVERIFY(!isPlainFile(path));
        QCOMPARE(LibraryStartup::databaseFileState(path), LibraryStartup::FileState::Encrypted);
        QCOMPARE(leftovers(path), QStringList());
        QVERIFY(m_log.has(QStringLiteral("DatabaseManager: migration to encrypted DB complete")));
        // Nothing of the key reaches the log.
        QVERIFY(!m_log.lines().join(u'\n').contains(kKey));
    }

    void encryptAndDecryptKeepEverything_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain folder") << QString();
        // An apostrophe ends an SQL string literal, so a path placed in a statement unescaped
        // would break the conversion here.
        QTest::newRow("folder with apostrophes") << QStringLiteral("O'Brien's 'notes'");
    }

    void encryptAndDecryptKeepEverything()
    {
        QFETCH(QString, folder);
        const QString path = plainLibrary(folder);
        QVERIFY(!path.isEmpty());
        QVERIFY(isPlainFile(path));
        // The unaccented lowercase word must find the accented title. The same search after
        // decryption shows that the index came through both conversions.
        QCOMPARE(searchTitles(path, QStringLiteral("cafe")), QStringList{QStringLiteral("Café planning")});

        {
            DatabaseManager dm;
            // Giving a key for a plain file is what triggers its encryption.
            QVERIFY(dm.init(path, kKey));
            QSqlQuery q(mainDb());
            QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM recordings")) && q.next());
            QCOMPARE(q.value(0).toInt(), 2);
        }
        QVERIFY(!isPlainFile(path));
        QCOMPARE(leftovers(path), QStringList());
        // The shell opens it only with the key.
        const auto locked = sqlcipherShell(path, QString(), QStringLiteral("SELECT count(*) FROM recordings;"));
        // Either outcome will do: the shell reports failure, or it runs on but never prints the
        // count of 2.
        QVERIFY(!locked.ok() || !locked.out.contains("2"));
        const auto open = sqlcipherShell(path, kKey,
                                         QStringLiteral("PRAGMA user_version; SELECT title FROM recordings_fts "
                                                        "WHERE recordings_fts MATCH 'cafe';"));
        QVERIFY2(open.ok(), open.err.constData());
        QVERIFY2(open.out.contains(QByteArray::number(DatabaseManager::SCHEMA_VERSION) + "\n")
                     && open.out.contains("Café planning"),
                 open.out.constData());

        QVERIFY(DatabaseManager::decryptToPlaintext(path, kKey));
        QVERIFY(isPlainFile(path));
        QCOMPARE(leftovers(path), QStringList());
        QVERIFY(m_log.has(QStringLiteral("DatabaseManager: decryption to plaintext complete")));
        {
            RawDb raw(path);
            QCOMPARE(raw.version(), DatabaseManager::SCHEMA_VERSION);
            QCOMPARE(raw.scalar(QStringLiteral("SELECT count(*) FROM chat_messages")).toInt(), 1);
        }
        QCOMPARE(searchTitles(path, QStringLiteral("cafe")), QStringList{QStringLiteral("Café planning")});
        DatabaseManager dm;
        // An empty key opens the file as plaintext, so the library is usable again after the round
        // trip.
        QVERIFY(dm.init(path, QString()));
    }

    void wrongKeyChangesNothing()
    {
        const QString path = plainLibrary();
        {
            DatabaseManager dm;
            QVERIFY(dm.init(path, kKey));
        }
        // Taken after encryption has finished; the three refused attempts below must leave exactly
        // these bytes.
        const QByteArray before = DbTestUtil::fileHash(path);
        {
            DatabaseManager dm;
            QVERIFY(!dm.init(path, kOtherKey));
        }
        QVERIFY(m_log.has(QStringLiteral("DatabaseManager: encrypted DB could not be opened with the provided key")));
        QVERIFY(!DatabaseManager::decryptToPlaintext(path, kOtherKey));
        QVERIFY(m_log.has(QStringLiteral("DatabaseManager: decryptToPlaintext: wrong key")));
        {
            DatabaseManager dm;
            QVERIFY(!dm.init(path, QString()));
        }
        // With no key the failure only surfaces when the recordings table is set up, so the
        // message differs from the wrong-key one.
        QVERIFY(m_log.has(QStringLiteral("DatabaseManager: recordings table: ")));
        QCOMPARE(DbTestUtil::fileHash(path), before);
        QCOMPARE(leftovers(path), QStringList());
        DatabaseManager dm;
        QVERIFY(dm.init(path, kKey));
    }

    void failedCopyKeepsOriginal_data()
    {
        QTest::addColumn<bool>("encrypting");
        QTest::newRow("encryption") << true;
        QTest::newRow("decryption") << false;
    }

    void failedCopyKeepsOriginal()
    {
        QFETCH(bool, encrypting);
        const QString path = plainLibrary();
        // The decryption row needs an encrypted library to start from, while the encryption row
        // starts from the plain one.
        if (!encrypting) {
            DatabaseManager dm;
            QVERIFY(dm.init(path, kKey));
        }
        // The copy cannot be written: a folder stands where it would go.
        const QString blocker = path + (encrypting ? QStringLiteral(".enc.tmp") : QStringLiteral(".plain.tmp"));
        QVERIFY(QDir().mkpath(blocker));
        const QByteArray before = DbTestUtil::fileHash(path);
        if (encrypting) {
            DatabaseManager dm;
            QVERIFY(!dm.init(path, kKey));
            QVERIFY(m_log.has(QStringLiteral("DatabaseManager: migration ATTACH failed")));
        } else {
            QVERIFY(!DatabaseManager::decryptToPlaintext(path, kKey));
            QVERIFY(m_log.has(QStringLiteral("DatabaseManager: decryptToPlaintext ATTACH failed")));
        }
        QCOMPARE(DbTestUtil::fileHash(path), before);
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".bak")));
        // rmdir removes only an empty folder, so this also shows that nothing was put inside it.
        QVERIFY(QDir().rmdir(blocker));
        DatabaseManager dm;
        // The library must still open in the form it had before the attempt: plain for the
        // encryption row, encrypted for the decryption row.
        QVERIFY(dm.init(path, encrypting ? QString() : kKey));
    }

    void swapRecovery()
    {
        const QString path = newPath();
        // newPath creates no folders, and opening the .bak file for writing would fail without its
        // parent.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile bak(path + QStringLiteral(".bak"));
        QVERIFY(bak.open(QIODevice::WriteOnly));
        bak.write("SQLite format 3");
        bak.close();
        // Only the .bak exists at this point, as if a swap had stopped halfway. Recovery must move
        // it to the library's own name, so the .bak is gone afterwards.
        QVERIFY(DatabaseManager::recoverInterruptedSwap(path));
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(!bak.exists());
        QVERIFY(m_log.has(QStringLiteral("put it back (interrupted encryption change)")));
        // Both there: nothing happens.
        QVERIFY(QFile::copy(path, bak.fileName()));
        QVERIFY(!DatabaseManager::recoverInterruptedSwap(path));
        QVERIFY(bak.exists());

        // Creates two empty files; each is closed when its QFile goes out of scope.
        for (const char *s : {".enc.tmp", ".plain.tmp"}) {
            QFile f(path + QString::fromLatin1(s));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        m_log.mark();
        // The three are the .bak copied above and the two temporary files. The library itself is
        // not counted, and a second call finds nothing and returns 0.
        QCOMPARE(DatabaseManager::removeSwapLeftovers(path), 3);
        const QStringList lines = m_log.lines();
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.at(0).endsWith(QStringLiteral("(.bak)")));
        QVERIFY(lines.at(1).endsWith(QStringLiteral("(.enc.tmp)")));
        QVERIFY(lines.at(2).endsWith(QStringLiteral("(.plain.tmp)")));
        QCOMPARE(DatabaseManager::removeSwapLeftovers(path), 0);
    }
};

QTEST_GUILESS_MAIN(TestDbEncryption)
#include "tst_dbencryption.moc"
