#pragma once

#include <QString>

#include <functional>

class AppSettings;
class DatabaseManager;
class LibraryLock;

// Every question and notice of the library steps of start-up goes through this
// interface: the program shows message boxes, tests answer from a script.
class StartupPrompter
{
public:
    virtual ~StartupPrompter() = default;

    enum class Severity { Information, Warning, Critical };
    virtual void showMessage(Severity severity, const QString &title, const QString &text,
                             const QString &informativeText = QString()) = 0;

    // "Encryption Key Not Found".
    enum class KeyChoice { TryAgain, ContinueWithoutEncryption, Quit };
    virtual KeyChoice askKeyNotFound(const QString &informativeText, bool allowUnencrypted) = 0;

    // "Database Initialization Error": true to choose another storage folder.
    virtual bool askChooseOtherStorage(const QString &libraryRoot) = 0;
    // Folder chooser; empty when cancelled.
    virtual QString chooseFolder(const QString &caption, const QString &startIn) = 0;

    // "Library Not Found".
    enum class MissingChoice { TryAgain, ChooseFolder, StartNewLibrary, Quit };
    virtual MissingChoice askLibraryNotFound(const QString &root) = 0;
    // A Yes/No question without a default button.
    virtual bool askYesNo(const QString &title, const QString &text) = 0;
    // "There is already a Tolvan library in ...": true for "Open That Library".
    virtual bool askOpenExistingLibrary(const QString &newRoot, const QString &oldRoot) = 0;

    // The move's progress dialog (0..1000); setMoveProgress returns false once cancelled.
    virtual void beginMoveProgress(const QString &newRoot) = 0;
    virtual bool setMoveProgress(int value) = 0;
    virtual void endMoveProgress() = 0;
};

// The real dialogs (modal, without a parent window).
class DialogStartupPrompter : public StartupPrompter
{
public:
    DialogStartupPrompter();
    ~DialogStartupPrompter() override;

    void showMessage(Severity severity, const QString &title, const QString &text,
                     const QString &informativeText) override;
    KeyChoice askKeyNotFound(const QString &informativeText, bool allowUnencrypted) override;
    bool askChooseOtherStorage(const QString &libraryRoot) override;
    QString chooseFolder(const QString &caption, const QString &startIn) override;
    MissingChoice askLibraryNotFound(const QString &root) override;
    bool askYesNo(const QString &title, const QString &text) override;
    bool askOpenExistingLibrary(const QString &newRoot, const QString &oldRoot) override;
    void beginMoveProgress(const QString &newRoot) override;
    bool setMoveProgress(int value) override;
    void endMoveProgress() override;

private:
    struct Progress;
    Progress *m_progress = nullptr;
};

// Library steps of start-up: the pending move and opening the database.
namespace LibraryStartup {

QString libraryRootFor(const QString &storageDirectory);
QString recordsDirFor(const QString &libraryRoot);
QString databasePathFor(const QString &libraryRoot);

// A readable database file that starts with "SQLite format 3", or is empty, is
// plain; any other existing readable file is encrypted. What is not a regular file
// (a named pipe, whose read would wait for ever) counts as missing.
enum class FileState { Missing, Plain, Encrypted };
FileState databaseFileState(const QString &path);

// Value of the move's progress dialog for the bytes done of total.
int moveProgressValue(qint64 done, qint64 total);

// Holds the library folder at root for this run. False when another program
// holds it: the user has been told, and nothing of the library may be opened.
// A folder that does not exist yet, or a file system without locks (logged),
// passes unlocked; the caller claims again once the library is open.
bool claimLibrary(LibraryLock &lock, const QString &root, StartupPrompter &prompter);

// Reads the keychain; mayCreate is false for an encrypted database.
using KeySource = std::function<QString(bool mayCreate)>;
KeySource keychainKeySource();

// Finishes an earlier move's clean-up, puts back an interrupted swap, makes sure
// the library is there and carries out a requested move. storageDirectory comes
// in from the settings and goes out as the folder to use. False: the user quit.
bool runPendingLibraryMove(AppSettings *settings, QString &storageDirectory, StartupPrompter &prompter);

struct OpenedLibrary
{
    OpenedLibrary() = default;
    OpenedLibrary(const OpenedLibrary &) = default;
    OpenedLibrary &operator=(const OpenedLibrary &) = default;
    // The key's characters are cleared by the last holder that goes.
    ~OpenedLibrary();

    QString root;
    QString recordsDir;
    QString databasePath;
    QString key;
};

// Settles the key and encryption state, then opens the database in a loop that
// lets the user choose another storage folder. False: the user quit.
bool openLibraryDatabase(AppSettings *settings, QString &storageDirectory, DatabaseManager &database,
                         StartupPrompter &prompter, const KeySource &keys, OpenedLibrary *opened);

// 0: a key was read into key; 1: quit; 2: continue without encryption.
int askForKeychainKey(const QString &message, bool allowUnencrypted, bool mayCreate, QString &key,
                      StartupPrompter &prompter, const KeySource &keys);

} // namespace LibraryStartup
