/*
 * Decides whether a model file is well formed enough to be handed to its runtime, for whisper
 * ggml, voice-activity, GGUF and ONNX files. checkFile maps the file and checkBytes walks it with
 * the check for its format, from the first byte on. The checks share one Reader, which holds the
 * position and the first failure; after a failure its reads return zero and no longer move, so a
 * check may read several fields and test failed() once, but must do so before it divides by a
 * value or uses it as an index. Tensor data is measured and passed over, so the weights themselves
 * are not judged.
 */
#include "Setup/ModelFileCheck.h"

#include <QFile>
#include <QHash>

#include <ggml.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr quint32 kGgmlMagic = 0x67676d6c;
constexpr quint32 kGgufMagic = 0x46554747; // "GGUF" read little-endian

// Bounds well above every released model and far below what would exhaust memory.
constexpr qint64 kMaxTensorElements = qint64(1) << 40;
// Holds for tensor names in both the ggml and the GGUF files.
constexpr int kMaxNameBytes = 1024;
constexpr int kMaxWhisperTokenBytes = 4096;
// whisper.cpp numbers its special tokens from 50256 up to the English-only
// vocabulary's 51864 and reads a logit for each: a smaller vocabulary makes it
// read past the logits.
constexpr int kMinWhisperVocab = 51864;
// Also limits memory: checkGguf reserves 16 bytes for each tensor, so at most 16 MiB.
constexpr quint64 kMaxGgufCount = quint64(1) << 20; // tensors, keys
constexpr quint64 kMaxGgufKeyBytes = 65536;

// Reads little-endian fields from the mapped file; the first read past the end
// or failed bound leaves the reader failed with its reason, and later reads
// return zero.
class Reader
{
public:
    // Keeps the pointer without owning or copying the data, so the mapping must outlive the
    // reader.
    Reader(const uchar *data, qint64 size) : m_data(data), m_size(size) {}

    // The reason doubles as the failure flag, so fail() needs a text that is not empty.
    bool failed() const { return !m_reason.isEmpty(); }
    const QString &reason() const { return m_reason; }
    qint64 position() const { return m_pos; }
    qint64 left() const { return m_size - m_pos; }
    bool atEnd() const { return m_pos >= m_size; }

    void fail(const QString &reason)
    {
        // The first reason is kept, since later ones are often mere consequences of it.
        if (m_reason.isEmpty())
            m_reason = reason;
    }

    bool skip(quint64 bytes, const char *what)
    {
        if (failed())
            return false;
        // Compared as unsigned before the cast below: a length of 2^63 from a damaged file is
        // refused here instead of turning into a negative step.
        if (bytes > quint64(left())) {
            fail(QStringLiteral("%1 runs past the end of the file (offset %2)").arg(QLatin1String(what)).arg(m_pos));
            return false;
        }
        m_pos += qint64(bytes);
        return true;
    }

    template<typename T>
    T read(const char *what)
    {
        T value{};
        if (failed())
            return value;
        // A field that does not fit is not read in part: the position stays and zero is returned.
        if (qint64(sizeof(T)) > left()) {
            fail(QStringLiteral("the file ends inside %1 (offset %2)").arg(QLatin1String(what)).arg(m_pos));
            return value;
        }
        // Copied instead of read through a cast pointer, because fields may lie at unaligned
        // offsets.
        std::memcpy(&value, m_data + m_pos, sizeof(T));
        m_pos += qint64(sizeof(T));
        return value;
    }

    // A signed field that must lie in [low, high].
    qint64 within(qint64 value, qint64 low, qint64 high, const char *what)
    {
        // The value is returned even when it is out of range, so callers must test failed() before
        // relying on it. After an earlier failure the zero from read() is not reported again.
        if (!failed() && (value < low || value > high))
            fail(QStringLiteral("%1 is %2, not in %3..%4").arg(QLatin1String(what)).arg(value).arg(low).arg(high));
        return value;
    }

    QByteArray bytes(qint64 count) const
    {
        // Looks ahead without moving the position and gives fewer bytes when the file ends sooner.
        return QByteArray(reinterpret_cast<const char *>(m_data + m_pos), int(qMin(count, left())));
    }

private:
    const uchar *m_data;
    qint64 m_size;
    qint64 m_pos = 0;
    QString m_reason;
};

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "model files are read in host order");

bool knownTensorType(quint32 type)
{
    // The range is tested first because ggml looks the type up in a table. Types with a zero size
    // are refused because tensorBytes divides by the block size.
    return type < quint32(GGML_TYPE_COUNT) && ggml_blck_size(ggml_type(type)) > 0 && ggml_type_size(ggml_type(type)) > 0;
}

// Bytes of a tensor of this type and shape; -1 when the shape does not fit the type.
qint64 tensorBytes(quint32 type, const qint64 *ne, int dims)
{
    // Needs a type passed by knownTensorType and a shape passed by shapeFits. Q4_0 packs 32 values
    // into 18 bytes, so 64 x 10 takes 18 * (64 / 32) * 10 = 360 bytes, while a row of 50 gives -1.
    const qint64 block = ggml_blck_size(ggml_type(type));
    if (ne[0] % block != 0)
        return -1;
    qint64 rows = 1;
    for (int i = 1; i < dims; ++i)
        rows *= ne[i];
    return qint64(ggml_type_size(ggml_type(type))) * (ne[0] / block) * rows;
}

// Dimensions of one tensor: each at least 1, the element count bounded (so the
// byte count cannot overflow).
bool shapeFits(Reader &r, const qint64 *ne, int dims)
{
    qint64 elements = 1;
    for (int i = 0; i < dims; ++i) {
        // Divides instead of multiplying, so the test itself cannot overflow: with 2^30 elements
        // so far and a dimension of 2^11, the limit 2^40 / 2^11 = 2^29 is exceeded. The test for
        // less than 1 comes first and keeps zero out of the division.
        if (ne[i] < 1 || ne[i] > kMaxTensorElements || elements > kMaxTensorElements / ne[i]) {
            r.fail(QStringLiteral("a tensor dimension is %1").arg(ne[i]));
            return false;
        }
        elements *= ne[i];
    }
    return true;
}

// --- whisper.cpp's ggml files -------------------------------------------------

// The tensors after the header, up to the end of the file: n_dims, name length,
// type, the dimensions (32-bit), the name and the data.
void checkGgmlTensors(Reader &r, int maxDims)
{
    int count = 0;
    // The format stores no tensor count, so the end of the file ends the list. Stray bytes after
    // the last tensor are read as another header.
    while (!r.failed() && !r.atEnd()) {
        // A scalar (0 dimensions) holds one number.
        const int dims = int(r.within(r.read<qint32>("a tensor header"), 0, maxDims, "a tensor's dimension count"));
        const int nameBytes = int(r.within(r.read<qint32>("a tensor header"), 1, kMaxNameBytes, "a tensor's name length"));
        const quint32 type = r.read<quint32>("a tensor header");
        // Must come before the dimensions are read: a dimension count out of range would write
        // past ne.
        if (r.failed())
            break;
        if (!knownTensorType(type)) {
            r.fail(QStringLiteral("a tensor has the unknown type %1").arg(type));
            break;
        }
        // Dimensions that are not stored stay 1, which makes a scalar one element.
        qint64 ne[4] = {1, 1, 1, 1};
        for (int i = 0; i < dims; ++i)
            ne[i] = r.read<qint32>("a tensor's dimensions");
        // The fields are signed, and shapeFits refuses negative ones.
        if (r.failed() || !shapeFits(r, ne, dims))
            break;
        r.skip(quint64(nameBytes), "a tensor's name");
        const qint64 bytes = tensorBytes(type, ne, dims);
        if (bytes < 0) {
            r.fail(QStringLiteral("a tensor's rows do not fit its type"));
            break;
        }
        // If the data is cut short, skip fails and the loop ends; the count no longer matters
        // then.
        r.skip(quint64(bytes), "a tensor's data");
        ++count;
    }
    if (!r.failed() && count == 0)
        r.fail(QStringLiteral("the file holds no tensors"));
}

bool knownWhisperFileType(qint32 ftype)
{
    // The thousands hold the quantisation version and the rest the type: 2008 is version 2 of type
    // 8, which is Q5_0.
    switch (ggml_ftype(ftype % 1000)) {
    case GGML_FTYPE_ALL_F32:
    case GGML_FTYPE_MOSTLY_F16:
    case GGML_FTYPE_MOSTLY_Q4_0:
    case GGML_FTYPE_MOSTLY_Q4_1:
    case GGML_FTYPE_MOSTLY_Q8_0:
    case GGML_FTYPE_MOSTLY_Q5_0:
    case GGML_FTYPE_MOSTLY_Q5_1:
    case GGML_FTYPE_MOSTLY_Q2_K:
    case GGML_FTYPE_MOSTLY_Q3_K:
    case GGML_FTYPE_MOSTLY_Q4_K:
    case GGML_FTYPE_MOSTLY_Q5_K:
    case GGML_FTYPE_MOSTLY_Q6_K:
    case GGML_FTYPE_MOSTLY_IQ2_XXS:
    case GGML_FTYPE_MOSTLY_IQ2_XS:
    case GGML_FTYPE_MOSTLY_IQ3_XXS:
    case GGML_FTYPE_MOSTLY_IQ1_S:
    case GGML_FTYPE_MOSTLY_IQ4_NL:
    case GGML_FTYPE_MOSTLY_IQ3_S:
    case GGML_FTYPE_MOSTLY_IQ2_S:
    case GGML_FTYPE_MOSTLY_IQ4_XS:
    case GGML_FTYPE_MOSTLY_IQ1_M:
    case GGML_FTYPE_MOSTLY_BF16:
        // A negative multiple such as -1000 also leaves the remainder 0 and would pass for F32
        // without this test.
        return ftype >= 0;
    default:
        return false;
    }
}

void checkWhisper(Reader &r)
{
    // The fields are read in file order, so values that are only range-checked must be read as
    // well; dropping one would shift everything after it.
    if (r.read<quint32>("the magic number") != kGgmlMagic) {
        r.fail(QStringLiteral("not a whisper model (wrong magic number)"));
        return;
    }
    const qint64 vocab = r.within(r.read<qint32>("the header"), kMinWhisperVocab, 1 << 18, "n_vocab");
    r.within(r.read<qint32>("the header"), 1, 1 << 13, "n_audio_ctx");
    const qint64 audioState = r.within(r.read<qint32>("the header"), 1, 1 << 14, "n_audio_state");
    const qint64 audioHeads = r.within(r.read<qint32>("the header"), 1, 256, "n_audio_head");
    r.within(r.read<qint32>("the header"), 1, 128, "n_audio_layer");
    // The decoder keeps half its context for the prompt and needs room for the
    // start sequence and a few tokens beside it.
    r.within(r.read<qint32>("the header"), 32, 1 << 13, "n_text_ctx");
    const qint64 textState = r.within(r.read<qint32>("the header"), 1, 1 << 14, "n_text_state");
    const qint64 textHeads = r.within(r.read<qint32>("the header"), 1, 256, "n_text_head");
    r.within(r.read<qint32>("the header"), 1, 128, "n_text_layer");
    const qint64 mels = r.within(r.read<qint32>("the header"), 1, 512, "n_mels");
    const qint32 ftype = r.read<qint32>("the header");
    // Has to precede the remainders below, as a failed read leaves the head counts at zero.
    if (r.failed())
        return;
    // 1280 with 20 heads gives 64 for each; 1280 with 24 heads is refused.
    if (audioState % audioHeads != 0 || textState % textHeads != 0)
        return r.fail(QStringLiteral("the state width is not a multiple of the head count"));
    if (!knownWhisperFileType(ftype))
        return r.fail(QStringLiteral("unknown file type %1").arg(ftype));

    const qint64 filterMels = r.within(r.read<qint32>("the mel filters"), 1, 512, "the mel filter count");
    const qint64 fftBins = r.within(r.read<qint32>("the mel filters"), 1, 4096, "the mel filter width");
    if (!r.failed() && filterMels != mels)
        return r.fail(QStringLiteral("%1 mel filters for %2 mel bands").arg(filterMels).arg(mels));
    // At the limits this is 512 * 4096 * 4 = 8,388,608 bytes. After a failure the product means
    // nothing, and skip ignores it.
    r.skip(quint64(filterMels * fftBins) * sizeof(float), "the mel filters");

    // Tokens past n_vocab would give the decoder more tokens than logits.
    const qint64 words = r.within(r.read<qint32>("the vocabulary"), 0, vocab, "the vocabulary size");
    // The stored list may be shorter than n_vocab. Each entry is a length followed by that many
    // bytes.
    for (qint64 i = 0; i < words && !r.failed(); ++i) {
        const quint32 length = r.read<quint32>("the vocabulary");
        // The length is unsigned and widened to 64 bits, so a huge one stays positive and fails
        // the upper limit.
        r.within(length, 0, kMaxWhisperTokenBytes, "a token's length");
        r.skip(length, "the vocabulary");
    }
    checkGgmlTensors(r, 4);
}

void checkWhisperVad(Reader &r)
{
    if (r.read<quint32>("the magic number") != kGgmlMagic) {
        r.fail(QStringLiteral("not a voice-activity model (wrong magic number)"));
        return;
    }
    const qint64 typeBytes = r.within(r.read<qint32>("the header"), 1, 64, "the model type's length");
    // The negative length of a failed check is raised to 0, so it does not become a huge unsigned
    // number.
    r.skip(quint64(qMax<qint64>(typeBytes, 0)), "the model type");
    // Three version numbers are passed over; any value is accepted.
    for (int i = 0; i < 3; ++i)
        r.read<qint32>("the version");
    const qint64 window = r.within(r.read<qint32>("the header"), 1, 1 << 16, "the window size");
    // The context may be at most as long as the window: a window of 512 allows 0 to 512.
    r.within(r.read<qint32>("the header"), 0, qMax<qint64>(window, 0), "the context size");
    const qint64 layers = r.within(r.read<qint32>("the header"), 1, 16, "the encoder layer count");
    // Each layer has three fields, so a wrong layer count would shift the decoder's fields; the
    // first failure ends the loop.
    for (qint64 i = 0; i < layers && !r.failed(); ++i) {
        r.within(r.read<qint32>("the encoder"), 1, 4096, "an encoder layer's input channels");
        r.within(r.read<qint32>("the encoder"), 1, 4096, "an encoder layer's output channels");
        r.within(r.read<qint32>("the encoder"), 1, 64, "an encoder layer's kernel size");
    }
    r.within(r.read<qint32>("the decoder"), 1, 4096, "the LSTM input size");
    r.within(r.read<qint32>("the decoder"), 1, 4096, "the LSTM hidden size");
    r.within(r.read<qint32>("the decoder"), 1, 4096, "the final convolution's input channels");
    r.within(r.read<qint32>("the decoder"), 1, 4096, "the final convolution's output channels");
    checkGgmlTensors(r, 4);
}

// --- GGUF ------------------------------------------------------------------

enum GgufType : quint32 {
    // The order is the file's own numbering: Bool is 7, String 8, Array 9 and F64 12. A name
    // inserted in between would change the meaning of the types after it.
    U8 = 0, I8, U16, I16, U32, I32, F32, Bool, String, Array, U64, I64, F64, TypeCount
};

// Gives 0 for strings, arrays and unknown types, which have no fixed size. Callers take 0 as a
// refusal, so an array of arrays is not accepted.
qint64 scalarBytes(quint32 type)
{
    switch (type) {
    case U8: case I8: case Bool: return 1;
    case U16: case I16: return 2;
    case U32: case I32: case F32: return 4;
    case U64: case I64: case F64: return 8;
    default: return 0;
    }
}

QByteArray ggufString(Reader &r, quint64 limit, const char *what)
{
    const quint64 length = r.read<quint64>(what);
    // An empty result can be an empty string or a failure; callers tell them apart with failed().
    if (!r.failed() && length > limit) {
        r.fail(QStringLiteral("%1 is %2 bytes long").arg(QLatin1String(what)).arg(length));
        return {};
    }
    // Only the beginning is copied while the whole string is passed over: a text of 1000 bytes
    // returns its first 256 and moves the position by 1000.
    const QByteArray text = r.bytes(qint64(qMin<quint64>(length, 256)));
    r.skip(length, what);
    return r.failed() ? QByteArray() : text;
}

// An integer scalar as a signed 64-bit value; false for other types.
bool readInteger(Reader &r, quint32 type, qint64 *value)
{
    switch (type) {
    case U8: *value = r.read<quint8>("a value"); return true;
    case I8: *value = r.read<qint8>("a value"); return true;
    case U16: *value = r.read<quint16>("a value"); return true;
    case I16: *value = r.read<qint16>("a value"); return true;
    case U32: *value = r.read<quint32>("a value"); return true;
    case I32: *value = r.read<qint32>("a value"); return true;
    // Values above the signed maximum are held at it, so they still fail an upper limit instead of
    // turning negative.
    case U64: *value = qint64(qMin<quint64>(r.read<quint64>("a value"), quint64(std::numeric_limits<qint64>::max()))); return true;
    case I64: *value = r.read<qint64>("a value"); return true;
    // Nothing has been read in this case, so the caller can still read the value in another way.
    default: return false;
    }
}

// What the header says about the model that llama.cpp divides or sizes by.
struct GgufFacts
{
    QByteArray architecture;
    QHash<QByteArray, qint64> scalars;       // integer keys
    QHash<QByteArray, qint64> arrayMaximum;  // integer arrays: their largest element
    QHash<QByteArray, quint64> arrayLength;  // every array
    QHash<QByteArray, float> floats;         // 32-bit float keys
    QByteArray tokenizer;                    // tokenizer.ggml.model
    // The GGUF default, used when the file has no general.alignment key.
    quint32 alignment = 32;
};

// Moves past one value of whatever type, which is the only way to reach the next key, and keeps
// what checkGgufFacts needs on the way.
void skipValue(Reader &r, quint32 type, const QByteArray &key, GgufFacts &facts)
{
    if (type == String) {
        const QByteArray text = ggufString(r, quint64(r.left()), "a string value");
        if (key == "general.architecture")
            facts.architecture = text;
        else if (key == "tokenizer.ggml.model")
            facts.tokenizer = text;
        return;
    }
    if (type == Array) {
        const quint32 element = r.read<quint32>("an array's type");
        const quint64 count = r.read<quint64>("an array's length");
        if (r.failed())
            return;
        // Stored before the length is verified; a wrong one fails below, and then the facts are
        // not used.
        facts.arrayLength.insert(key, count);
        if (element == String) {
            // Each string has at least its 8-byte length.
            if (count > quint64(r.left()) / 8)
                return r.fail(QStringLiteral("the array %1 is longer than the file").arg(QString::fromUtf8(key)));
            for (quint64 i = 0; i < count && !r.failed(); ++i)
                ggufString(r, quint64(r.left()), "a string in an array");
            return;
        }
        const qint64 bytes = scalarBytes(element);
        if (bytes == 0)
            return r.fail(QStringLiteral("the array %1 has the element type %2").arg(QString::fromUtf8(key)).arg(element));
        // Divided instead of multiplied, so a huge count cannot overflow; the product in the skip
        // below then fits too.
        if (count > quint64(r.left()) / quint64(bytes))
            return r.fail(QStringLiteral("the array %1 is longer than the file").arg(QString::fromUtf8(key)));
        if (element != F32 && element != F64 && element != Bool) {
            // An empty array keeps this minimum, so a bounded key with an empty array is refused.
            // Only the largest element is kept: per-layer values of 8, 0 and 8 are judged as 8.
            qint64 largest = std::numeric_limits<qint64>::min();
            for (quint64 i = 0; i < count; ++i) {
                qint64 v = 0;
                readInteger(r, element, &v);
                largest = qMax(largest, v);
            }
            facts.arrayMaximum.insert(key, largest);
        } else {
            r.skip(count * quint64(bytes), "an array");
        }
        return;
    }
    qint64 value = 0;
    if (readInteger(r, type, &value)) {
        facts.scalars.insert(key, value);
        // Negative values become 0 and oversized ones 4294967295. Neither is a valid power of two,
        // so checkGguf refuses both.
        if (key == "general.alignment")
            facts.alignment = quint32(qBound<qint64>(0, value, std::numeric_limits<quint32>::max()));
        return;
    }
    if (type == F32) {
        facts.floats.insert(key, r.read<float>("a value"));
        return;
    }
    // Of the known types, only Bool and F64 get this far; their values are passed over and not
    // kept.
    const qint64 bytes = scalarBytes(type);
    if (bytes == 0)
        return r.fail(QStringLiteral("the key %1 has the value type %2").arg(QString::fromUtf8(key)).arg(type));
    r.skip(quint64(bytes), "a value");
}

// The hyperparameters llama.cpp divides by or sizes buffers with.
void checkGgufFacts(Reader &r, const GgufFacts &f)
{
    if (f.architecture.isEmpty())
        return r.fail(QStringLiteral("the file names no architecture"));
    const QByteArray arch = f.architecture + '.';
    // Keys carry the architecture as a prefix, such as llama.block_count. A single value is looked
    // for first, then the largest element of an array; an integer key in neither counts as absent
    // and fails only if required.
    auto bounded = [&](const char *name, qint64 low, qint64 high, bool required) {
        const QByteArray key = arch + name;
        if (f.scalars.contains(key))
            r.within(f.scalars.value(key), low, high, key.constData());
        else if (f.arrayMaximum.contains(key))
            r.within(f.arrayMaximum.value(key), low, high, key.constData());
        else if (required && !r.failed())
            r.fail(QStringLiteral("the key %1 is missing").arg(QString::fromUtf8(key)));
    };
    bounded("block_count", 1, 4096, true);
    bounded("embedding_length", 1, 1 << 20, false);
    bounded("context_length", 1, qint64(1) << 32, false);
    bounded("attention.head_count", 1, 1 << 16, false);
    bounded("attention.head_count_kv", 0, 1 << 16, false);
    bounded("feed_forward_length", 0, qint64(1) << 24, false);
    const qint64 experts = f.scalars.value(arch + "expert_count", 0);
    const qint64 used = f.scalars.value(arch + "expert_used_count", 0);
    // 2 of 8 experts pass and so does 0 of 0, a model without experts; 0 of 8 and 9 of 8 are
    // refused.
    if (!r.failed() && (experts < 0 || used < 0 || used > experts || (experts > 0 && used == 0)))
        r.fail(QStringLiteral("%1 of %2 experts used").arg(used).arg(experts));

    // The normalisations divide by the root of variance plus epsilon, and ggml
    // aborts on a negative one.
    for (const char *name : {"attention.layer_norm_epsilon", "attention.layer_norm_rms_epsilon"}) {
        const QByteArray key = arch + name;
        // A missing key takes a default that passes the test.
        const float eps = f.floats.value(key, 1e-5f);
        // Written as a negated condition so that NaN, for which every comparison is false, is
        // refused too.
        if (!r.failed() && !(std::isfinite(eps) && eps > 0.0f && eps < 1.0f))
            r.fail(QStringLiteral("%1 is %2").arg(QString::fromUtf8(key)).arg(eps));
    }
    // A model without a vocabulary loads, but the first token count aborts.
    if (!r.failed() && (f.tokenizer.isEmpty() || f.tokenizer == "none" || f.tokenizer == "no_vocab"))
        r.fail(QStringLiteral("the file has no usable tokenizer (\"%1\")").arg(QString::fromUtf8(f.tokenizer)));
    if (!r.failed() && f.arrayLength.value("tokenizer.ggml.tokens", 0) == 0)
        r.fail(QStringLiteral("the file holds no tokens"));

    // The tokenizer reads token scores and types by token number.
    const quint64 tokens = f.arrayLength.value("tokenizer.ggml.tokens", 0);
    for (const char *key : {"tokenizer.ggml.scores", "tokenizer.ggml.token_type"}) {
        // Both lists may be missing; one that is present must have exactly one entry for each
        // token.
        if (!r.failed() && f.arrayLength.contains(key) && f.arrayLength.value(key) != tokens)
            r.fail(QStringLiteral("%1 has %2 entries for %3 tokens").arg(QLatin1String(key)).arg(f.arrayLength.value(key)).arg(tokens));
    }
}

void checkGguf(Reader &r, qint64 fileSize)
{
    if (r.read<quint32>("the magic number") != kGgufMagic)
        return r.fail(QStringLiteral("not a GGUF file (wrong magic number)"));
    const quint32 version = r.read<quint32>("the version");
    if (!r.failed() && (version < 2 || version > 3))
        return r.fail(QStringLiteral("unsupported GGUF version %1").arg(version));
    const quint64 tensors = r.read<quint64>("the tensor count");
    const quint64 keys = r.read<quint64>("the key count");
    if (r.failed())
        return;
    // A tensor's entry takes at least 28 bytes and a key at least 12: counts the
    // rest of the file cannot hold are refused before anything is sized by them.
    if (tensors == 0 || tensors > kMaxGgufCount || keys > kMaxGgufCount || tensors > quint64(r.left()) / 28
        || keys > quint64(r.left()) / 12)
        return r.fail(QStringLiteral("%1 tensors and %2 keys").arg(tensors).arg(keys));

    GgufFacts facts;
    // The values are stored without an index, so every key has to be walked to find where the
    // tensor entries begin.
    for (quint64 i = 0; i < keys && !r.failed(); ++i) {
        const QByteArray key = ggufString(r, kMaxGgufKeyBytes, "a key");
        const quint32 type = r.read<quint32>("a value's type");
        if (!r.failed() && type >= TypeCount)
            return r.fail(QStringLiteral("the key %1 has the value type %2").arg(QString::fromUtf8(key)).arg(type));
        skipValue(r, type, key, facts);
    }
    if (r.failed())
        return;
    // A power of two shares no bit with the number below it: 32 & 31 is 0, while 48 & 47 is 32.
    // Zero needs its own test, since it would pass this one and then be a divisor below.
    if (facts.alignment == 0 || (facts.alignment & (facts.alignment - 1)) != 0)
        return r.fail(QStringLiteral("the alignment %1 is not a power of two").arg(facts.alignment));
    // A failure here stays in the reader: the tensor loop does not run and the check after it
    // returns.
    checkGgufFacts(r, facts);

    struct Span { quint64 offset; qint64 bytes; };
    // Collected first because the start of the data is known only after the last tensor entry.
    std::vector<Span> spans;
    spans.reserve(size_t(tensors));
    for (quint64 i = 0; i < tensors && !r.failed(); ++i) {
        ggufString(r, kMaxNameBytes, "a tensor name");
        const int dims = int(r.within(r.read<quint32>("a tensor's dimension count"), 1, GGML_MAX_DIMS, "a tensor's dimension count"));
        qint64 ne[GGML_MAX_DIMS] = {1, 1, 1, 1};
        // A dimension over the limit is cut to one above it, so the cast to a signed number cannot
        // make it negative and shapeFits still refuses it.
        for (int d = 0; d < dims && !r.failed(); ++d)
            ne[d] = qint64(qMin<quint64>(r.read<quint64>("a tensor's dimensions"), quint64(kMaxTensorElements) + 1));
        const quint32 type = r.read<quint32>("a tensor's type");
        const quint64 offset = r.read<quint64>("a tensor's offset");
        if (r.failed() || !shapeFits(r, ne, dims))
            break;
        if (!knownTensorType(type))
            return r.fail(QStringLiteral("a tensor has the unknown type %1").arg(type));
        const qint64 bytes = tensorBytes(type, ne, dims);
        if (bytes < 0)
            return r.fail(QStringLiteral("a tensor's rows do not fit its type"));
        // Offsets count from the start of the data, not of the file.
        if (offset % facts.alignment != 0)
            return r.fail(QStringLiteral("a tensor's offset %1 is not aligned").arg(offset));
        spans.push_back({offset, bytes});
    }
    if (r.failed())
        return;
    // Rounds the end of the entries up to the alignment: position 1000 with alignment 32 gives
    // 1031 / 32 * 32 = 1024.
    const quint64 dataStart = (quint64(r.position()) + facts.alignment - 1) / facts.alignment * facts.alignment;
    // A file that ends before the data start has 0 bytes of data, not a difference wrapped round
    // to a huge number.
    const quint64 dataBytes = quint64(fileSize) > dataStart ? quint64(fileSize) - dataStart : 0;
    for (const Span &s : spans) {
        // Subtracts instead of adding offset and size, which could overflow; the first test keeps
        // the difference from going below zero. With 1000 bytes of data, offset 960 and size 64,
        // 64 exceeds the 40 left.
        if (s.offset > dataBytes || quint64(s.bytes) > dataBytes - s.offset)
            return r.fail(QStringLiteral("a tensor lies past the end of the file"));
    }
}

// --- ONNX ------------------------------------------------------------------

// The top level of the model's protocol-buffer message: every field well
// formed and inside the file, a graph among them. ONNX Runtime parses the rest.
void checkOnnx(Reader &r)
{
    bool graph = false;
    // Each byte adds seven bits, lowest first, and its top bit says that another follows: AC 02
    // gives 44 + (2 << 7) = 300. The shifts from 0 to 63 allow ten bytes.
    auto varint = [&r]() {
        quint64 value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const quint8 byte = r.read<quint8>("a field");
            value |= quint64(byte & 0x7f) << shift;
            if (!(byte & 0x80) || r.failed())
                return value;
        }
        r.fail(QStringLiteral("a number is longer than ten bytes"));
        return value;
    };
    while (!r.failed() && !r.atEnd()) {
        // The low three bits give the wire type and the rest the field number: 58 is field 7 with
        // wire type 2, the graph.
        const quint64 tag = varint();
        const quint64 field = tag >> 3;
        // The wire type alone tells how far to move, so unknown fields can be passed over. Types 3
        // and 4, the old groups, are refused.
        switch (tag & 7) {
        case 0: varint(); break;
        case 1: r.skip(8, "a field"); break;
        case 5: r.skip(4, "a field"); break;
        case 2: r.skip(varint(), "a field"); break;
        default: r.fail(QStringLiteral("not an ONNX model (field %1 has wire type %2)").arg(field).arg(tag & 7)); break;
        }
        // A tag cut off by the end of the file also comes out as 0, but then the reader keeps its
        // earlier reason.
        if (field == 0)
            r.fail(QStringLiteral("not an ONNX model (field number 0)"));
        if (field == 7 && (tag & 7) == 2)
            graph = true;
    }
    // A message without bytes never enters the loop and is refused here.
    if (!r.failed() && !graph)
        r.fail(QStringLiteral("not an ONNX model (no graph)"));
}

} // namespace

namespace ModelFileCheck {

Result checkBytes(const uchar *data, qint64 size, Format format)
{
    Reader r(data, size);
    // A new format needs a case here: without one no check would run and the result would be ok.
    switch (format) {
    case Format::Whisper: checkWhisper(r); break;
    case Format::WhisperVad: checkWhisperVad(r); break;
    case Format::Gguf: checkGguf(r, size); break;
    case Format::Onnx: checkOnnx(r); break;
    }
    return {!r.failed(), r.reason()};
}

Result checkFile(const QString &path, Format format)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {false, QStringLiteral("cannot open the file: %1").arg(file.errorString())};
    const qint64 size = file.size();
    // Tested before mapping, because an empty file cannot be mapped.
    if (size <= 0)
        return {false, QStringLiteral("the file is empty")};
    // Mapped instead of read, so a model of several gigabytes is not copied into memory; the parts
    // passed over need not be loaded.
    const uchar *data = file.map(0, size);
    if (!data) {
        // Memory too short for the mapping (an address-space limit, strict
        // overcommit) says nothing about the file; Qt reports it as a lack of
        // resources.
        if (file.error() == QFileDevice::ResourceError)
            return {false, QStringLiteral("not enough memory to map the file: %1").arg(file.errorString()), false};
        return {false, QStringLiteral("cannot map the file: %1").arg(file.errorString())};
    }
    // The result holds its own reason text and no pointer into the mapping, so it stays valid
    // after the unmap below.
    const Result result = checkBytes(data, size, format);
    file.unmap(const_cast<uchar *>(data));
    return result;
}

} // namespace ModelFileCheck
