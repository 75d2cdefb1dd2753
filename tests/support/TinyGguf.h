#pragma once

#include <QString>

#include <memory>

namespace TestSupport {

// A tiny llama-architecture language model in GGUF, written by
// tests/support/make_tiny_gguf.py with python3-gguf: byte-level BPE with a
// non-empty merges list, the ChatML tokens and template, random weights (the
// same file for the same options). Replies are meaningless but repeat exactly
// under greedy decoding; by default no reply ends before its token limit.
struct TinyGgufOptions
{
    enum class Template { ChatML, None, Unknown };
    Template chatTemplate = Template::ChatML;
    int trainingContext = 4096;
    // A vocabulary llama.cpp refuses to load (BPE without merges).
    bool emptyMerges = false;
    // The first generated token ends every reply.
    bool endsAtOnce = false;
    // Geometry: the defaults give a file of about 2 MB (over the 1 MiB floor).
    int embedding = 128;
    int layers = 2;
    int feedForward = 384;
    int heads = 4;
    int kvHeads = 2;
    bool f16 = false;
    int seed = 1;
};

// Writes the model into dir under a name made from the options and returns
// its path; a file already written there for the same options is reused.
// Empty on failure (the generator's message goes to the test log).
QString makeTinyGguf(const QString &dir, const TinyGgufOptions &options = {});

// Starts the language model's backends for a GPU test: the first Vulkan device
// (the software one on a machine without a GPU) and the shared shader cache.
// False when there is no Vulkan device.
bool startLlamaOnTestGpu();

class TempHome;

// What a language-model GPU test starts from: its own home, the backends on
// the test GPU and the tiny model in the home's models folder.
struct LlamaGpuFixture
{
    std::unique_ptr<TempHome> home;
    QString model; // empty when it could not be made

    LlamaGpuFixture();
    ~LlamaGpuFixture();
    // False when there is no Vulkan device; the model is then not made.
    bool start();
};

} // namespace TestSupport
