/*
 * Checks how a transcript is searched for the passages that bear on a question, and that this
 * agrees with the library's own search. The path under test runs from the words of the question
 * (queryTerms) through BM25 ranking (rank) to excerpts cut around the best segments within a
 * budget (buildExcerpts). Test segments start at even steps, so a stamp in an excerpt can be
 * turned back into a segment index. Except for the comparison with the library, the tests work on
 * segments held in memory.
 */
#include "Processing/TranscriptRetriever.h"
#include "Storage/QSQLCipherDriver.h"
#include "tests/support/ReviewLibrary.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Segment i starts at i * step, so text 3 is stamped [00:30]; indicesIn needs the same step to
// undo this. The last field, the speaker, stays empty.
QList<RetrievalSegment> segmentsOf(const QStringList &texts, double step = 10.0)
{
    QList<RetrievalSegment> out;
    for (int i = 0; i < texts.size(); ++i)
        out.append({i * step, i * step + step, texts.at(i), QString()});
    return out;
}

// The indices whose lines appear in an excerpt, read back from the "[mm:ss]" stamps.
QList<int> indicesIn(const QString &excerpt, double step = 10.0)
{
    QList<int> out;
    for (const QString &line : excerpt.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1Char('[')))
            continue;
        // Takes five characters, so this works for stamps under an hour only. The hundred-segment
        // test ends at 990 s, or 16:30; "1:00:00" would be cut to "1:00:".
        const QStringList mmss = line.mid(1, 5).split(QLatin1Char(':'));
        out.append(int((mmss.at(0).toInt() * 60 + mmss.at(1).toInt()) / step));
    }
    return out;
}

} // namespace

class TestTranscriptRetriever : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerQSQLCipherDriver(); }

    void queryTerms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("terms");
        QTest::newRow("only stop words and one letter") << "What did they say about it? I a" << QStringList{};
        // Both words are longer than the six-letter cut. They must still drop out as stop words
        // and not come back as "mentio" and "discus".
        QTest::newRow("long stop word whole") << "mentioned discussed" << QStringList{};
        QTest::newRow("six letters stay") << "Budget" << QStringList{"budget"};
        QTest::newRow("seven letters cut") << "Budgets quarterly" << QStringList{"budget", "quarte"};
        QTest::newRow("apostrophe splits") << "Anna's plan" << QStringList{"anna", "plan"};
        // Repeats stay in the list, since rank counts a term again each time the question names
        // it.
        QTest::newRow("digits and repeats") << "Q3 plan, plan 2024" << QStringList{"q3", "plan", "plan", "2024"};
        QTest::newRow("cyrillic") << "Что обсуждали про БЮДЖЕТ и сокращения?" << QStringList{"бюджет", "сокращ"};
        QTest::newRow("accented stop word, diacritics folded") << "Où est le café" << QStringList{"cafe"};
    }
    void queryTerms()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, terms);
        QCOMPARE(TranscriptRetriever::queryTerms(text), terms);
    }

    void formatTimestamp_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("just under a minute") << 59.9 << "00:59";
        QTest::newRow("one hour") << 3600.0 << "1:00:00";
        QTest::newRow("negative") << -5.0 << "00:00";
        QTest::newRow("minutes") << 75.4 << "01:15";
        // 37925 = 10 * 3600 + 32 * 60 + 5. Hours are not padded, as the one-hour row shows.
        QTest::newRow("hours minutes seconds") << 37925.0 << "10:32:05";
    }
    void formatTimestamp()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(TranscriptRetriever::formatTimestamp(seconds), text);
    }

    void segmentLine()
    {
        QCOMPARE(TranscriptRetriever::segmentLine({75.4, 80, QStringLiteral("  We agreed.  "), QStringLiteral("Anna")}),
                 QStringLiteral("[01:15] Anna: We agreed."));
        QCOMPARE(TranscriptRetriever::segmentLine({3600, 3601, QStringLiteral("Done"), QString()}),
                 QStringLiteral("[1:00:00] Done"));
    }

    // Scores worked by hand (avg length 7/4, N 4):
    //   "budget": #0 0.536, #1 0.916; "hiring": #2 1.138. A term named twice counts twice.
    void bm25Order()
    {
        // The empty segment counts towards the average length, (3 + 2 + 2 + 0) / 4, but holds no
        // term and so is not ranked.
        const TranscriptRetriever r(segmentsOf({"budget review today", "budget budget", "hiring plan", ""}));
        QCOMPARE(r.averageLength(), 1.75);
        QCOMPARE(r.rank("budget", 10), (QList<int>{1, 0}));
        QCOMPARE(r.rank("budget hiring", 10), (QList<int>{2, 1, 0}));
        // Naming "budget" twice doubles its part: #1 reaches 1.832 and passes #2, still at 1.138,
        // while #0 stays behind at 1.072.
        QCOMPARE(r.rank("budget budget hiring", 10), (QList<int>{1, 2, 0}));
        QCOMPARE(r.rank("budget hiring", 1), QList<int>{2});
        QVERIFY(r.rank("budget", 0).isEmpty());
        QVERIFY(r.rank("what was said", 10).isEmpty());
        QVERIFY(TranscriptRetriever({}).rank("budget", 10).isEmpty());
    }

    // No hits: evenly spread anchors 0, 8, 16, 25, ... 91 with two neighbours on each side.
    void anchorsForHundredSegments()
    {
        QStringList texts;
        for (int i = 0; i < 100; ++i)
            texts.append(QStringLiteral("item%1").arg(i));
        const TranscriptRetriever r(segmentsOf(texts));
        // The question holds only stop words, so there is nothing to rank by. The budget is too
        // large to matter, and an empty counter is accepted.
        const QString excerpt = r.buildExcerpts(QStringLiteral("what did they say"), 1000000, {}, 2);
        QList<int> expected;
        // These are k * 100 / 12 rounded down, so the third is 200 / 12 = 16. They lie at least
        // eight apart, so windows of five do not touch, and twelve runs need eleven gap markers.
        for (int a : {0, 8, 16, 25, 33, 41, 50, 58, 66, 75, 83, 91})
            for (int i = qMax(a - 2, 0); i <= a + 2; ++i)
                expected.append(i);
        QCOMPARE(indicesIn(excerpt), expected);
        QCOMPARE(excerpt.count(QStringLiteral("\u2026\n")), 11);
        QVERIFY(!excerpt.endsWith(QLatin1Char('\n')));
    }

    // Overlapping windows form one run without a gap marker; lines already
    // included are neither counted again nor repeated.
    void overlappingWindows()
    {
        const TranscriptRetriever r(segmentsOf({"a0", "b1", "c2", "apple x", "apple y", "d5", "e6", "f7", "pear", "h9"}));
        QStringList counted;
        const auto counter = [&counted](const QString &block) {
            counted.append(block);
            return int(block.count(QLatin1Char('\n')));
        };
        // "pear" is in one segment and "apple" in two, so 8 ranks first; 3 and 4 tie and keep
        // their order. The windows are 7 to 9, 2 to 4 and 3 to 5, which leaves a gap only at 6.
        const QString excerpt = r.buildExcerpts(QStringLiteral("apple pear"), 100, counter, 1);
        QCOMPARE(indicesIn(excerpt), (QList<int>{2, 3, 4, 5, 7, 8, 9}));
        QCOMPARE(excerpt.count(QStringLiteral("\u2026")), 1);
        // Three windows (8, 3 and 4 in rank order); the last costs only its new line.
        QCOMPARE(counted.size(), 3);
        QCOMPARE(counted.at(2), QStringLiteral("[00:50] d5\n"));
    }

    // A first window too big for the budget is skipped; once something is in,
    // the first window that does not fit ends the selection, though a later one would fit.
    void budgetLimits()
    {
        const TranscriptRetriever r(segmentsOf({"apple huge", "x", "topic first", "y", "topic second", "z", "topic third"}));
        QCOMPARE(r.rank(QStringLiteral("apple topic"), 10), (QList<int>{0, 2, 4, 6}));
        const auto cost = [](const QString &block) {
            return block.contains(QLatin1String("huge")) ? 1000 : block.contains(QLatin1String("second")) ? 50 : 1;
        };
        // With 10 to spend, 0 costs 1000 and is passed over, 2 costs 1 and goes in, and 4 costs 50
        // and ends the selection, so 6 is not reached although it costs 1.
        QCOMPARE(indicesIn(r.buildExcerpts(QStringLiteral("apple topic"), 10, cost, 0)), QList<int>{2});
        // 1000 + 1 + 50 + 1 = 1052: a window that uses up the budget exactly still fits.
        QCOMPARE(indicesIn(r.buildExcerpts(QStringLiteral("apple topic"), 1052, cost, 0)), (QList<int>{0, 2, 4, 6}));

        bool called = false;
        QVERIFY(r.buildExcerpts(QStringLiteral("topic"), 0, [&called](const QString &) {
                     called = true;
                     return 0;
                 }, 1).isEmpty());
        QVERIFY(!called);
        QVERIFY(TranscriptRetriever({}).buildExcerpts(QStringLiteral("topic"), 100, {}, 1).isEmpty());
    }

    // A question finds the passage that holds its word exactly when the library's own
    // search finds the recording by it: both fold letter case and diacritics as the
    // full-text index does, whatever form the question and the transcript each use.
    void questionFindsWhatTheLibraryFinds_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("spoken");
        const auto row = [](const QString &asked, const QString &spoken) {
            QTest::addRow("%s / %s", qPrintable(asked), qPrintable(spoken)) << asked << spoken;
        };
        row(QStringLiteral("STRASSE"), QStringLiteral("Straße"));
        row(QStringLiteral("STRAßE"), QStringLiteral("straße"));
        row(QStringLiteral("İstanbul"), QStringLiteral("istanbul"));
        row(QStringLiteral("Istanbul"), QStringLiteral("İstanbul"));
        row(QStringLiteral("İSTANBUL"), QStringLiteral("İstanbul"));
        row(QStringLiteral("Ölçüm"), QStringLiteral("ölçüm"));
        row(QStringLiteral("OLCUM"), QStringLiteral("Ölçüm"));
        row(QStringLiteral("ÉTÉ"), QStringLiteral("été"));
        row(QStringLiteral("ete"), QStringLiteral("Été"));
        row(QStringLiteral("ΟΔΟΣ"), QStringLiteral("οδός"));
        row(QStringLiteral("οδος"), QStringLiteral("ΟΔΟΣ"));
        row(QStringLiteral("ΠΌΛΙΣ"), QStringLiteral("πόλις"));
        row(QStringLiteral("Łódź"), QStringLiteral("LODZ"));
        row(QStringLiteral("ФЁДОР"), QStringLiteral("федор"));
    }
    // No pair is assumed to match. The library search, the passage ranking and the recording pick
    // must give the same answer, be it a hit or a miss.
    void questionFindsWhatTheLibraryFinds()
    {
        QFETCH(QString, asked);
        QFETCH(QString, spoken);
        // Declared before the library so that it is destroyed after it, and the folder outlives
        // its user.
        QTemporaryDir dir;
        ReviewLibrary library(dir.filePath(QStringLiteral("shots")), nullptr);
        RecordingManager *store = library.recordingManager();
        const QString passage = QStringLiteral("we drove to ") + spoken + QStringLiteral(" yesterday");
        const int id = library.add({{"title", "Trip"}, {"transcript", "Morning notes. " + passage}});
        QVERIFY(id > 0);
        bool fullText = false;
        const bool libraryFinds = store->searchRecordingIds(asked, 10, &fullText).contains(id);
        QVERIFY(fullText);

        const QString question = QStringLiteral("what about ") + asked + QStringLiteral("?");
        // The stored transcript cut in two, with the word in segment 1 only. "what about" is all
        // stop words, so a hit has to come from the word asked for.
        const TranscriptRetriever retriever(segmentsOf({QStringLiteral("Morning notes."), passage}));
        const bool passageFound = retriever.rank(question, 10) == QList<int>{1};
        // The terms are cut to six letters, so "Istanbul" is looked up as "istanb" and has to
        // match the start of a longer word.
        const bool recordingPicked =
            store->searchRecordingIdsAny(TranscriptRetriever::queryTerms(question), 10, 0).contains(id);
        QCOMPARE(passageFound, libraryFinds);
        QCOMPARE(recordingPicked, libraryFinds);
    }
};

QTEST_GUILESS_MAIN(TestTranscriptRetriever)
#include "tst_transcript_retriever.moc"
