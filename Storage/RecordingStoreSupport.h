#pragma once

// Helpers shared by the source files of RecordingManager; not for other classes.

#include "Utils/Logger.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>

namespace RecordingStore {

// Every line of the store carries the store's own source name, whichever of its
// files writes it.
inline void log(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral("../Storage/RecordingManager.cpp"));
}

inline QString nativeCode(const QSqlQuery &query)
{
    return query.lastError().nativeErrorCode();
}

inline QString errorText(const QSqlQuery &query)
{
    return query.lastError().text();
}

// A NULL of the given type, for binding.
template<typename T>
QVariant null()
{
    return QVariant(QMetaType::fromType<T>());
}

} // namespace RecordingStore
