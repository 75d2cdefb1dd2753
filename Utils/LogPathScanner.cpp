/*
 * Finds file paths in a text, one for a call of next, and reports the offsets of the whole match,
 * its folders and its name. At a position where contentStart or relativeAt sees a path begin,
 * closingAfter sets how far it may reach; scanFrom then looks for a name with a known ending, and
 * anyPathFrom settles for other names. The scan resumes at the end of the previous match. Failed
 * scans and closing marks already found are remembered, so that a long text is not searched again
 * from every start.
 */
#include "Utils/LogPathScanner.h"

#include "Utils/FileEndings.h"

#include <iterator>

LogPathScanner::LogPathScanner(const QString &text) : m_s(text), m_n(text.size())
{
}

// Matches come in text order and do not overlap, as m_pos moves to the end of the one found. After
// the last one it stands at the end of the text, so further calls return false at once.
bool LogPathScanner::next(Match *match)
{
    for (qsizetype p = m_pos; p < m_n; ++p) {
        // A hidden folder's label ("<library folder>/…") hides the user's
        // folders; below it the library's own names stay, but not a media name.
        if (m_s.at(p) == QLatin1Char('>') && p + 1 < m_n && isSep(m_s.at(p + 1))) {
            if (!knownFails(p + 1, m_n) && scanFrom(p + 1, m_n, match)) {
                qsizetype open = p;
                while (open > 0 && p - open < kMaxLabel && m_s.at(open) != QLatin1Char('<'))
                    --open;
                // When no "<" lies within kMaxLabel characters, the match starts at the separator
                // and leaves the text before it alone.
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
        // scanFrom reports the blank only when a known name lies beyond it. In the other cases,
        // and when knownFails skipped the scan, it is looked up here.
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

bool LogPathScanner::isSep(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

bool LogPathScanner::isQuote(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

// Other Unicode spaces, such as the no-break space, count as part of a name.
bool LogPathScanner::isBlank(QChar c)
{
    switch (c.unicode()) {
    case ' ': case '\t': case '\n': case '\v': case '\f': case '\r':
        return true;
    default:
        return false;
    }
}

bool LogPathScanner::isLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

bool LogPathScanner::isLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

bool LogPathScanner::isAlnum(QChar c)
{
    const char16_t u = c.unicode();
    return isLetter(c) || (u >= '0' && u <= '9');
}

bool LogPathScanner::isOpener(QChar c)
{
    return isQuote(c) || c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('<')
           || c == QLatin1Char('{');
}

bool LogPathScanner::isClosingMark(QChar c)
{
    return isQuote(c) || c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('>')
           || c == QLatin1Char('}') || c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char(':')
           || c == QLatin1Char('.');
}

bool LogPathScanner::at(qsizetype pos, QLatin1StringView word) const
{
    // The test for a negative position lets callers look back, as with pos - 7, near the start of
    // the text.
    return pos >= 0 && pos + word.size() <= m_n
           && QStringView(m_s).mid(pos, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

// Gives the length of a root with both slashes, 6 for "/home/", or 0. Case is ignored. Such a root
// starts a path even in the middle of a word, where contentStart refuses other absolute paths.
qsizetype LogPathScanner::rootAt(qsizetype pos) const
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

// The name has to fill the whole folder: "/usr/lib/x" is a system path, but "/usrdata/x" is not,
// since "d" follows "usr". Unlike the roots, these names are compared with their case.
bool LogPathScanner::systemFolderAt(qsizetype pos) const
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

// A slash before a blank or another slash, as in "3 / 4" or "//", starts no path.
bool LogPathScanner::absoluteAt(qsizetype pos) const
{
    return pos + 1 < m_n && m_s.at(pos) == QLatin1Char('/') && !isSep(m_s.at(pos + 1))
           && !isBlank(m_s.at(pos + 1)) && !systemFolderAt(pos);
}

bool LogPathScanner::isKeyChar(QChar c)
{
    return isAlnum(c) || c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.');
}

// The length includes the equals sign: "path=/x" gives 5. A key longer than kMaxKey gives 0.
qsizetype LogPathScanner::keyAt(qsizetype pos) const
{
    qsizetype j = pos;
    while (j < m_n && j - pos < kMaxKey && isKeyChar(m_s.at(j)))
        ++j;
    return j > pos && j < m_n && m_s.at(j) == QLatin1Char('=') ? j + 1 - pos : 0;
}

bool LogPathScanner::labelAt(qsizetype pos) const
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

bool LogPathScanner::wordStartAt(qsizetype pos) const
{
    if (pos == 0)
        return true;
    const QChar c = m_s.at(pos - 1);
    return isBlank(c) || isOpener(c) || c == QLatin1Char('=') || c == QLatin1Char(',')
           || at(pos - 5, QLatin1StringView("file:")) || at(pos - 7, QLatin1StringView("file://"));
}

// Tells whether a new path starts here, which is how the scans decide that a blank separates two
// paths rather than belonging to a folder's name. In path="/data/x the key and the quote are
// skipped before "/data" is tested.
bool LogPathScanner::pathBeginsAt(qsizetype pos) const
{
    pos += keyAt(pos);
    for (int marks = 0;; ++marks) {
        // Tested before an opener is skipped, because the "<" of a label is an opener too.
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

// Returns where the folders begin, past any prefix: the separator after "C:", after "~" or after
// the host of "\\host\share", and p itself for other absolute paths. -1 means that no such path
// starts at p.
qsizetype LogPathScanner::contentStart(qsizetype p) const
{
    const QChar c = m_s.at(p);
    // The letter must stand alone: in "file:/x" the "e" follows another letter and is no drive.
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

QChar LogPathScanner::closerOf(QChar c)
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

qsizetype LogPathScanner::openerBefore(qsizetype p) const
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

// A closer counts only when a blank or the end follows it, other closing marks aside. In
// '/a/it's/b.wav' the quote before "s" is passed over and the last one closes.
bool LogPathScanner::closesAt(qsizetype pos) const
{
    qsizetype j = pos + 1;
    while (j < m_n && isClosingMark(m_s.at(j)))
        ++j;
    return j >= m_n || isBlank(m_s.at(j));
}

// Gives the position of the mark that closes the path, or m_n when nothing opened before it or
// nothing closes it; callers read m_n as an open end.
qsizetype LogPathScanner::closingAfter(qsizetype p, qsizetype q)
{
    const qsizetype open = openerBefore(p);
    const QChar closer = open > 0 ? closerOf(m_s.at(open - 1)) : QChar();
    if (closer.isNull())
        return m_n;
    Closing &known = m_closing[closer.unicode() % std::size(m_closing)];
    // No closer lies between from and at, so a start anywhere in that range has the same answer.
    // Marks that share a slot merely overwrite each other, as the slot keeps its closer.
    if (known.closer == closer && q >= known.from && q <= known.at)
        return known.at;
    qsizetype j = q;
    while (j < m_n && !(m_s.at(j) == closer && closesAt(j)))
        ++j;
    known = {closer, q, j};
    return j;
}

qsizetype LogPathScanner::extensionAt(qsizetype e, qsizetype limit) const
{
    const QString &s = m_s;
    return FileEndings::knownEndingAt([&s](std::ptrdiff_t i) { return s.at(i).unicode(); }, e, limit);
}

// Looks for a known ending before the next separator, so it succeeds only for the last folder's
// separator. The name needs at least one character, hence the start at sep + 2. In "/a.b.flac" the
// dot before "b" is passed over and the name is "a.b".
bool LogPathScanner::nameAfter(qsizetype sep, qsizetype limit, Match *match) const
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

// A scan that found nothing from m_failedFrom to m_failedTo finds nothing from a start in between
// either. That holds only up to the limit it had, since a wider one could let a name in.
bool LogPathScanner::knownFails(qsizetype q, qsizetype limit) const
{
    return q >= m_failedFrom && q < m_failedTo && limit <= m_failedLimit;
}

// Tries the separators in turn until one leads straight to a known name; the folders then run from
// q to that separator. A blank with a new path behind it ends the search. With wordsFrom given, a
// known name beyond a file's name and plain words is refused, and the caller gets the blank to
// stop at.
bool LogPathScanner::scanFrom(qsizetype q, qsizetype limit, Match *match, qsizetype *wordsFrom)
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

bool LogPathScanner::fileEndsBefore(qsizetype pos, qsizetype from, qsizetype limit) const
{
    qsizetype dot = pos;
    bool letter = false;
    while (dot > from && pos - dot <= 10 && isAlnum(m_s.at(dot - 1))) {
        letter = letter || isLetter(m_s.at(dot - 1));
        --dot;
    }
    --dot;
    // An ending has 1 to 10 letters or digits, so with its dot it lies at most 11 before pos. The
    // loop above reads one more, to tell a longer run from a full one.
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

// The file's name is tested before the new path, so a blank that has both is not lost. A new path
// met first gives -1, because the words after it are not this path's.
qsizetype LogPathScanner::wordsAfterName(qsizetype q) const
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

// A comma, semicolon or colon ends a name only before a blank or the end: "a,b.dat" stays whole,
// while "x.dat, then" stops at the comma.
bool LogPathScanner::softEndAt(qsizetype pos, qsizetype end) const
{
    const QChar c = m_s.at(pos);
    return (c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char(':'))
           && (pos + 1 >= end || isBlank(m_s.at(pos + 1)));
}

// A path runs on over a line break when the next word holds a separator and starts no path itself:
// "/a/b" followed by "c/d.x" goes on, followed by "done" it ends.
bool LogPathScanner::goesOnAfterBreak(qsizetype pos, qsizetype limit) const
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

bool LogPathScanner::isWordMark(QChar c)
{
    switch (c.unicode()) {
    case ':': case '=': case ',': case ';': case '"': case '\'': case '(': case ')': case '[': case ']':
    case '{': case '}': case '<': case '>': case '|': case '*': case '?':
        return true;
    default:
        return false;
    }
}

bool LogPathScanner::relativeAt(qsizetype pos) const
{
    // A quote counts as an opener, so without the second test the "s" of "it's/x.wav" would pass
    // as the start of a word.
    if (!wordStartAt(pos) || (pos > 0 && inWordQuoteAt(pos - 1)))
        return false;
    qsizetype j = pos;
    while (j < m_n && !isSep(m_s.at(j)) && !isBlank(m_s.at(j))
           && (!isWordMark(m_s.at(j)) || inWordQuoteAt(j)))
        ++j;
    return j > pos && j < m_n && isSep(m_s.at(j));
}

bool LogPathScanner::inWordQuoteAt(qsizetype pos) const
{
    // Letters of any script count here, unlike in isAlnum, since an apostrophe can stand in any
    // name.
    return isQuote(m_s.at(pos)) && pos > 0 && pos + 1 < m_n && m_s.at(pos - 1).isLetterOrNumber()
           && m_s.at(pos + 1).isLetterOrNumber();
}

// Tells a file from prose with a slash: "a/b.dat" passes, "and/or" has no dot, and in "1/2.5" no
// letter follows it.
bool LogPathScanner::dottedName(const Match &m) const
{
    if (m.end <= m.nameStart || !isAlnum(m_s.at(m.end - 1)))
        return false;
    for (qsizetype i = m.nameStart + 1; i + 1 < m.end; ++i) {
        if (m_s.at(i) == QLatin1Char('.') && isLetter(m_s.at(i + 1)))
            return true;
    }
    return false;
}

// Fifteen characters: six for the kind with its blank, eight lowercase hex digits and the closing
// mark.
bool LogPathScanner::pseudonymAt(qsizetype from, qsizetype to) const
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

bool LogPathScanner::relativeFrom(qsizetype p, Match *match)
{
    const qsizetype limit = closingAfter(p, p);
    const bool open = limit == m_n;
    qsizetype wordsFrom = -1;
    if (!knownFails(p, limit) && scanFrom(p, limit, match, open ? &wordsFrom : nullptr)) {
        // A name already replaced by a pseudonym is left alone, so a text scanned a second time
        // does not change again.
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

// Takes a path whatever its name's ending, and splits it at the last separator. It reaches to
// limit, to a blank before another path, or, when no mark closes it, to a line break that does not
// go on. Without any ending the whole rest is the name, blanks included.
bool LogPathScanner::anyPathFrom(qsizetype p, qsizetype q, qsizetype limit, bool closed, Match *match) const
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
    // For "/data/a/b//" nameEnd goes from 11 to 10 to 9 and lastSep ends at 7, which leaves "b".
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
    // With "/home/" alone the steps above leave "home", which ends within the root's 6 characters
    // and is refused; "/home/u" ends at 7 and passes.
    if (lastSep < q || lastSep + 1 >= nameEnd || (root > 0 && nameEnd <= p + root))
        return false;
    const qsizetype nameStart = lastSep + 1;
    for (qsizetype i = nameStart; i < nameEnd; ++i) {
        if (softEndAt(i, nameEnd)) {
            nameEnd = i;
            break;
        }
    }
    // Full stops of the sentence come off, but one character stays, so the name is never empty.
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
            // For "x.flac" the name ends before the dot and the ending stays visible. For "x.dat"
            // the ending is not known and belongs to the name.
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
