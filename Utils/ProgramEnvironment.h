#pragma once

#include <QByteArray>
#include <QProcessEnvironment>

#include <optional>

class QProcess;

// The variables the program sets for itself (Qt's switches, the engines' settings) stay
// its own: the programs it starts (ffmpeg, zip, xdg-open and what it opens, a desktop's
// settings) get the environment the user started it with. Every change the program makes
// to its environment goes through here, which notes the user's value (or its absence)
// first.
namespace ProgramEnvironment {

enum class UsersValue {
    Keep,    // a value the user set (not empty) stays
    Replace, // the program's value holds for itself; others still get the user's
};

// Sets the variable for this process. Start-up only, before any thread exists.
void set(const char *name, const QByteArray &value, UsersValue users);
// Notes a variable the program set by other means, with the user's value (none: the
// user had none).
void noteSet(const char *name, const std::optional<QByteArray> &usersValue);

// This process's environment with the program's own variables as the user had them.
QProcessEnvironment forOtherPrograms();
// Gives a program about to be started the environment above.
void prepare(QProcess &process);

} // namespace ProgramEnvironment
