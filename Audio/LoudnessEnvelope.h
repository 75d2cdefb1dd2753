#pragma once

#include <QString>

#include <vector>

// Reader of a recording's loudness side file: 20 ms RMS levels per channel
// (channel 0 the microphone, channel 1 the system sound for two-source takes).
class LoudnessEnvelope
{
public:
    // "TLVNSPK1" read as one little-endian 64-bit value.
    static constexpr quint64 Magic = 0x314B50534E564C54ULL;
    static constexpr int HeaderSize = 24;

    int windowMs = 20;
    int channels = 0;
    int layout = -1;
    std::vector<float> values; // window-major

    bool load(const QString &path, QString *error = nullptr);
    float at(int window, int channel) const;
    int windowCount() const { return channels > 0 ? int(values.size()) / channels : 0; }
};
