// What a network reader keeps of an answer: the excerpt the log gets (bounded,
// on one line) and the JSON parse the readers run on a body within its limit.
#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QJsonDocument>

#include "Utils/BoundedReply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString line = BoundedReply::excerpt(body, 64);
    if (line.size() > 65 || line.contains(u'\n') || line.contains(u'\r'))
        __builtin_trap();
    QJsonParseError error;
    (void)QJsonDocument::fromJson(body, &error);
    return 0;
}
