#include "BoundedAnswer.h"

#include "TestSupport.h"
#include "Utils/BoundedReply.h"

BoundedAnswer::BoundedAnswer(bool slow)
    : m_slow(slow)
    , m_answer(slow ? LocalHttpServer::trickling() : LocalHttpServer::oversized())
{
    BoundedReply::capDeadlines(1000);
    // The large body is made before the peak is reset: only the reader's part counts.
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
