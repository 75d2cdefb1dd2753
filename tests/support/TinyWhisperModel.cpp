#include "TinyWhisperModel.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFloat16>
#include <QList>
#include <QtEndian>

#include <cmath>
#include <random>

namespace TestSupport {

namespace {

constexpr quint32 kGgmlMagic = 0x67676d6c;
constexpr int kVocab = 51865;      // multilingual: 99 languages
constexpr int kFileTokens = 50257; // text tokens up to and including <|endoftext|>
constexpr int kAudioContext = 1500;
constexpr int kMels = 80;
constexpr int kFftBins = 201;

// Special tokens of the multilingual vocabulary.
constexpr int kEot = 50257;
constexpr int kSot = 50258;
constexpr int kEnglish = 50259;
constexpr int kTranslate = 50358;
constexpr int kTranscribe = 50359;
constexpr int kTimestamp0 = 50364;

// Word tokens: a block of ordinary text tokens the decoder picks from.
constexpr int kWordFirst = 1000;
constexpr int kMaxWords = 256;

// Coordinates of the model width that carry the decoder's state; the random
// parts of embeddings live in the others.
enum State { Task = 0, Start = 1, Word = 2, End = 3, Sot = 4, EotState = 5, English = 6, kStates = 8 };

using Floats = std::vector<float>;

class Writer
{
public:
    Writer(QFile &file, const WhisperModelOptions &o) : m_file(file), m_opt(o), m_rng(o.seed) {}

    bool ok() const { return m_ok; }
    void i32(qint32 v) { put(&v, sizeof v); }
    void u32(quint32 v) { put(&v, sizeof v); }
    void bytes(const QByteArray &b) { put(b.constData(), b.size()); }

    float normal(float sigma) { return std::normal_distribution<float>(0.0f, sigma)(m_rng); }
    Floats random(qint64 count, float sigma)
    {
        Floats v(static_cast<size_t>(count), 0.0f);
        for (float &x : v)
            x = normal(sigma);
        return v;
    }

    // One tensor, dims in ggml order (ne0 first); half precision only where
    // the model's weight type applies.
    void tensor(const QByteArray &name, const QList<int> &ne, bool half, const Floats &data)
    {
        i32(int(ne.size()));
        i32(int(name.size()));
        i32(half ? 1 : 0);
        for (int d : ne)
            i32(d);
        bytes(name);
        QByteArray out;
        out.reserve(int(data.size() * (half ? 2 : 4)));
        for (float v : data) {
            if (half) {
                const qfloat16 h(v);
                out.append(reinterpret_cast<const char *>(&h), 2);
            } else {
                out.append(reinterpret_cast<const char *>(&v), 4);
            }
            if (out.size() >= (1 << 20)) {
                bytes(out);
                out.clear();
            }
        }
        bytes(out);
    }

private:
    void put(const void *p, qint64 n)
    {
        if (m_ok && m_file.write(static_cast<const char *>(p), n) != n)
            m_ok = false;
    }

    QFile &m_file;
    WhisperModelOptions m_opt;
    std::mt19937 m_rng;
    bool m_ok = true;
};

Floats filled(qint64 count, float value)
{
    return Floats(size_t(count), value);
}

// Random values in the free coordinates of each row of `width` values.
Floats freeRandom(Writer &w, qint64 rows, int width, float sigma)
{
    Floats v(size_t(rows * width), 0.0f);
    for (qint64 r = 0; r < rows; ++r)
        for (int c = kStates; c < width; ++c)
            v[size_t(r * width + c)] = w.normal(sigma);
    return v;
}

void layerNorm(Writer &w, const QByteArray &name, int s)
{
    w.tensor(name + ".weight", {s}, false, filled(s, 1.0f));
    w.tensor(name + ".bias", {s}, false, filled(s, 0.0f));
}

// Attention whose weights are given (empty: zeros).
void attention(Writer &w, const QByteArray &prefix, int s, bool half, const Floats &value = {},
               const Floats &out = {})
{
    const Floats zero = filled(qint64(s) * s, 0.0f);
    w.tensor(prefix + ".query.weight", {s, s}, half, zero);
    w.tensor(prefix + ".query.bias", {s}, false, filled(s, 0.0f));
    w.tensor(prefix + ".key.weight", {s, s}, half, zero);
    w.tensor(prefix + ".value.weight", {s, s}, half, value.empty() ? zero : value);
    w.tensor(prefix + ".value.bias", {s}, false, filled(s, 0.0f));
    w.tensor(prefix + ".out.weight", {s, s}, half, out.empty() ? zero : out);
    w.tensor(prefix + ".out.bias", {s}, false, filled(s, 0.0f));
}

void randomEncoderBlock(Writer &w, const QByteArray &prefix, int s, bool half)
{
    const float k = 1.0f / std::sqrt(float(s));
    layerNorm(w, prefix + "mlp_ln", s);
    w.tensor(prefix + "mlp.0.weight", {s, 4 * s}, half, w.random(qint64(s) * 4 * s, k));
    w.tensor(prefix + "mlp.0.bias", {4 * s}, false, w.random(4 * s, 0.1f));
    w.tensor(prefix + "mlp.2.weight", {4 * s, s}, half, w.random(qint64(s) * 4 * s, k / 2));
    w.tensor(prefix + "mlp.2.bias", {s}, false, w.random(s, 0.1f));
    layerNorm(w, prefix + "attn_ln", s);
    const QByteArray a = prefix + "attn";
    w.tensor(a + ".query.weight", {s, s}, half, w.random(qint64(s) * s, k));
    w.tensor(a + ".query.bias", {s}, false, w.random(s, 0.1f));
    w.tensor(a + ".key.weight", {s, s}, half, w.random(qint64(s) * s, k));
    w.tensor(a + ".value.weight", {s, s}, half, w.random(qint64(s) * s, k));
    w.tensor(a + ".value.bias", {s}, false, w.random(s, 0.1f));
    w.tensor(a + ".out.weight", {s, s}, half, w.random(qint64(s) * s, k));
    w.tensor(a + ".out.bias", {s}, false, w.random(s, 0.1f));
}

} // namespace

bool makeTinyWhisperModel(const QString &path, const WhisperModelOptions &o)
{
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the ggml file is written in host order");
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    Writer w(file, o);
    const int s = o.state;
    const bool half = o.f16;
    const int freeDims = s - kStates;
    const int endToken = kTimestamp0 + qBound(1, int(std::lround(o.segmentSeconds * 50)), 1500);
    const int wordCount = qBound(1, o.words, kMaxWords);

    w.u32(kGgmlMagic);
    for (int v : {kVocab, kAudioContext, s, o.heads, o.audioLayers, o.textContext, s, o.heads,
                  o.textLayers, kMels, half ? 1 : 0})
        w.i32(v);

    // Mel filters: triangles over neighbouring frequency bins.
    w.i32(kMels);
    w.i32(kFftBins);
    Floats filters;
    for (int m = 0; m < kMels; ++m) {
        const double centre = 1.0 + m * (kFftBins - 3) / double(kMels - 1);
        for (int k = 0; k < kFftBins; ++k)
            filters.push_back(float(std::max(0.0, 1.0 - std::abs(k - centre) / 2.5) * 0.05));
    }
    for (float f : filters)
        w.bytes(QByteArray(reinterpret_cast<const char *>(&f), 4));

    // Vocabulary: bytes first; the other text tokens are marked with a section
    // sign, which the tokenizer's word split never keeps beside digits, so
    // written text is always tokenised byte by byte. Some word tokens end a
    // sentence.
    w.i32(kFileTokens);
    for (int i = 0; i < kFileTokens; ++i) {
        QByteArray token;
        if (i < 256)
            token = QByteArray(1, char(i));
        else if (i == kFileTokens - 1)
            token = "<|endoftext|>";
        else if (i >= kWordFirst && i < kWordFirst + wordCount)
            token = " \xc2\xa7" + QByteArray::number(i) + (i % 4 == 0 ? "." : "");
        else
            token = (i % 3 == 0 ? QByteArrayLiteral(" \xc2\xa7") : QByteArrayLiteral("\xc2\xa7"))
                    + QByteArray::number(i);
        w.u32(quint32(token.size()));
        w.bytes(token);
    }

    // Encoder: random.
    const float k = 1.0f / std::sqrt(float(s));
    w.tensor("encoder.positional_embedding", {s, kAudioContext}, false, w.random(qint64(s) * kAudioContext, 0.5f));
    w.tensor("encoder.conv1.weight", {3, kMels, s}, half, w.random(qint64(3) * kMels * s, 1.0f / std::sqrt(3.0f * kMels)));
    w.tensor("encoder.conv1.bias", {1, s}, false, w.random(s, 0.1f));
    w.tensor("encoder.conv2.weight", {3, s, s}, half, w.random(qint64(3) * s * s, 1.0f / std::sqrt(3.0f * s)));
    w.tensor("encoder.conv2.bias", {1, s}, false, w.random(s, 0.1f));
    layerNorm(w, "encoder.ln_post", s);
    for (int i = 0; i < o.audioLayers; ++i)
        randomEncoderBlock(w, "encoder.blocks." + QByteArray::number(i) + ".", s, half);

    // Decoder. A token's embedding is `alpha` on its state coordinate; the MLP
    // of the first block maps each state to the next one (a bigram chain:
    // task -> first timestamp -> a word -> end timestamp, twice -> end of text;
    // start of transcript -> English). The free coordinates carry a little
    // noise from the position and the sound, which picks the word.
    const float alpha = 10.0f;
    const float posSigma = std::sqrt(4.0f / freeDims);
    const float wordSigma = std::sqrt(16.0f / freeDims);
    w.tensor("decoder.positional_embedding", {s, o.textContext}, false, freeRandom(w, o.textContext, s, posSigma));

    Floats embedding = freeRandom(w, kVocab, s, wordSigma);
    auto setState = [&](int token, int state) {
        float *row = embedding.data() + qint64(token) * s;
        if (state != Word)
            std::fill(row, row + s, 0.0f);
        row[state] = alpha;
    };
    for (int t = kWordFirst; t < kWordFirst + wordCount; ++t)
        setState(t, Word);
    setState(kTranscribe, Task);
    setState(kTranslate, Task);
    setState(kTimestamp0, Start);
    setState(endToken, End);
    setState(kSot, Sot);
    setState(kEot, EotState);
    setState(kEnglish, English);
    w.tensor("decoder.token_embedding.weight", {s, kVocab}, half, embedding);
    layerNorm(w, "decoder.ln", s);

    // The layer norm before the MLP scales a state token to about this value
    // on its coordinate; units fire above 40 % of it.
    const float level = alpha * std::sqrt(float(s)) / std::sqrt(alpha * alpha + 4.0f);
    const float threshold = 0.4f * level;
    const float active = level - threshold;
    struct Step { int from; QList<QPair<int, float>> to; };
    const QList<Step> steps{
        {Task, {{Start, 2.0f}, {Task, -1.0f}}},
        {Start, {{Word, 2.0f}, {Start, -1.0f}}},
        {Word, {{End, 2.0f}, {Word, -1.0f}}},
        {End, {{EotState, 0.5f}}}, // the end timestamp again, else end of text
        {Sot, {{English, 2.0f}, {Sot, -1.0f}}},
    };
    for (int layer = 0; layer < o.textLayers; ++layer) {
        const QByteArray prefix = "decoder.blocks." + QByteArray::number(layer) + ".";
        Floats up = filled(qint64(s) * 4 * s, 0.0f);
        Floats upBias = filled(4 * s, 0.0f);
        Floats down = filled(qint64(s) * 4 * s, 0.0f);
        if (layer == 0) {
            for (int j = 0; j < steps.size(); ++j) {
                up[size_t(qint64(j) * s + steps[j].from)] = 1.0f;
                upBias[size_t(j)] = -threshold;
                for (const auto &[state, amount] : steps[j].to)
                    down[size_t(qint64(state) * 4 * s + j)] = amount * alpha / active;
            }
        }
        layerNorm(w, prefix + "mlp_ln", s);
        w.tensor(prefix + "mlp.0.weight", {s, 4 * s}, half, up);
        w.tensor(prefix + "mlp.0.bias", {4 * s}, false, upBias);
        w.tensor(prefix + "mlp.2.weight", {4 * s, s}, half, down);
        w.tensor(prefix + "mlp.2.bias", {s}, false, filled(s, 0.0f));
        layerNorm(w, prefix + "attn_ln", s);
        attention(w, prefix + "attn", s, half);
        layerNorm(w, prefix + "cross_attn_ln", s);
        if (layer == 0) {
            // The sound reaches the free coordinates through the cross attention.
            Floats out = filled(qint64(s) * s, 0.0f);
            for (int row = kStates; row < s; ++row)
                for (int col = 0; col < s; ++col)
                    out[size_t(qint64(row) * s + col)] = w.normal(std::sqrt(2.0f / freeDims) * k);
            attention(w, prefix + "cross_attn", s, half, w.random(qint64(s) * s, k), out);
        } else {
            attention(w, prefix + "cross_attn", s, half);
        }
    }
    return w.ok() && file.flush();
}

} // namespace TestSupport
