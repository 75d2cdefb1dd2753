// What keeps a finished take in the library: side files that belong to one
// recording only, takes without a row adopted at start-up, and the lock that
// keeps a second program off a library in use.

#include "Utils/LibraryPaths.h"
#include "Storage/LibraryLock.h"
#include "Storage/LibraryStartup.h"
#include "Storage/Recording.h"
#include "Storage/DatabaseManager.h"

#include "StoreFixture.h"
#include "Utils/Logger.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Answers nothing and remembers the notices it was shown.
class NoticePrompter : public StartupPrompter
{
public:
    // Titles in the order shown, so a test can check both which notice came and how many there
    // were.
    QStringList titles;
    void showMessage(Severity, const QString &title, const QString &, const QString &) override { titles << title; }
    // Each question is answered with quit, no or an empty choice, so start-up code under test
    // cannot stop to wait for a person.
    KeyChoice askKeyNotFound(const QString &, bool) override { return KeyChoice::Quit; }
    bool askChooseOtherStorage(const QString &) override { return false; }
    QString chooseFolder(const QString &, const QString &) override { return {}; }
    MissingChoice askLibraryNotFound(const QString &) override { return MissingChoice::Quit; }
    bool askYesNo(const QString &, const QString &) override { return false; }
    bool askOpenExistingLibrary(const QString &, const QString &) override { return false; }
    void beginMoveProgress(const QString &) override {}
    bool setMoveProgress(int) override { return true; }
    void endMoveProgress() override {}
};

// A take as the program leaves it: the FLAC and its two side files.
QString makeTake(const StoreFixture &f, const QString &name, double seconds = 2.0)
{
    const QString path = f.recordsDir + QLatin1Char('/') + name;
    // An empty path tells the caller that the tone could not be made. In that case no side files
    // are written either.
    if (!TestSupport::makeTone(path, seconds))
        return {};
    // The contents are placeholders; the tests look at whether these files exist. A test that
    // wants a take without them has to make the tone itself.
    f.touch(LibraryPaths::sidecarPathFor(path), QByteArrayLiteral("spk"));
    f.touch(LibraryPaths::systemTrackPathFor(path), QByteArrayLiteral("sys"));
    return path;
}

} // namespace

class TestLibrarySafety : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void importsNeverShareSideFiles();
    void deletionTakesOnlyItsOwnSideFiles();
    void deletionKilledAtEachFileOperation();
    void strandedTakesAreAdoptedOnce();
    void strandedTakesThatAreNotAdopted_data();
    void strandedTakesThatAreNotAdopted();
    void libraryLock();

private:
    std::unique_ptr<TestSupport::TempHome> m_home;
};

void TestLibrarySafety::initTestCase()
{
    if (!TestSupport::haveTool(QStringLiteral("sox")))
        QSKIP("sox is needed for the audio fixtures");
    // The process log lives in a home that outlasts every fixture.
    m_home = std::make_unique<TestSupport::TempHome>();
    TestSupport::setAppNames();
    // Comes after the home and the application names are set, so that the log file is placed by
    // them.
    Logger::instance();
}

// Side files are tied to a recording by its base name without the suffix. A copy must therefore
// avoid a base name that is in use in any form, even where its full file name would be free.
void TestLibrarySafety::importsNeverShareSideFiles()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const QString take = makeTake(f, QStringLiteral("2026-03-01_10-00-00_record.flac"));
    QVERIFY(!take.isEmpty());
    // A side file with no recording still reserves its base name, so "orphan.mp3" has to become
    // "orphan_1.mp3".
    f.touch(f.libraryDir + QStringLiteral("/sidecars/orphan.spk"));
    // A part file reserves its base name in the same way, though no finished recording of that
    // name exists.
    f.touch(QStringLiteral("live_record.part"));
    const QString in = f.home.makeDir(QStringLiteral("in"));

    // name of the outside file -> name of its copy
    const QList<QPair<QString, QString>> cases = {
        {QStringLiteral("2026-03-01_10-00-00_record.wav"), QStringLiteral("2026-03-01_10-00-00_record_1.wav")},
        // "_1" went to the copy before.
        {QStringLiteral("2026-03-01_10-00-00_record.flac"), QStringLiteral("2026-03-01_10-00-00_record_2.flac")},
        {QStringLiteral("orphan.mp3"), QStringLiteral("orphan_1.mp3")},
        {QStringLiteral("live_record.m4a"), QStringLiteral("live_record_1.m4a")},
        {QStringLiteral("fresh.ogg"), QStringLiteral("fresh.ogg")},
    };
    for (const auto &[source, expected] : cases) {
        const QString path = f.touch(in + QLatin1Char('/') + source, QByteArrayLiteral("import"));
        QCOMPARE(RecordingManager::copyIntoRecordsDir(path, f.recordsDir), f.recordsDir + QLatin1Char('/') + expected);
    }
}

void TestLibrarySafety::deletionTakesOnlyItsOwnSideFiles()
{
    StoreFixture f;
    QVERIFY(f.ok());
    // A library from before imports were kept apart: an import named like a take.
    const QString take = makeTake(f, QStringLiteral("2026-03-01_10-00-00_record.flac"));
    QVERIFY(!take.isEmpty());
    // Written straight into the records folder, because copyIntoRecordsDir would have given it a
    // number and avoided the shared base name this test is about.
    const QString import = f.touch(QStringLiteral("2026-03-01_10-00-00_record.wav"), QByteArrayLiteral("import"));
    const int takeId = f.store->addRecording(QStringLiteral("Take"), take, 2);
    const int importId = f.store->addRecording(QStringLiteral("Import"), import, 2);
    QVERIFY(takeId > 0 && importId > 0);
    // For files that differ in suffix alone, the side files belong to the take. Their paths are
    // kept here so they can be checked after each deletion.
    const QString spk = LibraryPaths::sidecarPathFor(take);
    const QString sys = LibraryPaths::systemTrackPathFor(take);

    // The import goes first, while the take still needs the side files. The second argument asks
    // for the audio file to be deleted too.
    QVERIFY(f.store->deleteRecording(importId, true));
    QVERIFY(!QFile::exists(import));
    QVERIFY(QFile::exists(spk));
    QVERIFY(QFile::exists(sys));
    QVERIFY(!f.store->isImported(takeId));

    // With the take itself deleted, nothing else needs the side files and they have to go with it.
    QVERIFY(f.store->deleteRecording(takeId, true));
    QVERIFY(!QFile::exists(take));
    QVERIFY(!QFile::exists(spk));
    QVERIFY(!QFile::exists(sys));
}

// A deletion stopped at any of its file operations (a crash, a power cut) never
// brings the take back at the next start: either the deletion was not stored and
// the recording is whole, or it was and nothing of it is left to adopt.
void TestLibrarySafety::deletionKilledAtEachFileOperation()
{
    // Counts the kills that fell between storing the deletion and removing the last file. Without
    // one such case the loop would not have tested the recovery at all.
    int storedThenKilled = 0;
    // Each round builds a new library and stops the deletion one file operation later than the
    // round before. The loop ends with the round in which the deletion runs through.
    for (int at = 1;; ++at) {
        // The loop has no end condition of its own, so this bound turns a deletion that is killed
        // every time into a failure instead of an endless run.
        QVERIFY2(at < 30, "the deletion never ran to its end");
        StoreFixture f;
        QVERIFY(f.ok());
        const QString take = makeTake(f, QStringLiteral("2026-04-02_09-15-00_record.flac"));
        QVERIFY(!take.isEmpty());
        const QStringList files = {take, LibraryPaths::sidecarPathFor(take), LibraryPaths::systemTrackPathFor(take)};
        // Kept to compare byte for byte later: a file that exists but was cut short would not
        // count as whole.
        const QByteArray audio = TestSupport::readFile(take);
        const int id = f.store->addRecording(QStringLiteral("Private talk"), take, 2);
        QVERIFY(id > 0);
        // The store goes before the database whose connection it uses. Both are closed so that
        // this process has no hold on the library while the child works on it.
        f.store.reset();
        f.database.reset();

        // The deletion runs in a child process, since a kill inside this one would end the test.
        // The two folders given last are the ones that hold the take and its side files.
        const TestSupport::KillOutcome outcome = TestSupport::runKilledAt(
            QStringLiteral(DELETE_CHILD), {f.libraryDir, QString::number(id)}, at,
            {f.recordsDir, f.libraryDir + QStringLiteral("/sidecars")});
        // A run that failed in some other way says nothing about the deletion, so it must not pass
        // as either result.
        QVERIFY(outcome != TestSupport::KillOutcome::Failed);

        // The next start, in its order.
        f.database = std::make_unique<DatabaseManager>();
        QVERIFY(f.database->init(f.libraryDir + QStringLiteral("/.tolvan.sqlite3"), QString()));
        f.store = std::make_unique<RecordingManager>();
        QVERIFY(f.store->init(QString(DatabaseManager::CONNECTION_NAME)));
        // Has to come before the adoption: files left over from a stored deletion look just like a
        // take without a row and would be brought back.
        f.store->finishInterruptedDeletions(f.recordsDir);
        f.store->relinkMovedFiles(f.recordsDir);
        QCOMPARE(f.store->adoptStrandedRecordings(f.recordsDir), 0);

        // Hidden files are listed too, so a leftover under a dotted name does not go unnoticed.
        const QStringList left = QDir(f.recordsDir).entryList(QDir::Files | QDir::Hidden)
                                 + QDir(f.libraryDir + QStringLiteral("/sidecars")).entryList(QDir::Files | QDir::Hidden);
        // The row decides which of the two permitted outcomes applies: 1 means the deletion was
        // not stored, 0 means it was.
        const int rows = f.value(QStringLiteral("SELECT COUNT(*) FROM recordings")).toInt();
        if (rows == 1) {
            // Not stored yet: the recording is whole.
            QVERIFY(outcome == TestSupport::KillOutcome::Killed);
            const std::unique_ptr<Recording> row(f.store->getRecording(id));
            QVERIFY(row);
            QCOMPARE(row->title(), QStringLiteral("Private talk"));
            for (const QString &file : files)
                QVERIFY2(QFileInfo::exists(file), qPrintable(file));
            QCOMPARE(TestSupport::readFile(take), audio);
            // The same number of files as before also rules out extra ones left by the interrupted
            // deletion.
            QCOMPARE(left.size(), files.size());
        } else {
            QCOMPARE(rows, 0);
            QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
            if (outcome == TestSupport::KillOutcome::Killed)
                ++storedThenKilled;
        }
        // The kill point now lies past the last file operation, so the deletion is complete and
        // later rounds would add nothing.
        if (outcome == TestSupport::KillOutcome::Ended) {
            QCOMPARE(rows, 0);
            break;
        }
    }
    // Some kills fell after the deletion was stored and before its files were gone.
    QVERIFY(storedThenKilled > 0);
}

// Both takes have their side files but no row. One name carries a date and the other does not,
// which shows that the date is not needed for adoption.
void TestLibrarySafety::strandedTakesAreAdoptedOnce()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const QString named = makeTake(f, QStringLiteral("2026-03-01_09-30-00_record.flac"), 3.0);
    const QString other = makeTake(f, QStringLiteral("kept_record.flac"), 2.0);
    QVERIFY(!named.isEmpty() && !other.isEmpty());
    QSignalSpy added(f.store.get(), &RecordingManager::recordingAdded);

    QCOMPARE(f.store->adoptStrandedRecordings(f.recordsDir), 2);
    QCOMPARE(added.size(), 2);
    // The first call gave both files a row, so the second finds nothing stranded and sends no
    // further signal.
    QCOMPARE(f.store->adoptStrandedRecordings(f.recordsDir), 0);
    QCOMPARE(added.size(), 2);

    const QList<Recording *> rows = f.store->getAllRecordings();
    QCOMPARE(rows.size(), 2);
    // The list holds raw pointers that the caller has to free, so each is wrapped as soon as its
    // turn comes.
    for (Recording *row : rows) {
        const std::unique_ptr<Recording> owned(row);
        QVERIFY2(row->title().startsWith(QStringLiteral("Recovered recording - ")), qPrintable(row->title()));
        QVERIFY(!f.store->isImported(row->id()));
        // The title counts as generated, not as one chosen by a person, and the recording does not
        // count as an import.
        QVERIFY(f.store->isTitleGenerated(row->id()));
        // The order of the list is not relied on; the path tells which take a row is. The start
        // time is checked for the dated name alone, as the other has none to read.
        if (row->filePath() == named) {
            QCOMPARE(row->durationSeconds(), 3);
            // The take's start, from its name.
            QCOMPARE(row->createdAt(), QDateTime(QDate(2026, 3, 1), QTime(9, 30)));
            QCOMPARE(row->title(), QStringLiteral("Recovered recording - 2026-03-01 09:30:00"));
        } else {
            QCOMPARE(row->filePath(), other);
            QCOMPARE(row->durationSeconds(), 2);
        }
    }
    QVERIFY(TestSupport::logText().contains("was finished but never reached the library"));
}

void TestLibrarySafety::strandedTakesThatAreNotAdopted_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("not recorded here") << QStringLiteral("foreign");
    QTest::newRow("zero bytes") << QStringLiteral("empty");
    QTest::newRow("part file beside it") << QStringLiteral("part");
    QTest::newRow("already in the library") << QStringLiteral("row");
}

// Each kind misses adoption for one reason and is otherwise as close to a stranded take as
// possible, so a broken rule shows up in its own row.
void TestLibrarySafety::strandedTakesThatAreNotAdopted()
{
    QFETCH(QString, kind);
    StoreFixture f;
    QVERIFY(f.ok());
    const QString name = QStringLiteral("2026-03-01_11-00-00_record.flac");
    QString path;
    // A good FLAC with a fitting name but no side files. Those are what mark a file as recorded
    // here, so makeTake is not used.
    if (kind == QLatin1String("foreign")) {
        path = f.recordsDir + QLatin1Char('/') + name;
        QVERIFY(TestSupport::makeTone(path, 1.0));
    } else if (kind == QLatin1String("empty")) {
        path = f.touch(name, QByteArray());
        // The side file is there, which leaves the zero size as the reason to pass it over.
        f.touch(LibraryPaths::sidecarPathFor(path), QByteArrayLiteral("spk"));
    } else {
        path = makeTake(f, name);
        if (kind == QLatin1String("part"))
            f.touch(QStringLiteral("2026-03-01_11-00-00_record.part"), QByteArrayLiteral("part"));
        else
            QVERIFY(f.store->addRecording(QStringLiteral("Take"), path, 1) > 0);
    }
    // This is 1 for the take that already has a row and 0 for the others, so the comparison below
    // is against the count before the call.
    const int before = f.value(QStringLiteral("SELECT COUNT(*) FROM recordings")).toInt();
    QCOMPARE(f.store->adoptStrandedRecordings(f.recordsDir), 0);
    QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM recordings")).toInt(), before);
    // Passing a file over must not remove it.
    QVERIFY(QFile::exists(path));
}

void TestLibrarySafety::libraryLock()
{
    TestSupport::TempHome home;
    const QString library = home.makeDir(QStringLiteral("Tolvan"));
    LibraryLock first;
    QCOMPARE(first.acquire(library), LibraryLock::Locked);
    QVERIFY(first.holds(library));
    // The path is spelled differently but leads to the same folder, and asking again for a library
    // already held succeeds.
    QCOMPARE(first.acquire(library + QStringLiteral("/.")), LibraryLock::Locked); // the same folder again

    // Another program on the same library is refused while this one runs.
    if (TestSupport::haveTool(QStringLiteral("flock")))
        QCOMPARE(TestSupport::run(QStringLiteral("flock"), {QStringLiteral("-n"), QStringLiteral("-E"), QStringLiteral("99"),
                                                            library, QStringLiteral("true")})
                     .exitCode,
                 99);
    // A second lock object in the same process is refused as well, so the test can play the other
    // program without starting one.
    LibraryLock second;
    QCOMPARE(second.acquire(library), LibraryLock::InUse);
    NoticePrompter prompter;
    QVERIFY(!LibraryStartup::claimLibrary(second, library, prompter));
    QCOMPARE(prompter.titles, QStringList{QStringLiteral("Library in Use")});
    QVERIFY(TestSupport::logText().contains("is in use by another Tolvan program"));

    // A library that does not exist yet passes, to be claimed once it is made.
    QCOMPARE(second.acquire(library + QStringLiteral("/none")), LibraryLock::Missing);
    QVERIFY(LibraryStartup::claimLibrary(second, library + QStringLiteral("/none"), prompter));

    first.release();
    QVERIFY(LibraryStartup::claimLibrary(second, library, prompter));
    QVERIFY(second.holds(library));
    // Still the single notice from the refused claim, so neither of the two successful claims
    // showed one.
    QCOMPARE(prompter.titles.size(), 1);
    // Moving on to another library lets go of the first.
    const QString moved = home.makeDir(QStringLiteral("Moved/Tolvan"));
    // A lock object holds one library at a time. That the first object can take the old library
    // again proves it was let go.
    QCOMPARE(second.acquire(moved), LibraryLock::Locked);
    QCOMPARE(first.acquire(library), LibraryLock::Locked);
}

QTEST_GUILESS_MAIN(TestLibrarySafety)
#include "tst_librarysafety.moc"
