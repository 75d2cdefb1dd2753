#pragma once

#include <QString>

#include "LocalHttpServer.h"

// One network reader against an answer it must not read whole: one over its size
// limit (64 MiB, no length announced) or a slow, steady stream that only the
// deadline on the whole transfer ends. While it lives, every deadline is cut to
// a second, and the process' peak memory counts from its start.
class BoundedAnswer
{
public:
    explicit BoundedAnswer(bool slow);
    ~BoundedAnswer();
    BoundedAnswer(const BoundedAnswer &) = delete;
    BoundedAnswer &operator=(const BoundedAnswer &) = delete;

    LocalHttpServer::Response answer(int status = 200) const;
    // The failure the reader reports for it.
    QString reason() const;
    // Growth of the peak resident memory since the start, in MiB.
    double peakGrowthMiB() const;

private:
    bool m_slow;
    LocalHttpServer::Response m_answer;
    double m_start = 0.0;
};
