/*
 * Runs LibraryPaths against a temporary home, so that real files are written, moved and deleted
 * without touching the user's own. The tests follow one pattern: point the library at some folder,
 * put files into the application-data folders "sidecars" and "tmp", call adoptSideFiles() or
 * sweepAppDataScratch(), then look at the return count, the files on disk and sometimes the log.
 * The library folder is state shared by the whole process, so init() resets it, together with both
 * application-data folders, before each test and each data row.
 */
#include <QtTest>

#include <QStorageInfo>

#include "TestSupport.h"
#include "Utils/LibraryPaths.h"
#include "Utils/Logger.h"

using TestSupport::logText;
using TestSupport::readFile;
using TestSupport::writeFile;

namespace {

QString appData()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Gives bare names in name order, so a whole listing can be compared at once. Hidden files count,
// subfolders do not, and a folder that does not exist gives an empty list.
QStringList filesIn(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestLibraryPaths : public QObject
{
    Q_OBJECT
private:
    TestSupport::TempHome m_home;

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // The application-data path is built from the application's names, so they must be set
        // before the first appData(). The check after it stops the run if that path lies outside
        // the temporary home, where init() would delete real folders.
        TestSupport::setAppNames();
        QVERIFY(appData().startsWith(m_home.path()));
    }

    void init()
    {
        // Without this a test would inherit the library of the one before, often a temporary
        // folder that is already gone.
        LibraryPaths::setLibraryDir(QString());
        QDir(appData() + QStringLiteral("/sidecars")).removeRecursively();
        QDir(appData() + QStringLiteral("/tmp")).removeRecursively();
    }

    void setLibraryDir_data()
    {
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QString>("expected");
        QTest::newRow("dot-dot and trailing slash") << QStringLiteral("/a/b/../c/") << QStringLiteral("/a/c");
        QTest::newRow("double slash") << QStringLiteral("/a//Tolvan") << QStringLiteral("/a/Tolvan");
        // An empty expected value stands for the application-data folder; setLibraryDir() puts the
        // path in.
        QTest::newRow("empty falls back") << QString() << QString();
    }

    void setLibraryDir()
    {
        QFETCH(QString, dir);
        QFETCH(QString, expected);
        LibraryPaths::setLibraryDir(dir);
        const QString library = expected.isEmpty() ? appData() : expected;
        QCOMPARE(LibraryPaths::libraryDir(), library);
        QCOMPARE(LibraryPaths::sidecarDir(), library + QStringLiteral("/sidecars"));
        QCOMPARE(LibraryPaths::scratchDir(), library + QStringLiteral("/tmp"));
        QCOMPARE(LibraryPaths::appDataSidecarDir(), appData() + QStringLiteral("/sidecars"));
        QCOMPARE(LibraryPaths::appDataScratchDir(), appData() + QStringLiteral("/tmp"));
        // Asking for a path must not create the folder. For the fallback row this holds because
        // init() has just removed it.
        QVERIFY(!QFileInfo::exists(LibraryPaths::sidecarDir()));
    }

    void nothingToAdoptBeforeALibraryIsSet()
    {
        QVERIFY(writeFile(LibraryPaths::appDataSidecarDir() + QStringLiteral("/a.sys.flac"), "x"));
        // Starting at -1 shows that the call really writes the count: a 0 afterwards cannot be the
        // initial value.
        int left = -1;
        QCOMPARE(LibraryPaths::adoptSideFiles(&left), 0);
        QCOMPARE(left, 0);
        QCOMPARE(LibraryPaths::sweepAppDataScratch(), 0);
        QVERIFY(QFile::exists(LibraryPaths::appDataSidecarDir() + QStringLiteral("/a.sys.flac")));
    }

    // The library on another file system (/dev/shm) or on the same one as the
    // application data: the outcome is the same.
    void adopt_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::newRow("other file system") << QStringLiteral("/dev/shm");
        QTest::newRow("same file system") << m_home.path();
    }

    void adopt()
    {
        QFETCH(QString, parent);
        if (!QFileInfo(parent).isWritable())
            QSKIP("no writable folder there");
        // The row is there for a move between two file systems. With both on one mount it would
        // only repeat the other row, so it is skipped.
        if (parent.startsWith(QLatin1String("/dev/shm"))
            && QStorageInfo(parent).rootPath() == QStorageInfo(m_home.path()).rootPath())
            QSKIP("the temporary home lies on the same file system as /dev/shm");
        QTemporaryDir library(parent + QStringLiteral("/tolvan-lib-XXXXXX"));
        QVERIFY(library.isValid());
        // The trailing slash is deliberate input: the files must still land in the folder that
        // "to" names without a doubled slash.
        LibraryPaths::setLibraryDir(library.path() + QStringLiteral("/"));
        const QString from = LibraryPaths::appDataSidecarDir();
        const QString to = library.path() + QStringLiteral("/sidecars");

        QVERIFY(writeFile(from + QStringLiteral("/a.sys.flac"), "fresh side file"));
        QVERIFY(writeFile(from + QStringLiteral("/.directory"), "hidden"));
        // Both copies are 11 bytes long. Equal size means the library's copy stays and the
        // application-data one is dropped, yet it still counts as moved. The diff.loud pair has 25
        // and 5 bytes, and there the application-data copy replaces the library's.
        QVERIFY(writeFile(from + QStringLiteral("/same.loud"), "same size 1"));
        QVERIFY(writeFile(to + QStringLiteral("/same.loud"), "same size 2"));
        QVERIFY(writeFile(from + QStringLiteral("/diff.loud"), "the application-data copy"));
        QVERIFY(writeFile(to + QStringLiteral("/diff.loud"), "older"));
        QVERIFY(writeFile(from + QStringLiteral("/sub/inner.flac"), "stays"));

        int left = -1;
        // The four are a.sys.flac, .directory, same.loud and diff.loud; the file in the subfolder
        // is not counted, neither as moved nor as left.
        QCOMPARE(LibraryPaths::adoptSideFiles(&left), 4);
        QCOMPARE(left, 0);
        QCOMPARE(filesIn(to), (QStringList{".directory", "a.sys.flac", "diff.loud", "same.loud"}));
        QCOMPARE(readFile(to + QStringLiteral("/a.sys.flac")), QByteArray("fresh side file"));
        QCOMPARE(readFile(to + QStringLiteral("/diff.loud")), QByteArray("the application-data copy"));
        QCOMPARE(readFile(to + QStringLiteral("/same.loud")), QByteArray("same size 2"));
        // The subfolder is neither moved nor deleted, so its folder stays.
        QVERIFY(filesIn(from).isEmpty());
        QVERIFY(QFile::exists(from + QStringLiteral("/sub/inner.flac")));
        QVERIFY(logText().contains(
            "[LibraryPaths] 4 side file(s) moved from the app's data folder to the library, 0 left behind"));

        // Nothing left to move: the emptied folder goes once the subfolder has gone.
        QVERIFY(QDir(from + QStringLiteral("/sub")).removeRecursively());
        QCOMPARE(LibraryPaths::adoptSideFiles(&left), 0);
        QVERIFY(!QFileInfo::exists(from));
    }

    void emptyFolderIsRemovedSilently()
    {
        QTemporaryDir library;
        LibraryPaths::setLibraryDir(library.path());
        QVERIFY(QDir().mkpath(LibraryPaths::appDataSidecarDir()));
        // The log is compared whole, so a single added line, even one reporting 0 files, fails the
        // test.
        const QByteArray before = logText();
        QCOMPARE(LibraryPaths::adoptSideFiles(), 0);
        QVERIFY(!QFileInfo::exists(LibraryPaths::appDataSidecarDir()));
        QCOMPARE(logText(), before);
    }

    void destinationCannotBeCreated()
    {
        // A plain file where a parent folder should be makes creating the library fail for every
        // user, while a folder without write permission would not stop root.
        const QString blocker = m_home.filePath(QStringLiteral("a-file"));
        QVERIFY(writeFile(blocker, "not a folder"));
        LibraryPaths::setLibraryDir(blocker + QStringLiteral("/Tolvan"));
        QVERIFY(writeFile(LibraryPaths::appDataSidecarDir() + QStringLiteral("/one.sys.flac"), "1"));
        QVERIFY(writeFile(LibraryPaths::appDataSidecarDir() + QStringLiteral("/two.sys.flac"), "2"));
        int left = -1;
        QCOMPARE(LibraryPaths::adoptSideFiles(&left), 0);
        QCOMPARE(left, 2);
        QCOMPARE(filesIn(LibraryPaths::appDataSidecarDir()).size(), 2);
        QVERIFY(logText().contains("[LibraryPaths] cannot create "));
        QVERIFY(logText().contains("; 2 side file(s) stay in the app's data folder"));
    }

    void linkedFoldersAreTheSame()
    {
        QTemporaryDir library;
        LibraryPaths::setLibraryDir(library.path());
        QVERIFY(writeFile(LibraryPaths::appDataSidecarDir() + QStringLiteral("/a.sys.flac"), "x"));
        QVERIFY(writeFile(LibraryPaths::appDataScratchDir() + QStringLiteral("/conv.wav"), "x"));
        // The link is made at the second path and points to the first, so both names reach the
        // same files. Taken as two folders, a.sys.flac would meet itself with equal size, and
        // dropping the application-data copy would delete the only one.
        QVERIFY(QFile::link(LibraryPaths::appDataSidecarDir(), LibraryPaths::sidecarDir()));
        QVERIFY(QFile::link(LibraryPaths::appDataScratchDir(), LibraryPaths::scratchDir()));
        QCOMPARE(LibraryPaths::adoptSideFiles(), 0);
        QCOMPARE(LibraryPaths::sweepAppDataScratch(), 0);
        QVERIFY(QFile::exists(LibraryPaths::appDataSidecarDir() + QStringLiteral("/a.sys.flac")));
        QVERIFY(QFile::exists(LibraryPaths::appDataScratchDir() + QStringLiteral("/conv.wav")));
    }

    void sweep()
    {
        QTemporaryDir library;
        LibraryPaths::setLibraryDir(library.path());
        QCOMPARE(LibraryPaths::sweepAppDataScratch(), 0); // no folder

        const QString scratch = LibraryPaths::appDataScratchDir();
        QVERIFY(writeFile(scratch + QStringLiteral("/a.wav"), "x"));
        QVERIFY(writeFile(scratch + QStringLiteral("/.b.tmp"), "x"));
        QVERIFY(writeFile(scratch + QStringLiteral("/keep/c.wav"), "x"));
        // The two are a.wav and the hidden .b.tmp. The subfolder is left alone, which also keeps
        // the scratch folder itself in place.
        QCOMPARE(LibraryPaths::sweepAppDataScratch(), 2);
        QVERIFY(filesIn(scratch).isEmpty());
        QVERIFY(QFile::exists(scratch + QStringLiteral("/keep/c.wav")));

        QVERIFY(QDir(scratch + QStringLiteral("/keep")).removeRecursively());
        // A return of 0 does not mean nothing was done: the count is of files, and the emptied
        // folder is removed in the same call.
        QCOMPARE(LibraryPaths::sweepAppDataScratch(), 0);
        QVERIFY(!QFileInfo::exists(scratch));
    }
};

QTEST_GUILESS_MAIN(TestLibraryPaths)
#include "tst_librarypaths.moc"
