/*
 * Gets the user's library ready at program start: works out its paths from the configured storage
 * folder, finishes or carries out a folder move, claims the folder's lock, settles the encryption
 * key and opens the database. runPendingLibraryMove and openLibraryDatabase both take
 * storageDirectory by reference and update it together with the settings, so a folder chosen in
 * one step is the folder the next step uses. A pending move has to be dealt with before the
 * database is opened, because the move copies and deletes the files themselves. Questions to the
 * user go through StartupPrompter, whose message box version comes first here. A false return from
 * a step means that start-up must stop.
 */
#include "Storage/LibraryStartup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

#include "Storage/DatabaseManager.h"
#include "Storage/DbKeyProvider.h"
#include "Storage/KeyMemory.h"
#include "Storage/LibraryLock.h"
#include "Storage/LibraryMove.h"
#include "Storage/QSQLCipherDriver.h"
#include "Utils/AppSettings.h"
#include "Utils/FileSync.h"
#include "Utils/Logger.h"
#include "Utils/PrivateFiles.h"
#include "Utils/SettingsFile.h"

namespace {

void logLine(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral(__FILE__));
}

// For text shown to the user only; the steps themselves keep working with Qt's forward slash
// paths.
QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

// ---------------------------------------------------------------------------
// The real dialogs

struct DialogStartupPrompter::Progress
{
    // Defined here because the header only declares the type, which keeps QProgressDialog out of
    // it. The members that create or delete a Progress must therefore stay in this file.
    QProgressDialog dialog;
};

DialogStartupPrompter::DialogStartupPrompter() = default;

// Covers a move that began its progress display but never ended it. After endMoveProgress the
// pointer is null and the delete does nothing.
DialogStartupPrompter::~DialogStartupPrompter()
{
    delete m_progress;
}

void DialogStartupPrompter::showMessage(Severity severity, const QString &title, const QString &text,
                                        const QString &informativeText)
{
    QMessageBox box;
    box.setIcon(severity == Severity::Critical  ? QMessageBox::Critical
                : severity == Severity::Warning ? QMessageBox::Warning
                                                : QMessageBox::Information);
    box.setWindowTitle(title);
    box.setText(text);
    box.setInformativeText(informativeText);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

StartupPrompter::KeyChoice DialogStartupPrompter::askKeyNotFound(const QString &informativeText,
                                                                 bool allowUnencrypted)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Critical);
    box.setWindowTitle(QObject::tr("Encryption Key Not Found"));
    box.setText(QObject::tr("The database encryption key could not be read from your keyring."));
    box.setInformativeText(informativeText);
    QPushButton *retry = box.addButton(QObject::tr("Try Again"), QMessageBox::AcceptRole);
    // Stays null when going on without encryption is not on offer, so the button does not exist at
    // all instead of being shown disabled.
    QPushButton *plain = allowUnencrypted
        ? box.addButton(QObject::tr("Continue Without Encryption"), QMessageBox::DestructiveRole)
        : nullptr;
    box.addButton(QObject::tr("Quit"), QMessageBox::RejectRole);
    box.exec();
    // The null test comes first because clickedButton() may itself be null. Without it, a box
    // closed without a button would match a null plain and be taken as consent to drop encryption.
    if (plain && box.clickedButton() == plain)
        return KeyChoice::ContinueWithoutEncryption;
    // Whatever is not "Try Again" ends as Quit, including closing the box.
    return box.clickedButton() == retry ? KeyChoice::TryAgain : KeyChoice::Quit;
}

bool DialogStartupPrompter::askChooseOtherStorage(const QString &libraryRoot)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Critical);
    box.setWindowTitle(QObject::tr("Database Initialization Error"));
    box.setText(QObject::tr("Failed to initialize database."));
    box.setInformativeText(QObject::tr("The database directory may be write-protected or unavailable.\n\nCurrent path: "
                              "%1\n\nWould you like to choose a different storage location?")
                               .arg(libraryRoot));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape and the window's close button count as No, since QMessageBox takes the only button
    // with the No role as its escape button.
    return box.exec() != QMessageBox::No;
}

QString DialogStartupPrompter::chooseFolder(const QString &caption, const QString &startIn)
{
    // Qt's dialog reads its store when it is made (checked then by the settings guard)
    // and again when it goes, however long it was open: checked before that too.
    QString chosen;
    {
        QFileDialog dialog(nullptr, caption, startIn);
        dialog.setFileMode(QFileDialog::Directory);
        // DontResolveSymlinks keeps the path as the user picked it, so a folder reached through a
        // link is stored under the link's name and not its target.
        dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().constFirst();
        // Has to be the last statement of this block: the dialog is destroyed at the closing brace
        // directly after it. The chosen path lives outside the block and so outlasts the dialog.
        SettingsFile::recheckQtStore();
    }
    return chosen;
}

StartupPrompter::MissingChoice DialogStartupPrompter::askLibraryNotFound(const QString &root)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(QObject::tr("Library Not Found"));
    box.setText(QObject::tr("Tolvan cannot find your library in %1.").arg(native(root)));
    box.setInformativeText(QObject::tr("If it is on an external drive, connect the drive and click \"Try Again\". If the "
                              "drive now has another name or letter, choose the folder where the library is now."));
    QPushButton *retry = box.addButton(QObject::tr("Try Again"), QMessageBox::AcceptRole);
    QPushButton *choose = box.addButton(QObject::tr("Choose Folder…"), QMessageBox::ActionRole);
    QPushButton *fresh = box.addButton(QObject::tr("Start a New Library"), QMessageBox::DestructiveRole);
    box.addButton(QObject::tr("Quit"), QMessageBox::RejectRole);
    // Enter repeats the search, which changes nothing, and does not trigger the choice that leads
    // to an empty library.
    box.setDefaultButton(retry);
    box.exec();
    if (box.clickedButton() == retry)
        return MissingChoice::TryAgain;
    if (box.clickedButton() == choose)
        return MissingChoice::ChooseFolder;
    if (box.clickedButton() == fresh)
        return MissingChoice::StartNewLibrary;
    return MissingChoice::Quit;
}

// No button is preselected, so the user has to answer deliberately. Escape gives No, and callers
// must treat false as "change nothing".
bool DialogStartupPrompter::askYesNo(const QString &title, const QString &text)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(title);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::NoButton);
    return box.exec() == QMessageBox::Yes;
}

bool DialogStartupPrompter::askOpenExistingLibrary(const QString &newRoot, const QString &oldRoot)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(QObject::tr("Moving Library"));
    box.setText(QObject::tr("There is already a Tolvan library in %1.").arg(native(newRoot)));
    box.setInformativeText(QObject::tr("Open that library instead? Your current library stays in %1.").arg(native(oldRoot)));
    QPushButton *open = box.addButton(QObject::tr("Open That Library"), QMessageBox::AcceptRole);
    box.addButton(QObject::tr("Keep the Current Library"), QMessageBox::RejectRole);
    box.exec();
    // Closing the box counts as keeping the current library, because only a click on the open
    // button gives true.
    return box.clickedButton() == open;
}

void DialogStartupPrompter::beginMoveProgress(const QString &newRoot)
{
    // A second begin without an end in between replaces the old dialog and does not leak it.
    delete m_progress;
    m_progress = new Progress;
    QProgressDialog &d = m_progress->dialog;
    d.setLabelText(QObject::tr("Moving your library to %1…").arg(native(newRoot)));
    d.setCancelButtonText(QObject::tr("Cancel"));
    // The scale must match moveProgressValue, which returns 1000 for a finished copy. Byte counts
    // cannot be used directly, as the dialog takes int values and a library may exceed 2 GB.
    d.setRange(0, 1000);
    d.setWindowTitle(QObject::tr("Moving Library"));
    d.setWindowModality(Qt::ApplicationModal);
    // Shows the dialog at once; by default QProgressDialog first waits to see whether the work
    // will take long.
    d.setMinimumDuration(0);
    // With auto close and auto reset on, reaching 1000 would hide and reset the dialog while the
    // copy may still be running. It stays until endMoveProgress deletes it.
    d.setAutoClose(false);
    d.setAutoReset(false);
    d.setValue(0);
    d.show();
}

// Called from the copy's progress callback on the main thread, so this is where the dialog gets to
// repaint and to receive clicks during the copy. Without a dialog it returns true, which lets the
// copy go on.
bool DialogStartupPrompter::setMoveProgress(int value)
{
    if (!m_progress)
        return true;
    m_progress->dialog.setValue(value);
    // Events are handled before the cancel flag is read, so a click on Cancel that is already
    // waiting stops the copy in this very call and not one step later.
    QCoreApplication::processEvents();
    return !m_progress->dialog.wasCanceled();
}

void DialogStartupPrompter::endMoveProgress()
{
    delete m_progress;
    // Resetting the pointer keeps a later setMoveProgress or the destructor from touching the
    // deleted dialog.
    m_progress = nullptr;
}

// ---------------------------------------------------------------------------
// Start-up steps

namespace LibraryStartup {

// Gives the library folder for a storage folder, adding "Tolvan" unless the path already ends in
// it: "/data" gives "/data/Tolvan", while "/data/tolvan/" gives "/data/tolvan". A result can be
// passed in again and comes back unchanged, so the user may pick either the library folder or its
// parent.
QString libraryRootFor(const QString &storageDirectory)
{
    // Cleaning comes first because QFileInfo::fileName() is empty for a path with a trailing
    // slash, and the name test would then append a second "Tolvan".
    const QString clean = QDir::cleanPath(storageDirectory);
    if (QFileInfo(clean).fileName().compare(QLatin1String("Tolvan"), Qt::CaseInsensitive) == 0)
        return clean;
    return QDir(clean).filePath(QStringLiteral("Tolvan"));
}

QString recordsDirFor(const QString &libraryRoot)
{
    return QDir(libraryRoot).filePath(QStringLiteral("Records"));
}

// The file name comes from LibraryMove, so the database opened here and the one that a move copies
// cannot drift apart.
QString databasePathFor(const QString &libraryRoot)
{
    return QDir(libraryRoot).filePath(LibraryMove::databaseFileName());
}

FileState databaseFileState(const QString &path)
{
    // A named pipe in the database's place would hold this read, and the start, for ever.
    const int fd = PrivateFiles::openRegular(path, O_RDONLY, true);
    QFile file;
    if (fd < 0)
        return FileState::Missing;
    // With AutoCloseHandle the QFile closes the descriptor once it is open. When open() fails,
    // QFile has not taken it over, so it is closed by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return FileState::Missing;
    }
    // Sixteen bytes are enough for the 15 characters compared below. A shorter file, say one of 10
    // bytes, cannot match and is reported as encrypted.
    const QByteArray head = file.read(16);
    // An empty file is what SQLite makes of a new database: plain, not encrypted.
    if (head.isEmpty() && file.size() == 0)
        return FileState::Plain;
    return head.startsWith("SQLite format 3") ? FileState::Plain : FileState::Encrypted;
}

// Multiplies before dividing, as done / total in integers would stay 0 until the very end. For
// 1,500,000 of 4,000,000 bytes the result is 1,500,000,000 / 4,000,000 = 375.
int moveProgressValue(qint64 done, qint64 total)
{
    // Avoids a division by zero when there are no bytes to copy; such a copy counts as complete.
    if (total < 1)
        return 1000;
    return int(done * 1000 / total);
}

// Of the four outcomes only InUse leaves the switch and reaches the message below; the other three
// let start-up go on, whether or not a lock is really held. A caller that needs to know must ask
// the lock itself.
bool claimLibrary(LibraryLock &lock, const QString &root, StartupPrompter &prompter)
{
    switch (lock.acquire(root)) {
    case LibraryLock::Locked:
    case LibraryLock::Missing:
        return true;
    case LibraryLock::Unsupported:
        logLine(Logger::WARNING, QStringLiteral("startup: the library folder cannot be locked (%1), so a second program "
                                                "on the same library would not be stopped: %2")
                                     .arg(lock.lastError(), Logger::folderTag(root)));
        return true;
    case LibraryLock::InUse:
        break;
    }
    logLine(Logger::CRITICAL,
            QStringLiteral("startup: the library is in use by another Tolvan program, nothing was opened: %1")
                .arg(Logger::folderTag(root)));
    prompter.showMessage(StartupPrompter::Severity::Critical, QObject::tr("Library in Use"),
                         QObject::tr("The library in %1 is in use by another Tolvan program.").arg(native(root)),
                         QObject::tr("Quit the other Tolvan program, or give this one another storage folder, "
                                     "then start Tolvan again."));
    return false;
}

KeySource keychainKeySource()
{
    // The flag selects between two keychain calls, so a caller passing false cannot cause a new
    // key to be stored.
    return [](bool mayCreate) { return mayCreate ? retrieveOrCreateDbKey() : retrieveDbKey(); };
}

// Repeats the question until a key is read or the user gives up. key is written only on result 0
// and keeps its old value otherwise. mayCreate is handed to the key source on every retry, so a
// retry has no more rights than the first attempt had.
int askForKeychainKey(const QString &message, bool allowUnencrypted, bool mayCreate, QString &key,
                      StartupPrompter &prompter, const KeySource &keys)
{
    const QString hint = allowUnencrypted
        ? QObject::tr("Click \"Try Again\" if you dismissed the system keyring prompt by mistake. \"Continue Without "
             "Encryption\" opens your library unencrypted and turns encryption off in Settings.")
        : QObject::tr("Click \"Try Again\" if you dismissed the system keyring prompt by mistake, or \"Quit\" to exit.");
    for (;;) {
        const StartupPrompter::KeyChoice choice = prompter.askKeyNotFound(message + QStringLiteral("\n\n") + hint,
                                                                          allowUnencrypted);
        // The answer counts only if it was offered. A prompter that returns it anyway, with
        // allowUnencrypted false, falls through to the next test and gets 1, quit.
        if (choice == StartupPrompter::KeyChoice::ContinueWithoutEncryption && allowUnencrypted)
            return 2;
        if (choice != StartupPrompter::KeyChoice::TryAgain)
            return 1;
        const QString read = keys(mayCreate);
        // An empty string is the key source's sign of failure, so the question is asked again.
        if (!read.isEmpty()) {
            key = read;
            return 0;
        }
    }
}

OpenedLibrary::~OpenedLibrary()
{
    KeyMemory::wipe(key);
}

// Decides from the file on disk whether an existing key is needed, and only then looks at the
// setting. An encrypted file needs its key even if the user has turned encryption off. A plain or
// missing file needs one only if encryption is on. Leaving early destroys lib, which wipes the key
// read so far.
bool openLibraryDatabase(AppSettings *settings, QString &storageDirectory, DatabaseManager &database,
                         StartupPrompter &prompter, const KeySource &keys, OpenedLibrary *opened)
{
    OpenedLibrary lib;
    // Derives all three paths from storageDirectory together, so they cannot end up pointing to
    // different libraries. Must be called again whenever storageDirectory changes.
    auto locate = [&] {
        lib.root = libraryRootFor(storageDirectory);
        lib.recordsDir = recordsDirFor(lib.root);
        lib.databasePath = databasePathFor(lib.root);
    };
    registerQSQLCipherDriver();
    locate();

    const bool consent = settings->dbEncryptionEnabled();
    if (databaseFileState(lib.databasePath) == FileState::Encrypted) {
        logLine(Logger::INFO, QStringLiteral("main: DB is encrypted, retrieving keychain key"));
        // Never a new key here: it could not open this file.
        lib.key = keys(false);
        // allowUnencrypted and mayCreate are both false: without the existing key this file cannot
        // be read, so the user can only retry or quit.
        if (lib.key.isEmpty()
            && askForKeychainKey(QObject::tr("Your database is encrypted and cannot be opened without the key."), false,
                                 false, lib.key, prompter, keys)
                   != 0)
            return false;
        // The user has turned encryption off but the file is still encrypted, so it is converted
        // now that the key is at hand.
        if (!consent) {
            logLine(Logger::INFO, QStringLiteral("main: encryption disabled in settings — decrypting DB to plaintext"));
            // After a successful conversion the key has no further use and is wiped. On failure it
            // is kept, because init() below still needs it to open the encrypted file, and the
            // setting is switched back on to agree with that file.
            if (DatabaseManager::decryptToPlaintext(lib.databasePath, lib.key)) {
                KeyMemory::wipe(lib.key);
            } else {
                prompter.showMessage(StartupPrompter::Severity::Warning, QObject::tr("Decryption Failed"),
                                     QObject::tr("Could not decrypt the database. Encryption will remain enabled."));
                settings->setDbEncryptionEnabled(true);
            }
        }
    } else if (consent) {
        logLine(Logger::INFO,
                QStringLiteral("main: encryption enabled in settings — retrieving keychain key for migration"));
        // The file is plain or does not exist yet, so a new key locks nobody out and may be
        // created.
        lib.key = keys(true);
        if (lib.key.isEmpty()) {
            const int choice = askForKeychainKey(QObject::tr("Keyring access may have been revoked or the key deleted."),
                                                 true, true, lib.key, prompter, keys);
            if (choice == 1)
                return false;
            // The key is still empty here, and init() receives it that way. Turning the setting
            // off keeps the next start from asking for a key again.
            if (choice == 2) {
                logLine(Logger::WARNING,
                        QStringLiteral("main: no keychain key — the user chose to continue without encryption"));
                settings->setDbEncryptionEnabled(false);
            }
        }
    }

    // Each pass tries one folder. The loop ends with an open database, or with false when the user
    // declines or cancels the folder chooser.
    for (;;) {
        // Needed on every pass, since the previous one may have changed storageDirectory.
        locate();
        logLine(Logger::INFO, QStringLiteral("Attempting to open database at: %1").arg(lib.databasePath));
        if (database.init(lib.databasePath, lib.key))
            break;
        logLine(Logger::CRITICAL, QStringLiteral("Failed to open database at: %1").arg(lib.databasePath));
        if (!prompter.askChooseOtherStorage(lib.root)) {
            logLine(Logger::CRITICAL,
                    QStringLiteral("User declined to select new storage directory. Application exiting."));
            return false;
        }
        const QString chosen = prompter.chooseFolder(
            QObject::tr("Select Storage Directory"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        if (chosen.isEmpty()) {
            logLine(Logger::CRITICAL, QStringLiteral("User cancelled directory selection. Application exiting."));
            return false;
        }
        // Stored before the retry, so the choice is in the settings even if the new folder fails
        // as well; the next pass then asks again.
        settings->setStorageDirectory(chosen);
        logLine(Logger::INFO, QStringLiteral("User selected new storage directory: %1").arg(Logger::folderTag(chosen)));
        storageDirectory = chosen;
    }

    // Runs only after init() has succeeded, so leftovers are not removed while the database itself
    // could not be opened.
    DatabaseManager::removeSwapLeftovers(lib.databasePath);
    // A library copied by a move or made by an earlier version may be open to others.
    const int narrowed = PrivateFiles::narrowTree(lib.root);
    if (narrowed > 0)
        logLine(Logger::INFO, QStringLiteral("startup: %1 item(s) in the library were open to other users; "
                                             "now only their owner may use them")
                                  .arg(narrowed));
    // Callers that do not need the paths and the key may pass null.
    if (opened)
        *opened = lib;
    return true;
}

// The steps build on each other: clean-up and the interrupted swap come before the search for the
// library, and the search comes before the move, because it may change storageDirectory and with
// it the folder the move copies from. Only quitting at the "Library Not Found" question gives
// false. A move that fails or is cancelled still returns true, and start-up goes on with the old
// folder.
bool runPendingLibraryMove(AppSettings *settings, QString &storageDirectory, StartupPrompter &prompter)
{
    // 1. What an earlier move left of the old library; the library in use is never removed.
    const QString cleanup = settings->moveCleanupDirectory();
    if (!cleanup.isEmpty()) {
        // Both sides are cleaned so that a different spelling of the same folder is recognised.
        // With a clean-up entry of "/data/Tolvan/" and the storage folder "/data", both become
        // "/data/Tolvan" and nothing is deleted.
        if (QDir::cleanPath(cleanup) != QDir::cleanPath(libraryRootFor(storageDirectory)))
            LibraryMove::deleteLibrary(cleanup);
        // Cleared even when the deletion was skipped, so the entry cannot come into play on a
        // later start.
        settings->clearMoveCleanupDirectory();
    }

    // 2. An interrupted encryption change.
    DatabaseManager::recoverInterruptedSwap(databasePathFor(libraryRootFor(storageDirectory)));

    // 3. The library must be where the settings say.
    for (;;) {
        const QString root = libraryRootFor(storageDirectory);
        // Without a custom folder a missing library is normal, as on a first start, so the user is
        // asked only if the settings name a folder.
        if (LibraryMove::hasLibrary(root) || !settings->hasCustomStorageDirectory())
            break;
        logLine(Logger::WARNING, QStringLiteral("startup: no library in %1").arg(Logger::folderTag(root)));
        const StartupPrompter::MissingChoice choice = prompter.askLibraryNotFound(root);
        if (choice == StartupPrompter::MissingChoice::TryAgain)
            continue;
        // Nothing is created here. Leaving the loop lets the later steps run with this root
        // although it has no library; answering No brings the first question back.
        if (choice == StartupPrompter::MissingChoice::StartNewLibrary) {
            if (prompter.askYesNo(QObject::tr("Start a New Library"),
                                  QObject::tr("Start a new, empty library in %1?\n\nYour existing library is not deleted. To "
                                     "use it again later, choose its folder in Settings.")
                                      .arg(native(root)))) {
                logLine(Logger::INFO,
                        QStringLiteral("startup: the user started a new library in %1").arg(Logger::folderTag(root)));
                break;
            }
            continue;
        }
        // Cancelling the chooser, or refusing to start an empty library in the chosen folder,
        // returns to the question with the settings untouched.
        if (choice == StartupPrompter::MissingChoice::ChooseFolder) {
            const QString chosen =
                prompter.chooseFolder(QObject::tr("Choose the Folder of Your Library"), QFileInfo(root).path());
            if (chosen.isEmpty())
                continue;
            // The test uses the library folder derived from the choice, so picking either "/data"
            // or "/data/Tolvan" finds a library in "/data/Tolvan".
            if (!LibraryMove::hasLibrary(libraryRootFor(chosen))
                && !prompter.askYesNo(QObject::tr("No Library Here"),
                                      QObject::tr("There is no Tolvan library in %1. Start a new, empty library there?")
                                          .arg(native(chosen))))
                continue;
            settings->setStorageDirectory(chosen);
            logLine(Logger::INFO, QStringLiteral("startup: library folder chosen: %1").arg(Logger::folderTag(chosen)));
            storageDirectory = chosen;
            break;
        }
        // Only Quit gets this far; the other answers have continued or left the loop above.
        logLine(Logger::CRITICAL, QStringLiteral("startup: library not found and the user quit"));
        return false;
    }

    // 4. A requested move.
    const QString pending = settings->pendingStorageDirectory();
    if (pending.isEmpty())
        return true;
    // Taken after the search above, so a folder chosen there is the source of the copy.
    const QString oldRoot = libraryRootFor(storageDirectory);
    const QString newRoot = libraryRootFor(pending);
    logLine(Logger::INFO, QStringLiteral("startup: moving the library from %1 to %2")
                              .arg(Logger::folderTag(oldRoot), Logger::folderTag(newRoot)));

    prompter.beginMoveProgress(newRoot);
    const LibraryMove::CopyResult result =
        LibraryMove::copyLibrary(oldRoot, newRoot, [&prompter](qint64 done, qint64 total) {
            // Passes the dialog's answer on to the copy: false after a click on Cancel makes it
            // stop.
            return prompter.setMoveProgress(moveProgressValue(done, total));
        });
    // The dialog goes before the result is handled, so that the messages below do not appear on
    // top of a finished progress display.
    prompter.endMoveProgress();
    const QString size = QLocale().formattedDataSize(result.bytesTotal, 2);

    using Severity = StartupPrompter::Severity;
    switch (result.status) {
    case LibraryMove::Ok: {
        // The order protects the library: the settings first name the new folder and are forced to
        // disk, and only then is the old copy deleted. If the program stops during the deletion,
        // the next start already uses the new folder, and its clean-up step can remove the rest of
        // oldRoot.
        settings->finishStorageMove(pending, oldRoot);
        // The new location must be on disk before the only other copy goes.
        FileSync::syncFile(settings->fileName());
        // The directory is synced as well, because on POSIX systems a file's directory entry is
        // stored separately from its contents.
        FileSync::syncDirectory(QFileInfo(settings->fileName()).absolutePath());
        storageDirectory = pending;
        const int left = LibraryMove::deleteLibrary(oldRoot);
        settings->clearMoveCleanupDirectory();
        logLine(Logger::INFO, QStringLiteral("startup: library moved (%1 file(s), %2 left behind)")
                                  .arg(result.filesCopied)
                                  .arg(left));
        // Files left behind do not undo the move, as the new library is complete; the user is only
        // told where they are. tr() fills in %Ln from left, and arg() the two paths.
        if (left > 0)
            prompter.showMessage(Severity::Warning, QObject::tr("Library Moved"),
                                 QObject::tr("Your library is now in %1, but %Ln file(s) could not be deleted from %2. "
                                             "You can delete them yourself.",
                                             nullptr, left)
                                     .arg(native(newRoot), native(oldRoot)));
        break;
    }
    case LibraryMove::NoLibrary:
    case LibraryMove::SameFolder:
        // There is nothing to copy, so the move is only a change of setting. This happens, for
        // example, when "/data" is to be moved to "/data/Tolvan", as both give the same library
        // folder. The empty second argument names no old folder to clean up.
        settings->finishStorageMove(pending, QString());
        storageDirectory = pending;
        break;
    case LibraryMove::TargetHasLibrary:
        if (prompter.askOpenExistingLibrary(newRoot, oldRoot)) {
            // Again no folder for clean-up is given: the user was promised that the current
            // library stays where it is.
            settings->finishStorageMove(pending, QString());
            storageDirectory = pending;
        } else {
            // Drops the request, so the same question does not come back at the next start.
            // storageDirectory is left alone here and in the cases below, so the old library is
            // opened.
            settings->cancelStorageMove();
        }
        break;
    case LibraryMove::TargetInsideLibrary:
        settings->cancelStorageMove();
        prompter.showMessage(Severity::Warning, QObject::tr("Moving Library"),
                             QObject::tr("%1 is inside the library's own folder. Your library stays in %2.")
                                 .arg(native(newRoot), native(oldRoot)));
        break;
    case LibraryMove::NotEnoughSpace:
        settings->cancelStorageMove();
        prompter.showMessage(Severity::Warning, QObject::tr("Moving Library"),
                             QObject::tr("There is not enough free space in %1: the library needs %2. Your library stays in %3.")
                                 .arg(native(newRoot), size, native(oldRoot)));
        break;
    case LibraryMove::Cancelled:
        settings->cancelStorageMove();
        prompter.showMessage(Severity::Information, QObject::tr("Moving Library"),
                             QObject::tr("The move was cancelled. Your library stays in %1.").arg(native(oldRoot)));
        break;
    case LibraryMove::Failed:
        settings->cancelStorageMove();
        logLine(Logger::CRITICAL, QStringLiteral("startup: library move failed: %1").arg(result.error));
        prompter.showMessage(Severity::Critical, QObject::tr("Moving Library"),
                             QObject::tr("Your library could not be moved to %1. It stays in %2.\n\n%3")
                                 .arg(native(newRoot), native(oldRoot), result.error));
        break;
    }
    return true;
}

} // namespace LibraryStartup
