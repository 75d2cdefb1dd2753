/*
 * Builds small GGUF models by running a Python generator and brings up the llama backends on the
 * test GPU. makeTinyGguf turns the options into both a file name and the generator's arguments, so
 * the two lists must stay in step. LlamaGpuFixture::start makes the home, starts the backends and
 * only then generates the model inside that home.
 */
#include "TinyGguf.h"

#include "Setup/ComputeDevices.h"
#include "Processing/LlamaContext.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QtDebug>

#include "TestSupport.h"

namespace TestSupport {

QString makeTinyGguf(const QString &dir, const TinyGgufOptions &o)
{
    QString templateName;
    switch (o.chatTemplate) {
    case TinyGgufOptions::Template::ChatML: templateName = QStringLiteral("chatml"); break;
    case TinyGgufOptions::Template::None: templateName = QStringLiteral("none"); break;
    case TinyGgufOptions::Template::Unknown: templateName = QStringLiteral("unknown"); break;
    }
    // The name carries every option, so models with different options can share a folder without
    // one being taken for another. The defaults give
    // tiny-chatml-ctx4096-e128-l2-f384-h4-kv2-s1.gguf; the last three places stay empty unless
    // their flag is set.
    const QString name = QStringLiteral("tiny-%1-ctx%2-e%3-l%4-f%5-h%6-kv%7-s%8%9%10%11.gguf")
                             .arg(templateName)
                             .arg(o.trainingContext)
                             .arg(o.embedding)
                             .arg(o.layers)
                             .arg(o.feedForward)
                             .arg(o.heads)
                             .arg(o.kvHeads)
                             .arg(o.seed)
                             .arg(o.f16 ? QStringLiteral("-f16") : QString(),
                                  o.emptyMerges ? QStringLiteral("-nomerges") : QString(),
                                  o.endsAtOnce ? QStringLiteral("-eog") : QString());
    QStringList args{QStringLiteral("--template"), templateName,
                     QStringLiteral("--n-ctx-train"), QString::number(o.trainingContext),
                     QStringLiteral("--embd"), QString::number(o.embedding),
                     QStringLiteral("--layers"), QString::number(o.layers),
                     QStringLiteral("--ff"), QString::number(o.feedForward),
                     QStringLiteral("--heads"), QString::number(o.heads),
                     QStringLiteral("--kv-heads"), QString::number(o.kvHeads),
                     QStringLiteral("--seed"), QString::number(o.seed)};
    if (o.f16)
        args << QStringLiteral("--f16");
    if (o.emptyMerges)
        args << QStringLiteral("--empty-merges");
    if (o.endsAtOnce)
        args << QStringLiteral("--ends-at-once");
    return generateFile(QDir(dir).filePath(name), QStringLiteral("make_tiny_gguf.py"), args);
}

LlamaGpuFixture::LlamaGpuFixture() = default;
// Defined here because unique_ptr needs the complete TempHome to delete it, and the header only
// declares that class.
LlamaGpuFixture::~LlamaGpuFixture() = default;

bool LlamaGpuFixture::start()
{
    home = std::make_unique<TempHome>();
    setAppNames();
    if (!startLlamaOnTestGpu())
        return false;
    // An empty path still counts as started, so a test has to check model itself.
    model = makeTinyGguf(home->makeDir(QStringLiteral("models")));
    return true;
}

bool startLlamaOnTestGpu()
{
    useTestGpu();
    // Installed before the backend starts, so that messages from its start can reach the handler.
    LlamaContext::installLogHandler();
    LlamaContext::initBackend();
    return ComputeDevices::gpuBackends().contains(QStringLiteral("vulkan"));
}

} // namespace TestSupport
