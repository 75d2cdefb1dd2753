#include "Utils/linux/QtDesktopFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

#include "Utils/Logger.h"
#include "Utils/PrivateFiles.h"
#include "Utils/ProgramEnvironment.h"
#include "Utils/SettingsFile.h"

#include <algorithm>
#include <cerrno>
#include <optional>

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
    QString what; // the file by its place, never by the user's folders
    Verdict verdict;
};

// A folder Qt's theme for the desktop reads kdeglobals from, and the private folder Qt
// reads it from instead: the checked copy, beside links to everything else the folder
// holds (what else Qt reads there as the application object is made stays the user's).
struct ConfigView
{
    QString folder;
    QString view;
};

struct State
{
    // Qt makes its theme for the desktop from the checked copies in these views, and
    // reads them again on a change.
    std::unique_ptr<QTemporaryDir> desktopCopies;
    QList<ConfigView> views;
    bool themeGuarded = false;
    // The configuration folders as the user set them, while Qt reads the views.
    QList<std::pair<const char *, std::optional<QByteArray>>> usersFolders;
    // Found before the log was up: logged by guardIconThemes.
    QList<Refused> refusedAtStart;
    bool withoutTheme = false;
    QString withoutThemeReason;

    // Icon themes: the folder of the checked copies, first in Qt's search paths, and the
    // paths Qt had before it.
    std::unique_ptr<QTemporaryDir> copies;
    QStringList searchPaths;
    // Themes whose copy is in place: a checked index, or one that stands in for an index
    // that must not be read.
    QSet<QString> copied;
    // Themes Qt may look up that had no index anywhere: an index of no folders stands in,
    // so that Qt never reads one that comes later unchecked. Looked at again each pass.
    QSet<QString> standIns;
    // The parents each copy names, as Qt reads them.
    QHash<QString, QStringList> parents;
    int indexesRead = 0;
    bool unsafeNameLogged = false;
};

State &state()
{
    static State s;
    return s;
}

// Where the private copies of the desktop's files go: the user's runtime folder.
std::unique_ptr<QTemporaryDir> privateFolder(const QString &pattern)
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return std::make_unique<QTemporaryDir>((runtime.isEmpty() ? QDir::tempPath() : runtime) + QLatin1Char('/')
                                           + pattern);
}

bool writeCopy(const QString &path, const QByteArray &bytes)
{
    QFile copy(path);
    return copy.open(QIODevice::WriteOnly | QIODevice::Truncate) && copy.write(bytes) == bytes.size() && copy.flush();
}

// The desktop entry a DESKTOP_SESSION path names, which Qt reads as a settings file for
// its DesktopNames: Qt reads a checked copy of it (DESKTOP_SESSION names the copy for
// this process; the programs it starts get the user's value), none when it must not be
// read. The names it gives, or none.
QByteArray sessionEntryNames(State &s, const QByteArray &session)
{
    const QString entry = QFile::decodeName(session + ".desktop");
    QByteArray bytes;
    const Verdict verdict = check(entry, &bytes);
    if (verdict != Verdict::Sound && verdict != Verdict::Absent)
        s.refusedAtStart.append({QStringLiteral("The session's desktop entry"), verdict});
    const QByteArray base = session.mid(session.lastIndexOf('/') + 1);
    if (!s.desktopCopies)
        s.desktopCopies = privateFolder(QStringLiteral("tolvan-desktop-XXXXXX"));
    const QString folder = s.desktopCopies->filePath(QStringLiteral("session"));
    const QString copy = folder + QLatin1Char('/') + QFile::decodeName(base + ".desktop");
    const bool copied = s.desktopCopies->isValid() && QDir().mkpath(folder)
                        && (verdict != Verdict::Sound || writeCopy(copy, bytes));
    // Without a copy, Qt goes by the entry's name alone, as for an entry it cannot read.
    ProgramEnvironment::set("DESKTOP_SESSION", copied ? QFile::encodeName(folder) + '/' + base : base,
                            ProgramEnvironment::UsersValue::Replace);
    if (!copied || verdict != Verdict::Sound)
        return {};
    QSettings read(copy, QSettings::IniFormat);
    read.beginGroup(QStringLiteral("Desktop Entry"));
    return read.value(QStringLiteral("DesktopNames")).toByteArray();
}

// The desktop's names as Qt takes them: XDG_CURRENT_DESKTOP, else the older variables.
QByteArray desktopEnvironment(State &s)
{
    const QByteArray current = qgetenv("XDG_CURRENT_DESKTOP");
    if (!current.isEmpty())
        return current.toUpper();
    if (!qEnvironmentVariableIsEmpty("KDE_FULL_SESSION"))
        return QByteArrayLiteral("KDE");
    if (!qEnvironmentVariableIsEmpty("GNOME_DESKTOP_SESSION_ID"))
        return QByteArrayLiteral("GNOME");
    QByteArray session = qgetenv("DESKTOP_SESSION");
    const qsizetype slash = session.lastIndexOf('/');
    if (slash >= 0) {
        const QByteArray names = sessionEntryNames(s, session);
        if (!names.isEmpty())
            return names;
        session = session.mid(slash + 1);
    }
    return session == "kde" ? QByteArrayLiteral("KDE") : session;
}

// Qt makes its theme for KDE for the whole name "KDE" and for any of the names that,
// in lower case and without an "x-", reads "kde" ("KDE:Other", "X-KDE").
bool namesKde(const QByteArray &desktop)
{
    if (desktop == "KDE")
        return true;
    for (QByteArray name : desktop.split(':')) {
        name = name.trimmed().toLower();
        if (name.startsWith("x-"))
            name = name.mid(2);
        if (name == "kde")
            return true;
    }
    return false;
}

bool namesKdeTheme(const QByteArray &themes)
{
    for (const QByteArray &name : themes.split(':')) {
        if (name.trimmed().toLower() == "kde")
            return true;
    }
    return false;
}

// The theme named to Qt: QT_QPA_PLATFORMTHEME, or the -platformtheme argument over it
// (index: the argument's value in argv, else -1).
QByteArray namedTheme(int argc, char **argv, int *index)
{
    *index = -1;
    QByteArray named = qgetenv("QT_QPA_PLATFORMTHEME");
    static const QList<QByteArray> withValue = {"-platformpluginpath", "-platform", "-qwindowgeometry", "-geometry",
                                                "-qwindowtitle", "-title", "-qwindowicon", "-icon"};
    for (int i = 1; i < argc; ++i) {
        if (!argv[i] || argv[i][0] != '-')
            continue;
        const char *arg = argv[i][1] == '-' ? argv[i] + 1 : argv[i];
        if (qstrcmp(arg, "-platformtheme") == 0 && i + 1 < argc) {
            named = argv[++i];
            *index = i;
        } else if (withValue.contains(QByteArray(arg))) {
            ++i;
        }
    }
    return named;
}

// The theme names Qt tries, in its order: the one named to it, then the desktop's.
QStringList themeNamesTried(const QByteArray &named, const QByteArray &desktop)
{
    QStringList names;
    if (!named.isEmpty())
        names.append(QString::fromLocal8Bit(named.split(':').constFirst()).toLower());
    if (!QGuiApplication::desktopSettingsAware())
        return names;
    static const QList<QByteArray> gtkBased = {"GNOME", "X-CINNAMON", "PANTHEON", "UNITY", "MATE", "XFCE", "LXDE"};
    for (const QByteArray &name : desktop.split(':')) {
        if (desktop == "KDE") {
            names.append(QStringLiteral("kde"));
        } else if (gtkBased.contains(name)) {
            names << QStringLiteral("gtk3") << QStringLiteral("gnome");
        } else {
            const QString lower = QString::fromLatin1(name.toLower());
            names.append(lower.startsWith(QLatin1String("x-")) ? lower.mid(2) : lower);
        }
    }
    return names;
}

// Qt tries a theme plugin for each of those names before it makes a theme of its own:
// where one answers (the desktop's own, for KDE), Qt's theme for KDE is not made, and
// the plugin reads the desktop's settings its own way, from the user's folders. The
// portal's plugin is no such answer: it makes Qt's theme for the desktop beneath it.
bool themePluginFirst(const QStringList &names)
{
    QStringList folders = qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (QString &folder : folders)
        folder += QStringLiteral("/platformthemes");
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platformthemes");
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM_PLUGIN_PATH"))
        folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    for (const QString &folder : std::as_const(folders)) {
        for (const QFileInfo &file : QDir(folder).entryInfoList({QStringLiteral("*.so")}, QDir::Files)) {
            // The plugin's keys, read without loading it.
            const QJsonArray keys = QPluginLoader(file.absoluteFilePath())
                                        .metaData()
                                        .value(QLatin1String("MetaData"))
                                        .toObject()
                                        .value(QLatin1String("Keys"))
                                        .toArray();
            // The portal's plugin makes Qt's own theme for the desktop beneath its own.
            if (keys.contains(QJsonValue(QStringLiteral("xdgdesktopportal"))))
                continue;
            for (const QJsonValue &key : keys) {
                if (names.contains(key.toString(), Qt::CaseInsensitive))
                    return true;
            }
        }
    }
    return false;
}

QString themeFileName(const QString &path)
{
    const QString own = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return path.startsWith(own + QLatin1Char('/')) ? QStringLiteral("The user's kdeglobals")
                                                   : QStringLiteral("A system kdeglobals");
}

// Each folder's kdeglobals checked; checked gets what was read (empty: none there).
QList<Refused> checkThemeFiles(const QList<ConfigView> &views, QList<QByteArray> *checked)
{
    QList<Refused> refused;
    for (const ConfigView &view : views) {
        QByteArray bytes;
        const QString file = view.folder + QStringLiteral("/kdeglobals");
        const Verdict verdict = check(file, &bytes);
        if (verdict != Verdict::Sound && verdict != Verdict::Absent)
            refused.append({themeFileName(file), verdict});
        checked->append(bytes);
    }
    return refused;
}

// The checked copies put in the views, and a copy gone where the file went.
bool placeCopies(const QList<ConfigView> &views, const QList<QByteArray> &checked)
{
    for (qsizetype i = 0; i < views.size(); ++i) {
        const QString copy = views.at(i).view + QStringLiteral("/kdeglobals");
        if (checked.at(i).isEmpty() ? QFile::exists(copy) && !QFile::remove(copy) : !writeCopy(copy, checked.at(i)))
            return false;
    }
    return true;
}

// A view of each configuration folder: links to what it holds, kdeglobals aside.
bool makeViews(State &s, const QStringList &folders)
{
    if (!s.desktopCopies)
        s.desktopCopies = privateFolder(QStringLiteral("tolvan-desktop-XXXXXX"));
    if (!s.desktopCopies->isValid())
        return false;
    for (const QString &folder : folders) {
        const QString view = s.desktopCopies->filePath(QStringLiteral("config%1").arg(s.views.size()));
        if (!QDir().mkpath(view))
            return false;
        const QStringList entries =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString &entry : entries) {
            if (entry != QLatin1String("kdeglobals"))
                QFile::link(folder + QLatin1Char('/') + entry, view + QLatin1Char('/') + entry);
        }
        s.views.append({folder, view});
    }
    return true;
}

// Qt's theme for the desktop reads the views while the application object is made.
void pointQtAtViews(State &s)
{
    QStringList others;
    for (qsizetype i = 1; i < s.views.size(); ++i)
        others.append(s.views.at(i).view);
    // No folder of the system's own: Qt would read its default one unchecked.
    if (others.isEmpty())
        others.append(s.desktopCopies->filePath(QStringLiteral("none")));
    for (const auto &[name, value] : {std::pair{"XDG_CONFIG_HOME", QFile::encodeName(s.views.constFirst().view)},
                                      std::pair{"XDG_CONFIG_DIRS", QFile::encodeName(others.join(u':'))}}) {
        s.usersFolders.append({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
        qputenv(name, value);
    }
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

// An index that gives a theme no icons of its own: Qt goes on to its fallbacks.
const QByteArray kNoFolders = QByteArrayLiteral("[Icon Theme]\nDirectories=\n");

bool writeThemeCopy(State &s, const QString &name, const QByteArray &bytes)
{
    const QString folder = s.copies->filePath(name);
    return QDir().mkpath(folder) && writeCopy(folder + QStringLiteral("/index.theme"), bytes);
}

// A theme name Qt looks up as a folder of each search path: one with a path in it ("..",
// a slash) would send Qt to an index outside the icon folders, which no copy stands in for.
bool safeThemeName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/'));
}

// The themes a checked index names as its parents, as Qt looks them up: each of the list
// trimmed, after the empty ones are left out (so blanks name ""). Read by Qt's own reader
// from a file of its own: Qt keeps what it read of a file while its size and time stay,
// and must read the copy itself as it is.
QStringList parentsOf(State &s, const QByteArray &index)
{
    const QString file = s.copies->filePath(QStringLiteral(".index-%1").arg(++s.indexesRead));
    if (!writeCopy(file, index))
        return {QString()}; // read as naming a parent outside
    QStringList parents = QSettings(file, QSettings::IniFormat).value(QStringLiteral("Icon Theme/Inherits")).toStringList();
    QFile::remove(file);
    parents.removeAll(QString());
    for (QString &parent : parents)
        parent = parent.trimmed();
    return parents;
}

enum class Copy {
    Made,    // a checked copy, or one that stands in for an index that must not be read
    Nothing, // no index of that name in the search paths
    Failed,  // the copy could not be written
};

// An icon theme's index, as Qt reads it: the first of its name in the search paths. One
// that must not be read gives way to the next of that name; where none is left, the copy
// is an index of no folders, so the theme gives no icon of its own and Qt goes on to its
// fallbacks. An index that names a parent outside the icon folders is not read either.
Copy copyIconTheme(State &s, const QString &name)
{
    QByteArray kept;
    QString source;
    bool found = false;
    bool refused = false;
    for (const QString &path : std::as_const(s.searchPaths)) {
        const QString index = path + QLatin1Char('/') + name + QStringLiteral("/index.theme");
        const Verdict verdict = check(index, &kept);
        if (verdict == Verdict::Absent)
            continue;
        if (verdict == Verdict::Sound) {
            found = true;
            source = path + QLatin1Char('/') + name;
            break;
        }
        refused = true;
        logWarning(QStringLiteral("Icons: the index of the icon theme %1 %2 and is not read; the theme is used "
                                  "without it")
                       .arg(Logger::fileTag(path + QLatin1Char('/') + name), reason(verdict)));
    }
    if (!found && !refused)
        return Copy::Nothing; // Qt finds no index of that name either
    QStringList parents = found ? parentsOf(s, kept) : QStringList();
    if (!std::all_of(parents.begin(), parents.end(), safeThemeName)) {
        logWarning(QStringLiteral("Icons: the index of the icon theme %1 names a parent theme outside the icon "
                                  "folders and is not read; the theme is used without it")
                       .arg(Logger::fileTag(source)));
        found = false;
        parents.clear();
    }
    if (!writeThemeCopy(s, name, found ? kept : kNoFolders))
        return Copy::Failed;
    s.copied.insert(name);
    s.parents.insert(name, parents);
    return Copy::Made;
}

// The theme names Qt looks icons up by are folders of each search path: names with a path
// in them (from the desktop's settings) give way to Qt's last resort.
void keepThemeNamesInside(State &s)
{
    // Qt looks nothing up by an empty name.
    const bool fallbackUnsafe = !QIcon::fallbackThemeName().isEmpty() && !safeThemeName(QIcon::fallbackThemeName());
    const bool themeUnsafe = !QIcon::themeName().isEmpty() && !safeThemeName(QIcon::themeName());
    if (fallbackUnsafe)
        QIcon::setFallbackThemeName(QStringLiteral("hicolor"));
    if (themeUnsafe)
        QIcon::setThemeName(QIcon::fallbackThemeName().isEmpty() ? QStringLiteral("hicolor") : QIcon::fallbackThemeName());
    if ((fallbackUnsafe || themeUnsafe) && !s.unsafeNameLogged) {
        s.unsafeNameLogged = true;
        logWarning(QStringLiteral("Icons: the desktop names an icon theme outside the icon folders; icons are looked "
                                  "up in %1 instead")
                       .arg(QIcon::themeName()));
    }
}

// Every theme Qt may look icons up in has its copy in place, so that Qt reads no index of
// the user's folders itself, however late one comes: the theme and the fallback theme,
// the last resort (hicolor) and every parent their copies name. A theme without an index
// gets an index of no folders; once an index of it comes, it is checked and copied, and
// Qt looks its themes up again. False when a copy could not be written.
bool coverThemesLookedUp(State &s)
{
    keepThemeNamesInside(s);
    QStringList names{QIcon::themeName(), QIcon::fallbackThemeName(), QStringLiteral("hicolor")};
    QSet<QString> seen;
    bool indexCame = false;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString name = names.at(i);
        if (!safeThemeName(name) || seen.contains(name))
            continue;
        seen.insert(name);
        if (!s.copied.contains(name)) {
            const Copy copy = copyIconTheme(s, name);
            if (copy == Copy::Failed)
                return false;
            if (copy == Copy::Made && s.standIns.remove(name))
                indexCame = true;
            if (copy == Copy::Nothing && !s.standIns.contains(name)) {
                if (!writeThemeCopy(s, name, kNoFolders))
                    return false;
                s.standIns.insert(name);
            }
        }
        names += s.parents.value(name);
    }
    // Qt keeps the stand-in it read for each theme until its search paths are set again.
    if (indexCame)
        QIcon::setThemeSearchPaths(QIcon::themeSearchPaths());
    return true;
}

// Every icon theme of the search paths not copied yet, and every theme Qt may look up.
void copyIconThemes()
{
    State &s = state();
    if (!s.copies)
        return;
    for (const QString &path : std::as_const(s.searchPaths)) {
        const QStringList names = QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &name : names) {
            if (!s.copied.contains(name) && !s.standIns.contains(name) && copyIconTheme(s, name) == Copy::Failed) {
                withoutDesktopIconThemes(s);
                return;
            }
        }
    }
    if (!coverThemesLookedUp(s))
        withoutDesktopIconThemes(s);
}

// Before Qt's theme reads its settings again: the user's files checked, and the copies
// Qt reads made again from what was checked.
bool themeSettingsSound()
{
    State &s = state();
    QList<QByteArray> checked;
    const QList<Refused> refused = checkThemeFiles(s.views, &checked);
    for (const Refused &file : refused)
        logWarning(QStringLiteral("Desktop: %1 %2; the desktop's change of its settings is not taken")
                       .arg(file.what, reason(file.verdict)));
    if (!refused.isEmpty())
        return false;
    if (placeCopies(s.views, checked))
        return true;
    logWarning(QStringLiteral("Desktop: the checked copy of the desktop's settings could not be written; the "
                              "desktop's change of its settings is not taken"));
    return false;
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

void settleTheme(int argc, char **argv)
{
    State &s = state();
    s = State{};
    // Read by Qt whatever the desktop, when it names the desktop from the session.
    const QByteArray desktopNames = desktopEnvironment(s);
    int argument = -1;
    const QByteArray named = namedTheme(argc, argv, &argument);
    const bool desktop = QGuiApplication::desktopSettingsAware() && namesKde(desktopNames);
    // Qt makes no theme for the desktop without its version.
    const QByteArray version = qgetenv("KDE_SESSION_VERSION");
    if (version.toInt() < 4 || (!desktop && !namesKdeTheme(named)))
        return;

    bool sound = false;
    if (version.toInt() == 4) {
        // It reads its files where they are (the home's and the system's fixed folders,
        // /etc/kde4rc): no checked copy can stand in for them.
        s.withoutThemeReason = QStringLiteral("Qt's theme for KDE 4 reads its settings where no checked copy can "
                                              "stand in for them");
    } else {
        QList<QByteArray> checked;
        QList<ConfigView> folders;
        for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
            folders.append({folder, {}});
        const QList<Refused> refused = checkThemeFiles(folders, &checked);
        s.refusedAtStart += refused;
        // A theme plugin first: nothing of Qt's reads them, and the plugin's own settings
        // stay the user's folders; only a value Qt would decode keeps the theme away.
        if (refused.isEmpty() && themePluginFirst(themeNamesTried(named, desktopNames)))
            return;
        if (refused.isEmpty()) {
            QStringList paths;
            for (const ConfigView &folder : std::as_const(folders))
                paths.append(folder.folder);
            sound = makeViews(s, paths) && placeCopies(s.views, checked);
            if (!sound)
                s.withoutThemeReason = QStringLiteral("no checked copy of the desktop's settings could be made");
        }
    }
    if (sound) {
        pointQtAtViews(s);
        s.themeGuarded = true;
        return;
    }
    s.views.clear();
    s.withoutTheme = true;
    if (desktop)
        QGuiApplication::setDesktopSettingsAware(false);
    if (namesKdeTheme(named)) {
        static char generic[] = "generic";
        if (argument >= 0)
            argv[argument] = generic;
        ProgramEnvironment::set("QT_QPA_PLATFORMTHEME", "generic", ProgramEnvironment::UsersValue::Replace);
    }
}

void applicationMade()
{
    // The program's own settings and everything after are the user's folders again.
    for (const auto &[name, value] : std::as_const(state().usersFolders)) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    state().usersFolders.clear();
}

void guardIconThemes()
{
    State &s = state();
    for (const Refused &file : std::as_const(s.refusedAtStart))
        logWarning(QStringLiteral("Desktop: %1 %2 and is not read").arg(file.what, reason(file.verdict)));
    if (s.withoutTheme)
        logWarning(QStringLiteral("Desktop: started without the desktop's theme (its colours, fonts and icon theme)%1")
                       .arg(s.withoutThemeReason.isEmpty() ? QString() : QStringLiteral(": ") + s.withoutThemeReason));
    s.withoutThemeReason.clear();
    s.refusedAtStart.clear();
    if (s.copies || !QCoreApplication::instance())
        return;

    s.copies = privateFolder(QStringLiteral("tolvan-icons-XXXXXX"));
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
