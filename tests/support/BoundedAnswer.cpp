#include "BoundedAnswer.h"

#include "TestSupport.h"
#include "Utils/BoundedReply.h"

BoundedAnswer::BoundedAnswer(bool slow)
    : m_slow(slow)
    , m_answer(slow ? LocalHttpServer::trickling() : LocalHttpServer::oversized())
{
    // The slow stream ends at its deadline, a second here; the large answer must
    // end at its size limit, under the reader's own deadline.
    if (slow)
        BoundedReply::capDeadlines(1000);
    // The server makes the large body as it sends it and keeps none of it, so
    // the peak's growth from here is the reader's.
    TestSupport::resetPeakMemory();
    m_start = TestSupport::peakMemoryMiB();
}

BoundedAnswer::~BoundedAnswer()
{
    BoundedReply::capDeadlines(0);
}

LocalHttpServer::Response BoundedAnswer::answer(int status) const
{
    LocalHttpServer::Response r = m_answer;
    r.status = status;
    return r;
}

QString BoundedAnswer::reason() const
{
    return m_slow ? QStringLiteral("the answer did not arrive in time") : QStringLiteral("the answer is larger than the limit");
}

double BoundedAnswer::peakGrowthMiB() const
{
    return TestSupport::peakMemoryMiB() - m_start;
}
