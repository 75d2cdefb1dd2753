/*
 * Copies and deletes real library folders in a temporary directory and compares the files on disk
 * before and after. makeLibrary builds a source that mixes a library's own files with swap,
 * scratch and half-copied ones, target names a destination not yet created, and filesUnder shows
 * what is really there. The tests go from refusals that must leave the source untouched, through a
 * full copy with its progress calls, to cancelling, rolling back and deleting. The free-space
 * lookup is a static hook in LibraryMove, so a test that replaces it relies on cleanup to restore
 * it.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "../db/DbTestUtil.h"
#include "Storage/LibraryMove.h"
#include "TestSupport.h"

using TestSupport::writeFile;

namespace {

// Paths are relative to root, so a source and its copy can be compared directly. Hidden files are
// asked for because the database name starts with a dot. Folders are not listed, so an empty
// result also fits a root that holds only empty folders.
QStringList filesUnder(const QString &root)
{
    QStringList out;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(root).relativeFilePath(it.next());
    out.sort();
    return out;
}

} // namespace

class TestLibraryMove : public QObject
{
    Q_OBJECT

private:
    TestSupport::TempHome m_home;
    QTemporaryDir m_dir;
    // Raised before each use by both makeLibrary and target, so no path is used twice: the first
    // source is src1 and the target after it dst2.
    int m_serial = 0;
    std::function<qint64(const QString &)> m_realFreeSpace = LibraryMove::s_freeSpace;

    // A library with two recordings, a side file, a journal, swap and scratch files.
    QString makeLibrary()
    {
        const QString root = m_dir.filePath(QStringLiteral("src%1/Tolvan").arg(++m_serial));
        // Large enough to be copied in two chunks, which copyKeepsFilesAndTimes counts on.
        writeFile(root + QStringLiteral("/Records/b.flac"), QByteArray(5 * 1024 * 1024 + 3, 'b'));
        writeFile(root + QStringLiteral("/Records/2025/a.flac"), QByteArray(1000, 'a'));
        writeFile(root + QStringLiteral("/Records/.hidden.spk"), "h");
        writeFile(root + QStringLiteral("/Records/c.flac.moving"), "partial");
        writeFile(root + QStringLiteral("/sidecars/b.spk"), "side");
        writeFile(root + QStringLiteral("/sidecars/empty.spk"), QByteArray());
        writeFile(root + QStringLiteral("/tmp/scratch.wav"), "scratch");
        writeFile(root + QStringLiteral("/.tolvan.sqlite3-journal"), "journal");
        writeFile(root + QStringLiteral("/.tolvan.sqlite3.bak"), "bak");
        writeFile(root + QStringLiteral("/.tolvan.sqlite3"), QByteArray(4096, 'd'));
        return root;
    }

    QString target() { return m_dir.filePath(QStringLiteral("dst%1/Tolvan").arg(++m_serial)); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Logger::useFile(m_dir.filePath(QStringLiteral("test.log")));
    }

    // Runs after each data row as well, so the small free space of the "space" row cannot make
    // later copies fail.
    void cleanup() { LibraryMove::s_freeSpace = m_realFreeSpace; }

    void fileList()
    {
        const QString root = makeLibrary();
        QVERIFY(LibraryMove::hasLibrary(root));
        // The order is part of the check: the database comes last, after the recordings and its
        // journal. Seven of the ten files made count; c.flac.moving, tmp/scratch.wav and the .bak
        // file do not.
        QCOMPARE(LibraryMove::libraryFiles(root),
                 (QStringList{"Records/.hidden.spk", "Records/2025/a.flac", "Records/b.flac", "sidecars/b.spk",
                              "sidecars/empty.spk", ".tolvan.sqlite3-journal", ".tolvan.sqlite3"}));
        QVERIFY(!LibraryMove::hasLibrary(m_dir.filePath(QStringLiteral("nowhere"))));
        QVERIFY(LibraryMove::libraryFiles(m_dir.filePath(QStringLiteral("nowhere"))).isEmpty());
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("status");
        QTest::newRow("same folder, trailing slash") << "slash" << int(LibraryMove::SameFolder);
        QTest::newRow("same folder through a symlink") << "symlink" << int(LibraryMove::SameFolder);
        QTest::newRow("no library at the source") << "nolibrary" << int(LibraryMove::NoLibrary);
        QTest::newRow("target holds a library") << "haslibrary" << int(LibraryMove::TargetHasLibrary);
        QTest::newRow("into its own Records folder") << "records" << int(LibraryMove::TargetInsideLibrary);
        QTest::newRow("into its own tmp folder") << "tmp" << int(LibraryMove::TargetInsideLibrary);
        QTest::newRow("too little space") << "space" << int(LibraryMove::NotEnoughSpace);
    }

    void refusals()
    {
        QFETCH(QString, kind);
        QFETCH(int, status);
        QString from = makeLibrary();
        QString to = target();
        if (kind == QLatin1String("slash")) {
            to = from + u'/';
        } else if (kind == QLatin1String("symlink")) {
            to = m_dir.filePath(QStringLiteral("link%1").arg(m_serial));
            QVERIFY(QFile::link(from, to));
        } else if (kind == QLatin1String("nolibrary")) {
            // Without its database the folder is no library, even though recordings and side files
            // are still in it.
            QVERIFY(QFile::remove(from + QStringLiteral("/.tolvan.sqlite3")));
        } else if (kind == QLatin1String("haslibrary")) {
            QVERIFY(writeFile(to + QStringLiteral("/.tolvan.sqlite3"), "other"));
        } else if (kind == QLatin1String("records")) {
            to = from + QStringLiteral("/Records/new/Tolvan");
        } else if (kind == QLatin1String("tmp")) {
            to = from + QStringLiteral("/tmp");
        } else if (kind == QLatin1String("space")) {
            // The library is 5,247,991 bytes, just over 5 MiB, so with the margin about 69 MiB are
            // needed. 66 MiB would hold the files but not the margin.
            LibraryMove::s_freeSpace = [](const QString &) -> qint64 { return 66 * 1024 * 1024; }; // under size + 64 MiB
        }
        // Taken after the setup has changed the source, so the comparison at the end shows only
        // what copyLibrary did.
        const QStringList before = filesUnder(from);
        const LibraryMove::CopyResult r = LibraryMove::copyLibrary(from, to, [](qint64, qint64) { return true; });
        QCOMPARE(int(r.status), status);
        QVERIFY(r.error.isEmpty());
        QCOMPARE(r.filesCopied, 0);
        // Only the space refusal has to add up the file sizes first; the other refusals return
        // with no total.
        QCOMPARE(r.bytesTotal > 0, kind == QLatin1String("space"));
        QCOMPARE(filesUnder(from), before);
    }

    void copyInsideTheRootIsAllowed()
    {
        const QString from = makeLibrary();
        // Backup is neither Records nor tmp, so the target may lie under the source root. A count
        // of seven shows that the copy does not take in its own output.
        const auto r = LibraryMove::copyLibrary(from, from + QStringLiteral("/Backup/Tolvan"));
        QCOMPARE(r.status, LibraryMove::Ok);
        QCOMPARE(r.filesCopied, 7);
    }

    void copyKeepsFilesAndTimes()
    {
        const QString from = makeLibrary();
        const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-30);
        {
            // setFileTime needs an open file, and ReadWrite opens it without truncating. The block
            // closes it again before the copy starts.
            QFile f(from + QStringLiteral("/Records/2025/a.flac"));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
        }
        const QString to = target();
        QList<QPair<qint64, qint64>> calls;
        const auto r = LibraryMove::copyLibrary(from, to, [&](qint64 done, qint64 total) {
            calls.append({done, total});
            return true;
        });
        QCOMPARE(r.status, LibraryMove::Ok);
        QVERIFY(r.error.isEmpty());
        QCOMPARE(r.filesCopied, 7);
        const qint64 total = 5 * 1024 * 1024 + 3 + 1000 + 1 + 4 + 7 + 4096;
        QCOMPARE(r.bytesTotal, total);
        QStringList expected = LibraryMove::libraryFiles(from);
        // libraryFiles puts the database last while filesUnder sorts, so both lists need the same
        // order before they are compared.
        expected.sort();
        QCOMPARE(filesUnder(to), expected);
        for (const QString &file : LibraryMove::libraryFiles(from))
            QCOMPARE(DbTestUtil::fileHash(to + u'/' + file), DbTestUtil::fileHash(from + u'/' + file));
        QCOMPARE(QFileInfo(to + QStringLiteral("/Records/2025/a.flac")).lastModified().toSecsSinceEpoch(),
                 old.toSecsSinceEpoch());
        QVERIFY(QFileInfo::exists(to + QStringLiteral("/sidecars/empty.spk")));
        // Two chunks for the large file, one per other non-empty file, and a final call.
        QCOMPARE(calls.size(), 2 + 5 + 1);
        QCOMPARE(calls.last(), qMakePair(total, total));
        // The last chunk already reaches the total; the final call repeats it.
        QCOMPARE(calls.at(calls.size() - 2).first, total);
        // Swap, scratch and in-progress files are not part of a library.
        QVERIFY(!QFileInfo::exists(to + QStringLiteral("/.tolvan.sqlite3.bak")));
        QVERIFY(!QFileInfo::exists(to + QStringLiteral("/tmp")));
    }

    void cancelledOnFirstChunk()
    {
        const QString from = makeLibrary();
        const QStringList before = filesUnder(from);
        const QString to = target();
        int calls = 0;
        const auto r = LibraryMove::copyLibrary(from, to, [&](qint64, qint64) {
            ++calls;
            // Returning false asks for a cancel, and the count of one below shows that the
            // callback is not called again.
            return false;
        });
        QCOMPARE(r.status, LibraryMove::Cancelled);
        QVERIFY(r.error.isEmpty());
        QCOMPARE(calls, 1);
        QCOMPARE(filesUnder(to), QStringList());
        QCOMPARE(filesUnder(from), before);
    }

    void failureMidwayRollsBack()
    {
        const QString from = makeLibrary();
        const QString to = target();
        // The side-file folder cannot be made: a file has its name.
        QVERIFY(writeFile(to + QStringLiteral("/sidecars"), "in the way"));
        const auto r = LibraryMove::copyLibrary(from, to);
        QCOMPARE(r.status, LibraryMove::Failed);
        QVERIFY2(r.error.startsWith(QStringLiteral("cannot create ")), qPrintable(r.error));
        // The rollback does not reset filesCopied: it still counts the three files of Records,
        // which come before sidecars in the copy order.
        QCOMPARE(r.filesCopied, 3); // the recordings went in before the failure...
        QCOMPARE(filesUnder(to), QStringList{QStringLiteral("sidecars")}); // ...and are gone again
        QVERIFY(LibraryMove::hasLibrary(from));
    }

    void staleMovingFileReplaced()
    {
        const QString from = makeLibrary();
        const QString to = target();
        // Leftovers of an earlier attempt with no database among them, so the target does not
        // count as holding a library and they may be overwritten.
        QVERIFY(writeFile(to + QStringLiteral("/Records/b.flac.moving"), "stale"));
        QVERIFY(writeFile(to + QStringLiteral("/Records/2025/a.flac"), "older copy"));
        const auto r = LibraryMove::copyLibrary(from, to);
        QCOMPARE(r.status, LibraryMove::Ok);
        QVERIFY(!QFileInfo::exists(to + QStringLiteral("/Records/b.flac.moving")));
        QCOMPARE(QFileInfo(to + QStringLiteral("/Records/2025/a.flac")).size(), 1000);
    }

    void deleteLeavesOtherFiles()
    {
        const QString root = makeLibrary();
        QVERIFY(writeFile(root + QStringLiteral("/notes.txt"), "mine"));
        QVERIFY(writeFile(root + QStringLiteral("/tmp/sub/keep.bin"), "kept"));
        // Zero although two files stay: files that are not the library's own do not count in the
        // result.
        QCOMPARE(LibraryMove::deleteLibrary(root), 0);
        // tmp/scratch.wav is gone but the file in tmp/sub is kept, so tmp must not be removed
        // recursively.
        QCOMPARE(filesUnder(root), (QStringList{"notes.txt", "tmp/sub/keep.bin"}));
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/Records")));
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/sidecars")));

        // With no foreign file inside, the root folder itself goes too.
        const QString whole = makeLibrary();
        QCOMPARE(LibraryMove::deleteLibrary(whole), 0);
        QVERIFY(!QFileInfo::exists(whole));
    }
};

// Runs under QCoreApplication, so no display is needed. The .moc include that follows is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestLibraryMove)
#include "tst_librarymove.moc"
