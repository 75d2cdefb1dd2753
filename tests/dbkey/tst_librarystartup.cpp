/*
 * Plays application starts through runPendingLibraryMove and openLibraryDatabase without real
 * dialogs or a real keychain, then checks the questions asked, the settings and the files on disk.
 * ScriptedPrompter hands out answers in order and records the dialogs, and ScriptedKeys does the
 * same for key requests. The settings object is shared by the whole run, so init resets it and
 * names a new storage folder before each test row. recordingCount reads through a connection of
 * fixed name, so it needs a DatabaseManager that is open at that moment.
 */
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include "../db/DbTestUtil.h"
#include "Storage/DatabaseManager.h"
#include "Storage/LibraryMove.h"
#include "Storage/LibraryStartup.h"
#include "Storage/QSQLCipherDriver.h"
#include "TestSupport.h"
#include "Utils/AppSettings.h"

using namespace LibraryStartup;
using DbTestUtil::isPlainFile;
using DbTestUtil::RawDb;
using TestSupport::writeFile;

namespace {

// 64 hex digits, the same length as the wrong key in openDecisions_data ("ab" 32 times), so that
// row fails on the key's value and not on its length.
const QString kKey = QStringLiteral("00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff");

// Answers the start-up questions from a script and records what was asked.
class ScriptedPrompter : public StartupPrompter
{
public:
    QStringList answers; // consumed in order
    QStringList asked;   // what was shown, one entry per dialog
    QString folder;      // returned by chooseFolder
    // The progress call, counted from 1, that answers with a cancel. With -1 no call does, because
    // the list size it is compared with is never negative.
    int cancelAtProgressCall = -1;
    QList<int> progressValues;

    // When the script runs out, the placeholder matches no known answer, so the dialogs fall
    // through to Quit or false. Code that asks too often therefore ends instead of looping, and
    // the extra entry in asked makes the test fail.
    QString next()
    {
        return answers.isEmpty() ? QStringLiteral("<none>") : answers.takeFirst();
    }

    // Takes no answer from the script. The full text is recorded, so a changed wording shows up in
    // the tests that expect a message.
    void showMessage(Severity, const QString &title, const QString &text, const QString &) override
    {
        asked << QStringLiteral("message %1: %2").arg(title, text);
    }
    // The label records whether going on without encryption was offered, which the tests expect
    // for a plain file but not for an encrypted one.
    KeyChoice askKeyNotFound(const QString &, bool allowUnencrypted) override
    {
        asked << QStringLiteral("key dialog%1").arg(allowUnencrypted ? QStringLiteral(" with plain") : QString());
        const QString a = next();
        if (a == QLatin1String("try"))
            return KeyChoice::TryAgain;
        if (a == QLatin1String("plain"))
            return KeyChoice::ContinueWithoutEncryption;
        return KeyChoice::Quit;
    }
    bool askChooseOtherStorage(const QString &) override
    {
        asked << QStringLiteral("open failed");
        return next() == QLatin1String("yes");
    }
    // Uses no scripted answer either. A folder that was never set comes back empty, which is how
    // the tests play a cancelled chooser.
    QString chooseFolder(const QString &caption, const QString &) override
    {
        asked << QStringLiteral("chooser: ") + caption;
        return folder;
    }
    MissingChoice askLibraryNotFound(const QString &) override
    {
        asked << QStringLiteral("library not found");
        const QString a = next();
        if (a == QLatin1String("try"))
            return MissingChoice::TryAgain;
        if (a == QLatin1String("choose"))
            return MissingChoice::ChooseFolder;
        if (a == QLatin1String("new"))
            return MissingChoice::StartNewLibrary;
        return MissingChoice::Quit;
    }
    bool askYesNo(const QString &title, const QString &) override
    {
        asked << QStringLiteral("question: ") + title;
        return next() == QLatin1String("yes");
    }
    bool askOpenExistingLibrary(const QString &, const QString &) override
    {
        asked << QStringLiteral("target has library");
        return next() == QLatin1String("open");
    }
    void beginMoveProgress(const QString &) override { progressValues.clear(); }
    bool setMoveProgress(int value) override
    {
        // The value is stored before the comparison, so with cancelAtProgressCall at 1 the very
        // first call returns false. beginMoveProgress empties the list, which makes the count
        // start again for each move.
        progressValues << value;
        return progressValues.size() != cancelAtProgressCall;
    }
    void endMoveProgress() override {}
};

// A keychain stand-in: hands out a key, or nothing, and remembers how it was asked.
struct ScriptedKeys
{
    // Handed out one per request. An empty entry, or a list that has run out, stands for a
    // keychain that gives no key.
    QStringList results;
    QList<bool> mayCreate;
    // The returned function holds a pointer to this object, so the object must outlive every call
    // made through it.
    KeySource source()
    {
        return [this](bool create) {
            mayCreate << create;
            return results.isEmpty() ? QString() : results.takeFirst();
        };
    }
};

// Returns -1 when the query fails, so a database that cannot be read is not mistaken for an empty
// one, which gives 0.
int recordingCount()
{
    QSqlQuery q(QSqlDatabase::database(QString::fromLatin1(DatabaseManager::CONNECTION_NAME)));
    return q.exec(QStringLiteral("SELECT count(*) FROM recordings")) && q.next() ? q.value(0).toInt() : -1;
}

} // namespace

class TestLibraryStartup : public QObject
{
    Q_OBJECT

private:
    TestSupport::TempHome m_home;
    QTemporaryDir m_dir;
    DbTestUtil::LogWatch m_log;
    AppSettings *m_settings = nullptr;
    int m_serial = 0;

    // Only names the folder and does not create it, so a test can put a library, an empty folder
    // or even a plain file there.
    QString newStorage() { return m_dir.filePath(QStringLiteral("storage%1").arg(++m_serial)); }

    // A library with one recording, plain or encrypted, in storage/Tolvan.
    QString makeLibrary(const QString &storage, const QString &key = QString())
    {
        const QString path = databasePathFor(libraryRootFor(storage));
        DatabaseManager dm;
        // Callers check for the empty path, so a library that could not be built stops the test
        // before the code under test runs.
        if (!dm.init(path, key))
            return QString();
        // Declared after dm and so destroyed before it: the query is gone by the time the manager
        // is torn down.
        QSqlQuery q(QSqlDatabase::database(QString::fromLatin1(DatabaseManager::CONNECTION_NAME)));
        q.exec(QStringLiteral("INSERT INTO recordings (title, file_path) VALUES ('Kept', '/k.flac')"));
        writeFile(libraryRootFor(storage) + QStringLiteral("/Records/k.flac"), QByteArray(3000, 'k'));
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Logger::useFile(m_dir.filePath(QStringLiteral("test.log")));
        m_settings = AppSettings::instance();
    }

    void init()
    {
        // A row may leave encryption on, a move pending or a cleanup entry behind. Any of these
        // would change what the next row's start does.
        m_settings->setDbEncryptionEnabled(false);
        m_settings->cancelStorageMove();
        m_settings->clearMoveCleanupDirectory();
        m_settings->setStorageDirectory(newStorage());
        m_log.mark();
    }

    void paths()
    {
        // The trailing slash is dropped and the library folder name is added, unless the last part
        // of the path already is that name. The third case shows that letter case is ignored there
        // and the user's spelling is kept.
        QCOMPARE(libraryRootFor(QStringLiteral("/data/notes/")), QStringLiteral("/data/notes/Tolvan"));
        QCOMPARE(libraryRootFor(QStringLiteral("/data/Tolvan")), QStringLiteral("/data/Tolvan"));
        QCOMPARE(libraryRootFor(QStringLiteral("/data/tolvan/")), QStringLiteral("/data/tolvan"));
        QCOMPARE(recordsDirFor(QStringLiteral("/data/Tolvan")), QStringLiteral("/data/Tolvan/Records"));
        QCOMPARE(databasePathFor(QStringLiteral("/data/Tolvan")), QStringLiteral("/data/Tolvan/.tolvan.sqlite3"));
    }

    void fileState_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("state");
        QTest::newRow("empty file is a new plain database") << QByteArray() << int(FileState::Plain);
        // These 11 bytes are the start of SQLite's 16-byte header. A file too short to hold all of
        // it is not taken for a plain database, even when what is there matches.
        QTest::newRow("shorter than the header") << QByteArray("SQLite form") << int(FileState::Encrypted);
        // The length is given because the text has a zero byte inside: 15 characters, the zero and
        // "more" make 20. Without it QByteArray would stop at the zero and lose the end of the
        // header.
        QTest::newRow("plain header") << QByteArray("SQLite format 3\0more", 20) << int(FileState::Plain);
        QTest::newRow("random bytes") << QByteArray(64, '\x17') << int(FileState::Encrypted);
    }

    void fileState()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, state);
        const QString path = m_dir.filePath(QStringLiteral("state%1").arg(++m_serial));
        QVERIFY(writeFile(path, content));
        QCOMPARE(int(databaseFileState(path)), state);
        QCOMPARE(databaseFileState(path + QStringLiteral(".none")), FileState::Missing);
        // A named pipe is no database, and its read must not wait for a writer.
        const QString pipe = path + QStringLiteral(".pipe");
        // The writer never comes, so a blocking open or read of this pipe would hang the test
        // instead of failing it.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QCOMPARE(databaseFileState(pipe), FileState::Missing);
    }

    void progressValue_data()
    {
        QTest::addColumn<qint64>("done");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("value");
        // Progress runs from 0 to 1000. A total of zero counts as finished, which also avoids a
        // division by zero.
        QTest::newRow("nothing to copy") << qint64(0) << qint64(0) << 1000;
        QTest::newRow("total below one") << qint64(5) << qint64(0) << 1000;
        // 500 of 2000 bytes is a quarter, and a quarter of 1000 is 250.
        QTest::newRow("a quarter") << qint64(500) << qint64(2000) << 250;
        // 3 of 6 million million bytes, far beyond 32 bits. Each product starts with a qint64, so
        // the whole multiplication is done in 64 bits.
        QTest::newRow("large library") << qint64(3) * 1000 * 1000 * 1000 * 1000 << qint64(6) * 1000 * 1000 * 1000 * 1000
                                       << 500;
    }

    void progressValue()
    {
        QFETCH(qint64, done);
        QFETCH(qint64, total);
        QFETCH(int, value);
        QCOMPARE(moveProgressValue(done, total), value);
    }

    // ---- opening the database

    void openDecisions_data()
    {
        QTest::addColumn<QString>("file");    // none, plain, encrypted
        QTest::addColumn<bool>("consent");
        QTest::addColumn<QStringList>("keys"); // what the keychain gives, call by call
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("result"); // plain or encrypted file afterwards
        QTest::addColumn<bool>("consentAfter");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QList<bool>>("mayCreate");

        // The flag each key request must carry. A file still to be encrypted may get a new key;
        // one already encrypted needs the key it was made with, so creating another would be of no
        // use.
        const QList<bool> create{true}, read{false};
        // With no encrypted file and no consent the key source is not asked at all, hence the
        // empty last column.
        QTest::newRow("first start, encryption off")
            << "none" << false << QStringList() << QStringList() << true << "plain" << false << QStringList()
            << QList<bool>();
        QTest::newRow("first start, encryption on")
            << "none" << true << QStringList{kKey} << QStringList() << true << "encrypted" << true << QStringList()
            << create;
        QTest::newRow("plain library, encryption turned on")
            << "plain" << true << QStringList{kKey} << QStringList() << true << "encrypted" << true << QStringList()
            << create;
        // Going on without encryption also switches the setting off, so consentAfter is false.
        QTest::newRow("no key, continue without encryption")
            << "plain" << true << QStringList() << QStringList{"plain"} << true << "plain" << false
            << QStringList{"key dialog with plain"} << create;
        // The first request yields no key and the second yields kKey. Trying again asks the key
        // source anew, still with leave to create one.
        QTest::newRow("no key, try again, then the key")
            << "plain" << true << QStringList{QString(), kKey} << QStringList{"try"} << true << "encrypted" << true
            << QStringList{"key dialog with plain"} << (QList<bool>{true, true});
        // Quitting changes nothing: the file stays plain and the setting stays on, so the next
        // start can try again.
        QTest::newRow("no key, quit")
            << "plain" << true << QStringList() << QStringList{"quit"} << false << "plain" << true
            << QStringList{"key dialog with plain"} << create;
        QTest::newRow("encrypted library, encryption on")
            << "encrypted" << true << QStringList{kKey} << QStringList() << true << "encrypted" << true
            << QStringList() << read;
        // Turning encryption off still needs the old key once, to decrypt the file.
        QTest::newRow("encrypted library, encryption turned off")
            << "encrypted" << false << QStringList{kKey} << QStringList() << true << "plain" << false
            << QStringList() << read;
        // The dialog does not offer to go on without encryption here, because the file on disk
        // cannot be read without its key.
        QTest::newRow("encrypted library, key unreadable, quit")
            << "encrypted" << false << QStringList() << QStringList{"try", "quit"} << false << "encrypted" << false
            << QStringList{"key dialog", "key dialog"} << (QList<bool>{false, false});
        // Decryption fails, so the setting is switched back on to match the file, which stays
        // encrypted. The single false in mayCreate shows that the failed open that follows does
        // not ask for a key a second time.
        QTest::newRow("encrypted library, wrong key")
            << "encrypted" << false << QStringList{QStringLiteral("ab").repeated(32)} << QStringList{"no"} << false
            << "encrypted" << true
            << QStringList{"message Decryption Failed: Could not decrypt the database. Encryption will remain enabled.",
                           "open failed"}
            << read;
    }

    void openDecisions()
    {
        QFETCH(QString, file);
        QFETCH(bool, consent);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, answers);
        QFETCH(bool, opens);
        QFETCH(QString, result);
        QFETCH(bool, consentAfter);
        QFETCH(QStringList, asked);
        QFETCH(QList<bool>, mayCreate);

        // Not const, because openLibraryDatabase changes it when the user picks another folder.
        QString storage = m_settings->storageDirectory();
        const QString path = databasePathFor(libraryRootFor(storage));
        if (file != QLatin1String("none"))
            QVERIFY(!makeLibrary(storage, file == QLatin1String("encrypted") ? kKey : QString()).isEmpty());
        m_settings->setDbEncryptionEnabled(consent);

        ScriptedPrompter prompter;
        prompter.answers = answers;
        ScriptedKeys keychain;
        keychain.results = keys;
        DatabaseManager dm;
        OpenedLibrary opened;
        QCOMPARE(openLibraryDatabase(m_settings, storage, dm, prompter, keychain.source(), &opened), opens);
        // Checked for failed opens too, since the dialogs shown on the way to quitting matter as
        // much as those of a successful start.
        QCOMPARE(prompter.asked, asked);
        QCOMPARE(keychain.mayCreate, mayCreate);
        QCOMPARE(m_settings->dbEncryptionEnabled(), consentAfter);
        QCOMPARE(isPlainFile(path), result == QLatin1String("plain"));
        if (opens) {
            QVERIFY(dm.isOpen());
            QCOMPARE(opened.databasePath, path);
            QCOMPARE(opened.recordsDir, libraryRootFor(storage) + QStringLiteral("/Records"));
            // The key is handed back exactly when the file ends up encrypted.
            QCOMPARE(opened.key.isEmpty(), result == QLatin1String("plain"));
            // The one row put in by makeLibrary must survive encrypting and decrypting. A first
            // start has an empty table.
            QCOMPARE(recordingCount(), file == QLatin1String("none") ? 0 : 1);
        }
    }

    void openFailureChoosesAnotherFolder()
    {
        // The storage folder cannot hold a library: a file has its name.
        QString storage = m_settings->storageDirectory();
        QVERIFY(writeFile(storage, "not a folder"));
        ScriptedPrompter prompter;
        prompter.answers = {"yes"};
        prompter.folder = newStorage();
        DatabaseManager dm;
        // The temporary ScriptedKeys lives until the end of this full expression, so its pointer
        // stays valid for the whole call. The null last argument shows that the result structure
        // is optional.
        QVERIFY(openLibraryDatabase(m_settings, storage, dm, prompter, ScriptedKeys().source(), nullptr));
        QCOMPARE(prompter.asked, (QStringList{"open failed", "chooser: Select Storage Directory"}));
        // Both the caller's variable and the saved setting must follow the choice; otherwise the
        // next start would go back to the broken folder.
        QCOMPARE(storage, prompter.folder);
        QCOMPARE(m_settings->storageDirectory(), prompter.folder);
        QVERIFY(LibraryMove::hasLibrary(libraryRootFor(prompter.folder)));

        ScriptedPrompter cancelled;
        // No folder is set this time, so after "yes" the chooser comes back empty and the open
        // gives up.
        cancelled.answers = {"yes"};
        QString broken = m_dir.filePath(QStringLiteral("afile"));
        QVERIFY(writeFile(broken, "x"));
        QVERIFY(!openLibraryDatabase(m_settings, broken, dm, cancelled, ScriptedKeys().source(), nullptr));
        QVERIFY(m_log.has(QStringLiteral("User cancelled directory selection. Application exiting.")));
    }

    // Every moment of an interrupted encryption change: the next start opens the
    // library with its rows and leaves no swap file.
    void interruptedSwap_data()
    {
        QTest::addColumn<bool>("encrypting");
        QTest::addColumn<QString>("moment");
        // Three moments in each direction, six rows. In turn they leave the original beside the
        // finished copy, the .bak beside the copy with no database in place, and the .bak beside
        // the new database.
        for (bool encrypting : {true, false}) {
            const char *what = encrypting ? "encryption" : "decryption";
            QTest::addRow("%s: copy built", what) << encrypting << "copy built";
            QTest::addRow("%s: original set aside", what) << encrypting << "original set aside";
            QTest::addRow("%s: copy in place", what) << encrypting << "copy in place";
        }
    }

    void interruptedSwap()
    {
        QFETCH(bool, encrypting);
        QFETCH(QString, moment);
        QString storage = m_settings->storageDirectory();
        const QString path = makeLibrary(storage, encrypting ? QString() : kKey);
        QVERIFY(!path.isEmpty());
        // The other form of the same library, as the swap would have built it.
        const QString copy = path + (encrypting ? QStringLiteral(".enc.tmp") : QStringLiteral(".plain.tmp"));
        {
            // The other form is built in a folder of its own, so the conversion leaves nothing
            // beside the library under test.
            const QString scratch = m_dir.filePath(QStringLiteral("scratch%1/.tolvan.sqlite3").arg(++m_serial));
            // QFile::copy does not create missing folders.
            QDir().mkpath(QFileInfo(scratch).absolutePath());
            QVERIFY(QFile::copy(path, scratch));
            // Opening the plain scratch copy with a key encrypts it. The manager goes out of scope
            // before the file is copied next to the library.
            if (encrypting) {
                DatabaseManager dm;
                QVERIFY(dm.init(scratch, kKey));
            } else {
                QVERIFY(DatabaseManager::decryptToPlaintext(scratch, kKey));
            }
            QVERIFY(QFile::copy(scratch, copy));
        }
        const QString bak = path + QStringLiteral(".bak");
        // The last moment passes through both renames. Their order matters, because QFile::rename
        // refuses to replace an existing file and the original must be out of the way first.
        if (moment != QLatin1String("copy built"))
            QVERIFY(QFile::rename(path, bak));
        if (moment == QLatin1String("copy in place"))
            QVERIFY(QFile::rename(copy, path));

        // The setting already holds the wanted state, as it would when the change was cut off, so
        // the open has to end in that form from any of the three moments.
        m_settings->setDbEncryptionEnabled(encrypting);
        ScriptedPrompter prompter;
        ScriptedKeys keychain;
        keychain.results = {kKey};
        // Comes before the open, as at a real start. With the original set aside there is no
        // database under its own name, yet this must not lead to the "library not found" dialog;
        // the empty list of questions below checks that.
        QVERIFY(runPendingLibraryMove(m_settings, storage, prompter));
        DatabaseManager dm;
        QVERIFY(openLibraryDatabase(m_settings, storage, dm, prompter, keychain.source(), nullptr));
        QCOMPARE(prompter.asked, QStringList());
        QCOMPARE(recordingCount(), 1);
        QCOMPARE(isPlainFile(path), !encrypting);
        for (const char *s : {".bak", ".enc.tmp", ".plain.tmp"})
            QVERIFY2(!QFileInfo::exists(path + QString::fromLatin1(s)), s);
    }

    // ---- the pending move

    void defaultFolderWithoutLibrary()
    {
        // A missing library in the default place is an ordinary first start and raises no
        // question, while in a folder of the user's own it leads to the dialog tested in
        // libraryNotFound.
        m_settings->setStorageDirectory(QString()); // the default location
        QString storage = m_settings->storageDirectory();
        ScriptedPrompter prompter;
        QVERIFY(runPendingLibraryMove(m_settings, storage, prompter));
        QCOMPARE(prompter.asked, QStringList());
    }

    void libraryNotFound_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("chosen"); // "", "library", "empty"
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<QString>("storage"); // "same" or "chosen"
        QTest::addColumn<QStringList>("asked");
        QTest::newRow("quit") << QStringList{"quit"} << "" << false << "same" << QStringList{"library not found"};
        QTest::newRow("try again, then quit")
            << QStringList{"try", "quit"} << "" << false << "same"
            << QStringList{"library not found", "library not found"};
        // A new library needs a second yes, so that an unplugged drive, for example, is not
        // answered with an empty library by one click.
        QTest::newRow("start a new library")
            << QStringList{"new", "yes"} << "" << true << "same"
            << QStringList{"library not found", "question: Start a New Library"};
        // Saying no returns to the first dialog instead of ending the start.
        QTest::newRow("start a new library, no, quit")
            << QStringList{"new", "no", "quit"} << "" << false << "same"
            << QStringList{"library not found", "question: Start a New Library", "library not found"};
        // A folder that holds a library is taken at once, without the further question an empty
        // one brings.
        QTest::newRow("choose the folder of the library")
            << QStringList{"choose"} << "library" << true << "chosen"
            << QStringList{"library not found", "chooser: Choose the Folder of Your Library"};
        QTest::newRow("choose an empty folder, yes")
            << QStringList{"choose", "yes"} << "empty" << true << "chosen"
            << QStringList{"library not found", "chooser: Choose the Folder of Your Library",
                           "question: No Library Here"};
        // No folder is set, so the chooser counts as cancelled and the first dialog comes back for
        // the second answer.
        QTest::newRow("chooser cancelled, quit")
            << QStringList{"choose", "quit"} << "" << false << "same"
            << QStringList{"library not found", "chooser: Choose the Folder of Your Library", "library not found"};
    }

    void libraryNotFound()
    {
        QFETCH(QStringList, answers);
        QFETCH(QString, chosen);
        QFETCH(bool, goesOn);
        QFETCH(QString, storage);
        QFETCH(QStringList, asked);

        const QString custom = m_settings->storageDirectory(); // no library in it
        ScriptedPrompter prompter;
        prompter.answers = answers;
        if (chosen == QLatin1String("library")) {
            prompter.folder = newStorage();
            QVERIFY(!makeLibrary(prompter.folder).isEmpty());
        } else if (chosen == QLatin1String("empty")) {
            prompter.folder = newStorage();
            QDir().mkpath(prompter.folder);
        }
        QString dir = custom;
        // The result says whether the start may go on; dir is changed when another folder was
        // chosen.
        QCOMPARE(runPendingLibraryMove(m_settings, dir, prompter), goesOn);
        QCOMPARE(prompter.asked, asked);
        const QString expected = storage == QLatin1String("same") ? custom : prompter.folder;
        QCOMPARE(m_settings->storageDirectory(), expected);
        // After a quit the start ends, so only the saved setting is checked then and not dir.
        if (goesOn)
            QCOMPARE(dir, expected);
    }

    void cleanupOfEarlierMove()
    {
        // The cleanup entry names an old library to delete at the next start. Here it names the
        // current one, with a slash added, so comparing the two as plain text would miss the match
        // and delete the library in use.
        QString storage = m_settings->storageDirectory();
        QVERIFY(!makeLibrary(storage).isEmpty());
        // An entry naming the library in use deletes nothing.
        m_settings->finishStorageMove(storage, libraryRootFor(storage) + u'/');
        ScriptedPrompter prompter;
        QVERIFY(runPendingLibraryMove(m_settings, storage, prompter));
        QVERIFY(LibraryMove::hasLibrary(libraryRootFor(storage)));
        // The entry is dropped even though nothing was deleted, so it is not looked at again at
        // the next start.
        QVERIFY(m_settings->moveCleanupDirectory().isEmpty());

        // An old library left behind goes.
        const QString old = newStorage();
        QVERIFY(!makeLibrary(old).isEmpty());
        // This time the entry names a library in another storage folder, while the one in use
        // stays where it is.
        m_settings->finishStorageMove(storage, libraryRootFor(old));
        QVERIFY(runPendingLibraryMove(m_settings, storage, prompter));
        QVERIFY(!QFileInfo::exists(libraryRootFor(old)));
        QVERIFY(m_settings->moveCleanupDirectory().isEmpty());
        QCOMPARE(prompter.asked, QStringList());
    }

    void requestedMove_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("moved");   // storage is the new folder afterwards
        QTest::addColumn<bool>("oldKept"); // the old library is still there
        QTest::addColumn<QString>("message");
        QTest::newRow("moved") << "" << QStringList() << true << false << "";
        // A folder the log has no label for: its lines keep their words all the same.
        QTest::newRow("moved from the default place") << "default" << QStringList() << true << false << "";
        // %old and %new stand for the two library folders, whose paths are known only while the
        // test runs; requestedMove puts them in.
        QTest::newRow("cancelled") << "cancel" << QStringList() << false << true
                                   << "message Moving Library: The move was cancelled. Your library stays in %old.";
        QTest::newRow("target has a library, keep")
            << "target" << QStringList{"keep"} << false << true << "target has library";
        // Opening the library already at the target only switches the storage folder. Nothing is
        // copied, so the old library must be kept: moved and oldKept are both true.
        QTest::newRow("target has a library, open")
            << "target" << QStringList{"open"} << true << true << "target has library";
        QTest::newRow("into its own folder")
            << "inside" << QStringList() << false << true
            << "message Moving Library: %new is inside the library's own folder. Your library stays in %old.";
    }

    void requestedMove()
    {
        QFETCH(QString, setup);
        QFETCH(QStringList, answers);
        QFETCH(bool, moved);
        QFETCH(bool, oldKept);
        QFETCH(QString, message);

        if (setup == QLatin1String("default"))
            m_settings->setStorageDirectory(QString());
        QString storage = m_settings->storageDirectory();
        QVERIFY(!makeLibrary(storage).isEmpty());
        const QString oldRoot = libraryRootFor(storage);
        QString pending = newStorage();
        // The requested folder lies within Records, and libraryRootFor then adds its own level
        // below it, so the target would become part of what is being copied.
        if (setup == QLatin1String("inside"))
            pending = oldRoot + QStringLiteral("/Records/elsewhere");
        if (setup == QLatin1String("target"))
            QVERIFY(!makeLibrary(pending).isEmpty());
        m_settings->requestStorageMove(pending);
        QCOMPARE(m_settings->pendingStorageDirectory(), pending);
        const QString newRoot = libraryRootFor(pending);

        ScriptedPrompter prompter;
        prompter.answers = answers;
        // The first progress call already answers with a cancel, which the prompter passes on by
        // returning false.
        if (setup == QLatin1String("cancel"))
            prompter.cancelAtProgressCall = 1;
        QString dir = storage;
        // True in every row: a cancelled or refused move does not stop the start, which goes on
        // with the old library.
        QVERIFY(runPendingLibraryMove(m_settings, dir, prompter));

        QCOMPARE(dir, moved ? pending : storage);
        QCOMPARE(m_settings->storageDirectory(), moved ? pending : storage);
        // The request is dropped whatever the outcome, so a cancelled or refused move is not tried
        // again at the next start.
        QVERIFY(m_settings->pendingStorageDirectory().isEmpty());
        QVERIFY(m_settings->moveCleanupDirectory().isEmpty());
        QCOMPARE(LibraryMove::hasLibrary(oldRoot), oldKept);
        // The recording has to go or stay together with the database, never one without the other.
        QCOMPARE(QFileInfo::exists(oldRoot + QStringLiteral("/Records/k.flac")), oldKept);
        message.replace(QStringLiteral("%old"), QDir::toNativeSeparators(oldRoot));
        message.replace(QStringLiteral("%new"), QDir::toNativeSeparators(newRoot));
        QCOMPARE(prompter.asked, message.isEmpty() ? QStringList() : QStringList{message});
        // Every word of the move's lines, no folder's name.
        const QString folder = QStringLiteral("(<library folder>/Tolvan|<old library folder>|<file [0-9a-f]{8}>)");
        const QRegularExpression moving(
            QStringLiteral("startup: moving the library from %1 to <new library folder>/Tolvan$").arg(folder));
        const QRegularExpression deleted(
            QStringLiteral("\\[LibraryMove\\] deleted the library in %1 \\(0 file\\(s\\) left\\)$").arg(folder));
        int movingLines = 0;
        int deletedLines = 0;
        for (const QString &line : m_log.lines()) {
            if (line.contains(QStringLiteral("startup: moving the library"))) {
                QVERIFY2(moving.match(line).hasMatch(), qPrintable(line));
                ++movingLines;
            }
            if (line.contains(QStringLiteral("deleted the library in"))) {
                QVERIFY2(deleted.match(line).hasMatch(), qPrintable(line));
                ++deletedLines;
            }
        }
        // Compared with itself when the storage did not change, so the count is fixed at 1 only
        // for the moved rows. These include the one that opens the library already at the target.
        QCOMPARE(movingLines, moved ? 1 : movingLines);
        // The deletion is logged exactly when the old library goes. Where it is kept, such a line
        // would mean that something was deleted after all.
        QCOMPARE(deletedLines, oldKept ? 0 : 1);
        if (setup.isEmpty() || setup == QLatin1String("default")) {
            // A finished move has to end on the full 1000. The library is then opened at its new
            // place to show that its row and its recording came along.
            QCOMPARE(prompter.progressValues.last(), 1000);
            DatabaseManager dm;
            QVERIFY(dm.init(databasePathFor(newRoot), QString()));
            QCOMPARE(recordingCount(), 1);
            QVERIFY(QFileInfo::exists(newRoot + QStringLiteral("/Records/k.flac")));
        }
        if (setup == QLatin1String("cancel")) {
            // One value means that the copying stopped at the first refusal and did not report
            // again.
            QCOMPARE(prompter.progressValues.size(), 1);
            QVERIFY(!LibraryMove::hasLibrary(newRoot));
        }
    }
};

// A QCoreApplication is enough, because ScriptedPrompter answers the dialogs and no window is
// opened.
QTEST_GUILESS_MAIN(TestLibraryStartup)
#include "tst_librarystartup.moc"
