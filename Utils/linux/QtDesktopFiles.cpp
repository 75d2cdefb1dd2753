#include "Utils/linux/QtDesktopFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

#include "Utils/Logger.h"
#include "Utils/PrivateFiles.h"
#include "Utils/ProgramEnvironment.h"
#include "Utils/SettingsFile.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Far above any theme's settings or icon theme's index: a larger one is not read.
constexpr qint64 kMaxFileSize = 4 << 20;

enum class Verdict {
    Absent,     // none, or one Qt cannot read either
    Sound,
    Decodes,    // a value Qt would decode with its data stream
    NotRegular, // a named pipe would hold Qt's read for ever
    TooLarge,
};

QString reason(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Decodes:
        return QStringLiteral("holds a value Qt would decode");
    case Verdict::NotRegular:
        return QStringLiteral("is not a regular file");
    case Verdict::TooLarge:
        return QStringLiteral("is larger than such a file can be");
    default:
        return {};
    }
}

// The file read once, without waiting on what is not a regular file; bytes gets what
// was checked.
Verdict check(const QString &path, QByteArray *bytes = nullptr)
{
    const int fd = PrivateFiles::openRegular(path, O_RDONLY, true);
    if (fd < 0)
        return errno == ENXIO ? Verdict::NotRegular : Verdict::Absent;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Verdict::Absent;
    }
    const QByteArray data = file.read(kMaxFileSize + 1);
    if (data.size() > kMaxFileSize)
        return Verdict::TooLarge;
    if (SettingsFile::decodesTypedValue(data))
        return Verdict::Decodes;
    if (bytes)
        *bytes = data;
    return Verdict::Sound;
}

void logWarning(const QString &text)
{
    Logger::instance()->log(Logger::WARNING, text, QStringLiteral("Utils/QtDesktopFiles"));
}

struct Refused
{
    QString path;
    Verdict verdict;
};

struct State
{
    // Qt may make its theme for the desktop, which reads these again on a change.
    QStringList themeFiles;
    bool themeGuarded = false;
    // Found before the log was up: logged by guardIconThemes.
    QList<Refused> refusedAtStart;
    bool withoutTheme = false;

    // Icon themes: the folder of the checked copies, first in Qt's search paths, and the
    // paths Qt had before it.
    std::unique_ptr<QTemporaryDir> copies;
    QStringList searchPaths;
    QSet<QString> copied;
};

State &state()
{
    static State s;
    return s;
}

// As Qt names the desktop: XDG_CURRENT_DESKTOP whole, or the older variables without it.
bool desktopIsKde()
{
    const QByteArray current = qgetenv("XDG_CURRENT_DESKTOP");
    if (!current.isEmpty())
        return current.toUpper() == "KDE";
    const QByteArray session = qgetenv("DESKTOP_SESSION");
    return !qEnvironmentVariableIsEmpty("KDE_FULL_SESSION") || session == "kde" || session.endsWith("/kde");
}

bool namesKdeTheme(const QByteArray &themes)
{
    for (const QByteArray &name : themes.split(':')) {
        if (name.trimmed().toLower() == "kde")
            return true;
    }
    return false;
}

// The files Qt's theme for the desktop reads its settings from, in its order.
QStringList themeSettingsFiles(const QByteArray &version)
{
    QStringList files;
    if (version.toInt() > 4) {
        for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
            files.append(folder + QStringLiteral("/kdeglobals"));
        return files;
    }
    QStringList prefixes;
    if (!qEnvironmentVariableIsEmpty("KDEHOME"))
        prefixes.append(qEnvironmentVariable("KDEHOME"));
    prefixes += qEnvironmentVariable("KDEDIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    prefixes << QDir::homePath() + QStringLiteral("/.kde") + QString::fromLatin1(version)
             << QDir::homePath() + QStringLiteral("/.kde") << QStringLiteral("/etc/kde") + QString::fromLatin1(version);
    for (const QString &prefix : prefixes)
        files.append(prefix + QStringLiteral("/share/config/kdeglobals"));
    return files;
}

QList<Refused> refusedOf(const QStringList &files)
{
    QList<Refused> refused;
    for (const QString &file : files) {
        const Verdict verdict = check(file);
        if (verdict != Verdict::Sound && verdict != Verdict::Absent)
            refused.append({file, verdict});
    }
    return refused;
}

// Named by its place, never by the user's folders.
QString themeFileName(const QString &path)
{
    const QString own = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return path.startsWith(own + QLatin1Char('/')) ? QStringLiteral("The user's kdeglobals")
                                                   : QStringLiteral("A system kdeglobals");
}

// Icons are looked up in no theme of the desktop's: where no checked copy can be made,
// Qt would read the user's files.
void withoutDesktopIconThemes(State &s)
{
    logWarning(QStringLiteral("Icons: no checked copies of the icon themes' indexes could be made; icons are "
                              "looked up without the desktop's icon themes"));
    s.copies.reset();
    QStringList builtIn = QIcon::themeSearchPaths();
    builtIn.removeIf([](const QString &path) { return !path.startsWith(QLatin1Char(':')); });
    QIcon::setThemeSearchPaths(builtIn);
}

// An icon theme's index, as Qt reads it: the first of its name in the search paths. One
// that must not be read gives way to the next of that name; where none is left, the copy
// is an index of no folders, so the theme gives no icon of its own and Qt goes on to its
// fallbacks. False when the copy could not be written.
bool copyIconTheme(State &s, const QString &name)
{
    s.copied.insert(name);
    QByteArray kept;
    bool found = false;
    bool refused = false;
    for (const QString &path : std::as_const(s.searchPaths)) {
        const QString index = path + QLatin1Char('/') + name + QStringLiteral("/index.theme");
        const Verdict verdict = check(index, &kept);
        if (verdict == Verdict::Absent)
            continue;
        if (verdict == Verdict::Sound) {
            found = true;
            break;
        }
        refused = true;
        logWarning(QStringLiteral("Icons: the index of the icon theme %1 %2 and is not read; the theme is used "
                                  "without it")
                       .arg(Logger::fileTag(path + QLatin1Char('/') + name), reason(verdict)));
    }
    if (!found && !refused)
        return true; // Qt finds no index of that name either
    if (!found)
        kept = QByteArrayLiteral("[Icon Theme]\nDirectories=\n");
    const QString folder = s.copies->filePath(name);
    QFile copy(folder + QStringLiteral("/index.theme"));
    return QDir().mkpath(folder) && copy.open(QIODevice::WriteOnly) && copy.write(kept) == kept.size()
           && copy.flush();
}

// Every icon theme of the search paths not copied yet.
void copyIconThemes()
{
    State &s = state();
    if (!s.copies)
        return;
    for (const QString &path : std::as_const(s.searchPaths)) {
        const QStringList names = QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &name : names) {
            if (!s.copied.contains(name) && !copyIconTheme(s, name)) {
                withoutDesktopIconThemes(s);
                return;
            }
        }
    }
}

bool themeSettingsSound()
{
    const QList<Refused> refused = refusedOf(state().themeFiles);
    for (const Refused &file : refused)
        logWarning(QStringLiteral("Desktop: %1 %2; the desktop's change of its settings is not taken")
                       .arg(themeFileName(file.path), reason(file.verdict)));
    return refused.isEmpty();
}

// The moments Qt reads these files again: the desktop announcing a change of its
// settings (Qt's theme for it reads its settings again), a window made (a file dialog
// looks up icons of the theme) and a change of the desktop's theme (another icon theme).
class DesktopReadsCheck : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MetaCall:
            // The desktop's announcement, delivered to Qt's listener for its theme.
            if (state().themeGuarded && watched->inherits("QDBusListener"))
                return !themeSettingsSound();
            break;
        case QEvent::Create:
            if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
                copyIconThemes();
            break;
        case QEvent::ThemeChange:
            copyIconThemes();
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

namespace QtDesktopFiles {

void settleTheme()
{
    // Qt makes no theme for the desktop without its version.
    const QByteArray version = qgetenv("KDE_SESSION_VERSION");
    const QByteArray named = qgetenv("QT_QPA_PLATFORMTHEME");
    const bool desktop = desktopIsKde();
    if (version.toInt() < 4 || (!desktop && !namesKdeTheme(named)))
        return;
    State &s = state();
    s.themeFiles = themeSettingsFiles(version);
    s.refusedAtStart = refusedOf(s.themeFiles);
    if (s.refusedAtStart.isEmpty()) {
        s.themeGuarded = true;
        return;
    }
    s.withoutTheme = true;
    if (desktop)
        QGuiApplication::setDesktopSettingsAware(false);
    if (namesKdeTheme(named))
        ProgramEnvironment::set("QT_QPA_PLATFORMTHEME", "generic", ProgramEnvironment::UsersValue::Replace);
}

void guardIconThemes()
{
    State &s = state();
    for (const Refused &file : std::as_const(s.refusedAtStart))
        logWarning(QStringLiteral("Desktop: %1 %2 and is not read").arg(themeFileName(file.path), reason(file.verdict)));
    if (s.withoutTheme)
        logWarning(QStringLiteral("Desktop: started without the desktop's theme (its colours, fonts and icon theme)"));
    s.refusedAtStart.clear();
    if (s.copies || !QCoreApplication::instance())
        return;

    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    s.copies = std::make_unique<QTemporaryDir>((runtime.isEmpty() ? QDir::tempPath() : runtime)
                                               + QStringLiteral("/tolvan-icons-XXXXXX"));
    for (const QString &path : QIcon::themeSearchPaths()) {
        if (!path.startsWith(QLatin1Char(':'))) // built into a program, not the desktop's
            s.searchPaths.append(QDir::cleanPath(path));
    }
    if (!s.copies->isValid()) {
        withoutDesktopIconThemes(s);
        return;
    }
    QIcon::setThemeSearchPaths(QStringList{s.copies->path()} + QIcon::themeSearchPaths());
    copyIconThemes();
    auto *check = new DesktopReadsCheck(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(check);
}

} // namespace QtDesktopFiles
