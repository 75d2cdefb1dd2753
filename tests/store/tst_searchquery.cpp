/*
 * Checks the text helpers of search: splitting typed text into terms, building full-text
 * expressions, escaping LIKE patterns, cutting snippets, and finding or removing source references
 * in an answer. The helpers are called as plain functions, text in and value out, so no database
 * is opened. Except for the expressions, each check is table-driven: Qt Test calls the slot ending
 * in _data first, then the slot of the same name once per row. QFETCH finds a column by name and
 * type, so both slots must agree on them.
 */
#include "Storage/SearchQuery.h"

#include <QTest>

class TestSearchQuery : public QObject
{
    Q_OBJECT

private slots:
    void terms_data();
    void terms();
    void expressions();
    void escapeLike_data();
    void escapeLike();
    void makeSnippet_data();
    void makeSnippet();
    void citations_data();
    void citations();
    void stripEchoedSources_data();
    void stripEchoedSources();
};

void TestSearchQuery::terms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("punctuation only") << QStringLiteral(" ,.;!? \"' -- ") << QStringList();
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("lower-cased, repeats once")
        << QStringLiteral("Budget REVIEW budget Review") << QStringList{"budget", "review"};
    // The limit cuts from the end: a to h stay, i to l are dropped without an error.
    QTest::newRow("twelve words keep eight")
        << QStringLiteral("a b c d e f g h i j k l")
        << QStringList{"a", "b", "c", "d", "e", "f", "g", "h"};
    // Repeats are removed before the limit applies: ten words typed, nine distinct, and only
    // "nine" is lost.
    QTest::newRow("nine words, repeats do not count")
        << QStringLiteral("one one two three four five six seven eight nine")
        << QStringList{"one", "two", "three", "four", "five", "six", "seven", "eight"};
    QTest::newRow("hyphen and apostrophe split")
        << QStringLiteral("follow-up don't") << QStringList{"follow", "up", "don", "t"};
    // Folded as the index folds its texts, so a word typed as a title spells it is the
    // index's word: one word each, not split at a combining mark.
    QTest::newRow("diacritics folded, other scripts kept")
        << QStringLiteral("Café Müller 会議 Встреча") << QStringList{"cafe", "muller", "会議", "встреча"};
    // Six words give five terms. Both spellings of straße fold to one, and a final sigma becomes
    // the ordinary one, but the accented Greek έ is kept, so the last two words stay different.
    QTest::newRow("dotted capital I, sharp s, final sigma")
        << QStringLiteral("İSTANBUL İzmir STRAẞE Straße ΟΔΥΣΣΕΑΣ Οδυσσέας")
        << QStringList{"istanbul", "izmir", "straße", "οδυσσεασ", "οδυσσέασ"};
    QTest::newRow("combining marks join their letter")
        << QStringLiteral("e\u0301cole I\u0307stanbul") << QStringList{"ecole", "istanbul"};
    // Star, quotes and parentheses only separate words here. OR and NEAR survive as ordinary
    // lower-case terms, which the expression builders then put in quotes, where they have no
    // operator meaning.
    QTest::newRow("operators never reach the expression")
        << QStringLiteral("budget* OR \"q3\" NEAR(x)") << QStringList{"budget", "or", "q3", "near", "x"};
}

void TestSearchQuery::terms()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QCOMPARE(SearchQuery::terms(text), expected);
}

void TestSearchQuery::expressions()
{
    QCOMPARE(SearchQuery::ftsExpression({}), QString());
    // The star makes a prefix match, so "budg" finds "budget". ftsExpression() puts it on the last
    // term only, ftsAnyExpression() on each one.
    QCOMPARE(SearchQuery::ftsExpression({"budg"}), QStringLiteral("\"budg\"*"));
    QCOMPARE(SearchQuery::ftsExpression({"budget", "review"}), QStringLiteral("\"budget\" \"review\"*"));
    QCOMPARE(SearchQuery::ftsAnyExpression({"budget", "review"}), QStringLiteral("\"budget\"* OR \"review\"*"));
    QCOMPARE(SearchQuery::ftsAnyExpression({}), QString());
    // Quotes inside a term are doubled, so any input stays one string.
    QCOMPARE(SearchQuery::quoteFtsTerm(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
}

void TestSearchQuery::escapeLike_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << QStringLiteral("budget") << QStringLiteral("budget");
    QTest::newRow("percent") << QStringLiteral("50%") << QStringLiteral("50\\%");
    QTest::newRow("underscore") << QStringLiteral("a_b") << QStringLiteral("a\\_b");
    // The escape character is escaped too: the two characters \% become the four characters \\\%.
    // Doubling the backslashes after escaping the percent would double the added one as well.
    QTest::newRow("backslash before percent") << QStringLiteral("\\%") << QStringLiteral("\\\\\\%");
}

void TestSearchQuery::escapeLike()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(SearchQuery::escapeLike(text), expected);
}

void TestSearchQuery::makeSnippet_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("term");
    QTest::addColumn<int>("radius");
    QTest::addColumn<QString>("expected");

    const QString e = QStringLiteral("\u2026");
    QTest::newRow("empty term") << QStringLiteral("abc") << QString() << 5 << QString();
    QTest::newRow("not found") << QStringLiteral("abc") << QStringLiteral("x") << 5 << QString();
    QTest::newRow("hit at start") << QStringLiteral("Budget is fine") << QStringLiteral("budget") << 60
                                  << QStringLiteral("[Budget] is fine");
    // The hit starts at index 5, exactly the radius, so nothing is cut and no ellipsis appears.
    QTest::newRow("hit exactly radius in")
        << QStringLiteral("12345word") << QStringLiteral("word") << 5 << QStringLiteral("12345[word]");
    // The hit starts at index 15, so the window opens at 10, on a space that is trimmed before the
    // ellipsis is added.
    QTest::newRow("cut on both sides")
        << QStringLiteral("0123456789 the BUDGET plan 0123456789") << QStringLiteral("budget") << 5
        << e + QStringLiteral("the [BUDGET] plan") + e;
    QTest::newRow("white space simplified")
        << QStringLiteral("a\n\n  budget \t b") << QStringLiteral("budget") << 60 << QStringLiteral("a [budget] b");
}

void TestSearchQuery::makeSnippet()
{
    QFETCH(QString, text);
    QFETCH(QString, term);
    QFETCH(int, radius);
    QFETCH(QString, expected);
    QCOMPARE(SearchQuery::makeSnippet(text, term, radius), expected);
}

void TestSearchQuery::citations_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("none") << QStringLiteral("No sources [12].") << QList<int>();
    QTest::newRow("single, repeated") << QStringLiteral("See [#3] and again [#3].") << QList<int>{3};
    QTest::newRow("mixed separators")
        << QStringLiteral("Both [#4, #2; 7 #9] agree") << QList<int>{4, 2, 7, 9};
    // 99999999999 does not fit an int; it is skipped rather than wrapped to some other number.
    QTest::newRow("zero and overflow ignored")
        << QStringLiteral("[#0] [#99999999999] [#5]") << QList<int>{5};
    QTest::newRow("first-seen order") << QStringLiteral("[#2] then [#1, #2]") << QList<int>{2, 1};
}

void TestSearchQuery::citations()
{
    QFETCH(QString, answer);
    QFETCH(QList<int>, expected);
    QCOMPARE(SearchQuery::citations(answer), expected);
}

void TestSearchQuery::stripEchoedSources_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing echoed") << QStringLiteral("The budget grew.") << QStringLiteral("The budget grew.");
    // A citation inside a sentence stays. One that opens a line and is followed by a quoted title
    // cuts the answer from there, together with the line break before it.
    QTest::newRow("source line cut")
        << QStringLiteral("The budget grew [#1].\n[#1] \"Budget review\" said") << QStringLiteral("The budget grew [#1].");
    QTest::newRow("indented heading cut")
        << QStringLiteral("Answer.\n   Transcript passages:\nfoo") << QStringLiteral("Answer.");
    QTest::newRow("notes heading alone cuts") << QStringLiteral("Answer.\nNotes:  \nx") << QStringLiteral("Answer.");
    QTest::newRow("notes with text does not cut")
        << QStringLiteral("Answer.\nNotes: keep this") << QStringLiteral("Answer.\nNotes: keep this");
    QTest::newRow("recordings tag") << QStringLiteral("Answer.\n<recordings>\n") << QStringLiteral("Answer.");
    // Cutting at the very start would leave an empty answer, so the text comes back whole.
    QTest::newRow("starts with echo: unchanged")
        << QStringLiteral("Transcript passages:\nabc") << QStringLiteral("Transcript passages:\nabc");
}

void TestSearchQuery::stripEchoedSources()
{
    QFETCH(QString, answer);
    QFETCH(QString, expected);
    QCOMPARE(SearchQuery::stripEchoedSources(answer), expected);
}

// The moc file has to be included below because the Q_OBJECT class is declared in this source file
// and not in a header.
QTEST_GUILESS_MAIN(TestSearchQuery)
#include "tst_searchquery.moc"
