/*
 * Checks the text rules behind the review screen by calling the static functions of ReviewText and
 * ModelMarkdown directly, without a window or a library. Most tests are tables: Qt Test runs a
 * slot once for each row of the _data slot with the same name, and the expected strings are
 * compared exactly, down to each backslash and blank. Segments go in as the variant maps that
 * seg() builds, or that segmentsFromTimecodes() derives from timecodes. Two tests touch state
 * shared by the whole process: the link test takes over the desktop's URL handlers through
 * LinkCatcher, and the clipboard test overwrites the clipboard.
 */
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QtTest>

#include "Qml/ReviewText.h"
#include "Utils/ModelMarkdown.h"

namespace {

// Carries a speaker name but no speaker or timecode id, so a test that depends on ids has to build
// its own maps, as segmentsAndChips() does. Leaving out the times gives 0 for both, which suits
// the rules that look at text and names alone.
QVariantMap seg(const QString &text, const QString &speaker = QString(), double start = 0, double end = 0)
{
    return {{QStringLiteral("text"), text}, {QStringLiteral("speakerName"), speaker},
            {QStringLiteral("startTime"), start}, {QStringLiteral("endTime"), end}};
}

// The five segments of the paragraph rule's example.
QVariantList example()
{
    // Covers each way a paragraph can end or go on: "Hello there." closes one although the speaker
    // stays the same, "How are" has no end mark and so takes in "you?", and the last two segments
    // start new ones because the name changes, finally to none.
    return {seg(QStringLiteral("Hello there."), QStringLiteral("Me")), seg(QStringLiteral("How are"), QStringLiteral("Me")),
            seg(QStringLiteral("you?"), QStringLiteral("Me")), seg(QStringLiteral("Fine."), QStringLiteral("Speaker 2")),
            seg(QStringLiteral("Thanks"))};
}

} // namespace

// The review screen's text rules: paragraphs, Markdown, times, file addresses and model text.
// Takes the links the desktop would open, for every scheme a model text may name.
class LinkCatcher : public QObject
{
    Q_OBJECT
public:
    // Kept in order of arrival and compared as a whole list, so a link opened twice fails just as
    // one not opened does.
    QList<QUrl> opened;
    LinkCatcher()
    {
        // Qt calls the handler by the method name given here, so "open" has to match the slot
        // below. A scheme missing from this list would go to the real desktop when a test opens
        // it.
        for (const char *scheme : {"http", "https", "mailto", "file", "javascript", "tolvan"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    ~LinkCatcher() override
    {
        // The registrations belong to the process, not to this object, and each row of
        // linkSchemes() makes a new catcher. The list must match the constructor's, or a scheme
        // would stay registered after the catcher is gone.
        for (const char *scheme : {"http", "https", "mailto", "file", "javascript", "tolvan"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
public slots:
    void open(const QUrl &url) { opened.append(url); }
};

class TestReviewText : public QObject
{
    Q_OBJECT

private slots:
    // Both results come from the same segments and break into paragraphs at the same places. They
    // differ in the bold label and the backslashes of the Markdown form.
    void paragraphRule_data()
    {
        QTest::addColumn<QVariantList>("segments");
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("markdown");

        QTest::newRow("example") << example()
                                 << QStringLiteral("Me: Hello there.\n\nMe: How are you?\n\nSpeaker 2: Fine.\n\nThanks")
                                 << QStringLiteral("**Me:** Hello there\\.\n\n**Me:** How are you?\n\n**Speaker 2:** Fine\\.\n\nThanks");
        // The blank segment adds neither text nor a change of speaker, so A's two parts still join
        // into one paragraph under one label.
        QTest::newRow("blank segment of another speaker")
            << QVariantList{seg(QStringLiteral("We start"), QStringLiteral("A")), seg(QStringLiteral("  \n "), QStringLiteral("B")),
                            seg(QStringLiteral("now"), QStringLiteral("A"))}
            << QStringLiteral("A: We start now") << QStringLiteral("**A:** We start now");
        // A paragraph ends on the ASCII marks, and they must be the last character: in "go." the
        // closing quote comes after the stop, so the text runs on. In the Markdown the ASCII stop
        // alone gains a backslash.
        QTest::newRow("ellipsis, quote and ideographic stop run on")
            << QVariantList{seg(QStringLiteral("Wait…")), seg(QStringLiteral("He said \"go.\"")), seg(QStringLiteral("終わり。")),
                            seg(QStringLiteral("Done"))}
            << QStringLiteral("Wait… He said \"go.\" 終わり。 Done")
            << QStringLiteral("Wait… He said \"go\\.\" 終わり。 Done");
        QTest::newRow("question and exclamation end paragraphs")
            << QVariantList{seg(QStringLiteral("Really?")), seg(QStringLiteral("Yes!")), seg(QStringLiteral("ok"))}
            << QStringLiteral("Really?\n\nYes!\n\nok") << QStringLiteral("Really?\n\nYes\\!\n\nok");
        // Runs are compared by name, since these records hold no speaker id; two people called the
        // same read as one.
        QTest::newRow("one name, two speakers: one run")
            << QVariantList{seg(QStringLiteral("first"), QStringLiteral("Sam")), seg(QStringLiteral("second"), QStringLiteral("Sam"))}
            << QStringLiteral("Sam: first second") << QStringLiteral("**Sam:** first second");
        // Of the angle brackets just ">" is escaped, because "<" and "&" are not among the
        // characters that escapeMarkdown() handles.
        QTest::newRow("markup characters stay text")
            << QVariantList{seg(QStringLiteral("<b>a & b</b> [x](y)"), QStringLiteral("R&D"))}
            << QStringLiteral("R&D: <b>a & b</b> [x](y)") << QStringLiteral("**R&D:** <b\\>a & b</b\\> \\[x\\]\\(y\\)");
        // With no timecodes the transcript becomes one segment. Its outer blanks go, while the
        // line break inside stays a single newline and does not become a paragraph.
        QTest::newRow("untimed whole transcript keeps its lines")
            << ReviewText::segmentsFromTimecodes({}, QStringLiteral("  line one\nline two  "), {})
            << QStringLiteral("line one\nline two") << QStringLiteral("line one\nline two");
        QTest::newRow("empty") << QVariantList{} << QString() << QString();
    }

    void paragraphRule()
    {
        QFETCH(QVariantList, segments);
        QFETCH(QString, original);
        QFETCH(QString, markdown);
        QCOMPARE(ReviewText::originalText(segments), original);
        QCOMPARE(ReviewText::transcriptMarkdown(segments), markdown);
    }

    void searchAndHighlight_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("shown");
        // Has to repeat the markup of highlightedText() exactly, including the colour that
        // searchAndHighlight() passes in.
        const QString o = QStringLiteral("<span style=\"background-color: #FF9500; padding: 2px 4px; border-radius: 2px;\">");
        const QString c = QStringLiteral("</span>");
        QTest::newRow("every occurrence, own case") << "Go go GO" << "go" << o + "Go" + c + " " + o + "go" + c + " " + o + "GO" + c;
        QTest::newRow("less-than and ampersand") << "a<b & c" << "<b &" << "a" + o + "&lt;b &amp;" + c + " c";
        // Matching runs on the raw text and escaping comes afterwards. Searching the escaped text
        // would also hit the "amp" inside "&amp;" and break the entity.
        QTest::newRow("never inside an escape") << "R&D amp" << "amp" << "R&amp;D " + o + "amp" + c;
        QTest::newRow("regex characters literally") << "cost (x*2)? yes" << "(x*2)?" << "cost " + o + "(x*2)?" + c + " yes";
        // The query is not trimmed: the last "word" has no blank after it and so is not a match.
        QTest::newRow("trailing blank counts") << "word end word" << "word " << o + "word " + c + "end word";
        QTest::newRow("line breaks kept") << "one\ntwo" << "two" << "one<br>" + o + "two" + c;
        // Lower-casing this letter gives two characters, so positions found in a lower-cased copy
        // would be off by one in the original and the highlight would land beside "is".
        QTest::newRow("dotted capital I keeps its place") << QString::fromUtf8("İstanbul is big") << "is"
                                                           << QString::fromUtf8("İstanbul ") + o + "is" + c + " big";
        QTest::newRow("no query: escaped text") << "<b>\"x\"</b>" << "" << "&lt;b&gt;&quot;x&quot;&lt;/b&gt;";
    }

    void searchAndHighlight()
    {
        QFETCH(QString, text);
        QFETCH(QString, query);
        QFETCH(QString, shown);
        QCOMPARE(ReviewText::highlightedText(text, query, QStringLiteral("#FF9500")), shown);
        // A row is a match exactly when something in it is highlighted.
        const QVariantList matches = ReviewText::searchMatches({seg(QStringLiteral("nothing here")), seg(text)}, query);
        // Three hits in "Go go GO" still make one match, as matches count segments. The query of a
        // new row must not occur in "nothing here", or the count would be 2.
        QCOMPARE(matches.size(), shown.contains(QStringLiteral("<span")) ? 1 : 0);
        // The index is the place in the full segment list: 1 here, although this is the first
        // match.
        if (!matches.isEmpty())
            QCOMPARE(matches.first().toMap().value(QStringLiteral("segmentIndex")).toInt(), 1);
    }

    void exportFileName_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("name");
        // Each reserved character becomes one underscore, and the blank after the colon stays.
        QTest::newRow("reserved characters") << "Call: A/B?" << "pdf" << "Call_ A_B_.pdf";
        QTest::newRow("all of them") << "a\\b/c:d*e?f\"g<h>i|j" << "md" << "a_b_c_d_e_f_g_h_i_j.md";
        QTest::newRow("hash, percent, dots stay") << "#1 100% v2.0" << "txt" << "#1 100% v2.0.txt";
        QTest::newRow("blank") << "   " << "docx" << "Recording.docx";
        // Replacement and control characters are dropped, not turned into underscores.
        QTest::newRow("replacement characters") << QString::fromUtf16(u"\uFFFDBudget\uFFFD plan\u0007") << "pdf"
                                                << "Budget plan.pdf";
        QTest::newRow("only replacement characters") << QString::fromUtf16(u"\uFFFD\uFFFD") << "pdf" << "Recording.pdf";
        QTest::newRow("lone surrogate") << QString(u"Plan") + QChar(0xD83D) << "md" << "Plan.md";
        QTest::newRow("only dots") << " .. " << "txt" << "Recording.txt";
        // The suffix counts towards the limit of 255 bytes: 251 letters and the 4 of ".pdf".
        QTest::newRow("long ascii") << QString(300, u'a') << "pdf" << QString(251, u'a') + ".pdf";
        // Two bytes a letter: cut on a letter, never inside one.
        QTest::newRow("long two-byte letters") << QString(200, QChar(0xE9)) << "docx" << QString(125, QChar(0xE9)) + ".docx";
        // Four bytes each: 63 make 252, and ".md" brings the name to exactly 255. A 64th would not
        // fit.
        QTest::newRow("long emoji") << QString::fromUtf8("😀").repeated(100) << "md"
                                    << QString::fromUtf8("😀").repeated(63) + ".md";
    }

    void exportFileName()
    {
        QFETCH(QString, title);
        QFETCH(QString, suffix);
        QFETCH(QString, name);
        const QString got = ReviewText::exportFileName(title, suffix);
        QCOMPARE(got, name);
        // Measured in UTF-8 bytes, not characters, because common Linux file systems limit a name
        // to 255 bytes.
        QVERIFY(got.toUtf8().size() <= 255);
        // The chosen file comes back as the same path, whatever it holds.
        const QString path = QStringLiteral("/home/a b/") + got;
        QCOMPARE(ReviewText::localPath(QUrl(ReviewText::localFileUrl(path))), path);
    }

    void escapesAndEdits()
    {
        // All 18 characters, and nothing else.
        QCOMPARE(ReviewText::escapeMarkdown(QStringLiteral("\\`*_{}[]()#+-.!>~|")),
                 QStringLiteral("\\\\\\`\\*\\_\\{\\}\\[\\]\\(\\)\\#\\+\\-\\.\\!\\>\\~\\|"));
        QCOMPARE(ReviewText::escapeMarkdown(QStringLiteral("a?b,c:d<e&f")), QStringLiteral("a?b,c:d<e&f"));
        QCOMPARE(ReviewText::escapeMarkdown(QStringLiteral("e-mail v1.2")), QStringLiteral("e\\-mail v1\\.2"));
        // An edit keeps its own lines and labels, escaped, never bold.
        QCOMPARE(ReviewText::editedMarkdown(QStringLiteral("Me: Hi.\n\n**not bold**")),
                 QStringLiteral("Me: Hi\\.\n\n\\*\\*not bold\\*\\*"));
    }

    void segmentsAndChips()
    {
        // The timecode's own name may be older than the speaker list: the list names it.
        const auto tc = [](int id, int speakerId) {
            // The id doubles as the start time, so the timecodes follow one another without gaps.
            // The name "stale" must not show up in any result.
            return QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("startTime"), id * 1.0},
                               {QStringLiteral("endTime"), id + 1.0}, {QStringLiteral("text"), QStringLiteral("t%1").arg(id)},
                               {QStringLiteral("speakerId"), speakerId}, {QStringLiteral("speakerName"), QStringLiteral("stale")}};
        };
        const QVariantList speakers{QVariantMap{{QStringLiteral("id"), 7}, {QStringLiteral("name"), QStringLiteral("A")}},
                                    QVariantMap{{QStringLiteral("id"), 8}, {QStringLiteral("name"), QStringLiteral("B")}}};
        const QVariantList segments = ReviewText::segmentsFromTimecodes(
            {tc(1, 7), tc(2, 7), tc(3, 8), tc(4, -1), tc(5, 8), tc(6, 9)}, QStringLiteral("t1 t2 t3 t4 t5 t6"), speakers);
        QList<bool> chips;
        QStringList names;
        for (const QVariant &s : segments) {
            chips.append(s.toMap().value(QStringLiteral("showSpeaker")).toBool());
            names.append(s.toMap().value(QStringLiteral("speakerName")).toString());
        }
        // A chip appears where a named speaker differs from the segment before. The fifth shows B
        // again because the unnamed fourth broke the run; the fourth and sixth have no name to
        // show.
        QCOMPARE(chips, (QList<bool>{true, false, true, false, true, false}));
        // No speaker, and an id the list does not hold: no name.
        QCOMPARE(names, (QStringList{"A", "A", "B", "", "B", ""}));
        QCOMPARE(segments.at(3).toMap().value(QStringLiteral("speakerId")).toInt(), -1);
        QCOMPARE(segments.at(0).toMap().value(QStringLiteral("timecodeId")).toInt(), 1);

        // No timecodes: one untimed record without an id; no transcript: nothing.
        const QVariantList untimed = ReviewText::segmentsFromTimecodes({}, QStringLiteral("Whole"), speakers);
        QCOMPARE(untimed.size(), 1);
        QVERIFY(!untimed.first().toMap().contains(QStringLiteral("timecodeId")));
        QCOMPARE(untimed.first().toMap().value(QStringLiteral("endTime")).toDouble(), 0.0);
        // An empty transcript wins over timecodes that are still there.
        QVERIFY(ReviewText::segmentsFromTimecodes({tc(1, 7)}, QString(), speakers).isEmpty());
    }

    void segmentIndexAtTime_data()
    {
        QTest::addColumn<double>("t");
        QTest::addColumn<int>("index");
        QTest::newRow("before everything") << -1.0 << 0;
        QTest::newRow("inside the first") << 1.5 << 0;
        QTest::newRow("on a boundary: the next") << 2.0 << 1;
        QTest::newRow("in a gap: the next") << 4.5 << 2;
        QTest::newRow("after the end: the last") << 99.0 << 2;
    }

    void segmentIndexAtTime()
    {
        QFETCH(double, t);
        QFETCH(int, index);
        // The end of a segment is exclusive, so 2.0 belongs to the second. The gap from 4 to 5 is
        // there for 4.5, which resolves forward to index 2.
        const QVariantList list{seg("a", "", 0, 2), seg("b", "", 2, 4), seg("c", "", 5, 7)};
        QCOMPARE(ReviewText::segmentIndexAtTime(list, t), index);
        QCOMPARE(ReviewText::segmentIndexAtTime({}, t), -1);
    }

    void localFileUrl_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("url");
        QTest::newRow("blank") << "/home/u/Tolvan Library/Records/a b.flac"
                               << "file:///home/u/Tolvan%20Library/Records/a%20b.flac";
        // Unescaped, "#" would start a fragment and "?" a query, and the player would look for a
        // shorter path.
        QTest::newRow("hash, question mark, percent") << "/r/#1?%.flac" << "file:///r/%231%3F%25.flac";
        QTest::newRow("non-ASCII") << "/r/möte.flac" << "file:///r/m%C3%B6te.flac";
        QTest::newRow("relative gets a slash") << "r/x.flac" << "file:///r/x.flac";
    }

    void localFileUrl()
    {
        QFETCH(QString, path);
        QFETCH(QString, url);
        QCOMPARE(ReviewText::localFileUrl(path), url);
        // The player reads the same path back.
        QCOMPARE(QUrl(url).toLocalFile(), path.startsWith(u'/') ? path : u'/' + path);
    }

    void withoutImages_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("inline image") << "See ![a chart](http://127.0.0.1/x.png) here" << "See a chart here";
        QTest::newRow("image with title") << "![alt](http://h/x.png \"t\")" << "alt";
        QTest::newRow("reference image") << "Pic ![logo][1]\n\n[1]: http://h/l.png" << "Pic logo\n\n[1]: http://h/l.png";
        QTest::newRow("nested brackets") << "![a [b] c](http://h/x.png)" << "a [b] c";
        // Removing just the outer image would leave the inner one in its alt text, still able to
        // load.
        QTest::newRow("image in the alt text") << "![x ![y](http://h/1.png)](http://h/2.png)" << "x y";
        QTest::newRow("img tag, any case") << "a<IMG SRC=\"http://h/x.png\">b<img src=x/>c" << "abc";
        QTest::newRow("link and bang stay") << "Wow! [site](https://x.org) !" << "Wow! [site](https://x.org) !";
        // Two blanks before a newline are Markdown's hard break. Blank lines between paragraphs
        // are left alone, as the reference row shows.
        QTest::newRow("single newline becomes a hard break") << "one\ntwo" << "one  \ntwo";
    }

    void withoutImages()
    {
        QFETCH(QString, markdown);
        QFETCH(QString, shown);
        QCOMPARE(ModelMarkdown::withoutImages(markdown), shown);
    }

    void safeHtmlNamesNothingToLoad()
    {
        const QString html = ModelMarkdown::toSafeHtml(
            QStringLiteral("# T\n<img src=\"http://127.0.0.1:9/a.png\">\n<div style=\"background:url(http://127.0.0.1:9/b)\">x</div>\n"
                           "![](http://127.0.0.1:9/c.png) [[![d](http://127.0.0.1:9/d.png)]](http://e)\n**bold** [link](https://x.org)"));
        QVERIFY2(!html.contains(QStringLiteral("<img"), Qt::CaseInsensitive), qPrintable(html));
        // The word may remain if the div came out as escaped text, where its style is merely read
        // and loads nothing.
        QVERIFY2(!html.contains(QStringLiteral("background"), Qt::CaseInsensitive) || html.contains(QStringLiteral("&lt;div")),
                 qPrintable(html));
        // Ordinary links and formatting must survive, so that output stripped of everything does
        // not pass.
        QVERIFY(html.contains(QStringLiteral("<a href=\"https://x.org\"")));
        QVERIFY(html.contains(QStringLiteral("bold")));
    }

    void linkSchemes_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("openable");
        QTest::newRow("https") << "https://example.org/a" << true;
        QTest::newRow("http") << "http://example.org" << true;
        QTest::newRow("mailto") << "mailto:a@example.org" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("custom scheme") << "tolvan://x" << false;
        QTest::newRow("no host") << "https:" << false;
        QTest::newRow("relative") << "x.html" << false;
    }

    void linkSchemes()
    {
        QFETCH(QString, link);
        QFETCH(bool, openable);
        QCOMPARE(ModelMarkdown::isOpenableLink(QUrl(link)), openable);
        // What would reach the desktop, caught here instead of opening anything.
        LinkCatcher catcher;
        // openLink() is narrower than isOpenableLink(): a mailto address counts as openable there,
        // yet is refused here. "https:" passes this prefix check but fails for want of a host.
        const bool web = link.startsWith(QLatin1String("http"));
        const bool opens = openable && web;
        QCOMPARE(ReviewText::openLink(link), opens);
        QCOMPARE(catcher.opened, opens ? QList<QUrl>{QUrl(link)} : QList<QUrl>());
    }

    void clipboard()
    {
        QClipboard *board = QGuiApplication::clipboard();
        board->setText(QStringLiteral("before"));
        // Blank text is refused before the clipboard is touched, so what the user copied earlier
        // stays.
        QVERIFY(!ReviewText::copyText(QStringLiteral("  \n")));
        QCOMPARE(board->text(), QStringLiteral("before"));
        QVERIFY(ReviewText::copyText(QStringLiteral("Q: a <b>&</b>")));
        QCOMPARE(board->text(), QStringLiteral("Q: a <b>&</b>"));
    }
};

// The clipboard and the URL handlers need a GUI application object, which this macro creates
// before the tests run.
QTEST_MAIN(TestReviewText)
#include "tst_reviewtext.moc"
