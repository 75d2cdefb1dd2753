/*
 * Grabs a window after a wait and saves the picture only if it is not blank.
 */
#include "WindowPicture.h"

#include <QImage>
#include <QQuickWindow>
#include <QTest>
#include <QTextStream>

namespace TestSupport {

bool saveWindowPicture(QQuickWindow *window, const QString &path, QTextStream &out, int settleMs)
{
    window->update();
    QTest::qWait(settleMs);
    const QImage image = window->grabWindow();
    bool varied = false;
    // Compares every seventh pixel each way with the top left one; a null image has no rows, so
    // varied stays false.
    for (int y = 0; y < image.height() && !varied; y += 7) {
        for (int x = 0; x < image.width() && !varied; x += 7)
            varied = image.pixel(x, y) != image.pixel(0, 0);
    }
    const bool ok = !image.isNull() && varied && image.save(path);
    out << (ok ? "wrote " : "FAILED ") << path << "\n";
    out.flush();
    return ok;
}

} // namespace TestSupport
