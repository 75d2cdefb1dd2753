/*
 * Runs DesktopSettings against a made-up desktop: each row names a desktop, the programs installed
 * on it and the command line that should result. Shell stubs in a temporary directory stand for
 * the programs, and PATH and XDG_CURRENT_DESKTOP are pointed at that set-up before the object is
 * created. A started stub writes its name and arguments to a marker file, which the test waits for
 * and compares. The environment belongs to the whole process, so it is saved before and put back
 * after every row.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "TestSupport.h"
#include "Utils/linux/DesktopSettings.h"

// The settings links start the current desktop's own page with stand-in programs on
// PATH, fall back to a volume control that serves any desktop, and report when there
// is nothing to open.
class TestDesktopSettings : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_savedPath = qgetenv("PATH");
        m_savedDesktop = qgetenv("XDG_CURRENT_DESKTOP");
    }
    void cleanup()
    {
        qputenv("PATH", m_savedPath);
        qputenv("XDG_CURRENT_DESKTOP", m_savedDesktop);
    }

    void opensTheDesktopsPage_data()
    {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<QString>("expected"); // empty: nothing can be opened

        const QStringList everything{"gnome-control-center", "systemsettings", "kcmshell6", "xfce4-notifyd-config",
                                     "cinnamon-settings", "mate-volume-control", "mate-notification-properties",
                                     "pavucontrol", "pavucontrol-qt", "lxqt-config-notificationd"};
        QTest::newRow("GNOME sound") << "GNOME" << everything << true << "gnome-control-center sound";
        // XDG_CURRENT_DESKTOP can be a colon-separated list; here the match has to come from its
        // second entry.
        QTest::newRow("Ubuntu's GNOME notifications") << "ubuntu:GNOME" << everything << false
                                                      << "gnome-control-center notifications";
        QTest::newRow("KDE sound") << "KDE" << everything << true << "systemsettings kcm_pulseaudio";
        QTest::newRow("KDE notifications") << "KDE" << everything << false << "systemsettings kcm_notifications";
        // With only the older shell present the desktop's own page is still preferred to
        // pavucontrol, which is installed too.
        QTest::newRow("older KDE") << "KDE" << QStringList{"kcmshell5", "pavucontrol"} << true << "kcmshell5 kcm_pulseaudio";
        QTest::newRow("Xfce sound") << "XFCE" << everything << true << "pavucontrol";
        QTest::newRow("Xfce notifications") << "XFCE" << everything << false << "xfce4-notifyd-config";
        QTest::newRow("Cinnamon") << "X-Cinnamon" << everything << false << "cinnamon-settings notifications";
        QTest::newRow("MATE") << "MATE" << everything << true << "mate-volume-control";
        QTest::newRow("LXQt") << "LXQt" << everything << true << "pavucontrol-qt";
        // Another desktop's program is not started: it may refuse to run there.
        QTest::newRow("KDE without its settings") << "KDE" << QStringList{"gnome-control-center", "pavucontrol-qt"} << true
                                                  << "pavucontrol-qt";
        QTest::newRow("unknown desktop, sound") << "" << everything << true << "pavucontrol";
        // Only sound has a program that serves any desktop, so notifications open nothing here
        // although every stub is installed.
        QTest::newRow("unknown desktop, notifications") << "Hyprland" << everything << false << "";
        QTest::newRow("KDE without its settings, notifications") << "KDE" << QStringList{"gnome-control-center"} << false
                                                                 << "";
        QTest::newRow("nothing installed") << "GNOME" << QStringList{} << true << "";
    }

    void opensTheDesktopsPage()
    {
        QFETCH(QString, desktop);
        QFETCH(QStringList, installed);
        QFETCH(bool, sound);
        QFETCH(QString, expected);
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        const QString marker = bin.filePath("started");
        for (const QString &name : installed)
            writeStub(bin.filePath(name), name, marker);
        // PATH holds nothing but the stubs, so a program really installed on the machine can
        // neither be found nor started.
        qputenv("PATH", bin.path().toLocal8Bit());
        qputenv("XDG_CURRENT_DESKTOP", desktop.toLocal8Bit());

        DesktopSettings settings;
        // The can-open answer is taken before anything is started, and both it and the open call
        // must agree with the row.
        const bool canOpen = sound ? settings.canOpenSoundSettings() : settings.canOpenNotificationSettings();
        const bool opened = sound ? settings.openSoundSettings() : settings.openNotificationSettings();
        QCOMPARE(canOpen, !expected.isEmpty());
        QCOMPARE(opened, !expected.isEmpty());
        if (expected.isEmpty()) {
            QVERIFY(!QFile::exists(marker));
            return;
        }
        // The stub is a process of its own and may still be running when the open call has
        // returned, hence the wait.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker) && QFile(marker).size() > 0, 30000);
        QFile file(marker);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // With no arguments the stub writes "pavucontrol", a space and a newline; trimming removes
        // both.
        QCOMPARE(QString::fromUtf8(file.readAll()).trimmed(), expected);
    }

private:
    static void writeStub(const QString &path, const QString &name, const QString &marker)
    {
        // The line is written to a .tmp file and then renamed, so the marker never appears half
        // written. mv is given by its full path because PATH has only stubs, while echo is built
        // into the shell. Called as "systemsettings kcm_pulseaudio", the stub records exactly
        // that.
        QVERIFY(TestSupport::writeScript(
            path, QStringLiteral("#!/bin/sh\necho \"%1 $*\" > '%2.tmp' && /bin/mv '%2.tmp' '%2'\n").arg(name, marker)));
    }

    QByteArray m_savedPath;
    QByteArray m_savedDesktop;
};

QTEST_GUILESS_MAIN(TestDesktopSettings)
#include "tst_desktopsettings.moc"
