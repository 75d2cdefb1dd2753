// The model-file checks over any bytes: the first byte picks the format, the
// rest is the file. A check may refuse anything; it must never read outside
// the bytes, overflow or run away.
#include <cstddef>
#include <cstdint>

#include "Setup/ModelFileCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    static const ModelFileCheck::Format formats[] = {ModelFileCheck::Format::Whisper, ModelFileCheck::Format::WhisperVad,
                                                     ModelFileCheck::Format::Gguf, ModelFileCheck::Format::Onnx};
    const ModelFileCheck::Format format = formats[data[0] % 4];
    const ModelFileCheck::Result result = ModelFileCheck::checkBytes(data + 1, qint64(size - 1), format);
    if (!result.ok && result.reason.isEmpty())
        __builtin_trap(); // a refusal always says why
    return 0;
}
