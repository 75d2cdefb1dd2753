#pragma once

#include <QImage>
#include <QQuickItem>
#include <QVideoSink>
#include <QtQml/qqmlregistration.h>

// Shows a media player's video as plain images, fitted with the aspect kept. Qt's
// software renderer leaves VideoOutput out (it draws with shaders), so where the window
// is drawn without them a player's videoOutput is this item's videoSink instead.
class VideoFrameView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVideoSink *videoSink READ videoSink CONSTANT)
    Q_PROPERTY(bool hasFrame READ hasFrame NOTIFY hasFrameChanged)

public:
    explicit VideoFrameView(QQuickItem *parent = nullptr);

    QVideoSink *videoSink();
    bool hasFrame() const;

signals:
    void hasFrameChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

private:
    void takeFrame(const QVideoFrame &frame);

    QVideoSink m_sink;
    QImage m_frame;
    bool m_frameChanged = false;
};
