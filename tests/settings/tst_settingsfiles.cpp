// The settings files as the program leaves them at start: files and folders that an
// earlier version or a copied home left open to other users become the user's alone,
// with one line in the log; the shared folder above them keeps its mode.

#include <QtTest>

#include <sys/stat.h>

#include "RunningProgram.h"
#include "TestSupport.h"

namespace {

int modeOf(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

bool setMode(const QString &path, int mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

} // namespace

class TestSettingsFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::setAppNames(); }
    void openSettingsNarrowedAtStart();
};

void TestSettingsFiles::openSettingsNarrowedAtStart()
{
    TestSupport::TempHome home;
    QVERIFY(TestSupport::writeProgramSettings(home.path()));
    const QString config = home.filePath(QStringLiteral(".config"));
    const QList<QPair<QString, int>> narrowed = {{config + QStringLiteral("/Havrel"), 0700},
                                                 {config + QStringLiteral("/Havrel/Tolvan.ini"), 0600},
                                                 {config + QStringLiteral("/Havrel Labs"), 0700},
                                                 {config + QStringLiteral("/Havrel Labs/Tolvan.conf"), 0600}};
    for (const auto &[path, mode] : narrowed)
        QVERIFY(setMode(path, mode == 0700 ? 0755 : 0644));
    QVERIFY(setMode(config, 0755));

    TestSupport::RunningProgram program(QStringLiteral(TOLVAN_EXECUTABLE));
    program.setPlatform(QStringLiteral("offscreen"));
    QVERIFY(program.start());
    QVERIFY(program.waitForOutput(QStringLiteral("startup: first frame at"), 60000));
    for (const auto &[path, mode] : narrowed)
        QVERIFY2(modeOf(path) == mode, qPrintable(QStringLiteral("%1: %2").arg(path).arg(modeOf(path), 0, 8)));
    QCOMPARE(modeOf(config), 0755);
    QCOMPARE(program.output().count("settings item(s) were open to other users"), 1);
    QCOMPARE(program.terminate(), 0);
}

QTEST_GUILESS_MAIN(TestSettingsFiles)
#include "tst_settingsfiles.moc"
