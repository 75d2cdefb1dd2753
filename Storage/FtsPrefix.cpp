#include "Storage/FtsPrefix.h"

#include "Storage/Fts5Api.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/SearchQuery.h"

#include <QByteArrayList>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>

namespace {

struct Tokens
{
    QByteArrayList list;
    bool colocated = false;
};

int collectToken(void *context, int flags, const char *token, int size, int, int)
{
    auto *tokens = static_cast<Tokens *>(context);
    tokens->colocated = tokens->colocated || (flags & FTS5_TOKEN_COLOCATED);
    tokens->list.append(QByteArray(token, size));
    return SQLITE_OK;
}

// The one token FTS5 makes of the text with the full-text table's tokenizer
// ("unicode61 remove_diacritics 2", as the table is created); empty when it makes
// none, several or synonyms.
QByteArray singleToken(fts5_api *api, const QString &text, int flags)
{
    void *userData = nullptr;
    fts5_tokenizer tokenizer{};
    if (api->xFindTokenizer(api, "unicode61", &userData, &tokenizer) != SQLITE_OK)
        return {};
    const char *arguments[] = {"remove_diacritics", "2"};
    Fts5Tokenizer *instance = nullptr;
    if (tokenizer.xCreate(userData, arguments, 2, &instance) != SQLITE_OK)
        return {};
    const QByteArray utf8 = text.toUtf8();
    Tokens tokens;
    const int rc = tokenizer.xTokenize(instance, &tokens, flags, utf8.constData(), int(utf8.size()), collectToken);
    tokenizer.xDelete(instance);
    if (rc != SQLITE_OK || tokens.colocated || tokens.list.size() != 1)
        return {};
    return tokens.list.first();
}

// Up to two indexed words that begin with the prefix, read from the index's word list
// (a per-connection fts5vocab table). The upper bound, the prefix with its last byte
// raised, is bound as bytes: the word list stops at the first word past it.
bool wordsWithPrefix(const QSqlDatabase &db, const QByteArray &prefix, QByteArrayList *words)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("CREATE VIRTUAL TABLE IF NOT EXISTS temp.recordings_fts_words "
                                   "USING fts5vocab(main, recordings_fts, row)")))
        return false;
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT term FROM temp.recordings_fts_words WHERE term >= ? AND term <= ?")))
        return false;
    QByteArray bound = prefix;
    bound.back() = char(uchar(bound.back()) + 1); // UTF-8 has no byte 0xFF to overflow
    query.addBindValue(QString::fromUtf8(prefix));
    query.addBindValue(bound);
    if (!query.exec())
        return false;
    while (words->size() < 2 && query.next()) {
        const QByteArray word = query.value(0).toString().toUtf8();
        if (word.startsWith(prefix))
            words->append(word);
    }
    return true;
}

} // namespace

namespace FtsPrefix {

QString expression(const QSqlDatabase &db, const QStringList &terms, bool *none)
{
    *none = false;
    const QString prefixed = SearchQuery::ftsExpression(terms);
    sqlite3 *handle = db.driver() && db.isOpen() ? db.driver()->handle().value<sqlite3 *>() : nullptr;
    fts5_api *api = handle ? fts5ApiOf(handle) : nullptr;
    if (terms.isEmpty() || !api)
        return prefixed;
    const QByteArray prefix = singleToken(api, terms.last(), FTS5_TOKENIZE_QUERY | FTS5_TOKENIZE_PREFIX);
    QByteArrayList words;
    if (prefix.isEmpty() || !wordsWithPrefix(db, prefix, &words))
        return prefixed;
    if (words.isEmpty()) {
        *none = true;
        return prefixed;
    }
    // The word, quoted, must stand for itself when FTS5 reads the query.
    const QString word = QString::fromUtf8(words.first());
    if (words.size() > 1 || singleToken(api, word, FTS5_TOKENIZE_QUERY) != words.first())
        return prefixed;
    QStringList pieces;
    for (qsizetype i = 0; i + 1 < terms.size(); ++i)
        pieces.append(SearchQuery::quoteFtsTerm(terms.at(i)));
    pieces.append(SearchQuery::quoteFtsTerm(word));
    return pieces.join(QLatin1Char(' '));
}

} // namespace FtsPrefix
