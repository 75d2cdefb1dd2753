// The text helpers that see titles and model output: image removal and export
// file names, over any UTF-8 (the first byte sets the suffix's length).
#include <cstddef>
#include <cstdint>

#include <QString>

#include "Qml/ReviewText.h"
#include "Utils/ModelMarkdown.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const QString shown = ModelMarkdown::withoutImages(text);
    // Removing images and adding hard breaks never makes a line longer than twice plus its break.
    if (shown.size() > 3 * text.size() + 2)
        __builtin_trap();

    const QString suffix(qsizetype(data[0]) + 1, u'x');
    const QString name = ReviewText::exportFileName(text, suffix);
    if (!name.endsWith(u'.' + suffix) || name.size() <= suffix.size() + 1)
        __builtin_trap();
    if (suffix.size() < 250 && name.toUtf8().size() > 255)
        __builtin_trap();
    return 0;
}
