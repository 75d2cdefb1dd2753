// Damaged model files at their first load in the trial child, speaker models
// failing at run, and checks and trials short of memory.

#include "ModelFilesCase.h"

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
