#pragma once

#include <QSqlDriver>
#include <QSqlIndex>
#include <QSqlRecord>
#include <QStringList>

struct sqlite3;
struct sqlite3_stmt;

Q_DECLARE_OPAQUE_POINTER(sqlite3 *)
Q_DECLARE_METATYPE(sqlite3 *)
Q_DECLARE_OPAQUE_POINTER(sqlite3_stmt *)
Q_DECLARE_METATYPE(sqlite3_stmt *)

class QSQLCipherDriverPrivate;
class QSQLCipherResult;

// SQL driver over SQLCipher, registered as "QSQLCIPHER". It behaves like the
// framework's SQLite driver; it never keys a database itself, the caller does
// that on the handle right after opening. Each connection it opens has the SQL
// function model_text (ModelTextFunction).
class QSQLCipherDriver : public QSqlDriver
{
    Q_OBJECT
    Q_DECLARE_PRIVATE(QSQLCipherDriver)
    friend class QSQLCipherResultPrivate;

public:
    explicit QSQLCipherDriver(QObject *parent = nullptr);
    explicit QSQLCipherDriver(sqlite3 *connection, QObject *parent = nullptr);
    ~QSQLCipherDriver() override;

    bool hasFeature(DriverFeature feature) const override;
    bool open(const QString &db, const QString &user, const QString &password, const QString &host,
              int port, const QString &connectOptions) override;
    void close() override;
    QSqlResult *createResult() const override;
    bool beginTransaction() override;
    bool commitTransaction() override;
    bool rollbackTransaction() override;
    QStringList tables(QSql::TableType type) const override;
    QSqlRecord record(const QString &tableName) const override;
    QSqlIndex primaryIndex(const QString &tableName) const override;
    QVariant handle() const override;
    QString escapeIdentifier(const QString &identifier, IdentifierType type) const override;
    bool isIdentifierEscaped(const QString &identifier, IdentifierType type) const override;
    QString stripDelimiters(const QString &identifier, IdentifierType type) const override;

    bool subscribeToNotification(const QString &name) override;
    bool unsubscribeFromNotification(const QString &name) override;
    QStringList subscribedToNotifications() const override;

private Q_SLOTS:
    void handleNotification(const QString &tableName, qlonglong rowid);

private:
    bool runTransactionStatement(const QString &sql, const QString &failure);
};

// Registers the driver under "QSQLCIPHER"; call once before adding connections.
void registerQSQLCipherDriver();
