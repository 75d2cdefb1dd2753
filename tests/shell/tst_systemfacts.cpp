/*
 * Checks emoji detection and removal, the number of threads chosen from processors, load and a
 * request, and the memory size reported by the system. Qt Test runs the private slots in order,
 * and a slot ending in _data supplies the rows for the slot it is named after. The processor tests
 * work on real state: they narrow the affinity mask or start shell loops that keep processors
 * busy. They store the thread count in a local, undo that state and then compare, because a
 * failing QCOMPARE returns from the slot at once.
 */
#include <QtTest>

#include <QProcess>
#include <QThread>

#include <memory>
#include <vector>

#include <sched.h>

#include "Utils/SystemInfo.h"
#include "Utils/TextSanitize.h"

namespace {

// Code points above U+FFFF need two UTF-16 units, so a single QChar cannot hold them; 0x1F600
// becomes the pair D83D DE00.
QString cp(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

// The two halves of U+1F600. The rows put the low half before the high one, since high followed by
// low would join into a real emoji.
const QString kLoneHigh = QString(QChar(0xD83D));
const QString kLoneLow = QString(QChar(0xDE00));
const QString kReplacement = QString(QChar(0xFFFD));

} // namespace

class TestSystemFacts : public QObject
{
    Q_OBJECT
private slots:
    // Rows with contains false expect the text back unchanged, blanks included; tidying happens
    // only where something was removed.
    void emoji_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("contains");
        QTest::addColumn<QString>("stripped");
        QTest::newRow("empty") << QString() << false << QString();
        QTest::newRow("plain text untouched") << QStringLiteral("  two  blanks\tand a tab ") << false
                                              << QStringLiteral("  two  blanks\tand a tab ");
        QTest::newRow("face") << QStringLiteral("Great ") + cp(0x1F600) + QStringLiteral(" meeting") << true
                              << QStringLiteral("Great meeting");
        // The flag is two regional indicator code points. Both go, and so does the blank before
        // them, now at the end of the line.
        QTest::newRow("flag loses both indicators") << QStringLiteral("Team ") + cp(0x1F1F8) + cp(0x1F1EA) << true
                                                    << QStringLiteral("Team");
        // A keycap is digit, U+FE0F, U+20E3. Only the variation selector is removed, yet that is
        // enough for contains to be true.
        QTest::newRow("keycap keeps its digit") << QStringLiteral("Step 1") + cp(0xFE0F) + cp(0x20E3) << true
                                                << QStringLiteral("Step 1") + cp(0x20E3);
        QTest::newRow("only FE0F still simplifies") << QStringLiteral(" a  b") + cp(0xFE0F) << true
                                                    << QStringLiteral("a b");
        // The joiners U+200D must go with the faces, or invisible characters would stay between x
        // and y. The two blanks left over become one.
        QTest::newRow("ZWJ family") << QStringLiteral("x ") + cp(0x1F468) + cp(0x200D) + cp(0x1F469) + cp(0x200D)
                                           + cp(0x1F467) + QStringLiteral(" y")
                                    << true << QStringLiteral("x y");
        QTest::newRow("listed symbols") << cp(0x231A) + cp(0x26A1) + cp(0x2B50) + cp(0x2705) + QStringLiteral("ok")
                                        << true << QStringLiteral("ok");
        QTest::newRow("unlisted symbols kept") << cp(0x2600) + cp(0x2764) + QStringLiteral(" ") + cp(0x00A9) << false
                                               << cp(0x2600) + cp(0x2764) + QStringLiteral(" ") + cp(0x00A9);
        QTest::newRow("emoji only") << cp(0x1F389) + cp(0x1F38A) << true << QString();
        QTest::newRow("lone surrogates kept when nothing removed") << QStringLiteral("a") + kLoneLow + kLoneHigh
                                                                   << false << QStringLiteral("a") + kLoneLow + kLoneHigh;
        // Removing the emoji rebuilds the string, and each unpaired half then turns into U+FFFD.
        // The row above removes nothing, so its halves survive.
        QTest::newRow("lone surrogates rebuilt as U+FFFD") << kLoneLow + QStringLiteral("a ") + cp(0x1F600) + kLoneHigh
                                                           << true << kReplacement + QStringLiteral("a ") + kReplacement;
        // Stored text is Markdown: lines stay, only lines that lost an emoji are tidied.
        QTest::newRow("two paragraphs, emoji ends the first")
            << QStringLiteral("First  paragraph ") + cp(0x1F680) + QStringLiteral("\n\nSecond  one.") << true
            << QStringLiteral("First paragraph\n\nSecond  one.");
        QTest::newRow("two paragraphs without emoji") << QStringLiteral("First  line\n\nSecond\n") << false
                                                      << QStringLiteral("First  line\n\nSecond\n");
        // Blanks inside a changed line shrink to one, but the two leading blanks stay, because
        // they carry the nesting of the Markdown list.
        QTest::newRow("nested list keeps indentation")
            << QStringLiteral("## ") + cp(0x1F3AF) + QStringLiteral(" Goals\n- a\n  - ") + cp(0x2705)
                   + QStringLiteral("  done")
            << true << QStringLiteral("## Goals\n- a\n  - done");
        // A line left empty disappears together with its line break. The CRLF between the
        // remaining lines is kept, while the one at the end goes.
        QTest::newRow("emoji-only first line goes") << cp(0x1F389) + QStringLiteral("\nHello\r\nWorld ") + cp(0x1F30D)
                                                           + QStringLiteral("\r\n")
                                                    << true << QStringLiteral("Hello\r\nWorld");
        QTest::newRow("emoji opening a line leaves no blank")
            << QStringLiteral("Intro\n") + cp(0x1F642) + QStringLiteral(" Next line\n  ") + cp(0x1F642)
                   + QStringLiteral(" nested")
            << true << QStringLiteral("Intro\nNext line\n  nested");
    }

    void emoji()
    {
        QFETCH(QString, text);
        QFETCH(bool, contains);
        QFETCH(QString, stripped);
        QCOMPARE(TextSanitize::containsEmoji(text), contains);
        QCOMPARE(TextSanitize::stripEmoji(text), stripped);
    }

    // Without a request (0 or -1) the expected counts fit three quarters of the processors,
    // rounded down, and at least 1: 10 gives 7, 2 gives 1. A positive request can only lower that:
    // with 8 processors 4 stays 4, but 12 becomes 6.
    void inferenceThreads_data()
    {
        QTest::addColumn<int>("cpus");
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("expected");
        QTest::newRow("1 cpu") << 1 << 0 << 1;
        QTest::newRow("2 cpus") << 2 << 0 << 1;
        QTest::newRow("4 cpus, -1") << 4 << -1 << 3;
        QTest::newRow("8 cpus") << 8 << 0 << 6;
        QTest::newRow("8 cpus, request 4") << 8 << 4 << 4;
        QTest::newRow("8 cpus, request 12") << 8 << 12 << 6;
        QTest::newRow("10 cpus") << 10 << 0 << 7;
        QTest::newRow("10 cpus, request 12") << 10 << 12 << 7;
    }

    // The logical processor count is what this process may run on.
    void inferenceThreads()
    {
        QFETCH(int, cpus);
        QFETCH(int, requested);
        QFETCH(int, expected);
        cpu_set_t all;
        QCOMPARE(sched_getaffinity(0, sizeof(all), &all), 0);
        if (CPU_COUNT(&all) < cpus)
            QSKIP("this machine has fewer processors");
        cpu_set_t some;
        CPU_ZERO(&some);
        // Picks from the processors already allowed, since their numbers need not start at 0 or be
        // contiguous: from {2, 3, 5}, two processors give {2, 3}.
        for (int i = 0, taken = 0; i < CPU_SETSIZE && taken < cpus; ++i) {
            if (CPU_ISSET(i, &all)) {
                CPU_SET(i, &some);
                ++taken;
            }
        }
        QCOMPARE(sched_setaffinity(0, sizeof(some), &some), 0);
        const int ideal = QThread::idealThreadCount();
        const int threads = SystemInfo::inferenceThreads(requested);
        // Restored before the skip and the comparison, as both can leave the slot; the next row
        // would otherwise start from the narrowed mask.
        sched_setaffinity(0, sizeof(all), &all);
        if (ideal != cpus)
            QSKIP("the processor count here does not follow the affinity mask");
        QCOMPARE(threads, expected);
    }

    // The free processors are rounded to the nearest whole number and held between 1 and the
    // threads asked for: 3.6 gives 4, 0.2 gives 1, and 8.0 with 6 asked gives 6.
    void threadsForFreeProcessors_data()
    {
        QTest::addColumn<int>("threads");
        QTest::addColumn<double>("free");
        QTest::addColumn<int>("expected");
        QTest::newRow("idle machine") << 6 << 8.0 << 6;
        QTest::newRow("half busy") << 6 << 3.6 << 4;
        QTest::newRow("rounds to nearest") << 6 << 2.4 << 2;
        QTest::newRow("all busy") << 6 << 0.2 << 1;
        QTest::newRow("one asked") << 1 << 8.0 << 1;
    }

    void threadsForFreeProcessors()
    {
        QFETCH(int, threads);
        QFETCH(double, free);
        QFETCH(int, expected);
        QCOMPARE(SystemInfo::threadsForFreeProcessors(threads, free), expected);
    }

    // Other programs on every processor leave one thread; they are real
    // processes, so the measure sees them as the machine's load.
    void threadsBesideBusyProcessors()
    {
        const int processors = QThread::idealThreadCount();
        std::vector<std::unique_ptr<QProcess>> spinners;
        // One loop more than there are processors, so 4 processors get 5 competing shells.
        for (int i = 0; i < processors + 1; ++i) {
            auto p = std::make_unique<QProcess>();
            p->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
            // start() returns before the shell runs, so without this wait the load could be
            // measured too early.
            QVERIFY(p->waitForStarted());
            spinners.push_back(std::move(p));
        }
        const int threads = SystemInfo::threadsBesideOtherWork(processors);
        for (auto &p : spinners) {
            // The loops never end by themselves; any left running would count as load in later
            // tests.
            p->kill();
            p->waitForFinished();
        }
        QCOMPARE(threads, 1);
    }

    // Work on processors this process may not use leaves its own free, and work
    // on its own processors counts however idle the others are.
    void freeProcessorsAreTheUsableOnes()
    {
        cpu_set_t all;
        QCOMPARE(sched_getaffinity(0, sizeof(all), &all), 0);
        if (CPU_COUNT(&all) < 3)
            QSKIP("needs three processors");
        int first = 0;
        while (!CPU_ISSET(first, &all))
            ++first;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(first, &one);
        QCOMPARE(sched_setaffinity(0, sizeof(one), &one), 0);
        QCOMPARE(SystemInfo::usableProcessors(), 1);
        // Started now, the spinners inherit the one processor.
        std::vector<std::unique_ptr<QProcess>> spinners;
        for (int i = 0; i < 2; ++i) {
            auto p = std::make_unique<QProcess>();
            p->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
            QVERIFY(p->waitForStarted());
            spinners.push_back(std::move(p));
        }
        // Asks for 4 so that a machine-wide measure would show: with 7 of 8 processors idle it
        // would grant all 4, while the single usable one is busy and leaves 1.
        const int threads = SystemInfo::threadsBesideOtherWork(4);
        for (auto &p : spinners) {
            p->kill();
            p->waitForFinished();
        }
        sched_setaffinity(0, sizeof(all), &all);
        QCOMPARE(threads, 1);
    }

    // While a watch lives the load is measured ahead, and a request is answered
    // from those readings.
    void watchMeasuresAhead()
    {
        QVERIFY(!SystemInfo::processorUseMeasured());
        const int processors = SystemInfo::usableProcessors();
        std::vector<std::unique_ptr<QProcess>> spinners;
        for (int i = 0; i < processors + 1; ++i) {
            auto p = std::make_unique<QProcess>();
            p->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
            QVERIFY(p->waitForStarted());
            spinners.push_back(std::move(p));
        }
        int threads = 0;
        bool measured = false;
        {
            // The watch lives only in this inner block, so its destructor has run before
            // stillMeasured is read.
            SystemInfo::ProcessorWatch watch;
            // Keeps processing events while it waits, up to ten seconds, for the first readings.
            QTRY_VERIFY_WITH_TIMEOUT(SystemInfo::processorUseMeasured(), 10000);
            measured = SystemInfo::processorUseMeasured();
            threads = SystemInfo::threadsBesideOtherWork(processors);
        }
        const bool stillMeasured = SystemInfo::processorUseMeasured();
        for (auto &p : spinners) {
            p->kill();
            p->waitForFinished();
        }
        QVERIFY(measured);
        QCOMPARE(threads, 1);
        QVERIFY(!stillMeasured);
    }

    void memoryAndFixedAnswers()
    {
        QFile meminfo(QStringLiteral("/proc/meminfo"));
        QVERIFY(meminfo.open(QIODevice::ReadOnly));
        // simplified() collapses the padding, so field 0 is the label and field 1 the number. The
        // value is in units of 1024 bytes: 16384 kB is 16777216 bytes.
        const QList<QByteArray> first = meminfo.readLine().simplified().split(' ');
        QCOMPARE(first.value(0), QByteArray("MemTotal:"));
        QCOMPARE(SystemInfo::physicalMemoryBytes(), first.value(1).toULongLong() * 1024);
        QVERIFY(!SystemInfo::x64OnArm64());
        QCOMPARE(SystemInfo::availableCommitBytes(), 0);
    }
};

// Creates a QCoreApplication, which supplies event handling without needing a display.
QTEST_GUILESS_MAIN(TestSystemFacts)
#include "tst_systemfacts.moc"
