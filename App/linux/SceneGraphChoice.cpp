/*
 * Chooses the window's renderer at start-up in order of precedence: a renderer variable of the
 * user's, then a GPU node that opens, then Qt's software renderer. Only the last case changes a Qt
 * setting.
 */
#include "App/linux/SceneGraphChoice.h"

#include <QDir>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <fcntl.h>
#include <unistd.h>

namespace SceneGraphChoice {

bool userChoseRenderer()
{
    for (const char *name : {"QT_QUICK_BACKEND", "QMLSCENE_DEVICE", "QSG_RHI_BACKEND"}) {
        // A variable set to an empty string counts as not chosen.
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    }
    return false;
}

bool hasGpuRenderNode(const QString &dri)
{
    const QStringList nodes = QDir(dri).entryList({QStringLiteral("renderD*")}, QDir::System | QDir::Files);
    for (const QString &node : nodes) {
        // Opening is the test: a node listed but closed to this user doesn't count.
        const int fd = ::open(QFile::encodeName(dri + QLatin1Char('/') + node).constData(), O_RDWR | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            return true;
        }
    }
    return false;
}

QString apply()
{
    if (userChoseRenderer())
        return QStringLiteral("graphics: the renderer Qt's variables name");
    if (hasGpuRenderNode())
        return QStringLiteral("graphics: a GPU render node is present; the window is drawn with it");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return QStringLiteral("graphics: no GPU render node; the window is drawn by Qt's software renderer");
}

} // namespace SceneGraphChoice
