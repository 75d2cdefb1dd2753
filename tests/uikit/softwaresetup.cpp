// Entry of the kit's tests under Qt's software renderer, which draws the window where
// no GPU can be opened: it leaves shader effects and VideoOutput out. The tests reach
// `videoFrames`, which sends a video sink frames of one colour in a given pixel format.
#include <QColor>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>

#include <cstring>

#include "QmlTestSetup.h"

class VideoFrames : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // A width × height frame of `colour` in `format` ("yuv420p", "yv12", "nv12", "nv21",
    // "rgba"), its YCbCr in video range of `space` ("bt601", "bt709"; "" names none).
    Q_INVOKABLE bool send(QVideoSink *sink, const QString &format, const QColor &colour, int width, int height,
                          const QString &space)
    {
        const QHash<QString, QVideoFrameFormat::PixelFormat> formats = {
            {QStringLiteral("yuv420p"), QVideoFrameFormat::Format_YUV420P},
            {QStringLiteral("yv12"), QVideoFrameFormat::Format_YV12},
            {QStringLiteral("nv12"), QVideoFrameFormat::Format_NV12},
            {QStringLiteral("nv21"), QVideoFrameFormat::Format_NV21},
            {QStringLiteral("rgba"), QVideoFrameFormat::Format_RGBA8888}};
        if (!sink || !formats.contains(format))
            return false;
        QVideoFrameFormat frameFormat(QSize(width, height), formats.value(format));
        frameFormat.setColorRange(QVideoFrameFormat::ColorRange_Video);
        if (space == QLatin1String("bt601"))
            frameFormat.setColorSpace(QVideoFrameFormat::ColorSpace_BT601);
        else if (space == QLatin1String("bt709"))
            frameFormat.setColorSpace(QVideoFrameFormat::ColorSpace_BT709);
        QVideoFrame frame(frameFormat);
        if (!frame.map(QVideoFrame::WriteOnly))
            return false;
        if (format == QLatin1String("rgba")) {
            QImage image(width, height, QVideoFrameFormat::imageFormatFromPixelFormat(frameFormat.pixelFormat()));
            image.fill(colour);
            for (int y = 0; y < height; ++y)
                std::memcpy(frame.bits(0) + y * frame.bytesPerLine(0), image.constScanLine(y), size_t(width) * 4);
        } else {
            // BT.709 unless BT.601 is named, as for a frame of more than 576 lines.
            const bool bt601 = space == QLatin1String("bt601") || (space.isEmpty() && height <= 576);
            const double kr = bt601 ? 0.299 : 0.2126;
            const double kb = bt601 ? 0.114 : 0.0722;
            const double r = colour.redF(), g = colour.greenF(), b = colour.blueF();
            const double luma = kr * r + (1 - kr - kb) * g + kb * b;
            const auto byte = [](double v) { return uchar(qBound(0, qRound(v), 255)); };
            const uchar y = byte(16 + 219 * luma);
            const uchar u = byte(128 + 224 * (b - luma) / (2 * (1 - kb)));
            const uchar v = byte(128 + 224 * (r - luma) / (2 * (1 - kr)));
            for (int row = 0; row < height; ++row)
                std::memset(frame.bits(0) + row * frame.bytesPerLine(0), y, size_t(width));
            const bool interleaved = format.startsWith(QLatin1String("nv"));
            const bool vFirst = format == QLatin1String("yv12") || format == QLatin1String("nv21");
            for (int row = 0; row < (height + 1) / 2; ++row) {
                for (int x = 0; x < (width + 1) / 2; ++x) {
                    if (interleaved) {
                        uchar *at = frame.bits(1) + row * frame.bytesPerLine(1) + 2 * x;
                        at[0] = vFirst ? v : u;
                        at[1] = vFirst ? u : v;
                    } else {
                        frame.bits(1)[row * frame.bytesPerLine(1) + x] = vFirst ? v : u;
                        frame.bits(2)[row * frame.bytesPerLine(2) + x] = vFirst ? u : v;
                    }
                }
            }
        }
        frame.unmap();
        sink->setVideoFrame(frame);
        return true;
    }

    // An empty frame: the view holds none.
    Q_INVOKABLE void clear(QVideoSink *sink) { sink->setVideoFrame(QVideoFrame()); }
};

int main(int argc, char **argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    TestSupport::QmlTestSetup setup({false, {}, [](QQmlEngine *engine, const QString &) {
        engine->rootContext()->setContextProperty(QStringLiteral("videoFrames"), new VideoFrames(engine));
    }});
    return TestSupport::runQmlTests(argc, argv, "tolvan_uikit_software", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "softwaresetup.moc"
