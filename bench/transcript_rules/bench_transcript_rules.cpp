// Cost of the transcript rules on a three-hour transcript (about 2,500 segments
// and 150,000 characters, with a few looping stretches and stuttered words),
// beside one "\S+" scan of its text. Goal: each rule under 100 ms.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "Processing/SegmentMerge.h"
#include "Processing/TranscriptCleanup.h"
#include "Processing/TranscriptQuality.h"

namespace {

// Words are drawn with equal chance and 3 of the 20 are Cyrillic, so the rules also meet text that
// is not plain ASCII.
const QStringList kWords{
    QStringLiteral("the"),     QStringLiteral("budget"),  QStringLiteral("meeting"), QStringLiteral("we"),
    QStringLiteral("should"),  QStringLiteral("look"),    QStringLiteral("at"),      QStringLiteral("numbers"),
    QStringLiteral("again"),   QStringLiteral("next"),    QStringLiteral("week"),    QStringLiteral("and"),
    QStringLiteral("hiring"),  QStringLiteral("plan"),    QStringLiteral("is"),      QStringLiteral("ready"),
    QStringLiteral("привет"),  QStringLiteral("команда"), QStringLiteral("да"),      QStringLiteral("okay"),
};

// One generated transcript in the three shapes the rules take. segments and rawTexts run in
// parallel: the same index is the same segment.
struct Transcript
{
    QList<TranscriptionSegment> segments;
    QList<QString> rawTexts;
    QString text;
};

Transcript generate()
{
    // The fixed seed gives the same transcript on every run, so timings of two runs can be
    // compared.
    QRandomGenerator rng(20261213);
    Transcript t;
    double clock = 0.0;
    const double hours3 = 3 * 3600.0;
    const int segments = 2500;
    for (int i = 0; i < segments; ++i) {
        QString text;
        // The last ten segments of each 250 (240 to 249, 490 to 499 and so on) repeat one
        // sentence: ten stretches, 100 segments in all.
        if (i % 250 >= 240) {
            text = QStringLiteral("Thank you for watching."); // a looping stretch
        } else {
            const int n = 7 + int(rng.bounded(9));
            QStringList words;
            for (int w = 0; w < n; ++w)
                words.append(kWords.at(rng.bounded(kWords.size())));
            // Eight separate "no" entries, which the join turns into "no no no ...". Segment 1746
            // is also a multiple of 97 but lies in a looping stretch, so it gets none.
            if (i % 97 == 0)
                words.append(QStringList(8, QStringLiteral("no"))); // a stutter
            text = words.join(u' ');
            if (rng.bounded(3) == 0)
                text.append(u'.');
        }
        TranscriptionSegment s;
        s.startTime = clock;
        // Each segment has a slot of 10800 / 2500 = 4.32 s and fills 90 % of it, which leaves a
        // gap of about 0.43 s before the next.
        s.endTime = clock + hours3 / segments * 0.9;
        clock += hours3 / segments;
        s.text = text;
        t.segments.append(s);
        t.rawTexts.append(u' ' + text);
        t.text += u' ' + text;
    }
    t.text = t.text.trimmed();
    return t;
}

// Runs the work nine times and prints the spread. The results are summed and printed so that the
// compiler cannot drop the work as unused.
void measure(const char *name, const std::function<qsizetype()> &work)
{
    const int rounds = 9;
    QList<double> ms;
    qsizetype sink = 0;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        sink += work();
        ms.append(double(timer.nsecsElapsed()) / 1e6);
    }
    // Once sorted, index 4 of the nine times is the median, and the ends are the minimum and
    // maximum.
    std::sort(ms.begin(), ms.end());
    std::printf("%-22s median %8.2f ms   min %8.2f ms   max %8.2f ms   (%lld)\n", name, ms.at(rounds / 2), ms.first(),
                ms.last(), (long long)sink);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const Transcript t = generate();
    std::printf("transcript: %lld segments, %lld characters\n", (long long)t.segments.size(),
                (long long)t.text.size());

    measure("\\S+ scan", [&] {
        // Static, so the pattern is set up in the first round only and the median hardly sees that
        // cost.
        static const QRegularExpression tokens(QStringLiteral("\\S+"));
        qsizetype n = 0;
        for (auto it = tokens.globalMatchView(t.text); it.hasNext(); it.next())
            ++n;
        return n;
    });
    measure("assess", [&] { return qsizetype(TranscriptQuality::assess(t.segments, 10800.0).reason.size()); });
    measure("findLoops", [&] { return TranscriptQuality::findLoops(t.segments).size(); });
    measure("mergeFragments", [&] {
        // Fresh copies each round, so that a merge cannot shrink the input of the next one. They
        // are made inside the timed work and count towards it.
        QList<TranscriptionSegment> segments = t.segments;
        QList<QString> raw = t.rawTexts;
        return qsizetype(SegmentMerge::mergeFragments(segments, &raw));
    });
    measure("collapseRepetitions", [&] { return TranscriptCleanup::collapseRepetitions(t.text).size(); });
    return 0;
}
