#pragma once

#include <QString>

class QQuickWindow;
class QTextStream;

namespace TestSupport {

// Saves what the window shows after settleMs as a PNG for a person to check, and says so
// on `out`. False when the picture cannot be made or is one colour only.
bool saveWindowPicture(QQuickWindow *window, const QString &path, QTextStream &out, int settleMs = 400);

} // namespace TestSupport
