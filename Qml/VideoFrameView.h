#pragma once

#include <QImage>
#include <QQuickItem>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtQml/qqmlregistration.h>

// Shows a media player's video as plain images, fitted with the aspect kept. Qt's
// software renderer leaves VideoOutput out (it draws with shaders), so where the window
// is drawn without them a player's videoOutput is this item's videoSink instead.
//
// A frame is turned into an image only when the item is drawn, at the size it is shown,
// on the CPU: QVideoFrame::toImage() would start an OpenGL context of its own for it (on
// Mesa's rasteriser where no GPU is) and give a full-size image to scale down. A hidden
// item draws nothing; shown, it draws each frame once, when it arrives.
class VideoFrameView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVideoSink *videoSink READ videoSink CONSTANT)
    Q_PROPERTY(bool hasFrame READ hasFrame NOTIFY hasFrameChanged)
    // How many pictures the item has made from frames: one per new picture drawn.
    Q_PROPERTY(int drawnFrames READ drawnFrames NOTIFY drawnFramesChanged)

public:
    explicit VideoFrameView(QQuickItem *parent = nullptr);

    QVideoSink *videoSink();
    bool hasFrame() const;
    int drawnFrames() const;

signals:
    void hasFrameChanged();
    void drawnFramesChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void takeFrame(const QVideoFrame &frame);
    // The picture's size in device pixels where it is shown, never above the frame's own.
    QSize shownSize() const;

    QVideoSink m_sink;
    // The latest frame; m_image is made from it when the item is next drawn.
    QVideoFrame m_frame;
    bool m_frameChanged = false;
    QImage m_image;
    QSize m_imageFor;
    bool m_imageChanged = false;
    int m_drawnFrames = 0;
};
