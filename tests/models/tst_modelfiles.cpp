// Damaged model files through the program's own loading paths: each is refused
// as damaged before the library reads it, the program goes on, and the model's
// row offers the download again.
#include <QDir>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "AddressSpaceLimit.h"
#include "ModelFixture.h"
#include "SpeakerModels.h"
#include "TestSupport.h"
#include "TinyGguf.h"
#include "TinyWhisperModel.h"

#include "Processing/LlamaContext.h"
#include "Processing/WhisperEngine.h"
#include "Processing/linux/SpeakerDiarizer.h"
#include "Setup/ComputeDevices.h"
#include "Setup/DamagedModels.h"
#include "Setup/GpuProbe.h"
#include "Setup/ModelFileCheck.h"
#include "Setup/ModelSetupManager.h"
#include "Utils/Logger.h"
#include "Utils/SettingsFile.h"

#include <whisper.h>

using Mutation = std::function<QByteArray(QByteArray)>;
Q_DECLARE_METATYPE(Mutation)
Q_DECLARE_METATYPE(ModelFileCheck::Format)

namespace {

template<typename T>
QByteArray patched(QByteArray data, qsizetype offset, T value)
{
    value = qToLittleEndian(value);
    if (offset >= 0 && offset + qsizetype(sizeof(T)) <= data.size())
        std::memcpy(data.data() + offset, &value, sizeof(T));
    return data;
}

Mutation cutAt(qsizetype bytes)
{
    return [bytes](const QByteArray &data) { return data.left(bytes); };
}

Mutation cutToFraction(double fraction)
{
    return [fraction](const QByteArray &data) { return data.left(qsizetype(data.size() * fraction)); };
}

template<typename T>
Mutation setAt(qsizetype offset, T value)
{
    return [offset, value](const QByteArray &data) { return patched(data, offset, value); };
}

// Sets the value stored right after a GGUF key and its type.
template<typename T>
Mutation setGgufValue(const QByteArray &key, T value)
{
    return [key, value](const QByteArray &data) {
        const QByteArray needle = patched(QByteArray(8, '\0'), 0, quint64(key.size())) + key;
        const qsizetype at = data.indexOf(needle);
        return at < 0 ? QByteArray() : patched(data, at + needle.size() + 4, value);
    };
}

// Sets the first dimension of a GGUF tensor's entry in the tensor table.
Mutation setGgufTensorDim(const QByteArray &name, quint64 value)
{
    return [name, value](const QByteArray &data) {
        const QByteArray needle = patched(QByteArray(8, '\0'), 0, quint64(name.size())) + name;
        const qsizetype at = data.lastIndexOf(needle);
        return at < 0 ? QByteArray() : patched(data, at + needle.size() + 4, value);
    };
}

// Sets the last dimension of a whisper tensor (stored just before its name).
Mutation setWhisperTensorDim(const QByteArray &name, qint32 value)
{
    return [name, value](const QByteArray &data) {
        const qsizetype at = data.indexOf(name);
        return at < 0 ? QByteArray() : patched(data, at - 4, value);
    };
}

// Sets the name length of a ggml tensor (whisper and voice-activity files): the
// header before the name holds its dimension count, the name length, the type
// and the dimensions.
Mutation setGgmlTensorNameLength(const QByteArray &name, qint32 value)
{
    return [name, value](const QByteArray &data) {
        const qsizetype at = data.indexOf(name);
        for (qint32 dims = 1; at >= 0 && dims <= 4; ++dims) {
            const qsizetype header = at - 12 - 4 * dims;
            if (header >= 0 && qFromLittleEndian<qint32>(data.constData() + header) == dims
                && qFromLittleEndian<qint32>(data.constData() + header + 4) == name.size())
                return patched(data, header + 4, value);
        }
        return QByteArray();
    };
}

// Sets the name length of a GGUF tensor's entry in the tensor table.
Mutation setGgufTensorNameLength(const QByteArray &name, quint64 value)
{
    return [name, value](const QByteArray &data) {
        const qsizetype at = data.lastIndexOf(patched(QByteArray(8, '\0'), 0, quint64(name.size())) + name);
        return at < 0 ? QByteArray() : patched(data, at, value);
    };
}

// Sets the data offset of a GGUF tensor's entry: after its dimensions and type.
Mutation setGgufTensorOffset(const QByteArray &name, quint64 value)
{
    return [name, value](const QByteArray &data) {
        const QByteArray needle = patched(QByteArray(8, '\0'), 0, quint64(name.size())) + name;
        const qsizetype at = data.lastIndexOf(needle);
        if (at < 0)
            return QByteArray();
        const quint32 dims = qFromLittleEndian<quint32>(data.constData() + at + needle.size());
        return patched(data, at + needle.size() + 4 + 8 * qsizetype(dims) + 4, value);
    };
}

// Replaces a GGUF string value of the same length (after the key, its type and
// the string's length).
Mutation setGgufString(const QByteArray &key, const QByteArray &value)
{
    return [key, value](const QByteArray &data) {
        const QByteArray needle = patched(QByteArray(8, '\0'), 0, quint64(key.size())) + key;
        const qsizetype at = data.indexOf(needle);
        if (at < 0)
            return QByteArray();
        const qsizetype text = at + needle.size() + 4 + 8;
        if (qFromLittleEndian<quint64>(data.constData() + text - 8) != quint64(value.size()))
            return QByteArray();
        return QByteArray(data).replace(text, value.size(), value);
    };
}

// Fills the data of a ggml tensor (whisper and voice-activity files, stored
// right after its name) with copies of one value.
template<typename T>
Mutation fillGgmlTensor(const QByteArray &name, T value)
{
    return [name, value](const QByteArray &data) {
        const qsizetype at = data.indexOf(name);
        for (qint32 dims = 0; at >= 0 && dims <= 4; ++dims) {
            const qsizetype header = at - 12 - 4 * dims;
            if (header < 0 || qFromLittleEndian<qint32>(data.constData() + header) != dims
                || qFromLittleEndian<qint32>(data.constData() + header + 4) != name.size())
                continue;
            qsizetype elements = 1;
            for (qint32 i = 0; i < dims; ++i)
                elements *= qFromLittleEndian<qint32>(data.constData() + header + 12 + 4 * i);
            QByteArray out = data;
            const T little = qToLittleEndian(value);
            for (qsizetype i = 0; i < elements; ++i)
                std::memcpy(out.data() + at + name.size() + i * qsizetype(sizeof(T)), &little, sizeof(T));
            return out;
        }
        return QByteArray();
    };
}

// The whole file replaced by another one (a valid model of another kind).
Mutation replacedBy(const QString &path)
{
    return [path](const QByteArray &) { return TestSupport::readFile(path); };
}

// Offset of the first token's length in a whisper file: after the header and
// the mel filters.
qsizetype whisperFirstToken(const QByteArray &data)
{
    const qint32 mels = qFromLittleEndian<qint32>(data.constData() + 48);
    const qint32 bins = qFromLittleEndian<qint32>(data.constData() + 52);
    return 56 + qsizetype(mels) * bins * 4 + 4;
}

// Offset just past the last token of a whisper file's vocabulary.
qsizetype whisperVocabularyEnd(const QByteArray &data)
{
    const qint32 words = qFromLittleEndian<qint32>(data.constData() + whisperFirstToken(data) - 4);
    qsizetype at = whisperFirstToken(data);
    for (qint32 i = 0; i < words && at + 4 <= data.size(); ++i)
        at += 4 + qFromLittleEndian<quint32>(data.constData() + at);
    return at;
}

// More tokens in the vocabulary than n_vocab says the model has.
QByteArray vocabularyPastNVocab(const QByteArray &data)
{
    const qint32 nVocab = qFromLittleEndian<qint32>(data.constData() + 4);
    const qsizetype countAt = whisperFirstToken(data) - 4;
    const qint32 words = qFromLittleEndian<qint32>(data.constData() + countAt);
    QByteArray extra;
    for (qint32 i = words; i <= nVocab; ++i)
        extra += patched(QByteArray(4, '\0'), 0, quint32(1)) + char('a' + i % 26);
    const qsizetype end = whisperVocabularyEnd(data);
    return patched(data.left(end) + extra + data.mid(end), countAt, nVocab + 1);
}

// Every token of the vocabulary an empty word: the file loads and decodes, and
// no decode gives text.
QByteArray emptyVocabularyWords(const QByteArray &data)
{
    const qsizetype countAt = whisperFirstToken(data) - 4;
    const qint32 words = qFromLittleEndian<qint32>(data.constData() + countAt);
    return data.left(countAt + 4) + QByteArray(4 * qsizetype(words), '\0') + data.mid(whisperVocabularyEnd(data));
}

// The stored damaged mark of a file (its stamp, then for a library's finding
// "|trial|", the library and its versions).
QString storedMark(const QString &path)
{
    return SettingsFile::readTextMap(QSettings(), QStringLiteral("models/damaged_files")).value(path).toString();
}

void storeMark(const QString &path, const QString &mark)
{
    QSettings settings;
    QVariantMap map = SettingsFile::readTextMap(settings, QStringLiteral("models/damaged_files"));
    map.insert(path, mark);
    SettingsFile::writeTextMap(settings, QStringLiteral("models/damaged_files"), map);
}

} // namespace

class TestModelFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void realFilesPass_data();
    void realFilesPass();
    void damagedWhisperRefused_data();
    void damagedWhisperRefused();
    void damagedVadRefused_data();
    void damagedVadRefused();
    void damagedGgufRefused_data();
    void damagedGgufRefused();
    void damagedSpeakerModelsRefused_data();
    void damagedSpeakerModelsRefused();
    void libraryRefusalMarks_data();
    void libraryRefusalMarks();
    void rowOffersTheDownload_data();
    void rowOffersTheDownload();
    void unusableTemplateOffersAnotherFile();
    void firstLoadRunsInTheChild();
    void vadFirstLoadRunsInTheChild();
    void trialWithoutVerdictMarksNothing_data();
    void trialWithoutVerdictMarksNothing();
    void trialRunsWhatJobsRunFirst_data();
    void trialRunsWhatJobsRunFirst();
    void speakerModelsFailingAtRunMarked_data();
    void speakerModelsFailingAtRunMarked();
    void checkShortOfMemoryMarksNothing();
    void trialShortOfMemoryMarksNothing_data();
    void trialShortOfMemoryMarksNothing();

private:
    QString write(const QString &name, const QByteArray &data) const;

    TestSupport::TempHome m_home;
    QString m_whisper;
    QString m_gguf;
    QString m_segmentation;
    QString m_embedding;
    QString m_vad;
};

void TestModelFiles::initTestCase()
{
    TestSupport::setAppNames();
    Logger::instance();
    ComputeDevices::loadBackends();
    m_whisper = m_home.filePath(QStringLiteral("source/whisper.bin"));
    QVERIFY(TestSupport::makeTinyWhisperModel(m_whisper));
    m_gguf = TestSupport::makeTinyGguf(m_home.filePath(QStringLiteral("source")));
    QVERIFY(!m_gguf.isEmpty());
    m_segmentation = TestSupport::makeSpeakerModel(m_home.filePath(QStringLiteral("source")),
                                                   TestSupport::SpeakerModel::Segmentation);
    m_embedding = TestSupport::makeSpeakerModel(m_home.filePath(QStringLiteral("source")),
                                                TestSupport::SpeakerModel::Embedding);
    QVERIFY(!m_segmentation.isEmpty() && !m_embedding.isEmpty());
    m_vad = QDir(QStringLiteral(TOLVAN_SOURCE_DIR)).filePath(QStringLiteral("resources/ggml-silero-v6.2.0.bin"));
}

void TestModelFiles::init()
{
    QSettings().clear();
}

QString TestModelFiles::write(const QString &name, const QByteArray &data) const
{
    const QString path = m_home.filePath(QStringLiteral("models/") + name);
    return TestSupport::writeFile(path, data) ? path : QString();
}

// The checks accept every real file: the generated models, the speaker models
// and the voice-activity model the program ships.
void TestModelFiles::realFilesPass_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<ModelFileCheck::Format>("format");
    QTest::newRow("whisper") << "whisper" << ModelFileCheck::Format::Whisper;
    QTest::newRow("gguf") << "gguf" << ModelFileCheck::Format::Gguf;
    QTest::newRow("segmentation") << "segmentation" << ModelFileCheck::Format::Onnx;
    QTest::newRow("embedding") << "embedding" << ModelFileCheck::Format::Onnx;
    QTest::newRow("bundled vad") << "vad" << ModelFileCheck::Format::WhisperVad;
}

void TestModelFiles::realFilesPass()
{
    QFETCH(QString, which);
    QFETCH(ModelFileCheck::Format, format);
    const QHash<QString, QString> files{{QStringLiteral("whisper"), m_whisper},
                                        {QStringLiteral("gguf"), m_gguf},
                                        {QStringLiteral("segmentation"), m_segmentation},
                                        {QStringLiteral("embedding"), m_embedding},
                                        {QStringLiteral("vad"), m_vad}};
    const ModelFileCheck::Result result = ModelFileCheck::checkFile(files.value(which), format);
    QVERIFY2(result.ok, qPrintable(result.reason));
}

void TestModelFiles::damagedWhisperRefused_data()
{
    QTest::addColumn<Mutation>("mutation");
    QTest::newRow("cut in the header") << cutAt(30);
    QTest::newRow("cut in the mel filters") << cutAt(30000);
    QTest::newRow("cut in the tensors") << cutToFraction(0.5);
    QTest::newRow("last byte missing") << Mutation([](const QByteArray &d) { return d.chopped(1); });
    QTest::newRow("wrong magic") << setAt<quint32>(0, 0x12345678);
    QTest::newRow("no attention heads") << setAt<qint32>(16, 0);
    QTest::newRow("text context of 1") << setAt<qint32>(24, 1);
    QTest::newRow("unknown file type") << setAt<qint32>(44, 4);
    QTest::newRow("2^31 mel filters") << setAt<qint32>(48, std::numeric_limits<qint32>::max());
    QTest::newRow("no mel filter width") << setAt<qint32>(52, 0);
    QTest::newRow("cut in the vocabulary") << Mutation([](const QByteArray &d) { return d.left(whisperFirstToken(d) + 6); });
    QTest::newRow("token length past the end") << Mutation([](const QByteArray &d) {
        return patched(d, whisperFirstToken(d), quint32(0xfffffff0));
    });
    QTest::newRow("huge tensor dimension") << setWhisperTensorDim("encoder.positional_embedding", std::numeric_limits<qint32>::max());
    QTest::newRow("zero tensor dimension") << setWhisperTensorDim("encoder.positional_embedding", 0);
    QTest::newRow("tensor name of 2^31 bytes")
        << setGgmlTensorNameLength("encoder.positional_embedding", std::numeric_limits<qint32>::max());
    QTest::newRow("a language model") << replacedBy(m_gguf);
    QTest::newRow("a voice-activity model") << replacedBy(m_vad);
    // Both load and then abort in the language detection, which reads a logit per
    // token of the vocabulary and per special token.
    QTest::newRow("n_vocab of 300") << setAt<qint32>(4, 300);
    QTest::newRow("vocabulary longer than n_vocab") << Mutation(vocabularyPastNVocab);
}

void TestModelFiles::damagedWhisperRefused()
{
    QFETCH(Mutation, mutation);
    const QByteArray source = TestSupport::readFile(m_whisper);
    const QByteArray data = mutation(source);
    QVERIFY(!data.isEmpty() && data != source);
    // Padded past the size floor so the header checks are what refuses it.
    const QString path = write(QStringLiteral("whisper.bin"), data.size() < 1048576 ? data + QByteArray(1048576, '\0') : data);

    WhisperConfig config;
    config.modelPath = path;
    config.useGpu = false;
    WhisperEngine engine(config);
    QString error;
    QVERIFY(!engine.ensureModelLoaded(&error));
    QVERIFY2(error.contains(QStringLiteral("damaged")), qPrintable(error));
    QVERIFY(DamagedModels::isMarked(path));
}

void TestModelFiles::damagedVadRefused_data()
{
    QTest::addColumn<Mutation>("mutation");
    const QByteArray tensor("_model.encoder.0.reparam_conv.weight");
    QTest::newRow("cut in the header") << cutAt(20);
    QTest::newRow("cut in the encoder") << cutAt(50);
    QTest::newRow("cut in the tensors") << cutToFraction(0.5);
    QTest::newRow("last byte missing") << Mutation([](const QByteArray &d) { return d.chopped(1); });
    QTest::newRow("wrong magic") << setAt<quint32>(0, 0);
    QTest::newRow("model type of 2^31 bytes") << setAt<qint32>(4, std::numeric_limits<qint32>::max());
    QTest::newRow("window of 0") << setAt<qint32>(30, 0);
    QTest::newRow("2^31 encoder layers") << setAt<qint32>(38, std::numeric_limits<qint32>::max());
    QTest::newRow("huge tensor dimension") << setWhisperTensorDim(tensor, std::numeric_limits<qint32>::max());
    QTest::newRow("zero tensor dimension") << setWhisperTensorDim(tensor, 0);
    QTest::newRow("tensor name of 2^31 bytes") << setGgmlTensorNameLength(tensor, std::numeric_limits<qint32>::max());
    QTest::newRow("a speech model") << replacedBy(m_whisper);
    QTest::newRow("a language model") << replacedBy(m_gguf);
    // These pass the checks and load, but find no speech in anything.
    QTest::newRow("final bias of -1000") << fillGgmlTensor("_model.decoder.decoder.2.bias", -1000.0f);
    QTest::newRow("LSTM input weights NaN")
        << fillGgmlTensor("_model.decoder.rnn.weight_ih", std::numeric_limits<float>::quiet_NaN());
    QTest::newRow("final weights zero, bias -50")
        << Mutation([](const QByteArray &d) {
               return fillGgmlTensor("_model.decoder.decoder.2.bias", -50.0f)(
                   fillGgmlTensor("_model.decoder.decoder.2.weight", quint16(0))(d));
           });
}

// Through the engine's own check before whisper opens the voice-activity model:
// refused and marked, so the job runs without it.
void TestModelFiles::damagedVadRefused()
{
    QFETCH(Mutation, mutation);
    const QByteArray source = TestSupport::readFile(m_vad);
    const QByteArray data = mutation(source);
    QVERIFY(!data.isEmpty() && data != source);
    const QString path = write(QStringLiteral("vad.bin"), data);
    QVERIFY(!WhisperEngine::vadModelLoads(path));
    QVERIFY(DamagedModels::isMarked(path));
}

void TestModelFiles::damagedGgufRefused_data()
{
    QTest::addColumn<Mutation>("mutation");
    QTest::newRow("cut in the header") << cutAt(20);
    QTest::newRow("cut in the keys") << Mutation([](const QByteArray &d) { return d.left(d.indexOf("tokenizer.ggml.tokens") + 40); });
    QTest::newRow("cut in the tensors") << cutToFraction(0.6);
    QTest::newRow("last byte missing") << Mutation([](const QByteArray &d) { return d.chopped(1); });
    QTest::newRow("wrong magic") << setAt<quint32>(0, 0x46554746);
    QTest::newRow("version 1") << setAt<quint32>(4, 1);
    QTest::newRow("2^40 tensors") << setAt<quint64>(8, quint64(1) << 40);
    QTest::newRow("key of 2^40 bytes") << setAt<quint64>(24, quint64(1) << 40);
    QTest::newRow("no attention heads") << setGgufValue<quint32>("llama.attention.head_count", 0);
    QTest::newRow("no layers") << setGgufValue<quint32>("llama.block_count", 0);
    QTest::newRow("huge tensor dimension") << setGgufTensorDim("token_embd.weight", quint64(1) << 50);
    QTest::newRow("zero tensor dimension") << setGgufTensorDim("token_embd.weight", 0);
    QTest::newRow("tensor name of 2^40 bytes") << setGgufTensorNameLength("token_embd.weight", quint64(1) << 40);
    QTest::newRow("tensor data past the end") << setGgufTensorOffset("token_embd.weight", quint64(1) << 40);
    QTest::newRow("a whisper model") << replacedBy(m_whisper);
    QTest::newRow("a voice-activity model") << replacedBy(m_vad);
    // These load and then abort the first decode or token count.
    QTest::newRow("epsilon NaN")
        << setGgufValue<float>("llama.attention.layer_norm_rms_epsilon", std::numeric_limits<float>::quiet_NaN());
    QTest::newRow("epsilon -1") << setGgufValue<float>("llama.attention.layer_norm_rms_epsilon", -1.0f);
    QTest::newRow("tokenizer none") << setGgufString("tokenizer.ggml.model", "none");
}

void TestModelFiles::damagedGgufRefused()
{
    QFETCH(Mutation, mutation);
    const QByteArray source = TestSupport::readFile(m_gguf);
    const QByteArray data = mutation(source);
    QVERIFY(!data.isEmpty() && data != source);
    // Padded past the size floor so the header checks are what refuses it.
    const QString path = write(QStringLiteral("model.gguf"), data.size() < 1048576 ? data + QByteArray(1048576, '\0') : data);

    LlamaParams params;
    params.modelPath = path;
    params.gpuLayers = 0;
    params.lockMemory = false;
    LlamaContext context;
    QString error;
    QVERIFY(!context.ensureModel(params, error));
    QVERIFY2(error.contains(QStringLiteral("damaged")), qPrintable(error));
    QVERIFY(DamagedModels::isMarked(path));
}

// Each row damages one of the two models; the other is the good one.
void TestModelFiles::damagedSpeakerModelsRefused_data()
{
    QTest::addColumn<bool>("segmentationRole");
    QTest::addColumn<Mutation>("mutation");
    QTest::newRow("segmentation, last 40 bytes missing") << true << Mutation([](const QByteArray &d) { return d.chopped(40); });
    QTest::newRow("segmentation cut after its first field") << true << cutAt(3);
    QTest::newRow("embedding cut in half") << false << cutToFraction(0.5);
    // The first bytes are the IR version's field, then the producer name's tag and length.
    QTest::newRow("not a protocol buffer") << false << setAt<quint8>(0, 0x0f);
    QTest::newRow("a name's length past the end") << true << setAt<quint8>(3, 0xff);
    QTest::newRow("a language model as segmentation") << true << replacedBy(m_gguf);
    QTest::newRow("a speech model as embedding") << false << replacedBy(m_whisper);
    const QString wide = TestSupport::makeSpeakerModel(m_home.filePath(QStringLiteral("source")),
                                                       TestSupport::SpeakerModel::Segmentation,
                                                       TestSupport::SpeakerModelFault::None, std::numeric_limits<int>::max());
    QTest::newRow("window of 2^31 - 1 samples") << true << replacedBy(wide);
}

void TestModelFiles::damagedSpeakerModelsRefused()
{
    QFETCH(bool, segmentationRole);
    QFETCH(Mutation, mutation);
    const QByteArray source = TestSupport::readFile(segmentationRole ? m_segmentation : m_embedding);
    const QByteArray data = mutation(source);
    QVERIFY(!data.isEmpty() && data != source);
    const QString damaged = write(segmentationRole ? QStringLiteral("seg.onnx") : QStringLiteral("emb.onnx"), data);

    SpeakerDiarizer::Config config;
    config.segmentationModel = segmentationRole ? damaged : m_segmentation;
    config.embeddingModel = segmentationRole ? m_embedding : damaged;
    QString reason;
    QVERIFY(!SpeakerDiarizer::create(config, &reason));
    QVERIFY(!reason.isEmpty());
    QVERIFY(DamagedModels::isMarked(damaged));
}

// A file the checks pass and the library refuses (without a crash) is marked
// as a crash marks it: the next load refuses it before the library sees it.
void TestModelFiles::libraryRefusalMarks_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<Mutation>("mutation");
    QTest::newRow("whisper: a tensor it does not know") << "whisper" << Mutation([](QByteArray d) {
        const qsizetype at = d.indexOf("encoder.positional_embedding");
        return at < 0 ? QByteArray() : d.replace(at, 7, "encodeX");
    });
    TestSupport::TinyGgufOptions noMerges;
    noMerges.emptyMerges = true;
    QTest::newRow("gguf: byte-level vocabulary without merges")
        << "gguf" << replacedBy(TestSupport::makeTinyGguf(m_home.filePath(QStringLiteral("source")), noMerges));
    // The first field is the IR version: ONNX Runtime knows none this high.
    QTest::newRow("onnx: IR version 127") << "onnx" << setAt<quint8>(1, 0x7f);
}

void TestModelFiles::libraryRefusalMarks()
{
    QFETCH(QString, engine);
    QFETCH(Mutation, mutation);
    const QString source = engine == QLatin1String("whisper") ? m_whisper : engine == QLatin1String("gguf") ? m_gguf : m_segmentation;
    const QByteArray data = mutation(TestSupport::readFile(source));
    QVERIFY(!data.isEmpty() && data != TestSupport::readFile(source));
    const QString path = write(QFileInfo(source).fileName(), data);
    const ModelFileCheck::Format format = engine == QLatin1String("whisper") ? ModelFileCheck::Format::Whisper
                                          : engine == QLatin1String("gguf")  ? ModelFileCheck::Format::Gguf
                                                                             : ModelFileCheck::Format::Onnx;
    QVERIFY2(ModelFileCheck::checkFile(path, format).ok, "the checks pass the file");

    auto load = [&](QString *error) {
        if (engine == QLatin1String("whisper")) {
            WhisperConfig config;
            config.modelPath = path;
            config.useGpu = false;
            WhisperEngine whisper(config);
            return whisper.ensureModelLoaded(error);
        }
        if (engine == QLatin1String("gguf")) {
            LlamaParams params;
            params.modelPath = path;
            params.gpuLayers = 0;
            params.lockMemory = false;
            LlamaContext context;
            return context.ensureModel(params, *error);
        }
        SpeakerDiarizer::Config config;
        config.segmentationModel = path;
        config.embeddingModel = m_embedding;
        return SpeakerDiarizer::create(config, error) != nullptr;
    };
    QString error;
    QVERIFY(!load(&error));
    QVERIFY(DamagedModels::isMarked(path));
    QVERIFY(!load(&error));
    QVERIFY2(error.contains(QStringLiteral("found damaged before")), qPrintable(error));
    QVERIFY(DamagedModels::isMarked(path));

    // The mark names the library versions it was made under; under others (the
    // library updated) the file counts as sound and is tried again, and a mark
    // kept before versions were (it ends at "|trial") is tried once.
    const QString mark = storedMark(path);
    const QString stamp = mark.section(u'|', 0, 0);
    if (engine == QLatin1String("whisper"))
        QVERIFY2(mark.contains(QString::fromUtf8(whisper_version())), qPrintable(mark));
    const QString library = engine == QLatin1String("whisper") ? QStringLiteral("whisper")
                            : engine == QLatin1String("gguf")  ? QStringLiteral("llama")
                                                               : QStringLiteral("onnxruntime");
    for (const QString &earlier : {QStringLiteral("%1|trial|%2|%2 0.0.1, ggml 0.0.1").arg(stamp, library),
                                   stamp + QStringLiteral("|trial")}) {
        storeMark(path, earlier);
        QVERIFY2(!DamagedModels::isMarked(path), qPrintable(earlier));
        QVERIFY(!load(&error));
        QVERIFY2(!error.contains(QStringLiteral("found damaged before")), qPrintable(error));
        QVERIFY(DamagedModels::isMarked(path));
        QCOMPARE(storedMark(path), mark);
    }
}

// A damaged file found by an engine turns its row to the damaged error, offering the
// download; the mark survives a status check and a restart, and goes with the file.
void TestModelFiles::rowOffersTheDownload_data()
{
    QTest::addColumn<int>("keptBytes");
    QTest::newRow("cut in the tensors") << 2 * 1048576;
    QTest::newRow("cut under the size floor") << 4096;
}

void TestModelFiles::rowOffersTheDownload()
{
    QFETCH(int, keptBytes);
    ModelFixture::resetState(nullptr);
    auto manager = ModelFixture::makeManager();
    manager->setNetworkAllowed(false);
    manager->checkStatus();
    const QString id = manager->selectedWhisperId();
    const QString path = manager->item(id)->path;
    QVERIFY(TestSupport::writeFile(path, TestSupport::readFile(m_whisper).left(keptBytes)));
    manager->checkStatus();
    QCOMPARE(manager->itemStatus(id), int(ModelSetupManager::Done));

    QSignalSpy changed(manager.get(), &ModelSetupManager::itemsChanged);
    WhisperConfig config;
    config.modelPath = manager->resolvedWhisperModelPath();
    QCOMPARE(config.modelPath, path);
    config.useGpu = false;
    WhisperEngine engine(config);
    QString error;
    QVERIFY(!engine.ensureModelLoaded(&error));
    QVERIFY(changed.size() > 0 || changed.wait(5000));

    const QString damaged = QStringLiteral("The model file is damaged. Download it again.");
    QCOMPARE(manager->itemStatus(id), int(ModelSetupManager::Failed));
    QCOMPARE(manager->itemError(id), damaged);
    QVERIFY(!manager->variantInstalled(id));
    QVERIFY(manager->setupRequired());

    manager->checkStatus();
    QCOMPARE(manager->itemStatus(id), int(ModelSetupManager::Failed));
    auto restarted = ModelFixture::makeManager();
    restarted->setNetworkAllowed(false);
    restarted->checkStatus();
    QCOMPARE(restarted->itemStatus(id), int(ModelSetupManager::Failed));
    QCOMPARE(restarted->itemError(id), damaged);

    // A new file in its place (a download, a copy) is judged afresh.
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::copy(m_whisper, path));
    restarted->checkStatus();
    QVERIFY(restarted->variantInstalled(id));
}

namespace {

// One request on the model: false with the error when it fails.
bool askOnce(const QString &model, QString *error)
{
    LlamaParams params;
    params.modelPath = model;
    params.gpuLayers = 0;
    params.lockMemory = false;
    params.maxTokens = 2;
    LlamaContext context;
    QString answer;
    return context.generate({LlamaMessage{QStringLiteral("user"), QStringLiteral("Hi")}}, params, {}, answer, *error);
}

QVariantMap rowOf(const ModelSetupManager &manager, const QString &id)
{
    for (const QVariant &row : manager.itemsVariant()) {
        if (row.toMap().value(QStringLiteral("id")) == id)
            return row.toMap();
    }
    return {};
}

} // namespace

// A language model whose chat template llama.cpp cannot apply fails every request: it
// takes a damaged file's path (its row failed with the reason, across restarts, and
// another file offered), but the file stays and still loads, and the download is
// offered only where it brings another file.
void TestModelFiles::unusableTemplateOffersAnotherFile()
{
    ModelFixture::resetState(nullptr);
    auto manager = ModelFixture::makeManager();
    manager->setNetworkAllowed(false);
    manager->checkStatus();
    const QString id = manager->selectedLlamaId();
    const QString path = manager->item(id)->path;
    TestSupport::TinyGgufOptions unknown;
    unknown.chatTemplate = TestSupport::TinyGgufOptions::Template::Unknown;
    const QByteArray unusable = TestSupport::readFile(TestSupport::makeTinyGguf(m_home.filePath(QStringLiteral("source")), unknown));
    QVERIFY(TestSupport::writeFile(path, unusable));
    manager->checkStatus();
    QCOMPARE(manager->itemStatus(id), int(ModelSetupManager::Done));

    QString error;
    QVERIFY(!askOnce(path, &error));
    QCOMPARE(error, QStringLiteral("Failed to apply chat template"));
    const QString reason = QStringLiteral("The model file's chat template can't be used. Choose another model file.");
    QTRY_COMPARE(manager->itemStatus(id), int(ModelSetupManager::Failed));
    QCOMPARE(manager->itemError(id), reason);
    QCOMPARE(rowOf(*manager, id).value(QStringLiteral("failureReason")).toString(), QStringLiteral("template"));
    QCOMPARE(rowOf(*manager, id).value(QStringLiteral("downloadHelps")).toBool(), false);
    QVERIFY(manager->setupRequired());
    QCOMPARE(TestSupport::readFile(path), unusable);
    QVERIFY(DamagedModels::check(path, ModelFileCheck::Format::Gguf).ok);
    QVERIFY(DamagedModels::chatTemplateRefused(path));
    // The same file again cannot help: nothing is fetched.
    manager->retryDownload(id);
    QVERIFY(!manager->isDownloading());
    QCOMPARE(manager->itemStatus(id), int(ModelSetupManager::Failed));

    auto restarted = ModelFixture::makeManager();
    restarted->setNetworkAllowed(false);
    restarted->checkStatus();
    QCOMPARE(restarted->itemStatus(id), int(ModelSetupManager::Failed));
    QCOMPARE(restarted->itemError(id), reason);

    // Another file chosen: the model is ready on it, and the refused file is kept.
    const QString chosen = m_home.filePath(QStringLiteral("elsewhere/chosen.gguf"));
    QVERIFY(TestSupport::writeFile(chosen, TestSupport::readFile(m_gguf)));
    restarted->useLocalFile(id, chosen);
    QCOMPARE(restarted->itemStatus(id), int(ModelSetupManager::Done));
    QCOMPARE(restarted->resolvedLlamaModelPath(), chosen);
    QVERIFY(askOnce(chosen, &error));
    QCOMPARE(TestSupport::readFile(path), unusable);

    // A chosen file with such a template: the catalogue's own file is another one, so
    // its download is offered.
    QVERIFY(QFile::remove(path));
    const QString local = m_home.filePath(QStringLiteral("elsewhere/unusable.gguf"));
    QVERIFY(TestSupport::writeFile(local, unusable));
    restarted->useLocalFile(id, local);
    QVERIFY(!askOnce(local, &error));
    QTRY_COMPARE(restarted->itemStatus(id), int(ModelSetupManager::Failed));
    QCOMPARE(rowOf(*restarted, id).value(QStringLiteral("downloadHelps")).toBool(), true);
}

// A file the checks pass is loaded once in the trial child first: a child that
// crashes marks the file damaged and the program refuses it; one that passes is
// remembered, and the file is not tried again.
void TestModelFiles::firstLoadRunsInTheChild()
{
    const QString calls = m_home.filePath(QStringLiteral("trial-calls"));
    const QString crashing = m_home.filePath(QStringLiteral("crashing-child"));
    const QString passing = m_home.filePath(QStringLiteral("passing-child"));
    QVERIFY(TestSupport::writeScript(crashing, QStringLiteral("#!/bin/sh\necho crash >> '%1'\necho judging\nkill -SEGV $$\n").arg(calls)));
    QVERIFY(TestSupport::writeScript(passing, QStringLiteral("#!/bin/sh\necho pass >> '%1'\nexit 0\n").arg(calls)));
    GpuProbe::setFirstLoadTrials(true);
    auto restore = qScopeGuard([] {
        GpuProbe::setFirstLoadTrials(false);
        GpuProbe::setLaunch({});
    });

    GpuProbe::setLaunch({crashing, 15000, 120000, 5000});
    const QString path = m_home.filePath(QStringLiteral("models/trial.bin"));
    QVERIFY(TestSupport::writeFile(path, TestSupport::readFile(m_whisper)));
    WhisperConfig config;
    config.modelPath = path;
    config.useGpu = false;
    {
        WhisperEngine engine(config);
        QString error;
        QVERIFY(!engine.ensureModelLoaded(&error));
        QVERIFY2(error.contains(QStringLiteral("crashed")), qPrintable(error));
        QVERIFY(DamagedModels::isMarked(path));
    }

    // A child that refuses the file (its load or its first run fails) marks it too.
    const QString refusing = m_home.filePath(QStringLiteral("refusing-child"));
    QVERIFY(TestSupport::writeScript(refusing, QStringLiteral("#!/bin/sh\necho refuse >> '%1'\nexit 64\n").arg(calls)));
    GpuProbe::setLaunch({refusing, 15000, 120000, 5000});
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::copy(m_whisper, path));
    for (int round = 0; round < 2; ++round) {
        WhisperEngine engine(config);
        QString error;
        QVERIFY(!engine.ensureModelLoaded(&error));
        QVERIFY2(error.contains(round == 0 ? QStringLiteral("refused it in a trial") : QStringLiteral("found damaged before")),
                 qPrintable(error));
        QVERIFY(DamagedModels::isMarked(path));
    }

    GpuProbe::setLaunch({passing, 15000, 120000, 5000});
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::copy(m_whisper, path));
    for (int round = 0; round < 2; ++round) {
        WhisperEngine engine(config);
        QString error;
        QVERIFY2(engine.ensureModelLoaded(&error), qPrintable(error));
    }
    QCOMPARE(TestSupport::readFile(calls), QByteArray("crash\nrefuse\npass\n"));
}

// The voice-activity model's first load goes to the child too: a file the checks
// pass (its weights overwritten) whose trial crashes is marked damaged and the
// job goes without it; a good file is tried once.
void TestModelFiles::vadFirstLoadRunsInTheChild()
{
    const QString calls = m_home.filePath(QStringLiteral("vad-trial-calls"));
    const QString crashing = m_home.filePath(QStringLiteral("vad-crashing-child"));
    const QString passing = m_home.filePath(QStringLiteral("vad-passing-child"));
    QVERIFY(TestSupport::writeScript(crashing, QStringLiteral("#!/bin/sh\necho \"crash $2\" >> '%1'\necho judging\nkill -SEGV $$\n").arg(calls)));
    QVERIFY(TestSupport::writeScript(passing, QStringLiteral("#!/bin/sh\necho \"pass $2\" >> '%1'\nexit 0\n").arg(calls)));
    GpuProbe::setFirstLoadTrials(true);
    auto restore = qScopeGuard([] {
        GpuProbe::setFirstLoadTrials(false);
        GpuProbe::setLaunch({});
    });

    const QByteArray good = TestSupport::readFile(m_vad);
    QByteArray mutated = good;
    mutated.replace(mutated.size() - 4096, 4096, QByteArray(4096, '\xff'));
    QVERIFY(ModelFileCheck::checkBytes(reinterpret_cast<const uchar *>(mutated.constData()), mutated.size(),
                                       ModelFileCheck::Format::WhisperVad).ok);
    const QString path = write(QStringLiteral("vad-trial.bin"), mutated);
    GpuProbe::setLaunch({crashing, 15000, 120000, 5000});
    QVERIFY(!WhisperEngine::vadModelLoads(path));
    QVERIFY(DamagedModels::isMarked(path));
    QVERIFY(!WhisperEngine::vadModelLoads(path));

    GpuProbe::setLaunch({passing, 15000, 120000, 5000});
    QVERIFY(QFile::remove(path));
    QVERIFY(TestSupport::writeFile(path, good));
    QVERIFY(WhisperEngine::vadModelLoads(path));
    QVERIFY(WhisperEngine::vadModelLoads(path));
    QVERIFY(!DamagedModels::isMarked(path));
    QCOMPARE(TestSupport::readFile(calls), QByteArray("crash vad\npass vad\n"));
}

// A trial child that gives no verdict on the file marks nothing: one that says
// memory ran out or the file could not be read, one the kernel kills (as it
// does for memory), one stopped by SIGINT (as OpenBLAS raises it when its
// threads cannot start), one that crashed before it read the file (as a
// library's start-up does with memory short). The load goes on, and the next
// one tries the file again. The child alone runs with OpenBLAS held to one
// thread.
void TestModelFiles::trialWithoutVerdictMarksNothing_data()
{
    QTest::addColumn<QString>("child");
    QTest::newRow("no verdict") << QStringLiteral("exit 66");
    QTest::newRow("killed") << QStringLiteral("kill -KILL $$");
    // A shell cannot undo a SIGINT ignored when it started (as in a background job).
    QTest::newRow("SIGINT") << QStringLiteral("exec perl -e '$SIG{INT} = \"DEFAULT\"; kill \"INT\", $$; sleep 60'");
    QTest::newRow("crashed before it read the file") << QStringLiteral("kill -ABRT $$");
}

void TestModelFiles::trialWithoutVerdictMarksNothing()
{
    QFETCH(QString, child);
    const QString calls = m_home.filePath(QStringLiteral("unjudged-calls"));
    QFile::remove(calls);
    const QString script = m_home.filePath(QStringLiteral("unjudged-child"));
    QVERIFY(TestSupport::writeScript(
        script, QStringLiteral("#!/bin/sh\necho \"trial $OPENBLAS_NUM_THREADS\" >> '%1'\n%2\n").arg(calls, child)));
    const QByteArray ownThreads = qgetenv("OPENBLAS_NUM_THREADS");
    GpuProbe::setFirstLoadTrials(true);
    GpuProbe::setLaunch({script, 15000, 120000, 5000});
    auto restore = qScopeGuard([] {
        GpuProbe::setFirstLoadTrials(false);
        GpuProbe::setLaunch({});
    });

    const QString path = m_home.filePath(QStringLiteral("models/unjudged.bin"));
    QFile::remove(path);
    QVERIFY(QFile::copy(m_whisper, path));
    WhisperConfig config;
    config.modelPath = path;
    config.useGpu = false;
    for (int round = 0; round < 2; ++round) {
        WhisperEngine engine(config);
        QString error;
        QVERIFY2(engine.ensureModelLoaded(&error), qPrintable(error));
        QVERIFY(!DamagedModels::isMarked(path));
    }
    QCOMPARE(TestSupport::readFile(calls), QByteArray("trial 1\ntrial 1\n"));
    QCOMPARE(qgetenv("OPENBLAS_NUM_THREADS"), ownThreads);
}

// The trial runs in the program's own child what a job runs first, so a file
// that loads but fails every job is marked: a speech model whose words are all
// empty gives no text for the known speech. A language model whose chat
// template llama.cpp cannot apply is sound: it is kept (its row stays
// installed) and each request says why it fails.
void TestModelFiles::trialRunsWhatJobsRunFirst_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<QString>("error");
    QTest::newRow("whisper") << "whisper" << m_whisper << false << QString();
    const QString words = m_home.filePath(QStringLiteral("source/empty-words.bin"));
    QVERIFY(TestSupport::writeFile(words, emptyVocabularyWords(TestSupport::readFile(m_whisper))));
    QTest::newRow("whisper with empty words") << "whisper" << words << true << "refused it in a trial";
    QTest::newRow("gguf") << "llama" << m_gguf << false << QString();
    TestSupport::TinyGgufOptions unknown;
    unknown.chatTemplate = TestSupport::TinyGgufOptions::Template::Unknown;
    // It passes the trial and loads; its first request marks it as its row shows it.
    QTest::newRow("gguf with a template llama.cpp cannot apply")
        << "llama" << TestSupport::makeTinyGguf(m_home.filePath(QStringLiteral("source")), unknown) << true
        << "Failed to apply chat template";
}

void TestModelFiles::trialRunsWhatJobsRunFirst()
{
    QFETCH(QString, role);
    QFETCH(QString, source);
    QFETCH(bool, marked);
    QFETCH(QString, error);
    QVERIFY(ModelFileCheck::checkFile(source, role == QLatin1String("whisper") ? ModelFileCheck::Format::Whisper
                                                                              : ModelFileCheck::Format::Gguf)
                .ok);
    GpuProbe::setFirstLoadTrials(true);
    GpuProbe::setLaunch({QStringLiteral(TOLVAN_EXECUTABLE), 15000, 240000, 5000});
    auto restore = qScopeGuard([] {
        GpuProbe::setFirstLoadTrials(false);
        GpuProbe::setLaunch({});
    });
    ModelFixture::resetState(nullptr);
    auto manager = ModelFixture::makeManager();
    manager->setNetworkAllowed(false);
    manager->checkStatus();
    const QString id = role == QLatin1String("whisper") ? manager->selectedWhisperId() : manager->selectedLlamaId();
    const QString path = manager->item(id)->path;
    QVERIFY(TestSupport::writeFile(path, TestSupport::readFile(source)));
    manager->checkStatus();
    QCOMPARE(manager->itemStatus(id), int(ModelSetupManager::Done));

    QString failure;
    bool ran = false;
    if (role == QLatin1String("whisper")) {
        WhisperConfig config;
        config.modelPath = path;
        config.useGpu = false;
        WhisperEngine engine(config);
        ran = engine.ensureModelLoaded(&failure);
    } else {
        ran = askOnce(path, &failure);
    }
    QCOMPARE(ran, error.isEmpty());
    QVERIFY2(failure.contains(error), qPrintable(failure));
    QCOMPARE(DamagedModels::isMarked(path), marked);
    QTRY_COMPARE(manager->itemStatus(id), int(marked ? ModelSetupManager::Failed : ModelSetupManager::Done));
    QCOMPARE(manager->variantInstalled(id), !marked);
}

// Speaker models that load, declare what the diarizer needs and fail when
// run: the diarizer runs one window of the known speech and a job's batch of
// windows through both first, refuses the pair and marks the model at fault,
// never the other one; the mark keeps it from being offered as installed.
void TestModelFiles::speakerModelsFailingAtRunMarked_data()
{
    using TestSupport::SpeakerModel;
    using TestSupport::SpeakerModelFault;
    QTest::addColumn<QString>("segmentation");
    QTest::addColumn<QString>("embedding");
    QTest::addColumn<bool>("segmentationAtFault");
    const QString dir = m_home.filePath(QStringLiteral("source"));
    const auto make = [&](SpeakerModel kind, SpeakerModelFault fault) {
        return TestSupport::makeSpeakerModel(dir, kind, fault);
    };
    QTest::newRow("segmentation run fails") << make(SpeakerModel::Segmentation, SpeakerModelFault::RunFails)
                                            << m_embedding << true;
    QTest::newRow("segmentation of 5 classes") << make(SpeakerModel::Segmentation, SpeakerModelFault::FiveClasses)
                                               << m_embedding << true;
    QTest::newRow("embedding run fails") << m_segmentation << make(SpeakerModel::Embedding, SpeakerModelFault::RunFails)
                                         << false;
    QTest::newRow("embedding as long as its input") << m_segmentation
                                                << make(SpeakerModel::Embedding, SpeakerModelFault::VectorPerFrame) << false;
    QTest::newRow("embedding of NaN") << m_segmentation << make(SpeakerModel::Embedding, SpeakerModelFault::NotANumber)
                                      << false;
    QTest::newRow("call embedding run fails") << m_segmentation << make(SpeakerModel::Nemo, SpeakerModelFault::RunFails)
                                              << false;
    // One window runs; the batch every job gives does not.
    QTest::newRow("segmentation declares a batch of one")
        << make(SpeakerModel::Segmentation, SpeakerModelFault::BatchOfOneDeclared) << m_embedding << true;
    QTest::newRow("segmentation folds a batch into one window")
        << make(SpeakerModel::Segmentation, SpeakerModelFault::BatchFoldedIntoOne) << m_embedding << true;
}

void TestModelFiles::speakerModelsFailingAtRunMarked()
{
    QFETCH(QString, segmentation);
    QFETCH(QString, embedding);
    QFETCH(bool, segmentationAtFault);
    QVERIFY(!segmentation.isEmpty() && !embedding.isEmpty());
    for (const QString &file : {segmentation, embedding})
        QVERIFY(ModelFileCheck::checkFile(file, ModelFileCheck::Format::Onnx).ok);

    SpeakerDiarizer::Config config;
    config.segmentationModel = segmentation;
    config.embeddingModel = embedding;
    QString reason;
    QVERIFY(!SpeakerDiarizer::create(config, &reason));
    const QString faulty = segmentationAtFault ? segmentation : embedding;
    QVERIFY2(reason.contains(faulty), qPrintable(reason));
    if (QByteArray(QTest::currentDataTag()).contains("batch"))
        QVERIFY2(reason.contains(QStringLiteral("does not run a batch of 4 windows")), qPrintable(reason));
    QVERIFY(DamagedModels::isMarked(faulty));
    QVERIFY(!DamagedModels::isMarked(segmentationAtFault ? embedding : segmentation));
    QVERIFY(!SpeakerDiarizer::create(config, &reason));
    QVERIFY2(reason.contains(QStringLiteral("found damaged before")), qPrintable(reason));

    // The good pair passes the same run.
    config.segmentationModel = m_segmentation;
    config.embeddingModel = m_embedding;
    QVERIFY2(SpeakerDiarizer::create(config, &reason), qPrintable(reason));
}

// The file check of a sound model that memory is too short to map (this
// process under an address-space limit a little above what it uses) fails
// unjudged: the engine says memory ran short and nothing is marked. Once memory
// is back the failure still reads as memory run short, as the trial child asks
// after its load has failed.
void TestModelFiles::checkShortOfMemoryMarksNothing()
{
    const QString path = write(QStringLiteral("short-of-memory.bin"), TestSupport::readFile(m_whisper));
    WhisperConfig config;
    config.modelPath = path;
    config.useGpu = false;
    WhisperEngine engine(config);
    QString error;
    bool loaded = false;
    const quint64 before = DamagedModels::allocationFailures();
    {
        const qint64 used = TestSupport::addressSpaceBytes();
        QVERIFY(used > 0);
        // Far less than the 6 MiB file, enough for the check's own small allocations.
        TestSupport::AddressSpaceLimit limit(rlim_t(used) + 2 * 1024 * 1024);
        loaded = engine.ensureModelLoaded(&error);
    }
    QVERIFY(!loaded);
    QVERIFY(DamagedModels::memoryRanShort(before));
    QVERIFY2(error.startsWith(QStringLiteral("Not enough memory to load the whisper model")), qPrintable(error));
    QVERIFY(!DamagedModels::isMarked(path));
    QVERIFY2(engine.ensureModelLoaded(&error), qPrintable(error));
}

// The trial child under 48 address-space limits from far too little to enough,
// each about 12 % above the last: a sound model either passes or the load says
// memory ran short, and is never marked, whatever the libraries did when memory
// ran out (a mapping the file check could not make, a ggml abort, a failed
// allocation, OpenBLAS ending the process or raising SIGINT when its threads
// could not start). Under a limit the sound model passes in, a damaged one is
// still marked.
void TestModelFiles::trialShortOfMemoryMarksNothing_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("damaged");
    const QString words = m_home.filePath(QStringLiteral("source/empty-words.bin"));
    QVERIFY(TestSupport::writeFile(words, emptyVocabularyWords(TestSupport::readFile(m_whisper))));
    QTest::newRow("whisper") << "whisper" << words;
    TestSupport::TinyGgufOptions noMerges;
    noMerges.emptyMerges = true;
    QTest::newRow("llama") << "llama" << TestSupport::makeTinyGguf(m_home.filePath(QStringLiteral("source")), noMerges);
}

void TestModelFiles::trialShortOfMemoryMarksNothing()
{
    QFETCH(QString, role);
    QFETCH(QString, damaged);
    const bool whisper = role == QLatin1String("whisper");
    const QString limited = m_home.filePath(QStringLiteral("limited-child"));
    GpuProbe::setFirstLoadTrials(true);
    auto restore = qScopeGuard([] {
        GpuProbe::setFirstLoadTrials(false);
        GpuProbe::setLaunch({});
    });
    // Whether the sound model loaded; a load that did not says why in error.
    const auto load = [&](const QString &source, qint64 limitMiB, QString *error) {
        QSettings().clear();
        if (!TestSupport::writeScript(limited, QStringLiteral("#!/bin/sh\nulimit -v %1\nexec '%2' \"$@\"\n")
                                                   .arg(limitMiB * 1024)
                                                   .arg(QStringLiteral(TOLVAN_EXECUTABLE)))) {
            *error = QStringLiteral("the launcher could not be written");
            return QString();
        }
        GpuProbe::setLaunch({limited, 15000, 240000, 5000});
        // A file of its own each time: a trial that passed is not run again.
        const QString path = m_home.filePath(QStringLiteral("models/limited-%1-%2").arg(limitMiB).arg(QFileInfo(source).fileName()));
        if (!TestSupport::writeFile(path, TestSupport::readFile(source))) {
            *error = QStringLiteral("the model could not be written");
            return QString();
        }
        bool ran = false;
        if (whisper) {
            WhisperConfig config;
            config.modelPath = path;
            config.useGpu = false;
            WhisperEngine engine(config);
            ran = engine.ensureModelLoaded(error);
        } else {
            LlamaParams params;
            params.modelPath = path;
            params.gpuLayers = 0;
            params.lockMemory = false;
            LlamaContext context;
            ran = context.ensureModel(params, *error);
        }
        if (ran)
            error->clear();
        return path;
    };

    constexpr int kLimits = 48;
    QStringList marked;
    QStringList otherErrors;
    int shortRuns = 0;
    qint64 enough = 0;
    for (int rung = 0; rung < kLimits; ++rung) {
        const qint64 limitMiB = qRound64(48.0 * std::pow(8192.0 / 48.0, double(rung) / (kLimits - 1)));
        QString error;
        const QString path = load(whisper ? m_whisper : m_gguf, limitMiB, &error);
        QVERIFY2(!path.isEmpty(), qPrintable(error));
        if (DamagedModels::isMarked(path))
            marked.append(QStringLiteral("%1 MiB (%2)").arg(limitMiB).arg(error));
        else if (!error.isEmpty() && !error.startsWith(QStringLiteral("Not enough memory")))
            otherErrors.append(QStringLiteral("%1 MiB: %2").arg(limitMiB).arg(error));
        shortRuns += error.isEmpty() ? 0 : 1;
        if (error.isEmpty())
            enough = limitMiB;
    }
    QVERIFY2(marked.isEmpty(), qPrintable(QStringLiteral("a sound model was marked under %1 of %2 limits: %3")
                                              .arg(marked.size())
                                              .arg(kLimits)
                                              .arg(marked.join(QStringLiteral("; ")))));
    QVERIFY2(otherErrors.isEmpty(), qPrintable(otherErrors.join(QStringLiteral("; "))));
    QVERIFY2(shortRuns > 0, "memory ran short in no trial");
    QVERIFY2(enough > 0, "the sound model passed under no limit");

    // Where the sound model passes, the damaged one is found so.
    QSettings().clear();
    QVERIFY(TestSupport::writeScript(limited, QStringLiteral("#!/bin/sh\nulimit -v %1\nexec '%2' \"$@\"\n")
                                                  .arg(enough * 1024)
                                                  .arg(QStringLiteral(TOLVAN_EXECUTABLE))));
    const QString path = write(QStringLiteral("limited-damaged"), TestSupport::readFile(damaged));
    QString error;
    if (whisper) {
        WhisperConfig config;
        config.modelPath = path;
        config.useGpu = false;
        WhisperEngine engine(config);
        QVERIFY(!engine.ensureModelLoaded(&error));
    } else {
        LlamaParams params;
        params.modelPath = path;
        params.gpuLayers = 0;
        params.lockMemory = false;
        LlamaContext context;
        QVERIFY(!context.ensureModel(params, error));
    }
    QVERIFY2(error.contains(QStringLiteral("refused it in a trial")), qPrintable(error));
    QVERIFY(DamagedModels::isMarked(path));
}

QTEST_MAIN(TestModelFiles)
#include "tst_modelfiles.moc"
