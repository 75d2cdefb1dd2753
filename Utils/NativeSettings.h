#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QSettings>

#include "Utils/SettingsFile.h"

namespace SettingsFileDetail {
// Checks the file before the QSettings built after it reads it.
struct CheckedPath
{
    explicit CheckedPath(const QString &path)
        : checkedPath(SettingsFile::readablePath(path))
    {
    }
    QString checkedPath;
};
} // namespace SettingsFileDetail

// A QSettings of the program's own that never lets Qt read a store's file unchecked:
// the start-up guard's check runs again before Qt reads it (when made, at sync, before
// Qt's deferred write and before the write when it goes), since Qt reads the file again
// whenever it changed on disk; what Qt writes to the guard's copy of a store then goes
// on to the user's file.
class GuardedSettings : private SettingsFileDetail::CheckedPath, public QSettings
{
public:
    GuardedSettings(const QString &fileName, QSettings::Format format)
        : CheckedPath(fileName)
        , QSettings(checkedPath, format)
    {
    }
    // User scope of the format, as QSettings places it.
    GuardedSettings(QSettings::Format format, const QString &organisation, const QString &application)
        : CheckedPath(storeFile(format, organisation, application))
        , QSettings(format, QSettings::UserScope, organisation, application)
    {
    }
    ~GuardedSettings() override
    {
        if (SettingsFile::recheck(fileName())) {
            QSettings::sync();
            SettingsFile::published(fileName());
        }
    }

    // Hides QSettings::sync: a file the guard could not clean is not read (the store is
    // read from a copy by the objects made after).
    void sync()
    {
        if (SettingsFile::recheck(fileName())) {
            QSettings::sync();
            SettingsFile::published(fileName());
        }
    }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::UpdateRequest)
            return QSettings::event(event);
        if (!SettingsFile::recheck(fileName()))
            return true;
        const bool handled = QSettings::event(event);
        SettingsFile::published(fileName());
        return handled;
    }

private:
    // The file QSettings opens for a user-scope store, found without opening it.
    static QString storeFile(QSettings::Format format, const QString &organisation, const QString &application)
    {
        return SettingsFile::storeFilePath(format, organisation, application);
    }
};

// The application's default store (native format, user scope, the names start-up
// gives the application) reading its own file only. With fallbacks Qt would also
// read, for any key that file lacks, the organisation's file and those of the
// system configuration folders: files the start-up guard never cleans.
class NativeSettings : public GuardedSettings
{
public:
    NativeSettings()
        : GuardedSettings(QSettings::NativeFormat, organisation(), QCoreApplication::applicationName())
    {
        setFallbacksEnabled(false);
    }

private:
    // As QSettings' default constructor names the organisation.
    static QString organisation()
    {
        const QString name = QCoreApplication::organizationName();
        return name.isEmpty() ? QCoreApplication::organizationDomain() : name;
    }
};
