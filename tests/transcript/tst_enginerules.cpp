// What the speech engine decides without its model: which windows the language
// is judged on and how their judgements add up, how looped runs are redecoded
// and stitched back, and the decoding parameters without earlier text.

#include <QtTest>

#include <vector>

#include "Processing/LanguageDetection.h"
#include "Processing/LoopRepair.h"
#include "TestSupport.h"
#include "Utils/Logger.h"

using LanguageDetection::Judgement;
using LanguageDetection::Window;

namespace {

// 16 kHz audio of 30-second stretches, each of one loudness (a square wave of
// that amplitude has it as root mean square), cut to the given length.
std::vector<float> stretches(const QList<double> &levels, double seconds)
{
    // The length is given in seconds, so 65 s make 1040000 samples, and 0 s an empty vector.
    std::vector<float> audio(size_t(seconds * 16000), 0.0f);
    for (size_t i = 0; i < audio.size(); ++i) {
        const qsizetype window = qsizetype(i / 480000);
        // Stretches beyond the list are silent, which is how a row with no levels and 30 s gets
        // pure silence.
        const double level = window < levels.size() ? levels.at(window) : 0.0;
        // The sign changes at every sample, so each square is level² and the root of their mean is
        // the level itself, also in a stretch cut short.
        audio[i] = float(i % 2 ? level : -level);
    }
    return audio;
}

QString describe(const QList<Window> &windows)
{
    // Windows appear as "offset+length" in seconds, in the order of the list, so the expected
    // strings check the ranking as well as the choice: "150+30,90+30" puts the window at 150 s
    // first.
    QStringList out;
    for (const Window &w : windows)
        out.append(QStringLiteral("%1+%2").arg(w.offset / 16000.0).arg(w.count / 16000.0));
    return out.join(u',');
}

// Segment i from 2i to 2i + 1.5 s.
QList<TranscriptionSegment> timed(const QStringList &texts)
{
    // The gaps of 0.5 s matter to the expected windows: a redecode starts at the end of the
    // segment before the loop and stops at the start of the one after it. For a loop at 4 to 6
    // that is 7.5 to 14 s.
    QList<TranscriptionSegment> list;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        TranscriptionSegment s;
        s.startTime = 2.0 * i;
        s.endTime = 2.0 * i + 1.5;
        s.text = texts.at(i);
        list.append(s);
    }
    return list;
}

QStringList raws(const QStringList &texts)
{
    // These texts run parallel to the segments, one for one, with the blank in front that raw
    // texts carry.
    QStringList out;
    for (const QString &t : texts)
        out.append(u' ' + t);
    return out;
}

QString logSince(qsizetype from)
{
    // The offset counts in the undecoded log, so the cut has to come before the conversion from
    // UTF-8.
    return QString::fromUtf8(TestSupport::logText().mid(from));
}

} // namespace

// Replaces the model with lambdas: judgeWindows() scripts the detector's answers and repairLoops()
// the redecoded texts. The rules are then tested with exact inputs, and what was asked of the
// lambdas is checked along with what came out.
class TestEngineRules : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a test with the function of the same name ending in _data and runs the test
    // once for each row, so the two have to be renamed together.
    void initTestCase();
    void windows_data();
    void windows();
    void judgeWindows_data();
    void judgeWindows();
    void repairLoops_data();
    void repairLoops();
    void repairLogs();
    void contextFreeParameters();

private:
    TestSupport::TempHome m_home;
};

void TestEngineRules::initTestCase()
{
    QVERIFY(m_home.isValid());
    TestSupport::setAppNames();
    Logger::instance()->enableConsoleOutput(false);
}

void TestEngineRules::windows_data()
{
    QTest::addColumn<QList<double>>("levels");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("judged");

    // The 4 s left over at the end are not worth a window, while the 5 s of the next row are.
    QTest::newRow("64 s: two windows") << QList<double>{0.3, 0.2, 0.1} << 64.0 << QStringLiteral("0+30,30+30");
    QTest::newRow("65 s: the last 5 s too") << QList<double>{0.3, 0.2, 0.1} << 65.0
                                            << QStringLiteral("0+30,30+30,60+5");
    // A rest this short would be dropped behind a full window, but here it is all the audio there
    // is.
    QTest::newRow("3 s: one short window") << QList<double>{0.1} << 3.0 << QStringLiteral("0+3");
    QTest::newRow("one loud window in silence") << QList<double>{0, 0, 0.1, 0, 0} << 150.0 << QStringLiteral("60+30");
    // Of seven windows the five loudest are taken: 0.3, 0.2, 0.1, 0.05 and 0.03 at 150, 90, 30, 60
    // and 180 s. The ones with 0.02 and 0.01 fall out although they are loud enough.
    QTest::newRow("loudest five, loudest first")
        << QList<double>{0.01, 0.1, 0.05, 0.2, 0.02, 0.3, 0.03} << 210.0
        << QStringLiteral("150+30,90+30,30+30,60+30,180+30");
    // No window reaches the level that counts as loud, so quiet ones are taken by the same
    // ranking: 0.0049, 0.004, 0.003, 0.002, 0.001. The one with 0.0006 is only sixth, and 0.0004
    // lies below the floor.
    QTest::newRow("quiet ones only when nothing is loud")
        << QList<double>{0.001, 0.0049, 0.0004, 0.003, 0.0006, 0.002, 0.004} << 210.0
        << QStringLiteral("30+30,180+30,90+30,150+30,0+30");
    // Together with the 0.0049 above this pins the limit for loud between 0.0049 and 0.0051. One
    // window over it is enough to shut out the quiet ones, so only the second is judged.
    QTest::newRow("a loud window beats quieter ones") << QList<double>{0.004, 0.0051, 0.003} << 90.0
                                                      << QStringLiteral("30+30");
    QTest::newRow("below 0.0005 everywhere") << QList<double>{0.0004, 0.0001} << 60.0 << QString();
    QTest::newRow("silence") << QList<double>{} << 30.0 << QString();
    QTest::newRow("no samples") << QList<double>{} << 0.0 << QString();
}

void TestEngineRules::windows()
{
    QFETCH(QList<double>, levels);
    QFETCH(double, seconds);
    QFETCH(QString, judged);

    const std::vector<float> audio = stretches(levels, seconds);
    // For the row without samples data() may be null, and the count of 0 has to be enough to keep
    // it from being read.
    QCOMPARE(describe(LanguageDetection::windowsToJudge(audio.data(), audio.size())), judged);
}

void TestEngineRules::judgeWindows_data()
{
    // One step per window: "lang=p lang=p" (judged as the first language),
    // "rc=N" (the detector's negative code), "skip" (no spectrogram), "throw"
    // (the detector threw: the model is marked failed, code -6), "cancel" (the
    // cancel flag is set before this window).
    QTest::addColumn<QStringList>("steps");
    // Empty when no language could be decided, whether through a failure, a cancel or nothing
    // judged.
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("gpuFailure");
    // How many windows the detector was asked about, which shows where judging stopped.
    QTest::addColumn<int>("asked");

    QTest::newRow("one window") << QStringList{QStringLiteral("en=0.9 de=0.1")} << QStringLiteral("en") << false << 1;
    // The first window alone says German, but the sums are 0.7 + 0.2 + 0.4 = 1.3 for de and 0.3 +
    // 0.8 + 0.6 = 1.7 for en.
    QTest::newRow("sums decide") << QStringList{QStringLiteral("de=0.7 en=0.3"), QStringLiteral("en=0.8 de=0.2"),
                                                QStringLiteral("en=0.6 de=0.4")}
                                 << QStringLiteral("en") << false << 3;
    // Both languages add up to 1.0. Whisper's id for de is lower than the one for ru, so de wins
    // although ru came first.
    QTest::newRow("equal sums: the lower id")
        << QStringList{QStringLiteral("ru=0.6 de=0.4"), QStringLiteral("de=0.6 ru=0.4")} << QStringLiteral("de")
        << false << 2;
    // Judging ends at once: the second window, which would have given English, is never asked.
    QTest::newRow("-6 on the first window") << QStringList{QStringLiteral("rc=-6"), QStringLiteral("en=1")}
                                            << QString() << true << 1;
    // A skipped window does not count as judged, so the -7 after it is still a GPU failure.
    QTest::newRow("-7 after a skipped window") << QStringList{QStringLiteral("skip"), QStringLiteral("rc=-7"),
                                                              QStringLiteral("en=1")}
                                               << QString() << true << 2;
    // An ordinary failure such as -3 does not count as judged either; only a real judgement makes
    // a later GPU code harmless.
    QTest::newRow("-7 after another failure") << QStringList{QStringLiteral("rc=-3"), QStringLiteral("rc=-7")}
                                              << QString() << true << 2;
    // All four windows are asked. The two failures add nothing, and the sums are 0.9 + 0.4 = 1.3
    // for fr against 0.1 + 0.6 = 0.7 for en.
    QTest::newRow("-6 after a judged window is skipped")
        << QStringList{QStringLiteral("fr=0.9 en=0.1"), QStringLiteral("rc=-6"), QStringLiteral("rc=-6"),
                       QStringLiteral("en=0.6 fr=0.4")}
        << QStringLiteral("fr") << false << 4;
    QTest::newRow("other codes are skipped") << QStringList{QStringLiteral("rc=-3"), QStringLiteral("uk=0.7 ru=0.3")}
                                             << QStringLiteral("uk") << false << 2;
    // The code of a throw is -6 too, which after a judged window would only be skipped. The failed
    // model makes the difference: the earlier judgement is dropped and the third window is not
    // asked.
    QTest::newRow("a throw after a judged window")
        << QStringList{QStringLiteral("en=1"), QStringLiteral("throw"), QStringLiteral("en=1")} << QString() << true
        << 2;
    // The flag is looked at before the window is asked, so the count stays at 1. The English
    // already judged is dropped, and this is no GPU failure.
    QTest::newRow("cancelled") << QStringList{QStringLiteral("en=1"), QStringLiteral("cancel")} << QString() << false
                               << 1;
    QTest::newRow("nothing judged") << QStringList{QStringLiteral("skip"), QStringLiteral("rc=-2")} << QString()
                                    << false << 2;
    QTest::newRow("no windows") << QStringList() << QString() << false << 0;
}

void TestEngineRules::judgeWindows()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, language);
    QFETCH(bool, gpuFailure);
    QFETCH(int, asked);

    QList<Window> windows;
    // The offsets are multiples of 30 s so that the detector below can tell from the window alone
    // whether it is asked in order.
    for (qsizetype i = 0; i < steps.size(); ++i)
        windows.append({quint64(i) * 480000, 480000, 0.1});

    // Serves as the position in the script and as the count of windows asked. The lambdas hold it
    // by reference, which is fine as they are used only while this function runs.
    int next = 0;
    bool runFailed = false;
    LanguageDetection::Detector detector;
    // Looks at the coming step without using it up. The bounds check is needed because the flag
    // may also be asked for after the last window.
    detector.cancelled = [&] { return next < steps.size() && steps.at(next) == QLatin1String("cancel"); };
    detector.runFailed = [&] { return runFailed; };
    detector.judge = [&](const Window &window, float *probabilities) -> Judgement {
        const QString step = steps.at(next++);
        // QVERIFY contains a plain return and cannot be used in a lambda that has to return a
        // value, so a wrong order ends the program instead.
        if (window.offset != quint64(next - 1) * 480000)
            qFatal("windows judged out of order");
        if (step == QLatin1String("skip"))
            return {Judgement::Skipped, 0};
        if (step == QLatin1String("throw")) {
            // The flag must be up before the lambda returns, since the caller can only ask for it
            // afterwards. The -6 alone does not tell a throw from an ordinary failure.
            runFailed = true;
            return {Judgement::Failed, -6};
        }
        // The code follows the three characters of "rc=", so "rc=-6" gives -6.
        if (step.startsWith(QLatin1String("rc=")))
            return {Judgement::Failed, step.mid(3).toInt()};
        int first = -1;
        for (const QString &pair : step.split(u' ')) {
            const QStringList kv = pair.split(u'=');
            const int id = whisper_lang_id(kv.at(0).toUtf8().constData());
            // The id is the index into the array, so rows may only name languages that whisper
            // knows. Entries for languages not named are left as the caller passed them.
            probabilities[id] = kv.at(1).toFloat();
            // The first pair names the window's own language whatever its probability, so it is
            // written first in every row.
            if (first < 0)
                first = id;
        }
        return {Judgement::Judged, first};
    };

    const LanguageDetection::Outcome outcome = LanguageDetection::judgeWindows(windows, detector);
    QCOMPARE(outcome.language, language);
    QCOMPARE(outcome.gpuFailure, gpuFailure);
    // Fewer than the number of steps means that judging ended early, as the rows for failures and
    // for the cancel expect.
    QCOMPARE(next, asked);
}

void TestEngineRules::repairLoops_data()
{
    // Segment i lies from 2i to 2i + 1.5 s. A redecode answers with the next
    // entry of "answers" ("" for nothing, "!" for a failed decode, else texts
    // separated by "|", laid out evenly over the window).
    QTest::addColumn<QStringList>("texts");
    // Qt Test checks the type of every value against its column at run time, so the rows need a
    // qint64 here and not a plain int.
    QTest::addColumn<qint64>("samples");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("cancelAfter"); // decodes before the cancel flag is set; -1 never
    // The windows asked for, as "start-end" in seconds and joined by commas; empty when nothing
    // may be decoded.
    QTest::addColumn<QString>("windows");
    QTest::addColumn<QStringList>("result");

    // Makes distinct lines that never loop: s(0, 3) gives s0, s1, s2 and s3. The number is also
    // the segment's index, so a result shows which ones were kept.
    const auto s = [](int from, int to) {
        QStringList list;
        for (int i = from; i <= to; ++i)
            list.append(QStringLiteral("s%1").arg(i));
        return list;
    };
    // The spellings differ in case and punctuation and still have to count as one line. Where a
    // single copy is kept it is the first, "Loop.".
    const QStringList loop3{QStringLiteral("Loop."), QStringLiteral("loop"), QStringLiteral("LOOP!")};
    const qint64 audio = 40 * 16000;

    // Segment 3 ends at 2 * 3 + 1.5 = 7.5 s and segment 7 starts at 14 s. The new segments may be
    // fewer than the ones they replace.
    QTest::newRow("loop 4-6 of 10") << (s(0, 3) + loop3 + s(7, 9)) << audio << QStringList{QStringLiteral("a|b")}
                                    << -1 << QStringLiteral("7.5-14") << (s(0, 3) + QStringList{"a", "b"} + s(7, 9));
    // Nothing lies between the two loops to mark where one window should stop, so they share one,
    // from the end of segment 1 at 3.5 s to the start of segment 8 at 16 s.
    QTest::newRow("2-4 and 5-7 joined")
        << (s(0, 1) + loop3 + QStringList{"B", "b.", "B"} + s(8, 15)) << audio << QStringList{QStringLiteral("a|b|c")}
        << -1 << QStringLiteral("3.5-16") << (s(0, 1) + QStringList{"a", "b", "c"} + s(8, 15));
    // With half of all segments looping, the repair stands back entirely: it neither decodes nor
    // thins the copies out.
    QTest::newRow("3 of 6: not decoded") << (s(0, 1) + loop3 + s(5, 5)) << audio << QStringList() << -1 << QString()
                                         << (s(0, 1) + loop3 + s(5, 5));
    QTest::newRow("at the first segment: from 0 s") << (loop3 + s(3, 9)) << audio << QStringList{QStringLiteral("a")}
                                                    << -1 << QStringLiteral("0-6")
                                                    << (QStringList{"a"} + s(3, 9));
    // The last segment ends at 19.5 s, but the window runs on to the end of the audio at 25 s, so
    // speech after the loop is decoded as well.
    QTest::newRow("at the last segment: to the end") << (s(0, 6) + loop3) << qint64(25 * 16000)
                                                     << QStringList{QStringLiteral("a")} << -1
                                                     << QStringLiteral("13.5-25") << (s(0, 6) + QStringList{"a"});
    // A redecode may loop again. Its runs of three shrink to their first spelling, here y and z,
    // and are not decoded another time.
    QTest::newRow("inner loops keep one copy")
        << (s(0, 3) + loop3 + s(7, 9)) << audio << QStringList{QStringLiteral("x|y|y.|Y|z|z|z")} << -1
        << QStringLiteral("7.5-14") << (s(0, 3) + QStringList{"x", "y", "z"} + s(7, 9));
    // The window is 6.5 s long, so three segments over twice that take 4.33 s each: b would end at
    // 16.17 s and c start there. Both must be cut at 14 s, where segment 7 begins, and c is kept
    // although it lies wholly beyond.
    QTest::newRow("times past the window are cut to it")
        << (s(0, 3) + loop3 + s(7, 9)) << audio << QStringList{QStringLiteral("a|b|c|+")} << -1
        << QStringLiteral("7.5-14") << (s(0, 3) + QStringList{"a", "b", "c"} + s(7, 9));
    // The decode succeeds but brings nothing. The line was probably said once, so one copy stays
    // instead of a hole.
    QTest::newRow("empty redecode: one copy") << (s(0, 3) + loop3 + s(7, 9)) << audio << QStringList{QString()} << -1
                                              << QStringLiteral("7.5-14") << (s(0, 3) + QStringList{"Loop."} + s(7, 9));
    QTest::newRow("failed redecode: one copy")
        << (s(0, 3) + loop3 + s(7, 9)) << audio << QStringList{QStringLiteral("!")} << -1 << QStringLiteral("7.5-14")
        << (s(0, 3) + QStringList{"Loop."} + s(7, 9));
    // The flag goes up after the first decode. That result is still used, while the loop at
    // segments 10 to 12 is cut down to "Again" without a second window.
    QTest::newRow("cancelled: later loops one copy, undecoded")
        << (s(0, 3) + loop3 + s(7, 9) + QStringList{"Again", "again", "again"} + s(13, 20)) << audio
        << QStringList{QStringLiteral("a")} << 1 << QStringLiteral("7.5-14")
        << (s(0, 3) + QStringList{"a"} + s(7, 9) + QStringList{"Again"} + s(13, 20));
    // The window would start at 13.5 s, but the audio ends at 10 s and there is nothing to decode.
    QTest::newRow("a window past the audio: one copy, undecoded")
        << (s(0, 6) + loop3) << qint64(10 * 16000) << QStringList() << -1 << QString()
        << (s(0, 6) + QStringList{"Loop."});
    QTest::newRow("no loop") << s(0, 9) << audio << QStringList() << -1 << QString() << s(0, 9);
}

void TestEngineRules::repairLoops()
{
    QFETCH(QStringList, texts);
    QFETCH(qint64, samples);
    QFETCH(QStringList, answers);
    QFETCH(int, cancelAfter);
    QFETCH(QString, windows);
    QFETCH(QStringList, result);

    QList<TranscriptionSegment> segments = timed(texts);
    QStringList rawTexts = raws(texts);
    QStringList asked;
    // Counts the decodes for both lambdas: it picks the next answer and tells when the cancel flag
    // goes up.
    int decodes = 0;
    const LoopRepair::Redecode redecode = [&](qint64 start, qint64 end, QList<TranscriptionSegment> *out,
                                              QStringList *outTexts) {
        asked.append(QStringLiteral("%1-%2").arg(start / 16000.0).arg(end / 16000.0));
        // value() gives an empty string beyond the end of the list, so a decode that the row does
        // not expect shows up as a wrong window below instead of a crash.
        const QString answer = answers.value(decodes++);
        if (answer == QLatin1String("!"))
            return false;
        // Splitting an empty string would give one empty part and so one segment without text,
        // which is why the empty answer is handled separately.
        QStringList parts = answer.isEmpty() ? QStringList() : answer.split(u'|');
        // A trailing "+" lays the segments out over twice the window, as a
        // decoder padding its input may.
        const bool overrun = parts.size() > 1 && parts.last() == QLatin1String("+");
        if (overrun)
            parts.removeLast();
        // The lower bound of 1 avoids a division by zero when there are no parts. For "a|b" over
        // 7.5 to 14 s the step is 3.25 s, so a ends and b starts at 10.75 s.
        const double from = start / 16000.0,
                     step = (overrun ? 2 : 1) * (end - start) / 16000.0 / std::max<qsizetype>(parts.size(), 1);
        for (qsizetype i = 0; i < parts.size(); ++i) {
            TranscriptionSegment seg;
            seg.startTime = from + i * step;
            seg.endTime = from + (i + 1) * step;
            seg.text = parts.at(i);
            out->append(seg);
            outTexts->append(u' ' + parts.at(i));
        }
        return true;
    };
    LoopRepair::repair(segments, rawTexts, samples, redecode,
                       [&] { return cancelAfter >= 0 && decodes >= cancelAfter; });

    QCOMPARE(asked.join(u','), windows);
    QStringList got;
    for (const TranscriptionSegment &seg : segments)
        got.append(seg.text);
    QCOMPARE(got, result);
    // The raw texts must have been replaced at the same places as the segments, or the two lists
    // would drift apart.
    QCOMPARE(rawTexts, raws(result));
    // Time stays in order and nothing overlaps what follows: kept segments where
    // they were, redecoded ones inside their window.
    for (qsizetype i = 1; i < segments.size(); ++i) {
        QVERIFY2(segments.at(i).startTime >= segments.at(i - 1).startTime, qPrintable(got.join(u' ')));
        // This needs no slack: a scripted segment's end and the next one's start come from the
        // same expression and are equal to the last bit.
        QVERIFY2(segments.at(i).startTime >= segments.at(i - 1).endTime, qPrintable(got.join(u' ')));
    }
}

void TestEngineRules::repairLogs()
{
    // Reports success without adding a segment, which leads to the "0 segment(s)" in the message
    // below.
    const auto noDecode = [](qint64, qint64, QList<TranscriptionSegment> *, QStringList *) { return true; };
    const auto never = [] { return false; };

    // The mark is taken anew before each repair, so the second check cannot be met by a line of
    // the first.
    qsizetype from = TestSupport::logText().size();
    QStringList texts{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("x"), QStringLiteral("x"),
                      QStringLiteral("x"), QStringLiteral("c")};
    QList<TranscriptionSegment> segments = timed(texts);
    QStringList rawTexts = raws(texts);
    LoopRepair::repair(segments, rawTexts, 20 * 16000, noDecode, never);
    QVERIFY2(logSince(from).contains(QStringLiteral("WARNING")), qPrintable(logSince(from)));
    QVERIFY(logSince(from).contains(QStringLiteral("whisper: 3 of 6 segments repeat, not decoding them again")));

    from = TestSupport::logText().size();
    // Two more lines turn 3 of 6 into 3 of 8, less than half, and now the loop is decoded. Its
    // window goes from the end of segment 1 at 3.5 s to the start of segment 5 at 10 s.
    texts.append({QStringLiteral("d"), QStringLiteral("e")});
    segments = timed(texts);
    rawTexts = raws(texts);
    LoopRepair::repair(segments, rawTexts, 20 * 16000, noDecode, never);
    QVERIFY2(logSince(from).contains(QStringLiteral(
                 "whisper: 3 segments repeat one line; 3.5-10.0 s decoded again: 0 segment(s), still repeating, one copy kept")),
             qPrintable(logSince(from)));
    QVERIFY(logSince(from).contains(QStringLiteral("WARNING")));
}

void TestEngineRules::contextFreeParameters()
{
    // The job's prompt and callbacks are all set, so that each field the function clears can be
    // told from one that was empty before.
    whisper_full_params job = whisper_full_default_params(WHISPER_SAMPLING_BEAM_SEARCH);
    // Only the address is used, to recognise the pointer again in the result.
    int user = 0;
    job.initial_prompt = "Hello.";
    job.carry_initial_prompt = true;
    job.new_segment_callback = [](whisper_context *, whisper_state *, int, void *) {};
    job.new_segment_callback_user_data = &user;
    job.progress_callback = [](whisper_context *, whisper_state *, int, void *) {};
    job.abort_callback = [](void *) { return false; };
    job.abort_callback_user_data = &user;
    job.language = "en";

    const std::vector<whisper_token> none;
    // Without tokens no text context is left at all: the limit is 0, so text decoded earlier
    // cannot lead the model back into the loop.
    whisper_full_params p = LoopRepair::contextFreeParameters(job, none);
    QCOMPARE(p.initial_prompt, nullptr);
    QCOMPARE(p.prompt_tokens, nullptr);
    QCOMPARE(p.prompt_n_tokens, 0);
    QCOMPARE(p.n_max_text_ctx, 0);
    // The flag is passed on as the job has it; only the text it would apply to is gone.
    QVERIFY(p.carry_initial_prompt);
    // No live segments or checkpoints from these decodes; progress and cancel as the job's.
    QVERIFY(p.new_segment_callback == nullptr);
    QVERIFY(p.progress_callback == job.progress_callback);
    QVERIFY(p.abort_callback == job.abort_callback);
    QCOMPARE(p.abort_callback_user_data, static_cast<void *>(&user));
    QCOMPARE(p.strategy, WHISPER_SAMPLING_BEAM_SEARCH);
    QCOMPARE(p.language, job.language);

    const std::vector<whisper_token> tokens{72, 101, 108, 108, 111, 46};
    p = LoopRepair::contextFreeParameters(job, tokens);
    QCOMPARE(p.initial_prompt, nullptr);
    // The same address and not a copy, so the caller has to keep the vector alive for as long as
    // the parameters are used.
    QCOMPARE(p.prompt_tokens, tokens.data());
    QCOMPARE(p.prompt_n_tokens, 6);
    // The limit is one more than the number of tokens, 6 + 1, and follows the length of the
    // prompt. The job's own limit plays no part.
    QCOMPARE(p.n_max_text_ctx, 7);
}

QTEST_GUILESS_MAIN(TestEngineRules)
#include "tst_enginerules.moc"
