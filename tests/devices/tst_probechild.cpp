// The built program as the GPU trial child, on Mesa's software Vulkan device
// with generated models.
#include "DeviceTestUtil.h"
#include "TinyGguf.h"
#include "TinyWhisperModel.h"
#include "tests/support/AwkwardFileNames.h"
#include "Setup/EnginePolicy.h"
#include "Setup/GpuProbe.h"
#include "Utils/Logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

namespace {

const QString kProgram = QStringLiteral(TOLVAN_PROGRAM);

// The child's first line names the trial and the model, the model by the log's
// pseudonym of its name with its ending: its own, so only its shape is known here.
QRegularExpression probeLine(const QString &engine, const QString &backend, const QString &model)
{
    const QString suffix = QFileInfo(model).suffix();
    return QRegularExpression(
        QStringLiteral("probe: %1 on %2 \\(automatic\\), device 0, model <file [0-9a-f]{8}>%3$")
            .arg(QRegularExpression::escape(engine), QRegularExpression::escape(backend),
                 suffix.isEmpty() ? QString() : QRegularExpression::escape(QLatin1Char('.') + suffix)),
        QRegularExpression::MultilineOption);
}

} // namespace

class TestProbeChild : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        DeviceTest::setUp();

        const QString models = m_home.makeDir(QStringLiteral("models"));
        m_models.insert(QStringLiteral("gguf"), TestSupport::makeTinyGguf(models));
        const QByteArray gguf = TestSupport::readFile(m_models.value(QStringLiteral("gguf")));
        QVERIFY(!gguf.isEmpty());
        m_models.insert(QStringLiteral("gguf-cut"), models + QStringLiteral("/cut.gguf"));
        QVERIFY(TestSupport::writeFile(m_models.value(QStringLiteral("gguf-cut")), gguf.left(gguf.size() / 2)));
        m_models.insert(QStringLiteral("missing"), models + QStringLiteral("/missing.bin"));
        const QString whisper = models + QStringLiteral("/ggml-tiny.bin");
        QVERIFY(TestSupport::makeTinyWhisperModel(whisper));
        m_models.insert(QStringLiteral("whisper"), whisper);
        const QByteArray bytes = TestSupport::readFile(whisper);
        m_models.insert(QStringLiteral("whisper-cut"), models + QStringLiteral("/ggml-cut.bin"));
        QVERIFY(TestSupport::writeFile(m_models.value(QStringLiteral("whisper-cut")), bytes.left(bytes.size() / 2)));
        const QString vad = QDir(QStringLiteral(TOLVAN_SOURCE_DIR)).filePath(QStringLiteral("resources/ggml-silero-v6.2.0.bin"));
        m_models.insert(QStringLiteral("vad"), vad);
        m_models.insert(QStringLiteral("vad-cut"), models + QStringLiteral("/vad-cut.bin"));
        QVERIFY(TestSupport::writeFile(m_models.value(QStringLiteral("vad-cut")), TestSupport::readFile(vad).left(40)));

        // Files that load but cannot run: a voice-activity model whose final bias
        // hides all speech, a language model without a tokenizer.
        QByteArray deaf = TestSupport::readFile(vad);
        const QByteArray bias("_model.decoder.decoder.2.bias");
        const float hidden = -1000.0f;
        deaf.replace(deaf.indexOf(bias) + bias.size(), 4, QByteArray(reinterpret_cast<const char *>(&hidden), 4));
        m_models.insert(QStringLiteral("vad-deaf"), models + QStringLiteral("/vad-deaf.bin"));
        QVERIFY(TestSupport::writeFile(m_models.value(QStringLiteral("vad-deaf")), deaf));
        QByteArray untokenized = gguf;
        const qsizetype key = untokenized.indexOf("tokenizer.ggml.model");
        QVERIFY(key > 0 && untokenized.indexOf("gpt2", key) == key + 20 + 4 + 8);
        untokenized.replace(key + 20 + 4 + 8, 4, "none");
        m_models.insert(QStringLiteral("gguf-untokenized"), models + QStringLiteral("/untokenized.gguf"));
        QVERIFY(TestSupport::writeFile(m_models.value(QStringLiteral("gguf-untokenized")), untokenized));
    }

    // The CPU trial of a new file runs the model as well as loading it: a file
    // that loads but fails (or aborts) at first use never passes.
    void cpuTrialRunsTheModel_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("passes");
        QTest::newRow("whisper") << QStringLiteral("whisper") << QStringLiteral("whisper") << true;
        QTest::newRow("llama") << QStringLiteral("llama") << QStringLiteral("gguf") << true;
        QTest::newRow("vad finds the known speech") << QStringLiteral("vad") << QStringLiteral("vad") << true;
        QTest::newRow("vad that finds no speech") << QStringLiteral("vad") << QStringLiteral("vad-deaf") << false;
        QTest::newRow("llama without a tokenizer") << QStringLiteral("llama") << QStringLiteral("gguf-untokenized") << false;
    }

    void cpuTrialRunsTheModel()
    {
        QFETCH(QString, engine);
        QFETCH(QString, model);
        QFETCH(bool, passes);
        const TestSupport::ToolResult r = TestSupport::run(
            kProgram, {QStringLiteral("--probe-gpu"), engine, QStringLiteral("--backend"), QStringLiteral("cpu"),
                       QStringLiteral("--device"), QStringLiteral("0"), QStringLiteral("--model"), m_models.value(model)},
            300000);
        QVERIFY(r.started);
        if (passes)
            QVERIFY2(r.exitCode == 0, r.err.right(600).constData());
        else // refused (64), or the library aborted the child (-1)
            QVERIFY2(r.exitCode == 64 || r.exitCode == -1, qPrintable(QString::number(r.exitCode)));
    }

    void exitCodes_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("lastLine");
        QTest::newRow("whisper, missing model") << QStringLiteral("whisper") << QStringLiteral("missing") << 65 << QString();
        QTest::newRow("whisper, truncated model") << QStringLiteral("whisper") << QStringLiteral("whisper-cut") << 64
                                                  << QStringLiteral("probe: done, exit 64");
        QTest::newRow("llama, missing model") << QStringLiteral("llama") << QStringLiteral("missing") << 65 << QString();
        QTest::newRow("refused command line") << QStringLiteral("Llama") << QStringLiteral("gguf") << 65 << QString();
        QTest::newRow("llama, truncated model") << QStringLiteral("llama") << QStringLiteral("gguf-cut") << 64
                                                << QStringLiteral("probe: done, exit 64");
        QTest::newRow("llama runs") << QStringLiteral("llama") << QStringLiteral("gguf") << 0
                                    << QStringLiteral("probe: done, exit 0");
        // The voice-activity model has only a first load, on the CPU.
        QTest::newRow("vad loads") << QStringLiteral("vad") << QStringLiteral("vad") << 0
                                   << QStringLiteral("probe: done, exit 0");
        QTest::newRow("vad, truncated model") << QStringLiteral("vad") << QStringLiteral("vad-cut") << 64
                                              << QStringLiteral("probe: done, exit 64");
    }

    void exitCodes()
    {
        QFETCH(QString, engine);
        QFETCH(QString, model);
        QFETCH(int, exitCode);
        QFETCH(QString, lastLine);
        const QString log = m_home.filePath(QStringLiteral("child.log"));
        QFile::remove(log);
        const QString path = m_models.value(model);
        const QString backend = engine == QLatin1String("vad") ? QStringLiteral("cpu") : QStringLiteral("vulkan");
        const TestSupport::ToolResult r = TestSupport::run(
            kProgram, {QStringLiteral("--probe-gpu"), engine, QStringLiteral("--backend"), backend,
                       QStringLiteral("--device"), QStringLiteral("0"), QStringLiteral("--model"), path,
                       QStringLiteral("--log"), log},
            300000);
        QVERIFY(r.started);
        if (exitCode == 64 && r.exitCode == -1) {
            // A cut file may also make the library crash while it loads: that too ends
            // only the child, and the parent counts the file as damaged.
            qInfo("the child crashed on the cut model: %s", r.err.right(300).constData());
            return;
        }
        QCOMPARE(r.exitCode, exitCode);
        if (lastLine.isEmpty()) {
            QVERIFY(!QFile::exists(log)); // refused before anything is logged
            return;
        }
        const QList<QByteArray> lines = TestSupport::readFile(log).trimmed().split('\n');
        QVERIFY2(QString::fromUtf8(lines.first()).contains(probeLine(engine, backend, path)), lines.first().constData());
        QVERIFY2(QString::fromUtf8(lines.last()).endsWith(lastLine), lines.last().constData());
        // The log is the child's own: whatever the libraries said went there too.
        QVERIFY(lines.size() > 2);
    }

    // A model file the user chose, named in any shape: the child's log, whose end a
    // report of a failed trial carries, names it by its tag, whisper's own lines too.
    void childLogNamesTheModelByItsTag_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("words");
        // The shapes a library's quotes around a path make hard to tell apart; the
        // engine's test runs the whole table through the same lines.
        for (const AwkwardFileNames::Name &name : AwkwardFileNames::names()) {
            if (!name.ending || name.name.contains(QLatin1Char('\'')) || name.name.contains(QLatin1Char('"'))
                || name.name.contains(QLatin1Char('\n')))
                QTest::newRow(name.row) << name.name << name.words;
        }
    }

    void childLogNamesTheModelByItsTag()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, words);
        const QString path = m_home.makeDir(QStringLiteral("Quokka board")) + QLatin1Char('/') + name;
        QFile::remove(path);
        QVERIFY(QFile::copy(m_models.value(QStringLiteral("whisper")), path));
        const QString log = m_home.filePath(QStringLiteral("child.log"));
        QFile::remove(log);
        const TestSupport::ToolResult r = TestSupport::run(
            kProgram, {QStringLiteral("--probe-gpu"), QStringLiteral("whisper"), QStringLiteral("--backend"),
                       QStringLiteral("cpu"), QStringLiteral("--device"), QStringLiteral("0"), QStringLiteral("--model"),
                       path, QStringLiteral("--log"), log},
            300000);
        QVERIFY(r.started);
        QCOMPARE(r.exitCode, 0);
        const QString text = QString::fromUtf8(TestSupport::readFile(log));
        // The child's pseudonyms are its own: the tag's shape, with the file's ending where it has one.
        QString tag = QRegularExpression::escape(Logger::pathTag(path));
        tag.replace(QRegularExpression(QStringLiteral("[0-9a-f]{8}")), QStringLiteral("[0-9a-f]{8}"));
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("loading model from '%1'").arg(tag))),
                 qPrintable(text.left(2000)));
        for (const QString &word : words + QStringList{QStringLiteral("Quokka")})
            QVERIFY2(!text.contains(word, Qt::CaseInsensitive), qPrintable(text.left(2000)));
    }

    // The engine's view: a stored trial request on vulkan runs the real child on
    // the software device, which passes, so the GPU stays on.
    void allowRunsTheRealChild_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("model");
        QTest::newRow("whisper") << QStringLiteral("whisper") << QStringLiteral("whisper");
        QTest::newRow("llama") << QStringLiteral("llama") << QStringLiteral("gguf");
    }

    void allowRunsTheRealChild()
    {
        QFETCH(QString, engine);
        QFETCH(QString, model);
        const QString path = m_models.value(model);
        GpuProbe::setLaunch({kProgram, 15000, 900000, 5000});
        DeviceTest::storeProbeRequest(QStringLiteral("vulkan"));
        QSignalSpy finished(GpuProbe::notifier(), &GpuProbe::Notifier::finished);

        QVERIFY(DeviceTest::allowOnWorker({engine, QStringLiteral("vulkan"), QString(), 0, path, false}));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().at(2).toString(), QStringLiteral("passed"));
        QCOMPARE(finished.first().at(3).toString(), QStringLiteral("0x00000000"));
        QVERIFY(!EnginePolicy::backendDisabled(QStringLiteral("vulkan")));
        QVERIFY(!EnginePolicy::probePending(QStringLiteral("vulkan"), engine));
        const QByteArray childLog = TestSupport::readFile(GpuProbe::logPath());
        QVERIFY2(QString::fromUtf8(childLog).contains(probeLine(engine, QStringLiteral("vulkan"), path)),
                 childLog.constData());
        QVERIFY(childLog.trimmed().endsWith("probe: done, exit 0"));
    }

private:
    TestSupport::TempHome m_home;
    QHash<QString, QString> m_models;
};

QTEST_GUILESS_MAIN(TestProbeChild)
#include "tst_probechild.moc"
