/*
 * Turns memory figures into limits on context tokens by plain arithmetic. kvBudget gives the bytes
 * the cache may take and contextForKvBudget divides them by the model's cost per token, while
 * contextCeiling goes by physical memory alone. Zero stands for unknown figures, but kvBudget also
 * gives it when the model leaves no room.
 */
#include "Processing/TokenBudget.h"

#include "Utils/SystemInfo.h"

#include <climits>

namespace TokenBudget {

namespace {
bool known(const ModelGeometry &g)
{
    return g.n_layer > 0 && g.n_head > 0 && g.n_head_kv > 0 && g.n_embd > 0;
}
} // namespace

int roundUpContext(qint64 n)
{
    if (n <= 4096)
        return 4096;
    // In 64 bits: a need near INT_MAX must not wrap into a small context.
    const qint64 largest = qint64(INT_MAX) & ~qint64(4095);
    // Adding 4095 and clearing the low 12 bits rounds up: 5000 becomes 9095, then 8192.
    const qint64 rounded = (n + 4095) & ~qint64(4095);
    return int(qMin(rounded, largest));
}

int contextCeilingForRam(quint64 bytes)
{
    const quint64 gib = quint64(1) << 30;
    if (bytes >= 32 * gib)
        return 131072;
    if (bytes >= 16 * gib)
        return 65536;
    if (bytes >= 8 * gib)
        return 32768;
    return 16384;
}

int contextCeiling()
{
    return contextCeilingForRam(SystemInfo::physicalMemoryBytes());
}

quint64 kvBytesPerToken(const ModelGeometry &g)
{
    if (!known(g))
        return 0;
    // known has ruled out a zero divisor. With 32 layers, 32 heads, 8 key/value heads and width
    // 4096, a head is 128 wide and a token takes 131072 bytes.
    const quint32 headDim = quint32(g.n_embd) / quint32(g.n_head);
    return quint64(g.n_layer) * quint64(g.n_head_kv) * quint64(headDim) * 4;
}

int contextForKvBudget(const ModelGeometry &g, quint64 budget)
{
    const quint64 perToken = kvBytesPerToken(g);
    if (perToken == 0)
        return 0;
    return int(qMin<quint64>(budget / perToken, quint64(INT_MAX)));
}

quint64 kvBudget(quint64 gpuFreeBytes, quint64 physicalBytes, quint64 modelBytes)
{
    if (gpuFreeBytes > 0)
        return quint64(double(gpuFreeBytes) * 0.85);
    if (physicalBytes == 0)
        return 0;
    const quint64 x = quint64(double(physicalBytes) * 0.7);
    // Compared before subtracting, as the unsigned difference would wrap into a huge budget.
    return x < modelBytes ? 0 : x - modelBytes;
}

} // namespace TokenBudget
