/*
 * Remembers, behind a mutex, the environment variables as they stood before the program changed
 * them, and rebuilds that earlier environment for child processes. A change made through set() is
 * noted before it is applied. Preparing a process lays the notes over the current environment, so
 * variables without a note pass through as they are.
 */
#include "Utils/ProgramEnvironment.h"

#include <QMutex>
#include <QProcess>
#include <QString>

#include <map>

namespace {

struct Noted
{
    QMutex mutex;
    // Each variable the program set, with the user's value as it was before the first change.
    std::map<QByteArray, std::optional<QByteArray>> users;
};

Noted &noted()
{
    static Noted n;
    return n;
}

} // namespace

namespace ProgramEnvironment {

void noteSet(const char *name, const std::optional<QByteArray> &usersValue)
{
    Noted &n = noted();
    QMutexLocker lock(&n.mutex);
    n.users.try_emplace(QByteArray(name), usersValue); // the first note is the user's
}

void set(const char *name, const QByteArray &value, UsersValue users)
{
    // A variable that exists but is empty does not count here, so Keep still replaces it.
    if (users == UsersValue::Keep && !qEnvironmentVariableIsEmpty(name))
        return;
    // Must come before qputenv(), which overwrites the value being noted; nullopt makes
    // forOtherPrograms() remove the variable rather than pass it on empty.
    noteSet(name, qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt);
    qputenv(name, value);
}

QProcessEnvironment forOtherPrograms()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    Noted &n = noted();
    QMutexLocker lock(&n.mutex);
    for (const auto &[name, value] : n.users) {
        const QString key = QString::fromLocal8Bit(name);
        if (value)
            environment.insert(key, QString::fromLocal8Bit(*value));
        else
            environment.remove(key);
    }
    return environment;
}

void prepare(QProcess &process)
{
    process.setProcessEnvironment(forOtherPrograms());
}

} // namespace ProgramEnvironment
