/*
 * Scores transcript segments against a question with BM25 and assembles the best ones into a text
 * block that keeps to a token budget. The constructor breaks each segment into terms once; rank
 * puts the question through the same queryTerms, so both sides are folded, filtered and cut alike
 * before they are compared. buildExcerpts takes the ranked hits, or evenly spread anchors when
 * nothing matches, claims lines around each hit while the budget lasts, and prints the claimed
 * lines. The members are filled at construction and only read afterwards.
 */
#include "Processing/TranscriptRetriever.h"

#include "Storage/SearchQuery.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// English, German, French, Spanish, Portuguese and Russian function words,
// and the verbs people use to ask about a meeting ("mentioned", "discussed").
const char *const kStopWordLists[] = {
    "the a an and or but of to in on at for with is are was were be been it this that these those i you he "
    "she we they what which who when where why how did do does about from by as so if not no yes there then "
    "than have has had me my our your their them his her can could would should will just say said tell told "
    "mention mentioned talk talked discuss discussed",
    "der die das und oder aber von zu im am für mit ist sind war waren ein eine einen einem einer es ich du "
    "er sie wir ihr was welche wer wann wo warum wie hat haben hatte nicht",
    "le la les un une des et ou mais de du à au aux en dans pour avec est sont était il elle nous vous ils "
    "elles que qui quoi quand où pourquoi comment pas ne ce cette ces son sa ses",
    "el los las uno unos unas y o pero del al con por para es son era eran él ella nosotros ellos ellas qué "
    "quién cuándo dónde cómo sí hay fue han ha",
    "os as um uma uns umas e ou mas dos das no na nos nas com é são foi foram ele ela nós eles elas quem "
    "quando onde porque como não sim tem têm",
    "и в во не что он на я с со как а то все она так его но да ты к у же вы за бы по только ее мне было вот "
    "от меня еще нет о из ему теперь когда даже ну вдруг ли если уже или ни быть был него до вас нибудь опять "
    "уж вам ведь там потом себя ничего ей может они тут где есть надо ней для мы тебя их чем была сам чтоб без "
    "будто чего раз тоже себе под будет ж тогда кто этот того потому этого какой совсем ним здесь этом один "
    "почти мой тем чтобы нее были куда зачем всех никогда можно при об хоть после над больше тот через эти нас "
    "про всего них какая много разве эту моя свою этой перед лучше чуть том такой им более всю между сказал "
    "сказала говорил говорили обсуждали упоминал",
};

// Folded as the words they are compared with. Built once, then only read: safe for the
// main thread and the worker at once.
const QSet<QString> &stopWords()
{
    static const QSet<QString> words = [] {
        QSet<QString> set;
        for (const char *list : kStopWordLists) {
            const QStringList parts = SearchQuery::words(QString::fromUtf8(list));
            for (const QString &word : parts)
                set.insert(word);
        }
        return set;
    }();
    return words;
}

// The first count code points: a stem never ends inside a surrogate pair.
QString stemOf(const QString &word, int count)
{
    qsizetype end = 0;
    // A surrogate pair advances by two units but counts once, and a word shorter than count ends
    // the walk early and comes back whole.
    for (int n = 0; n < count && end < word.size(); ++n)
        end += word.at(end).isHighSurrogate() && end + 1 < word.size() ? 2 : 1;
    return word.left(end);
}

// Cutting to a prefix stands in for real stemming: "discussion" and "discussing" both become
// "discus" and match. Unrelated words with the same start match too, such as "internet" and
// "international" ("intern").
constexpr int kStemLength = 6;
constexpr int kMaxHits = 40;
constexpr int kMaxAnchors = 12;
// kK1 limits what repeats of a term add, kB how strongly long segments are discounted. In a
// segment of average length one occurrence weighs 1.0, three weigh 3 * 2.2 / (3 + 1.2) = 1.57, and
// no number of them reaches 2.2.
constexpr double kK1 = 1.2;
constexpr double kB = 0.75;
// Times past this (some 30 years) are shown as it.
constexpr double kMaxSeconds = 1e9;

} // namespace

TranscriptRetriever::TranscriptRetriever(QList<RetrievalSegment> segments)
    : m_segments(std::move(segments))
{
    m_documents.reserve(m_segments.size());
    qint64 total = 0;
    for (const RetrievalSegment &segment : std::as_const(m_segments)) {
        // Each segment gets a document, even one without terms, so index i means the same passage
        // in m_documents and m_segments. rank returns indices of the first as indices of the
        // second.
        Document doc;
        doc.terms = queryTerms(segment.text);
        doc.length = int(doc.terms.size());
        for (const QString &term : std::as_const(doc.terms))
            ++doc.frequency[term];
        total += doc.length;
        m_documents.append(std::move(doc));
    }
    m_averageLength = m_segments.isEmpty() ? 0.0 : double(total) / double(m_segments.size());
}

QStringList TranscriptRetriever::queryTerms(const QString &text)
{
    QStringList terms;
    const QSet<QString> &stops = stopWords();
    // Folded as the full-text index folds them, so a question finds in a transcript
    // what the library's search finds in it ("Istanbul" and "İstanbul", "ete" and "été").
    const QStringList words = SearchQuery::words(text);
    for (const QString &word : words) {
        // Stop words are looked up before the cut because the set holds whole words: "discussed"
        // is in it, its stem "discus" is not.
        if (word.size() < 2 || stops.contains(word))
            continue;
        terms.append(stemOf(word, kStemLength));
    }
    return terms;
}

QString TranscriptRetriever::formatTimestamp(double seconds)
{
    // The comparison is also false for NaN, which therefore gives 0. The cap comes before the cast
    // because converting a double outside the range of qint64 is undefined. Fractions are dropped,
    // so 59.9 shows as 00:59.
    const qint64 s = seconds > 0 ? qint64(qMin(seconds, kMaxSeconds)) : 0;
    const auto two = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    if (s < 3600)
        return QStringLiteral("%1:%2").arg(two(s / 60), two(s % 60));
    // For 3725 seconds: 3725 / 3600 = 1, the remaining 125 / 60 = 2, and 3725 % 60 = 5, giving
    // "1:02:05".
    return QStringLiteral("%1:%2:%3").arg(s / 3600).arg(two((s % 3600) / 60), two(s % 60));
}

QString TranscriptRetriever::segmentLine(const RetrievalSegment &segment)
{
    // All three values go into one arg call, which replaces the markers in a single pass. With
    // chained calls a "%2" spoken in the text or typed in a name would be taken for a marker.
    return QStringLiteral("[%1] %2%3")
        .arg(formatTimestamp(segment.startTime),
             segment.speakerName.isEmpty() ? QString() : segment.speakerName + QStringLiteral(": "),
             segment.text.trimmed());
}

QList<int> TranscriptRetriever::rank(const QString &query, int limit) const
{
    const QStringList q = queryTerms(query);
    if (q.isEmpty() || m_segments.isEmpty() || limit <= 0)
        return {};

    // For each distinct term, the number of segments that contain it, however often it occurs
    // there.
    QHash<QString, int> df;
    for (const QString &term : q) {
        if (df.contains(term))
            continue;
        int n = 0;
        for (const Document &doc : m_documents)
            n += doc.frequency.contains(term) ? 1 : 0;
        df.insert(term, n);
    }

    const double N = double(m_segments.size());
    const double avg = m_averageLength < 1.0 ? 1.0 : m_averageLength;
    struct Candidate
    {
        double score;
        int index;
    };
    QList<Candidate> candidates;
    for (int i = 0; i < m_documents.size(); ++i) {
        const Document &doc = m_documents.at(i);
        if (doc.length <= 0)
            continue;
        double score = 0;
        // q keeps repeats, so a term used twice in the question counts twice in the score.
        for (const QString &term : q) {
            const int f = doc.frequency.value(term);
            if (f <= 0)
                continue;
            const double n = df.value(term);
            // The added 1.0 keeps the logarithm above zero for terms found everywhere. With N =
            // 10, a term in one segment gives ln(7.33) = 1.99 and a term in all ten ln(1.048) =
            // 0.05; without it the latter would be negative and lower the score.
            const double idf = std::log((N - n + 0.5) / (n + 0.5) + 1.0);
            score += f * (kK1 + 1.0) * idf / (f + kK1 * (1.0 - kB + kB * doc.length / avg));
        }
        if (score > 0)
            candidates.append({score, i});
    }
    // Equal scores keep transcript order, so the choice is repeatable.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate &a, const Candidate &b) { return a.score > b.score; });

    QList<int> indices;
    for (int i = 0; i < candidates.size() && i < limit; ++i)
        indices.append(candidates.at(i).index);
    return indices;
}

// Needs at least one segment, since m is never below 1 and index 0 is then returned; buildExcerpts
// leaves earlier when there are none. With 100 segments and window 2, span is 5, 100 / 5 = 20 is
// capped to 12, and the indices run 0, 8, 16, 25 up to 91.
QList<int> TranscriptRetriever::anchors(int window) const
{
    const int count = int(m_segments.size());
    const qint64 span = window < 1 ? 1 : 2 * qint64(window) + 1;
    const int m = int(std::clamp<qint64>(count / span, 1, kMaxAnchors));
    QList<int> out;
    for (int k = 0; k < m; ++k)
        out.append(int(qint64(k) * count / m));
    return out;
}

QString TranscriptRetriever::buildExcerpts(const QString &query, int budget, const TokenCounter &countTokens,
                                           int window) const
{
    if (budget <= 0 || m_segments.isEmpty())
        return {};
    const int count = int(m_segments.size());
    QList<int> hits = rank(query, kMaxHits);
    if (hits.isEmpty())
        hits = anchors(window);

    QList<bool> included(count, false);
    bool any = false;
    qint64 used = 0;
    // Bounding the window by count treats a negative one as 0 and keeps h + reach from overflowing
    // for a huge one.
    const int reach = qBound(0, window, count);
    for (int h : std::as_const(hits)) {
        const int lo = qMax(h - reach, 0);
        const int hi = qMin(h + reach, count - 1);
        // Holds just the lines no earlier hit has claimed, so overlapping neighbourhoods are
        // neither charged nor printed twice.
        QString block;
        for (int i = lo; i <= hi; ++i) {
            if (!included.at(i))
                block += segmentLine(m_segments.at(i)) + QLatin1Char('\n');
        }
        if (block.isEmpty())
            continue;
        const qint64 cost = countTokens ? countTokens(block) : block.size() / 3;
        // Until something fits, an oversized block is passed over; after that the first overflow
        // ends the search. With a budget of 100 and costs 120, 60, 50 and 10, the first is
        // skipped, the second taken, the third stops the loop and the fourth is not tried.
        if (used + cost > budget) {
            if (any)
                break;
            continue;
        }
        for (int i = lo; i <= hi; ++i)
            included[i] = true;
        used += cost;
        any = true;
    }

    QString out;
    int previous = -1;
    for (int i = 0; i < count; ++i) {
        if (!included.at(i))
            continue;
        if (previous >= 0 && i != previous + 1)
            out += QStringLiteral("\u2026\n");
        out += segmentLine(m_segments.at(i)) + QLatin1Char('\n');
        previous = i;
    }
    return out.trimmed();
}
