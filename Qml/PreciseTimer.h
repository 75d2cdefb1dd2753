#pragma once

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// A single-shot timer that fires when its interval is up. QML's Timer runs on the
// animation timer's ticks, so it fires up to a frame late; a wait the user sees the end
// of (a search box's debounce) ends on time with this one. Started by restart(), as a
// QML Timer is.
class PreciseTimer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)

public:
    explicit PreciseTimer(QObject *parent = nullptr);

    int interval() const { return m_timer.interval(); }
    void setInterval(int ms);
    bool isRunning() const { return m_timer.isActive(); }

    Q_INVOKABLE void restart();
    Q_INVOKABLE void stop();

signals:
    void triggered();
    void intervalChanged();
    void runningChanged();

private:
    QTimer m_timer;
};
