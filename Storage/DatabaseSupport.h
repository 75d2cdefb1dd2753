#pragma once

// Helpers shared by the source files of DatabaseManager; not for other classes.

#include "Utils/Logger.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

namespace DatabaseSupport {

// Every line of the database's set-up carries one source name, whichever of its files
// writes it.
inline void logLine(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral("../Storage/DatabaseManager.cpp"));
}

// Hands the query's error text to the caller; always false.
inline bool queryFailed(const QSqlQuery &query, QString *error)
{
    if (error)
        *error = query.lastError().text();
    return false;
}

// Runs one statement; on failure stores the error text.
inline bool execSql(QSqlDatabase &db, const QString &sql, QString *error)
{
    QSqlQuery query(db);
    return query.exec(sql) || queryFailed(query, error);
}

} // namespace DatabaseSupport
