#pragma once

#include <QString>

// Tells a file name that a person chose from one that a camera, phone, recorder or
// meeting tool made up. Stateless; callable from any thread.
class FileTitle
{
public:
    // True when the trimmed base name is built only from default words, numbers,
    // dates, counters, resolutions and version tags.
    static bool isMachineName(const QString &name);
};
