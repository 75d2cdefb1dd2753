#include "Utils/Logger.h"
#include "Utils/FileEndings.h"
#include "Utils/PrivateFiles.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include <fcntl.h>
#include <unistd.h>

std::atomic<Logger *> Logger::s_instance{nullptr};
QString Logger::s_presetFile;

namespace {

constexpr qint64 kMaxLogBytes = 52428800; // 50 MiB of daily files
constexpr int kMaxLogDays = 14;

QMutex &presetMutex()
{
    static QMutex m;
    return m;
}

// Set while this thread builds the logger or writes a line: a Qt message raised
// meanwhile must not come back into the logger.
thread_local bool t_busy = false;

struct BusyGuard
{
    bool wasBusy;
    BusyGuard() : wasBusy(t_busy) { t_busy = true; }
    ~BusyGuard() { t_busy = wasBusy; }
};

const QByteArray &runSalt()
{
    static const QByteArray salt = QUuid::createUuid().toRfc4122();
    return salt;
}

QString pseudonym(QStringView name, QLatin1StringView kind = QLatin1StringView("file"))
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(runSalt());
    hash.addData(name.toUtf8());
    const QByteArrayView digest = hash.resultView();
    static const char digits[] = "0123456789abcdef";
    QString tag;
    tag.reserve(kind.size() + 11);
    tag += QLatin1Char('<');
    tag += kind;
    tag += QLatin1Char(' ');
    for (int i = 0; i < 4; ++i) {
        tag += QLatin1Char(digits[(uchar(digest.at(i)) >> 4) & 0xf]);
        tag += QLatin1Char(digits[uchar(digest.at(i)) & 0xf]);
    }
    tag += QLatin1Char('>');
    return tag;
}

struct HiddenFolder
{
    QString path;
    QString label;
};

QMutex &hiddenMutex()
{
    static QMutex m;
    return m;
}

// Longest first, so that a folder inside another keeps its own label.
QList<HiddenFolder> &hiddenFolders()
{
    static QList<HiddenFolder> folders;
    return folders;
}

bool isPathEnd(const QString &text, qsizetype at)
{
    return at >= text.size() || text.at(at) == QLatin1Char('/') || text.at(at) == QLatin1Char('\\')
           || text.at(at).isSpace() || text.at(at) == QLatin1Char('"') || text.at(at) == QLatin1Char('\'')
           || text.at(at) == QLatin1Char(':') || text.at(at) == QLatin1Char(')') || text.at(at) == QLatin1Char(',');
}

void replaceHiddenFolders(QString &text)
{
    QList<HiddenFolder> folders;
    {
        QMutexLocker lock(&hiddenMutex());
        folders = hiddenFolders();
    }
    for (const HiddenFolder &folder : std::as_const(folders)) {
        qsizetype from = 0;
        for (;;) {
            const qsizetype at = text.indexOf(folder.path, from);
            if (at < 0)
                break;
            const qsizetype end = at + folder.path.size();
            if (isPathEnd(text, end)) {
                text.replace(at, folder.path.size(), folder.label);
                from = at + folder.label.size();
            } else {
                from = end;
            }
        }
    }
}

QString lastPathPart(const QString &path)
{
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return cut < 0 ? path : path.mid(cut + 1);
}

QStringView lastPathPart(QStringView path)
{
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return cut < 0 ? path : path.mid(cut + 1);
}

void writeConsole(Logger::LogLevel level, const QString &line)
{
    FILE *out = level >= Logger::WARNING ? stderr : stdout;
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out);
    std::fflush(out);
}


// Finds every path in a text, left to right, without overlapping. A path
// begins at a start: a drive letter, "~", "\\server", one of the roots that hold
// users' files (anywhere), or any other absolute path at the start of a word
// (after a blank, an opening quote or bracket, "KEY=" or "file://") that is not
// one of the system's own folders (/usr, /lib, /proc…).
//
// A relative path begins at a word whose first folder runs to a separator
// without a blank or a mark ("Acme/Board/x.onnx", "./x.bin", not "https:" or
// "qrc:"; a quote inside a word is the word's, as in "notes'Budget/"); one that
// names a file of a known kind is taken, one of another kind where its end
// shows and its name has a file's ending ("notes/plan.tar.gz").
//
// A path opened with a quote or a bracket (before its "file://" or "KEY=" too,
// as in "(file:///…)") ends at the latest where that mark closes it (the mark
// followed by the line's end or a blank, through closing marks such as "),"
// or "."). Within that, a path that names one of the program's own kinds of
// file is found first: a folder part, a separator, a base name and a known
// ending. Among the folder parts the shortest wins, then the
// shortest base name. A name may hold any character but a separator: quotes,
// apostrophes and line breaks are a file's own name as much as letters are, and
// a path cut at them would leave the rest of the name in the clear. The folder
// part ends where another path begins after a blank, quoted, bracketed or after
// "KEY=", or a hidden folder's label.
//
// Any other path (a folder, a file of another kind) runs to the line's end, to
// another path after a blank, or to its closing mark; without a closing mark a
// line break ends it unless the word after the break goes on with a separator
// (the rest of a folder's name), and with one the name runs on to the mark.
// Its last component ends before ": ", ", " or "; " as a message goes on, and
// after the last run of a dot and letters that ends a word, as a file's name
// does. Its folders go and its last component becomes a pseudonym; only a
// known ending stays after it.
//
// A hand-written scan rather than one regular expression: a long line full of
// separators must cost linear time, never a backtracking blow-up that ends
// without a match and leaves the path in the clear.
class PathScanner
{
public:
    struct Match
    {
        qsizetype start = 0, folderStart = 0, folderEnd = 0, nameStart = 0, nameEnd = 0, end = 0;
    };

    explicit PathScanner(const QString &text) : m_s(text), m_n(text.size()) {}

    static constexpr qsizetype kMaxLabel = 64;
    static constexpr qsizetype kMaxKey = 64;
    static constexpr int kMaxOpeners = 3; // ("[…

    bool next(Match *match)
    {
        for (qsizetype p = m_pos; p < m_n; ++p) {
            // A hidden folder's label ("<library folder>/…") hides the user's
            // folders; below it the library's own names stay, but not a media name.
            if (m_s.at(p) == QLatin1Char('>') && p + 1 < m_n && isSep(m_s.at(p + 1))) {
                if (!knownFails(p + 1, m_n) && scanFrom(p + 1, m_n, match)) {
                    qsizetype open = p;
                    while (open > 0 && p - open < kMaxLabel && m_s.at(open) != QLatin1Char('<'))
                        --open;
                    match->start = m_s.at(open) == QLatin1Char('<') ? open : p + 1;
                    m_pos = match->end;
                    return true;
                }
                continue;
            }
            const qsizetype q = contentStart(p);
            if (q < 0) {
                if (relativeAt(p) && relativeFrom(p, match)) {
                    m_pos = match->end;
                    return true;
                }
                continue;
            }
            const qsizetype limit = closingAfter(p, q);
            // Without a closing mark, a file's name followed by plain words ends the
            // path: the words are the message's, not a folder's ("…/plan.tar.gz kept
            // Acme/x.onnx").
            const bool open = limit == m_n;
            qsizetype wordsFrom = -1;
            if (!knownFails(q, limit) && scanFrom(q, limit, match, open ? &wordsFrom : nullptr)) {
                match->start = p;
                m_pos = match->end;
                return true;
            }
            if (open && wordsFrom < 0)
                wordsFrom = wordsAfterName(q);
            if (anyPathFrom(p, q, wordsFrom >= 0 ? wordsFrom : limit, !open, match)) {
                match->start = p;
                m_pos = match->end;
                return true;
            }
        }
        m_pos = m_n;
        return false;
    }

private:
    static bool isSep(QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\'); }
    static bool isQuote(QChar c) { return c == QLatin1Char('"') || c == QLatin1Char('\''); }
    static bool isBlank(QChar c)
    {
        switch (c.unicode()) {
        case ' ': case '\t': case '\n': case '\v': case '\f': case '\r':
            return true;
        default:
            return false;
        }
    }
    static bool isLineBreak(QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r'); }
    static bool isLetter(QChar c)
    {
        const char16_t u = c.unicode();
        return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
    }
    static bool isAlnum(QChar c)
    {
        const char16_t u = c.unicode();
        return isLetter(c) || (u >= '0' && u <= '9');
    }
    // A quote or bracket that may open a path.
    static bool isOpener(QChar c)
    {
        return isQuote(c) || c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('<')
               || c == QLatin1Char('{');
    }
    // A mark that may follow a closing quote or bracket before the message goes on.
    static bool isClosingMark(QChar c)
    {
        return isQuote(c) || c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('>')
               || c == QLatin1Char('}') || c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char(':')
               || c == QLatin1Char('.');
    }

    bool at(qsizetype pos, QLatin1StringView word) const
    {
        return pos >= 0 && pos + word.size() <= m_n
               && QStringView(m_s).mid(pos, word.size()).compare(word, Qt::CaseInsensitive) == 0;
    }

    // Length of "/<root>/" at pos, or 0.
    qsizetype rootAt(qsizetype pos) const
    {
        static const QLatin1StringView roots[] = {
            QLatin1StringView("Users"), QLatin1StringView("Volumes"), QLatin1StringView("home"),
            QLatin1StringView("private"), QLatin1StringView("var"), QLatin1StringView("tmp"),
            QLatin1StringView("mnt"), QLatin1StringView("media")};
        if (pos >= m_n || m_s.at(pos) != QLatin1Char('/'))
            return 0;
        for (const QLatin1StringView root : roots) {
            const qsizetype close = pos + 1 + root.size();
            if (close < m_n && m_s.at(close) == QLatin1Char('/') && at(pos + 1, root))
                return close + 1 - pos;
        }
        return 0;
    }

    // Whether a system folder that holds no user's files (/usr, /proc…) begins at
    // pos, a slash.
    bool systemFolderAt(qsizetype pos) const
    {
        static const QLatin1StringView system[] = {
            QLatin1StringView("usr"), QLatin1StringView("lib"), QLatin1StringView("lib32"),
            QLatin1StringView("lib64"), QLatin1StringView("libx32"), QLatin1StringView("bin"),
            QLatin1StringView("sbin"), QLatin1StringView("etc"), QLatin1StringView("proc"),
            QLatin1StringView("sys"), QLatin1StringView("dev"), QLatin1StringView("boot"),
            QLatin1StringView("snap"), QLatin1StringView("nix")};
        for (const QLatin1StringView name : system) {
            const qsizetype close = pos + 1 + name.size();
            if (close <= m_n && QStringView(m_s).mid(pos + 1, name.size()) == name
                && (close == m_n || isSep(m_s.at(close)) || isBlank(m_s.at(close))))
                return true;
        }
        return false;
    }

    // An absolute path at pos other than a system folder ("/data/…", "/ACME").
    bool absoluteAt(qsizetype pos) const
    {
        return pos + 1 < m_n && m_s.at(pos) == QLatin1Char('/') && !isSep(m_s.at(pos + 1))
               && !isBlank(m_s.at(pos + 1)) && !systemFolderAt(pos);
    }

    static bool isKeyChar(QChar c)
    {
        return isAlnum(c) || c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.');
    }

    // Length of "KEY=" at pos (letters, digits, "_", "-" or "." and "="), or 0.
    qsizetype keyAt(qsizetype pos) const
    {
        qsizetype j = pos;
        while (j < m_n && j - pos < kMaxKey && isKeyChar(m_s.at(j)))
            ++j;
        return j > pos && j < m_n && m_s.at(j) == QLatin1Char('=') ? j + 1 - pos : 0;
    }

    // Whether a hidden folder's label and a separator ("<library folder>/") begin at pos.
    bool labelAt(qsizetype pos) const
    {
        if (pos >= m_n || m_s.at(pos) != QLatin1Char('<'))
            return false;
        for (qsizetype j = pos + 1; j < m_n && j - pos < kMaxLabel; ++j) {
            if (m_s.at(j) == QLatin1Char('>'))
                return j + 1 < m_n && isSep(m_s.at(j + 1));
            if (m_s.at(j) == QLatin1Char('<'))
                return false;
        }
        return false;
    }

    // Whether a word begins at pos: the text's start, or after a blank, a quote,
    // an opening bracket, "=", "," or a file URL's "file:" or "file://". Not after
    // any other ":" (a URL's "//", "qrc:/").
    bool wordStartAt(qsizetype pos) const
    {
        if (pos == 0)
            return true;
        const QChar c = m_s.at(pos - 1);
        return isBlank(c) || isOpener(c) || c == QLatin1Char('=') || c == QLatin1Char(',')
               || at(pos - 5, QLatin1StringView("file:")) || at(pos - 7, QLatin1StringView("file://"));
    }

    // Whether another path begins at pos (ends the folder part after a blank):
    // bare, after "KEY=" and a few quotes or brackets ("(\"…"), or as a file URL.
    bool pathBeginsAt(qsizetype pos) const
    {
        pos += keyAt(pos);
        for (int marks = 0;; ++marks) {
            if (labelAt(pos))
                return true;
            if (marks == kMaxOpeners || pos >= m_n || !isOpener(m_s.at(pos)))
                break;
            ++pos;
        }
        if (at(pos, QLatin1StringView("file://")))
            pos += 7;
        if (labelAt(pos))
            return true;
        if (pos + 2 < m_n && isLetter(m_s.at(pos)) && m_s.at(pos + 1) == QLatin1Char(':') && isSep(m_s.at(pos + 2)))
            return true;
        if (pos + 1 < m_n && m_s.at(pos) == QLatin1Char('~') && isSep(m_s.at(pos + 1)))
            return true;
        return rootAt(pos) > 0 || absoluteAt(pos);
    }

    // Where the folder part begins when a path starts at p, or -1.
    qsizetype contentStart(qsizetype p) const
    {
        const QChar c = m_s.at(p);
        if (isLetter(c) && (p == 0 || !isLetter(m_s.at(p - 1))) && p + 2 < m_n && m_s.at(p + 1) == QLatin1Char(':')
            && isSep(m_s.at(p + 2)))
            return p + 2;
        if (c == QLatin1Char('~') && p + 1 < m_n && isSep(m_s.at(p + 1)))
            return p + 1;
        if (c == QLatin1Char('\\') && p + 1 < m_n && m_s.at(p + 1) == QLatin1Char('\\')) {
            qsizetype j = p + 2;
            while (j < m_n && !isSep(m_s.at(j)) && !isBlank(m_s.at(j)))
                ++j;
            return j > p + 2 ? j : -1;
        }
        return rootAt(p) > 0 || (wordStartAt(p) && absoluteAt(p)) ? p : -1;
    }

    // The bracket or quote that closes a path opened with c, or none.
    static QChar closerOf(QChar c)
    {
        switch (c.unicode()) {
        case '"': return QLatin1Char('"');
        case '\'': return QLatin1Char('\'');
        case '(': return QLatin1Char(')');
        case '[': return QLatin1Char(']');
        case '<': return QLatin1Char('>');
        case '{': return QLatin1Char('}');
        default: return QChar();
        }
    }

    // Just after the mark that may open the path started at p: a bracket or
    // quote stands before the path's "file://" (or "file:") and its "KEY=" too,
    // as in "(file:///…)".
    qsizetype openerBefore(qsizetype p) const
    {
        qsizetype open = p;
        if (at(open - 7, QLatin1StringView("file://")))
            open -= 7;
        else if (at(open - 5, QLatin1StringView("file:")))
            open -= 5;
        if (open > 0 && m_s.at(open - 1) == QLatin1Char('=')) {
            qsizetype key = open - 1;
            while (key > 0 && open - 1 - key < kMaxKey && isKeyChar(m_s.at(key - 1)))
                --key;
            if (key < open - 1)
                open = key;
        }
        return open;
    }

    // Whether the closer at pos closes: closing marks after it, then the end or a blank.
    bool closesAt(qsizetype pos) const
    {
        qsizetype j = pos + 1;
        while (j < m_n && isClosingMark(m_s.at(j)))
            ++j;
        return j >= m_n || isBlank(m_s.at(j));
    }

    // Where the path started at p (its folder part at q) must end: the first place
    // at or after q where the quote or bracket before p closes, or the text's end.
    // Starts only move right, so the answer for each closer is kept: no closer
    // between a search's start and its answer, whatever searched there.
    qsizetype closingAfter(qsizetype p, qsizetype q)
    {
        const qsizetype open = openerBefore(p);
        const QChar closer = open > 0 ? closerOf(m_s.at(open - 1)) : QChar();
        if (closer.isNull())
            return m_n;
        Closing &known = m_closing[closer.unicode() % std::size(m_closing)];
        if (known.closer == closer && q >= known.from && q <= known.at)
            return known.at;
        qsizetype j = q;
        while (j < m_n && !(m_s.at(j) == closer && closesAt(j)))
            ++j;
        known = {closer, q, j};
        return j;
    }

    qsizetype extensionAt(qsizetype e, qsizetype limit) const
    {
        const QString &s = m_s;
        return FileEndings::knownEndingAt([&s](std::ptrdiff_t i) { return s.at(i).unicode(); }, e, limit);
    }

    // A base name after the separator at sep, ending in a known ending before limit.
    bool nameAfter(qsizetype sep, qsizetype limit, Match *match) const
    {
        for (qsizetype e = sep + 2; e <= limit; ++e) {
            if (isSep(m_s.at(e - 1)))
                return false;
            if (e < limit && (m_s.at(e) == QLatin1Char('.') || m_s.at(e) == QLatin1Char('_'))) {
                if (const qsizetype len = extensionAt(e, limit)) {
                    match->nameStart = sep + 1;
                    match->nameEnd = e;
                    match->end = e + len;
                    return true;
                }
            }
        }
        return false;
    }

    // Every separator between a failed scan's start and where it stopped was
    // tried already, with a limit at least as far: a later start inside that
    // stretch fails too.
    bool knownFails(qsizetype q, qsizetype limit) const
    {
        return q >= m_failedFrom && q < m_failedTo && limit <= m_failedLimit;
    }

    // A folder part from q and a name of a known kind after it, before limit. With
    // wordsFrom, a name found past a blank where plain words follow a file's name
    // (fileEndsBefore) is no part of this path: false, and *wordsFrom is that blank.
    bool scanFrom(qsizetype q, qsizetype limit, Match *match, qsizetype *wordsFrom = nullptr)
    {
        qsizetype i = q;
        qsizetype words = -1;
        for (; i < limit; ++i) {
            const QChar c = m_s.at(i);
            if (isSep(c) && nameAfter(i, limit, match)) {
                if (words >= 0) {
                    // Starts after that blank were not tried: nothing is known of them.
                    *wordsFrom = words;
                    return false;
                }
                match->folderStart = q;
                match->folderEnd = i;
                return true;
            }
            if (isBlank(c) && pathBeginsAt(i + 1))
                break;
            if (wordsFrom && words < 0 && isBlank(c) && fileEndsBefore(i, q, limit))
                words = i;
        }
        m_failedFrom = q;
        m_failedTo = i;
        m_failedLimit = limit;
        return false;
    }

    // Whether a file's name ends at the blank at pos and plain words follow: before
    // it a dot and up to ten letters or digits, a letter among them, after a name's
    // character ("plan.tar.gz", "notes.v2"); after it a word with no separator, so no
    // folder's name goes on over the blank.
    bool fileEndsBefore(qsizetype pos, qsizetype from, qsizetype limit) const
    {
        qsizetype dot = pos;
        bool letter = false;
        while (dot > from && pos - dot <= 10 && isAlnum(m_s.at(dot - 1))) {
            letter = letter || isLetter(m_s.at(dot - 1));
            --dot;
        }
        --dot;
        if (!letter || dot == pos - 1 || pos - dot > 11 || dot - 1 < from || m_s.at(dot) != QLatin1Char('.')
            || isSep(m_s.at(dot - 1)) || isBlank(m_s.at(dot - 1)))
            return false;
        qsizetype j = pos;
        while (j < limit && isBlank(m_s.at(j)))
            ++j;
        if (j == limit)
            return false;
        for (; j < limit && !isBlank(m_s.at(j)); ++j) {
            if (isSep(m_s.at(j)))
                return false;
        }
        return true;
    }

    // The first blank from q where a file's name ends and plain words follow
    // (fileEndsBefore), or -1 when another path begins first or there is none.
    qsizetype wordsAfterName(qsizetype q) const
    {
        for (qsizetype i = q; i < m_n; ++i) {
            if (!isBlank(m_s.at(i)))
                continue;
            if (fileEndsBefore(i, q, m_n))
                return i;
            if (pathBeginsAt(i + 1))
                return -1;
        }
        return -1;
    }

    // ": ", ", " or "; " (or the mark at the name's end): the message goes on.
    bool softEndAt(qsizetype pos, qsizetype end) const
    {
        const QChar c = m_s.at(pos);
        return (c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char(':'))
               && (pos + 1 >= end || isBlank(m_s.at(pos + 1)));
    }

    // Whether a path goes on past the line break at pos: the word after the
    // break (not a path of its own) holds a separator before limit.
    bool goesOnAfterBreak(qsizetype pos, qsizetype limit) const
    {
        qsizetype j = pos;
        while (j < limit && isLineBreak(m_s.at(j)))
            ++j;
        if (j >= limit || pathBeginsAt(j))
            return false;
        for (; j < limit && !isBlank(m_s.at(j)); ++j) {
            if (isSep(m_s.at(j)))
                return true;
        }
        return false;
    }

    // A mark that never stands in a relative path's first folder: it sets words
    // off (a key, a quote, a bracket, a hidden folder's label) or names a
    // scheme ("https:", "qrc:").
    static bool isWordMark(QChar c)
    {
        switch (c.unicode()) {
        case ':': case '=': case ',': case ';': case '"': case '\'': case '(': case ')': case '[': case ']':
        case '{': case '}': case '<': case '>': case '|': case '*': case '?':
            return true;
        default:
            return false;
        }
    }

    // Whether a relative path may begin at pos: a word whose first folder runs
    // without a blank or a mark to a separator ("Acme/Board/x.onnx", "./x.bin").
    bool relativeAt(qsizetype pos) const
    {
        if (!wordStartAt(pos) || (pos > 0 && inWordQuoteAt(pos - 1)))
            return false;
        qsizetype j = pos;
        while (j < m_n && !isSep(m_s.at(j)) && !isBlank(m_s.at(j))
               && (!isWordMark(m_s.at(j)) || inWordQuoteAt(j)))
            ++j;
        return j > pos && j < m_n && isSep(m_s.at(j));
    }

    // A quote inside a word ("notes'Budget", "Ann's"): it opens nothing and
    // belongs to the word.
    bool inWordQuoteAt(qsizetype pos) const
    {
        return isQuote(m_s.at(pos)) && pos > 0 && pos + 1 < m_n && m_s.at(pos - 1).isLetterOrNumber()
               && m_s.at(pos + 1).isLetterOrNumber();
    }

    // Whether a path's name ends with a run of a dot and letters, as a file's
    // does ("plan.tar.gz"), not "and/or" or "tokens/s".
    bool dottedName(const Match &m) const
    {
        if (m.end <= m.nameStart || !isAlnum(m_s.at(m.end - 1)))
            return false;
        for (qsizetype i = m.nameStart + 1; i + 1 < m.end; ++i) {
            if (m_s.at(i) == QLatin1Char('.') && isLetter(m_s.at(i + 1)))
                return true;
        }
        return false;
    }

    // A pseudonym this log wrote itself ("<file 0123abcd>"), as a tag in a line.
    bool pseudonymAt(qsizetype from, qsizetype to) const
    {
        static const QLatin1StringView kinds[] = {QLatin1StringView("<file "), QLatin1StringView("<name ")};
        if (to - from != 15 || m_s.at(to - 1) != QLatin1Char('>'))
            return false;
        bool kind = false;
        for (const QLatin1StringView k : kinds)
            kind = kind || QStringView(m_s).mid(from, 6) == k;
        for (qsizetype i = from + 6; kind && i < to - 1; ++i) {
            const char16_t u = m_s.at(i).unicode();
            kind = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f');
        }
        return kind;
    }

    // A relative path from its word at p to a name of a known kind: its first
    // folder's earlier words, if any, cannot be told from the message's, so
    // they stay. A path of another kind is left as it is: "tokens/s", "3/4" and
    // "and/or" look the same.
    //
    // Without a closing mark it ends, as an absolute path does, with a file's
    // name that plain words follow, so the words stay. A path of another kind
    // is taken to its closing mark, to those words or to its word's end when
    // it names a file there ("notes/plan.tar.gz").
    bool relativeFrom(qsizetype p, Match *match)
    {
        const qsizetype limit = closingAfter(p, p);
        const bool open = limit == m_n;
        qsizetype wordsFrom = -1;
        if (!knownFails(p, limit) && scanFrom(p, limit, match, open ? &wordsFrom : nullptr)) {
            if (pseudonymAt(match->nameStart, match->nameEnd))
                return false;
            match->start = p;
            return true;
        }
        // Open, with no known name after plain words: its word alone, as a
        // later folder's name over a blank cannot be told from the message's.
        qsizetype end = open ? wordsFrom : limit;
        if (end < 0) {
            end = p;
            while (end < m_n && !isBlank(m_s.at(end)))
                ++end;
        }
        if (!anyPathFrom(p, p, end, !open, match) || !dottedName(*match)
            || pseudonymAt(match->nameStart, match->nameEnd))
            return false;
        match->start = p;
        return true;
    }

    // A path with no known ending, started at p with its folder part at q, ending by
    // limit; closed when a mark ends it there.
    bool anyPathFrom(qsizetype p, qsizetype q, qsizetype limit, bool closed, Match *match) const
    {
        // A path that a mark closes ends there: a line break inside is its name's.
        qsizetype hard = q;
        qsizetype lastSep = -1;
        for (; hard < limit; ++hard) {
            const QChar c = m_s.at(hard);
            if (isLineBreak(c) && !closed) {
                if (!goesOnAfterBreak(hard, limit))
                    break;
                continue;
            }
            if (isBlank(c) && pathBeginsAt(hard + 1))
                break;
            if (isSep(c))
                lastSep = hard;
        }
        // Separators at the end close a folder's path: its last folder is the name.
        qsizetype nameEnd = hard;
        while (lastSep >= q && lastSep + 1 == nameEnd) {
            nameEnd = lastSep;
            lastSep = -1;
            for (qsizetype i = nameEnd - 1; i >= q; --i) {
                if (isSep(m_s.at(i))) {
                    lastSep = i;
                    break;
                }
            }
        }
        // The start's own root ("/home/") is no name.
        const qsizetype root = rootAt(p);
        if (lastSep < q || lastSep + 1 >= nameEnd || (root > 0 && nameEnd <= p + root))
            return false;
        const qsizetype nameStart = lastSep + 1;
        for (qsizetype i = nameStart; i < nameEnd; ++i) {
            if (softEndAt(i, nameEnd)) {
                nameEnd = i;
                break;
            }
        }
        while (nameEnd > nameStart + 1 && m_s.at(nameEnd - 1) == QLatin1Char('.'))
            --nameEnd;
        // The name ends with the last run of a dot and letters that ends a word
        // ("x.dat" in "x.dat and"); only a known ending stays after the pseudonym.
        qsizetype baseEnd = nameEnd;
        qsizetype end = nameEnd;
        for (qsizetype i = nameEnd - 1; i > nameStart; --i) {
            if (m_s.at(i) != QLatin1Char('.'))
                continue;
            qsizetype j = i + 1;
            while (j < nameEnd && isAlnum(m_s.at(j)))
                ++j;
            if (j > i + 1 && j - i <= 11 && (j == nameEnd || isBlank(m_s.at(j)))) {
                end = j;
                baseEnd = extensionAt(i, j) == j - i ? i : j;
                break;
            }
        }
        match->folderStart = q;
        match->folderEnd = lastSep;
        match->nameStart = nameStart;
        match->nameEnd = baseEnd;
        match->end = end;
        return true;
    }

    struct Closing
    {
        QChar closer;
        qsizetype from = -1;
        qsizetype at = -1;
    };

    const QString &m_s;
    const qsizetype m_n;
    qsizetype m_pos = 0;
    qsizetype m_failedFrom = -1;
    qsizetype m_failedTo = -1;
    qsizetype m_failedLimit = -1;
    Closing m_closing[11]; // one place for each closer: their codes differ modulo 11
};
} // namespace

Logger *Logger::instance()
{
    static Logger *const logger = [] {
        BusyGuard guard;
        return new Logger(nullptr);
    }();
    return logger;
}

Logger::Logger(QObject *parent)
    : QObject(parent)
{
    BusyGuard guard;
    QString preset;
    {
        QMutexLocker lock(&presetMutex());
        preset = s_presetFile;
    }
    if (!preset.isEmpty()) {
        m_filePath = preset;
        openFile(QIODevice::WriteOnly | QIODevice::Truncate);
    } else {
        const QString folder =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/logs");
        QDir().mkpath(folder);
        pruneOldLogs(folder);
        m_filePath = folder + QStringLiteral("/tolvan_") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))
                     + QStringLiteral(".log");
        openFile(QIODevice::WriteOnly | QIODevice::Append);
        if (m_file.isOpen()) {
            const QString rule(40, QLatin1Char('='));
            m_stream << "\n" << rule << "\n"
                     << "Application started: "
                     << QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) << "\n"
                     << rule << "\n\n";
            m_stream.flush();
        }
    }
    Logger *expected = nullptr;
    s_instance.compare_exchange_strong(expected, this);
}

void Logger::useFile(const QString &path)
{
    QMutexLocker lock(&presetMutex());
    s_presetFile = path;
}

void Logger::openFile(QIODevice::OpenMode mode)
{
    if (m_filePath.isEmpty())
        return;
    // A named pipe in the log's place would hold open() until a reader came: the
    // log is a regular file or none.
    const int flags = O_WRONLY | O_CREAT | (mode & QIODevice::Truncate ? O_TRUNC : O_APPEND);
    const int fd = PrivateFiles::openRegular(m_filePath, flags, false);
    if (fd < 0)
        return;
    m_file.setFileName(m_filePath);
    if (m_file.open(fd, mode | QIODevice::Text, QFileDevice::AutoCloseHandle))
        m_stream.setDevice(&m_file);
    else
        ::close(fd);
}

void Logger::closeFile()
{
    if (!m_file.isOpen())
        return;
    m_stream.flush();
    m_stream.setDevice(nullptr);
    m_file.close();
}

void Logger::setLogFilePath(const QString &path)
{
    BusyGuard guard;
    QMutexLocker lock(&m_mutex);
    closeFile();
    m_filePath = path;
    m_file.setFileName(path);
    if (m_fileOutput)
        openFile(QIODevice::WriteOnly | QIODevice::Append);
}

QString Logger::logFilePath() const
{
    QMutexLocker lock(&m_mutex);
    return m_filePath;
}

void Logger::setLogLevel(LogLevel level)
{
    m_minLevel = level;
}

void Logger::enableConsoleOutput(bool enabled)
{
    m_console = enabled;
}

void Logger::enableFileOutput(bool enabled)
{
    BusyGuard guard;
    QMutexLocker lock(&m_mutex);
    m_fileOutput = enabled;
    if (!enabled)
        closeFile();
    else if (!m_file.isOpen())
        openFile(QIODevice::WriteOnly | QIODevice::Append);
}

void Logger::log(LogLevel level, const QString &message, const QString &source)
{
    if (level < m_minLevel)
        return;
    BusyGuard guard;
    const QString line = formatMessage(level, scrub(message), source);
    if (m_console)
        writeConsole(level, line);
    if (m_fileOutput)
        writeToFile(line);
}

void Logger::messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    LogLevel level = DEBUG;
    switch (type) {
    case QtDebugMsg: level = DEBUG; break;
    case QtInfoMsg: level = INFO; break;
    case QtWarningMsg: level = WARNING; break;
    case QtCriticalMsg: level = CRITICAL; break;
    case QtFatalMsg: level = FATAL; break;
    }
    const QString source = context.file ? QString::fromUtf8(context.file) : QString();
    if (t_busy) {
        // Raised by the logger's own work on this thread: the console only, never back into the logger.
        writeConsole(level, formatMessage(level, message, source));
    } else {
        instance()->log(level, message, source);
    }
    if (type == QtFatalMsg)
        std::abort();
}

QString Logger::formatMessage(LogLevel level, const QString &message, const QString &source)
{
    QString line = QStringLiteral("[%1] [%2]").arg(
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")), levelToString(level));
    if (!source.isEmpty())
        line += QStringLiteral(" [%1]").arg(lastPathPart(source));
    line += QLatin1Char(' ');
    line += message;
    return line;
}

QString Logger::levelToString(LogLevel level)
{
    switch (level) {
    case DEBUG: return QStringLiteral("DEBUG   ");
    case INFO: return QStringLiteral("INFO    ");
    case WARNING: return QStringLiteral("WARNING ");
    case CRITICAL: return QStringLiteral("CRITICAL");
    case FATAL: return QStringLiteral("FATAL   ");
    }
    return QStringLiteral("UNKNOWN ");
}

void Logger::writeToFile(const QString &line)
{
    BusyGuard guard;
    QMutexLocker lock(&m_mutex);
    if (!m_file.isOpen())
        return;
    m_stream << line << "\n";
    m_stream.flush();
}

void Logger::pruneOldLogs(const QString &folder)
{
    const QDateTime cutoff = QDateTime::currentDateTime().addDays(-kMaxLogDays);
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("tolvan_*.log")},
                                                          QDir::Files | QDir::Hidden, QDir::Time);
    qint64 total = 0;
    for (const QFileInfo &info : files) {
        total += info.size();
        if (info.lastModified() < cutoff || total > kMaxLogBytes)
            QFile::remove(info.absoluteFilePath());
    }
}

QString Logger::fileTag(const QString &path)
{
    // The shortest base name whose rest is one known ending; any other name,
    // whatever dots it holds, is a pseudonym whole. A line break is part of a
    // name like any other character.
    const QString name = lastPathPart(path);
    const auto charAt = [&name](std::ptrdiff_t i) { return name.at(i).unicode(); };
    for (qsizetype e = 1; e < name.size(); ++e) {
        if ((name.at(e) == QLatin1Char('.') || name.at(e) == QLatin1Char('_'))
            && FileEndings::knownEndingAt(charAt, e, name.size()) == name.size() - e) {
            QString tag = pseudonym(QStringView(name).left(e));
            tag += QStringView(name).mid(e);
            return tag;
        }
    }
    return pseudonym(name);
}

QString Logger::pathTag(const QString &path)
{
    if (path.isEmpty())
        return path;
    const QString name = lastPathPart(path);
    const QString folder = lastPathPart(path.chopped(name.size()).chopped(path.size() > name.size() ? 1 : 0));
    QString tag;
    if (folder.compare(QLatin1String("Records"), Qt::CaseInsensitive) == 0
        || folder.compare(QLatin1String("sidecars"), Qt::CaseInsensitive) == 0
        || folder.compare(QLatin1String("tmp"), Qt::CaseInsensitive) == 0)
        tag = folder + QLatin1Char('/');
    return tag + fileTag(name);
}

QString Logger::withFileTag(const QString &text, const QString &path)
{
    if (text.isEmpty() || path.isEmpty())
        return text;
    QString out = text;
    // The whole path first (also inside "file:…"), in the forms a tool may echo.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    for (const QString &form : {path, absolute, QDir::toNativeSeparators(path), QDir::cleanPath(path)}) {
        if (form.contains(QLatin1Char('/')) || form.contains(QLatin1Char('\\')))
            out.replace(form, pathTag(path));
    }
    const QString name = lastPathPart(path);
    if (!name.isEmpty())
        out.replace(name, fileTag(name));
    return out;
}

QString Logger::folderTag(const QString &path)
{
    if (path.isEmpty())
        return path;
    const QString clean = QDir::cleanPath(path);
    QList<HiddenFolder> folders;
    {
        QMutexLocker lock(&hiddenMutex());
        folders = hiddenFolders();
    }
    for (const HiddenFolder &folder : std::as_const(folders)) {
        if (clean == folder.path)
            return folder.label;
        if (clean.startsWith(folder.path) && clean.at(folder.path.size()) == QLatin1Char('/'))
            return folder.label + clean.mid(folder.path.size());
    }
    return pseudonym(lastPathPart(clean));
}

QString Logger::nameTag(const QString &name)
{
    return pseudonym(name, QLatin1StringView("name"));
}

void Logger::hideFolder(const QString &path, const QString &label)
{
    const QString clean = QDir::cleanPath(path);
    if (path.isEmpty() || clean == QLatin1String("/"))
        return;
    QMutexLocker lock(&hiddenMutex());
    QList<HiddenFolder> &folders = hiddenFolders();
    for (const HiddenFolder &folder : std::as_const(folders)) {
        if (folder.path == clean)
            return;
    }
    folders.append({clean, label});
    // Lines name it below the home as "~/…" once the home is replaced.
    const QString home = QDir::homePath();
    if (home.size() >= 4 && clean.startsWith(home + QLatin1Char('/'), Qt::CaseInsensitive))
        folders.append({QLatin1Char('~') + clean.mid(home.size()), label});
    std::stable_sort(folders.begin(), folders.end(),
                     [](const HiddenFolder &a, const HiddenFolder &b) { return a.path.size() > b.path.size(); });
}

QString Logger::scrub(const QString &text)
{
    if (text.isEmpty() || (!text.contains(QLatin1Char('/')) && !text.contains(QLatin1Char('\\'))))
        return text;

    // The folders the user chose first, by their labels; what the library holds
    // below them is then reduced as anywhere else.
    QString out = text;
    replaceHiddenFolders(out);
    return scrubPaths(out);
}

QString Logger::scrubPaths(const QString &text)
{
    static const QString home = QDir::homePath();
    QString out = text;
    if (home.size() >= 4) {
        out.replace(home, QStringLiteral("~"), Qt::CaseInsensitive);
        const QString nativeHome = QDir::toNativeSeparators(home);
        if (nativeHome != home)
            out.replace(nativeHome, QStringLiteral("~"), Qt::CaseInsensitive);
    }
    QString result;
    qsizetype last = 0;
    bool any = false;
    PathScanner scanner(out);
    PathScanner::Match m;
    const QStringView view(out);
    while (scanner.next(&m)) {
        if (!any)
            result.reserve(out.size());
        any = true;
        result += view.mid(last, m.start - last);
        const QStringView folder = lastPathPart(view.mid(m.folderStart, m.folderEnd - m.folderStart));
        if (folder.compare(QLatin1String("Records"), Qt::CaseInsensitive) == 0
            || folder.compare(QLatin1String("sidecars"), Qt::CaseInsensitive) == 0
            || folder.compare(QLatin1String("tmp"), Qt::CaseInsensitive) == 0) {
            result += folder;
            result += QLatin1Char('/');
        }
        result += pseudonym(view.mid(m.nameStart, m.nameEnd - m.nameStart));
        result += view.mid(m.nameEnd, m.end - m.nameEnd);
        last = m.end;
    }
    if (!any)
        return out;
    result += QStringView(out).mid(last);
    return result;
}
