#pragma once

#include <QObject>

class QSocketNotifier;

// Tells the thread an object lives on that work on another thread has news, without the
// telling thread allocating anything. A queued call or a posted event is a block the
// sender allocates and the receiver frees; with the C library's per-thread caches the
// receiver then reuses and grows it, and takes the sender's heap lock each time. Where
// the sender is a low-priority thread, that lock is often held by a thread off the
// processor, and the receiver (the window's thread) waits with it.
//
// post() writes to an eventfd; the object's thread reads it through a socket notifier
// and emits posted(), once for any number of posts since the last. Where no eventfd can
// be made, post() falls back to a queued call.
class ThreadNotice : public QObject
{
    Q_OBJECT

public:
    explicit ThreadNotice(QObject *parent = nullptr);
    ~ThreadNotice() override;
    ThreadNotice(const ThreadNotice &) = delete;
    ThreadNotice &operator=(const ThreadNotice &) = delete;

    // Any thread, while the object lives.
    void post();

signals:
    // On the object's thread.
    void posted();

private:
    void take();

    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
};
