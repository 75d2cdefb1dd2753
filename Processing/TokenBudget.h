#pragma once

#include <QtGlobal>

// How many context tokens a request may use. Static rules without state,
// shared by summaries and chat.
namespace TokenBudget {

// Read from the loaded model; any field 0 or less counts as unknown.
struct ModelGeometry
{
    qint32 n_layer = 0;
    qint32 n_head = 0;
    qint32 n_head_kv = 0;
    qint32 n_embd = 0;
};

// 4096 for up to 4096 tokens, else the next multiple of 4096 (at most the
// largest multiple an int holds).
int roundUpContext(qint64 n);
// The context ceiling that physical memory allows.
int contextCeilingForRam(quint64 bytes);
// contextCeilingForRam of this machine.
int contextCeiling();
// Bytes of key/value cache one token takes (f16 keys and values); 0 when unknown.
quint64 kvBytesPerToken(const ModelGeometry &g);
// Tokens a key/value budget holds, at most INT_MAX; 0 when unknown.
int contextForKvBudget(const ModelGeometry &g, quint64 budget);
// The key/value budget for these figures: 85 % of a GPU's free memory when one
// reports any (gpuFreeBytes > 0), else 70 % of physical memory less the model.
quint64 kvBudget(quint64 gpuFreeBytes, quint64 physicalBytes, quint64 modelBytes);

} // namespace TokenBudget
