#pragma once

#include <cstddef>
#include <vector>

typedef struct SRC_STATE_tag SRC_STATE;

// Converts a mono float stream from one rate to another chunk by chunk; the
// converter keeps its filter state between chunks, so chunk borders leave no
// clicks. Used for the 16 kHz system track and for decoding files for the engines.
class StreamingResampler
{
public:
    enum Quality { Fast = 0, Medium = 1 };

    StreamingResampler(int inRate, int outRate, Quality quality = Fast);
    ~StreamingResampler();
    StreamingResampler(const StreamingResampler &) = delete;
    StreamingResampler &operator=(const StreamingResampler &) = delete;

    // Whether the converter works: pass-through, or a converter state exists.
    bool isValid() const { return m_passThrough || m_state != nullptr; }
    bool isPassThrough() const { return m_passThrough; }
    double ratio() const { return m_ratio; }

    // Converts the next samples. The result stays valid until the next call. Pass
    // endOfInput on the last call (count may be 0) to flush the converter's tail.
    const std::vector<float> &process(const float *in, size_t count, bool endOfInput);

    static void downmixToMono(const float *interleaved, size_t frames, int channels, std::vector<float> &out);

private:
    SRC_STATE *m_state = nullptr;
    double m_ratio = 1.0;
    bool m_passThrough = false;
    std::vector<float> m_out;
};
