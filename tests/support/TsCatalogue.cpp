/*
 * Reads a translation source file as a stream into a flat list, carrying the current context and
 * one half-built message from element to element.
 */
#include "TsCatalogue.h"

#include <QFile>
#include <QXmlStreamReader>

namespace TestSupport {

QList<TsMessage> readTs(const QString &path)
{
    QList<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage m;
    // atEnd is also true after a parse error, so a damaged file yields the messages gathered up to
    // that point.
    while (!xml.atEnd()) {
        xml.readNext();
        // Only plural messages get here: readElementText below consumes the end tag of a plain
        // translation, so nothing is appended twice.
        if (xml.isEndElement() && xml.name() == QLatin1String("translation")) {
            messages.append(m);
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // A fresh value drops the previous message's comment and plural forms.
            m = TsMessage{context, {}, {}, xml.attributes().value("numerus") == QLatin1String("yes"), {}, {}};
        } else if (name == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            m.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            m.type = xml.attributes().value("type").toString();
            if (!m.numerus) {
                m.translations = {xml.readElementText()};
                messages.append(m);
            }
        } else if (name == QLatin1String("numerusform")) {
            m.translations.append(xml.readElementText());
        }
    }
    return messages;
}

} // namespace TestSupport
