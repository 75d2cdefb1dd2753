/*
 * Attributes transcript segments to speakers, either from the loudness of a microphone and a
 * system channel or from diarization turns. assignMeOthers gives one code per segment by comparing
 * the channels window by window. splitAtSpeakerChanges cuts segments where their words fall to
 * different speakers, and assignClusters names the remaining speakers in order of appearance. Both
 * leave segments labelled "me" as they are, so those labels must be set before either runs.
 * secondSpeakerPlausible judges the turns alone. No state is kept between calls.
 */
#include "SpeakerAssign.h"

#include "Audio/LoudnessEnvelope.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace SpeakerAssign {

namespace {

const QString MeLabel = QStringLiteral("me");

// Element floor((count - 1) * q) of a sorted copy; 0 for an empty list.
float quantile(std::vector<float> values, double q)
{
    // The size is unsigned, so without this check size() - 1 would wrap around for an empty list.
    if (values.empty())
        return 0.0f;
    std::sort(values.begin(), values.end());
    const auto index = std::size_t(std::floor(double(values.size() - 1) * q));
    return values[index];
}

// Takes the 5th percentile, capped at a fifth of the 95th, so that a steadily loud channel does
// not become its own floor: a constant 0.1 gives 0.02, and three times that is still below 0.1.
// The lower bound keeps thresholds above zero on pure silence.
float noiseFloor(const std::vector<float> &values)
{
    if (values.empty())
        return 0.00001f;
    return std::max(0.00001f, std::min(quantile(values, 0.05), 0.2f * quantile(values, 0.95)));
}

// Window index of a time, clamped to lo..hi before it becomes an integer.
qsizetype windowIndex(double value, qsizetype lo, qsizetype hi)
{
    // Written as a negation so that NaN also returns lo; converting NaN or an out-of-range double
    // to an integer is undefined.
    if (!(value > double(lo)))
        return lo;
    if (value >= double(hi))
        return hi;
    return qsizetype(value);
}

// Consecutive words given to one speaker. Both indices are inclusive, so a run holds last - first
// + 1 words.
struct Run
{
    int speaker;
    qsizetype first;
    qsizetype last;
};

} // namespace

// Each segment is decided by the majority of its active windows, and undecided ones then borrow a
// neighbour's code. All codes stay Undecided when the envelope is unusable or no segment has an
// active window; in the first case analysis is not written.
QList<int> assignMeOthers(const LoudnessEnvelope &envelope,
                          const QList<TranscriptionSegment> &segments, Analysis *analysis)
{
    QList<int> codes(segments.size(), Undecided);
    if (envelope.channels != 2 || segments.isEmpty() || envelope.values.size() < 2
        || envelope.windowMs <= 0)
        return codes;

    // Values are interleaved, microphone first, then system; the integer division drops an
    // unpaired last value.
    const qsizetype n = qsizetype(envelope.values.size() / 2);
    std::vector<float> mic(n), sys(n);
    for (qsizetype k = 0; k < n; ++k) {
        mic[k] = envelope.values[2 * k];
        sys[k] = envelope.values[2 * k + 1];
    }

    const float micFloor = noiseFloor(mic);
    const float systemFloor = noiseFloor(sys);
    const float micMedian = quantile(mic, 0.5);

    // Median microphone-to-system ratio over windows where the system channel is clearly playing,
    // used as an estimate of how much of it leaks into the microphone. The threshold also rules
    // out division by zero. With no such window the median is 0 and only the noise floor limits
    // the microphone.
    std::vector<float> ratios;
    for (qsizetype k = 0; k < n; ++k) {
        if (sys[k] > 4.0f * systemFloor)
            ratios.push_back(mic[k] / sys[k]);
    }
    const float echoCoupling = std::clamp(quantile(ratios, 0.5), 0.0f, 1.0f);

    if (analysis) {
        analysis->micFloor = micFloor;
        analysis->systemFloor = systemFloor;
        analysis->echoCoupling = echoCoupling;
    }

    std::vector<bool> micActive(n), systemActive(n);
    for (qsizetype k = 0; k < n; ++k) {
        // The microphone must stand out from its noise and from the expected echo: with a coupling
        // of 0.1 and a system level of 0.5 it has to exceed 0.2.
        micActive[k] = mic[k] > std::max(3.0f * micFloor, 4.0f * echoCoupling * sys[k]);
        systemActive[k] = sys[k] > 3.0f * systemFloor;
    }

    const double windowSeconds = envelope.windowMs / 1000.0;
    bool anyDecided = false;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const TranscriptionSegment &s = segments.at(i);
        // Rounding outwards includes partly covered windows: with 30 ms windows, 0.10 to 0.20 s
        // gives first 3 and last 7, so windows 3 to 6. Using first as the lower bound for last
        // makes reversed times an empty range.
        const qsizetype first = windowIndex(std::floor(s.startTime / windowSeconds), 0, n);
        const qsizetype last = windowIndex(std::ceil(s.endTime / windowSeconds), first, n);
        int micCount = 0;
        int othersCount = 0;
        for (qsizetype k = first; k < last; ++k) {
            // A window counts once. When both channels are active it goes to the microphone, which
            // has already passed the echo test.
            if (micActive[k])
                ++micCount;
            else if (systemActive[k])
                ++othersCount;
        }
        if (micCount + othersCount == 0)
            continue;
        anyDecided = true;
        // A tie goes to Others. Past this point micCount is at least 1, so the range copied below
        // is not empty.
        if (othersCount >= micCount) {
            codes[i] = Others;
            continue;
        }
        // A quiet microphone under loud system sound is echo, not the user.
        const std::vector<float> segMic(mic.begin() + first, mic.begin() + last);
        const std::vector<float> segSys(sys.begin() + first, sys.begin() + last);
        const float micP90 = quantile(segMic, 0.9);
        const float sysP90 = quantile(segSys, 0.9);
        // With a microphone median of 0.01, a segment at 0.015 against a system level of 0.2
        // becomes Others, since 0.015 < 0.02 and 0.2 > 0.15.
        codes[i] = (micP90 < 2.0f * micMedian && sysP90 > 10.0f * micP90) ? Others : Me;
    }

    if (!anyDecided)
        return codes;
    // Gaps take the preceding code; the backward pass then only has leading gaps left to fill.
    // Undecided, Me, Undecided, Others becomes Me, Me, Me, Others.
    for (qsizetype i = 1; i < codes.size(); ++i) {
        if (codes[i] == Undecided)
            codes[i] = codes[i - 1];
    }
    for (qsizetype i = codes.size() - 2; i >= 0; --i) {
        if (codes[i] == Undecided)
            codes[i] = codes[i + 1];
    }
    return codes;
}

// Replaces segments and labels together, and origin receives the input index of each output
// segment so that parallel data can follow. The return value counts the segments that were cut,
// not the pieces. Missing labels are treated as empty.
int splitAtSpeakerChanges(QList<TranscriptionSegment> &segments, QList<QString> &labels,
                          const QList<DiarizationTurn> &turns, double minRunSeconds,
                          QList<int> *origin)
{
    QList<TranscriptionSegment> outSegments;
    QList<QString> outLabels;
    QList<int> outOrigin;
    int splitCount = 0;

    for (qsizetype i = 0; i < segments.size(); ++i) {
        const TranscriptionSegment &s = segments.at(i);
        const QString label = i < labels.size() ? labels.at(i) : QString();
        auto keepWhole = [&] {
            outSegments.append(s);
            outLabels.append(label);
            outOrigin.append(int(i));
        };

        QList<DiarizationTurn> overlapping;
        for (const DiarizationTurn &t : turns) {
            // Strict comparisons leave out turns that merely touch the segment.
            if (t.speaker >= 0 && t.end > s.startTime && t.start < s.endTime)
                overlapping.append(t);
        }
        if (turns.isEmpty() || label == MeLabel || s.words.size() < 2 || overlapping.size() < 2) {
            keepWhole();
            continue;
        }

        const qsizetype wordCount = s.words.size();
        // Each word takes the speaker of the single turn that overlaps it most; on equal overlap
        // the earlier turn in the list wins. Words outside the turns stay at -1 for now.
        std::vector<int> speakers(wordCount, -1);
        for (qsizetype w = 0; w < wordCount; ++w) {
            const TranscriptionWord &word = s.words.at(w);
            double best = 0.0;
            for (const DiarizationTurn &t : overlapping) {
                const double overlap = std::min(t.end, word.endTime) - std::max(t.start, word.startTime);
                if (overlap > best) {
                    best = overlap;
                    speakers[w] = t.speaker;
                }
            }
        }
        // Words in a pause join the previous speaker, leading ones the next. If no word met a
        // turn, all stay at -1, form one run and the segment is kept whole.
        for (qsizetype w = 1; w < wordCount; ++w) {
            if (speakers[w] < 0)
                speakers[w] = speakers[w - 1];
        }
        for (qsizetype w = wordCount - 2; w >= 0; --w) {
            if (speakers[w] < 0)
                speakers[w] = speakers[w + 1];
        }

        std::vector<Run> runs;
        for (qsizetype w = 0; w < wordCount; ++w) {
            if (!runs.empty() && runs.back().speaker == speakers[w])
                runs.back().last = w;
            else
                runs.push_back({speakers[w], w, w});
        }

        auto span = [&](const Run &r) {
            return s.words.at(r.last).endTime - s.words.at(r.first).startTime;
        };
        // Absorbs the first run that is too short into the one before it, or after it at the
        // start, then fuses neighbours that now share a speaker. With a minimum of 1 s, runs A 3
        // s, B 0.4 s, A 2 s end as one A run and nothing is cut. Each pass removes at least one
        // run, so the loop ends.
        while (runs.size() >= 2) {
            const auto shortRun = std::find_if(runs.begin(), runs.end(),
                                               [&](const Run &r) { return span(r) < minRunSeconds; });
            if (shortRun == runs.end())
                break;
            const auto into = shortRun == runs.begin() ? shortRun + 1 : shortRun - 1;
            into->first = std::min(into->first, shortRun->first);
            into->last = std::max(into->last, shortRun->last);
            runs.erase(shortRun);
            // The index stays put after an erase because the next run has moved into its place.
            for (std::size_t r = 1; r < runs.size();) {
                if (runs[r].speaker == runs[r - 1].speaker) {
                    runs[r - 1].last = runs[r].last;
                    runs.erase(runs.begin() + std::ptrdiff_t(r));
                } else {
                    ++r;
                }
            }
        }

        if (runs.size() == 1) {
            keepWhole();
            continue;
        }
        ++splitCount;
        for (std::size_t r = 0; r < runs.size(); ++r) {
            const Run &run = runs[r];
            TranscriptionSegment piece;
            // The outer edges keep the segment's own times and inner cuts use word times. A
            // segment from 10.0 to 20.0 with words ending at 14.2 and resuming at 14.6 gives 10.0
            // to 14.2 and 14.6 to 20.0.
            piece.startTime = r == 0 ? s.startTime : s.words.at(run.first).startTime;
            piece.endTime = r + 1 == runs.size() ? s.endTime : s.words.at(run.last).endTime;
            piece.speakerId = s.speakerId;
            piece.words = s.words.mid(run.first, run.last - run.first + 1);
            QStringList texts;
            for (const TranscriptionWord &word : std::as_const(piece.words))
                texts.append(word.text);
            piece.text = texts.join(u' ');
            outSegments.append(piece);
            outLabels.append(label);
            outOrigin.append(int(i));
        }
    }

    // Assigned only after the loop, which reads both lists through references while building the
    // output.
    segments = outSegments;
    labels = outLabels;
    if (origin)
        *origin = outOrigin;
    return splitCount;
}

namespace {

// Speaker numbers as dense cluster indices in the same order, so tables are
// sized by the speakers there are, whatever numbers the diarizer gave them.
class ClusterIndex
{
public:
    // Turns from speakers 7, 2, 7 and 40 give the ids 2, 7, 40, so speaker 7 has index 1. Negative
    // speakers are left out.
    explicit ClusterIndex(const QList<DiarizationTurn> &turns)
    {
        for (const DiarizationTurn &t : turns) {
            if (t.speaker >= 0)
                m_ids.push_back(t.speaker);
        }
        std::sort(m_ids.begin(), m_ids.end());
        m_ids.erase(std::unique(m_ids.begin(), m_ids.end()), m_ids.end());
    }
    int count() const { return int(m_ids.size()); }
    // Valid only for speakers found in the turns given to the constructor; another number would
    // return the position of the next larger id, or count().
    int of(int speaker) const { return int(std::lower_bound(m_ids.begin(), m_ids.end(), speaker) - m_ids.begin()); }

private:
    std::vector<int> m_ids;
};

// Each segment's cluster: the one whose turns overlap it most, else the
// nearest turn's within maxGapSeconds; -1 for none and for the local voice.
std::vector<int> clustersOfSegments(const QList<TranscriptionSegment> &segments, const QList<QString> &labels,
                                    const QList<DiarizationTurn> &turns, const ClusterIndex &index,
                                    const ClusterOptions &options)
{
    std::vector<int> cluster(segments.size(), -1);
    std::vector<double> totals(index.count());
    for (qsizetype i = 0; i < segments.size(); ++i) {
        // Needs one label per segment, which assignClusters ensures by passing its padded copy.
        if (labels.at(i) == MeLabel)
            continue;
        const TranscriptionSegment &s = segments.at(i);
        std::fill(totals.begin(), totals.end(), 0.0);
        int best = -1;
        double bestTotal = 0.0;
        int nearest = -1;
        double nearestGap = 1e9;
        for (const DiarizationTurn &t : turns) {
            if (t.speaker < 0)
                continue;
            const int c = index.of(t.speaker);
            const double overlap = std::min(t.end, s.endTime) - std::max(t.start, s.startTime);
            if (overlap > 0) {
                // Overlap adds up per cluster, so turns A 2 s, B 3 s, A 2 s give A with 4 s.
                // Totals only grow, so comparing at each step still finds the largest.
                totals[c] += overlap;
                if (totals[c] > bestTotal) {
                    bestTotal = totals[c];
                    best = c;
                }
            } else {
                // The gap stays 0 for a turn that touches the segment, and for a segment of zero
                // length inside a turn.
                double gap = 0.0;
                if (t.start > s.endTime)
                    gap = t.start - s.endTime;
                else if (t.end < s.startTime)
                    gap = s.startTime - t.end;
                if (gap < nearestGap) {
                    nearestGap = gap;
                    nearest = c;
                }
            }
        }
        if (best >= 0)
            cluster[i] = best;
        else if (nearest >= 0 && nearestGap <= options.maxGapSeconds)
            cluster[i] = nearest;
    }
    return cluster;
}

// The clusters that talk long enough to count as speakers of their own, the
// most talkative first, at most maxSpeakers; folded counts the others.
std::vector<bool> keptClusters(const QList<TranscriptionSegment> &segments, const std::vector<int> &cluster,
                               int clusterCount, const ClusterOptions &options, int &folded)
{
    // Talk time is the full length of the assigned segments, not their overlap with turns;
    // reversed times count as zero.
    std::vector<double> talk(clusterCount);
    double total = 0.0;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        if (cluster[i] < 0)
            continue;
        const double length = std::max(segments.at(i).endTime - segments.at(i).startTime, 0.0);
        talk[cluster[i]] += length;
        total += length;
    }

    std::vector<int> order;
    // Clusters without talk time are left out here, so they are neither kept nor counted as
    // folded.
    for (int c = 0; c < clusterCount; ++c) {
        if (talk[c] > 0)
            order.push_back(c);
    }
    // Equal talk times keep the lower cluster number first.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return talk[a] > talk[b]; });

    std::vector<bool> kept(clusterCount, false);
    int keptCount = 0;
    folded = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const double t = talk[order[k]];
        // The most talkative cluster needs no minimum, so short recordings still get a speaker.
        // Others need minSeconds plus either the share or keepSeconds: with minShare 0.05,
        // keepSeconds 30 and 1000 s in total, 40 s misses the share of 50 s but passes on
        // keepSeconds.
        const bool keep = k == 0 ? options.maxSpeakers > 0
                                 : t >= options.minSeconds
                                       && (t >= options.minShare * total || t >= options.keepSeconds)
                                       && keptCount < options.maxSpeakers;
        if (keep) {
            kept[order[k]] = true;
            ++keptCount;
        } else {
            ++folded;
        }
    }
    return kept;
}

// A segment of a cluster that was not kept goes to the nearest kept segment's
// cluster, looking back first.
void foldIntoNeighbours(std::vector<int> &cluster, const std::vector<bool> &kept)
{
    auto isKept = [&](qsizetype i) { return cluster[i] >= 0 && kept[cluster[i]]; };
    const qsizetype count = qsizetype(cluster.size());
    // Nearness is by list position, and any kept segment before wins over one after. With 0 and 1
    // kept, clusters 2, 0, 2, 1 become 0, 0, 0, 1. If nothing is kept the segment gets -1.
    for (qsizetype i = 0; i < count; ++i) {
        if (cluster[i] < 0 || kept[cluster[i]])
            continue;
        int into = -1;
        for (qsizetype j = i - 1; j >= 0 && into < 0; --j) {
            if (isKept(j))
                into = cluster[j];
        }
        for (qsizetype j = i + 1; j < count && into < 0; ++j) {
            if (isKept(j))
                into = cluster[j];
        }
        cluster[i] = into;
    }
}

} // namespace

// Maps segments to clusters, folds the minor ones into neighbours and numbers what is left.
// Segments that end without a cluster keep their incoming label, or an empty one if labels is
// shorter. Both counts are zeroed before the early return, so they are set on every path.
QList<QString> assignClusters(const QList<TranscriptionSegment> &segments,
                              const QList<QString> &labels, const QList<DiarizationTurn> &turns,
                              const ClusterOptions &options, int *speakerCount, int *foldedCount)
{
    QList<QString> result;
    result.reserve(segments.size());
    for (qsizetype i = 0; i < segments.size(); ++i)
        result.append(i < labels.size() ? labels.at(i) : QString());
    if (speakerCount)
        *speakerCount = 0;
    if (foldedCount)
        *foldedCount = 0;
    if (segments.isEmpty() || turns.isEmpty())
        return result;

    const ClusterIndex index(turns);
    std::vector<int> cluster = clustersOfSegments(segments, result, turns, index, options);
    int folded = 0;
    const std::vector<bool> kept = keptClusters(segments, cluster, index.count(), options, folded);
    if (foldedCount)
        *foldedCount = folded;
    foldIntoNeighbours(cluster, kept);

    // Speakers numbered by their first segment.
    std::vector<int> number(index.count(), 0);
    int numbers = 0;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        if (cluster[i] < 0)
            continue;
        // Zero means not numbered yet, so numbering starts at 1: clusters 2, 0, 2 become
        // speaker_1, speaker_2, speaker_1.
        if (number[cluster[i]] == 0)
            number[cluster[i]] = ++numbers;
        result[i] = QStringLiteral("speaker_%1").arg(number[cluster[i]]);
    }
    if (speakerCount)
        *speakerCount = numbers;
    return result;
}

// The second-largest talk time must reach both limits. With 100, 8 and 2 s, minSeconds 5 and
// minShare 0.05, 8 passes because it is above 5 and above 5.5. Overlapping turns each count in
// full towards the total.
bool secondSpeakerPlausible(const QList<DiarizationTurn> &turns, double minSeconds,
                            double minShare)
{
    std::map<int, double> talk;
    double total = 0.0;
    for (const DiarizationTurn &t : turns) {
        if (t.speaker < 0)
            continue;
        const double length = std::max(t.end - t.start, 0.0);
        talk[t.speaker] += length;
        total += length;
    }
    // Two entries are required before times[1] can be read below.
    if (talk.size() < 2 || !(total > 0))
        return false;
    std::vector<double> times;
    for (const auto &entry : talk)
        times.push_back(entry.second);
    std::sort(times.begin(), times.end(), std::greater<double>());
    return times[1] >= minSeconds && times[1] >= minShare * total;
}

} // namespace SpeakerAssign
