/*
 * Checks on a real file tree that a library's folders and files end up readable by their owner
 * alone. File modes are set and read with the system calls chmod and lstat, and a walk of the tree
 * lists whatever is still open to others. The tests narrow a hand-made tree, create a library and
 * import into it, then copy a widened library and open both the copy and the original. They count
 * a log line before and after opening, to tell a library that was narrowed from one that needed
 * nothing. The file mode set in initTestCase holds for the whole process, so wider modes have to
 * be given explicitly.
 */
#include <QFile>
#include <QtTest>

#include "Storage/DatabaseManager.h"
#include "Storage/LibraryMove.h"
#include "Storage/LibraryStartup.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/RecordingManager.h"
#include "TestSupport.h"
#include "Utils/AppSettings.h"
#include "Utils/PrivateFiles.h"

#include <sys/stat.h>

using namespace LibraryStartup;

namespace {

// A start-up that must not need to ask anything.
class SilentPrompter : public StartupPrompter
{
public:
    // What was asked or shown during one opening; openLibrary fails if anything is in it.
    QStringList asked;
    void showMessage(Severity, const QString &title, const QString &, const QString &) override { asked << title; }
    KeyChoice askKeyNotFound(const QString &, bool) override { asked << QStringLiteral("key"); return KeyChoice::Quit; }
    bool askChooseOtherStorage(const QString &) override { asked << QStringLiteral("storage"); return false; }
    QString chooseFolder(const QString &, const QString &) override { return {}; }
    MissingChoice askLibraryNotFound(const QString &) override { asked << QStringLiteral("missing"); return MissingChoice::Quit; }
    bool askYesNo(const QString &title, const QString &) override { asked << title; return false; }
    bool askOpenExistingLibrary(const QString &, const QString &) override { return false; }
    void beginMoveProgress(const QString &) override {}
    bool setMoveProgress(int) override { return true; }
    void endMoveProgress() override {}
};

// The permission bits of path itself, with the file type masked off. lstat reads a link's own mode
// instead of its target's. A path that can't be read gives -1, which matches no expected mode.
int modeOf(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// chmod is not subject to the process's file mode mask, so this can widen a file to 0644 or 0666
// even after restrictNewFiles.
bool setMode(const QString &path, int mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

// Every folder and file below root (root too) with a mode other than the owner's alone.
QStringList openToOthers(const QString &root)
{
    QStringList found;
    // Without Hidden, names that start with a dot would be left out and an open one would go
    // unnoticed.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    QStringList paths{root};
    while (it.hasNext())
        paths << it.next();
    for (const QString &path : std::as_const(paths)) {
        const int mode = modeOf(path);
        // Exact modes are wanted, not just closed ones: a file at 0700 is listed too. Links are
        // passed over below, because isDir looks at the target while modeOf looks at the link. A
        // file left at 0644 is listed as its path followed by 0644.
        const int want = QFileInfo(path).isDir() ? 0700 : 0600;
        if (!QFileInfo(path).isSymLink() && mode != want)
            found << QStringLiteral("%1 %2").arg(path).arg(mode, 4, 8, QLatin1Char('0'));
    }
    return found;
}

// Counts over the whole log so far, so a test has to compare the number before and after its own
// step.
int libraryLogLines()
{
    return int(TestSupport::logText().count("item(s) in the library were open to other users"));
}

} // namespace

class TestPrivateFiles : public QObject
{
    Q_OBJECT

private:
    // One home for all the tests, so each uses folder names of its own in it.
    TestSupport::TempHome m_home;
    AppSettings *m_settings = nullptr;

    // True only if the library opened and the prompter recorded nothing. Each call has a new
    // prompter, so an earlier opening can't affect the result.
    bool openLibrary(QString storage, DatabaseManager &database, OpenedLibrary *opened)
    {
        SilentPrompter prompter;
        const bool ok = openLibraryDatabase(m_settings, storage, database, prompter, [](bool) { return QString(); },
                                            opened);
        return ok && prompter.asked.isEmpty();
    }

private slots:
    void initTestCase()
    {
        // What the program does first thing at start-up.
        PrivateFiles::restrictNewFiles();
        TestSupport::setAppNames();
        registerQSQLCipherDriver();
        m_settings = AppSettings::instance();
        // Set before any library is opened: a question about a key would be recorded by the
        // prompter and fail openLibrary.
        m_settings->setDbEncryptionEnabled(false);
    }

    // Narrowing takes the group's and others' bits away and leaves the owner's as they were: 0755
    // becomes 0700, 0664 becomes 0600, and a read-only 0444 becomes 0400, not 0600.
    void narrowTree()
    {
        QTemporaryDir outside;
        const QString target = outside.filePath(QStringLiteral("shared.txt"));
        QVERIFY(TestSupport::writeFile(target, "x"));
        // Given explicitly, since a file created under the restricted mask would not be open to
        // others and the check on the link's target would show nothing.
        QVERIFY(setMode(target, 0644));

        const QString root = m_home.makeDir(QStringLiteral("tree"));
        // Folders stand before what they hold, as the entries are created in this order.
        const struct { const char *path; bool folder; int mode; int after; } entries[] = {
            {"Records", true, 0755, 0700},          {"Records/a.flac", false, 0644, 0600},
            {".hidden", false, 0664, 0600},         {"tool", false, 0755, 0700},
            {"sub", true, 0775, 0700},              {"sub/deep", true, 0711, 0700},
            {"sub/deep/x.txt", false, 0666, 0600},  {"own.txt", false, 0600, 0600},
            {"readonly.txt", false, 0444, 0400},
        };
        for (const auto &e : entries) {
            const QString path = root + u'/' + QLatin1StringView(e.path);
            QVERIFY(e.folder ? QDir().mkpath(path) : TestSupport::writeFile(path, "x"));
        }
        QVERIFY(QFile::link(target, root + QStringLiteral("/link.txt")));
        for (const auto &e : entries)
            QVERIFY(setMode(root + u'/' + QLatin1StringView(e.path), e.mode));
        QVERIFY(setMode(root, 0755));

        // Nine entries less own.txt make eight, and the root is the ninth; the link adds nothing
        // to the count.
        QCOMPARE(PrivateFiles::narrowTree(root), 9); // every entry but own.txt, and the root
        for (const auto &e : entries)
            QCOMPARE(modeOf(root + u'/' + QLatin1StringView(e.path)), e.after);
        QCOMPARE(modeOf(root), 0700);
        QCOMPARE(modeOf(target), 0644); // a link is not followed
        // A second run finds nothing left to change, and a missing folder counts as zero.
        QCOMPARE(PrivateFiles::narrowTree(root), 0);
        QCOMPARE(PrivateFiles::narrowTree(m_home.filePath(QStringLiteral("missing"))), 0);
    }

    // A new library, its database and an imported recording: the user's alone, and
    // nothing to narrow, so no log line.
    void freshLibrary()
    {
        const QString storage = m_home.filePath(QStringLiteral("Fresh"));
        const int linesBefore = libraryLogLines();
        DatabaseManager database;
        OpenedLibrary opened;
        QVERIFY(openLibrary(storage, database, &opened));
        QCOMPARE(libraryLogLines(), linesBefore);
        RecordingManager store;
        QVERIFY(store.init(QString::fromLatin1(DatabaseManager::CONNECTION_NAME)));

        // An outside file readable by everyone: its copy in the library is not.
        QTemporaryDir outside;
        const QString source = outside.filePath(QStringLiteral("talk.wav"));
        QVERIFY(TestSupport::makeTone(source, 0.5));
        // The source must really be open to others, or a private copy would prove nothing about
        // the import.
        QVERIFY(setMode(source, 0644));
        const QString copy = store.copyFileToRecordsDir(source, opened.recordsDir);
        QVERIFY(!copy.isEmpty());
        QVERIFY(store.addRecording(QStringLiteral("Talk"), copy, 1) > 0);

        QCOMPARE(modeOf(opened.root), 0700);
        QCOMPARE(modeOf(opened.databasePath), 0600);
        QCOMPARE(modeOf(copy), 0600);
        // Walks the whole library, so files made beside the database and the recording are checked
        // as well.
        const QStringList open = openToOthers(opened.root);
        QVERIFY2(open.isEmpty(), qPrintable(open.join(u'\n')));
        QCOMPARE(modeOf(source), 0644);
    }

    // A moved library is private; one that an earlier version left open to others is
    // narrowed when it is opened, with one log line.
    void movedLibraryNarrowedOnOpen()
    {
        const QString oldStorage = m_home.filePath(QStringLiteral("Old"));
        {
            // The block destroys the database object before the library's modes are changed and
            // its files copied.
            DatabaseManager database;
            OpenedLibrary opened;
            QVERIFY(openLibrary(oldStorage, database, &opened));
            QVERIFY(QDir().mkpath(opened.recordsDir));
            QVERIFY(TestSupport::writeFile(opened.recordsDir + QStringLiteral("/a_record.flac"), "x"));
        }
        const QString oldRoot = libraryRootFor(oldStorage);
        // The library was just created private, so its modes are widened by hand to stand for an
        // older one.
        for (const QString &path : {oldRoot, oldRoot + QStringLiteral("/Records")})
            QVERIFY(setMode(path, 0755));
        for (const QString &path : {databasePathFor(oldRoot), oldRoot + QStringLiteral("/Records/a_record.flac")})
            QVERIFY(setMode(path, 0644));

        // Moved under the program's own file mode, the copy is private however the
        // original was.
        const QString newStorage = m_home.filePath(QStringLiteral("New"));
        QCOMPARE(LibraryMove::copyLibrary(oldRoot, libraryRootFor(newStorage)).status, LibraryMove::Ok);
        const QStringList moved = openToOthers(libraryRootFor(newStorage));
        QVERIFY2(moved.isEmpty(), qPrintable(moved.join(u'\n')));

        const int linesBefore = libraryLogLines();
        {
            DatabaseManager database;
            OpenedLibrary opened;
            QVERIFY(openLibrary(newStorage, database, &opened));
        }
        // Opening the copy logged nothing, so linesBefore still holds for the original, whose four
        // widened paths together add a single line.
        QCOMPARE(libraryLogLines(), linesBefore);
        DatabaseManager database;
        OpenedLibrary opened;
        QVERIFY(openLibrary(oldStorage, database, &opened));
        const QStringList open = openToOthers(opened.root);
        QVERIFY2(open.isEmpty(), qPrintable(open.join(u'\n')));
        QCOMPARE(libraryLogLines(), linesBefore + 1);
    }
};

QTEST_GUILESS_MAIN(TestPrivateFiles)
#include "tst_privatefiles.moc"
