#pragma once

#include <QLatin1StringView>
#include <QString>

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
class LogPathScanner
{
public:
    struct Match
    {
        qsizetype start = 0, folderStart = 0, folderEnd = 0, nameStart = 0, nameEnd = 0, end = 0;
    };

    explicit LogPathScanner(const QString &text);

    static constexpr qsizetype kMaxLabel = 64;
    static constexpr qsizetype kMaxKey = 64;
    static constexpr int kMaxOpeners = 3; // ("[…

    bool next(Match *match);

private:
    static bool isSep(QChar c);
    static bool isQuote(QChar c);
    static bool isBlank(QChar c);
    static bool isLineBreak(QChar c);
    static bool isLetter(QChar c);
    static bool isAlnum(QChar c);
    // A quote or bracket that may open a path.
    static bool isOpener(QChar c);
    // A mark that may follow a closing quote or bracket before the message goes on.
    static bool isClosingMark(QChar c);

    bool at(qsizetype pos, QLatin1StringView word) const;

    // Length of "/<root>/" at pos, or 0.
    qsizetype rootAt(qsizetype pos) const;

    // Whether a system folder that holds no user's files (/usr, /proc…) begins at
    // pos, a slash.
    bool systemFolderAt(qsizetype pos) const;

    // An absolute path at pos other than a system folder ("/data/…", "/ACME").
    bool absoluteAt(qsizetype pos) const;

    static bool isKeyChar(QChar c);

    // Length of "KEY=" at pos (letters, digits, "_", "-" or "." and "="), or 0.
    qsizetype keyAt(qsizetype pos) const;

    // Whether a hidden folder's label and a separator ("<library folder>/") begin at pos.
    bool labelAt(qsizetype pos) const;

    // Whether a word begins at pos: the text's start, or after a blank, a quote,
    // an opening bracket, "=", "," or a file URL's "file:" or "file://". Not after
    // any other ":" (a URL's "//", "qrc:/").
    bool wordStartAt(qsizetype pos) const;

    // Whether another path begins at pos (ends the folder part after a blank):
    // bare, after "KEY=" and a few quotes or brackets ("(\"…"), or as a file URL.
    bool pathBeginsAt(qsizetype pos) const;

    // Where the folder part begins when a path starts at p, or -1.
    qsizetype contentStart(qsizetype p) const;

    // The bracket or quote that closes a path opened with c, or none.
    static QChar closerOf(QChar c);

    // Just after the mark that may open the path started at p: a bracket or
    // quote stands before the path's "file://" (or "file:") and its "KEY=" too,
    // as in "(file:///…)".
    qsizetype openerBefore(qsizetype p) const;

    // Whether the closer at pos closes: closing marks after it, then the end or a blank.
    bool closesAt(qsizetype pos) const;

    // Where the path started at p (its folder part at q) must end: the first place
    // at or after q where the quote or bracket before p closes, or the text's end.
    // Starts only move right, so the answer for each closer is kept: no closer
    // between a search's start and its answer, whatever searched there.
    qsizetype closingAfter(qsizetype p, qsizetype q);

    qsizetype extensionAt(qsizetype e, qsizetype limit) const;

    // A base name after the separator at sep, ending in a known ending before limit.
    bool nameAfter(qsizetype sep, qsizetype limit, Match *match) const;

    // Every separator between a failed scan's start and where it stopped was
    // tried already, with a limit at least as far: a later start inside that
    // stretch fails too.
    bool knownFails(qsizetype q, qsizetype limit) const;

    // A folder part from q and a name of a known kind after it, before limit. With
    // wordsFrom, a name found past a blank where plain words follow a file's name
    // (fileEndsBefore) is no part of this path: false, and *wordsFrom is that blank.
    bool scanFrom(qsizetype q, qsizetype limit, Match *match, qsizetype *wordsFrom = nullptr);

    // Whether a file's name ends at the blank at pos and plain words follow: before
    // it a dot and up to ten letters or digits, a letter among them, after a name's
    // character ("plan.tar.gz", "notes.v2"); after it a word with no separator, so no
    // folder's name goes on over the blank.
    bool fileEndsBefore(qsizetype pos, qsizetype from, qsizetype limit) const;

    // The first blank from q where a file's name ends and plain words follow
    // (fileEndsBefore), or -1 when another path begins first or there is none.
    qsizetype wordsAfterName(qsizetype q) const;

    // ": ", ", " or "; " (or the mark at the name's end): the message goes on.
    bool softEndAt(qsizetype pos, qsizetype end) const;

    // Whether a path goes on past the line break at pos: the word after the
    // break (not a path of its own) holds a separator before limit.
    bool goesOnAfterBreak(qsizetype pos, qsizetype limit) const;

    // A mark that never stands in a relative path's first folder: it sets words
    // off (a key, a quote, a bracket, a hidden folder's label) or names a
    // scheme ("https:", "qrc:").
    static bool isWordMark(QChar c);

    // Whether a relative path may begin at pos: a word whose first folder runs
    // without a blank or a mark to a separator ("Acme/Board/x.onnx", "./x.bin").
    bool relativeAt(qsizetype pos) const;

    // A quote inside a word ("notes'Budget", "Ann's"): it opens nothing and
    // belongs to the word.
    bool inWordQuoteAt(qsizetype pos) const;

    // Whether a path's name ends with a run of a dot and letters, as a file's
    // does ("plan.tar.gz"), not "and/or" or "tokens/s".
    bool dottedName(const Match &m) const;

    // A pseudonym this log wrote itself ("<file 0123abcd>"), as a tag in a line.
    bool pseudonymAt(qsizetype from, qsizetype to) const;

    // A relative path from its word at p to a name of a known kind: its first
    // folder's earlier words, if any, cannot be told from the message's, so
    // they stay. A path of another kind is left as it is: "tokens/s", "3/4" and
    // "and/or" look the same.
    //
    // Without a closing mark it ends, as an absolute path does, with a file's
    // name that plain words follow, so the words stay. A path of another kind
    // is taken to its closing mark, to those words or to its word's end when
    // it names a file there ("notes/plan.tar.gz").
    bool relativeFrom(qsizetype p, Match *match);

    // A path with no known ending, started at p with its folder part at q, ending by
    // limit; closed when a mark ends it there.
    bool anyPathFrom(qsizetype p, qsizetype q, qsizetype limit, bool closed, Match *match) const;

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
