#pragma once

#include <QString>
#include <QVariantMap>

class QSettings;

// Guards for the settings file, which anyone who can write the user's files can
// edit. Qt turns a value written as "@Variant(...)" (or another "@" type) into
// the object it describes whenever any key of its group is first read: a
// crafted one can make it allocate gigabytes. The groups the program keeps only
// text and numbers in are read first by a reader of our own, which splits the
// file into lines and sections as Qt does and keeps only values that are plain
// text, so Qt never meets a typed value there.
namespace SettingsFile {

// Removes from the settings file at path every value of the group that is not
// plain text (bare, or one quoted text with only \" and \\ escaped, and "@"
// first only doubled): typed "@" values, lists, other escapes, values running
// over several lines. Keys are placed in groups as Qt places them; the rest of
// the file keeps its bytes and its meaning, and the file written is read again
// until it holds nothing typed in the group.
// Gives how many values went (0 when none, the file then untouched), or -1
// when the file could not be rewritten.
int refuseTypedValues(const QString &path, const QString &group);

enum class StoreGuard {
    Clean,   // nothing to remove
    Cleaned, // values removed from the file
    Unsaved, // the file could not be cleaned: this process reads a cleaned copy
             // and writes nothing back to the file
};
// The guard of the application's default store, run once at start before
// anything reads it: refuseTypedValues on its file, and when that file cannot
// be rewritten (a read-only file or folder, a full disk) the store of this
// process becomes a private copy of the cleaned text, so Qt never reads the
// typed values left in the file.
StoreGuard guardDefaultStore(const QString &group);

// A map of texts kept as one JSON text, so the group holds no typed value. A
// value of any other type, or JSON that is not an object, reads as empty;
// entries that are not texts are left out.
QVariantMap readTextMap(const QSettings &settings, const QString &key);
void writeTextMap(QSettings &settings, const QString &key, const QVariantMap &map);

} // namespace SettingsFile
