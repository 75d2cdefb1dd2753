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

// The tokens FTS5 makes of the text with the full-text table's tokenizer; false when it
// fails.
bool tokenize(fts5_api *api, const QString &text, int flags, Tokens *tokens)
{
    const Fts5TableTokenizer tokenizer(api);
    const QByteArray utf8 = text.toUtf8();
    return tokenizer.isValid()
        && tokenizer.tokenize(tokens, flags, utf8.constData(), int(utf8.size()), collectToken) == SQLITE_OK;
}

// The one token FTS5 makes of the text; empty when it makes none, several or synonyms.
QByteArray singleToken(fts5_api *api, const QString &text, int flags)
{
    Tokens tokens;
    if (!tokenize(api, text, flags, &tokens) || tokens.colocated || tokens.list.size() != 1)
        return {};
    return tokens.list.first();
}

// Up to `most` indexed words that begin with the prefix, from `from` on (the prefix
// itself unless given), read from the index's word list (a per-connection fts5vocab
// table). The upper bound, the prefix with its last byte raised, is bound as bytes: the
// word list stops at the first word past it.
bool wordsWithPrefix(const QSqlDatabase &db, const QByteArray &prefix, int most, QByteArrayList *words,
                     const QByteArray &from = QByteArray())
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
    query.addBindValue(QString::fromUtf8(from.isEmpty() ? prefix : from));
    query.addBindValue(bound);
    if (!query.exec())
        return false;
    while (words->size() < most && query.next()) {
        const QByteArray word = query.value(0).toString().toUtf8();
        if (word.startsWith(prefix))
            words->append(word);
    }
    return true;
}

} // namespace

namespace FtsPrefix {

TermTokens tokens(const QSqlDatabase &db, const QStringList &terms)
{
    TermTokens tokens;
    sqlite3 *handle = db.driver() && db.isOpen() ? db.driver()->handle().value<sqlite3 *>() : nullptr;
    fts5_api *api = handle ? fts5ApiOf(handle) : nullptr;
    if (!api)
        return tokens;
    for (qsizetype i = 0; i + 1 < terms.size(); ++i) {
        const QByteArray token = singleToken(api, terms.at(i), FTS5_TOKENIZE_QUERY);
        if (!token.isEmpty())
            tokens.whole.append(token);
    }
    if (!terms.isEmpty())
        tokens.prefix = singleToken(api, terms.last(), FTS5_TOKENIZE_QUERY | FTS5_TOKENIZE_PREFIX);
    return tokens;
}

bool nextWord(const QSqlDatabase &db, const QByteArray &prefix, const QByteArray &after, QByteArray *word)
{
    // No word holds a control character: the word after `after` is the first from it.
    QByteArrayList words;
    if (prefix.isEmpty() || !wordsWithPrefix(db, prefix, 1, &words, after.isEmpty() ? prefix : after + '\x01'))
        return false;
    *word = words.value(0);
    return true;
}

Search narrow(const QSqlDatabase &db, const QStringList &terms, int maxWords)
{
    Search search;
    search.match = SearchQuery::ftsExpression(terms);
    sqlite3 *handle = db.driver() && db.isOpen() ? db.driver()->handle().value<sqlite3 *>() : nullptr;
    fts5_api *api = handle ? fts5ApiOf(handle) : nullptr;
    if (terms.isEmpty() || !api)
        return search;
    QStringList pieces;
    bool oneTokenEach = true;
    for (qsizetype i = 0; i + 1 < terms.size(); ++i) {
        pieces.append(SearchQuery::quoteFtsTerm(terms.at(i)));
        oneTokenEach = oneTokenEach && !singleToken(api, terms.at(i), FTS5_TOKENIZE_QUERY).isEmpty();
    }
    // The alternatives form of the search whose last term is spelled as `last`.
    const auto anyForm = [&](const QStringList &last) {
        if (!oneTokenEach)
            return;
        QStringList numbers;
        for (qsizetype i = 0; i + 1 < terms.size(); ++i)
            numbers.append(QString::number(i));
        for (qsizetype i = 0; i < last.size(); ++i)
            numbers.append(QString::number(terms.size() - 1));
        search.anyMatch = (pieces + last).join(QStringLiteral(" OR "));
        search.anyWords = numbers.join(QLatin1Char(' '));
    };
    const QByteArray prefix = singleToken(api, terms.last(), FTS5_TOKENIZE_QUERY | FTS5_TOKENIZE_PREFIX);
    if (!prefix.isEmpty())
        anyForm({SearchQuery::quoteFtsTerm(terms.last()) + QLatin1Char('*')});
    QByteArrayList words;
    if (prefix.isEmpty() || maxWords < 1 || !wordsWithPrefix(db, prefix, maxWords + 1, &words))
        return search;
    if (words.isEmpty()) {
        search.none = true;
        return search;
    }
    if (words.size() > maxWords)
        return search;
    // Each word, quoted, must stand for itself when FTS5 reads the query; and in a
    // group, every earlier term must be a phrase of its own for the words' numbering.
    QStringList alternatives;
    for (const QByteArray &word : std::as_const(words)) {
        const QString text = QString::fromUtf8(word);
        if (singleToken(api, text, FTS5_TOKENIZE_QUERY) != word)
            return search;
        alternatives.append(SearchQuery::quoteFtsTerm(text));
    }
    QStringList numbers;
    for (qsizetype i = 0; i + 1 < terms.size(); ++i) {
        Tokens tokens;
        if (words.size() > 1 && (!tokenize(api, terms.at(i), FTS5_TOKENIZE_QUERY, &tokens) || tokens.list.isEmpty()))
            return search;
        numbers.append(QString::number(i));
    }
    anyForm(alternatives);
    if (alternatives.size() == 1) {
        search.match = (pieces + alternatives).join(QLatin1Char(' '));
        return search;
    }
    for (qsizetype i = 0; i < alternatives.size(); ++i)
        numbers.append(QString::number(terms.size() - 1));
    search.match = (pieces + QStringList{QLatin1Char('(') + alternatives.join(QStringLiteral(" OR ")) + QLatin1Char(')')})
                       .join(QStringLiteral(" AND "));
    search.words = numbers.join(QLatin1Char(' '));
    return search;
}

} // namespace FtsPrefix
