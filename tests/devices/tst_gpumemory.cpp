/*
 * Checks how holders of GPU memory are asked to give it up. A holder registers an object with a
 * callback, and releaseIdle() runs the callbacks on the threads their objects live in, then
 * returns how many answered true within the time limit. WorkerHolder provides such an object on a
 * thread of its own and counts the calls. The last test covers the two rules that compare free
 * bytes with needed bytes.
 */
#include "Setup/GpuMemory.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

namespace {

// A holder living on its own thread with an event loop, like the summary and
// chat workers.
struct WorkerHolder
{
    QThread thread;
    // Kept apart from the holder object so that work can still be sent to the thread after that
    // object is deleted.
    QObject context;
    QObject *object = new QObject;
    // Written on the holder's thread and read by the test, hence atomic, like the flag below.
    std::atomic<int> calls{0};
    std::atomic<bool> onOwnThread{true};

    explicit WorkerHolder(bool answer)
    {
        context.moveToThread(&thread);
        object->moveToThread(&thread);
        thread.start();
        GpuMemory::addHolder(object, [this, answer] {
            onOwnThread = onOwnThread && QThread::currentThread() == &thread;
            ++calls;
            return answer;
        });
    }
    // Keeps the holder's thread busy (its event loop cannot run) until released.
    void block(QSemaphore *until)
    {
        // Queued, so the caller goes on at once; the semaphore must outlive the wait.
        QMetaObject::invokeMethod(&context, [until] { until->acquire(); }, Qt::QueuedConnection);
    }
    // The holder object goes on its own thread, as a worker's would.
    void destroyObject()
    {
        // Blocks until the deletion is done, so object is null on return. Called from the holder's
        // own thread it would deadlock.
        QMetaObject::invokeMethod(&context, [this] {
            delete object;
            object = nullptr;
        }, Qt::BlockingQueuedConnection);
    }
    ~WorkerHolder()
    {
        // The object has to go while the event loop still runs; only then may the thread stop, and
        // it must have finished before its QThread is destroyed.
        if (object)
            destroyObject();
        thread.quit();
        thread.wait();
    }
};

} // namespace

class TestGpuMemory : public QObject
{
    Q_OBJECT

private slots:
    void noHoldersAnswerAtOnce()
    {
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(GpuMemory::releaseIdle(5000), 0);
        // Far below the limit of 5000: with nobody to ask, there is nothing to wait for.
        QVERIFY(clock.elapsed() < 1000);
        // Ignored registrations.
        GpuMemory::addHolder(nullptr, [] { return true; });
        QObject empty;
        GpuMemory::addHolder(&empty, {});
        QCOMPARE(GpuMemory::releaseIdle(5000), 0);
    }

    void holdersReleaseOnTheirOwnThreads()
    {
        WorkerHolder freeing(true);
        WorkerHolder busy(false);
        // Lives on the calling thread, whose event loop does not run during the call, so its
        // callback cannot depend on a posted event being delivered there.
        QObject local;
        int localCalls = 0;
        GpuMemory::addHolder(&local, [&localCalls] {
            ++localCalls;
            return true;
        });

        // Three callbacks run, but busy answers false, so two count.
        QCOMPARE(GpuMemory::releaseIdle(5000), 2);
        QCOMPARE(freeing.calls.load(), 1);
        QCOMPARE(busy.calls.load(), 1);
        QCOMPARE(localCalls, 1);
        QVERIFY(freeing.onOwnThread && busy.onOwnThread);
    }

    void allFalseCountsNothing()
    {
        WorkerHolder a(false);
        WorkerHolder b(false);
        QCOMPARE(GpuMemory::releaseIdle(5000), 0);
        QCOMPARE(a.calls.load() + b.calls.load(), 2);
    }

    void blockedHolderIsNotWaitedFor()
    {
        WorkerHolder holder(true);
        QSemaphore release;
        holder.block(&release);

        QElapsedTimer clock;
        clock.start();
        QCOMPARE(GpuMemory::releaseIdle(300), 0);
        const qint64 waited = clock.elapsed();
        // The lower bound leaves 50 ms of slack for coarse timers; the upper one tolerates a slow
        // machine.
        QVERIFY2(waited >= 250 && waited < 3000, qPrintable(QString::number(waited)));
        QCOMPARE(holder.calls.load(), 0);

        // Once the thread is free, the posted release still runs.
        release.release();
        QTRY_COMPARE(holder.calls.load(), 1);
    }

    void destroyedHolderIsNeverCalled()
    {
        WorkerHolder holder(true);
        holder.destroyObject();
        QCOMPARE(GpuMemory::releaseIdle(1000), 0);
        QCOMPARE(holder.calls.load(), 0);

        // A holder registered twice goes with both entries.
        auto twice = std::make_unique<QObject>();
        // Each callback returns true after raising the shared counter, so both entries count, and
        // a call after the deletion would show as 3.
        int twiceCalls = 0;
        GpuMemory::addHolder(twice.get(), [&twiceCalls] { return ++twiceCalls > 0; });
        GpuMemory::addHolder(twice.get(), [&twiceCalls] { return ++twiceCalls > 0; });
        QCOMPARE(GpuMemory::releaseIdle(1000), 2);
        twice.reset();
        QCOMPARE(GpuMemory::releaseIdle(1000), 0);
        QCOMPARE(twiceCalls, 2);
    }

    void thresholds_data()
    {
        QTest::addColumn<quint64>("freeBytes");
        QTest::addColumn<quint64>("needed");
        QTest::addColumn<bool>("worth");
        QTest::addColumn<bool>("fits");
        // Zero free bytes means the figure is unknown: releasing is worthwhile and the model is
        // taken to fit.
        QTest::newRow("free unknown") << quint64(0) << quint64(1000) << true << true;
        // The limit is the need plus half of it, 1000 + 500 = 1500; from there on releasing gains
        // nothing.
        QTest::newRow("1.5 times the need") << quint64(1500) << quint64(1000) << false << true;
        QTest::newRow("just under 1.5 times") << quint64(1499) << quint64(1000) << true << true;
        QTest::newRow("exactly the need") << quint64(1000) << quint64(1000) << true << true;
        QTest::newRow("one byte short") << quint64(999) << quint64(1000) << true << false;
        // Half of 3 is 1 in whole numbers, so the limit is 3 + 1 = 4, and 4 free bytes reach it.
        QTest::newRow("odd need rounds the half down") << quint64(4) << quint64(3) << false << true;
        // Three times this need would overflow 64 bits, while the need plus its half still fits.
        QTest::newRow("huge figures do not wrap") << quint64(1) << quint64(0x7fffffffffffffffull) << true << false;
    }

    void thresholds()
    {
        QFETCH(quint64, freeBytes);
        QFETCH(quint64, needed);
        QFETCH(bool, worth);
        QFETCH(bool, fits);
        QCOMPARE(GpuMemory::worthReleasing(freeBytes, needed), worth);
        QCOMPARE(GpuMemory::fits(freeBytes, needed), fits);
    }
};

QTEST_GUILESS_MAIN(TestGpuMemory)
#include "tst_gpumemory.moc"
