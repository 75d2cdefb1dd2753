// The bundled voice-activity model: the committed file is the converted one, whisper.cpp
// loads it and finds speech where it is, and the converter refuses what is not Silero's.
#include "TestSupport.h"
#include "Audio/AudioMixUtils.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <ggml-backend.h>
#include <whisper.h>

namespace {

QString sourceFile(const QString &relative)
{
    return QDir(QStringLiteral(TOLVAN_SOURCE_DIR)).filePath(relative);
}

QString modelPath() { return sourceFile(QStringLiteral("resources/ggml-silero-v6.2.0.bin")); }

struct VadContextDeleter
{
    // unique_ptr does not call its deleter for a null pointer, so a failed load frees nothing.
    void operator()(whisper_vad_context *c) const { whisper_vad_free(c); }
};
using VadContext = std::unique_ptr<whisper_vad_context, VadContextDeleter>;

// Returns an empty pointer when whisper.cpp cannot load the file, so callers check it before use.
VadContext loadVad(const QString &path)
{
    whisper_vad_context_params params = whisper_vad_default_context_params();
    params.n_threads = 2;
    // Kept on the CPU so that the result does not depend on a graphics device being there.
    params.use_gpu = false;
    // The temporary byte array behind constData() lives until the end of this full expression,
    // which covers the call.
    return VadContext(whisper_vad_init_from_file_with_params(path.toLocal8Bit().constData(), params));
}

struct Span
{
    double start;
    double end;
};

// Where a clip's sound really starts and ends (espeak-ng pads its output a little).
Span soundExtent(const std::vector<float> &s, double offset)
{
    // If no sample is loud enough both stay 0, and the span is a single sample long at the offset.
    size_t first = 0, last = 0;
    bool any = false;
    for (size_t i = 0; i < s.size(); ++i) {
        // Samples at or below a hundredth of full scale count as padding.
        if (std::fabs(s[i]) > 0.01f) {
            if (!any)
                first = i;
            last = i;
            any = true;
        }
    }
    // One is added to the last index so that the end lies just after the last loud sample. With an
    // offset of 2 s and sound in samples 1600 to 4799, the span is 2.1 s to 2.3 s.
    return {offset + first / 16000.0, offset + (last + 1) / 16000.0};
}

} // namespace

class TestVadModel : public QObject
{
    Q_OBJECT

private slots:
    // Loads the ggml backends before any test loads a model, which needs one to compute with when
    // they are built as separate libraries.
    void initTestCase() { ggml_backend_load_all(); }
    void committedFileIsTheConvertedModel();
    void speechIsFoundWhereItIs();
    void converterRefusesOtherModels_data();
    void converterRefusesOtherModels();
};

void TestVadModel::committedFileIsTheConvertedModel()
{
    const QByteArray note = TestSupport::readFile(sourceFile(QStringLiteral("resources/ggml-silero-v6.2.0.bin.txt")));
    // The hash may stand on the line after the size, since \s+ also matches line breaks. Only
    // lower-case digits match, the form toHex() gives below.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Result: (\\d+) bytes\\s+SHA-256: ([0-9a-f]{64})"))
                                          .match(QString::fromUtf8(note));
    QVERIFY2(m.hasMatch(), "the provenance note names the result's size and SHA-256");
    const QByteArray model = TestSupport::readFile(modelPath());
    // The size is compared as text, in the decimal form the note has. A changed model therefore
    // needs its note changed with it.
    QCOMPARE(QByteArray::number(model.size()), m.captured(1).toLatin1());
    QCOMPARE(QCryptographicHash::hash(model, QCryptographicHash::Sha256).toHex(), m.captured(2).toLatin1());
    QVERIFY(QFileInfo::exists(sourceFile(QStringLiteral("resources/SILERO-VAD-LICENSE"))));
    // The hash only ties the file to its note; this shows that whisper.cpp accepts it as a model.
    QVERIFY(loadVad(modelPath()) != nullptr);
}

void TestVadModel::speechIsFoundWhereItIs()
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.wav"));
    const QString second = dir.filePath(QStringLiteral("second.wav"));
    QVERIFY(TestSupport::makeSpeech(first, QStringLiteral("Good morning everyone, let us look at the quarterly numbers.")));
    QVERIFY(TestSupport::makeSpeech(second, QStringLiteral("The second point is the hiring plan for next year.")));
    std::vector<float> a, b;
    QString error;
    // Both clips are brought to 16 kHz mono, the rate by which every sample count below is turned
    // into seconds.
    QVERIFY2(AudioMixUtils::readMonoResampled(first, 16000, a, &error), qPrintable(error));
    QVERIFY2(AudioMixUtils::readMonoResampled(second, 16000, b, &error), qPrintable(error));

    // speech, 3 s of silence, speech, 3 s of a 440 Hz tone, 2 s of silence
    std::vector<float> audio;
    const Span speech1 = soundExtent(a, 0.0);
    audio.insert(audio.end(), a.begin(), a.end());
    // Resizing to a larger size appends zeros, here 48000 of them, and keeps what is there.
    audio.resize(audio.size() + 3 * 16000, 0.0f);
    // Measured after the silence is appended and before the clip is, so the length so far is where
    // the clip begins. If the first clip lasts 4 s, that is 64000 + 48000 samples, or 7 s.
    const Span speech2 = soundExtent(b, audio.size() / 16000.0);
    audio.insert(audio.end(), b.begin(), b.end());
    // Used only in the failure message, to show whether a false report falls on the tone.
    const Span tone{audio.size() / 16000.0, audio.size() / 16000.0 + 3.0};
    // At half of full scale the tone is far above the level soundExtent() takes for sound, so
    // loudness alone must not pass for speech.
    for (int i = 0; i < 3 * 16000; ++i)
        audio.push_back(0.5f * float(std::sin(2.0 * M_PI * 440.0 * i / 16000.0)));
    audio.resize(audio.size() + 2 * 16000, 0.0f);

    VadContext vad = loadVad(modelPath());
    QVERIFY(vad);
    QVERIFY(whisper_vad_detect_speech(vad.get(), audio.data(), int(audio.size())));
    // Works on the probabilities that the detection above left in the context, so the order of the
    // two calls matters.
    whisper_vad_segments *segments = whisper_vad_segments_from_probs(vad.get(), whisper_vad_default_params());
    QVERIFY(segments);
    std::vector<Span> found;
    for (int i = 0; i < whisper_vad_segments_n_segments(segments); ++i) {
        // whisper.cpp reports segment times in centiseconds
        found.push_back({whisper_vad_segments_get_segment_t0(segments, i) / 100.0,
                         whisper_vad_segments_get_segment_t1(segments, i) / 100.0});
    }
    // The segments are a plain pointer and are freed by hand; the times were copied into found
    // first.
    whisper_vad_free_segments(segments);

    const double slack = 0.2;
    for (const Span &speech : {speech1, speech2}) {
        std::vector<Span> inside;
        for (const Span &s : found) {
            // Takes every segment that overlaps the clip widened by the slack. For speech from 1.0
            // to 3.0 s, one from 3.1 to 3.5 s is taken, and its late end then fails the check
            // below.
            if (s.end > speech.start - slack && s.start < speech.end + slack)
                inside.push_back(s);
        }
        QVERIFY2(!inside.empty(), qPrintable(QStringLiteral("no speech found at %1 s").arg(speech.start)));
        // A pause may split a sentence into several segments, so the first one's start and the
        // last one's end are compared, not each segment with the whole clip.
        QVERIFY2(std::fabs(inside.front().start - speech.start) <= slack,
                 qPrintable(QStringLiteral("speech at %1 s found from %2 s").arg(speech.start).arg(inside.front().start)));
        QVERIFY2(std::fabs(inside.back().end - speech.end) <= slack,
                 qPrintable(QStringLiteral("speech ending at %1 s found until %2 s").arg(speech.end).arg(inside.back().end)));
    }
    for (const Span &s : found) {
        // A segment must lie within one clip, not merely touch it. One that ran across the silence
        // from the first clip to the second would fail both halves.
        const bool inSpeech = (s.start >= speech1.start - slack && s.end <= speech1.end + slack)
            || (s.start >= speech2.start - slack && s.end <= speech2.end + slack);
        // A steady tone is not speech either: nothing else may be reported.
        QVERIFY2(inSpeech, qPrintable(QStringLiteral("speech reported at %1-%2 s (tone %3-%4 s)")
                                           .arg(s.start).arg(s.end).arg(tone.start).arg(tone.end)));
    }
}

void TestVadModel::converterRefusesOtherModels_data()
{
    QTest::addColumn<QString>("leftOut");
    QTest::addColumn<QString>("reshaped");
    QTest::addColumn<QString>("message");
    // The star leaves out every weight; the script then writes one unrelated constant, so the
    // converter still gets a model with a node in it.
    QTest::newRow("no weights at all") << QStringLiteral("*") << QString() << QStringLiteral("no 16 kHz encoder weights");
    QTest::newRow("no STFT basis") << QStringLiteral("stft.forward_basis_buffer") << QString()
                                   << QStringLiteral("missing stft.forward_basis_buffer");
    // The script halves the second dimension of the named weight, so (512, 128) becomes the (512,
    // 64) of the message.
    QTest::newRow("LSTM of another size") << QString() << QStringLiteral("decoder.rnn.weight_hh")
                                          << QStringLiteral("decoder.rnn.weight_hh has shape (512, 64)");
}

void TestVadModel::converterRefusesOtherModels()
{
    QFETCH(QString, leftOut);
    QFETCH(QString, reshaped);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString onnxPath = dir.filePath(QStringLiteral("model.onnx"));
    const QString outPath = dir.filePath(QStringLiteral("out.bin"));
    // A graph of constants with Silero's names and shapes, but for what the row changes.
    const QString script = QStringLiteral(R"(
import sys, numpy as np, onnx
from onnx import helper, numpy_helper
left_out, reshaped, path = sys.argv[1], sys.argv[2], sys.argv[3]
shapes = {"encoder.0.reparam_conv.weight": (128, 129, 3), "encoder.0.reparam_conv.bias": (128,),
          "encoder.1.reparam_conv.weight": (64, 128, 3), "encoder.1.reparam_conv.bias": (64,),
          "encoder.2.reparam_conv.weight": (64, 64, 3), "encoder.2.reparam_conv.bias": (64,),
          "encoder.3.reparam_conv.weight": (128, 64, 3), "encoder.3.reparam_conv.bias": (128,),
          "decoder.rnn.weight_ih": (512, 128), "decoder.rnn.weight_hh": (512, 128),
          "decoder.rnn.bias_ih": (512,), "decoder.rnn.bias_hh": (512,),
          "decoder.decoder.2.weight": (1, 128, 1), "decoder.decoder.2.bias": (1,),
          "stft.forward_basis_buffer": (258, 1, 256)}
nodes, outputs = [], []
for name, shape in shapes.items():
    if left_out in ("*", name):
        continue
    if name == reshaped:
        shape = (shape[0], shape[1] // 2)
    value = numpy_helper.from_array(np.zeros(shape, dtype=np.float32), name="Inline_0__" + name)
    nodes.append(helper.make_node("Constant", [], ["Inline_0__" + name], value=value))
    outputs.append(helper.make_tensor_value_info("Inline_0__" + name, onnx.TensorProto.FLOAT, None))
if not nodes:
    value = numpy_helper.from_array(np.zeros((2,), dtype=np.float32), name="other")
    nodes.append(helper.make_node("Constant", [], ["other"], value=value))
    outputs.append(helper.make_tensor_value_info("other", onnx.TensorProto.FLOAT, None))
onnx.save(helper.make_model(helper.make_graph(nodes, "g", [], outputs)), path)
)");
    // With -c the arguments after the script begin at sys.argv[1]. This run is checked by itself,
    // so a Python without numpy or onnx is not taken for a refusal by the converter.
    const TestSupport::ToolResult made = TestSupport::run(QStringLiteral("python3"),
                                                          {QStringLiteral("-c"), script, leftOut, reshaped, onnxPath});
    QVERIFY2(made.ok(), made.err.constData());

    const TestSupport::ToolResult r = TestSupport::run(
        QStringLiteral("python3"), {sourceFile(QStringLiteral("scripts/convert-vad-model.py")), onnxPath, outPath});
    QVERIFY(r.started);
    QCOMPARE(r.exitCode, 1);
    // Python also exits with 1 on an uncaught exception, so the exit code alone does not prove the
    // refusal was for this reason.
    QVERIFY2(r.err.contains(message.toUtf8()), r.err.constData());
    // A refused model must not leave an output file that could be taken for a converted one.
    QVERIFY(!QFileInfo::exists(outPath));
}

QTEST_GUILESS_MAIN(TestVadModel)
#include "tst_vadmodel.moc"
