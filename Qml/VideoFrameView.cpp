#include "Qml/VideoFrameView.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QVideoFrame>

VideoFrameView::VideoFrameView(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    // The sink may report from the player's own thread: the frame is taken on ours.
    connect(&m_sink, &QVideoSink::videoFrameChanged, this, &VideoFrameView::takeFrame, Qt::QueuedConnection);
}

QVideoSink *VideoFrameView::videoSink()
{
    return &m_sink;
}

bool VideoFrameView::hasFrame() const
{
    return !m_frame.isNull();
}

void VideoFrameView::takeFrame(const QVideoFrame &frame)
{
    const bool had = hasFrame();
    m_frame = frame.isValid() ? frame.toImage() : QImage();
    m_frameChanged = true;
    update();
    if (had != hasFrame())
        emit hasFrameChanged();
}

QSGNode *VideoFrameView::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGImageNode *>(old);
    if (m_frame.isNull() || width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        m_frameChanged = true;
    }
    if (m_frameChanged) {
        node->setTexture(window()->createTextureFromImage(m_frame));
        m_frameChanged = false;
    }
    const QSizeF fitted = QSizeF(m_frame.size()).scaled(size(), Qt::KeepAspectRatio);
    node->setRect(QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted));
    return node;
}
