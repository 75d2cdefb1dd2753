/*
 * Lets the tests look at a database file and at the process log without going through the code
 * under test. LogWatch keeps a byte offset into the log and reads what follows it, so a test marks
 * first, acts, then asks. RawDb runs SQL on the same driver under a connection name of its own,
 * opened on construction and unregistered on destruction. The file functions read bytes straight
 * from disk and give an empty result or false when the file cannot be opened.
 */
#pragma once

#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "Utils/Logger.h"

// Helpers shared by the database tests.
namespace DbTestUtil {

// Reads what the process log wrote since the last mark.
class LogWatch
{
public:
    void mark()
    {
        QFile f(Logger::instance()->logFilePath());
        // With no log file yet the offset is 0, so whatever is written first still counts.
        m_offset = f.open(QIODevice::ReadOnly) ? f.size() : 0;
    }
    QStringList lines() const
    {
        QFile f(Logger::instance()->logFilePath());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        f.seek(m_offset);
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    int count(const QString &needle) const
    {
        int n = 0;
        for (const QString &line : lines())
            n += line.contains(needle) ? 1 : 0;
        return n;
    }
    bool has(const QString &needle) const { return count(needle) > 0; }

private:
    qint64 m_offset = 0;
};

inline QByteArray fileHash(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The file's first bytes (an encrypted database's salt: its first 16).
inline QByteArray readHead(const QString &path, qint64 size)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(size) : QByteArray();
}

// Whether the file is an unencrypted database (its plain header is readable).
inline bool isPlainFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(16).startsWith("SQLite format 3");
}

// A connection of its own on the driver, for building and reading fixtures.
class RawDb
{
public:
    explicit RawDb(const QString &path, const QString &name = QStringLiteral("rawdb"))
        : m_name(name)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLCIPHER"), m_name);
        db.setDatabaseName(path);
        db.open();
    }
    ~RawDb()
    {
        {
            // The inner scope ends this handle before removeDatabase(), which warns that the
            // connection is still in use while a copy of it lives.
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

    bool exec(const QString &sql, QString *error = nullptr) const
    {
        QSqlQuery q(db());
        if (q.exec(sql))
            return true;
        if (error)
            *error = q.lastError().text();
        qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
        return false;
    }
    // Stops at the first failure. No transaction is opened here, so statements already run stay in
    // effect.
    bool execAll(const QStringList &statements) const
    {
        for (const QString &s : statements) {
            if (!exec(s))
                return false;
        }
        return true;
    }
    QVariant scalar(const QString &sql) const
    {
        QSqlQuery q(db());
        // An invalid QVariant stands for both a failed query and one without rows; version() turns
        // it into 0.
        if (!q.exec(sql) || !q.next())
            return QVariant();
        return q.value(0);
    }
    QVariantList column(const QString &sql) const
    {
        QVariantList out;
        QSqlQuery q(db());
        if (!q.exec(sql))
            return out;
        while (q.next())
            out << q.value(0);
        return out;
    }
    int version() const { return scalar(QStringLiteral("PRAGMA user_version")).toInt(); }

private:
    QString m_name;
};

} // namespace DbTestUtil
