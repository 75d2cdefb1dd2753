/*
 * Builds the icon from resources named after the desktop entry, and gives the application both.
 */
#include "DesktopIdentity.h"

#include <QGuiApplication>

namespace DesktopIdentity {

QIcon icon()
{
    const QString base = QStringLiteral(":/Images/AppIcon/");
    const QString name = QString::fromLatin1(kDesktopFileName);
    QIcon icon;
    // Size 48 gives "48x48/com.havrel.Tolvan.png" under the base: one arg() call fills both %2
    // places.
    for (int size : {48, 64, 128, 256, 512})
        icon.addFile(QStringLiteral("%1%2x%2/%3.png").arg(base).arg(size).arg(name), QSize(size, size));
    icon.addFile(base + name + QStringLiteral(".svg"));
    return icon;
}

void apply()
{
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
    QGuiApplication::setWindowIcon(icon());
}

} // namespace DesktopIdentity
