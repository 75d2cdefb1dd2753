/*
 * Tests how the logger reduces paths in log lines to pseudonyms, and how it formats, files and
 * prunes its logs. Expected texts write a pseudonym as {name}, and expand() turns that into the
 * tag of the running process, since tags differ from one process to the next. The namespace
 * "reference" holds a second, slower reading of the scrubbing rules, against which random texts
 * are compared. What depends on process start, such as the log folder, the home or a fatal
 * message, is tested by running the small demo program and reading its output and log file.
 */
#include <QtTest>

#include <QRandomGenerator>
#include <QRegularExpression>

#include "Setup/DamagedModels.h"
#include "TestSupport.h"
#include "Utils/Logger.h"

using TestSupport::readFile;

namespace {

// The pseudonym of a name, whatever it holds: a name's tag is made the same way.
QString P(const QString &base)
{
    return QStringLiteral("<file ") + Logger::nameTag(base).mid(6);
}

// Expected texts write a pseudonym as {name}.
QString expand(QString text)
{
    static const QRegularExpression marker(QStringLiteral("\\{([^}]*)\\}"));
    QRegularExpressionMatch m;
    while ((m = marker.match(text)).hasMatch())
        text.replace(m.capturedStart(), m.capturedLength(), P(m.captured(1)));
    return text;
}

// The scrubber's rules read plainly, with regular expressions for their pieces:
// the reference for the scanner on short texts, where backtracking costs nothing.
// At each place a path may start, a path to a media or work file (the path
// expression) is taken first, then any other path.
namespace reference {

// The closing slash belongs to the pattern, so "/tmpx/a" does not count as lying under "/tmp/".
const QString kRoots = QStringLiteral("/(?:Users|Volumes|home|private|var|tmp|mnt|media)/");
// Written without its leading slash, because the patterns using it have already matched one. The
// separator, blank or end after the name keeps "/library" from passing as "/lib".
const QString kSystem = QStringLiteral("(?:usr|lib|lib32|lib64|libx32|bin|sbin|etc|proc|sys|dev|boot|snap|nix)(?:[\\\\/\\s]|$)");
// A label as it stands for a hidden folder, such as "<chosen folder>/". The limit on its length
// keeps a stray "<" far back in the line from counting as one.
const QString kLabel = QStringLiteral("<[^<>]{0,62}>[\\\\/]");

// Sets only case-insensitive matching. The anchoring to a place comes from the match option in
// matchesAt(), so an expression from here used with a plain match() searches the whole text.
QRegularExpression anchored(const QString &pattern)
{
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption);
}

bool matchesAt(const QRegularExpression &expr, const QString &text, qsizetype at, QRegularExpressionMatch *m = nullptr)
{
    // The whole text is passed with an offset instead of a cut-off piece, so that lookbehinds
    // still see the characters before the place. The rules on what may stand before a path depend
    // on that.
    const QRegularExpressionMatch found =
        expr.match(text, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    if (m)
        *m = found;
    return found.hasMatch();
}

// Another path begins here (after a blank): bare, after "KEY=", a quote or a
// bracket, as a file URL, or a hidden folder's label.
bool pathBegins(const QString &text, qsizetype at)
{
    static const QRegularExpression expr = anchored(
        QStringLiteral("(?:[A-Za-z0-9_.-]{1,64}=)?(?:%3|[\"'(\\[<{]{0,3}(?:file://)?(?:%3|[A-Za-z]:[\\\\/]|~[\\\\/]|%1|/(?=[^\\\\/\\s])(?!%2)))")
            .arg(kRoots, QStringLiteral("(?-i)") + kSystem, kLabel));
    return matchesAt(expr, text, at);
}

// Where the folder part of a path starting at p begins, or -1.
qsizetype contentStart(const QString &text, qsizetype p)
{
    static const QRegularExpression drive = anchored(QStringLiteral("(?<![A-Za-z])[A-Za-z]:(?=[\\\\/])"));
    static const QRegularExpression tilde = anchored(QStringLiteral("~(?=[\\\\/])"));
    static const QRegularExpression server = anchored(QStringLiteral("\\\\\\\\[^\\\\/\\s]+"));
    // One of the usual roots is accepted wherever it stands, even in the middle of a word.
    static const QRegularExpression root = anchored(QStringLiteral("(?=%1)").arg(kRoots));
    static const QRegularExpression absolute = anchored(
        QStringLiteral("(?:(?<![^\\s\"'(\\[<{=,])|(?<=file:)|(?<=file://))/(?=[^\\\\/\\s])(?!(?-i)%1)").arg(kSystem));
    QRegularExpressionMatch m;
    // Drive, tilde and server name are prefixes: the folder part begins behind them, so "C:\Users"
    // at 0 gives 2, the place of the backslash. The rooted forms in the return below have no
    // prefix and give p itself.
    if (matchesAt(drive, text, p, &m) || matchesAt(tilde, text, p, &m) || matchesAt(server, text, p, &m))
        return m.capturedEnd();
    return matchesAt(root, text, p) || matchesAt(absolute, text, p) ? p : -1;
}

// Where a path started at p (folder part at q) must end: where the quote or
// bracket before p (before its "file://" or "file:" and its "KEY=") closes, or
// the text's end.
qsizetype closing(const QString &text, qsizetype p, qsizetype q)
{
    static const QHash<QChar, QChar> closers{{u'"', u'"'}, {u'\'', u'\''}, {u'(', u')'},
                                             {u'[', u']'}, {u'<', u'>'},   {u'{', u'}'}};
    // A closing mark counts only when nothing but punctuation stands between it and a blank or the
    // text's end. In 'Ann's notes.mp3' done the apostrophe before the "s" is passed over and the
    // one before " done" closes.
    static const QRegularExpression goesOn = anchored(QStringLiteral("[,;:.)\\]}>\"']*(?:\\s|\\z)"));
    static const QRegularExpression url = anchored(QStringLiteral("file:(?://)?\\z"));
    static const QRegularExpression key = anchored(QStringLiteral("[A-Za-z0-9_.-]{1,64}=\\z"));
    QString head = text.left(p);
    QRegularExpressionMatch m;
    if ((m = url.match(head)).hasMatch())
        head.truncate(m.capturedStart());
    if ((m = key.match(head)).hasMatch())
        head.truncate(m.capturedStart());
    const QChar closer = head.isEmpty() ? QChar() : closers.value(head.back());
    if (closer.isNull())
        return text.size();
    // The search starts at the folder part, and the first mark that qualifies wins. A mark found
    // always lies before text.size(), so callers can read that value as "no closing mark".
    for (qsizetype i = q; i < text.size(); ++i) {
        if (text.at(i) == closer && matchesAt(goesOn, text, i + 1))
            return i;
    }
    return text.size();
}

// Endings are kept whole: "x.sys.flac.moving" keeps ".sys.flac.moving" and only "x" is replaced.
// Some entries begin another, such as wav and wave, so a user of this pattern must also check what
// follows it.
const QString kEnding = QStringLiteral(
    "(?:\\.sys)?\\.(?:flac|wav|wave|mp3|m4a|m4b|m4v|mp4|mov|mkv|webm|ogg|oga|opus|aac|wma|wmv|avi|"
    "aiff|aif|amr|3gp|3g2|caf|ts|mpeg|mpg|spk|pdf|docx|txt|md|bin|gguf|onnx)(?:\\.part|\\.moving|\\.deleting)?"
    "|_transcription\\.json|_input\\.txt|_record\\.part");

// A media, work or model path's folder part, name and ending from q, ending by limit.
bool knownFrom(const QString &text, qsizetype q, qsizetype limit, QRegularExpressionMatch *m)
{
    // Group 1 is the folder part, 2 the name, 3 the ending, with the first two as short as
    // possible. The folder part may hold blanks and line breaks but not a blank after which
    // another path begins, so two paths never merge. The final lookahead refuses "a.flacx" and
    // makes the match try "wave" after "wav".
    static const QRegularExpression expr = anchored(
        QStringLiteral("((?:(?!\\s(?:[A-Za-z0-9_.-]{1,64}=)?(?:%4|[\"'(\\[<{]{0,3}(?:file://)?(?:%4|[A-Za-z]:[\\\\/]|~[\\\\/]|%1|/(?=[^\\\\/\\s])(?!(?-i)%2))))[\\s\\S])*?)"
                       "[\\\\/]([^\\\\/]+?)(%3)(?![A-Za-z0-9])")
            .arg(kRoots, kSystem, kEnding, kLabel));
    // A match that ends beyond the closing mark is refused, since its ending belongs to later
    // text.
    return matchesAt(expr, text, q, m) && m->capturedEnd() <= limit;
}

QString keptFolder(const QString &folderPart)
{
    // Only the folder directly above the file matters, and it keeps its case: ".../Tolvan/RECORDS"
    // gives "RECORDS/". The result always ends in a forward slash, also for a path written with
    // backslashes.
    static const QRegularExpression seps(QStringLiteral("[\\\\/]"));
    const QString folder = folderPart.split(seps).constLast();
    for (const char *kept : {"records", "sidecars", "tmp"}) {
        if (folder.compare(QLatin1String(kept), Qt::CaseInsensitive) == 0)
            return folder + QLatin1Char('/');
    }
    return {};
}

// Any other path from start p (folder part at q): the reduced text and where it ends.
bool anyFrom(const QString &text, qsizetype p, qsizetype q, qsizetype limit, bool closed, QString *out,
             qsizetype *end, QString *nameOut = nullptr, QString *baseOut = nullptr)
{
    // A path a mark closes goes on over line breaks to that mark.
    qsizetype hard = q;
    // Moves "hard" to the furthest place the path may reach. It stops before a blank that another
    // path follows, even inside quotes, and for an open path also at some line breaks.
    while (hard < limit) {
        const QChar c = text.at(hard);
        if ((c == u'\n' || c == u'\r') && !closed) {
            qsizetype j = hard;
            while (j < limit && (text.at(j) == u'\n' || text.at(j) == u'\r'))
                ++j;
            // An open path crosses a line break only when the next line's first word holds a
            // separator and is not itself the start of a path. "/data/Zephyr\nQuokka/Kestrel" goes
            // on because of "Quokka/Kestrel"; a next line beginning with "kept1" ends it.
            const QString word = text.mid(j, limit - j).section(QRegularExpression(QStringLiteral("\\s")), 0, 0);
            if (j >= limit || pathBegins(text, j) || !word.contains(QRegularExpression(QStringLiteral("[\\\\/]"))))
                break;
        } else if (QStringLiteral(" \t\v\f\n\r").contains(c) && pathBegins(text, hard + 1)) {
            break;
        }
        ++hard;
    }
    static const QRegularExpression rootAt = anchored(kRoots);
    QRegularExpressionMatch root;
    // Marks the end of a usual root, so that the root alone is not taken for a file. For "/tmp/"
    // the path without its slash ends at 4 and the root at 5, so the function returns false and
    // the text stays.
    const qsizetype rootEnd = matchesAt(rootAt, text, p, &root) ? root.capturedEnd() : p;
    QString path = text.mid(q, hard - q);
    static const QRegularExpression trailing(QStringLiteral("[\\\\/]+$"));
    // Trailing separators are taken off only to find the last name. They lie beyond *end, so the
    // caller copies them: "/srv/Clients/ACME Layoffs/" becomes "{ACME Layoffs}/".
    path.remove(trailing);
    static const QRegularExpression lastSep(QStringLiteral("[\\\\/](?=[^\\\\/]*$)"));
    const qsizetype sep = path.indexOf(lastSep);
    if (sep < 0 || sep + 1 >= path.size() || q + path.size() <= rootEnd)
        return false;
    QString name = path.mid(sep + 1);
    // A comma, semicolon or colon before a blank belongs to the message, not the name. Only the
    // last name is cut this way, so a folder like "ACME, Inc" does not end the path early.
    static const QRegularExpression soft(QStringLiteral("[,;:](?=\\s|$)"));
    const qsizetype cut = name.indexOf(soft);
    if (cut >= 0)
        name.truncate(cut);
    // Full stops at the end are left to the sentence. The size check keeps a name made only of
    // dots from becoming empty.
    while (name.size() > 1 && name.endsWith(u'.'))
        name.chop(1);
    // The greedy base puts the last word-ending dot run as late as it can be;
    // only a known ending stays after the pseudonym.
    static const QRegularExpression ending(QStringLiteral("^(.+)(\\.[A-Za-z0-9]{1,10})(?=\\s|$)"),
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression known = anchored(QStringLiteral("(?:%1)$").arg(kEnding));
    // In "Budget.Layoffs and more" the base is "Budget" and the ending ".Layoffs", so the name
    // stops there and " and more" stays readable. Without such an ending the whole rest is the
    // name, blanks included, as in "ACME Layoffs".
    const QRegularExpressionMatch e = ending.match(name);
    const QString base = e.hasMatch() ? e.captured(1) : name;
    const QString ext = e.hasMatch() ? e.captured(2) : QString();
    // An unknown ending is hashed together with the base, because it may be part of what the name
    // says: "a.flacx" becomes one pseudonym, while "m.bin" keeps ".bin".
    const bool keep = !ext.isEmpty() && matchesAt(known, ext, 0);
    *out = keptFolder(path.left(sep)) + P(keep ? base : base + ext) + (keep ? ext : QString());
    *end = q + sep + 1 + base.size() + ext.size();
    // The name as it was found and the text that was hashed are handed out separately, because
    // relative() checks the first for a dotted ending and the second for a pseudonym.
    if (nameOut)
        *nameOut = base + ext;
    if (baseOut)
        *baseOut = keep ? base : base + ext;
    return true;
}

// Without a closing mark (limit the text's end), the first blank from q before sep
// where a file's name ends (a dot and up to ten letters or digits, a letter among
// them) and a word without a separator follows; -1 for none.
qsizetype wordsBefore(const QString &text, qsizetype q, qsizetype limit, qsizetype sep)
{
    // A letter is required in the ending so that numbers do not end a name: in "qwen 2.5 q4.gguf"
    // the ".5" is passed over. In "plan.tar.gz kept1" the match ends behind ".gz", as ".tar" is
    // followed by a dot and not a blank.
    static const QRegularExpression words(
        QStringLiteral("[^\\s\\\\/]\\.(?=[A-Za-z0-9]{0,9}[A-Za-z])[A-Za-z0-9]{1,10}(?=\\s+[^\\s\\\\/]+(?:\\s|\\z))"));
    // With a closing mark the end of the path is already settled, so plain words inside it belong
    // to the name.
    if (limit < text.size())
        return -1;
    const QRegularExpressionMatch m = words.match(text, q);
    // Only a file's name that ends before the given separator counts. In "/home/ann/plan.tar.gz
    // kept1 Acme/x.onnx" the known ending is that of x.onnx, but a name has ended before its
    // separator. The caller then drops the long match, which would have swallowed "kept1".
    return m.hasMatch() && m.capturedEnd() < sep ? m.capturedEnd() : -1;
}

// Without a closing mark, the first blank from q where a file's name ends and a
// word without a separator follows; the text's end for none.
qsizetype wordsAfter(const QString &text, qsizetype q)
{
    // The separator is placed beyond the text's end, so the comparison in wordsBefore() refuses no
    // match.
    const qsizetype at = wordsBefore(text, q, text.size(), text.size() + 1);
    return at < 0 ? text.size() : at;
}

// A relative path from its word at p: a first folder of no blank or mark (a
// quote inside a word is the word's) before a separator, not after a quote inside
// a word. A file of a known kind is taken as a media path is, ending, without a
// closing mark, before plain words after a file's name; a file of another kind
// to that mark, those words or its word's end, when its name has a dotted
// ending. Never a pseudonym the log wrote. The reduced text and where it ends.
bool relative(const QString &text, qsizetype p, QString *out, qsizetype *end)
{
    // A quote is part of the first folder only between two letters or digits: "notes'Budget/"
    // starts at "notes". The second lookahead keeps a later attempt from starting at "Budget",
    // though a quote stands before it.
    static const QRegularExpression start = anchored(
        QStringLiteral("(?:(?<![^\\s\"'(\\[<{=,])|(?<=file:)|(?<=file://))(?!(?<=[\\p{L}\\p{N}]['\"])[\\p{L}\\p{N}])"
                       "(?:[^\\s\\\\/:=,;\"'()\\[\\]{}<>|*?]|(?<=[\\p{L}\\p{N}])['\"](?=[\\p{L}\\p{N}]))+[\\\\/]"));
    static const QRegularExpression pseudonym(QStringLiteral("^<(?:file|name) [0-9a-f]{8}>$"));
    if (!matchesAt(start, text, p))
        return false;
    const qsizetype limit = closing(text, p, p);
    const bool open = limit == text.size();
    QRegularExpressionMatch m;
    const bool known = knownFrom(text, p, limit, &m);
    // Calculated only for a known file without a closing mark; -1 means no file's name ended on
    // the way, so the match stands.
    const qsizetype words = known && open ? wordsBefore(text, p, limit, m.capturedEnd(1)) : -1;
    if (known && words < 0) {
        if (pseudonym.match(m.captured(2)).hasMatch())
            return false;
        *out = keptFolder(m.captured(1)) + P(m.captured(2)) + m.captured(3);
        *end = m.capturedEnd();
        return true;
    }
    // Three cases choose the end: the closing mark if there is one, else the place where plain
    // words begin, else the next blank. In "notes/plan.tar.gz kept1 Acme's/Board (1)/x.onnx" the
    // known match reaches x.onnx, but the words begin behind ".gz" and the path stops there.
    qsizetype stop = open ? words : limit;
    if (stop < 0) {
        stop = p;
        while (stop < text.size() && !QStringLiteral(" \t\v\f\n\r").contains(text.at(stop)))
            ++stop;
    }
    // Without a dotted ending, words joined by a slash are ordinary text: "read/write" and
    // "tokens/s" stay, "notes/plan.tar.gz" is reduced. A letter must follow the dot, so "3/4.5"
    // stays too.
    static const QRegularExpression dotted(QStringLiteral("^[\\s\\S]+\\.[A-Za-z](?:[\\s\\S]*[A-Za-z0-9])?$"));
    QString name;
    QString base;
    // anyFrom() may already have filled *out and *end when a later condition fails. Both are valid
    // only when this function returns true.
    return anyFrom(text, p, p, stop, !open, out, end, &name, &base) && dotted.match(name).hasMatch()
           && !pseudonym.match(base).hasMatch();
}

QString scrubAfterHome(const QString &text)
{
    // "last" is the start of the text not yet copied and "p" the place under test. A reduction
    // copies what lies between them and sets both behind the path, so replaced text is never
    // scanned again.
    QString out;
    out.reserve(text.size());
    qsizetype last = 0;
    qsizetype p = 0;
    while (p < text.size()) {
        QRegularExpressionMatch m;
        // A label followed by a separator, as in "<l>/a.bin". Its path starts after the ">", where
        // contentStart() would not accept an ordinary absolute path.
        if (text.at(p) == u'>' && p + 1 < text.size() && (text.at(p + 1) == u'/' || text.at(p + 1) == u'\\')) {
            if (knownFrom(text, p + 1, text.size(), &m)) {
                // Goes back at most 64 characters to the label's "<", so that the label goes
                // together with the folders. If none is found, the replacement begins at the
                // separator and the ">" stays.
                qsizetype open = p;
                while (open > 0 && p - open < 64 && text.at(open) != u'<')
                    --open;
                const qsizetype start = text.at(open) == u'<' ? open : p + 1;
                out += text.mid(last, start - last) + keptFolder(m.captured(1)) + P(m.captured(2)) + m.captured(3);
                last = p = m.capturedEnd();
                continue;
            }
            // Without a known file behind it the label stays in the line, as in "<chosen
            // folder>/Tolvan". Only the ">" is passed; the separator is tested next like any other
            // place.
            ++p;
            continue;
        }
        // The order of the tests below is the rule itself: a relative path only where no other
        // form starts, then a file with a known ending unless plain words cut in before it, and
        // last any other path. With the last two swapped, "/tmp/a.b c/d.flac" could be cut at the
        // wrong name.
        const qsizetype q = contentStart(text, p);
        QString reduced;
        qsizetype end = 0;
        const qsizetype limit = q >= 0 ? closing(text, p, q) : 0;
        if (q < 0 && relative(text, p, &reduced, &end)) {
            out += text.mid(last, p - last) + reduced;
            last = p = end;
        } else if (q >= 0 && knownFrom(text, q, limit, &m) && wordsBefore(text, q, limit, m.capturedEnd(1)) < 0) {
            out += text.mid(last, p - last) + keptFolder(m.captured(1)) + P(m.captured(2)) + m.captured(3);
            last = p = m.capturedEnd();
        } else if (q >= 0 && anyFrom(text, p, q, limit < text.size() ? limit : wordsAfter(text, q), limit < text.size(),
                                     &reduced, &end)) {
            out += text.mid(last, p - last) + reduced;
            last = p = end;
        } else {
            ++p;
        }
    }
    // Adds what follows the last reduction, which is the whole text when nothing was reduced.
    return out + text.mid(last);
}

} // namespace reference

// What a run printed and how it ended, with the path the program reported in its "logfile=" line;
// the path is empty if no such line was printed.
struct DemoRun
{
    TestSupport::ToolResult result;
    QString logFile;
};

// Each run gets an application-data folder of its own unless one is given.
DemoRun runDemo(const QStringList &args = {}, const QString &dataHome = QString())
{
    DemoRun run;
    // The program takes its data folder from the environment, so the variable is changed around
    // the run and put back before the next test.
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    // Deleted when this function returns, and the log written there goes with it. A test that
    // reads the log afterwards has to pass its own dataHome.
    QTemporaryDir fresh;
    qputenv("XDG_DATA_HOME", (dataHome.isEmpty() ? fresh.path() : dataHome).toUtf8());
    run.result = TestSupport::run(QStringLiteral(LOGDEMO_PATH), args, 30000);
    qputenv("XDG_DATA_HOME", saved);
    for (const QByteArray &line : run.result.out.split('\n')) {
        if (line.startsWith("logfile="))
            run.logFile = QString::fromUtf8(line.mid(8));
    }
    return run;
}

} // namespace

class TestLogger : public QObject
{
    Q_OBJECT
private:
    TestSupport::TempHome m_home;

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        TestSupport::setAppNames();
    }

    void scrub_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // The rows are built from the temporary home, so the home part of a path is the one the
        // logger knows in this process.
        const QString h = QDir::homePath();
        QTest::newRow("no separator") << QStringLiteral("meeting.flac saved") << QStringLiteral("meeting.flac saved");
        // The home without its first separator is no home: a relative path all the same.
        QTest::newRow("home name without separator") << h.mid(1) + QStringLiteral(" x.flac")
                                                      << Logger::pathTag(h.mid(1) + QStringLiteral(" x.flac"));
        QTest::newRow("library recording") << h + QStringLiteral("/Tolvan/Records/2025-03-09_10-00-00_record.flac")
                                           << QStringLiteral("Records/{2025-03-09_10-00-00_record}.flac");
        // ".sys.flac" is kept as one ending. Taken as ".flac" alone, the pseudonym would be that
        // of "x.sys" and would not match the recording "x".
        QTest::newRow("side file") << h + QStringLiteral("/Tolvan/sidecars/x.sys.flac")
                                   << QStringLiteral("sidecars/{x}.sys.flac");
        QTest::newRow("moving copy") << h + QStringLiteral("/Tolvan/sidecars/x.flac.moving")
                                     << QStringLiteral("sidecars/{x}.flac.moving");
        QTest::newRow("folder case kept") << QStringLiteral("/Volumes/Disk/RECORDS/a.WAV")
                                          << QStringLiteral("RECORDS/{a}.WAV");
        QTest::newRow("media elsewhere") << QStringLiteral("open /media/usb/talk.mp3 now")
                                         << QStringLiteral("open {talk}.mp3 now");
        QTest::newRow("two paths in one line")
            << QStringLiteral("copy /tmp/a b.m4a to ") + h + QStringLiteral("/Lib/Records/c.flac: ok")
            << QStringLiteral("copy tmp/{a b}.m4a to Records/{c}.flac: ok");
        QTest::newRow("part file") << h + QStringLiteral("/Tolvan/Records/x_record.part")
                                   << QStringLiteral("Records/{x}_record.part");
        QTest::newRow("deletion under way") << h + QStringLiteral("/Tolvan/Records/x.flac.deleting")
                                            << QStringLiteral("Records/{x}.flac.deleting");
        QTest::newRow("export named by its title") << QStringLiteral("Exporting PDF to: \"") + h
                                                          + QStringLiteral("/Documents/Salary talk with Ann.pdf\"")
                                                   << QStringLiteral("Exporting PDF to: \"{Salary talk with Ann}.pdf\"");
        QTest::newRow("export kinds") << QStringLiteral("/tmp/a.docx /tmp/b.txt /tmp/c.md")
                                      << QStringLiteral("tmp/{a}.docx tmp/{b}.txt tmp/{c}.md");
        // The folders go with the drive letter, and backslashes separate just as slashes do.
        QTest::newRow("drive letter") << QStringLiteral("C:\\Users\\bob\\file.wav")
                                      << QStringLiteral("{file}.wav");
        QTest::newRow("work file") << QStringLiteral("/tmp/job_transcription.json")
                                   << QStringLiteral("tmp/{job}_transcription.json");
        QTest::newRow("quoted") << QStringLiteral("\"") + h + QStringLiteral("/my file.opus\"")
                                << QStringLiteral("\"{my file}.opus\"");
        QTest::newRow("no dot") << h + QStringLiteral("/Music/x") << QStringLiteral("{x}");
        QTest::newRow("home in other case") << h.toUpper() + QStringLiteral("/notes") << QStringLiteral("{notes}");
        // Only an ending the program knows stays: any other may be part of the name.
        QTest::newRow("unknown ending") << QStringLiteral("/tmp/a.flacx") << QStringLiteral("tmp/{a.flacx}");
        QTest::newRow("a run after a dot") << h + QStringLiteral("/Budget.Layoffs and more")
                                           << QStringLiteral("{Budget.Layoffs} and more");
        // A name holds any character but a separator.
        QTest::newRow("apostrophes") << QStringLiteral("copy of '") + h + QStringLiteral("/O'Brien/Ann's notes.mp3' done")
                                     << QStringLiteral("copy of '{Ann's notes}.mp3' done");
        QTest::newRow("double quotes") << QStringLiteral("Exporting to \"") + h
                                              + QStringLiteral("/Say \"hi\"/The \"plan\".pdf\"")
                                       << QStringLiteral("Exporting to \"{The \"plan\"}.pdf\"");
        QTest::newRow("line breaks") << h + QStringLiteral("/Board\nminutes/Budget\ncuts.flac")
                                     << QStringLiteral("{Budget\ncuts}.flac");
        QTest::newRow("other systems' forbidden marks") << QStringLiteral("/tmp/what? <draft> | *.wav ok")
                                                        << QStringLiteral("tmp/{what? <draft> | *}.wav ok");
        // The first path ends at the quote before " to". In the second the quote is followed by
        // "d", so it belongs to the name and the last quote closes.
        QTest::newRow("quoted paths side by side") << QStringLiteral("copy '/tmp/a b' to '/tmp/c'd.wav'")
                                                   << QStringLiteral("copy 'tmp/{a b}' to 'tmp/{c'd}.wav'");
        QTest::newRow("non-Latin letters") << h + QStringLiteral("/Совещание/会議.m4a: read")
                                           << QStringLiteral("{会議}.m4a: read");
        // Every other path loses its folders and its name, whatever kind of file it names.
        QTest::newRow("chosen speech model") << QStringLiteral("ModelSetupManager: [whisper_small] using local file: ") + h
                                                    + QStringLiteral("/Clients/ACME Layoffs/ggml-small.bin")
                                             << QStringLiteral("ModelSetupManager: [whisper_small] using local file: {ggml-small}.bin");
        // "2.5" looks like a name with an ending, but that ending has no letter, so the name runs
        // on to ".gguf".
        QTest::newRow("chosen language model") << QStringLiteral("Loading llama model: /media/usb/ACME Layoffs/qwen 2.5 q4.gguf (ngl=0)")
                                               << QStringLiteral("Loading llama model: {qwen 2.5 q4}.gguf (ngl=0)");
        QTest::newRow("speaker model, quoted") << QStringLiteral("loading '") + h + QStringLiteral("/ACME/seg v2.onnx' now")
                                               << QStringLiteral("loading '{seg v2}.onnx' now");
        QTest::newRow("download under way") << h + QStringLiteral("/ACME Layoffs/ggml-small.bin.part")
                                            << QStringLiteral("{ggml-small}.bin.part");
        // With no ending and no closing mark the last name takes the rest of the line; here
        // nothing follows it.
        QTest::newRow("no ending, outside the usual roots") << QStringLiteral("model at /data/ACME Layoffs/model")
                                                            << QStringLiteral("model at {model}");
        QTest::newRow("a folder") << QStringLiteral("Storage: /srv/Clients/ACME Layoffs/")
                                  << QStringLiteral("Storage: {ACME Layoffs}/");
        // The comma in "ACME, Inc" has a separator after it and does not end the path. The colon
        // and semicolon after the ending stay with the message.
        QTest::newRow("the message goes on") << QStringLiteral("open ") + h
                                                    + QStringLiteral("/ACME, Inc/m.bin: Permission denied; retry")
                                             << QStringLiteral("open {m}.bin: Permission denied; retry");
        QTest::newRow("two models") << QStringLiteral("from ") + h + QStringLiteral("/A B/x.bin and ") + h
                                           + QStringLiteral("/C/y.gguf.")
                                    << QStringLiteral("from {x}.bin and {y}.gguf.");
        QTest::newRow("in brackets") << QStringLiteral("(/opt/ACME/tiny.onnx), [/opt/ACME/b]")
                                     << QStringLiteral("({tiny}.onnx), [{b}]");
        QTest::newRow("drive letter, model") << QStringLiteral("C:\\Users\\bob\\ACME\\model.gguf")
                                             << QStringLiteral("{model}.gguf");
        QTest::newRow("a file URL") << QStringLiteral("file:///home/bob/ACME/x.bin") << QStringLiteral("file://{x}.bin");
        // The first slash is refused because a system folder follows it. The later ones follow a
        // letter or digit and start no path either, so the file's name stays readable.
        QTest::newRow("the system's own files") << QStringLiteral("/usr/lib/x86_64-linux-gnu/libggml-cpu.so and /dev/dri")
                                                << QStringLiteral("/usr/lib/x86_64-linux-gnu/libggml-cpu.so and /dev/dri");
        QTest::newRow("addresses and resources") << QStringLiteral("https://hub.example/m/ggml.bin qrc:/qt/qml/Main.qml:3")
                                                 << QStringLiteral("https://hub.example/m/ggml.bin qrc:/qt/qml/Main.qml:3");
        // "tokens/" and "3/" do look like first folders; they stay because neither "s" nor "4" has
        // a dotted ending.
        QTest::newRow("ratios") << QStringLiteral("12 tokens/s, 3/4 done") << QStringLiteral("12 tokens/s, 3/4 done");
        // A file URL in brackets ends where they close, whatever its ending, and
        // a relative path loses its folders; the words between stay.
        QTest::newRow("a file URL in brackets, then a relative path")
            << QStringLiteral("(file:///home/ann/Budget-Layoffs/plan.tar.gz) kept1 kept2 \"kept3 Acme/Board/x.onnx\" kept4")
            << QStringLiteral("(file://{plan.tar.gz}) kept1 kept2 \"kept3 {x}.onnx\" kept4");
        // A quote inside a word opens nothing: the relative path runs from its
        // word to the bracket that closes it, and the words after it stay.
        QTest::newRow("a relative path in brackets, a quote inside its word")
            << QStringLiteral("(notes'Budget/Layoffs/plan.tar.gz) kept1 kept2 \"kept3 Acme/Board/x.onnx\" kept4")
            << QStringLiteral("({plan.tar.gz}) kept1 kept2 \"kept3 {x}.onnx\" kept4");
        QTest::newRow("an open relative path of another kind")
            << QStringLiteral("opening notes/plan.tar.gz kept1 Acme's/Board (1)/x.onnx kept2")
            << QStringLiteral("opening {plan.tar.gz} kept1 {x}.onnx kept2");
        QTest::newRow("a key in brackets") << QStringLiteral("[path=/data/Budget Layoffs/plan.tar.gz] kept1 kept2")
                                           << QStringLiteral("[path={plan.tar.gz}] kept1 kept2");
        // A quoted name runs to its closing quote over a line break.
        QTest::newRow("a quoted name after a line break")
            << QStringLiteral("opening '/home/ann/Clients\nQuokka minutes' kept1")
            << QStringLiteral("opening '{Clients\nQuokka minutes}' kept1");
        QTest::newRow("relative paths") << QStringLiteral("from ./Acme/x y.wav to Acme\\Board\\z.pdf, Records/r.flac")
                                        << QStringLiteral("from {x y}.wav to {z}.pdf, Records/{r}.flac");
        QTest::newRow("a relative path of another kind") << QStringLiteral("read/write and/or Acme/notes")
                                                         << QStringLiteral("read/write and/or Acme/notes");
        // A path of another kind without a closing mark ends with its file's name when
        // plain words follow it: they stay, and a later relative path loses its folders.
        QTest::newRow("an open path of another kind, then a relative path")
            << QStringLiteral("opening /home/ann/Budget Layoffs/plan.tar.gz kept1 kept2 Acme/Board/x.onnx kept3")
            << QStringLiteral("opening {plan.tar.gz} kept1 kept2 {x}.onnx kept3");
        // ".v2" holds a letter and so ends the name, although a digit comes last. It is no ending
        // the program knows, which puts it inside the pseudonym.
        QTest::newRow("after a key, an ending with a digit")
            << QStringLiteral("model=/data/Acme Board/notes.v2 kept1 Acme\\y.wav kept2")
            << QStringLiteral("model={notes.v2} kept1 {y}.wav kept2");
        QTest::newRow("a line break after the name")
            << QStringLiteral("read /media/usb/Acme/plan.tar.gz\nkept1 ./Board/x.onnx kept2")
            << QStringLiteral("read {plan.tar.gz}\nkept1 {x}.onnx kept2");
        QTest::newRow("an open file URL of another kind")
            << QStringLiteral("file:///home/ann/Acme/plan.tar.gz kept1 Board/x.onnx")
            << QStringLiteral("file://{plan.tar.gz} kept1 {x}.onnx");
        // What the program names by its tags stays as it wrote it.
        QTest::newRow("tags") << QStringLiteral("ready at Records/<file 0123abcd>.flac and tmp/<file 89abcdef>.wav")
                              << QStringLiteral("ready at Records/<file 0123abcd>.flac and tmp/<file 89abcdef>.wav");
    }

    // A path known to be one is reduced as a line names it, whatever it holds.
    void pathTag_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        const QString h = QDir::homePath();
        QTest::newRow("library copy") << h + QStringLiteral("/Tolvan/Records/Ann's \"x\".flac")
                                      << QStringLiteral("Records/{Ann's \"x\"}.flac");
        QTest::newRow("source") << h + QStringLiteral("/O'Brien \"b\"/two\nlines.mp3")
                                << QStringLiteral("{two\nlines}.mp3");
        QTest::newRow("scratch copy") << QStringLiteral("/var/x/tmp/会議 'a'.wav") << QStringLiteral("tmp/{会議 'a'}.wav");
        QTest::newRow("side file") << h + QStringLiteral("/L/sidecars/it's.sys.flac")
                                   << QStringLiteral("sidecars/{it's}.sys.flac");
        QTest::newRow("a name alone") << QStringLiteral("a\"b.ogg") << QStringLiteral("{a\"b}.ogg");
    }

    void pathTag()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(Logger::pathTag(path), expand(expected));
        // A path with a slash, scrubbed on its own, must give the same text as its tag, so one
        // file looks alike in the log whichever way it got there. A bare name is left out because
        // scrub() does not touch a text without a separator.
        if (path.contains(QLatin1Char('/')))
            QCOMPARE(Logger::scrub(path), Logger::pathTag(path));
    }

    void scrub()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(Logger::scrub(input), expand(expected));
    }

    // Texts built from path-like pieces agree with the scrubber's rules read
    // plainly.
    void scrubAgreesWithExpression()
    {
        // The pieces sit on the borders of the rules: endings and their suffixes, system and
        // ordinary folders, opening marks with and without their partners, several kinds of blank,
        // and pseudonym-like labels. Joined at random they give combinations that nobody would
        // write as a row.
        static const char *const pieces[] = {"/", "\\", " ", "a", "b.c", ".flac", ".sys", ".part", ".wave", "~",
                                             "C:", "x:", "/tmp/", "/Users/", "/HOME/", "Records", "sidecars", "\"",
                                             "_input.txt", "_transcription.json", "\t", "\\\\srv", "1", "?", "\n", "'",
                                             ".pdf", ".md", "_record.part", ".deleting", ".bin", ".gguf", ": ",
                                             ", ", ";", "(", ")", "[", "/usr/", "/dev", "/data", ">/", ".", "=",
                                             "https://", "qrc:/", "<", ">", "{", "}", "file://", "k=", ".dat",
                                             ".onnx", "<l>/", "\r"};
        // The fixed seed gives the same texts in every run, so a failure can be repeated.
        QRandomGenerator rng(20251213);
        for (int round = 0; round < 10000; ++round) {
            QString text;
            // Gives 1 to 14 pieces. The longest piece has 19 characters, so a text has at most
            // 266, short enough for the backtracking expressions of the reference.
            const int count = 1 + int(rng.bounded(14));
            for (int i = 0; i < count; ++i)
                text += QLatin1String(pieces[rng.bounded(int(std::size(pieces)))]);
            const QString scrubbed = Logger::scrub(text);
            const QString expected = reference::scrubAfterHome(text);
            QVERIFY2(scrubbed == expected, qPrintable(QStringLiteral("%1\n  gives %2\n  not   %3").arg(text, scrubbed, expected)));
        }
    }

    // Lines generated from paths of every shape, each in every opening form, with
    // plain words before, between and after two of them: every folder and name
    // goes, every plain word stays. A path with no known ending and no closing
    // mark is left out: its last name may hold blanks, so nothing tells where it
    // ends (the program tags such paths as it logs them: folderTag, pathTag).
    void scrubGeneratedLines()
    {
        const QString h = QDir::homePath();
        struct Shape
        {
            QString path;
            QString reduced; // expected, {name} for a pseudonym
            // When false, the shape is used only in forms that have a closing mark, because its
            // last name would otherwise take in the plain words after it.
            bool endKnown;   // its end shows without a closing mark
            bool ownKind = true;   // a file of a kind the program knows
            bool relative = false; // begins with its first folder's name
        };
        // Folders and names are built from a few invented words that do not occur in the plain
        // text around them. One of them in the output therefore means that part of a path was left
        // standing. Several shapes put blanks, line breaks or quotes where a simple rule would
        // stop.
        const QList<Shape> shapes = {
            {h + QStringLiteral("/Zephyr Quokka/Kestrel Osprey.bin"), QStringLiteral("{Kestrel Osprey}.bin"), true},
            {QStringLiteral("/data/Zephyr/Kestrel.wav"), QStringLiteral("{Kestrel}.wav"), true},
            {h + QStringLiteral("/Zephyr\nQuokka/Kestrel.gguf"), QStringLiteral("{Kestrel}.gguf"), true},
            {QStringLiteral("/media/usb/Zephyr/Kestrel\nOsprey.flac"), QStringLiteral("{Kestrel\nOsprey}.flac"), true},
            {h + QStringLiteral("/Élodie Zephyr/Kestrel Ørsted.m4a"), QStringLiteral("{Kestrel Ørsted}.m4a"), true},
            {h + QStringLiteral("/O'Zephyr \"Quokka\"/Kestrel's \"Osprey\".pdf"),
             QStringLiteral("{Kestrel's \"Osprey\"}.pdf"), true},
            {QStringLiteral("~/Zephyr Quokka/Kestrel.onnx"), QStringLiteral("{Kestrel}.onnx"), true},
            {QStringLiteral("C:\\Users\\Zephyr\\Kestrel.mp3"), QStringLiteral("{Kestrel}.mp3"), true},
            {QStringLiteral("file:///data/Zephyr/Kestrel.bin"), QStringLiteral("file://{Kestrel}.bin"), true},
            {QStringLiteral("file://") + h + QStringLiteral("/Zephyr Quokka/Kestrel.wav"),
             QStringLiteral("file://{Kestrel}.wav"), true},
            {QStringLiteral("/data/Zephyr/Kestrel.Osprey"), QStringLiteral("{Kestrel.Osprey}"), true, false},
            {QStringLiteral("file:///data/Zephyr Quokka/Kestrel.tar.gz"), QStringLiteral("file://{Kestrel.tar.gz}"), true, false},
            {QStringLiteral("Zephyr/Quokka Osprey/Kestrel.onnx"), QStringLiteral("{Kestrel}.onnx"), true, true, true},
            {QStringLiteral("./Zephyr/Kestrel\nOsprey.wav"), QStringLiteral("{Kestrel\nOsprey}.wav"), true, true, true},
            {QStringLiteral("Zephyr\\Quokka\\Kestrel Osprey.m4a"), QStringLiteral("{Kestrel Osprey}.m4a"), true, true, true},
            {QStringLiteral("Records/Kestrel.flac"), QStringLiteral("Records/{Kestrel}.flac"), true, true, true},
            {QStringLiteral("Osprey'Zephyr/Quokka/Kestrel.tar.gz"), QStringLiteral("{Kestrel.tar.gz}"), true, false, true},
            {QStringLiteral("/data/Zephyr/Kestrel"), QStringLiteral("{Kestrel}"), false},
            {h + QStringLiteral("/Zephyr Quokka/Kestrel Osprey"), QStringLiteral("{Kestrel Osprey}"), false},
            {QStringLiteral("/data/Zephyr\nQuokka/Kestrel"), QStringLiteral("{Kestrel}"), false},
            {QStringLiteral("/srv/Zephyr Quokka/"), QStringLiteral("{Zephyr Quokka}/"), false},
            {h + QStringLiteral("/Zephyr/Kestrel\nOsprey Quokka"), QStringLiteral("{Kestrel\nOsprey Quokka}"), false},
            {QStringLiteral("file:///data/Zephyr/Kestrel\nOsprey"), QStringLiteral("file://{Kestrel\nOsprey}"), false},
        };
        // An empty second part means that nothing closes the path. In the last form the quote
        // closes, and the \"),\" after it shows that punctuation may stand between the closing
        // mark and the blank.
        const QList<std::pair<QString, QString>> forms = {
            {QString(), QString()},           {QStringLiteral("("), QStringLiteral(")")},
            {QStringLiteral("["), QStringLiteral("]")}, {QStringLiteral("<"), QStringLiteral(">")},
            {QStringLiteral("{"), QStringLiteral("}")}, {QStringLiteral("\""), QStringLiteral("\"")},
            {QStringLiteral("'"), QStringLiteral("'")}, {QStringLiteral("model="), QString()},
            {QStringLiteral("(\""), QStringLiteral("\"),")}};
        const QString before = QStringLiteral("before Alpha:");
        // The brackets in these plain words must neither close a path before them nor open one
        // after them.
        const QString between = QStringLiteral("loaded for (3 file(s) left) to");
        const QString after = QStringLiteral("after Omega.");
        const QStringList secrets = {QStringLiteral("Zephyr"), QStringLiteral("Quokka"), QStringLiteral("Kestrel"),
                                     QStringLiteral("Osprey"), QStringLiteral("Élodie"), QStringLiteral("Ørsted")};
        // The pseudonym's braces may be taken for a path's own: expand one path at a time.
        const auto placed = [](const Shape &shape, const std::pair<QString, QString> &form, bool reduced) {
            return form.first + (reduced ? expand(shape.reduced) : shape.path) + form.second;
        };
        int lines = 0;
        for (const Shape &first : shapes) {
            for (const auto &firstForm : forms) {
                // Skips a pairing whose end cannot be told; the same rule is applied to the second
                // path below.
                if (!first.endKnown && firstForm.second.isEmpty())
                    continue;
                for (const Shape &second : shapes) {
                    for (const auto &secondForm : forms) {
                        if (!second.endKnown && secondForm.second.isEmpty())
                            continue;
                        const QString line = before + u' ' + placed(first, firstForm, false) + u' ' + between + u' '
                                             + placed(second, secondForm, false) + u' ' + after;
                        const QString expected = before + u' ' + placed(first, firstForm, true) + u' ' + between
                                                 + u' ' + placed(second, secondForm, true) + u' ' + after;
                        const QString out = Logger::scrub(line);
                        QVERIFY2(out == expected,
                                 qPrintable(QStringLiteral("%1\n  gives %2\n  not   %3").arg(line, out, expected)));
                        // Checked apart from the expected text, which is written by hand: a name
                        // left in a "reduced" column would otherwise pass unnoticed.
                        for (const QString &secret : secrets)
                            QVERIFY2(!out.contains(secret), qPrintable(out));
                        ++lines;
                    }
                }
            }
        }
        // Of the 23 shapes 17 fit all 9 forms and 6 fit the 7 that close, which makes 195
        // placements and 195 * 195 = 38025 lines. The check fails if a change to the tables or the
        // skip rules leaves only a few of them.
        QVERIFY(lines > 10000);
    }

    // The model checks name a model's file by its tag, as a path known to be one,
    // whatever its folders and name hold: none of their words reaches the log.
    void damagedModelLines()
    {
        // The name has no ending and holds a colon before a blank. Scrubbed as part of a line, it
        // would end at that colon and "Zephyr Heron" would stay, so the message has to be built
        // from the tag.
        const QString path = m_home.makeDir(QStringLiteral("Kestrel v1.2b Osprey"))
                             + QStringLiteral("/Quokka: Zephyr Heron");
        const QString file = m_home.filePath(QStringLiteral("damaged.log"));
        Logger *logger = Logger::instance();
        // The logger is shared by the whole process. Its path is put back before the first check,
        // because a failing check returns at once and would leave later messages going to this
        // file.
        const QString before = logger->logFilePath();
        logger->setLogFilePath(file);
        DamagedModels::mark(path, QStringLiteral("bad magic"));
        logger->setLogFilePath(before);
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(written.readAll());
        QVERIFY2(text.contains(QStringLiteral("Model file is damaged (bad magic): ") + Logger::pathTag(path)),
                 qPrintable(text));
        for (const char *secret : {"Kestrel", "Osprey", "Quokka", "Zephyr", "Heron"})
            QVERIFY2(!text.contains(QLatin1StringView(secret)), qPrintable(text));
    }

    // Folders the program knows are named by their labels or a pseudonym, whatever
    // they hold, so a line naming them keeps every word.
    void folderTag()
    {
        const QString h = QDir::homePath();
        const QString chosen = h + QStringLiteral("/Zephyr (Quokka)\nKestrel");
        // Registers the label for the folder. A folder below it is then named by the label and the
        // rest of its path in the clear, without a trailing slash; a folder under no label gets
        // the pseudonym of its last name.
        Logger::hideFolder(chosen, QStringLiteral("<chosen folder>"));
        QCOMPARE(Logger::folderTag(chosen), QStringLiteral("<chosen folder>"));
        QCOMPARE(Logger::folderTag(chosen + QStringLiteral("/Tolvan/")), QStringLiteral("<chosen folder>/Tolvan"));
        const QString other = QStringLiteral("/media/usb/Osprey to/Heron (3 file(s) left)");
        QCOMPARE(Logger::folderTag(other), P(QStringLiteral("Heron (3 file(s) left)")));
        for (const QString &folder : {chosen + QStringLiteral("/Tolvan"), other}) {
            const QString line = QStringLiteral("startup: moving the library from %1 to %2 (3 file(s) left)")
                                     .arg(Logger::folderTag(folder), Logger::folderTag(other));
            // Tags hold blanks, angle brackets and sometimes a separator, all of which mean
            // something to the scrubber. The line must come back unchanged, or a tag would be
            // hashed a second time.
            const QString out = Logger::scrub(line);
            QCOMPARE(out, line);
            QVERIFY(!out.contains(QStringLiteral("Zephyr")) && !out.contains(QStringLiteral("Heron")));
        }
    }

    // A long line full of separators is still scrubbed to its end (a matcher
    // that gives up on backtracking would leave the path in the clear).
    void scrubLongLine()
    {
        QString text;
        // Each round adds 17 characters, so 5883 rounds are needed. Each path in them ends with
        // the name "a b", because the blank after it is followed by the next path.
        while (text.size() < 100000)
            text += QStringLiteral("/tmp/x.y/var/a b ");
        text += QStringLiteral("/tmp/final.flac");
        const QString out = Logger::scrub(text);
        // Looks at the far end first: the last path is reduced only if the scan came through the
        // whole line. The next check shows that the first paths were reduced one by one and not
        // joined.
        QVERIFY(out.endsWith(QStringLiteral("tmp/") + P(QStringLiteral("final")) + QStringLiteral(".flac")));
        QVERIFY(out.startsWith(P(QStringLiteral("a b")) + QStringLiteral(" ") + P(QStringLiteral("a b"))));
    }

    void fileTag_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("media") << QStringLiteral("/x/y/a.b.flac") << QStringLiteral("{a.b}.flac");
        QTest::newRow("side file") << QStringLiteral("x.sys.flac") << QStringLiteral("{x}.sys.flac");
        QTest::newRow("work file") << QStringLiteral("rec_input.txt") << QStringLiteral("{rec}_input.txt");
        QTest::newRow("model") << QStringLiteral("/m/ggml-small.bin") << QStringLiteral("{ggml-small}.bin");
        // Only the last part is tested against the known endings, and ".gz" is not one, so the
        // name goes into the pseudonym whole.
        QTest::newRow("other") << QStringLiteral("archive.tar.gz") << QStringLiteral("{archive.tar.gz}");
        QTest::newRow("a run after a dot") << QStringLiteral("Budget.Layoffs") << QStringLiteral("{Budget.Layoffs}");
        QTest::newRow("no suffix") << QStringLiteral("notes") << QStringLiteral("{notes}");
    }

    void fileTag()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(Logger::fileTag(path), expand(expected));
        QVERIFY(QRegularExpression(QStringLiteral("^<file [0-9a-f]{8}>")).match(Logger::fileTag(path)).hasMatch());
    }

    void pseudonymsChangeBetweenRuns()
    {
        // Folders do not enter the tag, so one name gives one tag within a process. Between
        // processes the tags differ, which is why no expected text can hold fixed digits.
        QCOMPARE(Logger::fileTag(QStringLiteral("a.flac")), Logger::fileTag(QStringLiteral("/other/a.flac")));
        const DemoRun first = runDemo({QStringLiteral("--tag"), QStringLiteral("a.flac")});
        const DemoRun second = runDemo({QStringLiteral("--tag"), QStringLiteral("a.flac")});
        QVERIFY(first.result.ok() && second.result.ok());
        QVERIFY(first.result.out.startsWith("<file "));
        QVERIFY(first.result.out != second.result.out);
    }

    // A home of three characters is not replaced by "~"; its path is reduced as
    // any other.
    void shortHomeIsKept()
    {
        for (const auto &[home, expected] : {std::pair{"/ab", "<file "}, std::pair{"/abcd", "~ <file "}}) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // The home is given to a new process through its environment, so this test process
            // keeps its own.
            env.insert(QStringLiteral("HOME"), QString::fromLatin1(home));
            p.setProcessEnvironment(env);
            p.start(QStringLiteral(LOGDEMO_PATH), {QStringLiteral("--scrub"), QString::fromLatin1(home) + QStringLiteral(" x/y.z")});
            QVERIFY(p.waitForFinished(30000));
            QVERIFY(p.readAllStandardOutput().trimmed().startsWith(QByteArray(expected)));
        }
    }

    void formatMessage()
    {
        Logger *log = Logger::instance();
        const QRegularExpression stamp(QStringLiteral("^\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\] "));
        // The source is cut down to its file name, and the level is padded to eight characters so
        // that the columns line up. With an empty source the bracket for it is left out, as the
        // next case shows.
        const QString withSource = log->formatMessage(Logger::INFO, QStringLiteral("hi"), QStringLiteral("a/b/x.cpp"));
        QVERIFY2(stamp.match(withSource).hasMatch(), qPrintable(withSource));
        QVERIFY(withSource.endsWith(QStringLiteral("] [INFO    ] [x.cpp] hi")));
        const QString noSource = log->formatMessage(Logger::CRITICAL, QStringLiteral("hi"), QString());
        QVERIFY(noSource.endsWith(QStringLiteral("] [CRITICAL] hi")));
        QCOMPARE(Logger::levelToString(Logger::DEBUG), QStringLiteral("DEBUG   "));
        QCOMPARE(Logger::levelToString(Logger::WARNING), QStringLiteral("WARNING "));
        QCOMPARE(Logger::levelToString(Logger::FATAL), QStringLiteral("FATAL   "));
        // A value outside the enumeration still gives a text of eight characters, so the column
        // stays aligned.
        QCOMPARE(Logger::levelToString(Logger::LogLevel(9)), QStringLiteral("UNKNOWN "));
    }

    void useFileAfterCreationChangesNothing()
    {
        // instance() comes first on purpose: it makes sure the logger exists before useFile(),
        // also when this test is run alone.
        const QString before = Logger::instance()->logFilePath();
        Logger::useFile(m_home.filePath(QStringLiteral("late.log")));
        QCOMPARE(Logger::instance()->logFilePath(), before);
        QVERIFY(!QFile::exists(m_home.filePath(QStringLiteral("late.log"))));
        Logger::useFile(QString());
    }

    void pruneByAge()
    {
        const QString dir = m_home.makeDir(QStringLiteral("prune-age"));
        const QDateTime now = QDateTime::currentDateTime();
        for (int day = 0; day < 17; ++day) {
            // The 17 files are 0 to 16 days old, plus one minute each. That minute puts day 14
            // clearly beyond the cut-off and leaves day 13 within it, whatever time the test
            // itself takes.
            QFile f(dir + QStringLiteral("/tolvan_%1.log").arg(now.addDays(-day).date().toString(Qt::ISODate)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("line\n");
            // Writes the buffered line out before the time is set; written at closing, it would
            // set the modification time back to now.
            QVERIFY(f.flush());
            QVERIFY(f.setFileTime(now.addDays(-day).addSecs(-60), QFileDevice::FileModificationTime));
        }
        // Far older than the limit but not named like a daily log, so pruning must leave it alone.
        QFile other(dir + QStringLiteral("/gpu_probe.log"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        QVERIFY(other.setFileTime(now.addDays(-30), QFileDevice::FileModificationTime));
        other.close();

        Logger::pruneOldLogs(dir);
        const QStringList left = QDir(dir).entryList({QStringLiteral("tolvan_*.log")}, QDir::Files);
        QCOMPARE(left.size(), 14); // days 0 to 13; day 14 lies a minute beyond the cut-off
        QVERIFY(left.contains(QStringLiteral("tolvan_%1.log").arg(now.date().toString(Qt::ISODate))));
        QVERIFY(QFile::exists(other.fileName()));
    }

    void pruneBySize()
    {
        const QString dir = m_home.makeDir(QStringLiteral("prune-size"));
        const QDateTime now = QDateTime::currentDateTime();
        const qint64 tenMiB = 10 * 1024 * 1024;
        for (int i = 0; i < 6; ++i) {
            // Names and ages run in opposite directions: the file ending in 06 has the latest date
            // in its name and the oldest modification time. It is the one to go, which shows that
            // the time on disk decides.
            QFile f(dir + QStringLiteral("/tolvan_2099-01-0%1.log").arg(i + 1));
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(tenMiB)); // sparse: the size counts, not the blocks
            QVERIFY(f.setFileTime(now.addSecs(-3600 * (i + 1)), QFileDevice::FileModificationTime));
        }
        Logger::pruneOldLogs(dir);
        const QStringList left = QDir(dir).entryList({QStringLiteral("tolvan_*.log")}, QDir::Files, QDir::Name);
        // The five newest make exactly 50 MiB, which is not more than the limit.
        QCOMPARE(left.size(), 5);
        QVERIFY(!left.contains(QStringLiteral("tolvan_2099-01-06.log")));

        // A single newest file beyond the limit goes too.
        QFile big(dir + QStringLiteral("/tolvan_2099-02-01.log"));
        // Written just now, so it is counted first, and its 51 MiB already pass the limit of 50.
        // The five older files come after it in the sum, so they are removed with it.
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(51 * 1024 * 1024));
        big.close();
        Logger::pruneOldLogs(dir);
        QVERIFY(QDir(dir).entryList({QStringLiteral("tolvan_*.log")}, QDir::Files).isEmpty());
    }

    // The short program writes a real daily log: banner, line format, scrubbed
    // paths, the console split by level.
    void demoWritesDailyLog()
    {
        // The folder belongs to this test and not to a single run, so the log can be read
        // afterwards and a second run finds the same file.
        const QString dataHome = m_home.makeDir(QStringLiteral("demo-data"));
        const DemoRun run = runDemo({}, dataHome);
        QVERIFY2(run.result.ok(), run.result.err.constData());
        const QString expectedFile = dataHome + QStringLiteral("/Havrel Labs/Tolvan/logs/tolvan_")
                                     + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))
                                     + QStringLiteral(".log");
        QCOMPARE(run.logFile, expectedFile);
        const QByteArray text = readFile(run.logFile);
        const QRegularExpression banner(QStringLiteral(
            "^\\n={40}\\nApplication started: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\nFiles are named by their log tags\\n={40}\\n\\n"));
        QVERIFY2(banner.match(QString::fromUtf8(text)).hasMatch(), text.constData());
        // With empty lines dropped the banner is four lines, two rules and two texts, so the
        // messages start at index 4.
        const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(4);
        QCOMPARE(lines.size(), 4);
        const QRegularExpression line(QStringLiteral("^\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\] \\[(.{8})\\](.*)$"));
        QStringList rest;
        for (const QString &l : lines) {
            const auto m = line.match(l);
            QVERIFY2(m.hasMatch(), qPrintable(l));
            // Leaves out the time stamp, which changes with each run, and keeps the level with its
            // padding, so the rest can be compared as plain text.
            rest << m.captured(1) + m.captured(2);
        }
        // Qt messages carry their source file only in builds that record it.
        QVERIFY2(rest.at(0).startsWith(QStringLiteral("INFO     ")), qPrintable(rest.at(0)));
        QVERIFY(rest.at(0).endsWith(QStringLiteral(" demo: first line, through the Qt message handler")));
        QCOMPARE(rest.at(1), QStringLiteral("DEBUG    [logdemo.cpp] demo: a debug line"));
        // The pseudonym belongs to the other process and cannot be calculated here, so only its
        // form is checked.
        QVERIFY2(QRegularExpression(QStringLiteral(
                     "^INFO     \\[demo\\.cpp\\] demo: opened Records/<file [0-9a-f]{8}>\\.flac$"))
                     .match(rest.at(2))
                     .hasMatch(),
                 qPrintable(rest.at(2)));
        QCOMPARE(rest.at(3), QStringLiteral("WARNING  demo: a warning"));
        QVERIFY(!text.contains(QDir::homePath().toUtf8()));

        // Debug and info lines go to standard output, warnings to standard error only.
        QVERIFY(run.result.out.contains("demo: a debug line"));
        QVERIFY(run.result.out.contains("demo: opened"));
        QVERIFY(!run.result.out.contains("demo: a warning"));
        QVERIFY(run.result.err.contains("[WARNING ] demo: a warning"));

        // A second run appends below a banner of its own.
        QVERIFY(runDemo({}, dataHome).result.ok());
        QCOMPARE(readFile(run.logFile).count("Application started: "), 2);
    }

    void demoPresetFile()
    {
        const QString path = m_home.filePath(QStringLiteral("probe.log"));
        // The file exists with old content beforehand. A file given this way is started afresh and
        // gets no banner, so the first character must be the bracket of a time stamp; a daily log
        // is appended to instead.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("from before\n");
        old.close();
        const DemoRun run = runDemo({QStringLiteral("--use-file"), path});
        QVERIFY(run.result.ok());
        QCOMPARE(run.logFile, path);
        const QByteArray text = readFile(path);
        QVERIFY(!text.contains("from before"));
        QVERIFY(!text.contains("Application started"));
        QVERIFY(text.startsWith('['));
        QVERIFY(text.contains("demo: a warning"));
    }

    void fatalIsLoggedThenAborts()
    {
        const QString dataHome = m_home.makeDir(QStringLiteral("fatal-data"));
        const DemoRun run = runDemo({QStringLiteral("--fatal")}, dataHome);
        QVERIFY(run.result.started);
        QCOMPARE(run.result.exitCode, -1); // crashed
        const QString file = dataHome + QStringLiteral("/Havrel Labs/Tolvan/logs/tolvan_")
                             + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".log");
        // The message must be in the file although the program aborts right after it, so it cannot
        // be left waiting in a buffer that is written at a normal exit.
        const QByteArray text = readFile(file);
        QVERIFY2(text.contains("[FATAL   ]") && text.contains("demo: fatal message"), text.constData());
        QVERIFY(run.result.err.contains("demo: fatal message"));
    }

    void unwritableFolderStillReachesConsole()
    {
        // A plain file is given as the data folder, so the log's folder cannot be created below
        // it. The program must still end normally and print to both streams, as a log that cannot
        // be opened is no reason to stop.
        const QString blocker = m_home.filePath(QStringLiteral("not-a-folder"));
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), blocker);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(LOGDEMO_PATH));
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(p.readAllStandardOutput().contains("demo: a debug line"));
        QVERIFY(p.readAllStandardError().contains("demo: a warning"));
    }
};

// Runs without a graphical application object, so the tests need no display. The include below is
// needed because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestLogger)
#include "tst_logger.moc"
