// The transcript rules fed values no engine gives today: times that are not a
// number or infinite, the largest speaker numbers, budgets and token counts.
// Each gives a bounded, sensible answer (the fuzz target fuzz_transcript runs
// the same rules under the undefined-behaviour sanitizer).
#include <QtTest>

#include <functional>
#include <limits>

#include "Processing/ChatPrompt.h"
#include "Processing/LoopRepair.h"
#include "Processing/SegmentMerge.h"
#include "Processing/SpeakerAssign.h"
#include "Processing/SpeakerBudget.h"
#include "Processing/SummaryText.h"
#include "Processing/TranscriptQuality.h"
#include "Processing/TranscriptRetriever.h"

using Rule = std::function<QString()>;
// Registers the function type with Qt's meta-type system, so that addColumn and QFETCH can carry a
// Rule through the data table as a cell.
Q_DECLARE_METATYPE(Rule)

namespace {

// Comparing NaN with <, <=, > or >= is false, so a limit check lets it through or stops it
// depending on which way round the check is written.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int kIntMax = std::numeric_limits<int>::max();
// The cast comes before the shift, which keeps products such as 8 * kGiB in 64 bits; 8 GiB does
// not fit an int.
constexpr quint64 kGiB = quint64(1) << 30;

// Sets the times and the text; everything else in the segment keeps its default.
TranscriptionSegment seg(double start, double end, const QString &text)
{
    TranscriptionSegment s;
    s.startTime = start;
    s.endTime = end;
    s.text = text;
    return s;
}

// The word "budget" stands in the first passage alone, so a query for it hits one passage, while
// "zzz" hits none.
QList<RetrievalSegment> passages()
{
    return {{0.0, 1.0, QStringLiteral("alpha budget"), {}},
            {1.0, 2.0, QStringLiteral("beta"), {}},
            {2.0, 3.0, QStringLiteral("gamma"), {}}};
}

// Every count the largest an int holds.
int hugeCount(const QString &)
{
    // Adding anything positive to this count overflows an int, which is undefined behaviour, so a
    // rule that sums counts has to guard the sum.
    return kIntMax;
}

QString timestamp(double seconds)
{
    return TranscriptRetriever::formatTimestamp(seconds);
}

QString excerpts(const QString &query, int budget, int window)
{
    // Line breaks become bars so that the whole result fits one literal in the table.
    return TranscriptRetriever(passages()).buildExcerpts(query, budget, {}, window).replace(u'\n', u'|');
}

// Mode, message roles and prompt size of a question whose every text counts as
// the largest int: nothing fits, so no history and no passages are taken.
QString assembleHuge()
{
    ChatRequest request;
    request.systemPrompt = ChatPrompt::singleRecordingPrompt();
    request.transcript = QStringLiteral("alpha budget beta gamma");
    request.segments = passages();
    request.historyRoles = {QStringLiteral("user"), QStringLiteral("assistant")};
    request.historyContents = {QStringLiteral("earlier"), QStringLiteral("answer")};
    request.question = QStringLiteral("budget?");
    // A fresh cache for the call, so no count from an earlier assembly can take part.
    ChatPrompt::SystemCache cache;
    const ChatPrompt::Assembly a = ChatPrompt::assemble(request, 8192, hugeCount, cache);
    QStringList roles;
    for (const LlamaMessage &m : a.messages)
        roles.append(m.role);
    // The first message is the system message. "alpha" comes from the first passage and the
    // transcript, so finding it there means recording text was taken into the prompt.
    const bool noPassages = !a.messages.front().content.contains(QStringLiteral("alpha"));
    // The first arg() call fills %1 to %3 in one pass and the second fills %4, where the
    // comparison prints as 1 or 0.
    return QStringLiteral("%1 %2 passages=%3 prompt>ceiling=%4")
        .arg(a.mode, roles.join(u','), noPassages ? QStringLiteral("none") : QStringLiteral("some"))
        .arg(a.promptTokens > 8192);
}

// The text is nine characters long with two sentences, and the bars show where it was cut.
QString chunks(int maxTokens, const SummaryText::TokenCounter &count)
{
    return SummaryText::splitIntoChunks(QStringLiteral("a b. c d."), maxTokens, count).join(u'|');
}

QString clusters(const QList<DiarizationTurn> &turns)
{
    // Two segments of 30 s each, so a turn of 0 to 30 covers exactly the first and one of 30 to 60
    // exactly the second.
    const QList<TranscriptionSegment> segments{seg(0, 30, QStringLiteral("one")), seg(30, 60, QStringLiteral("two"))};
    int speakers = 0;
    int folded = 0;
    const QStringList labels = SpeakerAssign::assignClusters(segments, {}, turns, {}, &speakers, &folded);
    return labels.join(u',') + QStringLiteral(" count=%1").arg(speakers);
}

// The stretches a loop repair decodes again stay within the audio; the loop ends
// at the edge time.
QString repairedStretches(double loopEnd)
{
    // Three equal "yes" lines form the loop. The edge time is both the end of the third and the
    // start of the line after it, so both neighbours of that border carry the odd value.
    QList<TranscriptionSegment> segments{seg(0, 1, QStringLiteral("intro")), seg(1, 2, QStringLiteral("yes")),
                                         seg(2, 3, QStringLiteral("yes")), seg(3, loopEnd, QStringLiteral("yes")),
                                         seg(loopEnd, 5, QStringLiteral("one")), seg(5, 6, QStringLiteral("two")),
                                         seg(6, 7, QStringLiteral("three")), seg(7, 8, QStringLiteral("end"))};
    QStringList texts;
    for (const TranscriptionSegment &s : std::as_const(segments))
        texts.append(s.text);
    // Nine seconds at 16000 samples each, 144000 in all; the last segment ends at 8 s, inside the
    // audio.
    const qint64 samples = 16000 * 9;
    QStringList stretches;
    // The first callback stands in for the decoder: it records the sample range asked for and
    // reports success, but leaves both output lists untouched.
    LoopRepair::repair(
        segments, texts, samples,
        [&](qint64 start, qint64 end, QList<TranscriptionSegment> *, QStringList *) {
            stretches.append(QStringLiteral("%1-%2").arg(start).arg(end));
            return true;
        },
        [] { return false; });
    return stretches.join(u',') + QStringLiteral(" segments=%1").arg(segments.size());
}

QString plan(double seconds, quint64 memory)
{
    const SpeakerBudget::Plan p = SpeakerBudget::planFor(seconds, memory);
    // arg() writes a double with six significant digits, so the step appears as 0.1 or 0.5; the
    // two flags appear as 1 or 0.
    return QStringLiteral("fits=%1 step=%2 wait=%3")
        .arg(p.fits)
        .arg(double(p.step))
        .arg(SpeakerBudget::waitForTranscript(seconds, memory));
}

} // namespace

// Qt Test pairs the slots by name: edgeValues runs once for each row that edgeValues_data adds.
class TestTranscriptEdges : public QObject
{
    Q_OBJECT

private slots:
    void edgeValues_data();
    void edgeValues();
};

void TestTranscriptEdges::edgeValues_data()
{
    // The cell holds a function, not its result. The rule therefore runs inside edgeValues while
    // its row is current, and a failure or crash is reported under that row's name.
    QTest::addColumn<Rule>("rule");
    QTest::addColumn<QString>("expected");

    QTest::newRow("timestamp of NaN") << Rule([] { return timestamp(kNaN); }) << "00:00";
    QTest::newRow("timestamp of -inf") << Rule([] { return timestamp(-kInf); }) << "00:00";
    // Endless time is cut to 1,000,000,000 s: 277777 h is 999,997,200 s, and 46 min 40 s adds the
    // other 2,800. The largest double meets the same bound.
    QTest::newRow("timestamp of +inf") << Rule([] { return timestamp(kInf); }) << "277777:46:40";
    QTest::newRow("timestamp of the largest double")
        << Rule([] { return timestamp(std::numeric_limits<double>::max()); }) << "277777:46:40";

    const QString all = QStringLiteral("[00:00] alpha budget|[00:01] beta|[00:02] gamma");
    // The first passage is the hit; the other two are there because the window reaches them.
    QTest::newRow("passages, window and budget INT_MAX")
        << Rule([] { return excerpts(QStringLiteral("budget"), kIntMax, kIntMax); }) << all;
    // No passage matches "zzz", yet the answer is not empty: passages spread over the recording
    // are taken instead, here all three.
    QTest::newRow("spread passages, window INT_MAX")
        << Rule([] { return excerpts(QStringLiteral("zzz"), kIntMax, kIntMax); }) << all;
    // A negative window acts like none at all: the hit stays and brings no neighbours.
    QTest::newRow("passages, window INT_MIN")
        << Rule([] { return excerpts(QStringLiteral("budget"), kIntMax, std::numeric_limits<int>::min()); })
        << "[00:00] alpha budget";

    // With the history kept, the roles would read system,user,assistant,user. The last flag shows
    // that the total did not wrap round to a negative number, which would be below the ceiling.
    QTest::newRow("chat prompt, every count INT_MAX")
        << Rule(assembleHuge) << "excerpts system,user passages=none prompt>ceiling=1";

    // No piece can get under the budget of 10, so the split must stop by itself once there is
    // nothing smaller to cut. The full stops come away from their letters, so it cuts finer than
    // at spaces.
    QTest::newRow("summary chunks, every count INT_MAX") << Rule([] { return chunks(10, hugeCount); }) << "a|b|.|c|d|.";
    QTest::newRow("summary chunks, budget INT_MAX")
        << Rule([] { return chunks(kIntMax, [](const QString &t) { return int(t.size()); }); }) << "a b. c d.";
    // 1024 is the floor of the budget: a reply as large as the whole ceiling leaves nothing over,
    // and the result still does not go below it.
    QTest::newRow("chunk budget, reply INT_MAX")
        << Rule([] { return QString::number(SummaryText::chunkBudget(kIntMax, kIntMax)); }) << "1024";
    // Taking 256 from the smallest int would overflow, so the subtraction has to be guarded or
    // made in a wider type.
    QTest::newRow("chunk budget, ceiling INT_MIN")
        << Rule([] { return QString::number(SummaryText::chunkBudget(std::numeric_limits<int>::min(), 256)); })
        << "1024";

    // Labels follow the order in which speakers are first heard, not their numbers: INT_MAX speaks
    // first and becomes speaker_1, though INT_MAX - 1 is the smaller.
    QTest::newRow("speakers INT_MAX and INT_MAX - 1")
        << Rule([] { return clusters({{0, 30, kIntMax}, {30, 60, kIntMax - 1}}); }) << "speaker_1,speaker_2 count=2";
    // The middle turn, from 0 to infinity, covers both segments and names them both. The turns
    // with a NaN end win nothing and do not add to the count.
    QTest::newRow("turns with NaN and infinite times")
        << Rule([] { return clusters({{kNaN, kNaN, 0}, {0, kInf, 1}, {-kInf, kNaN, 2}}); })
        << "speaker_1,speaker_1 count=1";

    // The stretch starts at the first "yes", 1 s or sample 16000, and its infinite end is cut to
    // the 144000 samples there are. Eight segments become six, as three equal lines shrink to one.
    QTest::newRow("loop repair, loop ends at +inf") << Rule([] { return repairedStretches(kInf); })
                                                    << "16000-144000 segments=6";
    // Nothing is decoded again, hence the empty text before the space, but the loop is still
    // folded from eight segments to six.
    QTest::newRow("loop repair, loop ends at NaN") << Rule([] { return repairedStretches(kNaN); })
                                                   << " segments=6";

    QTest::newRow("speaker memory, +inf seconds") << Rule([] { return plan(kInf, 8 * kGiB); })
                                                  << "fits=0 step=0.5 wait=1";
    // NaN goes the opposite way to infinity: the plan fits, with the smaller step and no wait.
    QTest::newRow("speaker memory, NaN seconds") << Rule([] { return plan(kNaN, 8 * kGiB); })
                                                 << "fits=1 step=0.1 wait=0";

    // Eleven characters are too few for endless speech. With NaN in the next row no limit counts
    // as missed, so the reason stays empty.
    QTest::newRow("quality, +inf speech seconds") << Rule([] {
        return TranscriptQuality::assess({seg(0, 1, QStringLiteral("hello there"))}, kInf).reason;
    }) << "too_little_text";
    QTest::newRow("quality, NaN speech seconds") << Rule([] {
        return TranscriptQuality::assess({seg(0, 1, QStringLiteral("hello there"))}, kNaN).reason;
    }) << "";
    // The gap between the two is NaN, which must not pass for a short one. The texts alone would
    // allow a join, as "and so" does not end a sentence.
    QTest::newRow("fragments with NaN times stay apart") << Rule([] {
        QList<TranscriptionSegment> segments{seg(0, kNaN, QStringLiteral("and so")), seg(kNaN, 2, QStringLiteral("we go"))};
        SegmentMerge::mergeFragments(segments, nullptr);
        return QString::number(segments.size());
    }) << "2";
}

void TestTranscriptEdges::edgeValues()
{
    QFETCH(Rule, rule);
    QFETCH(QString, expected);
    // The rule is called here, once for the row.
    QCOMPARE(rule(), expected);
}

// Starts the test with a QCoreApplication, so it needs no display. The .moc file is included
// because a Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestTranscriptEdges)
#include "tst_transcriptedges.moc"
