// Pictures of the main window for a person to check: the empty library, the list, the
// grid and a recording in progress, on a generated library. Writes PNG files into the
// folder given as the first argument (default: screenshots/mainscreen under the current
// folder) and fails only when a picture cannot be made or is blank.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QQuickWindow>
#include <QTest>
#include <QTextStream>

#include "Managers/AudioManager.h"
#include "Storage/RecordingModel.h"

#include "LibrarySeed.h"
#include "MainScreenHarness.h"
#include "PrivatePulse.h"

namespace {

// A picture with more than one colour in it.
bool shoot(QQuickWindow *window, const QString &path, QTextStream &out)
{
    window->update();
    QTest::qWait(400);
    const QImage image = window->grabWindow();
    bool varied = false;
    for (int y = 0; y < image.height() && !varied; y += 7) {
        for (int x = 0; x < image.width() && !varied; x += 7)
            varied = image.pixel(x, y) != image.pixel(0, 0);
    }
    const bool ok = !image.isNull() && varied && image.save(path);
    out << (ok ? "wrote " : "FAILED ") << path << "\n";
    out.flush();
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                    : QDir::currentPath() + QStringLiteral("/screenshots/mainscreen");
    QDir().mkpath(folder);

    TestSupport::PrivatePulse pulse;
    const bool sound = pulse.start();
    std::unique_ptr<TestSupport::MicFeeder> mic;
    if (sound)
        mic = std::make_unique<TestSupport::MicFeeder>(pulse.fifo(), 0.3);

    TestSupport::MainScreenHarness harness;
    if (!harness.openLibrary() || !harness.load()) {
        out << "the window did not load\n";
        return 1;
    }
    QQuickWindow *window = harness.window();
    window->resize(1200, 800);
    bool ok = shoot(window, folder + QStringLiteral("/empty.png"), out);

    TestSupport::seedLibrary(harness.libraryDir(), 40, 80);
    harness.model()->refresh();
    ok = shoot(window, folder + QStringLiteral("/list.png"), out) && ok;

    QObject *settings = window->property("librarySettings").value<QObject *>();
    settings->setProperty("listMode", false);
    ok = shoot(window, folder + QStringLiteral("/grid.png"), out) && ok;
    settings->setProperty("listMode", true);

    if (sound) {
        QMetaObject::invokeMethod(window, "handleStartRecording");
        QTest::qWait(2500);
        ok = shoot(window, folder + QStringLiteral("/recording.png"), out) && ok;
        harness.audio()->setIsCanceled(true);
        harness.audio()->setIsActive(false);
        QTest::qWait(500);
    } else {
        out << "no PulseAudio server: no picture of a recording\n";
    }
    return ok ? 0 : 1;
}
