#pragma once

#include <QObject>
#include <QtGlobal>

#include <functional>

// Objects that may keep a language model on a GPU while idle register here with
// a function that frees it. Before the speech engine loads on a GPU it asks them
// all to let go and waits a bounded time. Each release function runs on its
// holder's own thread.
class GpuMemory
{
public:
    // Registers a holder; its entry goes when the object is destroyed. A null
    // holder or an empty function is ignored. The release function returns true
    // when it actually freed GPU memory; it must not register, unregister or
    // destroy a holder.
    static void addHolder(QObject *holder, std::function<bool()> release);
    // Asks every holder to release and waits up to ms for those on other
    // threads; returns how many had freed memory by then. Holders that answer
    // later still release, but are not counted.
    static int releaseIdle(int ms);

    // Whether asking is worth it: free memory unknown (0) or below 1.5 times the need.
    static bool worthReleasing(quint64 freeBytes, quint64 neededBytes);
    // Whether the model fits: free memory unknown (0) or at least the need.
    static bool fits(quint64 freeBytes, quint64 neededBytes);

private:
    GpuMemory() = delete;
};
