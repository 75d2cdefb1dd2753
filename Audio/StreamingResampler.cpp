/*
 * Resamples a mono stream through libsamplerate, or copies it through when the rates need no
 * conversion. The constructor picks the mode, and process() feeds one chunk and gathers the output
 * in m_out, which the next call overwrites. Chunks must come in stream order, as the filter state
 * carries over.
 */
#include "Audio/StreamingResampler.h"

#include <samplerate.h>

#include <cmath>

StreamingResampler::StreamingResampler(int inRate, int outRate, Quality quality)
{
    if (inRate <= 0 || outRate <= 0 || inRate == outRate) {
        m_passThrough = true;
        return;
    }
    m_ratio = double(outRate) / double(inRate);
    const int type = quality == Medium ? SRC_SINC_MEDIUM_QUALITY : SRC_SINC_FASTEST;
    int error = 0;
    // On failure this is null and process() copies its input unconverted, so isValid() needs
    // checking first.
    m_state = src_new(type, 1, &error);
}

StreamingResampler::~StreamingResampler()
{
    if (m_state)
        src_delete(m_state);
}

const std::vector<float> &StreamingResampler::process(const float *in, size_t count, bool endOfInput)
{
    if (m_passThrough || !m_state) {
        if (in && count > 0)
            m_out.assign(in, in + count);
        else
            m_out.clear();
        return m_out;
    }

    // Sized for the whole chunk; the loop only grows it when the converter still
    // holds output (a long tail on the final call).
    size_t capacity = size_t(std::ceil(m_ratio * double(count))) + 64;
    // From 48000 to 16000, 4800 samples get room for 1600 + 64.
    m_out.resize(capacity);
    size_t produced = 0;
    // The converter refuses a null input even for an empty final call.
    static const float kNoInput = 0.0f;
    const float *src = in ? in : &kNoInput;
    size_t remaining = in ? count : 0;
    for (;;) {
        SRC_DATA data{};
        data.data_in = src;
        data.input_frames = long(remaining);
        data.data_out = m_out.data() + produced;
        data.output_frames = long(capacity - produced);
        data.end_of_input = endOfInput ? 1 : 0;
        data.src_ratio = m_ratio;
        if (src_process(m_state, &data) != 0) {
            m_out.clear();
            return m_out;
        }
        produced += size_t(data.output_frames_gen);
        src += data.input_frames_used;
        remaining -= size_t(data.input_frames_used);
        // A full buffer may mean that more output is waiting, so the loop runs again even with no
        // input left.
        const bool outputFull = produced == capacity;
        if (!outputFull && remaining == 0)
            break;
        // Neither side moved, so another round would loop forever.
        if (data.output_frames_gen == 0 && data.input_frames_used == 0)
            break;
        capacity += 1024;
        m_out.resize(capacity);
    }
    m_out.resize(produced);
    return m_out;
}

void StreamingResampler::downmixToMono(const float *interleaved, size_t frames, int channels, std::vector<float> &out)
{
    out.resize(frames);
    if (!interleaved)
        return;
    if (channels <= 1) {
        std::copy(interleaved, interleaved + frames, out.begin());
        return;
    }
    // Averaging keeps the sum in range: 0.5 and 0.3 give 0.4.
    const float scale = 1.0f / float(channels);
    for (size_t i = 0; i < frames; ++i) {
        float sum = 0.0f;
        const float *frame = interleaved + i * size_t(channels);
        for (int c = 0; c < channels; ++c)
            sum += frame[c];
        out[i] = sum * scale;
    }
}
