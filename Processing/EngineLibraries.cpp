/*
 * Builds the version text of each engine library and gives DamagedModels the functions that
 * produce it. The whisper and llama texts end with the ggml part, so a change of ggml alone also
 * changes them.
 */
#include "Processing/EngineLibraries.h"

#include "Processing/linux/OnnxRuntimeLibrary.h"
#include "Setup/DamagedModels.h"

#include <ggml.h>
#include <llama.h>
#include <whisper.h>

#include <mutex>

namespace {

QString fromC(const char *text)
{
    // A null pointer becomes an empty string, so callers need to test just for empty.
    return text ? QString::fromUtf8(text).trimmed() : QString();
}

QString ggml()
{
    const QString commit = fromC(ggml_commit());
    const QString version = QStringLiteral("ggml ") + fromC(ggml_version());
    // With version 0.9.4, an empty or "unknown" commit gives plain "ggml 0.9.4", without brackets.
    return commit.isEmpty() || commit == QLatin1String("unknown") ? version : version + QStringLiteral(" (%1)").arg(commit);
}

} // namespace

namespace EngineLibraries {

QString whisperVersions()
{
    return QStringLiteral("whisper %1, %2").arg(fromC(whisper_version()), ggml());
}

QString llamaVersions()
{
    return QStringLiteral("llama %1, %2").arg(fromC(llama_version()), ggml());
}

QString onnxRuntimeVersion()
{
    // Called for its loading effect, so it has to come before loadedVersion() is read.
    OnnxRuntimeLibrary::api();
    const QString loaded = OnnxRuntimeLibrary::loadedVersion();
    return QStringLiteral("ONNX Runtime %1").arg(loaded.isEmpty() ? QStringLiteral("(not loadable)") : loaded);
}

void registerWithDamagedModels()
{
    static std::once_flag once;
    // Function pointers are passed, not finished strings, so registering does not itself build a
    // version text.
    std::call_once(once, [] {
        DamagedModels::setVersionSource(DamagedModels::Library::Whisper, &whisperVersions);
        DamagedModels::setVersionSource(DamagedModels::Library::Llama, &llamaVersions);
        DamagedModels::setVersionSource(DamagedModels::Library::OnnxRuntime, &onnxRuntimeVersion);
    });
}

} // namespace EngineLibraries
