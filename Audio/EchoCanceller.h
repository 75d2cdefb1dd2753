#pragma once

#include <vector>

struct SpeexEchoState_;
struct SpeexPreprocessState_;

// What the loudness envelopes say about the far side's echo in the microphone.
struct EchoAnalysis
{
    bool valid = false;      // at least one segment was accepted
    int delayMs = 0;         // > 0: the microphone hears the far side later; < 0: the system channel is late
    double coupling = 0.0;   // typical microphone / system level at that delay
    double correlation = 0.0;
    int segments = 0;
};

class EchoCanceller
{
public:
    // mic and system are per-window RMS levels of windows of windowMs milliseconds.
    static EchoAnalysis analyze(const std::vector<float> &mic, const std::vector<float> &system, int windowMs);

    // Samples the reference must be read ahead of the microphone so that it leads
    // the measured echo by leadMs.
    static int referenceOffsetSamples(int delayMs, int sampleRate, int leadMs);

    // The acoustic echo canceller with its residual-echo suppressor, for one pass
    // over one recording, frames in time order.
    class Canceller
    {
    public:
        Canceller(int sampleRate, int frameSize, int filterMs);
        ~Canceller();
        Canceller(const Canceller &) = delete;
        Canceller &operator=(const Canceller &) = delete;

        int frameSize() const { return m_frameSize; }
        // near: microphone, far: reference (system sound); frameSize samples each.
        void process(const short *near, const short *far, short *out);

    private:
        int m_frameSize = 0;
        SpeexEchoState_ *m_echo = nullptr;
        SpeexPreprocessState_ *m_preprocess = nullptr;
        std::vector<short> m_buffer;
    };
};
