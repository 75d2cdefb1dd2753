// The rules that put speakers on a transcript and size the comparison of voice
// samples, on tables of fixture envelopes, segments and turns.

#include <QtTest>

#include <limits>

#include "Audio/LoudnessEnvelope.h"
#include "Processing/SpeakerAssign.h"
#include "Processing/SpeakerBudget.h"
#include "Storage/DiarizationRecords.h"

#include <tuple>

using Turns = QList<DiarizationTurn>;
using Segments = QList<TranscriptionSegment>;

namespace {

// A segment whose words are its space-separated pieces, spread over its span.
TranscriptionSegment seg(double start, double end, const QString &text = QString())
{
    TranscriptionSegment s;
    s.startTime = start;
    s.endTime = end;
    s.text = text;
    // Empty text gives no pieces, so the segment has no words and the division by the number of
    // pieces below is never reached. "a b c d" over 0 to 4 s gives four words of 1 s.
    const QStringList pieces = text.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const double step = (end - start) / pieces.size();
        s.words.append({start + i * step, start + (i + 1) * step, pieces.at(i)});
    }
    return s;
}

// "w1 w2 … wn"
QString words(int n)
{
    QStringList list;
    for (int i = 1; i <= n; ++i)
        list.append(QStringLiteral("w%1").arg(i));
    return list.join(u' ');
}

DiarizationTurn turn(double start, double end, int speaker)
{
    return {start, end, speaker};
}

// Two-channel values of 20 ms windows: a background level, then each
// (first window, end window, mic, system) span over it.
using Span = std::tuple<int, int, float, float>;
// Values are interleaved, microphone at 2k and system at 2k + 1. Window 50 starts at 50 × 0.02 = 1
// s, so 100 windows cover 2 s. A span must end within the given number of windows.
QList<float> levels(int windows, float mic, float sys, const QList<Span> &spans = {})
{
    QList<float> values;
    for (int k = 0; k < windows; ++k)
        values << mic << sys;
    // Spans are written in order, so where two overlap the later one wins.
    for (const auto &[from, to, spanMic, spanSys] : spans) {
        for (int k = from; k < to; ++k) {
            values[2 * k] = spanMic;
            values[2 * k + 1] = spanSys;
        }
    }
    return values;
}

// "start-end|text|label" of each segment.
QStringList describe(const Segments &segments, const QStringList &labels)
{
    // A segment that has no label shows "?", which keeps a label list that is too short apart from
    // one padded with empty labels.
    QStringList out;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const TranscriptionSegment &s = segments.at(i);
        out.append(QStringLiteral("%1-%2|%3|%4")
                       .arg(s.startTime)
                       .arg(s.endTime)
                       .arg(s.text, i < labels.size() ? labels.at(i) : QStringLiteral("?")));
    }
    return out;
}

} // namespace

// There is no shared state: each function builds its own input, and each one with a _data partner
// runs once per row of that table.
class TestSpeakerRules : public QObject
{
    Q_OBJECT

private slots:
    void recordDefaults();

    void budgetTable_data();
    void budgetTable();
    void budgetLimits();
    void waitForTranscript();

    void meOthers_data();
    void meOthers();

    void splitAtSpeakerChanges_data();
    void splitAtSpeakerChanges();

    void assignClusters_data();
    void assignClusters();

    void secondSpeakerPlausible_data();
    void secondSpeakerPlausible();
};

// Fixes what a record holds before anyone fills it in, so a change of default shows up here.
// Speaker -1 is the value that the rows further down use for a turn of nobody.
void TestSpeakerRules::recordDefaults()
{
    const DiarizationTurn t;
    QCOMPARE(t.start, 0.0);
    QCOMPARE(t.end, 0.0);
    QCOMPARE(t.speaker, -1);
    const DiarizationConfig c;
    QCOMPARE(c.threshold, 1.0f);
    QVERIFY(c.numSpeakers <= 0 && c.threads <= 0);
    QVERIFY(c.segmentationModel.isEmpty() && c.embeddingModel.isEmpty() && c.ffmpegPath.isEmpty());
    QVERIFY(!c.forceTwoWhenOne);
    // The turn list needs a valid meta-type to travel in a QVariant or a queued signal.
    QVERIFY(QMetaType::fromType<QList<DiarizationTurn>>().isValid());
}

void TestSpeakerRules::budgetTable_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QList<quint64>>("bytes"); // at 0.1, 0.2, 0.3, 0.5
    QTest::addColumn<float>("step");

    QTest::newRow("10 minutes") << 600.0 << QList<quint64>{12952799, 3236399, 1437599, 516960} << 0.1f;
    QTest::newRow("1 hour") << 3600.0 << QList<quint64>{466516786, 116618396, 51825595, 18653760} << 0.1f;
    // 1866153544 bytes at 0.1 are over the budget and 466516786 at 0.2 are within it. The second
    // figure equals that of one hour at 0.1, as twice the length at twice the step gives the same
    // size.
    QTest::newRow("2 hours") << 7200.0 << QList<quint64>{1866153544, 466516786, 207331183, 74632320} << 0.2f;
    QTest::newRow("4 hours") << 14400.0
                             << QList<quint64>{7464786977, 1866153544, 829382334, 298563840} << 0.3f;
    // Even 0.3 needs 3317644536 bytes, so only the coarsest step is left.
    QTest::newRow("8 hours") << 28800.0
                             << QList<quint64>{29859493510, 7464786977, 3317644536, 1194324480} << 0.5f;
}

void TestSpeakerRules::budgetTable()
{
    QFETCH(double, seconds);
    QFETCH(QList<quint64>, bytes);
    QFETCH(float, step);

    const float steps[] = {0.1f, 0.2f, 0.3f, 0.5f};
    // The order of the steps must match the order of the figures in the table's bytes column.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(SpeakerBudget::clusteringBytes(seconds, steps[i]), bytes.at(i));
    // A memory of 0 stands for unknown and gives the full budget, so the planned step depends on
    // the length alone.
    const SpeakerBudget::Plan plan = SpeakerBudget::planFor(seconds, 0);
    QVERIFY(plan.fits);
    QCOMPARE(plan.step, step);
    QCOMPARE(plan.bytes, SpeakerBudget::clusteringBytes(seconds, step));
}

void TestSpeakerRules::budgetLimits()
{
    // Unknown memory gives the upper limit, 1.5 GiB. With 2 GiB the budget is two fifths of the
    // memory, 858993459 bytes, and with 64 GiB two fifths would be 25.6 GiB, so the limit applies
    // again.
    QCOMPARE(SpeakerBudget::clusteringBudget(0), quint64(1610612736));
    QCOMPARE(SpeakerBudget::clusteringBudget(2ULL << 30), quint64(858993459));
    QCOMPARE(SpeakerBudget::clusteringBudget(64ULL << 30), quint64(1610612736));

    // No audio still gives a valid plan: the finest step and nothing to store.
    const SpeakerBudget::Plan empty = SpeakerBudget::planFor(0, 0);
    QVERIFY(empty.fits);
    QCOMPARE(empty.step, 0.1f);
    QCOMPARE(empty.bytes, quint64(0));
    // Audio this short yields no pair to compare. The figure must come out as 0 and not wrap below
    // zero in the unsigned type.
    QCOMPARE(SpeakerBudget::clusteringBytes(0.2, 0.1f), quint64(0));

    // One second separates the longest audio that fits from the first that doesn't. By n × (n − 1)
    // × 4, 33445 s gives n = 20067 and 1610657688 bytes, just above the limit of 1610612736.
    const SpeakerBudget::Plan longest = SpeakerBudget::planFor(33444, 0);
    QVERIFY(longest.fits);
    QCOMPARE(longest.step, 0.5f);
    const SpeakerBudget::Plan tooLong = SpeakerBudget::planFor(33445, 0);
    QVERIFY(!tooLong.fits);
    // A plan that doesn't fit still carries the coarsest step and its size, so a caller can tell
    // how much would be needed.
    QCOMPARE(tooLong.step, 0.5f);
    QCOMPARE(tooLong.bytes, SpeakerBudget::clusteringBytes(33445, 0.5f));

    // A smaller memory figure plans a coarser step for the same audio.
    QCOMPARE(SpeakerBudget::planFor(3600, 1ULL << 30).step, 0.2f);
    // No absurd length may wrap around into a figure that fits.
    QVERIFY(!SpeakerBudget::planFor(1e12, 0).fits);
}

void TestSpeakerRules::waitForTranscript()
{
    // Unknown memory never holds speaker identification back.
    QVERIFY(!SpeakerBudget::waitForTranscript(8 * 3600, 0));
    // With no audio there is nothing to wait for, even with little memory.
    QVERIFY(!SpeakerBudget::waitForTranscript(0, 1ULL << 30));
    // One hour needs about 2.49e9 bytes beside the transcription.
    QVERIFY(!SpeakerBudget::waitForTranscript(3600, 4ULL << 30));
    // 2 GiB are about 2.15e9 bytes, less than the hour needs, while the 4 GiB above are about
    // 4.29e9 and leave room for both.
    QVERIFY(SpeakerBudget::waitForTranscript(3600, 2ULL << 30));
}

// Codes are 0 for the microphone side, 1 for the system side and -1 for undecided. An undecided
// segment takes the code of the decided one before it or, failing that, of the next one.
void TestSpeakerRules::meOthers_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<QList<float>>("values");
    QTest::addColumn<Segments>("segments");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QList<float>>("analysis"); // mic floor, system floor, coupling; empty: untouched

    const QList<float> meThenOthers = levels(100, 0.001f, 0.001f,
                                             {{0, 50, 0.1f, 0.001f}, {50, 100, 0.001f, 0.1f}});
    QTest::newRow("one channel") << 1 << QList<float>(100, 0.1f) << Segments{seg(0, 1)}
                                 << QList<int>{-1} << QList<float>{};
    // One value is less than a whole two-channel window, so there is nothing to judge and the
    // analysis stays untouched.
    QTest::newRow("single value") << 2 << QList<float>{0.1f} << Segments{seg(0, 1), seg(1, 2)}
                                  << QList<int>{-1, -1} << QList<float>{};
    QTest::newRow("no segments") << 2 << meThenOthers << Segments{} << QList<int>{}
                                 << QList<float>{};
    // The envelope ends at 2 s, so the segment at 2.5 s has no windows of its own. The coupling is
    // the microphone level over the system level while the system is loud: 0.001 / 0.1 = 0.01.
    QTest::newRow("me, others, late segment takes its neighbour's code")
        << 2 << meThenOthers << Segments{seg(0, 1), seg(1, 2), seg(2.5, 3)} << QList<int>{0, 1, 1}
        << QList<float>{0.001f, 0.001f, 0.01f};
    // Up to 0.9 s both channels stay at their background level, so nothing in the first segment
    // counts for either side.
    QTest::newRow("undecided first segment takes the next code")
        << 2 << levels(100, 0.001f, 0, {{50, 100, 0.1f, 0}})
        << Segments{seg(0, 0.9), seg(1, 2)} << QList<int>{0, 0} << QList<float>{};
    // From 0.8 to 1.2 s there are ten windows of microphone sound and ten of system sound.
    QTest::newRow("a tie goes to the system side")
        << 2 << meThenOthers << Segments{seg(0.8, 1.2)} << QList<int>{1} << QList<float>{};

    // The user talks loudly at first; later the microphone picks up a little
    // while the system is loud.
    const QList<Span> quietMic = {{0, 60, 0.05f, 0.001f}, {60, 80, 0.0001f, 0.2f}, {80, 100, 0.01f, 0.2f}};
    // The last segment has the microphone at 0.01 against 0.2, a twentieth of the system level,
    // and still goes to the system. The coupling comes from the quietest stretch: 0.0001 / 0.2 =
    // 0.0005.
    QTest::newRow("quiet microphone under loud system sound")
        << 2 << levels(100, 0, 0, quietMic) << Segments{seg(0, 1.2), seg(1.2, 1.6), seg(1.6, 2)}
        << QList<int>{0, 1, 1} << QList<float>{0.0001f, 0.001f, 0.0005f};
    // The microphone is at 0.01 as before, but the system only at 0.05. A fifth of the system
    // level is enough for the microphone side to win.
    QTest::newRow("quiet microphone under moderate system sound")
        << 2 << levels(100, 0, 0, {{0, 60, 0.05f, 0.001f}, {60, 80, 0.0001f, 0.2f}, {80, 100, 0.01f, 0.05f}})
        << Segments{seg(0, 1.2), seg(1.6, 2)} << QList<int>{0, 0} << QList<float>{};

    // Without system sound the microphone only has to clear its own floor; the
    // odd last value is no window.
    QList<float> oddTail = levels(50, 0.001f, 0, {{0, 10, 0.01f, 0}});
    oddTail << 1.0f;
    // Only the first segment is decided by its own windows. The second lies at background level
    // and the third past the end, so both take its code. A silent system channel gets a floor of
    // 0.00001, not 0.
    QTest::newRow("silent system, odd last value ignored")
        << 2 << oddTail << Segments{seg(0, 0.2), seg(0.3, 0.9), seg(1.0, 1.1)}
        << QList<int>{0, 0, 0} << QList<float>{0.001f, 0.00001f, 0};
    // The same envelope without the loud segment: no neighbour has a code to pass on. The floors
    // are still measured, since there were windows to measure.
    QTest::newRow("nothing decided stays undecided")
        << 2 << oddTail << Segments{seg(0.3, 0.9), seg(1.0, 1.1)} << QList<int>{-1, -1}
        << QList<float>{0.001f, 0.00001f, 0};
}

void TestSpeakerRules::meOthers()
{
    QFETCH(int, channels);
    QFETCH(QList<float>, values);
    QFETCH(Segments, segments);
    QFETCH(QList<int>, codes);
    QFETCH(QList<float>, analysis);

    LoudnessEnvelope envelope;
    envelope.channels = channels;
    envelope.values.assign(values.cbegin(), values.cend());
    // Preset to a value no measurement gives, so the checks below can tell an untouched analysis
    // from a filled one.
    SpeakerAssign::Analysis found{-1, -1, -1};
    QCOMPARE(SpeakerAssign::assignMeOthers(envelope, segments, &found), codes);
    // The analysis is optional, and leaving it out must not change the codes.
    QCOMPARE(SpeakerAssign::assignMeOthers(envelope, segments, nullptr), codes);
    // An empty analysis column means untouched only where the codes are empty or undecided. Where
    // the codes are decided, it just leaves the floors unchecked.
    if (analysis.isEmpty() && (codes.isEmpty() || codes.first() == -1)) {
        QCOMPARE(found.micFloor, -1.0f);
        QCOMPARE(found.echoCoupling, -1.0f);
    } else if (!analysis.isEmpty()) {
        QCOMPARE(found.micFloor, analysis.at(0));
        QCOMPARE(found.systemFloor, analysis.at(1));
        QCOMPARE(found.echoCoupling, analysis.at(2));
    }
}

// Each row gives the pieces after the split, the index of the segment each piece came from, and
// the number of cuts. Words are spread evenly, so turn times can be matched to words by hand.
void TestSpeakerRules::splitAtSpeakerChanges_data()
{
    QTest::addColumn<Segments>("segments");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<Turns>("turns");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QList<int>>("origin");
    QTest::addColumn<int>("splits");

    const Segments abcd = {seg(0, 4, QStringLiteral("a b c d"))};
    const Turns twoSpeakers = {turn(0, 2, 0), turn(2, 4, 1)};
    const QStringList whole = {QStringLiteral("0-4|a b c d|others")};
    const QStringList others = {QStringLiteral("others")};

    QTest::newRow("no turns") << abcd << others << Turns{} << whole << QList<int>{0} << 0;
    QTest::newRow("me is never split")
        << abcd << QStringList{QStringLiteral("me")} << twoSpeakers
        << QStringList{QStringLiteral("0-4|a b c d|me")} << QList<int>{0} << 0;
    // A cut can fall only between words, so a single word stays whole even with two speakers in
    // it.
    QTest::newRow("one word")
        << Segments{seg(0, 4, QStringLiteral("a"))} << others << twoSpeakers
        << QStringList{QStringLiteral("0-4|a|others")} << QList<int>{0} << 0;
    // The turn at 5 s lies outside the segment and the one of speaker -1 is nobody's, which leaves
    // a single speaker.
    QTest::newRow("one overlapping turn")
        << abcd << others << Turns{turn(0, 2, 0), turn(5, 6, 1), turn(1, 3, -1)} << whole
        << QList<int>{0} << 0;
    QTest::newRow("two turns of one speaker")
        << abcd << others << Turns{turn(0, 2, 1), turn(2, 4, 1)} << whole << QList<int>{0} << 0;
    // One label is given for two segments, so the second is padded with an empty one. Both halves
    // of the cut segment keep its label and its index 0.
    QTest::newRow("two speakers, labels padded")
        << Segments{abcd.first(), seg(5, 6, QStringLiteral("e f"))} << others
        << Turns{turn(0, 2, 0), turn(2, 4, 1), turn(5, 6, 1)}
        << QStringList{QStringLiteral("0-2|a b|others"), QStringLiteral("2-4|c d|others"),
                       QStringLiteral("5-6|e f|")}
        << QList<int>{0, 0, 1} << 1;
    // "b" and "c" lie between the turns and stay with speaker 0, so the cut falls at 3 s. The run
    // of "d" lasts exactly 1 s, the least length passed to the call, so the limit itself is long
    // enough.
    QTest::newRow("words between turns take the speaker before; a 1 s run stands")
        << abcd << others << Turns{turn(0, 1, 0), turn(3, 4, 1)}
        << QStringList{QStringLiteral("0-3|a b c|others"), QStringLiteral("3-4|d|others")}
        << QList<int>{0, 0} << 1;

    // Words of 0.6 s each.
    const Segments ten = {seg(0, 6, words(10))};
    // w6 alone lasts 0.6 s, under the 1 s limit, and joins speaker 0. w7 is speaker 0 again, so w1
    // to w7 form one run up to 4.2 s and only the change to speaker 2 makes a cut.
    QTest::newRow("short run folded into the run before")
        << ten << others << Turns{turn(0, 3, 0), turn(3, 3.6, 1), turn(3.6, 4.2, 0), turn(4.2, 6, 2)}
        << QStringList{QStringLiteral("0-4.2|w1 w2 w3 w4 w5 w6 w7|others"),
                       QStringLiteral("4.2-6|w8 w9 w10|others")}
        << QList<int>{0, 0} << 1;
    // The first run has none before it, so w1 joins the run that follows and the piece starts at
    // 0.
    QTest::newRow("short first run folded into the second")
        << ten << others << Turns{turn(0, 0.6, 1), turn(0.6, 3, 0), turn(3, 6, 2)}
        << QStringList{QStringLiteral("0-3|w1 w2 w3 w4 w5|others"),
                       QStringLiteral("3-6|w6 w7 w8 w9 w10|others")}
        << QList<int>{0, 0} << 1;
    // Once w6 is folded, both sides belong to speaker 0 and there is no change left to cut at.
    QTest::newRow("only short changes leave it whole")
        << ten << others << Turns{turn(0, 3, 0), turn(3, 3.6, 1), turn(3.6, 6, 0)}
        << QStringList{QStringLiteral("0-6|%1|others").arg(words(10))} << QList<int>{0} << 0;
}

void TestSpeakerRules::splitAtSpeakerChanges()
{
    QFETCH(Segments, segments);
    QFETCH(QStringList, labels);
    QFETCH(Turns, turns);
    QFETCH(QStringList, expected);
    QFETCH(QList<int>, origin);
    QFETCH(int, splits);

    // Starts with a wrong entry, so the comparison fails if the call appends to the list instead
    // of replacing it.
    QList<int> foundOrigin{42};
    // Segments and labels are changed in place, and the return value is the number of cuts. The
    // 1.0 is the shortest run in seconds that may stand alone.
    QCOMPARE(SpeakerAssign::splitAtSpeakerChanges(segments, labels, turns, 1.0, &foundOrigin), splits);
    QCOMPARE(labels.size(), segments.size());
    QCOMPARE(describe(segments, labels), expected);
    QCOMPARE(foundOrigin, origin);
    // Each piece must cover its own words. The 1e-9 allows for rounding, since word times are sums
    // of steps such as 0.6. Rows need text in each segment, or first() and last() would have no
    // word to return.
    for (const TranscriptionSegment &s : std::as_const(segments)) {
        QCOMPARE(s.words.first().startTime >= s.startTime - 1e-9, true);
        QCOMPARE(s.words.last().endTime <= s.endTime + 1e-9, true);
    }
}

// Clusters are the speaker numbers of the turns; labels count from speaker_1. The last two columns
// are the number of speakers kept and the number of clusters folded away.
void TestSpeakerRules::assignClusters_data()
{
    QTest::addColumn<Segments>("segments");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<Turns>("turns");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("speakers");
    QTest::addColumn<int>("folded");

    const QString me = QStringLiteral("me");
    const QString x = QStringLiteral("x");
    auto sp = [](int n) { return QStringLiteral("speaker_%1").arg(n); };

    QTest::newRow("no turns keeps the labels, padded")
        << Segments{seg(0, 1), seg(1, 2)} << QStringList{me} << Turns{} << QStringList{me, QString()}
        << 0 << 0;
    QTest::newRow("me keeps its label")
        << Segments{seg(0, 10), seg(10, 20)} << QStringList{me, x}
        << Turns{turn(0, 20, 0)} << QStringList{me, sp(1)} << 1 << 0;
    // The first segment shares 4 s with cluster 1 and 6 s with cluster 0, so it goes to 0. The
    // second starts 1.0 s after that turn ends and still takes it. The turn of speaker -1 covers
    // everything and counts for nothing.
    QTest::newRow("most overlap wins; 1.0 s from a turn takes its speaker")
        << Segments{seg(0, 10), seg(11, 12)} << QStringList{x, x}
        << Turns{turn(0, 4, 1), turn(4, 10, 0), turn(-1, 20, -1)} << QStringList{sp(1), sp(1)} << 1 << 0;
    // A hundredth of a second past the 1.0 s limit, so no turn is near enough and the label stays
    // as given.
    QTest::newRow("1.01 s from a turn keeps its label")
        << Segments{seg(0, 10), seg(11.01, 12)} << QStringList{x, x} << Turns{turn(0, 10, 0)}
        << QStringList{sp(1), x} << 1 << 0;
    QTest::newRow("largest kept under the least talk time")
        << Segments{seg(0, 3)} << QStringList{x} << Turns{turn(0, 3, 0)} << QStringList{sp(1)} << 1 << 0;
    // Folding goes by position, not by size: the last segment becomes speaker_2 like its
    // neighbour, although speaker_1 talks far longer.
    QTest::newRow("25 s of 1000 kept, 6 s folded into the segment before")
        << Segments{seg(0, 969), seg(969, 994), seg(994, 1000)} << QStringList{}
        << Turns{turn(0, 969, 0), turn(969, 994, 1), turn(994, 1000, 2)}
        << QStringList{sp(1), sp(2), sp(2)} << 2 << 1;
    QTest::newRow("a folded first segment takes the next kept cluster")
        << Segments{seg(0, 6), seg(6, 1000)} << QStringList{}
        << Turns{turn(0, 6, 2), turn(6, 1000, 0)} << QStringList{sp(1), sp(1)} << 1 << 1;
    // Cluster 3 is heard first and becomes speaker_1, although cluster 0 has the lower number.
    QTest::newRow("numbered by first appearance")
        << Segments{seg(0, 10), seg(10, 30), seg(30, 40)} << QStringList{}
        << Turns{turn(0, 10, 3), turn(10, 30, 0), turn(30, 40, 3)} << QStringList{sp(1), sp(2), sp(1)}
        << 2 << 0;

    // Speaker numbers no diarizer gives today: the largest cost no more than small ones.
    QTest::newRow("largest speaker numbers")
        << Segments{seg(0, 30), seg(30, 60)} << QStringList{}
        << Turns{turn(0, 30, std::numeric_limits<int>::max()), turn(30, 60, std::numeric_limits<int>::max() - 1)}
        << QStringList{sp(1), sp(2)} << 2 << 0;

    Segments nine;
    Turns nineTurns;
    QStringList nineLabels;
    // All nine have 100 s, so talk time rules none of them out; the limit of eight does. The ninth
    // takes the label of the segment before it, hence qMin(c + 1, 8).
    for (int c = 0; c < 9; ++c) {
        nine.append(seg(c * 100, c * 100 + 100));
        nineTurns.append(turn(c * 100, c * 100 + 100, c));
        nineLabels.append(sp(qMin(c + 1, 8)));
    }
    QTest::newRow("a ninth qualifying cluster is folded") << nine << QStringList{} << nineTurns
                                                          << nineLabels << 8 << 1;
}

void TestSpeakerRules::assignClusters()
{
    QFETCH(Segments, segments);
    QFETCH(QStringList, labels);
    QFETCH(Turns, turns);
    QFETCH(QStringList, expected);
    QFETCH(int, speakers);
    QFETCH(int, folded);

    // Preset to -1, so a count the call never writes can't pass for a 0 in the table.
    int speakerCount = -1;
    int foldedCount = -1;
    QCOMPARE(SpeakerAssign::assignClusters(segments, labels, turns, {}, &speakerCount, &foldedCount),
             expected);
    QCOMPARE(speakerCount, speakers);
    QCOMPARE(foldedCount, folded);
    // Both counts are optional, and the labels must be the same without them.
    QCOMPARE(SpeakerAssign::assignClusters(segments, labels, turns, {}, nullptr, nullptr), expected);
}

// The second speaker must reach both limits used by the test, 20 s and a tenth of the talk time.
void TestSpeakerRules::secondSpeakerPlausible_data()
{
    QTest::addColumn<Turns>("turns");
    QTest::addColumn<bool>("plausible");

    QTest::newRow("one speaker") << Turns{turn(0, 100, 0), turn(100, 200, 0), turn(0, 50, -1)} << false;
    // Turns that last no time or end before they start add nothing, so the total is 0 and no share
    // can be worked out from it.
    QTest::newRow("no talk time") << Turns{turn(5, 5, 0), turn(7, 6, 1)} << false;
    // Exactly 20 s is enough, and 20 of 120 s is about 17 percent.
    QTest::newRow("100 s and exactly 20 s") << Turns{turn(0, 100, 0), turn(100, 120, 1)} << true;
    // 25 s clears the first limit, but 25 of 325 s is under 8 percent.
    QTest::newRow("300 s and 25 s") << Turns{turn(0, 300, 1), turn(300, 325, 0)} << false;
    QTest::newRow("two equal voices") << Turns{turn(0, 30, 0), turn(30, 60, 1)} << true;
}

void TestSpeakerRules::secondSpeakerPlausible()
{
    QFETCH(Turns, turns);
    QFETCH(bool, plausible);
    QCOMPARE(SpeakerAssign::secondSpeakerPlausible(turns, 20.0, 0.1), plausible);
}

// Runs on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestSpeakerRules)
#include "tst_speakerrules.moc"
