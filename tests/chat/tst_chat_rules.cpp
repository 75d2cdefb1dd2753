/*
 * Checks the chat's text rules without loading a model: how a request becomes a prompt that fits a
 * context, and how model output becomes the text a user sees. The prompt tests build a request
 * with known lengths, pass it to ChatPrompt::assemble with a counter of one token per character,
 * and work out the expected sizes by hand. A system cache passed to successive calls carries the
 * counted system text from one question to the next. The output tests feed pieces to
 * ThinkingFilter, finish with a last push that releases held text, and compare the result with
 * what TextSanitize and ChatEngine::cleanAnswer make of the whole.
 */
#include "Processing/ChatEngine.h"
#include "Processing/ChatPrompt.h"
#include "Utils/TextSanitize.h"
#include "tests/support/HostileModelText.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// One token per character, each text it was asked about remembered.
struct CharCounter
{
    QStringList asked;
    // The returned function captures this, so the CharCounter must outlive each assemble call that
    // uses it. Because a character costs exactly one token, lengths in a request can be added up
    // directly as token counts.
    ChatPrompt::Counter counter()
    {
        return [this](const QString &text) {
            asked.append(text);
            return int(text.size());
        };
    }
};

// The system prompt is 100 characters, the question 10 by default and the reply 1024 tokens; the
// sums in the tests below use these figures, so changing one here shifts the expected budgets.
ChatRequest singleRequest(int transcriptChars, int questionChars = 10)
{
    ChatRequest r;
    r.systemPrompt = QString(100, QLatin1Char('S'));
    r.transcript = QString(transcriptChars, QLatin1Char('T'));
    r.question = QString(questionChars, QLatin1Char('Q'));
    r.params.maxTokens = 1024;
    r.params.contextSize = 4096;
    return r;
}

// Messages alternate from "user" at index 0 and begin with their index as a tag, m0, m1 and so on.
// With chars set, the tag is padded so the whole message has that length: 1000 gives "m5 " plus
// 997 letters.
void addHistory(ChatRequest &r, int count, int chars = 0)
{
    for (int i = 0; i < count; ++i) {
        r.historyRoles.append(i % 2 ? QStringLiteral("assistant") : QStringLiteral("user"));
        const QString tag = QStringLiteral("m%1 ").arg(i);
        r.historyContents.append(chars > 0 ? tag + QString(chars - tag.size(), QLatin1Char('h')) : tag.trimmed());
    }
}

// Skips the first message, the system text, and the last, the question, and keeps the leading tag
// of those between. Writing i + 1 < size instead of i < size - 1 avoids unsigned wraparound when
// the list is empty.
QStringList historyOf(const ChatPrompt::Assembly &a)
{
    QStringList out;
    for (size_t i = 1; i + 1 < a.messages.size(); ++i)
        out.append(a.messages[i].content.section(QLatin1Char(' '), 0, 0));
    return out;
}

// Both ends are included, so range(8, 19) names twelve messages.
QStringList range(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out.append(QStringLiteral("m%1").arg(i));
    return out;
}

// A high half must be followed at once by a low half, and the pair is then stepped over; a low
// half met on its own therefore has no partner and fails the check.
bool surrogatesWhole(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate()) {
            if (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate())
                return false;
            ++i;
        } else if (text.at(i).isLowSurrogate()) {
            return false;
        }
    }
    return true;
}

} // namespace

// The class has no members: each test builds the state it needs, so tests can run alone or in any
// order. A slot ending in _data supplies the rows for the slot of the same name.
class TestChatRules : public QObject
{
    Q_OBJECT

private slots:
    // A short transcript fits whole: the context is the need rounded up to 4096s,
    // the system state is kept, and the next question does not count it again.
    void fullMode()
    {
        ChatPrompt::SystemCache cache;
        CharCounter c;
        const ChatRequest r = singleRequest(6000);
        const ChatPrompt::Assembly a = ChatPrompt::assemble(r, 32768, c.counter(), cache);
        // 28 is the length of the "Full meeting transcript:" heading with its two line breaks on
        // either side, so the system text comes to 6128 tokens.
        const int system = 100 + 28 + 6000;
        QCOMPARE(a.mode, QStringLiteral("full"));
        QCOMPARE(a.transcriptTokens, system);
        // The total includes room for the reply as well as the texts: 10 + 1024 + 6128 + 80 =
        // 7242.
        QCOMPARE(a.promptTokens, 10 + 1024 + system + 80);
        // 7242 is over one step of 4096, so the context becomes two steps, 8192, still far below
        // the ceiling of 32768.
        QCOMPARE(a.params.contextSize, 8192);
        QCOMPARE(a.contextTokens, 8192);
        QCOMPARE(a.params.contextCeiling, 0);
        QVERIFY(a.params.cacheSystemPrefix);
        QCOMPARE(a.messages.size(), size_t(2));
        QCOMPARE(a.messages[0].content, r.systemPrompt + "\n\nFull meeting transcript:\n\n" + r.transcript);
        QCOMPARE(a.messages[1].content, r.question);

        // Clearing the list leaves only what the second call counts. The system text must come
        // from the cache, so the question is the single text asked about.
        c.asked.clear();
        QCOMPARE(ChatPrompt::assemble(r, 32768, c.counter(), cache).transcriptTokens, system);
        QCOMPARE(c.asked, QStringList{r.question});

        // A small need still gets the engine's 4096.
        QCOMPARE(ChatPrompt::assemble(singleRequest(100), 32768, c.counter(), cache).params.contextSize, 4096);
        // A failed count is not remembered.
        ChatPrompt::SystemCache fresh;
        // A counter that returns 0 for real text stands for a failed count. The cache must then
        // read -1 and not 0, or later questions would treat a long transcript as free.
        ChatPrompt::assemble(r, 32768, [](const QString &) { return 0; }, fresh);
        QCOMPARE(fresh.tokens, -1);
    }

    void excerptsMode_data()
    {
        QTest::addColumn<int>("ceiling");
        QTest::addColumn<int>("cap");
        // The context in this mode is the smaller of the ceiling and 16384. It is not rounded to a
        // multiple of 4096, so 10000 stays 10000.
        QTest::newRow("ceiling below the cap") << 10000 << 10000;
        QTest::newRow("ceiling above the cap") << 65536 << 16384;
    }
    void excerptsMode()
    {
        QFETCH(int, ceiling);
        QFETCH(int, cap);
        ChatPrompt::SystemCache cache;
        CharCounter c;
        // 80000 tokens exceed even the larger ceiling of 65536, which forces excerpts in both
        // rows.
        ChatRequest r = singleRequest(80000);
        r.question = QStringLiteral("budget");
        // Only segment 1500 shares a word with the question. It starts at 1500 * 5 = 7500 seconds,
        // which is the 2:05:00 stamp looked for below.
        for (int i = 0; i < 2000; ++i)
            r.segments.append({i * 5.0, i * 5.0 + 5, i == 1500 ? QStringLiteral("the budget grows") : QStringLiteral("filler %1").arg(i), {}});
        r.summary = QStringLiteral("Short summary.");
        const ChatPrompt::Assembly a = ChatPrompt::assemble(r, ceiling, c.counter(), cache);
        QCOMPARE(a.mode, QStringLiteral("excerpts"));
        QCOMPARE(a.params.contextSize, cap);
        QCOMPARE(a.params.contextCeiling, cap);
        QCOMPARE(a.contextTokens, cap);
        // The system text now depends on the passages picked for this question, so it is not
        // marked for reuse as the whole transcript is in full mode.
        QVERIFY(!a.params.cacheSystemPrefix);
        const QString system = a.messages[0].content;
        QVERIFY(system.startsWith(r.systemPrompt + "\n\nThe transcript is too long to show in full."));
        QVERIFY(system.contains("\n\nMeeting summary:\nShort summary.\n\nTranscript passages:\n"));
        QVERIFY(system.contains("[2:05:00] the budget grows"));
        // Takes off the 14-character summary with its 16 extra, the 6-character question, the
        // reply, the system prompt and a fixed 144. A cap of 10000 leaves 8696 for passages, and
        // 16384 leaves 15080.
        const int budget = cap - (14 + 16) - 6 - 1024 - 100 - 144;
        // The measured part begins at the heading, which is 21 characters with its line break, so
        // the 30 allowed on top covers it with 9 to spare.
        QVERIFY(system.size() - system.indexOf("Transcript passages:\n") <= budget + 30);
    }

    // The summary leaves 144 tokens or fewer: no passages. Just above, and without
    // segments, the passages are the transcript's start, two characters a token.
    void excerptsBudgetEdges_data()
    {
        // The budget must pay 144 before it buys any passage text. With a summary of 15090 it is
        // 16384 - 15106 - 10 - 1024 - 100 = 144, so nothing is left over.
        QTest::addColumn<int>("summaryChars");
        QTest::addColumn<int>("passageChars");
        // budget = 16384 - (summary + 16) - 10 - 1024 - 100
        QTest::newRow("144 left") << 15090 << 0;
        // One character less of summary leaves 145 - 144 = 1 token, worth two characters of
        // transcript.
        QTest::newRow("145 left") << 15089 << 2;
        // 234 - 144 = 90 tokens, worth 180 characters.
        QTest::newRow("234 left") << 15000 << 180;
    }
    void excerptsBudgetEdges()
    {
        QFETCH(int, summaryChars);
        QFETCH(int, passageChars);
        ChatPrompt::SystemCache cache;
        CharCounter c;
        ChatRequest r = singleRequest(60000);
        // Replaces the uniform transcript with one of the same length made of digits, so that the
        // comparison below can tell the start of the text from a piece taken further in.
        r.transcript = QStringLiteral("0123456789").repeated(6000);
        r.summary = QString(summaryChars, QLatin1Char('N'));
        const ChatPrompt::Assembly a = ChatPrompt::assemble(r, 40000, c.counter(), cache);
        QCOMPARE(a.mode, QStringLiteral("excerpts"));
        const QString system = a.messages[0].content;
        QVERIFY(system.contains("\n\nMeeting summary:\n" + r.summary));
        if (passageChars == 0)
            QVERIFY(!system.contains("Transcript passages:"));
        else
            QVERIFY(system.endsWith("\n\nTranscript passages:\n" + r.transcript.left(passageChars)));
    }

    // Twenty earlier messages: full mode takes at most the 12 newest within a
    // quarter of the ceiling, excerpts and library at most the 6 newest within a
    // sixth of the cap.
    void historySelection()
    {
        ChatPrompt::SystemCache cache;
        CharCounter c;
        ChatRequest r = singleRequest(100);
        addHistory(r, 20);
        ChatPrompt::Assembly a = ChatPrompt::assemble(r, 32768, c.counter(), cache);
        QCOMPARE(a.mode, QStringLiteral("full"));
        // The twenty messages are tiny, so the limit of 12 decides: m8 to m19. Starting at an even
        // index also makes the first one kept a user message.
        QCOMPARE(historyOf(a), range(8, 19));
        QCOMPARE(a.messages[1].role, QStringLiteral("user"));
        QCOMPARE(a.messages[2].role, QStringLiteral("assistant"));

        ChatRequest longer = singleRequest(100);
        addHistory(longer, 20, 1000); // 1008 each: 8 fit in 8192
        // Here size decides before the count does: 8 * 1008 = 8064 fits in a quarter of 32768, and
        // a ninth message would make 9072.
        QCOMPARE(historyOf(ChatPrompt::assemble(longer, 32768, c.counter(), cache)), range(12, 19));

        // 40000 tokens of transcript exceed the ceiling of 32768, so the smaller history limits of
        // excerpts apply.
        ChatRequest excerpts = singleRequest(40000);
        addHistory(excerpts, 20);
        a = ChatPrompt::assemble(excerpts, 32768, c.counter(), cache);
        QCOMPARE(a.mode, QStringLiteral("excerpts"));
        QCOMPARE(historyOf(a), range(14, 19));

        ChatRequest library = singleRequest(0);
        // Having a source is what makes this a library request; the transcript is empty.
        library.sources.append({1, "One", "[#1] \"One\" (2024-01-01)", "Notes.", "Text.", {}});
        addHistory(library, 20, 700); // 708 each: 3 fit in 16384 / 6
        // The sixth is taken of the cap, 16384, and not of the ceiling, 65536. It comes to 2730,
        // where three messages cost 2124 and four would cost 2832.
        a = ChatPrompt::assemble(library, 65536, c.counter(), cache);
        QCOMPARE(a.mode, QStringLiteral("library"));
        QCOMPARE(historyOf(a), range(17, 19));
    }

    // Library: below 64 tokens a source the recordings section stays empty; above,
    // each source brings its header, notes and passages.
    void libraryShare()
    {
        ChatPrompt::SystemCache cache;
        CharCounter c;
        ChatRequest r = singleRequest(0);
        r.systemPrompt = ChatPrompt::libraryPrompt();
        for (int i = 1; i <= 6; ++i)
            r.sources.append({i, QStringLiteral("R%1").arg(i), QStringLiteral("[#%1] \"R%1\" (2024-01-0%1)").arg(i),
                              QStringLiteral("Notes %1.").arg(i), QStringLiteral("Transcript of %1.").arg(i), {}});
        // Measured from the real prompt, so rewording it does not move the shares. The question's
        // length is then chosen to leave an exact number of tokens for each of the six sources.
        const int s = int(r.systemPrompt.size());
        // per = (4096 - 1024 - q - s - 144) / 6
        r.question = QString(4096 - 1024 - s - 144 - 6 * 63, QLatin1Char('q'));
        ChatPrompt::Assembly a = ChatPrompt::assemble(r, 4096, c.counter(), cache);
        QCOMPARE(a.mode, QStringLiteral("library"));
        // At 63 tokens a source even the headers are left out, but the enclosing tags stay; the
        // source count checked below is still 6.
        QCOMPARE(a.messages[0].content, r.systemPrompt + "\n\n<recordings>\n\n</recordings>");
        QCOMPARE(a.params.contextSize, 4096);
        QCOMPARE(a.params.contextCeiling, 4096);
        QCOMPARE(a.sources, 6);

        // 64 a source: headers and notes, no room for passages.
        r.question = QString(4096 - 1024 - s - 144 - 6 * 64, QLatin1Char('q'));
        a = ChatPrompt::assemble(r, 4096, c.counter(), cache);
        // The second header follows directly after the first notes, which shows that no passages
        // heading was put between them.
        QVERIFY(a.messages[0].content.contains("<recordings>\n[#1] \"R1\" (2024-01-01)\nNotes:\nNotes 1.\n\n[#2]"));

        // 100 tokens a source pay for all three parts: header, notes and passages.
        r.question = QString(4096 - 1024 - s - 144 - 6 * 100, QLatin1Char('q'));
        a = ChatPrompt::assemble(r, 4096, c.counter(), cache);
        const QString system = a.messages[0].content;
        QVERIFY(system.contains("<recordings>\n[#1] \"R1\" (2024-01-01)\nNotes:\nNotes 1.\nTranscript passages:\nTranscript of 1.\n\n[#2]"));
        QVERIFY(system.endsWith("Transcript of 6.\n</recordings>"));

        // The folder name itself contains a placeholder and must come through unchanged. Filling
        // in the sentence with a further arg() call after the name was inserted would replace it.
        QCOMPARE(ChatPrompt::folderLine(QStringLiteral("Team %1")),
                 QStringLiteral("\nAll of these recordings are from the user's folder \"Team %1\"."));
    }

    // Notes over a third of the share are cut in steps until they fit or are
    // short; a budget too small for any notes drops them, and no cut splits a
    // surrogate pair. Every case ends.
    void notesCutting_data()
    {
        // The limit for notes is a third of avail, rounded down: 300 gives 100, 151 gives 50, 5
        // gives 1 and 2 gives 0. In the expected column, 0 means that no notes section may appear.
        QTest::addColumn<int>("avail");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<int>("maxLength");
        const QString plain = QStringLiteral("abcdefghij").repeated(60);
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80").repeated(300);
        QTest::newRow("fits after one cut") << 300 << plain << 100;
        QTest::newRow("limit 0 drops") << 2 << plain << 0;
        QTest::newRow("limit 1") << 5 << plain << 0;
        // The 300 emoji take 600 UTF-16 units, two each, so a cut at an odd position would leave
        // half a character.
        QTest::newRow("emoji cut") << 151 << emoji << 50;
        // The limit is only 2 here, yet ten characters count as short enough to be shown instead
        // of being cut or dropped.
        QTest::newRow("short notes stay") << 6 << QStringLiteral("tiny notes") << 10;
    }
    void notesCutting()
    {
        QFETCH(int, avail);
        QFETCH(QString, notes);
        QFETCH(int, maxLength);
        ChatPrompt::SystemCache cache;
        CharCounter c;
        ChatRequest r = singleRequest(0);
        r.systemPrompt = QStringLiteral("L");
        // The long title makes the header exactly 100 characters. The share is therefore at least
        // 100 + 1 + 2 = 103 tokens, above the 64 below which the recordings section would be empty
        // whatever the notes were.
        const QString header = QStringLiteral("[#7] \"") + QString(80, QLatin1Char('t')) + QStringLiteral("\" (2024-01-01)");
        r.sources.append({7, "t", header, notes, QString(), {}});
        // One source: per = 4096 - 1024 - q - 1 - 144, and avail = per - (header + newline).
        const int per = int(header.size()) + 1 + avail;
        // Solves the share formula for the question's length. For avail 300 the share is 401, so
        // the question is 4096 - 1024 - 1 - 144 - 401 = 2526 characters.
        r.question = QString(4096 - 1024 - 1 - 144 - per, QLatin1Char('q'));
        const ChatPrompt::Assembly a = ChatPrompt::assemble(r, 4096, c.counter(), cache);
        const QString system = a.messages[0].content;
        const qsizetype at = system.indexOf(QStringLiteral("Notes:\n"));
        if (maxLength == 0) {
            QCOMPARE(at, -1);
            return;
        }
        QVERIFY(at > 0);
        // Skips the 7 characters of the heading and reads to the line's end. None of the sample
        // notes has a line break, so that line holds all the notes that were kept.
        const QString kept = system.mid(at + 7).section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(kept.size() <= maxLength, qPrintable(QString::number(kept.size())));
        QVERIFY(notes.startsWith(kept));
        QVERIFY(surrogatesWhole(kept));
    }

    void stoppedRequestSearchesNoPassages()
    {
        ChatPrompt::SystemCache cache;
        CharCounter c;
        ChatRequest r = singleRequest(80000);
        // The last argument is the stop check, here true from the start. The mode is still
        // decided, and 8192 tokens would leave ample room for passages, so their absence comes
        // from the stop.
        const ChatPrompt::Assembly a = ChatPrompt::assemble(r, 8192, c.counter(), cache, [] { return true; });
        QCOMPARE(a.mode, QStringLiteral("excerpts"));
        QVERIFY(!a.messages[0].content.contains(QStringLiteral("Transcript passages:")));
    }

    // Tags split over three pieces, in any case: only the text around the block shows.
    void thinkingFilter()
    {
        ThinkingFilter f;
        // The end of the piece could be the start of a tag, so it is held back until the next
        // piece settles it; the second argument is true only for the last push.
        QCOMPARE(f.push(QStringLiteral("Hello <th"), false), QStringLiteral("Hello "));
        QCOMPARE(f.push(QStringLiteral("ink>secret plans</thi"), false), QString());
        QVERIFY(f.insideThinking());
        QCOMPARE(f.push(QStringLiteral("nk> world"), false), QStringLiteral(" world"));
        QCOMPARE(f.push(QString(), true), QString());

        f.reset();
        QCOMPARE(f.push(QStringLiteral("a[START THINKING]x[end thinking]b<Think>y</THINK>c"), false), QStringLiteral("abc"));
        f.reset();
        // A "<" followed by a blank cannot begin a tag and shows at once. The bracketed word still
        // could, so it waits, and the final push releases it as ordinary text.
        QCOMPARE(f.push(QStringLiteral("2 < 3 and [Start"), false), QStringLiteral("2 < 3 and "));
        QCOMPARE(f.push(QString(), true), QStringLiteral("[Start"));
        f.reset();
        QCOMPARE(f.push(QStringLiteral("<think>never closed"), false), QString());
        QVERIFY(f.insideThinking());
        // Text inside a block that never closes stays hidden even at the final push, unlike a held
        // half tag.
        QCOMPARE(f.push(QString(), true), QString());

        // A closing tag whose block the prompt opened goes, split or whole; its text stays.
        f.reset();
        // The reasoning is shown before its closing tag is seen and cannot be taken back; only the
        // tag itself is dropped when its second half arrives.
        QCOMPARE(f.push(QStringLiteral("reasoning</th"), false), QStringLiteral("reasoning"));
        QCOMPARE(f.push(QStringLiteral("ink>\n\nAnswer</THINK> done"), false), QStringLiteral("\n\nAnswer done"));
        QVERIFY(!f.insideThinking());
        QCOMPARE(f.push(QStringLiteral("[End thinking]<think>x</think>!"), true), QStringLiteral("!"));
    }

    // One rule for every model text: the clean text of each hostile one is its own clean
    // text, and the stream's filter gives it whatever the pieces, split anywhere between
    // characters or one character at a time; the chat's final answer is it, trimmed.
    void modelTextInPieces_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("clean");
        for (const HostileModelText::Case &c : HostileModelText::cases())
            QTest::newRow(c.name) << c.raw << c.clean;
    }
    void modelTextInPieces()
    {
        QFETCH(QString, raw);
        QFETCH(QString, clean);
        QCOMPARE(TextSanitize::cleanModelText(raw), clean);
        // Cleaning must change nothing the second time, so removing one tag may not leave a new
        // one formed from the text on either side.
        QCOMPARE(TextSanitize::cleanModelText(clean), clean);
        // Follows the route of a streamed reply: each piece is cleaned on its own, then filtered,
        // and an empty last push gives out whatever was still held.
        const auto streamed = [](const QStringList &pieces) {
            ThinkingFilter f;
            QString out;
            for (const QString &piece : pieces)
                out += f.push(TextSanitize::cleanModelPiece(piece), false);
            return out + f.push(QString(), true);
        };
        // Reads the characters on both sides of at, so it may only be called with at from 1 to
        // size - 1; both loops below keep to that.
        const auto between = [&raw](qsizetype at) { return !(raw.at(at - 1).isHighSurrogate() && raw.at(at).isLowSurrogate()); };
        QStringList single;
        for (qsizetype at = 0; at < raw.size(); ++at) {
            // The low half of a pair joins the piece before it, so a character outside the basic
            // plane arrives whole. The at > 0 test also ensures that there is a piece to join.
            if (at > 0 && !between(at))
                single.last() += raw.at(at);
            else
                single.append(raw.at(at));
        }
        QCOMPARE(streamed(single), clean);
        for (qsizetype at = 1; at < raw.size(); ++at) {
            if (between(at))
                QVERIFY2(streamed({raw.left(at), raw.mid(at)}) == clean, qPrintable(QString::number(at)));
        }
        // When the visible text is empty, cleanAnswer falls back to the words of a thinking block
        // in raw. A case with nothing but such a block would therefore give an answer here
        // although its clean text is empty.
        QCOMPARE(ChatEngine::cleanAnswer(streamed({raw}), raw, QStringLiteral("full")), clean.trimmed());
    }

    // Whatever the pieces a model's text comes in, what the stream has shown after each
    // piece is the start of what the whole text cleans to, and at the end all of it: every
    // text of up to three fragments (tags in their forms, their halves, look-alikes,
    // words) cut once anywhere and cut into single characters, and random texts of up to
    // twelve fragments cut anywhere into random pieces, from a fixed seed.
    void streamShowsWhatTheWholeShows()
    {
        const QStringList fragments = {
            QStringLiteral("<think>"), QStringLiteral("</think>"), QStringLiteral("[Start thinking]"),
            QStringLiteral("[End thinking]"), QStringLiteral("<THINK>"), QStringLiteral("[ end  thinking ]"),
            QStringLiteral("<thi"), QStringLiteral("nk>"), QStringLiteral("</th"), QStringLiteral("[End"),
            QStringLiteral(" thinking]"), QStringLiteral("[Start"), QStringLiteral("<"), QStringLiteral("["),
            QStringLiteral(">"), QStringLiteral("]"), QStringLiteral("a"), QStringLiteral(" "), QStringLiteral("\n")};
        // What went wrong for the text cut at `cuts`; empty when nothing did.
        const auto failure = [](const QString &whole, QList<qsizetype> cuts) -> QString {
            const QString clean = TextSanitize::cleanModelText(whole);
            ThinkingFilter f;
            QString shown;
            qsizetype from = 0;
            // The end of the text is added as a last cut so that the tail is pushed too; the list
            // is taken by value for this, leaving the caller's cuts as they were.
            cuts.append(whole.size());
            for (const qsizetype cut : std::as_const(cuts)) {
                shown += f.push(TextSanitize::cleanModelPiece(whole.mid(from, cut - from)), false);
                from = cut;
                // Checked after each piece and not just at the end, because text already shown
                // cannot be withdrawn.
                if (!clean.startsWith(shown))
                    return QStringLiteral("after %1 characters the stream shows \"%2\"").arg(cut).arg(shown);
            }
            shown += f.push(QString(), true);
            return shown == clean ? QString() : QStringLiteral("the stream ends with \"%1\"").arg(shown);
        };
        // Prints the text, its cuts and the mismatch before returning false, since QVERIFY alone
        // would report only the failed expression.
        const auto verify = [&](const QString &whole, const QList<qsizetype> &cuts) {
            const QString why = failure(whole, cuts);
            if (why.isEmpty())
                return true;
            QStringList at;
            for (const qsizetype cut : cuts)
                at.append(QString::number(cut));
            qWarning().noquote() << "\"" + whole + "\" cut at" << at.join(u',') << "cleans to \""
                                        + TextSanitize::cleanModelText(whole) + "\", but" << why;
            return false;
        };

        const qsizetype n = fragments.size();
        for (qsizetype count = 1; count <= 3; ++count) {
            qsizetype all = 1;
            for (qsizetype k = 0; k < count; ++k)
                all *= n;
            // Reads index as a number in base n, each digit choosing a fragment, so every
            // combination comes up once. With 19 fragments, index 139 gives 139 % 19 = 6 and then
            // 139 / 19 = 7, the two halves of an opening tag. Lengths one to three make 19 + 361 +
            // 6859 = 7239 texts.
            for (qsizetype index = 0; index < all; ++index) {
                QString whole;
                for (qsizetype k = 0, rest = index; k < count; ++k, rest /= n)
                    whole += fragments.at(rest % n);
                QList<qsizetype> single;
                for (qsizetype cut = 1; cut < whole.size(); ++cut) {
                    single.append(cut);
                    QVERIFY(verify(whole, {cut}));
                }
                // For a text of one character the list is empty and the loop above does nothing,
                // so this call is what checks it.
                QVERIFY(verify(whole, single));
            }
        }

        // Halves of tags that a removal joins, most of the time.
        const QStringList halves = {QStringLiteral("[End"),   QStringLiteral(" thinking]"), QStringLiteral("<thi"),
                                    QStringLiteral("nk>"),    QStringLiteral("</thi"),      QStringLiteral("<think>"),
                                    QStringLiteral("</think>"), QStringLiteral("[End thinking]"), QStringLiteral("a")};
        // The fixed seed repeats the same texts on every run, so a failure can be reproduced.
        // Adding, removing or reordering a draw below changes all the texts that follow.
        QRandomGenerator random(94);
        for (int round = 0; round < 40000; ++round) {
            const QStringList &from = round % 2 == 0 ? fragments : halves;
            QString whole;
            // The upper bound is exclusive, so a text has 1 to 12 fragments.
            for (int k = random.bounded(1, 13); k > 0; --k)
                whole += from.at(random.bounded(int(from.size())));
            QList<qsizetype> cuts;
            for (qsizetype at = 1; at < whole.size(); ++at) {
                // Each position inside the text becomes a cut with a chance of one in four, which
                // mixes single characters with longer pieces.
                if (random.bounded(4) == 0)
                    cuts.append(at);
            }
            QVERIFY(verify(whole, cuts));
        }
    }

    // The bracketed tags allow a few blanks inside their brackets, and no more, in the
    // stream as in the clean-up; a text with no tag is never changed.
    void bracketBlanks_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("clean");
        // Built from the constant, so the rows follow the limit if it changes, though their names
        // would not.
        const QString eight(TextSanitize::MaxTagBlanks, u' ');
        QTest::newRow("eight blanks") << "a[" + eight + "Start thinking" + eight + "]x[End thinking]b" << "ab";
        // One blank more than the limit, and the whole text stays, brackets included.
        QTest::newRow("nine blanks") << "a[ " + eight + "Start thinking]x" << "a[ " + eight + "Start thinking]x";
        QTest::newRow("two words apart") << "a[Start  thinking]x" << "a[Start  thinking]x";
        // The filter holds the unfinished tag back to the end, and the last push must return it
        // unchanged.
        QTest::newRow("cut short at the end") << "a [Start thin" << "a [Start thin";
    }
    void bracketBlanks()
    {
        QFETCH(QString, raw);
        QFETCH(QString, clean);
        QCOMPARE(TextSanitize::cleanModelText(raw), clean);
        ThinkingFilter f;
        QString out;
        // The raw characters go straight to the filter, without the piece cleaning used in the
        // tests above, so the filter has to apply the blank limit itself.
        for (const QChar c : raw)
            out += f.push(QString(c), false);
        QCOMPARE(out + f.push(QString(), true), clean);
    }

    void cleanAnswer_data()
    {
        QTest::addColumn<QString>("visible");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("answer");
        QTest::newRow("visible trimmed") << "  Yes.\n" << "<think>x</think>  Yes.\n" << "full" << "Yes.";
        // Nothing was visible, so the answer is taken from inside the block in raw, without the
        // "Thinking Process:" heading that opens it.
        QTest::newRow("all in a thinking block") << "" << "<think>\nThinking Process:\n\nThe answer is 4.</think>\n" << "full"
                                                 << "The answer is 4.";
        QTest::newRow("bracket tags") << "" << "[Start thinking] It is 4. [End thinking]" << "excerpts" << "It is 4.";
        // In library mode the answer ends where a line begins like a source header. The citation
        // inside the first sentence stays.
        QTest::newRow("library echo cut") << "Budget rose [#3].\n[#3] \"Q3 review\" (2024-01-01)\nNotes:" << "" << "library"
                                          << "Budget rose [#3].";
        QTest::newRow("library passages cut") << "Yes [#2].\n  Transcript passages:\n[00:01] x" << "" << "library" << "Yes [#2].";
        // The echo is at the very start, and cutting there would leave no answer at all, so the
        // text is kept whole.
        QTest::newRow("library starting with a header stays") << "[#3] \"Q3\" (2024)\nmore" << "" << "library"
                                                               << "[#3] \"Q3\" (2024)\nmore";
        // The same heading that ends a library answer is ordinary text in the other modes.
        QTest::newRow("full never cut") << "Yes [#2].\nTranscript passages:\nx" << "" << "full"
                                        << "Yes [#2].\nTranscript passages:\nx";
        QTest::newRow("excerpts never cut") << "A\n<recordings>\nB" << "" << "excerpts" << "A\n<recordings>\nB";
        QTest::newRow("nothing") << "" << "  \n" << "full" << "";
        // Cleaned as a summary is: stray tags, U+FFFD and control characters other than
        // line breaks and tabs go.
        QTest::newRow("stray tags, controls, replacement characters")
            << QStringLiteral("Yes\u0000, it\u0007 is</think> 4\uFFFD.\n\t- a\u001B")
            << "" << "full" << "Yes, it is 4.\n\t- a";
        QTest::newRow("thinking block with controls")
            << "" << QStringLiteral("<think>\u0001It is\u0000 4.</think>") << "full" << "It is 4.";
    }
    void cleanAnswer()
    {
        QFETCH(QString, visible);
        QFETCH(QString, raw);
        QFETCH(QString, mode);
        QFETCH(QString, answer);
        QCOMPARE(ChatEngine::cleanAnswer(visible, raw, mode), answer);
    }

    void removeThinkingBlocks()
    {
        // The first block spans a line break and takes the blanks after it along, whereas the
        // streaming filter keeps such blanks. The second is never closed and is removed to the end
        // of the text.
        QCOMPARE(ChatEngine::removeThinkingBlocks(QStringLiteral("a<think>x\ny</think>  b[start thinking]z")),
                 QStringLiteral("ab"));
    }
};

// Runs the tests with a core application and no GUI. The moc include after it is needed because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestChatRules)
#include "tst_chat_rules.moc"
