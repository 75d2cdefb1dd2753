/*
 * Installs the build tree once into a temporary prefix, then checks the result from several sides:
 * the list of files, the libraries the program links to, the desktop entry, and a real start on an
 * X display. These tests share the prefix, which initTestCase must fill before they run. The test
 * of the checkout's own install script stands apart: it works on a copied checkout in a temporary
 * home and never touches the prefix.
 */
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "TestSupport.h"

// The program as `cmake --install` lays it out under a prefix, then run from there.
class TestInstall : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once before the other slots and skips them all when it fails, so none of
    // them has to check that the install worked.
    void initTestCase()
    {
        QVERIFY(m_prefix.isValid());
        const auto installed = TestSupport::run(QStringLiteral("cmake"),
                                                {QStringLiteral("--install"), QStringLiteral(TOLVAN_BUILD_DIR),
                                                 QStringLiteral("--prefix"), m_prefix.path()},
                                                300000);
        QVERIFY2(installed.ok(), installed.err.constData());
    }

    // The command, its private library, its data and the desktop entry with its
    // icons; nothing for developers (headers, CMake packages).
    void laysOutTheTree()
    {
        QStringList files;
        // Hidden files are listed too, so a stray dotfile also fails the comparison. Directories
        // count only through the files in them.
        QDirIterator it(m_prefix.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(QDir(m_prefix.path()).relativeFilePath(it.next()));
        // The iterator promises no order, so both lists are sorted before they are compared.
        files.sort();

        // The exact list: one file too many fails just as one missing does. The library folder
        // comes from the build settings, as its name differs between systems.
        QStringList expected = {
            QStringLiteral("bin/tolvan"),
            QStringLiteral(TOLVAN_INSTALL_LIBDIR "/tolvan/libtolvan_core.so"),
            QStringLiteral("share/applications/com.havrel.Tolvan.desktop"),
            QStringLiteral("share/icons/hicolor/scalable/apps/com.havrel.Tolvan.svg"),
            QStringLiteral("share/tolvan/SILERO-VAD-LICENSE"),
            QStringLiteral("share/tolvan/ggml-silero-v6.2.0.bin"),
            QStringLiteral("share/tolvan/ggml-silero-v6.2.0.bin.txt"),
            QStringLiteral("share/tolvan/known-speech.pcm"),
            QStringLiteral("share/tolvan/known-speech.pcm.txt"),
        };
        // arg() replaces both %1 marks at once: 48 gives 48x48.
        for (int size : {48, 64, 128, 256, 512})
            expected.append(QStringLiteral("share/icons/hicolor/%1x%1/apps/com.havrel.Tolvan.png").arg(size));
        expected.sort();
        QCOMPARE(files, expected);
        QVERIFY(QFileInfo(m_prefix.filePath("bin/tolvan")).isExecutable());
        // The pixels must match the folder name. An icon that cannot be read loads as a null image
        // of size 0x0 and fails here as well.
        for (int size : {48, 64, 128, 256, 512}) {
            const QImage icon(m_prefix.filePath(
                QStringLiteral("share/icons/hicolor/%1x%1/apps/com.havrel.Tolvan.png").arg(size)));
            QCOMPARE(icon.size(), QSize(size, size));
        }
    }

    // Every library resolves, the private one from the prefix.
    void linksFromThePrefix()
    {
        const auto ldd = TestSupport::run(QStringLiteral("ldd"), {m_prefix.filePath("bin/tolvan")});
        QVERIFY2(ldd.ok(), ldd.err.constData());
        const QString out = QString::fromLocal8Bit(ldd.out);
        // ldd can end with success although a library is missing, so its output is searched too.
        QVERIFY2(!out.contains(QLatin1String("not found")), qPrintable(out));
        // Matches a line such as "libtolvan_core.so => /prefix/lib/tolvan/libtolvan_core.so
        // (0x...)" and captures the path up to the next blank.
        const QRegularExpression coreLine(QStringLiteral("libtolvan_core\\.so => (\\S+)"));
        const QString core = coreLine.match(out).captured(1);
        QVERIFY2(!core.isEmpty(), qPrintable(out));
        // Canonical paths on both sides, because the loader may report the same file through ".."
        // or a symbolic link.
        QCOMPARE(QFileInfo(core).canonicalFilePath(),
                 QFileInfo(m_prefix.filePath(TOLVAN_INSTALL_LIBDIR "/tolvan/libtolvan_core.so")).canonicalFilePath());
    }

    void desktopEntryIsValid()
    {
        const QString entry = m_prefix.filePath("share/applications/com.havrel.Tolvan.desktop");
        const QByteArray text = TestSupport::readFile(entry);
        // The line break belongs to each text, so a value with something after it, such as
        // "Exec=tolvan %U", does not match. These checks come before the skip and so run without
        // the validator too.
        for (const char *line : {"Exec=tolvan\n", "Icon=com.havrel.Tolvan\n", "StartupWMClass=Tolvan\n",
                                 "SingleMainWindow=true\n"})
            QVERIFY2(text.contains(line), line);
        if (!TestSupport::haveTool(QStringLiteral("desktop-file-validate")))
            QSKIP("desktop-file-validate is not installed (package desktop-file-utils)");
        const auto valid = TestSupport::run(QStringLiteral("desktop-file-validate"), {entry});
        // The validator can print warnings and still succeed, so it must also stay silent.
        QVERIFY2(valid.ok() && valid.out.trimmed().isEmpty(), valid.out + valid.err);
    }

    // `scripts/tolvan install` from a checkout whose path has blanks, quotes and the
    // characters an Exec line reserves: a desktop launcher starts exactly that
    // checkout's script. (No "%": GLib looks for the program before it expands
    // the doubled "%%" the entry then holds.)
    void userEntryStartsItsCheckout()
    {
        if (!TestSupport::haveTool(QStringLiteral("gio")))
            QSKIP("needs gio to launch a desktop entry");
        TestSupport::TempHome home;
        const QString checkout = home.makeDir(QStringLiteral("it's a \"test\" $HOME `x` \\ dir"));
        const QString source = QStringLiteral(TOLVAN_SOURCE_DIR);
        // Just these files are copied, not the whole source tree; the install below has to manage
        // with them.
        QStringList files = {QStringLiteral("scripts/tolvan"),
                             QStringLiteral("resources/linux/com.havrel.Tolvan.desktop"),
                             QStringLiteral("Images/AppIcon/com.havrel.Tolvan.svg")};
        for (int size : {48, 64, 128, 256, 512})
            files.append(QStringLiteral("Images/AppIcon/%1x%1/com.havrel.Tolvan.png").arg(size));
        for (const QString &file : files)
            QVERIFY(TestSupport::writeFile(checkout + '/' + file, TestSupport::readFile(source + '/' + file)));
        // The copy above carries contents only, and the script is started directly, so its owner
        // needs the right to execute it.
        QFile::setPermissions(checkout + "/scripts/tolvan", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        const auto installed = TestSupport::run(checkout + "/scripts/tolvan", {QStringLiteral("install")});
        QVERIFY2(installed.ok(), installed.err.constData());
        const QString data = qEnvironmentVariable("XDG_DATA_HOME");
        const QString entry = data + "/applications/com.havrel.Tolvan.desktop";
        QVERIFY(QFileInfo(data + "/icons/hicolor/scalable/apps/com.havrel.Tolvan.svg").isFile());
        QVERIFY(QFileInfo(data + "/icons/hicolor/48x48/apps/com.havrel.Tolvan.png").isFile());
        if (TestSupport::haveTool(QStringLiteral("desktop-file-validate"))) {
            const auto valid = TestSupport::run(QStringLiteral("desktop-file-validate"), {entry});
            QVERIFY2(valid.ok() && valid.out.trimmed().isEmpty(), valid.out + valid.err);
        }

        // The script, now a stand-in that writes down how it was started.
        const QString started = home.filePath(QStringLiteral("started"));
        QVERIFY(TestSupport::writeScript(checkout + "/scripts/tolvan",
                                         QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > '%1'\n").arg(started)));
        const auto launched = TestSupport::run(QStringLiteral("gio"), {QStringLiteral("launch"), entry});
        QVERIFY2(launched.ok(), launched.err.constData());
        // The launcher need not wait for the script, so the file is polled. Its size is tested,
        // not its existence, because the shell creates it empty before printf writes.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(started).size() > 0, 10000);
        // A path split at a blank or changed by quoting would show here, as would an argument
        // other than "run".
        QCOMPARE(QString::fromUtf8(TestSupport::readFile(started)), checkout + "/scripts/tolvan\nrun\n");
    }

    // The installed program finds its voice-activity model in the prefix, shows its
    // window and ends cleanly when the session asks it to.
    void runsFromThePrefix()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display");
        TestSupport::TempHome home;
        // In Qt's INI format [General] holds the keys without a group, so a group really named
        // General is written [%General].
        QVERIFY(TestSupport::writeFile(home.filePath(QStringLiteral(".config/Havrel/Tolvan.ini")),
                                       "[%General]\nOnboardingCompleted=true\n"));
        // Model downloads go to a closed local port, never outside.
        QVERIFY(TestSupport::writeFile(home.filePath(QStringLiteral(".config/Havrel Labs/Tolvan.conf")),
                                       "[models]\nhub_base=http://127.0.0.1:9\n"));
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Set explicitly, so that the program opens a real X window even when the test itself runs
        // on another platform.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.setWorkingDirectory(home.path());
        program.start(m_prefix.filePath("bin/tolvan"), {});
        QVERIFY(program.waitForStarted(10000));

        QByteArray output;
        QElapsedTimer timer;
        timer.start();
        // Ends at the first-frame line, after 60 s, or as soon as the program stops, so an early
        // crash does not use up the whole wait.
        while (!output.contains("startup: first frame at") && timer.elapsed() < 60000
               && program.state() == QProcess::Running) {
            program.waitForReadyRead(200);
            output += program.readAll();
        }
        // Noted now but verified only after the program has ended: a failing QVERIFY2 returns at
        // once and would skip the orderly shutdown below.
        const bool shown = output.contains("startup: first frame at");
        // Sends SIGTERM; the program then has 30 s to end by itself before it is killed.
        program.terminate();
        const bool ended = program.waitForFinished(30000);
        output += program.readAll();
        if (!ended)
            program.kill();
        QVERIFY2(shown, output.constData());
        // The exit code means something only after a normal exit, so both are checked. The message
        // keeps the end of the output, where the shutdown is logged.
        QVERIFY2(ended && program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
                 output.right(3000).constData());
        // The log names the model found in the prefix by a pseudonym of its name, with its ending.
        QVERIFY(QFileInfo::exists(m_prefix.filePath("share/tolvan/ggml-silero-v6.2.0.bin")));
        static const QRegularExpression vadLine(QStringLiteral("VAD model: +<file [0-9a-f]{8}>\\.bin"),
                                                QRegularExpression::MultilineOption);
        QVERIFY2(vadLine.match(QString::fromUtf8(output)).hasMatch(), output.constData());
    }

private:
    // Lives as long as the test object, so the installed tree serves all tests and is removed
    // after the last one.
    QTemporaryDir m_prefix;
};

QTEST_MAIN(TestInstall)
#include "tst_install.moc"
