/*
 * Checks how the database key is created, read back and kept in a real keychain. Small helpers run
 * QKeychain jobs synchronously, so a test can plant, delete or read the entry independently of the
 * provider. Each test starts with no entry, calls the provider, then compares its result with the
 * stored entry and the log. The last test uses the provider's key to encrypt a library and opens
 * it with the sqlcipher shell, with and without the key.
 */
#include <QEventLoop>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <qt6keychain/keychain.h>

#include "../db/DbTestUtil.h"
#include "Storage/DatabaseManager.h"
#include "Storage/DbKeyProvider.h"
#include "Storage/QSQLCipherDriver.h"
#include "TestSupport.h"

namespace {

// Direct keychain access for setting up and checking the entry.
QKeychain::Error runJob(QKeychain::Job *job, QString *text = nullptr)
{
    // Jobs delete themselves after finishing by default, but the error and text are read after
    // that point. This function therefore owns the job and deletes it below, so callers pass a
    // fresh one from new and must not touch it again.
    job->setAutoDelete(false);
    job->setKey(QStringLiteral("db_key"));
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job->start();
    // Blocks until the job reports that it has finished. The quit connection is made before start,
    // so the signal cannot be missed.
    loop.exec();
    const QKeychain::Error error = job->error();
    // Only a read job carries text; for write and delete jobs the caller's string is left as it
    // was.
    if (text)
        if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(job))
            *text = read->textData();
    delete job;
    return error;
}

void removeEntry()
{
    // The result is ignored, because a missing entry is as good as a deleted one.
    runJob(new QKeychain::DeletePasswordJob(QStringLiteral("Tolvan")));
}

bool storeEntry(const QString &value)
{
    auto *job = new QKeychain::WritePasswordJob(QStringLiteral("Tolvan"));
    job->setTextData(value);
    return runJob(job) == QKeychain::NoError;
}

// An empty return is ambiguous: the entry may be missing or hold an empty string. Callers that
// need to know pass error to tell them apart.
QString storedEntry(QKeychain::Error *error = nullptr)
{
    QString text;
    const QKeychain::Error e = runJob(new QKeychain::ReadPasswordJob(QStringLiteral("Tolvan")), &text);
    if (error)
        *error = e;
    return text;
}

} // namespace

// The key provider against the real keyring daemon of the test session.
class TestDbKeyProvider : public QObject
{
    Q_OBJECT

private:
    TestSupport::TempHome m_home;
    QTemporaryDir m_dir;
    DbTestUtil::LogWatch m_log;

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips all the test functions, so none of them runs without a
        // keyring.
        if (!TestSupport::servicesAvailable())
            QSKIP("needs the keyring of the test session");
        Logger::useFile(m_dir.filePath(QStringLiteral("test.log")));
        registerQSQLCipherDriver();
    }

    void init()
    {
        // Removing the entry first makes every test and data row start as a first run, whatever
        // the previous one stored.
        removeEntry();
        m_log.mark();
    }

    void firstKeyCreatedAndStable()
    {
        // Read-only use never creates an entry.
        QCOMPARE(retrieveDbKey(), QString());
        QVERIFY(m_log.has(QStringLiteral("DbKeyProvider: keychain read error: ")));
        QKeychain::Error error = QKeychain::NoError;
        // Asks the keychain directly, since the provider's empty result alone would not show that
        // no entry was made.
        storedEntry(&error);
        QCOMPARE(error, QKeychain::EntryNotFound);

        m_log.mark();
        const QString key = retrieveOrCreateDbKey();
        // 64 hex digits at 4 bits each make the 256 bits named in the log message.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(key).hasMatch());
        QVERIFY(m_log.has(QStringLiteral("DbKeyProvider: no db_key found — generating new 256-bit key")));
        QVERIFY(m_log.has(QStringLiteral("DbKeyProvider: new db_key stored in keychain")));
        QVERIFY(!m_log.lines().join(u'\n').contains(key));
        QCOMPARE(storedEntry(), key);

        m_log.mark();
        QCOMPARE(retrieveOrCreateDbKey(), key);
        QCOMPARE(retrieveDbKey(), key);
        // Both calls since the mark must have read the entry: one through retrieveOrCreateDbKey,
        // one through retrieveDbKey.
        QCOMPARE(m_log.count(QStringLiteral("DbKeyProvider: db_key retrieved from keychain")), 2);

        // Keys differ between installations.
        removeEntry();
        QVERIFY(retrieveOrCreateDbKey() != key);
    }

    void storedEntryNeverReplaced_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        // Uppercase, too short and not hex, yet it must come back unchanged. The provider does not
        // judge the form of a stored key.
        QTest::newRow("other form kept") << "ABCDEF-short" << "ABCDEF-short";
        QTest::newRow("empty entry is a read failure") << "" << "";
    }

    // Replacing an existing entry would lock out any library encrypted with the old key. So even
    // an unusual or empty value must survive, and only the empty one is reported as a read error.
    void storedEntryNeverReplaced()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        QVERIFY(storeEntry(stored));
        QCOMPARE(retrieveOrCreateDbKey(), expected);
        QCOMPARE(storedEntry(), stored);
        // Compares two booleans: the error must be logged for the empty row and must be absent for
        // the other.
        QCOMPARE(m_log.has(QStringLiteral("keychain read error")), expected.isEmpty());
        QVERIFY(!m_log.has(QStringLiteral("generating new")));
    }

    void encryptedLibraryOpensOnlyWithItsKey()
    {
        // init has removed the entry, so this call creates the key.
        const QString key = retrieveOrCreateDbKey();
        QVERIFY(!key.isEmpty());
        const QString path = m_dir.filePath(QStringLiteral("Tolvan/.tolvan.sqlite3"));
        {
            DatabaseManager dm;
            QVERIFY(dm.init(path, key));
            QSqlQuery q(QSqlDatabase::database(QString::fromLatin1(DatabaseManager::CONNECTION_NAME)));
            QVERIFY(q.exec(QStringLiteral("INSERT INTO recordings (title, file_path) VALUES ('Board call', '/b')")));
        }
        const QByteArray sql = "SELECT title FROM recordings;\n";
        const auto without = TestSupport::run(QStringLiteral("sqlcipher"), {QStringLiteral("-batch"), path}, 30000, sql);
        QVERIFY(!without.out.contains("Board call"));
        // Without the key the shell cannot recognise the encrypted content as a database.
        QVERIFY(without.err.contains("not a database"));
        // The key is read from the keychain again and not taken from the variable, which proves
        // that the stored value is the one that opens the library.
        const auto with = TestSupport::run(QStringLiteral("sqlcipher"), {QStringLiteral("-batch"), path}, 30000,
                                           "PRAGMA key = '" + storedEntry().toLatin1() + "';\n" + sql);
        QVERIFY2(with.ok(), with.err.constData());
        QVERIFY(with.out.trimmed().endsWith("\nBoard call"));
    }
};

// No GUI is needed, but the application object this creates is, since runJob spins an event loop.
QTEST_GUILESS_MAIN(TestDbKeyProvider)
#include "tst_dbkeyprovider.moc"
