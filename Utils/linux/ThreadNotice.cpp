/*
 * Wakes the object's thread through an eventfd counter, which post() raises and take() empties
 * once the notifier finds it readable.
 */
#include "Utils/linux/ThreadNotice.h"

#include <QSocketNotifier>

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

ThreadNotice::ThreadNotice(QObject *parent)
    : QObject(parent)
    , m_fd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (m_fd < 0)
        return;
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ThreadNotice::take);
}

ThreadNotice::~ThreadNotice()
{
    // Left to QObject's destructor, the notifier would outlive the descriptor closed below.
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

void ThreadNotice::post()
{
    if (m_fd < 0) {
        QMetaObject::invokeMethod(this, &ThreadNotice::posted, Qt::QueuedConnection);
        return;
    }
    const std::uint64_t one = 1;
    // Only a counter at its limit refuses the write, and it is read already then.
    while (::write(m_fd, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

void ThreadNotice::take()
{
    std::uint64_t count = 0;
    // One read returns the sum and resets it to zero: three posts give 3 and one posted().
    while (::read(m_fd, &count, sizeof count) < 0 && errno == EINTR) {
    }
    emit posted();
}
