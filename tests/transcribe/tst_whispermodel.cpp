// The generated whisper model is a real one for whisper.cpp: it loads, tokenises
// written text byte by byte, detects English and decodes speech into timed
// segments of one word each, one segment per window.
#include <QTest>

#include "TestSupport.h"
#include "TinyWhisperModel.h"
#include "Audio/SharedAudio.h"

#include "Setup/ComputeDevices.h"
#include <whisper.h>

// Calls the whisper.cpp C API directly, without the engine, to check the generated model in one
// pass: load, vocabulary, tokeniser, then a full decode of generated speech. The one context
// carries through all steps, and the language and segments are read from it after whisper_full.
class TestWhisperModel : public QObject
{
    Q_OBJECT
private slots:
    void loadsAndRuns();
};

void TestWhisperModel::loadsAndRuns()
{
    QTemporaryDir dir;
    const QString model = dir.filePath(QStringLiteral("tiny.bin"));
    QVERIFY(TestSupport::makeTinyWhisperModel(model));
    QVERIFY(QFileInfo(model).size() >= 1048576);

    ComputeDevices::loadBackends();
    whisper_context_params cp = whisper_context_default_params();
    cp.use_gpu = false;
    whisper_context *ctx = whisper_init_from_file_with_params(model.toUtf8().constData(), cp);
    QVERIFY(ctx);
    QCOMPARE(whisper_n_vocab(ctx), 51865);
    QVERIFY(whisper_is_multilingual(ctx));
    whisper_token tokens[64];
    // The text is 13 bytes long and gives 13 tokens, one for each byte.
    QCOMPARE(whisper_tokenize(ctx, "Hello, world.", tokens, 64), 13);
    // Bytes are counted, not characters: 2+1+2 for the first word, 1 for the space, 2 for the sign
    // and 4 for the digits make 12. The literal is split because a hex escape would otherwise take
    // in the digits after it.
    QCOMPARE(whisper_tokenize(ctx, "\xc3\xa9t\xc3\xa9 \xc2\xa7" "1000", tokens, 64), 12);

    const QString wav = dir.filePath(QStringLiteral("speech.wav"));
    QVERIFY(TestSupport::makeSpeech(wav, QStringLiteral("The quick brown fox jumps over the lazy dog. It was a sunny day.")));
    QString error;
    const SharedAudio::Samples samples = SharedAudio::load(wav, &error);
    QVERIFY2(samples, qPrintable(error));
    const double seconds = double(samples->size()) / SharedAudio::kSampleRate;

    whisper_full_params p = whisper_full_default_params(WHISPER_SAMPLING_BEAM_SEARCH);
    p.beam_search.beam_size = 5;
    p.language = "auto";
    p.token_timestamps = true;
    p.print_progress = false;
    p.n_threads = 2;
    QCOMPARE(whisper_full(ctx, p, samples->data(), int(samples->size())), 0);
    QCOMPARE(QString::fromUtf8(whisper_lang_str(whisper_full_lang_id(ctx))), QStringLiteral("en"));
    const int n = whisper_full_n_segments(ctx);
    QVERIFY2(n >= 2, qPrintable(QString::number(n)));
    for (int i = 0; i < n; ++i) {
        // Times are in units of 10 ms, so each segment lasts 2 s: segment 1 runs from 200 to 400.
        QCOMPARE(whisper_full_get_segment_t0(ctx, i), 200 * i);
        QCOMPARE(whisper_full_get_segment_t1(ctx, i), 200 * (i + 1));
        // The last window may reach past the audio by up to a second: 5.2 s of sound allows an end
        // of 620, so a third segment ending at 600 passes.
        QVERIFY(whisper_full_get_segment_t1(ctx, i) <= (seconds + 1.0) * 100);
        QVERIFY(QByteArray(whisper_full_get_segment_text(ctx, i)).startsWith(" \xc2\xa7"));
    }
    whisper_free(ctx);
}

QTEST_GUILESS_MAIN(TestWhisperModel)
#include "tst_whispermodel.moc"
