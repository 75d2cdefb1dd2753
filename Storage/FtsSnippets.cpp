#include "Storage/FtsSnippets.h"

#include "Storage/Fts5Api.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/SearchQuery.h"
#include "Storage/SearchScan.h"
#include "Utils/TextSanitize.h"

#include <QByteArrayList>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QtConcurrent/QtConcurrentMap>

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

const QString kEllipsis = QStringLiteral("\u2026");

// The snippet columns as the search has always asked for them: "[" and "]" around each
// hit, "…" where text was cut, at most PassageTokens tokens.
QString snippetColumns(const QString &table)
{
    QStringList columns;
    for (int column = 0; column < 3; ++column) {
        columns << QStringLiteral("snippet(%1, %2, '[', ']', '\u2026', %3)")
                       .arg(table)
                       .arg(column)
                       .arg(FtsSnippets::PassageTokens);
    }
    return columns.join(QStringLiteral(", "));
}

// Any of the terms, the last as a prefix: each column of a window copy matches through
// the hits it holds, and its hits are the ones the full query finds.
QString anyTermExpression(const QStringList &terms)
{
    QStringList pieces;
    for (const QString &term : terms)
        pieces << SearchQuery::quoteFtsTerm(term);
    if (!pieces.isEmpty())
        pieces.last().append(u'*');
    return pieces.join(QStringLiteral(" OR "));
}

bool hasHit(const QString &snippet)
{
    return snippet.contains(u'[');
}

// The summary column as the summary is shown: one stored before the model's text was
// cleaned may hold what the clean-up drops (control characters, thinking blocks), which
// a passage must not show. Empty when the stored text is already clean.
std::optional<QString> shownSummary(QByteArrayView stored)
{
    const QString text = QString::fromUtf8(stored);
    QString clean = TextSanitize::cleanModelText(text);
    if (clean == text)
        return std::nullopt;
    return clean;
}

// Reads the full-text table's own copy of a row's texts, without copying them.
class RowReader
{
public:
    explicit RowReader(sqlite3 *db)
    {
        if (sqlite3_prepare_v2(db, "SELECT c0, c1, c2 FROM main.recordings_fts_content WHERE id = ?1", -1, &m_row,
                               nullptr)
            != SQLITE_OK) {
            sqlite3_finalize(m_row);
            m_row = nullptr;
        }
    }
    ~RowReader() { sqlite3_finalize(m_row); }
    RowReader(const RowReader &) = delete;
    RowReader &operator=(const RowReader &) = delete;

    // False when the row cannot be read; the texts stay valid until the next read.
    bool read(qint64 id, std::array<QByteArrayView, 3> *texts)
    {
        if (!m_row)
            return false;
        sqlite3_reset(m_row);
        sqlite3_bind_int64(m_row, 1, id);
        if (sqlite3_step(m_row) != SQLITE_ROW)
            return false;
        for (int column = 0; column < 3; ++column) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_row, column));
            (*texts)[column] = QByteArrayView(text, text ? sqlite3_column_bytes(m_row, column) : 0);
        }
        return true;
    }

private:
    sqlite3_stmt *m_row = nullptr;
};

// One column's tokens: the byte range of each, the hits (position, phrase) in the order
// FTS5 lists a row's hits, and the first token of each sentence as snippet() finds them.
struct ColumnTokens
{
    std::vector<int> starts;
    std::vector<int> ends;
    std::vector<std::pair<int, int>> hits;
    std::vector<int> sentences;
};

struct Scan
{
    QByteArrayView text;
    const QByteArrayList *phrases; // one folded token per term, the last a prefix
    ColumnTokens *tokens;
};

// Adds the token at [start, end) and returns its position.
int addPosition(Scan &scan, int start, int end)
{
    ColumnTokens &tokens = *scan.tokens;
    const int position = int(tokens.starts.size());
    // snippet()'s rule: a sentence begins at the first token, and at a token after white
    // space that follows a full stop or a colon.
    if (position == 0) {
        tokens.sentences.push_back(0);
    } else {
        int at = start - 1;
        char c = 0;
        for (; at >= 0; --at) {
            c = scan.text.at(at);
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
                break;
        }
        if (at != start - 1 && (c == '.' || c == ':'))
            tokens.sentences.push_back(position);
    }
    tokens.starts.push_back(start);
    tokens.ends.push_back(end);
    return position;
}

int tokenFound(void *context, int flags, const char *token, int size, int start, int end)
{
    if (flags & FTS5_TOKEN_COLOCATED)
        return SQLITE_OK;
    Scan &scan = *static_cast<Scan *>(context);
    const int position = addPosition(scan, start, end);
    const QByteArrayView folded(token, size);
    const QByteArrayList &phrases = *scan.phrases;
    for (qsizetype phrase = 0; phrase < phrases.size(); ++phrase) {
        const QByteArrayView wanted(phrases.at(phrase));
        if (phrase + 1 == phrases.size() ? folded.startsWith(wanted) : folded == wanted)
            scan.tokens->hits.emplace_back(position, int(phrase));
    }
    return SQLITE_OK;
}

// ASCII letters and digits: the characters of a token in plain ASCII text.
constexpr std::array<bool, 256> kTokenByte = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[std::size_t(c)] = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return table;
}();

// Whether the ASCII token, folded to lower case, is the phrase (or begins with it).
bool asciiMatches(const char *token, int size, const QByteArray &phrase, bool prefix)
{
    if (prefix ? size < phrase.size() : size != phrase.size())
        return false;
    for (qsizetype i = 0; i < phrase.size(); ++i) {
        // Of a letter or a digit, setting 0x20 gives the lower-case letter or the digit.
        if (char(token[i] | 0x20) != phrase.at(i))
            return false;
    }
    return true;
}

// The column's tokens. Of plain ASCII text the tokenizer makes a token of each run of
// letters and digits, folded to lower case; that is found here without it, many times
// faster. Other text goes through the tokenizer.
bool isAscii(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return uchar(c) < 0x80; });
}

bool scanColumn(const Fts5TableTokenizer &tokenizer, QByteArrayView text, const QByteArrayList &phrases,
                ColumnTokens *tokens)
{
    Scan scan{text, &phrases, tokens};
    if (!isAscii(text)) {
        return tokenizer.tokenize(&scan, FTS5_TOKENIZE_DOCUMENT, text.data(), int(text.size()), tokenFound)
            == SQLITE_OK;
    }
    const char *bytes = text.data();
    const int size = int(text.size());
    tokens->starts.reserve(std::size_t(size / 5));
    tokens->ends.reserve(std::size_t(size / 5));
    int at = 0;
    while (at < size) {
        while (at < size && !kTokenByte[uchar(bytes[at])])
            ++at;
        if (at == size)
            break;
        const int start = at;
        while (at < size && kTokenByte[uchar(bytes[at])])
            ++at;
        const int position = addPosition(scan, start, at);
        for (qsizetype phrase = 0; phrase < phrases.size(); ++phrase) {
            if (asciiMatches(bytes + start, at - start, phrases.at(phrase), phrase + 1 == phrases.size()))
                tokens->hits.emplace_back(position, int(phrase));
        }
    }
    return true;
}

// The part of a column that snippet() shows: from the first token of its window (the
// column's start when that is the first token) to the end of the window's last token
// (the column's end when that is the column's last token).
struct Window
{
    int from = 0;
    int to = 0;
    bool cutBefore = false;
    bool cutAfter = false;
};

// snippet()'s choice of window, by its own rules: at every hit, the window around the
// hits from there, and the window from the start of the hit's sentence, which earns a
// bonus; the first window of the highest score wins. A new phrase in a window scores
// 1000, a repeated one 1. False when the column holds no hit.
bool chooseWindow(const ColumnTokens &tokens, int phraseCount, int textSize, Window *window)
{
    if (tokens.hits.empty())
        return false;
    constexpr int n = FtsSnippets::PassageTokens;
    const int size = int(tokens.starts.size());
    std::vector<unsigned char> seen(std::size_t(phraseCount), 0);
    const auto score = [&](int from, int *adjusted) {
        std::fill(seen.begin(), seen.end(), 0);
        int total = 0;
        int first = -1;
        int last = 0;
        auto hit = std::lower_bound(tokens.hits.cbegin(), tokens.hits.cend(), std::pair<int, int>(from, -1));
        for (; hit != tokens.hits.cend() && qint64(hit->first) < qint64(from) + n; ++hit) {
            total += seen[std::size_t(hit->second)] ? 1 : 1000;
            seen[std::size_t(hit->second)] = 1;
            if (first < 0)
                first = hit->first;
            last = hit->first + 1;
        }
        if (adjusted) {
            qint64 start = first - (n - (last - first)) / 2;
            if (start + n > size)
                start = size - n;
            *adjusted = int(std::max<qint64>(start, 0));
        }
        return total;
    };
    int best = 0;
    int bestStart = 0;
    for (const auto &[position, phrase] : tokens.hits) {
        int adjusted = 0;
        int total = score(position, &adjusted);
        if (total > best) {
            best = total;
            bestStart = adjusted;
        }
        if (tokens.sentences.empty() || size <= n)
            continue;
        const auto later = std::upper_bound(tokens.sentences.cbegin() + 1, tokens.sentences.cend(), position);
        const int sentence = tokens.sentences.at(std::size_t(later - (tokens.sentences.cbegin() + 1)));
        if (sentence < position) {
            total = score(sentence, nullptr) + (sentence == 0 ? 120 : 100);
            if (total > best) {
                best = total;
                bestStart = sentence;
            }
        }
    }
    const int last = bestStart + n - 1;
    window->cutBefore = bestStart > 0;
    window->cutAfter = last < size - 1;
    window->from = window->cutBefore ? tokens.starts.at(std::size_t(bestStart)) : 0;
    window->to = window->cutAfter ? tokens.ends.at(std::size_t(last)) : textSize;
    return true;
}

// The folded token of each term, the last as a prefix; false unless each is one token.
bool phraseTokens(const Fts5TableTokenizer &tokenizer, const QStringList &terms, QByteArrayList *phrases)
{
    struct Found
    {
        QByteArrayList tokens;
        bool colocated = false;
    };
    for (qsizetype i = 0; i < terms.size(); ++i) {
        Found found;
        const QByteArray utf8 = terms.at(i).toUtf8();
        const int flags = FTS5_TOKENIZE_QUERY | (i + 1 == terms.size() ? FTS5_TOKENIZE_PREFIX : 0);
        const int rc = tokenizer.tokenize(&found, flags, utf8.constData(), int(utf8.size()),
                                          [](void *context, int tflags, const char *token, int size, int, int) {
                                              auto *f = static_cast<Found *>(context);
                                              f->colocated = f->colocated || (tflags & FTS5_TOKEN_COLOCATED);
                                              f->tokens.append(QByteArray(token, size));
                                              return SQLITE_OK;
                                          });
        if (rc != SQLITE_OK || found.colocated || found.tokens.size() != 1)
            return false;
        phrases->append(found.tokens.first());
    }
    return !phrases->isEmpty();
}

struct Cuts
{
    std::array<bool, 3> before{};
    std::array<bool, 3> after{};
};

// One row on its way to its passages: its texts, the window of each column that has a
// hit, and where the windows cut the column.
struct RowWindows
{
    int id = 0;
    std::array<QByteArray, 3> texts;
    std::array<QString, 3> copies;
    Cuts cut;
    bool scanned = false;
    bool any = false;
};

void pickWindows(const Fts5TableTokenizer &tokenizer, const QByteArrayList &phrases, RowWindows *row)
{
    row->scanned = true;
    for (int column = 0; column < 3 && row->scanned; ++column) {
        const QByteArrayView text(row->texts[column]);
        ColumnTokens tokens;
        Window window;
        row->scanned = scanColumn(tokenizer, text, phrases, &tokens);
        if (row->scanned && chooseWindow(tokens, int(phrases.size()), int(text.size()), &window)) {
            row->copies[column] = QString::fromUtf8(text.sliced(window.from, window.to - window.from));
            row->cut.before[column] = window.cutBefore;
            row->cut.after[column] = window.cutAfter;
            row->any = true;
        }
    }
}

// Below this many bytes of text the rows are scanned on the calling thread: handing them
// to other threads would cost more than it saves. The rows a view shows at once (a few
// dozen hour-long transcripts) stay below it: the pool's threads are gone after half a
// minute idle, and starting them again for the first search after a pause, or waking
// them on a busy machine, cost several times the scan of those rows here (about 3 ms a
// megabyte).
constexpr qsizetype kParallelBytes = 4 * 1024 * 1024;

// Picks every row's windows. Plain ASCII rows are scanned on the pool's threads, as the
// view waits for the passages of the transcripts it shows; the tokenizer holds state of
// its own, so the rows that need it are scanned here, one after the other.
void pickAllWindows(const Fts5TableTokenizer &tokenizer, const QByteArrayList &phrases, std::vector<RowWindows> *rows)
{
    qsizetype bytes = 0;
    for (const RowWindows &row : *rows) {
        for (const QByteArray &text : row.texts)
            bytes += text.size();
    }
    std::vector<RowWindows *> ascii;
    std::vector<RowWindows *> other;
    for (RowWindows &row : *rows) {
        const bool plain = bytes >= kParallelBytes
                           && std::all_of(row.texts.cbegin(), row.texts.cend(),
                                          [](const QByteArray &text) { return isAscii(text); });
        (plain ? ascii : other).push_back(&row);
    }
    if (!ascii.empty())
        QtConcurrent::blockingMap(ascii, [&](RowWindows *row) { pickWindows(tokenizer, phrases, row); });
    for (RowWindows *row : other)
        pickWindows(tokenizer, phrases, row);
}

} // namespace

namespace FtsSnippets {

bool prepare(const QSqlDatabase &db)
{
    // Temporary tables stay in memory, so no text reaches a file.
    return QSqlQuery(db).exec(QStringLiteral(
        "CREATE VIRTUAL TABLE IF NOT EXISTS temp.recordings_fts_passages USING fts5(title, transcript, summary, "
        "tokenize = 'unicode61 remove_diacritics 2')"));
}

bool build(const QSqlDatabase &db, const QString &ftsExpression, const QStringList &terms,
           const QList<int> &ids, QHash<int, std::array<QString, 3>> *snippets, QString *error)
{
    snippets->clear();
    if (ids.isEmpty())
        return true;
    sqlite3 *handle = db.driver() ? db.driver()->handle().value<sqlite3 *>() : nullptr;
    const Fts5TableTokenizer tokenizer(handle ? fts5ApiOf(handle) : nullptr);
    QByteArrayList phrases;
    // Rows whose passages FTS5's snippet() makes over the whole columns.
    QList<int> whole;
    bool windows = tokenizer.isValid() && phraseTokens(tokenizer, terms, &phrases);
    if (windows)
        windows = prepare(db);
    if (!windows)
        whole = ids;

    if (windows) {
        QSqlQuery clear(db);
        QSqlQuery insert(db);
        if (!clear.exec(QStringLiteral("DELETE FROM temp.recordings_fts_passages"))) {
            *error = clear.lastError().text();
            return false;
        }
        if (!insert.prepare(QStringLiteral(
                "INSERT INTO temp.recordings_fts_passages(rowid, title, transcript, summary) VALUES (?, ?, ?, ?)"))) {
            *error = insert.lastError().text();
            return false;
        }
        std::vector<RowWindows> rows;
        rows.reserve(std::size_t(ids.size()));
        {
            RowReader reader(handle);
            for (int id : ids) {
                std::array<QByteArrayView, 3> texts;
                if (!reader.read(id, &texts)) {
                    whole.append(id);
                    continue;
                }
                RowWindows &row = rows.emplace_back();
                row.id = id;
                for (int column = 0; column < 3; ++column)
                    row.texts[column] = texts[column].toByteArray();
                if (const std::optional<QString> shown = shownSummary(texts[2]))
                    row.texts[2] = shown->toUtf8();
            }
        }
        pickAllWindows(tokenizer, phrases, &rows);
        QHash<int, Cuts> cuts;
        for (const RowWindows &row : rows) {
            if (!row.scanned || !row.any) {
                whole.append(row.id);
                continue;
            }
            insert.bindValue(0, row.id);
            for (int column = 0; column < 3; ++column)
                insert.bindValue(column + 1, row.copies[column]);
            if (!insert.exec()) {
                *error = insert.lastError().text();
                return false;
            }
            cuts.insert(row.id, row.cut);
        }
        insert.finish();

        // FTS5 marks the hits of each window; of no more than PassageTokens tokens, a
        // window is its own passage, cut where the column goes on.
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.prepare(QStringLiteral("SELECT rowid, %1 FROM temp.recordings_fts_passages "
                                          "WHERE recordings_fts_passages MATCH ?")
                               .arg(snippetColumns(QStringLiteral("recordings_fts_passages"))))) {
            *error = query.lastError().text();
            return false;
        }
        query.addBindValue(anyTermExpression(terms));
        if (!query.exec()) {
            *error = query.lastError().text();
            return false;
        }
        while (query.next()) {
            const int id = query.value(0).toInt();
            const Cuts cut = cuts.value(id);
            std::array<QString, 3> row;
            for (int column = 0; column < 3; ++column) {
                const QString passage = query.value(column + 1).toString();
                if (hasHit(passage)) {
                    row[column] = (cut.before[column] ? kEllipsis : QString()) + passage
                        + (cut.after[column] ? kEllipsis : QString());
                }
            }
            snippets->insert(id, row);
        }
        query.finish();
        QSqlQuery(db).exec(QStringLiteral("DELETE FROM temp.recordings_fts_passages"));
        for (auto it = cuts.cbegin(); it != cuts.cend(); ++it) {
            if (!snippets->contains(it.key()))
                whole.append(it.key());
        }
    }
    if (whole.isEmpty())
        return true;

    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT %1 FROM recordings_fts WHERE recordings_fts MATCH ? AND rowid = ?")
                           .arg(snippetColumns(QStringLiteral("recordings_fts"))))) {
        *error = query.lastError().text();
        return false;
    }
    for (int id : std::as_const(whole)) {
        query.bindValue(0, ftsExpression);
        query.bindValue(1, id);
        if (!query.exec()) {
            *error = query.lastError().text();
            return false;
        }
        if (query.next())
            snippets->insert(id, {query.value(0).toString(), query.value(1).toString(), query.value(2).toString()});
    }
    query.finish();
    if (!handle)
        return true;
    // snippet() cut these passages from the summary as it is stored; one that is not
    // clean gives its passage from the clean text, as the search cuts it from a text.
    RowReader reader(handle);
    for (int id : std::as_const(whole)) {
        const auto found = snippets->find(id);
        std::array<QByteArrayView, 3> texts;
        if (found == snippets->end() || (*found)[2].isEmpty() || !reader.read(id, &texts))
            continue;
        if (const std::optional<QString> shown = shownSummary(texts[2])) {
            const auto [at, length] = SearchScan::firstOccurrence(handle, *shown, terms.first(), terms.size() == 1);
            (*found)[2] = at < 0 ? QString() : SearchQuery::snippetAt(*shown, at, length, CutRadius);
        }
    }
    return true;
}

} // namespace FtsSnippets
