#pragma once

#include <QSettings>

// The application's default store (native format, user scope, the names start-up
// gives the application) reading its own file only. With fallbacks Qt would also
// read, for any key that file lacks, the organisation's file and those of the
// system configuration folders: files the start-up guard never cleans.
class NativeSettings : public QSettings
{
public:
    NativeSettings() { setFallbacksEnabled(false); }
};
