#include "Utils/SettingsFile.h"
#include "Utils/SettingsFile_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>
#include <QWidget>

#include <algorithm>

#include <sys/stat.h>

// The settings guard: the stores it found at start, the copies Qt reads them from, and
// the checks before each later read of a store's file by Qt, the program's own readers
// and Qt's (its file dialog, a QML Settings object).
namespace {

using SettingsFileDetail::clean;
using SettingsFileDetail::logWarning;
using SettingsFileDetail::rewrite;

QString copyFolderBase()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return (runtime.isEmpty() ? QDir::tempPath() : runtime) + QStringLiteral("/tolvan-settings-XXXXXX");
}

// What a store's file was when the guard last found it clean: Qt reads it again
// whenever its size or time changes, and so must the guard.
struct FileStamp
{
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileStamp &o) const
    {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size
               && modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec
               && changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

FileStamp stampOf(const QString &path)
{
    struct stat st{};
    FileStamp stamp;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.modified = st.st_mtim;
    stamp.changed = st.st_ctim;
    return stamp;
}

// A settings file the guard checks before Qt reads it: the program's two stores (the
// application's default one, its model group text only, and the INI store of its
// preferences), Qt's own store (the state of its file dialogs), and any other file Qt
// reads for an object it makes (a QML Settings object's).
struct Store
{
    QSettings::Format format;
    QString organisation;
    QString application; // none for an organisation's file, as Qt's own store is
    QString textOnlyGroup;
    // Opened by its names, in the user folder Qt's path table gives for its format: the
    // stores' files move to the guard's copies together, format by format.
    bool openedByName = false;
    bool qtOwn = false; // Qt's own store, not the program's
};

QString extension(QSettings::Format format)
{
    return format == QSettings::NativeFormat ? QStringLiteral(".conf") : QStringLiteral(".ini");
}

// Where the store's file is in a folder of user settings, as Qt's XDG rule places it.
QString storeFile(const Store &store, const QString &folder)
{
    const QString name = store.application.isEmpty() ? store.organisation
                                                     : store.organisation + QLatin1Char('/') + store.application;
    return QDir::cleanPath(folder + QLatin1Char('/') + name + extension(store.format));
}

QString userFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

const Store kQtStore{QSettings::NativeFormat, QStringLiteral("QtProject"), QString(), QString(), true, true};

// The guard's folder: its copies, and the empty place Qt's system settings folder points
// to. Its own (owner-only), and it goes with the process.
QTemporaryDir &guardFolder()
{
    static QTemporaryDir folder(copyFolderBase());
    return folder;
}

// The settings files the guard found, checked again before every later read.
struct GuardedStore
{
    Store store;
    QString userFile; // where the user's file is
    QString file;     // what this process reads: the user's file, or the guard's copy
    FileStamp clean;  // the file as last found clean
    bool checked = false;
    // A store is read from the guard's copy while the guard's folder stands: Qt reads
    // only what the guard checked, however fast another program replaces the user's
    // file, and what Qt writes to the copy goes on to the user's file (while saved).
    bool copied = false;
    bool saved = true;
    FileStamp userSeen; // the user's file as last copied, or written from the copy
    FileStamp copyMade; // the copy as the guard last left it
    QByteArray copyText; // and what it held then
};

struct Guarded
{
    QMutex mutex;
    std::vector<GuardedStore> stores;
};

Guarded &guarded()
{
    static Guarded g;
    return g;
}

// The folder of the guard's copies. An empty path would send Qt back to the user's
// file: a folder that is never made stands in for one that could not be.
QString copyFolder()
{
    QTemporaryDir &folder = guardFolder();
    return folder.isValid() ? folder.path() : QDir::tempPath() + QStringLiteral("/tolvan-settings-unavailable");
}

// Where this process reads the store from now on: a copy of what the guard kept, in the
// guard's folder, so that nothing written reaches the user's file. A copy that cannot be
// written leaves the store empty.
void writeCopy(GuardedStore &entry, const QString &folder, const QByteArray &kept)
{
    // A file of no store keeps its place under the folder by its own path.
    const QString copy = entry.store.organisation.isEmpty()
                             ? QDir::cleanPath(folder + QStringLiteral("/files") + entry.userFile)
                             : storeFile(entry.store, folder);
    entry.file = copy;
    entry.checked = false;
    QString error;
    if (!guardFolder().isValid() || !QDir().mkpath(QFileInfo(copy).absolutePath()) || !rewrite(copy, kept, &error))
        logWarning(QStringLiteral("Settings: no copy of %1 could be made; this run starts from its defaults")
                       .arg(QFileInfo(copy).fileName()));
    else
        logWarning(QStringLiteral("Settings: %1 is read from a cleaned copy this run; changes are not saved")
                       .arg(QFileInfo(copy).fileName()));
}

// From now on this process reads the store from a copy (writeCopy). A store opened by
// its names is found through Qt's path table, which holds one user folder for each
// format: the format's folder becomes the guard's, and every other store of the format
// still read from the user's file is read from a cleaned copy there too (the program's
// own default store and Qt's, whose file dialogs read it, share a format).
void useCopy(Guarded &g, GuardedStore &entry, const QByteArray &kept)
{
    const QString path = copyFolder();
    writeCopy(entry, path, kept);
    if (!entry.store.openedByName)
        return;
    QSettings::setPath(entry.store.format, QSettings::UserScope, path);
    for (GuardedStore &other : g.stores) {
        if (&other == &entry || !other.store.openedByName || other.store.format != entry.store.format
            || other.file != other.userFile)
            continue;
        QByteArray otherKept;
        clean(other.userFile, other.store.textOnlyGroup, &otherKept);
        writeCopy(other, path, otherKept);
    }
}

// The file of a store checked now, under the guard's lock: cleaned when it changed
// since it was last found clean; sent to a copy (as at start) when it cannot be.
bool recheckStore(GuardedStore &entry)
{
    const FileStamp now = stampOf(entry.file);
    if (entry.checked && now == entry.clean)
        return true;
    QByteArray kept;
    if (clean(entry.file, entry.store.textOnlyGroup, &kept) < 0) {
        if (entry.file != entry.userFile)
            return false;
        useCopy(guarded(), entry, kept);
        return false;
    }
    entry.clean = stampOf(entry.file);
    entry.checked = true;
    return true;
}

QByteArray readOwnFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The store's copy, as the guard checked it.
bool writeStoreCopy(GuardedStore &entry, const QByteArray &kept)
{
    QString error;
    const bool written = QDir().mkpath(QFileInfo(entry.file).absolutePath()) && rewrite(entry.file, kept, &error);
    if (!written)
        logWarning(QStringLiteral("Settings: no copy of %1 could be made: %2").arg(QFileInfo(entry.file).fileName(), error));
    entry.copyMade = stampOf(entry.file);
    entry.copyText = kept;
    return written;
}

// A store's values as Qt reads them from text the guard checked or Qt wrote, read from a
// file of their own (Qt keeps what it read of a file while its size and time stay).
QVariantMap storeValues(const QByteArray &text)
{
    static int reads = 0;
    const QString file = copyFolder() + QStringLiteral("/.merge-%1").arg(++reads);
    QString error;
    QVariantMap values;
    if (!rewrite(file, text, &error, true))
        return values;
    {
        const QSettings settings(file, QSettings::IniFormat);
        for (const QString &key : settings.allKeys())
            values.insert(key, settings.value(key));
    }
    QFile::remove(file);
    return values;
}

QByteArray storeText(const QVariantMap &values)
{
    static int writes = 0;
    const QString file = copyFolder() + QStringLiteral("/.merged-%1").arg(++writes);
    {
        QSettings settings(file, QSettings::IniFormat);
        for (auto it = values.begin(); it != values.end(); ++it)
            settings.setValue(it.key(), it.value());
        settings.sync();
    }
    const QByteArray text = readOwnFile(file);
    QFile::remove(file);
    return text;
}

// What another program wrote to the user's file, with what Qt changed in the copy since
// the guard last left it (was) over it: each value Qt set or removed, as Qt's own write of
// a file merges its changes into what the file holds.
QByteArray mergedStore(const QByteArray &was, const QByteArray &now, const QByteArray &theirs)
{
    const QVariantMap before = storeValues(was);
    const QVariantMap after = storeValues(now);
    QVariantMap merged = storeValues(theirs);
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (!after.contains(it.key()))
            merged.remove(it.key());
    }
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (!before.contains(it.key()) || before.value(it.key()) != it.value())
            merged.insert(it.key(), it.value());
    }
    return storeText(merged);
}

// What Qt wrote to the store's copy since the guard last left it reaches the user's file.
// The file is read and written under its lock, as Qt writes it: what another program
// wrote since the guard last saw the file is kept beneath Qt's changes, and comes into
// the copy too.
void publishStore(GuardedStore &entry)
{
    if (!entry.copied || !entry.saved)
        return;
    const FileStamp now = stampOf(entry.file);
    if (now == entry.copyMade)
        return;
    entry.copyMade = now;
    const QByteArray ours = readOwnFile(entry.file);
    QString error;
    if (!QDir().mkpath(QFileInfo(entry.userFile).absolutePath())) {
        logWarning(QStringLiteral("Settings: a change to %1 could not be saved: its folder could not be made")
                       .arg(QFileInfo(entry.userFile).fileName()));
        return;
    }
    QLockFile lock(entry.userFile + QStringLiteral(".lock"));
    lock.tryLock(2000);
    QByteArray merged = ours;
    QByteArray theirs;
    // One that is no regular file is replaced, as before.
    if (stampOf(entry.userFile) != entry.userSeen
        && clean(entry.userFile, entry.store.textOnlyGroup, &theirs, false) >= 0)
        merged = mergedStore(entry.copyText, ours, theirs);
    if (!rewrite(entry.userFile, merged, &error, true)) {
        logWarning(QStringLiteral("Settings: a change to %1 could not be saved: %2")
                       .arg(QFileInfo(entry.userFile).fileName(), error));
        return;
    }
    entry.userSeen = stampOf(entry.userFile);
    entry.copyText = ours;
    if (merged != ours)
        writeStoreCopy(entry, merged);
}

// The user's file, when it changed since the guard last saw it (another program, a sync
// tool, a second copy of this one), is cleaned as at start and copied again. One that
// cannot be cleaned or is no regular file is not saved to from then on.
void refreshStore(GuardedStore &entry)
{
    const FileStamp user = stampOf(entry.userFile);
    if (user == entry.userSeen)
        return;
    QByteArray kept;
    const int refused = clean(entry.userFile, entry.store.textOnlyGroup, &kept);
    const bool unreadable = user.exists && !QFileInfo(entry.userFile).isReadable();
    if ((refused < 0 || unreadable) && entry.saved) {
        entry.saved = false;
        logWarning(QStringLiteral("Settings: %1 is read from a cleaned copy this run; changes are not saved")
                       .arg(QFileInfo(entry.userFile).fileName()));
    }
    // A named pipe holds nothing: the copy keeps what it had.
    if ((refused >= 0 && !unreadable) || !kept.isEmpty())
        writeStoreCopy(entry, kept);
    entry.userSeen = stampOf(entry.userFile);
}

// The check before Qt reads or writes a store's file: for a copy, what Qt wrote goes to
// the user's file first (the user's change is kept), then what another program wrote
// comes in.
bool checkStore(GuardedStore &entry)
{
    if (!entry.copied)
        return recheckStore(entry);
    publishStore(entry);
    refreshStore(entry);
    return true;
}

// The guarded file at file (cleaned), or a store's user file while the store is read
// from a copy; null for a file the guard does not know.
GuardedStore *entryOf(Guarded &g, const QString &file)
{
    for (GuardedStore &entry : g.stores) {
        if (file == entry.file || file == entry.userFile)
            return &entry;
    }
    return nullptr;
}

bool recheckEntry(GuardedStore &entry, const QString &file)
{
    if (file == entry.file)
        return checkStore(entry);
    if (!entry.copied)
        return false; // the store lives in a copy this run: its user file is not read
    // A reader of the user's file itself (one made before the guard ran): checked in place.
    QByteArray kept;
    return entry.saved && clean(entry.userFile, entry.store.textOnlyGroup, &kept) >= 0;
}

// What Qt reads for a QML Settings object: the file given as its location, or for any
// other location (none, a remote address) the application's default store by its
// names, with the organisation's file (Qt's system folder holds nothing: the guard
// points it at its own).
QStringList settingsObjectFiles(const QObject *settings)
{
    const QUrl location = settings->property("location").toUrl();
    if (location.isLocalFile())
        return {QDir::cleanPath(location.toLocalFile())};
    if (location.scheme() == QLatin1String("qrc"))
        return {}; // built into the program
    QString folder;
    {
        Guarded &g = guarded();
        QMutexLocker lock(&g.mutex);
        for (const GuardedStore &entry : g.stores) {
            if (entry.store.qtOwn)
                folder = QFileInfo(entry.file).absolutePath();
        }
    }
    if (folder.isEmpty())
        folder = userFolder();
    const QString organisation = QCoreApplication::organizationName().isEmpty()
                                     ? QCoreApplication::organizationDomain()
                                     : QCoreApplication::organizationName();
    const Store own{QSettings::NativeFormat, organisation, QCoreApplication::applicationName(), QString()};
    return {storeFile(own, folder), storeFile({QSettings::NativeFormat, organisation, QString(), QString()}, folder)};
}

// The checks of the files Qt reads for objects it makes, not the program: Qt's deferred
// write of a QSettings (a Settings object's); a window made (Qt's file dialog reads its
// store as it is made); a Settings object's QSettings made (it has read its file, and
// decodes the values right after); and a deferred delete while such readers live (a file
// dialog writes its store back as it goes, a Settings object its last changes).
class QtReadsCheck : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::UpdateRequest:
            if (auto *settings = qobject_cast<QSettings *>(watched)) {
                // A file the guard could not clean is not read.
                if (!SettingsFile::recheckForQt(settings->fileName()))
                    return true;
                // Qt's deferred write, made here so that it reaches the user's file.
                settings->sync();
                SettingsFile::published(settings->fileName());
                return true;
            }
            break;
        case QEvent::Create:
            // Sent by the widget's constructor, before a dialog's own reads its settings.
            if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
                track(watched);
                SettingsFile::recheckQtStore();
            }
            break;
        case QEvent::ChildAdded:
            if (watched->inherits("QQmlSettings"))
                settingsObjectReads(watched);
            break;
        case QEvent::DeferredDelete:
            if (!m_readers.isEmpty()) {
                SettingsFile::recheckAll();
                // What the reader writes as it goes reaches the user's file.
                QTimer::singleShot(0, this, [] { SettingsFile::recheckAll(); });
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    void track(QObject *reader)
    {
        if (m_readers.contains(reader))
            return;
        connect(reader, &QObject::destroyed, this, [this, reader] { m_readers.remove(reader); });
        m_readers.insert(reader);
    }

    // The Settings object's new QSettings has read its file but decoded nothing yet: the
    // file is checked, then read again (readers of one file share what Qt read of it), so
    // that what the object decodes is what the guard found clean.
    void settingsObjectReads(QObject *settingsObject)
    {
        const QStringList files = settingsObjectFiles(settingsObject);
        track(settingsObject);
        if (files.isEmpty())
            return;
        for (const QString &file : files)
            SettingsFile::recheckForQt(file);
        // Qt reads a file again only when it changed since it last read it.
        if (files.size() == 1) {
            QSettings readAgain(files.constFirst(), QSettings::NativeFormat);
            readAgain.sync();
        } else {
            QSettings readAgain;
            readAgain.sync();
        }
    }

    QSet<QObject *> m_readers;
};

} // namespace

namespace SettingsFile {

bool recheck(const QString &path)
{
    if (path.isEmpty())
        return true;
    const QString file = QDir::cleanPath(path);
    Guarded &g = guarded();
    QMutexLocker lock(&g.mutex);
    GuardedStore *entry = entryOf(g, file);
    return entry ? recheckEntry(*entry, file) : true;
}

bool recheckForQt(const QString &path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char(':')))
        return true;
    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    Guarded &g = guarded();
    QMutexLocker lock(&g.mutex);
    if (GuardedStore *entry = entryOf(g, file))
        return recheckEntry(*entry, file);
    // A file no store has: guarded from now on as Qt's own store is.
    g.stores.push_back(
        {Store{QSettings::NativeFormat, QString(), QString(), QString()}, file, file, {}, false, false, true, {}, {}, {}});
    return recheckStore(g.stores.back());
}

bool recheckQtStore()
{
    Guarded &g = guarded();
    QMutexLocker lock(&g.mutex);
    for (GuardedStore &entry : g.stores) {
        if (entry.store.qtOwn)
            return checkStore(entry);
    }
    return true;
}

void recheckAll()
{
    Guarded &g = guarded();
    QMutexLocker lock(&g.mutex);
    for (GuardedStore &entry : g.stores)
        checkStore(entry);
}

void published(const QString &path)
{
    if (path.isEmpty())
        return;
    Guarded &g = guarded();
    QMutexLocker lock(&g.mutex);
    if (GuardedStore *entry = entryOf(g, QDir::cleanPath(path)))
        publishStore(*entry);
}

QString storeFilePath(QSettings::Format format, const QString &organisation, const QString &application)
{
    const Store store{format, organisation, application, QString()};
    const QString user = storeFile(store, userFolder());
    Guarded &g = guarded();
    QMutexLocker lock(&g.mutex);
    const GuardedStore *entry = entryOf(g, user);
    return entry ? entry->file : user;
}

QString readablePath(const QString &path)
{
    if (recheck(path))
        return path;
    const QString file = QDir::cleanPath(path);
    Guarded &g = guarded();
    QMutexLocker lock(&g.mutex);
    const GuardedStore *entry = entryOf(g, file);
    return entry ? entry->file : path;
}

void releaseStores()
{
    Guarded &g = guarded();
    QMutexLocker lock(&g.mutex);
    bool copied = false;
    for (GuardedStore &entry : g.stores) {
        checkStore(entry);
        copied = copied || entry.copied;
    }
    if (copied) {
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, userFolder());
    }
}

QString userFilePath(const QString &path)
{
    if (path.isEmpty())
        return path;
    Guarded &g = guarded();
    QMutexLocker lock(&g.mutex);
    const GuardedStore *entry = entryOf(g, QDir::cleanPath(path));
    return entry ? entry->userFile : path;
}

StoreGuard guardStores(QStringList *unsaved)
{
    // Found without a QSettings: making one reads the file, which a named pipe in its
    // place would hold for ever.
    const Store stores[] = {
        {QSettings::NativeFormat, QCoreApplication::organizationName(), QCoreApplication::applicationName(),
         QStringLiteral("models"), true},
        {QSettings::IniFormat, QStringLiteral("Havrel"), QStringLiteral("Tolvan"), QString(), true},
        kQtStore,
    };
    StoreGuard outcome = StoreGuard::Clean;
    Guarded &g = guarded();
    QMutexLocker lock(&g.mutex);
    g.stores.clear();
    // Qt would read its own store also from the system configuration folders, which the
    // guard does not clean: its system folder is the guard's own, which holds none.
    const bool copies = guardFolder().isValid();
    if (copies) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, guardFolder().path() + QStringLiteral("/system"));
        // Every store opened by its names is read from the guard's copies.
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, copyFolder());
    }
    for (const Store &store : stores) {
        const QString path = storeFile(store, userFolder());
        if (copies) {
            g.stores.push_back({store, path, storeFile(store, copyFolder()), {}, false, false, true, {}, {}, {}});
            GuardedStore &entry = g.stores.back();
            entry.copied = true;
            QByteArray kept;
            const int refused = clean(path, store.textOnlyGroup, &kept);
            if (refused > 0 && outcome == StoreGuard::Clean)
                outcome = StoreGuard::Cleaned;
            entry.saved = refused >= 0 && (!QFileInfo::exists(path) || QFileInfo(path).isReadable());
            if (writeStoreCopy(entry, kept) && !entry.saved)
                logWarning(QStringLiteral("Settings: %1 is read from a cleaned copy this run; changes are not saved")
                               .arg(QFileInfo(path).fileName()));
            entry.userSeen = stampOf(path);
            continue;
        }
        // Its format's folder may be the guard's already, for a store before it.
        const bool formatMoved = std::any_of(g.stores.begin(), g.stores.end(), [&](const GuardedStore &earlier) {
            return earlier.store.format == store.format && earlier.file != earlier.userFile;
        });
        // From now on every read of the store is checked again: another program may
        // write to the file while this one runs.
        g.stores.push_back({store, path, path, {}, false, false, true, {}, {}, {}});
        GuardedStore &entry = g.stores.back();
        QByteArray kept;
        const int refused = clean(path, store.textOnlyGroup, &kept);
        if (refused > 0 && outcome == StoreGuard::Clean)
            outcome = StoreGuard::Cleaned;
        if (formatMoved) {
            writeCopy(entry, copyFolder(), kept);
        } else if (refused < 0) {
            useCopy(g, entry, kept);
        } else {
            entry.clean = stampOf(path);
            entry.checked = true;
        }
    }
    // A store of the program's whose changes this run are not saved.
    for (const GuardedStore &entry : g.stores) {
        if ((entry.copied ? !entry.saved : entry.file != entry.userFile) && !entry.store.qtOwn) {
            outcome = StoreGuard::Unsaved;
            if (unsaved)
                unsaved->append(entry.userFile);
        }
    }
    static QObject *qtReads = nullptr;
    if (!qtReads && QCoreApplication::instance()) {
        qtReads = new QtReadsCheck(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(qtReads);
    }
    return outcome;
}

} // namespace SettingsFile
