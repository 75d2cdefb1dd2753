#include "Qml/PreciseTimer.h"

PreciseTimer::PreciseTimer(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        emit runningChanged();
        emit triggered();
    });
}

void PreciseTimer::setInterval(int ms)
{
    if (ms == m_timer.interval())
        return;
    m_timer.setInterval(ms);
    emit intervalChanged();
}

void PreciseTimer::restart()
{
    const bool was = m_timer.isActive();
    m_timer.start();
    if (!was)
        emit runningChanged();
}

void PreciseTimer::stop()
{
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    emit runningChanged();
}
