#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "TestSupport.h"
#include "Utils/linux/DesktopSettings.h"

// The sound-settings link starts the first settings program on PATH, with its arguments.
class TestDesktopSettings : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_savedPath = qgetenv("PATH"); }
    void cleanup() { qputenv("PATH", m_savedPath); }

    void startsFirstAvailable_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("both") << QStringList{"gnome-control-center", "pavucontrol"}
                              << "gnome-control-center sound";
        QTest::newRow("pavucontrol only") << QStringList{"pavucontrol"} << "pavucontrol";
    }

    void startsFirstAvailable()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, expected);
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        const QString marker = bin.filePath("started");
        for (const QString &name : installed)
            writeStub(bin.filePath(name), name, marker);
        qputenv("PATH", bin.path().toLocal8Bit());

        DesktopSettings settings;
        QVERIFY(settings.openSoundSettings());
        QTRY_VERIFY(QFile::exists(marker) && QFile(marker).size() > 0);
        QFile file(marker);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()).trimmed(), expected);
    }

    void noneInstalled()
    {
        QTemporaryDir bin;
        qputenv("PATH", bin.path().toLocal8Bit());
        DesktopSettings settings;
        QVERIFY(!settings.openSoundSettings());
    }

private:
    static void writeStub(const QString &path, const QString &name, const QString &marker)
    {
        QVERIFY(TestSupport::writeScript(
            path, QStringLiteral("#!/bin/sh\necho \"%1 $*\" > '%2.tmp' && /bin/mv '%2.tmp' '%2'\n").arg(name, marker)));
    }

    QByteArray m_savedPath;
};

QTEST_GUILESS_MAIN(TestDesktopSettings)
#include "tst_desktopsettings.moc"
