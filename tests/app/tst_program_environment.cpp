// The variables the program sets for itself (Qt's switches, the style's accent) stay
// its own: every kind of program it starts (ffmpeg for a conversion and its version,
// zip for the diagnostics, xdg-open for a folder or a link, a desktop's settings) is a
// stand-in on PATH that writes the environment it got, which must be the user's: none
// of the program's variables, and the user's own value where the user set one.
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

#include "App/AppStartup.h"
#include "App/DependencyVersions.h"
#include "Audio/AudioConverter.h"
#include "Services/DiagnosticsManager.h"
#include "Utils/linux/DesktopSettings.h"
#include "Utils/linux/ExternalOpen.h"

#include "TestSupport.h"

using Start = std::function<void(const QString &folder)>;
Q_DECLARE_METATYPE(Start)

class TestProgramEnvironment : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startedProgramsGetTheUsersEnvironment_data();
    void startedProgramsGetTheUsersEnvironment();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<AppStartup> m_program;
};

void TestProgramEnvironment::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The user's environment: the stand-ins first on PATH, a desktop that has a sound
    // page, an accent of the user's own and none of the program's switches.
    const QString bin = m_dir.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    for (const char *name : {"ffmpeg", "zip", "xdg-open", "gnome-control-center"}) {
        const QString out = m_dir.filePath(QString::fromLatin1(name) + QStringLiteral(".env"));
        QVERIFY(TestSupport::writeScript(QDir(bin).filePath(QString::fromLatin1(name)),
                                         QStringLiteral("#!/bin/sh\nenv > '%1.part' && mv '%1.part' '%1'\n").arg(out)));
    }
    qputenv("PATH", QFile::encodeName(bin) + ':' + qgetenv("PATH"));
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    qputenv("QT_QUICK_CONTROLS_MATERIAL_ACCENT", "#123456");
    qputenv("TOLVAN_USERS_OWN", "kept");
    for (const char *name : {"QT_FFMPEG_DEBUG", "QT_NO_THREADED_GLIB", "GGML_METAL_TENSOR_DISABLE"})
        qunsetenv(name);

    // The program settles its environment as it starts.
    static int argc = 1;
    static char name[] = "Tolvan";
    static char *argv[] = {name, nullptr};
    m_program = std::make_unique<AppStartup>(argc, argv);
    QCOMPARE(qgetenv("QT_FFMPEG_DEBUG"), QByteArray("1"));
    QCOMPARE(qgetenv("QT_NO_THREADED_GLIB"), QByteArray("1"));
    QCOMPARE(qgetenv("QT_QUICK_CONTROLS_MATERIAL_ACCENT"), QByteArray("#166CCF"));
    ExternalOpen::install();
}

void TestProgramEnvironment::startedProgramsGetTheUsersEnvironment_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<Start>("start");
    QTest::newRow("ffmpeg: conversion") << QStringLiteral("ffmpeg") << Start([](const QString &folder) {
        const QString input = QDir(folder).filePath(QStringLiteral("talk.m4a"));
        TestSupport::writeFile(input, "not audio libsndfile reads");
        AudioConverter converter;
        converter.setFfmpegPath(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")));
        converter.prepare(input);
    });
    QTest::newRow("ffmpeg: version") << QStringLiteral("ffmpeg") << Start([](const QString &) {
        DependencyVersions::ffmpegVersionLine(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")), 10000);
    });
    QTest::newRow("zip: diagnostics") << QStringLiteral("zip") << Start([](const QString &folder) {
        const QString bundle = QDir(folder).filePath(QStringLiteral("bundle"));
        QDir().mkpath(bundle);
        DiagnosticsManager::zipFolder(bundle);
    });
    QTest::newRow("xdg-open: a folder") << QStringLiteral("xdg-open") << Start([](const QString &folder) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    });
    QTest::newRow("xdg-open: a link") << QStringLiteral("xdg-open") << Start([](const QString &) {
        QDesktopServices::openUrl(QUrl(QStringLiteral("https://example.invalid/help")));
    });
    QTest::newRow("desktop's sound settings") << QStringLiteral("gnome-control-center") << Start([](const QString &) {
        DesktopSettings::open(DesktopSettings::Page::Sound);
    });
}

void TestProgramEnvironment::startedProgramsGetTheUsersEnvironment()
{
    QFETCH(QString, program);
    QFETCH(Start, start);
    const QString out = m_dir.filePath(program + QStringLiteral(".env"));
    QFile::remove(out);
    QTemporaryDir work;
    start(work.path());
    // Detached programs write when they run.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 30000);
    const QList<QByteArray> lines = TestSupport::readFile(out).split('\n');
    auto value = [&lines](const QByteArray &name) -> std::optional<QByteArray> {
        for (const QByteArray &line : lines) {
            if (line.startsWith(name + '='))
                return line.mid(name.size() + 1);
        }
        return std::nullopt;
    };
    for (const char *own : {"QT_FFMPEG_DEBUG", "QT_NO_THREADED_GLIB", "GGML_METAL_TENSOR_DISABLE"})
        QVERIFY2(!value(own), own);
    QCOMPARE(value("QT_QUICK_CONTROLS_MATERIAL_ACCENT"), std::optional<QByteArray>("#123456"));
    QCOMPARE(value("TOLVAN_USERS_OWN"), std::optional<QByteArray>("kept"));
}

int main(int argc, char **argv)
{
    // Qt's own opener of links and folders exists on a desktop's platform, not offscreen:
    // on the test display it is the one a user's program has.
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    TestProgramEnvironment test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_program_environment.moc"
