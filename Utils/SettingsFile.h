#pragma once

#include <QSettings>
#include <QString>
#include <QVariantMap>

// Guards for the settings files, which anyone who can write the user's files can
// edit. Qt turns a value written as "@Variant(...)" (or another "@" type) into
// the object it describes whenever any key of its group is first read, and every
// group at the first write: a crafted one can make it size gigabytes before it reads
// a byte. The files are read first by a reader of our own, which splits them into
// lines and sections as Qt does, so Qt never meets a value that would ask for more
// memory than its bytes back: the groups the program keeps only text and numbers in
// keep only plain text, and elsewhere a typed value stays only when each count and
// length in it is backed by the bytes that follow (the interface's and other
// clients' values: device ids as "@ByteArray(...)", a one-item list as "@Variant").
namespace SettingsFile {

// Removes from the settings file at path every value that must go: in the group
// (none when empty) every value that is not plain text (bare, or one quoted text
// with only \" and \\ escaped, and "@" first only doubled); elsewhere every typed
// value Qt would read as more than its bytes hold, or of a type no settings file of
// ours holds. Keys are placed in groups as Qt places them; the rest of the file
// keeps its bytes and its meaning, and the file written is read again until it holds
// nothing to remove. Each removed value is logged by its key.
// Gives how many values went (0 when none, the file then untouched), or -1
// when the file could not be rewritten or is not a regular file.
int refuseTypedValues(const QString &path, const QString &group);

enum class StoreGuard {
    Clean,   // nothing to remove
    Cleaned, // values removed from the file
    Unsaved, // the file could not be cleaned: this process reads a cleaned copy
             // and writes nothing back to the file
};
// The guard of the program's two stores and Qt's own, run once at start before
// anything reads them: refuseTypedValues on the application's default store (its
// "models" group text only), on the INI store of the preferences and on Qt's own store
// (QtProject.conf, where Qt's file dialog keeps its state). Each store is then read by
// Qt from a private copy of the cleaned text in the guard's folder (Qt's user folders of
// both formats point there), and what Qt writes to the copy goes on to the user's file.
// A file that cannot be rewritten (a read-only file or folder, a full disk) or is no
// regular file (a named pipe would hold Qt's read for ever) is not written to from the
// copy; unsaved gets the path of such a store of the program's. Qt's system settings folder is pointed at one that
// holds nothing, so Qt reads its own store from the user's file only. From then on the
// files Qt reads for objects it makes are checked before it reads them (see
// recheckForQt): a file dialog made or going, a QML Settings object reading its file.
// The stores are found without opening them (the organisation and application names
// must be set).
StoreGuard guardStores(QStringList *unsaved = nullptr);

// After guardStores, the check before each later read of a store's file by Qt (a
// QSettings made, synced or writing its deferred changes): another program, a sync
// tool or a second copy of this one may have written a typed value since. A store is
// read from the guard's copy of what it checked (however fast another program replaces
// the user's file, Qt decodes nothing unchecked): what Qt wrote to the copy goes to the
// user's file first, under the file's lock as Qt writes it, each value Qt changed over
// what another program wrote there meanwhile (cleaned), then a user's file that changed
// since is cleaned as at start and copied again. Without the guard's folder a file is checked in place: one that changed
// since it was last found clean is cleaned again; one that cannot be is replaced for
// this process by a cleaned copy. Gives whether Qt may read path now: true for a store's
// copy, a clean store file and any file that is no store's.
bool recheck(const QString &path);
// recheck for a settings file Qt reads for an object it makes (a QML Settings
// object's): a file of no store is guarded from now on as Qt's own store is, checked
// now and again whenever it changes.
bool recheckForQt(const QString &path);
// Before Qt's file dialog reads its store (it does when made and when it goes): Qt's
// own store checked as recheck does. Gives whether Qt may read it now.
bool recheckQtStore();
// Every guarded file checked now: before the interface goes, when Qt's file dialogs
// and the Settings objects write back what they hold, and after (what they wrote goes
// on to the user's files).
void recheckAll();
// After the program's last read and write of its stores (its end): what Qt wrote to the
// copies reaches the user's files, and Qt's user folders are the user's again.
void releaseStores();
// After Qt wrote path (a QSettings of it synced): for a store read from the guard's
// copy, what Qt wrote goes on to the user's file (while the store is saved).
void published(const QString &path);
// The file a QSettings made for path must read: path once checked, or the cleaned
// copy that stands in for its store this run.
QString readablePath(const QString &path);
// The user's file of the store whose copy (or file) is at path; path for any other file.
QString userFilePath(const QString &path);
// Where a user-scope store of the format and names is, as Qt places it (or where the
// guard's copy of it is this run), found without opening it.
QString storeFilePath(QSettings::Format format, const QString &organisation, const QString &application);

// Whether Qt, reading text as a settings file, would decode a value of it with its data
// stream ("@Variant(...)", "@DateTime(...)"), in any group: no file of the desktop's
// (its theme's settings, an icon theme's index) has reason to hold one.
bool decodesTypedValue(const QByteArray &text);

// A map of texts kept as one JSON text, so the group holds no typed value. A
// value of any other type, or JSON that is not an object, reads as empty;
// entries that are not texts are left out.
QVariantMap readTextMap(const QSettings &settings, const QString &key);
void writeTextMap(QSettings &settings, const QString &key, const QVariantMap &map);

} // namespace SettingsFile
