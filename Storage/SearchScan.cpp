#include "Storage/SearchScan.h"

#include "Storage/Fts5Api.h"
#include "Storage/FtsRank.h"
#include "Storage/ModelTextFunction.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QtConcurrent/QtConcurrentMap>

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// bm25 as the search ranks with it: the column weights.
constexpr std::array<double, 3> kWeights = {5.0, 1.0, 2.0};
// SearchQuery::terms gives at most this many.
constexpr int kMostPhrases = 8;
// A phrase longer than this many words is not looked for.
constexpr int kMostPhraseTokens = 63;
// Rows read per transaction: about 6 MB of hour-long transcripts.
constexpr int kRowsPerRead = 128;

// A term as the index's query parser cuts it: its folded words, in order; the last word
// of a prefix phrase may begin a longer word.
struct Phrase
{
    std::vector<QByteArray> tokens;
    bool prefix = false;
};

int collectToken(void *context, int flags, const char *token, int size, int, int)
{
    if (!(flags & FTS5_TOKEN_COLOCATED))
        static_cast<std::vector<QByteArray> *>(context)->emplace_back(token, size);
    return SQLITE_OK;
}

// The phrases of the query; terms that make no word are left out, as the index's query
// parser leaves out an empty phrase.
bool phrasesOf(fts5_api *api, const SearchScan::Query &query, std::vector<Phrase> *phrases)
{
    const Fts5TableTokenizer tokenizer(api);
    if (!tokenizer.isValid())
        return false;
    for (qsizetype i = 0; i < query.terms.size() && i < kMostPhrases; ++i) {
        const bool prefix = query.match == SearchScan::Match::Any || i + 1 == query.terms.size();
        Phrase phrase;
        phrase.prefix = prefix;
        const QByteArray utf8 = query.terms.at(i).toUtf8();
        if (tokenizer.tokenize(&phrase.tokens, FTS5_TOKENIZE_QUERY | (prefix ? FTS5_TOKENIZE_PREFIX : 0),
                               utf8.constData(), int(utf8.size()), collectToken)
            != SQLITE_OK)
            return false;
        if (!phrase.tokens.empty() && phrase.tokens.size() <= std::size_t(kMostPhraseTokens))
            phrases->push_back(std::move(phrase));
    }
    return true;
}

// Follows the phrases through the words of one column, in order, counting each place a
// phrase ends (overlapping ones too, as the index lists them).
class PhraseMatcher
{
public:
    explicit PhraseMatcher(const std::vector<Phrase> &phrases)
        : m_phrases(phrases)
    {
    }

    // A new column: no phrase continues across it.
    void startColumn()
    {
        m_state.fill(0);
        m_position = 0;
    }

    // The next word, folded; calls hit(phrase, first word's position) where a phrase ends.
    template <typename Hit>
    void word(QByteArrayView folded, Hit &&hit)
    {
        for (std::size_t p = 0; p < m_phrases.size(); ++p) {
            const Phrase &phrase = m_phrases[p];
            const std::size_t n = phrase.tokens.size();
            // Bit j (from 1): the last j words were the phrase's first j.
            const quint64 could = m_state[p] | 1;
            quint64 next = 0;
            for (std::size_t j = 0; j < n; ++j) {
                if ((could >> j) & 1) {
                    const QByteArrayView wanted(phrase.tokens[j]);
                    if (phrase.prefix && j + 1 == n ? folded.startsWith(wanted) : folded == wanted)
                        next |= quint64(1) << (j + 1);
                }
            }
            if ((next >> n) & 1) {
                hit(int(p), m_position + 1 - int(n));
                next &= ~(quint64(1) << n);
            }
            m_state[p] = next;
        }
        ++m_position;
    }

private:
    const std::vector<Phrase> &m_phrases;
    std::array<quint64, kMostPhrases> m_state{};
    int m_position = 0;
};

// ASCII letters and digits: the characters of a word in plain ASCII text, which the
// tokenizer folds to lower case and nothing more.
constexpr std::array<bool, 256> kWordByte = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[std::size_t(c)] = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return table;
}();

bool isAscii(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return uchar(c) < 0x80; });
}

// Every word of the text with its byte range, folded as the index keeps it: found here
// for plain ASCII text, else by the tokenizer. False when the tokenizer fails.
template <typename Word>
bool eachWord(fts5_api *api, QByteArrayView text, Word &&word)
{
    using Callback = std::remove_reference_t<Word>;
    if (!isAscii(text)) {
        const Fts5TableTokenizer tokenizer(api);
        if (!tokenizer.isValid())
            return false;
        auto callback = [](void *context, int flags, const char *token, int size, int start, int end) {
            if (!(flags & FTS5_TOKEN_COLOCATED))
                (*static_cast<Callback *>(context))(QByteArrayView(token, size), start, end);
            return SQLITE_OK;
        };
        return tokenizer.tokenize(&word, FTS5_TOKENIZE_DOCUMENT, text.data(), int(text.size()), callback) == SQLITE_OK;
    }
    const char *bytes = text.data();
    const int size = int(text.size());
    QByteArray folded;
    int at = 0;
    while (at < size) {
        while (at < size && !kWordByte[uchar(bytes[at])])
            ++at;
        if (at == size)
            break;
        const int start = at;
        while (at < size && kWordByte[uchar(bytes[at])])
            ++at;
        folded.resize(at - start);
        for (int i = start; i < at; ++i)
            folded[i - start] = char(bytes[i] | 0x20); // a digit keeps its code
        word(QByteArrayView(folded), start, at);
    }
    return true;
}

// One recording as the scan reads it, and what it found in it.
struct Row
{
    qint64 id = 0;
    qint64 folderId = 0;
    std::array<QByteArray, 3> texts; // title, transcript, summary
    qint64 tokens = 0;
    std::array<double, kMostPhrases> frequency{}; // hits, each counted at its column's weight
    bool failed = false;
};

void scanRow(fts5_api *api, const std::vector<Phrase> &phrases, Row *row)
{
    PhraseMatcher matcher(phrases);
    for (int column = 0; column < 3; ++column) {
        matcher.startColumn();
        const double weight = kWeights[std::size_t(column)];
        auto onWord = [&](QByteArrayView folded, int, int) {
            ++row->tokens;
            matcher.word(folded, [&](int phrase, int) { row->frequency[std::size_t(phrase)] += weight; });
        };
        if (!eachWord(api, row->texts[std::size_t(column)], onWord))
            row->failed = true;
        row->texts[std::size_t(column)].clear();
    }
}

// Reads the rows after id `after`, at most kRowsPerRead, in one transaction of the
// statement's own.
bool readRows(sqlite3_stmt *statement, qint64 after, std::vector<Row> *rows, QString *error)
{
    sqlite3_reset(statement);
    sqlite3_bind_int64(statement, 1, after);
    sqlite3_bind_int(statement, 2, kRowsPerRead);
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        Row row;
        row.id = sqlite3_column_int64(statement, 0);
        row.folderId = sqlite3_column_int64(statement, 1);
        for (int column = 0; column < 3; ++column) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column + 2));
            row.texts[std::size_t(column)] = QByteArray(text, text ? sqlite3_column_bytes(statement, column + 2) : 0);
        }
        rows->push_back(std::move(row));
    }
    const bool read = rc == SQLITE_DONE;
    if (!read)
        *error = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(statement)));
    sqlite3_reset(statement);
    return read;
}

struct Candidate
{
    qint64 id;
    qint64 tokens;
    std::array<double, kMostPhrases> frequency;
};

// bm25's scores of the candidates as FTS5 computes them over the whole index, negated
// so that the best sorts first, each with its id.
using Scored = std::vector<std::pair<double, qint64>>;

Scored scored(const std::vector<Candidate> &candidates, const std::vector<qint64> &rowsWith, qint64 rows, qint64 tokens)
{
    const double averageTokens = double(tokens) / double(std::max<qint64>(rows, 1));
    std::vector<double> idf;
    for (qint64 with : rowsWith)
        idf.push_back(FtsRank::inverseFrequency(rows, with));
    Scored scores;
    scores.reserve(candidates.size());
    for (const Candidate &candidate : candidates) {
        double score = 0.0;
        for (std::size_t p = 0; p < idf.size(); ++p)
            score += FtsRank::termScore(idf[p], candidate.frequency[p], double(candidate.tokens), averageTokens);
        scores.emplace_back(-1.0 * score, candidate.id);
    }
    return scores;
}

// Sorts the best `limit` to the front, best first; returns where they end.
Scored::iterator best(Scored &scores, int limit)
{
    const auto end = scores.begin() + std::min<std::ptrdiff_t>(std::max(limit, 0), std::ptrdiff_t(scores.size()));
    std::partial_sort(scores.begin(), end, scores.end());
    return end;
}

// The best `limit`, then those of `kept` after them, best first.
QList<int> ranked(Scored scores, int limit, const std::unordered_set<qint64> &kept)
{
    const auto end = best(scores, limit);
    const auto keptEnd = std::partition(end, scores.end(), [&](const auto &score) { return kept.count(score.second); });
    std::sort(end, keptEnd);
    QList<int> ids;
    for (auto it = scores.begin(); it != keptEnd; ++it)
        ids.append(int(it->second));
    return ids;
}

// The rows given to soFar, kept in every later report and in the answer while they match.
class Reports
{
public:
    Reports(const QList<int> &shown, int limit)
        : m_limit(limit)
    {
        for (int id : shown) {
            m_given.insert(id);
            m_unread.insert(id);
        }
    }

    // A row read: one given before that no longer matches goes.
    void read(qint64 id, bool matches)
    {
        if (m_unread.erase(id) && !matches) {
            m_given.erase(id);
            m_changed = true;
        }
    }

    // What soFar is given next: the rows given before, ranked anew, and new ones from the
    // best so far while fewer than the limit are given; rows given that are not read yet
    // last. Nothing when that is what was given last.
    std::optional<QList<int>> next(Scored scores)
    {
        const auto end = best(scores, m_limit);
        for (auto it = scores.begin(); it != end && int(m_given.size()) < m_limit; ++it)
            m_changed = m_given.insert(it->second).second || m_changed;
        if (!std::exchange(m_changed, false))
            return std::nullopt;
        QList<int> ids = ranked(std::move(scores), 0, m_given);
        for (qint64 id : m_unread)
            ids.append(int(id));
        return ids;
    }

    const std::unordered_set<qint64> &given() const { return m_given; }

private:
    int m_limit;
    std::unordered_set<qint64> m_given;
    std::unordered_set<qint64> m_unread; // given before this scan, not read yet
    bool m_changed = true;
};

} // namespace

namespace SearchScan {

QList<int> run(sqlite3 *handle, const Query &query, const std::function<bool()> &stop, bool *ok, QString *error,
               const SoFar &soFar)
{
    *ok = false;
    fts5_api *api = handle ? fts5ApiOf(handle) : nullptr;
    std::vector<Phrase> phrases;
    if (!api || !phrasesOf(api, query, &phrases)) {
        *error = QStringLiteral("no full-text tokenizer");
        return {};
    }
    if (phrases.empty() || query.limit <= 0) {
        *ok = true;
        return {};
    }
    // The texts as the index holds them.
    static const QByteArray sql = QByteArrayLiteral("SELECT id, folder_id, ") + ModelTextFunction::TITLE
                                  + ", COALESCE(NULLIF(edited_transcription, ''), transcription, ''), "
                                  + ModelTextFunction::SUMMARY + " FROM recordings WHERE id > ?1 ORDER BY id LIMIT ?2";
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(handle, sql.constData(), -1, &statement, nullptr) != SQLITE_OK) {
        *error = QString::fromUtf8(sqlite3_errmsg(handle));
        sqlite3_finalize(statement);
        return {};
    }

    qint64 rows = 0;
    qint64 tokens = 0;
    std::vector<qint64> rowsWith(phrases.size(), 0);
    std::vector<Candidate> candidates;
    qint64 after = std::numeric_limits<qint64>::min();
    bool read = true;
    bool stopped = false;
    std::vector<Row> batch;
    Reports reports(query.shown, query.limit);
    QElapsedTimer sinceReport;
    std::size_t reported = 0;
    while (true) {
        if (stop && stop()) {
            stopped = true;
            break;
        }
        batch.clear();
        read = readRows(statement, after, &batch, error);
        if (!read || batch.empty())
            break;
        after = batch.back().id;
        QtConcurrent::blockingMap(batch, [&](Row &row) { scanRow(api, phrases, &row); });
        for (const Row &row : batch) {
            if (row.failed) {
                *error = QStringLiteral("the tokenizer failed on recording %1").arg(row.id);
                read = false;
                break;
            }
            ++rows;
            tokens += row.tokens;
            int holds = 0;
            for (std::size_t p = 0; p < phrases.size(); ++p) {
                if (row.frequency[p] > 0) {
                    ++rowsWith[p];
                    ++holds;
                }
            }
            const bool matches = (query.match == Match::Every ? holds == int(phrases.size()) : holds > 0)
                                 && (query.folderId <= 0 || row.folderId == query.folderId);
            if (matches)
                candidates.push_back({row.id, row.tokens, row.frequency});
            reports.read(row.id, matches);
        }
        if (!read)
            break;
        // New hits: the first at once, later ones at a pace the window can follow.
        if (soFar && candidates.size() > reported
            && (reported == 0 || sinceReport.elapsed() >= kSoFarIntervalMs)) {
            if (const std::optional<QList<int>> ids = reports.next(scored(candidates, rowsWith, rows, tokens)))
                soFar(*ids);
            reported = candidates.size();
            sinceReport.start();
        }
    }
    sqlite3_finalize(statement);
    if (!read)
        return {};
    *ok = !stopped;
    return ranked(scored(candidates, rowsWith, rows, tokens), query.limit, reports.given());
}

std::pair<qsizetype, qsizetype> firstOccurrence(sqlite3 *handle, const QString &text, const QString &term, bool prefix)
{
    fts5_api *api = handle ? fts5ApiOf(handle) : nullptr;
    std::vector<Phrase> phrases;
    Query query;
    query.terms = {term};
    if (!api || !phrasesOf(api, query, &phrases) || phrases.empty())
        return {-1, 0};
    phrases.front().prefix = prefix;
    const QByteArray utf8 = text.toUtf8();
    PhraseMatcher matcher(phrases);
    std::vector<std::pair<int, int>> ranges;
    int first = -1;
    int end = -1;
    auto onWord = [&](QByteArrayView folded, int start, int stop) {
        if (first >= 0)
            return;
        ranges.emplace_back(start, stop);
        matcher.word(folded, [&](int, int position) {
            first = ranges[std::size_t(position)].first;
            end = stop;
        });
    };
    if (!eachWord(api, utf8, onWord) || first < 0)
        return {-1, 0};
    const qsizetype at = QString::fromUtf8(utf8.left(first)).size();
    return {at, QString::fromUtf8(utf8.mid(first, end - first)).size()};
}

} // namespace SearchScan
