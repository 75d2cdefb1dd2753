// The transcript rules over any times, speaker numbers, budgets and token counts:
// quality, loops and their repair, fragment merge, speaker assignment and its
// memory plan, passages for a question, chat prompt assembly and summary chunks.
// The bytes pick each number from the edge values (NaN, infinities, the largest
// and smallest integers) or take it whole.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include <QString>

#include "Audio/LoudnessEnvelope.h"
#include "Processing/ChatPrompt.h"
#include "Processing/LoopRepair.h"
#include "Processing/SegmentMerge.h"
#include "Processing/SpeakerAssign.h"
#include "Processing/SpeakerBudget.h"
#include "Processing/SummaryText.h"
#include "Processing/TokenBudget.h"
#include "Processing/TranscriptCleanup.h"
#include "Processing/TranscriptQuality.h"
#include "Processing/TranscriptRetriever.h"

namespace {

class Input
{
public:
    Input(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}

    bool empty() const { return m_pos >= m_size; }

    uint8_t byte()
    {
        return m_pos < m_size ? m_data[m_pos++] : 0;
    }

    double time()
    {
        static constexpr double edges[] = {0.0,
                                           0.5,
                                           1.0,
                                           3.0,
                                           30.0,
                                           3600.0,
                                           -1.0,
                                           1e300,
                                           -1e300,
                                           std::numeric_limits<double>::quiet_NaN(),
                                           std::numeric_limits<double>::infinity(),
                                           -std::numeric_limits<double>::infinity(),
                                           std::numeric_limits<double>::max(),
                                           std::numeric_limits<double>::denorm_min()};
        const uint8_t b = byte();
        if (b < 200)
            return double(b) * 0.25;
        if (b < 200 + std::size(edges))
            return edges[b - 200];
        double raw = 0.0;
        for (size_t i = 0; i < sizeof raw; ++i)
            reinterpret_cast<uint8_t *>(&raw)[i] = byte();
        return raw;
    }

    int integer()
    {
        static constexpr int edges[] = {0, 1, -1, 2, 8, 4096, std::numeric_limits<int>::max(),
                                        std::numeric_limits<int>::max() - 1, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::min() + 1};
        const uint8_t b = byte();
        if (b < 200)
            return int(b) - 8;
        if (b < 200 + std::size(edges))
            return edges[b - 200];
        int raw = 0;
        for (size_t i = 0; i < sizeof raw; ++i)
            reinterpret_cast<uint8_t *>(&raw)[i] = byte();
        return raw;
    }

    QString text()
    {
        static const char *const words[] = {"yes", "no", "the plan", "[music]", "budget.", "so", "", "...", "we agreed?"};
        const int n = byte() % 4;
        QString t;
        for (int i = 0; i < n; ++i) {
            if (i)
                t += u' ';
            t += QString::fromUtf8(words[byte() % std::size(words)]);
        }
        return t;
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

QList<TranscriptionSegment> segmentsFrom(Input &in)
{
    QList<TranscriptionSegment> segments;
    const int count = in.byte() % 12;
    for (int i = 0; i < count; ++i) {
        TranscriptionSegment s;
        s.startTime = in.time();
        s.endTime = in.time();
        s.text = in.text();
        s.speakerId = in.integer();
        const int words = in.byte() % 5;
        for (int w = 0; w < words; ++w)
            s.words.append({in.time(), in.time(), QStringLiteral("w%1").arg(w)});
        segments.append(s);
    }
    return segments;
}

QList<DiarizationTurn> turnsFrom(Input &in)
{
    QList<DiarizationTurn> turns;
    const int count = in.byte() % 10;
    for (int i = 0; i < count; ++i)
        turns.append({in.time(), in.time(), in.integer()});
    return turns;
}

// A token counter that gives a third of the length, or what the input says.
std::function<int(const QString &)> counterFrom(Input &in)
{
    const int mode = in.byte() % 4;
    const int fixed = in.integer();
    return [mode, fixed](const QString &text) {
        switch (mode) {
        case 0: return int(text.size() / 3);
        case 1: return fixed;
        case 2: return text.isEmpty() ? 0 : fixed;
        default: return int(text.size());
        }
    };
}

void speakers(Input &in, const QList<TranscriptionSegment> &segments)
{
    const QList<DiarizationTurn> turns = turnsFrom(in);
    QList<QString> labels;
    for (qsizetype i = 0; i < segments.size(); ++i)
        labels.append(in.byte() % 3 == 0 ? QStringLiteral("me") : QString());

    QList<TranscriptionSegment> split = segments;
    QList<int> origin;
    SpeakerAssign::splitAtSpeakerChanges(split, labels, turns, in.time(), &origin);

    SpeakerAssign::ClusterOptions options;
    options.minShare = in.time();
    options.minSeconds = in.time();
    options.keepSeconds = in.time();
    options.maxSpeakers = in.integer();
    options.maxGapSeconds = in.time();
    int speakerCount = 0;
    int folded = 0;
    SpeakerAssign::assignClusters(split, labels, turns, options, &speakerCount, &folded);
    SpeakerAssign::secondSpeakerPlausible(turns, in.time(), in.time());

    LoudnessEnvelope envelope;
    envelope.channels = 2;
    envelope.windowMs = in.integer();
    const int windows = in.byte() % 16;
    for (int i = 0; i < 2 * windows; ++i)
        envelope.values.push_back(float(in.time()));
    SpeakerAssign::Analysis analysis;
    SpeakerAssign::assignMeOthers(envelope, segments, &analysis);

    const double seconds = in.time();
    SpeakerBudget::planFor(seconds, (unsigned long long)(uint32_t(in.integer())) << in.byte() % 40);
    SpeakerBudget::waitForTranscript(seconds, (unsigned long long)(uint32_t(in.integer())) << in.byte() % 40);
}

void repairs(Input &in, const QList<TranscriptionSegment> &segments)
{
    TranscriptQuality::assess(segments, in.time());
    const QList<TranscriptQuality::Loop> loops = TranscriptQuality::findLoops(segments);
    LoopRepair::joinLoops(loops);

    QList<TranscriptionSegment> merged = segments;
    QList<QString> raw;
    for (const TranscriptionSegment &s : segments)
        raw.append(s.text);
    SegmentMerge::mergeFragments(merged, &raw);

    QList<TranscriptionSegment> repaired = segments;
    QStringList texts;
    for (const TranscriptionSegment &s : segments)
        texts.append(s.text);
    const qint64 samples = qint64(uint32_t(in.integer())) << in.byte() % 24;
    const QList<TranscriptionSegment> redecoded = segmentsFrom(in);
    LoopRepair::repair(
        repaired, texts, samples,
        [&](qint64 start, qint64 end, QList<TranscriptionSegment> *out, QStringList *outTexts) {
            if (start < 0 || end < start || end > samples)
                __builtin_trap();
            *out = redecoded;
            for (const TranscriptionSegment &s : redecoded)
                outTexts->append(s.text);
            return true;
        },
        [] { return false; });
}

void passages(Input &in, const QList<TranscriptionSegment> &segments)
{
    QList<RetrievalSegment> retrieval;
    for (const TranscriptionSegment &s : segments)
        retrieval.append({s.startTime, s.endTime, s.text, s.speakerId >= 0 ? QStringLiteral("Anna") : QString()});
    const QString question = in.text() + QStringLiteral(" plan budget");
    const int budget = in.integer();
    const int window = in.integer();
    TranscriptRetriever(retrieval).buildExcerpts(question, budget, counterFrom(in), window);

    ChatRequest request;
    request.systemPrompt = ChatPrompt::singleRecordingPrompt();
    request.transcript = in.text();
    request.summary = in.text();
    request.segments = retrieval;
    request.question = question;
    request.params.maxTokens = in.integer();
    request.params.contextSize = in.integer();
    const int history = in.byte() % 4;
    for (int i = 0; i < history; ++i) {
        request.historyRoles.append(i % 2 ? QStringLiteral("assistant") : QStringLiteral("user"));
        request.historyContents.append(in.text());
    }
    if (in.byte() % 2) {
        LibrarySource source;
        source.header = QStringLiteral("[#1] A meeting");
        source.notes = in.text();
        source.transcript = in.text();
        source.segments = retrieval;
        request.sources.append(source);
    }
    ChatPrompt::SystemCache cache;
    ChatPrompt::assemble(request, in.integer(), counterFrom(in), cache);

    const int ceiling = in.integer();
    const int reply = in.integer();
    SummaryText::chunkBudget(ceiling, reply);
    SummaryText::splitIntoChunks(request.transcript + u' ' + question, in.integer(), counterFrom(in));
    TokenBudget::roundUpContext(qint64(in.integer()) * in.integer());
    TokenBudget::ModelGeometry geometry{in.integer(), in.integer(), in.integer(), in.integer()};
    TokenBudget::contextForKvBudget(geometry, quint64(uint32_t(in.integer())) << in.byte() % 40);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Input in(data, size);
    const QList<TranscriptionSegment> segments = segmentsFrom(in);
    speakers(in, segments);
    repairs(in, segments);
    passages(in, segments);
    for (const TranscriptionSegment &s : segments)
        TranscriptRetriever::formatTimestamp(s.startTime);
    return 0;
}
