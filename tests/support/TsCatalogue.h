#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace TestSupport {

// One message of a translation source file (.ts) as lupdate writes it.
struct TsMessage
{
    QString context, source, comment;
    bool numerus = false;
    // The translation's type attribute: empty when finished, else "unfinished",
    // "vanished" or "obsolete".
    QString type;
    // The translation, or each plural form of a counted text.
    QStringList translations;

    bool active() const { return type != QLatin1String("vanished") && type != QLatin1String("obsolete"); }
    // What lupdate tells messages apart by.
    QString key() const { return context + QChar(0) + source + QChar(0) + comment; }
};

// The messages of a .ts file in file order; empty when it cannot be read.
QList<TsMessage> readTs(const QString &path);

} // namespace TestSupport
