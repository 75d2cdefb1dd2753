#pragma once

#include <QString>

#include "LocalHttpServer.h"

// One network reader against an answer it must not read whole: one over its size
// limit (64 MiB, no length announced, sent as fast as the reader takes it while
// the reader's thread is held) or a slow, steady stream that only the deadline
// on the whole transfer ends, every deadline cut to a second while it lives. The
// process' peak memory counts from its start.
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
