#pragma once

#include <QString>

// Which renderer draws the window. Where no GPU can be opened, Mesa's GL is its
// software rasteriser, which brings LLVM and keeps frame buffers, textures and
// compiled shaders in the program's own memory (about 130 MB more when idle than
// Qt's software renderer, which draws the same window with the raster engine).
namespace SceneGraphChoice {

// Picks Qt's software renderer when no GPU render node can be opened, unless the
// user chose a renderer through Qt's own variables. Called before the first window
// exists. Returns the line the start-up log gives about it.
QString apply();

// Whether the user set one of Qt's renderer variables.
bool userChoseRenderer();

// Whether a GPU render node under `dri` (normally /dev/dri) can be opened.
bool hasGpuRenderNode(const QString &dri = QStringLiteral("/dev/dri"));

} // namespace SceneGraphChoice
