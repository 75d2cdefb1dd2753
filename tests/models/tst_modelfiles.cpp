// Damaged model files, each refused as damaged before the library reads it,
// and the model rows that offer the download again.

#include "ModelFilesCase.h"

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
