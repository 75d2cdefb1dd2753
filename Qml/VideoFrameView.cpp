/*
 * Frames handed to the sink become scaled images on the CPU and are shown through a scene graph
 * image node. takeFrame() only keeps the latest frame and asks for a redraw; updatePaintNode()
 * calls frameImage() when the frame or the target size has changed, then uploads a texture. Two
 * flags carry the work between these steps: m_frameChanged from a frame's arrival to its
 * conversion, m_imageChanged from the conversion to the upload. Upright 4:2:0 frames and those
 * with a matching QImage format are converted here, the others by QVideoFrame::toImage().
 */
#include "Qml/VideoFrameView.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QVideoFrameFormat>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// For each target index, the source span [first, end) it averages: the box it covers.
std::vector<std::pair<int, int>> spans(int source, int target, int offset = 0)
{
    std::vector<std::pair<int, int>> out(size_t(std::max(target, 0)));
    for (int i = 0; i < target; ++i) {
        // Shrinking 10 to 4 gives [0,2), [2,5), [5,7) and [7,10), without gaps or overlaps.
        // Enlarging 2 to 4 reads the elements 0, 0, 1, 1. The product is taken in 64 bits so that
        // it cannot overflow an int.
        const int first = int(qint64(i) * source / target);
        // Each span holds at least one element, so the averages made from it never divide by zero.
        const int end = std::max(first + 1, int(qint64(i + 1) * source / target));
        out[size_t(i)] = {offset + first, offset + std::min(end, source)};
    }
    return out;
}

// YCbCr to RGB in 16.16 fixed point, for the frame's colour space and range. Frames that
// name no space are taken as BT.709 above 576 lines and BT.601 up to them, as Qt does.
struct YuvMatrix
{
    int yOffset = 16;
    int yScale = 0;
    int rV = 0;
    int gU = 0;
    int gV = 0;
    int bU = 0;

    explicit YuvMatrix(const QVideoFrameFormat &format)
    {
        // The BT.709 weights, kept unless the switch picks others; green's weight is what red and
        // blue leave of 1.
        double kr = 0.2126;
        double kb = 0.0722;
        switch (format.colorSpace()) {
        case QVideoFrameFormat::ColorSpace_BT601:
            kr = 0.299;
            kb = 0.114;
            break;
        case QVideoFrameFormat::ColorSpace_BT2020:
            kr = 0.2627;
            kb = 0.0593;
            break;
        case QVideoFrameFormat::ColorSpace_Undefined:
            if (format.frameHeight() <= 576) {
                kr = 0.299;
                kb = 0.114;
            }
            break;
        default:
            break;
        }
        const bool full = format.colorRange() == QVideoFrameFormat::ColorRange_Full;
        const double kg = 1.0 - kr - kb;
        // Limited range puts luma on 219 steps above 16 and chroma on 224 steps, so both are
        // stretched to 255. For luma, 255 / 219 * 65536 makes yScale 76309.
        const double luma = full ? 1.0 : 255.0 / 219.0;
        const double chroma = full ? 1.0 : 255.0 / 224.0;
        constexpr double one = 65536.0;
        yOffset = full ? 0 : 16;
        yScale = int(luma * one + 0.5);
        rV = int(2 * (1 - kr) * chroma * one + 0.5);
        bU = int(2 * (1 - kb) * chroma * one + 0.5);
        gU = int(2 * (1 - kb) * kb / kg * chroma * one + 0.5);
        gV = int(2 * (1 - kr) * kr / kg * chroma * one + 0.5);
    }

    QRgb rgb(int y, int u, int v) const
    {
        // The 32768 is half of 65536, so the later shift rounds to nearest. In limited range with
        // neutral chroma (128), luma 16 gives 0 and luma 235 gives (219 * 76309 + 32768) >> 16 =
        // 255.
        const int luma = (y - yOffset) * yScale + 32768;
        u -= 128;
        v -= 128;
        // Some YCbCr triples lie outside RGB, so a channel can come out below 0 or above 255.
        const auto channel = [](int value) { return std::clamp(value >> 16, 0, 255); };
        return qRgb(channel(luma + rV * v), channel(luma - gU * u - gV * v), channel(luma + bU * u));
    }
};

// A 4:2:0 frame (three planes, or luma and interleaved chroma) at the target size, each
// pixel the average of the box of the frame it covers.
QImage yuv420Image(const QVideoFrame &frame, const QRect &viewport, QSize target)
{
    const QVideoFrameFormat::PixelFormat format = frame.pixelFormat();
    const bool interleaved = format == QVideoFrameFormat::Format_NV12 || format == QVideoFrameFormat::Format_NV21;
    // These two formats store V ahead of U; the plane pointers are swapped to match.
    const bool vFirst = format == QVideoFrameFormat::Format_YV12 || format == QVideoFrameFormat::Format_NV21;
    const uchar *luma = frame.bits(0);
    const uchar *first = frame.bits(1);
    // Interleaved chroma alternates its two samples byte by byte: the second starts one byte in,
    // and each is read at every other byte.
    const uchar *second = interleaved ? frame.bits(1) + 1 : frame.bits(2);
    const int lumaLine = frame.bytesPerLine(0);
    const int chromaLine = frame.bytesPerLine(1);
    // The loops use one line length for both chroma planes. The null image returned here sends
    // frameImage() on to Qt's own conversion.
    if (!luma || !first || !second || (!interleaved && frame.bytesPerLine(2) != chromaLine))
        return {};
    const uchar *uPlane = vFirst ? second : first;
    const uchar *vPlane = vFirst ? first : second;
    const int step = interleaved ? 2 : 1;

    const auto lumaColumns = spans(viewport.width(), target.width(), viewport.x());
    const auto lumaRows = spans(viewport.height(), target.height(), viewport.y());
    // Chroma has half the resolution each way, rounded up so that an odd size keeps its last
    // sample: a viewport 5 wide covers 3 chroma columns.
    const QRect chromaBox(viewport.x() / 2, viewport.y() / 2, (viewport.width() + 1) / 2, (viewport.height() + 1) / 2);
    const auto chromaColumns = spans(chromaBox.width(), target.width(), chromaBox.x());
    const auto chromaRows = spans(chromaBox.height(), target.height(), chromaBox.y());
    const YuvMatrix matrix(frame.surfaceFormat());

    QImage image(target, QImage::Format_RGB32);
    for (int row = 0; row < target.height(); ++row) {
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(row));
        const auto [y0, y1] = lumaRows[size_t(row)];
        const auto [c0, c1] = chromaRows[size_t(row)];
        for (int column = 0; column < target.width(); ++column) {
            const auto [x0, x1] = lumaColumns[size_t(column)];
            const auto [u0, u1] = chromaColumns[size_t(column)];
            int sumY = 0;
            for (int y = y0; y < y1; ++y) {
                const uchar *line = luma + qsizetype(y) * lumaLine;
                for (int x = x0; x < x1; ++x)
                    sumY += line[x];
            }
            int sumU = 0;
            int sumV = 0;
            for (int y = c0; y < c1; ++y) {
                const qsizetype at = qsizetype(y) * chromaLine;
                for (int x = u0; x < u1; ++x) {
                    sumU += uPlane[at + x * step];
                    sumV += vPlane[at + x * step];
                }
            }
            const int lumaCount = (y1 - y0) * (x1 - x0);
            const int chromaCount = (c1 - c0) * (u1 - u0);
            // Adding half the count before dividing rounds to nearest: a sum of 7 over 2 pixels
            // gives (7 + 1) / 2 = 4, where plain division gives 3.
            out[column] = matrix.rgb((sumY + lumaCount / 2) / lumaCount, (sumU + chromaCount / 2) / chromaCount,
                                     (sumV + chromaCount / 2) / chromaCount);
        }
    }
    return image;
}

// The frame's picture at the target size.
QImage frameImage(QVideoFrame frame, QSize target)
{
    const QVideoFrameFormat format = frame.surfaceFormat();
    // The conversions below read rows from the top and do not turn or mirror anything, so a frame
    // that needs either, by its own properties or its format's, is left to toImage().
    const bool upright = frame.rotation() == QtVideo::Rotation::None && !frame.mirrored()
                         && format.rotation() == QtVideo::Rotation::None && !format.isMirrored()
                         && format.scanLineDirection() == QVideoFrameFormat::TopToBottom;
    QRect viewport = format.viewport();
    // A viewport reaching past the frame would make the loops read outside its planes; the whole
    // frame is used then.
    if (!viewport.isValid() || !QRect(QPoint(), frame.size()).contains(viewport))
        viewport = QRect(QPoint(), frame.size());
    const QVideoFrameFormat::PixelFormat pixels = frame.pixelFormat();
    const bool yuv420 = pixels == QVideoFrameFormat::Format_YUV420P || pixels == QVideoFrameFormat::Format_YV12
                        || pixels == QVideoFrameFormat::Format_NV12 || pixels == QVideoFrameFormat::Format_NV21;
    const QImage::Format rgb = QVideoFrameFormat::imageFormatFromPixelFormat(pixels);
    // map() stands last in the condition, so the frame is mapped only when the body, which unmaps
    // it, will run.
    if (upright && (yuv420 || rgb != QImage::Format_Invalid) && frame.map(QVideoFrame::ReadOnly)) {
        QImage image;
        if (yuv420) {
            image = yuv420Image(frame, viewport, target);
        } else {
            // This QImage only wraps the mapped memory; copy() gives the picture its own pixels
            // before unmap() takes that memory away.
            const QImage mapped(frame.bits(0), frame.width(), frame.height(), frame.bytesPerLine(0), rgb);
            image = mapped.copy(viewport).scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        frame.unmap();
        if (!image.isNull())
            return image;
    }
    // Any other kind of frame: Qt's own conversion.
    const QImage whole = frame.toImage();
    return whole.isNull() ? whole : whole.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

VideoFrameView::VideoFrameView(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Without this flag the scene graph does not call updatePaintNode().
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
    return m_frame.isValid();
}

int VideoFrameView::drawnFrames() const
{
    return m_drawnFrames;
}

void VideoFrameView::takeFrame(const QVideoFrame &frame)
{
    const bool had = hasFrame();
    m_frame = frame;
    m_frameChanged = frame.isValid();
    // An invalid frame ends the picture; the next paint then removes the node.
    if (!frame.isValid())
        m_image = QImage();
    // Nothing is drawn for a hidden item; it draws the latest frame when it shows.
    if (isVisible())
        update();
    if (had != hasFrame())
        emit hasFrameChanged();
}

QSize VideoFrameView::shownSize() const
{
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize frame = m_frame.size();
    // An item of 640x360 at ratio 2 has 1280x720 device pixels: a 1920x1080 frame is shown at
    // 1280x720, while a 640x360 frame would be enlarged to that and so keeps its own size.
    QSize shown = frame.scaled((QSizeF(width(), height()) * ratio).toSize(), Qt::KeepAspectRatio);
    if (shown.width() > frame.width() || shown.height() > frame.height())
        shown = frame;
    // A very thin item can round to a width or height of 0, for which no image can be made.
    return shown.expandedTo(QSize(1, 1));
}

void VideoFrameView::itemChange(ItemChange change, const ItemChangeData &value)
{
    // takeFrame() asks for no redraw while the item is hidden; m_frameChanged still being set
    // tells that a frame came in meanwhile.
    if (change == ItemVisibleHasChanged && value.boolValue && m_frameChanged)
        update();
    QQuickItem::itemChange(change, value);
}

void VideoFrameView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Moving the item needs no new picture, but another size can change shownSize().
    if (newGeometry.size() != oldGeometry.size() && isVisible())
        update();
}

QSGNode *VideoFrameView::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    // The node returned by the previous call, null at first. Where it is deleted below, returning
    // null tells the scene graph that it is gone.
    auto *node = static_cast<QSGImageNode *>(old);
    if (!m_frame.isValid() || width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    // Made here, with the GUI thread waiting: the frame and the size are not changing.
    const QSize target = shownSize();
    // The size counts as well as the frame, so a paused video is made anew when the item is
    // resized.
    if (m_frameChanged || target != m_imageFor) {
        m_image = frameImage(m_frame, target);
        m_imageFor = target;
        m_frameChanged = false;
        m_imageChanged = true;
        ++m_drawnFrames;
        // This can run on the render thread; queueing emits the signal on the item's own thread.
        QMetaObject::invokeMethod(this, &VideoFrameView::drawnFramesChanged, Qt::QueuedConnection);
    }
    if (m_image.isNull()) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        // The node then deletes its former texture whenever setTexture() gives it another.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        // A new node has no texture yet, even when the image itself has not changed.
        m_imageChanged = true;
    }
    if (m_imageChanged) {
        node->setTexture(window()->createTextureFromImage(m_image));
        m_imageChanged = false;
    }
    // An image made at the size shown is drawn at its own size, on whole pixels, so the
    // renderer does not scale it again; a frame smaller than the item is scaled up.
    const qreal ratio = window()->effectiveDevicePixelRatio();
    // The node's rectangle is in item units, not device pixels: an image of 1280x720 at ratio 2 is
    // drawn as 640x360. At the frame's full size it is fitted to the item instead.
    const QSizeF fitted = m_imageFor == m_frame.size() ? QSizeF(m_frame.size()).scaled(size(), Qt::KeepAspectRatio)
                                                       : QSizeF(m_imageFor) / ratio;
    node->setRect(QRectF(QPointF(std::round((width() - fitted.width()) / 2), std::round((height() - fitted.height()) / 2)),
                         fitted));
    return node;
}
