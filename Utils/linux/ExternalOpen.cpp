/*
 * Routes file, http and https URLs opened through QDesktopServices to a detached xdg-open. After
 * install() registers one Opener, QDesktopServices calls its open slot for each such URL, and
 * ProgramEnvironment prepares the child's environment before the start.
 */
#include "Utils/linux/ExternalOpen.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "Utils/Logger.h"
#include "Utils/ProgramEnvironment.h"

namespace {

// Qt asks the desktop portal inside these sandboxes: nothing started here then.
bool sandboxed()
{
    return QFileInfo::exists(QStringLiteral("/.flatpak-info")) || qEnvironmentVariableIsSet("SNAP");
}

class Opener : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    bool open(const QUrl &url)
    {
        // Looked up again for each URL, as xdg-open may have been removed since install() found
        // it.
        const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (xdgOpen.isEmpty()) {
            Logger::instance()->log(Logger::WARNING, QStringLiteral("[ExternalOpen] xdg-open is not installed"),
                                    QStringLiteral(__FILE__));
            return false;
        }
        QProcess process;
        process.setProgram(xdgOpen);
        // The encoded form is pure ASCII, so fromLatin1 loses nothing: a space in a file name
        // arrives as %20.
        process.setArguments({QString::fromLatin1(url.toEncoded())});
        ProgramEnvironment::prepare(process);
        process.setStandardInputFile(QProcess::nullDevice());
        // True means only that xdg-open was started; whether it could open the URL is not known
        // here.
        const bool started = process.startDetached();
        if (!started)
            Logger::instance()->log(Logger::WARNING, QStringLiteral("[ExternalOpen] xdg-open could not be started"),
                                    QStringLiteral(__FILE__));
        return started;
    }
};

} // namespace

namespace ExternalOpen {

void install()
{
    // Set only once every condition holds: a call that returns early leaves it null, so a later
    // call tries again.
    static Opener *opener = nullptr;
    if (opener || !QCoreApplication::instance() || sandboxed()
        || QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        return;
    opener = new Opener(QCoreApplication::instance());
    // The slot is invoked by its name, so renaming open() needs the string changed too. Other
    // schemes, such as mailto, stay with Qt's own opener.
    for (const QString &scheme : {QStringLiteral("file"), QStringLiteral("http"), QStringLiteral("https")})
        QDesktopServices::setUrlHandler(scheme, opener, "open");
}

} // namespace ExternalOpen

#include "ExternalOpen.moc"
