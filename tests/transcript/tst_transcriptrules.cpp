// The rules that judge and tidy a finished transcript: quality verdict, loops,
// fragment merge and repetition collapse, on tables of fixture segments.

#include <QtTest>

#include "Processing/SegmentMerge.h"
#include "Processing/TranscriptCleanup.h"
#include "Processing/TranscriptQuality.h"

namespace {

// A segment whose words are its space-separated pieces, spread over its span.
TranscriptionSegment seg(double start, double end, const QString &text, int speaker = -1)
{
    TranscriptionSegment s;
    s.startTime = start;
    s.endTime = end;
    s.text = text;
    // The default of -1 gives segments the same speaker, so a speaker change cannot keep them
    // apart unless a row asks for it.
    s.speakerId = speaker;
    const QStringList pieces = text.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        // Each word gets an equal share of the span: "we went to" over 0 to 1.2 s gives 0.4 s a
        // word. A text without words skips the loop, so there is no division by zero.
        const double step = (end - start) / pieces.size();
        s.words.append({start + i * step, start + (i + 1) * step, pieces.at(i)});
    }
    return s;
}

// Segments one second apart with the given texts.
QList<TranscriptionSegment> segs(const QStringList &texts)
{
    // Segment i runs from i to i + 0.9 seconds, which keeps the list in time order without
    // overlaps.
    QList<TranscriptionSegment> list;
    for (qsizetype i = 0; i < texts.size(); ++i)
        list.append(seg(double(i), double(i) + 0.9, texts.at(i)));
    return list;
}

QStringList repeated(const QString &text, int times)
{
    QStringList list;
    for (int i = 0; i < times; ++i)
        list.append(text);
    return list;
}

// "w1 w2 … wn"
QString words(int n, const QString &stem = QStringLiteral("w"))
{
    // Numbering the words makes them all different, and the stem tells the words of one segment
    // from those of another in a joined text.
    QStringList list;
    for (int i = 1; i <= n; ++i)
        list.append(stem + QString::number(i));
    return list.join(u' ');
}

// "start-end|text" of each segment, for comparing whole outputs.
QStringList describe(const QList<TranscriptionSegment> &segments)
{
    QStringList out;
    // Times print with up to six significant digits and no trailing zeros, so 3.0 reads "3" and
    // 1.2 reads "1.2". The text is filled in last, so a percent sign with a digit in it is not
    // taken for a placeholder.
    for (const TranscriptionSegment &s : segments)
        out.append(QStringLiteral("%1-%2|%3").arg(s.startTime).arg(s.endTime).arg(s.text));
    return out;
}

// Both numbers are segment indexes and the second is included: "0-2" is a loop of three segments.
// No loops give an empty string.
QString describe(const QList<TranscriptQuality::Loop> &loops)
{
    QStringList out;
    for (const TranscriptQuality::Loop &loop : loops)
        out.append(QStringLiteral("%1-%2").arg(loop.first).arg(loop.second));
    return out.join(u',');
}

const QString kSmile = QStringLiteral("\U0001F600"); // two UTF-16 code units

} // namespace

// Four of the tests run over a table from the slot of the same name with _data;
// mergeKeepsWordsAndRawTexts has none, as it also checks the raw texts.
class TestTranscriptRules : public QObject
{
    Q_OBJECT

private slots:
    void assess_data();
    void assess();
    void findLoops_data();
    void findLoops();
    void mergeFragments_data();
    void mergeFragments();
    void mergeKeepsWordsAndRawTexts();
    void collapseRepetitions_data();
    void collapseRepetitions();
};

void TestTranscriptRules::assess_data()
{
    // An empty reason stands for a transcript that passes. Rows about the other rules give 0.0
    // seconds of speech, which keeps the length rule out of them.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<double>("speechSeconds");
    QTest::addColumn<QString>("reason");

    const QStringList speech{QStringLiteral("We start with the budget."), QStringLiteral("Then the hiring plan."),
                             QStringLiteral("Any questions so far?"), QStringLiteral("None from me.")};
    const QStringList fiveOthers{QStringLiteral("One."), QStringLiteral("Two."), QStringLiteral("Three."),
                                 QStringLiteral("Four."), QStringLiteral("Five.")};

    // An empty transcript is not judged at all, even with 600 s of speech and no characters to
    // show for it.
    QTest::newRow("no segments") << QStringList() << 600.0 << QString();
    // Five lines, all of them tags and all alike, raise neither non_speech nor repetition. One
    // more line in the next row is enough for a verdict.
    QTest::newRow("five sound tags: too few to judge") << repeated(QStringLiteral("[Music]"), 5) << 0.0 << QString();
    QTest::newRow("six sound tags") << repeated(QStringLiteral("[Music]"), 6) << 0.0 << QStringLiteral("non_speech");
    // Seven of ten is enough for non_speech and six of ten, in the next row, is not. The kinds
    // counted are music notes, bracketed tags, also two on a line, and bare punctuation.
    QTest::newRow("seven of ten non-speech")
        << (QStringList{QStringLiteral("\u266A \u266A"), QStringLiteral("(applause)"), QStringLiteral("..."),
                        QStringLiteral("[Laughter] (coughs)"), QStringLiteral("* * *"), QStringLiteral("- -"),
                        QStringLiteral("[Silence]")} + speech.mid(0, 3))
        << 0.0 << QStringLiteral("non_speech");
    // The lines differ from each other so that repetition cannot step in: without that, the row
    // would not show that six of ten falls short.
    QTest::newRow("six of ten non-speech, all different")
        << (QStringList{QStringLiteral("[Music]"), QStringLiteral("(applause)"), QStringLiteral("[Laughter]"),
                        QStringLiteral("(coughs)"), QStringLiteral("[Silence]"), QStringLiteral("\u266A")} + speech)
        << 0.0 << QString();
    // Six of ten is too little for non_speech, but the five equal tags are half of the lines and
    // reach the limit for repetition.
    QTest::newRow("six of ten non-speech, five alike: repetition is next")
        << (repeated(QStringLiteral("[Music]"), 5) + QStringList{QStringLiteral("(applause)")} + speech) << 0.0
        << QStringLiteral("repetition");
    // Ten equal tags meet both rules, so the result depends on the order of the checks: non_speech
    // has to be tested first.
    QTest::newRow("non-speech wins over repetition") << repeated(QStringLiteral("[Music]"), 10) << 0.0
                                                     << QStringLiteral("non_speech");
    // The five spellings differ in case, end mark, a double space and a hyphen, yet share one key.
    // The hyphen must count as a gap between words, or "thank-you" would stand alone and leave
    // four of ten, too few as the next row shows.
    QTest::newRow("five of ten share a key across case and punctuation")
        << (QStringList{QStringLiteral("Thank you."), QStringLiteral("thank you,"), QStringLiteral("THANK YOU!"),
                        QStringLiteral("Thank  you"), QStringLiteral("thank-you")} + fiveOthers)
        << 0.0 << QStringLiteral("repetition");
    QTest::newRow("four of ten share a key")
        << (repeated(QStringLiteral("Thank you."), 4) + fiveOthers + QStringList{QStringLiteral("Six.")}) << 0.0
        << QString();
    // Lines without a letter or digit all get the empty key and count as equal to each other. At
    // five of ten they are still short of non_speech, so repetition is the reason given.
    QTest::newRow("punctuation-only lines share the empty key")
        << (QStringList{QStringLiteral("?"), QStringLiteral("!"), QStringLiteral(","), QStringLiteral("\u2014"),
                        QStringLiteral(";")} + fiveOthers)
        << 0.0 << QStringLiteral("repetition");

    // 600 s of speech needs 1,200 characters.
    const QStringList almost{QString(400, u'a'), QString(400, u'b'), QString(399, u'c')};
    // 400 + 400 + 399 is 1199, one short. Spaces between segments must not count: two of them
    // would bring the sum to 1201 and let the row pass.
    QTest::newRow("600 s, 1199 characters") << almost << 600.0 << QStringLiteral("too_little_text");
    // One more character makes 1200, and meeting the limit exactly is enough.
    QTest::newRow("600 s, 1200 characters") << (almost + QStringList{QStringLiteral("d")}) << 600.0 << QString();
    // Speech under 60 s is not held to the length rule; three characters would otherwise be far
    // too few.
    QTest::newRow("59.9 s: too short to judge") << QStringList{QStringLiteral("Hi.")} << 59.9 << QString();
    // 60 s needs 120 units. Each emoji takes two, so 59 of them and one letter make 119.
    QTest::newRow("UTF-16 lengths: 60 s with 119 units")
        << QStringList{kSmile.repeated(59) + u'a'} << 60.0 << QStringLiteral("too_little_text");
    // 60 emoji make exactly 120 units. Counted as whole characters they would be 60 and fail, so
    // this row pins down the unit of length.
    QTest::newRow("UTF-16 lengths: 60 s with 120 units") << QStringList{kSmile.repeated(60)} << 60.0 << QString();
}

void TestTranscriptRules::assess()
{
    QFETCH(QStringList, texts);
    QFETCH(double, speechSeconds);
    QFETCH(QString, reason);

    // The speech time is passed on its own and need not agree with the segment times that segs()
    // makes up.
    const QualityVerdict verdict = TranscriptQuality::assess(segs(texts), speechSeconds);
    QCOMPARE(verdict.reason, reason);
    // The flag and the reason must agree: a verdict is suspect exactly when it names a reason.
    QCOMPARE(verdict.suspect, !reason.isEmpty());
}

void TestTranscriptRules::findLoops_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("loops");

    // The runs are 0 to 2, 3 to 4 and 5 to 8. The middle one has two lines, short of the three a
    // loop needs, and is left out. "See, you?" and "see   you" belong to the last run, since
    // punctuation and spacing do not change the key.
    QTest::newRow("A A A B B C C C C")
        << QStringList{QStringLiteral("Again."), QStringLiteral("again"), QStringLiteral("AGAIN!"),
                       QStringLiteral("Bye."), QStringLiteral("bye"), QStringLiteral("See you."),
                       QStringLiteral("see you"), QStringLiteral("See, you?"), QStringLiteral("see   you")}
        << QStringLiteral("0-2,5-8");
    QTest::newRow("two equal") << QStringList{QStringLiteral("Yes."), QStringLiteral("Yes.")} << QString();
    // The empty key makes no loop here, although the same kind of lines do count as repetition in
    // assess().
    QTest::newRow("three punctuation-only")
        << QStringList{QStringLiteral("..."), QStringLiteral("?!"), QStringLiteral("\u2014")} << QString();
    // An emoji is neither letter nor digit, so these lines have the empty key as well, even though
    // their texts are identical.
    QTest::newRow("three emoji-only") << repeated(kSmile, 3) << QString();
    // "A." occurs three times but never twice in a row, and a loop is made of neighbours.
    QTest::newRow("equal lines apart") << QStringList{QStringLiteral("A."), QStringLiteral("B."), QStringLiteral("A."),
                                                      QStringLiteral("B."), QStringLiteral("A.")}
                                       << QString();
    // The run lasts to the final segment, so it has to be closed at the end of the list and not
    // just when a different line follows.
    QTest::newRow("whole transcript") << repeated(QStringLiteral("Привет."), 4) << QStringLiteral("0-3");
    QTest::newRow("none") << QStringList() << QString();
}

void TestTranscriptRules::findLoops()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, loops);
    QCOMPARE(describe(TranscriptQuality::findLoops(segs(texts))), loops);
}

void TestTranscriptRules::mergeFragments_data()
{
    QTest::addColumn<QList<TranscriptionSegment>>("input");
    // The return value of the merge: how many segments disappeared into the one before them.
    QTest::addColumn<int>("removed");
    QTest::addColumn<QStringList>("output");

    // The gap is 0.3 s and the first text has no end mark, so the two join. The result takes the
    // start of the first and the end of the second.
    QTest::newRow("3 + 4 words") << QList{seg(0, 1.2, QStringLiteral("we went to")),
                                          seg(1.5, 3.0, QStringLiteral("the shop on Monday"))}
                                 << 1 << QStringList{QStringLiteral("0-3|we went to the shop on Monday")};

    // The gap of 0.2 s, the span of 2 s and the two words of the second segment are within the
    // limits, so the ending of the first text alone decides these rows.
    const auto pair = [](const QString &first) {
        return QList{seg(0, 1, first), seg(1.2, 2, QStringLiteral("and then"))};
    };
    QTest::newRow("question mark ends") << pair(QStringLiteral("Is it?")) << 0
                            << QStringList{QStringLiteral("0-1|Is it?"), QStringLiteral("1.2-2|and then")};
    // The closing quote and the space after the ellipsis are looked past: the sentence end is
    // found behind them, and the text itself keeps both.
    QTest::newRow("ellipsis, quote and space end")
        << pair(QStringLiteral("he said \u2026\u201D ")) << 0
        << QStringList{QStringLiteral("0-1|he said \u2026\u201D "), QStringLiteral("1.2-2|and then")};
    QTest::newRow("CJK full stop ends") << pair(QStringLiteral("\u597D\u3002")) << 0
                                        << QStringList{QStringLiteral("0-1|\u597D\u3002"),
                                                       QStringLiteral("1.2-2|and then")};
    QTest::newRow("comma continues") << pair(QStringLiteral("Well,")) << 1
                                     << QStringList{QStringLiteral("0-2|Well, and then")};
    // The text ends in the second half of a surrogate pair, which must not be taken for an end
    // mark.
    QTest::newRow("emoji continues") << pair(kSmile) << 1 << QStringList{QStringLiteral("0-2|") + kSmile
                                                                         + QStringLiteral(" and then")};
    // Once the quote and the spaces are passed over, nothing is left to judge. Such a segment
    // takes in no follower.
    QTest::newRow("blank previous text") << pair(QStringLiteral(" \u201D ")) << 0
                                         << QStringList{QStringLiteral("0-1| \u201D "),
                                                        QStringLiteral("1.2-2|and then")};

    // A gap of exactly 1.0 s still joins, and 1.01 s in the next row does not.
    QTest::newRow("gap of 1.0 s") << QList{seg(0, 1, QStringLiteral("so")), seg(2, 3, QStringLiteral("yes"))} << 1
                                  << QStringList{QStringLiteral("0-3|so yes")};
    QTest::newRow("gap of 1.01 s") << QList{seg(0, 1, QStringLiteral("so")), seg(2.01, 3, QStringLiteral("yes"))}
                                   << 0 << QStringList{QStringLiteral("0-1|so"), QStringLiteral("2.01-3|yes")};
    // The span runs from the start of the first to the end of the second segment. Exactly 15 s is
    // allowed; a tenth more is not.
    QTest::newRow("span of 15.0 s") << QList{seg(0, 7, QStringLiteral("so")), seg(7.5, 15, QStringLiteral("yes"))}
                                    << 1 << QStringList{QStringLiteral("0-15|so yes")};
    QTest::newRow("span of 15.1 s")
        << QList{seg(0, 7, QStringLiteral("so")), seg(7.5, 15.1, QStringLiteral("yes"))} << 0
        << QStringList{QStringLiteral("0-7|so"), QStringLiteral("7.5-15.1|yes")};

    // Neither side is short: six words each keep them apart, though 12 words together are few. The
    // next row joins because one side has only five.
    QTest::newRow("6 + 6 words") << QList{seg(0, 2, words(6)), seg(2.5, 4, words(6, QStringLiteral("v")))} << 0
                                 << QStringList{QStringLiteral("0-2|") + words(6),
                                                QStringLiteral("2.5-4|") + words(6, QStringLiteral("v"))};
    // 45 words in all still join and 46, in the next row, do not. The joined text here is 14 + 1 +
    // 150 = 165 characters, below the character limit tested further down, so the word count
    // decides.
    QTest::newRow("5 + 40 words") << QList{seg(0, 2, words(5)), seg(2.5, 14, words(40, QStringLiteral("v")))} << 1
                                  << QStringList{QStringLiteral("0-14|") + words(5) + u' '
                                                 + words(40, QStringLiteral("v"))};
    QTest::newRow("5 + 41 words") << QList{seg(0, 2, words(5)), seg(2.5, 14, words(41, QStringLiteral("v")))} << 0
                                  << QStringList{QStringLiteral("0-2|") + words(5),
                                                 QStringLiteral("2.5-14|") + words(41, QStringLiteral("v"))};
    // The joining space counts: 120 + 1 + 119 is 240 and fits, while 120 + 1 + 120 in the next row
    // is 241 and does not. Each side is a single long word, so the word limits play no part.
    QTest::newRow("120 + 119 characters")
        << QList{seg(0, 2, QString(120, u'a')), seg(2.5, 4, QString(119, u'b'))} << 1
        << QStringList{QStringLiteral("0-4|") + QString(120, u'a') + u' ' + QString(119, u'b')};
    QTest::newRow("120 + 120 characters")
        << QList{seg(0, 2, QString(120, u'a')), seg(2.5, 4, QString(120, u'b'))} << 0
        << QStringList{QStringLiteral("0-2|") + QString(120, u'a'), QStringLiteral("2.5-4|") + QString(120, u'b')};
    // 60 emoji are 120 units, so this is 241 again. Counted as whole characters it would be 181
    // and the two would join.
    QTest::newRow("UTF-16 lengths: 60 emoji + 120 characters")
        << QList{seg(0, 2, kSmile.repeated(60)), seg(2.5, 4, QString(120, u'b'))} << 0
        << QStringList{QStringLiteral("0-2|") + kSmile.repeated(60), QStringLiteral("2.5-4|") + QString(120, u'b')};
    // The gap of 0.5 s and the short texts would allow a join; the different speaker numbers alone
    // prevent it.
    QTest::newRow("another speaker")
        << QList{seg(0, 1, QStringLiteral("so"), 0), seg(1.5, 2, QStringLiteral("yes"), 1)} << 0
        << QStringList{QStringLiteral("0-1|so"), QStringLiteral("1.5-2|yes")};
    // The limits apply to what has been joined so far. The first three make 0 to 14 s; the fourth
    // would stretch that to 16 s, so it starts a new segment, which then takes in the fifth. Two
    // joins and one more make three removed.
    QTest::newRow("chain stopped at 15 s")
        << QList{seg(0, 4, QStringLiteral("a b")), seg(4.5, 9, QStringLiteral("c d")),
                 seg(9.5, 14, QStringLiteral("e f")), seg(14.5, 16, QStringLiteral("g h")),
                 seg(16.5, 17, QStringLiteral("i j."))}
        << 3 << QStringList{QStringLiteral("0-14|a b c d e f"), QStringLiteral("14.5-17|g h i j.")};
    QTest::newRow("one segment") << QList{seg(0, 1, QStringLiteral("so"))} << 0 << QStringList{QStringLiteral("0-1|so")};
    QTest::newRow("no segments") << QList<TranscriptionSegment>() << 0 << QStringList();
}

void TestTranscriptRules::mergeFragments()
{
    QFETCH(QList<TranscriptionSegment>, input);
    QFETCH(int, removed);
    QFETCH(QStringList, output);

    // The merge changes its list in place, so it works on a copy and the input stays as the
    // reference for the words below.
    QList<TranscriptionSegment> segments = input;
    QCOMPARE(SegmentMerge::mergeFragments(segments, nullptr), removed);
    QCOMPARE(describe(segments), output);

    // Each output segment holds the words of the segments joined into it, in order.
    QStringList wordsBefore, wordsAfter;
    for (const TranscriptionSegment &s : input)
        for (const TranscriptionWord &w : s.words)
            wordsBefore.append(w.text);
    for (const TranscriptionSegment &s : segments)
        for (const TranscriptionWord &w : s.words)
            wordsAfter.append(w.text);
    // Compares text and order across all segments, so a word lost, doubled or moved by a join
    // shows up even where the joined text looks right.
    QCOMPARE(wordsAfter, wordsBefore);
}

void TestTranscriptRules::mergeKeepsWordsAndRawTexts()
{
    // Raw texts carry the decoder's own spacing: a word cut in two joins without a space.
    QList<TranscriptionSegment> segments{seg(0, 1, QStringLiteral("we met in Hel")),
                                         seg(1.2, 2, QStringLiteral("sinki on")),
                                         seg(2.1, 3, QStringLiteral("Friday.")), seg(3.5, 4, QStringLiteral("Good."))};
    // A leading space marks the start of a new word. "sinki on" has none, so it continues the
    // "Hel" before it.
    QList<QString> raw{QStringLiteral(" we met in Hel"), QStringLiteral("sinki on"), QStringLiteral(" Friday."),
                       QStringLiteral(" Good.")};
    // Four segments become two. "Friday." ends the sentence, so "Good." stays apart although the
    // gap is just 0.5 s.
    QCOMPARE(SegmentMerge::mergeFragments(segments, &raw), 2);
    // With raw texts given, they decide the spacing of the visible text too; joined by the plain
    // rule it would read "Hel sinki". The leading space of the raw text does not show up in it.
    QCOMPARE(describe(segments),
             (QStringList{QStringLiteral("0-3|we met in Helsinki on Friday."), QStringLiteral("3.5-4|Good.")}));
    QCOMPARE(raw, (QList<QString>{QStringLiteral(" we met in Helsinki on Friday."), QStringLiteral(" Good.")}));
    // The word list is joined without gluing: "Hel" and "sinki" remain two entries, so there are
    // seven words where the text shows six.
    QCOMPARE(segments.first().words.size(), 7);
    QCOMPARE(segments.first().words.last().text, QStringLiteral("Friday."));

    // Raw texts of another length: nothing changes.
    QList<TranscriptionSegment> two{seg(0, 1, QStringLiteral("so")), seg(1.5, 2, QStringLiteral("yes"))};
    // The two segments would join by their times and texts. The single raw text cannot be matched
    // to both, so the merge must leave both lists as they are and report 0.
    QList<QString> one{QStringLiteral(" so")};
    QCOMPARE(SegmentMerge::mergeFragments(two, &one), 0);
    QCOMPARE(two.size(), 2);
    QCOMPARE(one, QList<QString>{QStringLiteral(" so")});
}

void TestTranscriptRules::collapseRepetitions_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // Exactly 60 characters with its trailing space, and one more.
    const QString phrase60 = QStringLiteral("the quick brown fox jumps over the lazy dog near the rivers ");
    const QString phrase61 = QStringLiteral("the quick brown fox jumps over the lazy dog near the rivers, ");
    // Guards the two boundary rows against an edit of the phrases. If a length is off, QCOMPARE
    // records a failure and returns before any row is added.
    QCOMPARE(phrase60.size(), 60);
    QCOMPARE(phrase61.size(), 61);

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("clean text") << QStringLiteral("We met on Monday and agreed on the plan. Then we left.")
                                << QStringLiteral("We met on Monday and agreed on the plan. Then we left.");
    // Six copies in a row fold into one; five, in the next row, are left alone.
    QTest::newRow("six words") << QStringLiteral("and go go go go go go now") << QStringLiteral("and go now");
    QTest::newRow("five words") << QStringLiteral("and go go go go go now") << QStringLiteral("and go go go go go now");
    // Copies are matched by key, but the one kept is the first as written, with its comma. The
    // marks and quotes of the other five go with them.
    QTest::newRow("one key across case and punctuation")
        << QStringLiteral("Yes, yes YES! yes. Yes? \"yes\"... right") << QStringLiteral("Yes, right");
    QTest::newRow("Cyrillic run") << QStringLiteral("Да да ДА да да да, хорошо") << QStringLiteral("Да хорошо");
    // A line break separates tokens as a space does, and one stays behind the copy that is kept,
    // so the next line does not run into it.
    QTest::newRow("line breaks inside a run") << QStringLiteral("ok\nok\nok\nok\nok\nok\nnext")
                                              << QStringLiteral("ok\nnext");
    // Six tokens without a letter or digit stay as they are: having no key in common to speak of,
    // they do not form a run.
    QTest::newRow("punctuation-only tokens") << QStringLiteral("... !! ?? -- ... !! end")
                                             << QStringLiteral("... !! ?? -- ... !! end");
    // The repeat is found inside a single word, with no spaces between the copies.
    QTest::newRow("laugh seven times") << QStringLiteral("hahahahahahaha funny") << QStringLiteral("ha funny");
    // The trailing space is part of the repeated unit, so six copies are 360 characters and fold
    // to 60. The phrase one character longer, in the next row, is past the limit and stays whole.
    QTest::newRow("60-character phrase six times") << phrase60.repeated(6) + QStringLiteral("end")
                                                   << phrase60 + QStringLiteral("end");
    QTest::newRow("61-character phrase six times") << phrase61.repeated(6) + QStringLiteral("end")
                                                   << phrase61.repeated(6) + QStringLiteral("end");
    QTest::newRow("digit tokens") << QStringLiteral("call 0 0 0 0 0 0 now") << QStringLiteral("call 0 now");
    // Digits inside a token are treated as letters are: six times "12" leaves one.
    QTest::newRow("digit group") << QStringLiteral("code 121212121212 ok") << QStringLiteral("code 12 ok");
    // Three emoji are six UTF-16 units but just three copies, short of the six that make a run.
    QTest::newRow("emoji tokens") << kSmile.repeated(3) + QStringLiteral(" ok") << kSmile.repeated(3)
                                                                                      + QStringLiteral(" ok");
    // Text made of white space alone comes back unchanged, not trimmed to nothing.
    QTest::newRow("white space only") << QStringLiteral(" \n\t ") << QStringLiteral(" \n\t ");
}

void TestTranscriptRules::collapseRepetitions()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(TranscriptCleanup::collapseRepetitions(input), expected);
}

QTEST_GUILESS_MAIN(TestTranscriptRules)
#include "tst_transcriptrules.moc"
