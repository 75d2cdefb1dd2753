// Deletes one recording of a library with its files, as the program does; the
// deletion tests kill it at each of its file operations.
#include <QCoreApplication>

#include "Storage/DatabaseManager.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/RecordingManager.h"
#include "TestSupport.h"
#include "Utils/LibraryPaths.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TestSupport::setAppNames();
    const QString library = app.arguments().value(1);
    const int id = app.arguments().value(2).toInt();
    registerQSQLCipherDriver();
    LibraryPaths::setLibraryDir(library);
    DatabaseManager database;
    if (!database.init(library + QStringLiteral("/.tolvan.sqlite3"), QString()))
        return 2;
    RecordingManager store;
    if (!store.init(QString::fromLatin1(DatabaseManager::CONNECTION_NAME)))
        return 2;
    return store.deleteRecording(id, true) ? 0 : 1;
}
