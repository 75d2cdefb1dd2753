// The model group of the settings file holds only text and numbers: a value Qt
// would turn into an object ("@Variant(...)" and the other "@" types, however
// quoted or escaped) is removed before anything reads the group, and the maps
// the program keeps there are read only as the JSON text they are written as.
#include <QDateTime>
#include <QFile>
#include <QRect>
#include <QTimeZone>
#include <QUrl>
#include <QSettings>
#include <QTest>

#include "TestSupport.h"
#include "Utils/SettingsFile.h"

using TestSupport::TempHome;

class TestSettingsFile : public QObject
{
    Q_OBJECT

    TempHome m_home;

private slots:
    void initTestCase() { TestSupport::setAppNames(); }

    void typedValuesRefused_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("refused");
        // A list of 2^31 - 1 variants: Qt would size it before reading a single one.
        QTest::newRow("variant list of 2^31 - 1") << QByteArray("crafted=@Variant(\\0\\0\\0\\t\\0\\x7f\\xff\\xff\\xff)") << true;
        QTest::newRow("byte array") << QByteArray("b=@ByteArray(abc)") << true;
        QTest::newRow("quoted") << QByteArray("c=\"@Rect(1 2 3 4)\"") << true;
        QTest::newRow("escaped at sign") << QByteArray("d=\\x40Size(1 2)") << true;
        QTest::newRow("octal at sign") << QByteArray("e=\\100Point(1 2)") << true;
        QTest::newRow("in a list") << QByteArray("f=a, @DateTime(x)") << true;
        QTest::newRow("after spaces") << QByteArray("g=   @Invalid()") << true;
        QTest::newRow("continued") << QByteArray("h=@Variant(\\0\\0\\0\\n\\\n\\0)") << true;
        QTest::newRow("list after a continued quote") << QByteArray("p=\"x\\\n\", @Rect(1 2 3 4)") << true;
        QTest::newRow("list after a quote left open") << QByteArray("s=\"x\n\", @Rect(1 2 3 4)") << true;
        // Only plain text stays: a list of texts, or an escape Qt would undo, goes too.
        QTest::newRow("list of texts") << QByteArray("t=a, b") << true;
        QTest::newRow("hexadecimal escape") << QByteArray("u=\\x41bc") << true;
        // "#" begins no comment for Qt: the key is "#v".
        QTest::newRow("hash") << QByteArray("#v=@ByteArray(x)") << true;
        QTest::newRow("text beginning with @") << QByteArray("i=@@home") << false;
        QTest::newRow("at sign inside") << QByteArray("j=/home/a@b/model.bin") << false;
        QTest::newRow("number") << QByteArray("k=1048576") << false;
        QTest::newRow("quoted text") << QByteArray("l=\"a, b\"") << false;
        QTest::newRow("map as JSON text") << QByteArray("m={\\\"/m/a.bin\\\":\\\"12:34\\\"}") << false;
        // The group reached from another section, or named in escapes.
        QTest::newRow("from the top level") << QByteArray("[General]\nmodels\\m=@ByteArray(x)") << true;
        QTest::newRow("top level in lower case") << QByteArray("[general]\nmodels\\m=@ByteArray(x)") << true;
        QTest::newRow("escaped section name") << QByteArray("[%6Dodels]\nn=@ByteArray(x)") << true;
        QTest::newRow("another group") << QByteArray("[modelsx]\no=@ByteArray(x)") << false;
        // Escapes are read as Qt reads them: other groups' keys are never the guard's,
        // whatever their names hold, and an escape Qt reads leniently still counts.
        QTest::newRow("undecodable escape in another group") << QByteArray("[other%zz]\nq=@ByteArray(x)") << false;
        QTest::newRow("undecodable escape at the top level") << QByteArray("[General]\nq%-1=a, b") << false;
        QTest::newRow("undecodable wide escape in another group") << QByteArray("[other%U00zz]\nr=@ByteArray(x)") << false;
        QTest::newRow("escape with a sign naming the group") << QByteArray("[%U+06Dodels]\nv=@ByteArray(x)") << true;
        QTest::newRow("escape with 0x naming the group") << QByteArray("[%U0x6Dodels]\nw=@ByteArray(x)") << true;
    }
    void typedValuesRefused()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, refused);
        const QString path = QSettings().fileName();
        const QByteArray before = "[General]\nx=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\0\\x1)\n\n[models]\nhub_base=http://127.0.0.1:9/\n";
        const QByteArray after = "\n[other]\ny=@ByteArray(kept)\n";
        QVERIFY(TestSupport::writeFile(path, before + line + '\n' + after));

        QCOMPARE(SettingsFile::refuseTypedValues(path, QStringLiteral("models")), refused ? 1 : 0);
        // A refused value goes with its line (and the lines it continues on); a
        // section header stays.
        const QByteArray header = line.startsWith('[') ? line.left(line.indexOf('\n') + 1) : QByteArray();
        QCOMPARE(TestSupport::readFile(path), refused ? before + header + after : before + line + '\n' + after);
        // What is left reads as written; the other groups are not the guard's.
        const QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("models/hub_base")).toString(), QStringLiteral("http://127.0.0.1:9/"));
        QCOMPARE(settings.childGroups().contains(QStringLiteral("other")), true);
        if (!refused && !line.startsWith('['))
            QCOMPARE(settings.value(QStringLiteral("models/") + QString::fromLatin1(line.left(1))).typeId(),
                     int(QMetaType::QString));
    }

    // Outside the text-only group a typed value stays when Qt reads it within its bytes:
    // what Qt itself writes stays and reads back the same; a count or a length that the
    // bytes after it cannot hold, a type no settings file of ours holds, or such a value
    // reached through escapes or beside bytes above ASCII goes.
    void otherGroupsKeepSoundValues_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QVariant>("written"); // valid: the line is Qt's own writing of it
        QTest::addColumn<bool>("refused");
        const QVariant none;
        QTest::newRow("list of 2^31 - 1 variants") << QByteArray("a=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)") << none << true;
        QTest::newRow("text list of 2^31 - 1") << QByteArray("a=@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)") << none << true;
        QTest::newRow("text of 2 GiB") << QByteArray("a=@Variant(\\0\\0\\0\\n\\x7f\\xff\\xff\\xfe)") << none << true;
        QTest::newRow("map of 2^31 - 1") << QByteArray("a=@Variant(\\0\\0\\0\\b\\x7f\\xff\\xff\\xff)") << none << true;
        QTest::newRow("list in the 5.6 stream") << QByteArray("a=@DateTime(\\0\\0\\0\\t\\0\\x7f\\xff\\xff\\xff)") << none << true;
        QTest::newRow("in a list of texts") << QByteArray("a=x, @Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)") << none << true;
        QTest::newRow("at sign escaped") << QByteArray("a=\\x40Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)") << none << true;
        QTest::newRow("quoted") << QByteArray("a=\"@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\"") << none << true;
        QTest::newRow("a type no file of ours holds") << QByteArray("a=@Variant(\\0\\0\\0\\x13\\0\\0\\0\\x1\\0\\0\\0\\x2\\0\\0\\0\\x3\\0\\0\\0\\x4)") << none << true;
        QTest::newRow("beside bytes above ASCII") << QByteArray("a=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\xc3") << none << true;
        QTest::newRow("lists nested too deep")
            << "a=@Variant(" + QByteArray("\\0\\0\\0\\t\\0\\0\\0\\x1").repeated(20) + "\\0\\0\\0\\x2\\0\\0\\0\\x1)" << none << true;
        QTest::newRow("one-item list") << QByteArray() << QVariant(QVariantList{7}) << false;
        QTest::newRow("list of a list and a map")
            << QByteArray() << QVariant(QVariantList{QVariantList{1, QStringLiteral("x")}, QVariantMap{{QStringLiteral("k"), 2.5}}})
            << false;
        QTest::newRow("byte array") << QByteArray() << QVariant(QByteArray("alsa_input.pci-0000_00_1f.3\xff")) << false;
        QTest::newRow("date and time") << QByteArray() << QVariant(QDateTime(QDate(2026, 12, 16), QTime(3, 44), QTimeZone::UTC)) << false;
        QTest::newRow("date") << QByteArray() << QVariant(QDate(2026, 12, 16)) << false;
        QTest::newRow("address") << QByteArray() << QVariant(QUrl(QStringLiteral("https://example.org/a b"))) << false;
        QTest::newRow("text with a null") << QByteArray() << QVariant(QStringView(u"a\0b", 3).toString()) << false;
        QTest::newRow("rectangle") << QByteArray() << QVariant(QRect(1, 2, 3, 4)) << false;
        QTest::newRow("at sign text") << QByteArray("a=@Variant(") << none << false;
    }
    void otherGroupsKeepSoundValues()
    {
        QFETCH(QByteArray, line);
        QFETCH(QVariant, written);
        QFETCH(bool, refused);
        const QString path = m_home.filePath(QStringLiteral("other-%1.conf").arg(QString::fromLatin1(QTest::currentDataTag())));
        QFile::remove(path);
        if (written.isValid()) {
            QSettings settings(path, QSettings::IniFormat);
            settings.setValue(QStringLiteral("other/a"), written);
        } else {
            QVERIFY(TestSupport::writeFile(path, "[other]\n" + line + '\n'));
        }
        const QByteArray before = TestSupport::readFile(path);
        QCOMPARE(SettingsFile::refuseTypedValues(path, QStringLiteral("models")), refused ? 1 : 0);
        QCOMPARE(TestSupport::readFile(path), refused ? QByteArray("[other]\n") : before);
        if (written.isValid())
            QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("other/a")), written);
    }

    // Removing lines keeps what the rest of the file means to Qt: a byte-order mark
    // that a removed first line would bring to the start (where Qt skips it, making
    // the next line a section of the group) stays behind a line break.
    void rewriteKeepsMeaning_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("kept");
        const QByteArray mark("\xef\xbb\xbf");
        QTest::newRow("mark brought to the start")
            << "models\\a=@ByteArray(x)\n" + mark + "[models]\nb=@ByteArray(y)\n"
            << "\n" + mark + "[models]\nb=@ByteArray(y)\n";
        QTest::newRow("carriage returns")
            << "models\\a=@ByteArray(x)\r\n" + mark + "[models]\r\nb=@ByteArray(y)\r\n"
            << "\n" + mark + "[models]\r\nb=@ByteArray(y)\r\n";
        QTest::newRow("file that starts with a mark")
            << mark + "models\\a=@ByteArray(x)\n" + mark + "[models]\nb=@ByteArray(y)\n"
            << mark + mark + "[models]\nb=@ByteArray(y)\n";
    }
    void rewriteKeepsMeaning()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, kept);
        const QString path = m_home.filePath(QStringLiteral("mark-%1.conf").arg(QTest::currentDataTag()));
        QVERIFY(TestSupport::writeFile(path, text));
        QCOMPARE(SettingsFile::refuseTypedValues(path, QStringLiteral("models")), 1);
        QCOMPARE(TestSupport::readFile(path), kept);
        QCOMPARE(SettingsFile::refuseTypedValues(path, QStringLiteral("models")), 0);
        // Qt agrees: nothing in the group, the value where it was.
        QSettings settings(path, QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("models"));
        QCOMPARE(settings.childKeys(), QStringList());
        settings.endGroup();
        QCOMPARE(settings.value(QStringLiteral("b")).toByteArray(), QByteArray("y"));
    }

    // The maps of damaged and loaded files are JSON text: a map stored the old way
    // (a typed value) or anything else that is not text reads as empty.
    void mapsAreText()
    {
        QFile::remove(QSettings().fileName());
        QSettings settings;
        const QVariantMap map{{QStringLiteral("/models/a, b.bin"), QStringLiteral("12:34")},
                              {QStringLiteral("/models/@c.bin"), QStringLiteral("56:78|trial")}};
        SettingsFile::writeTextMap(settings, QStringLiteral("models/damaged_files"), map);
        settings.sync();
        QCOMPARE(settings.value(QStringLiteral("models/damaged_files")).typeId(), int(QMetaType::QString));
        QCOMPARE(SettingsFile::refuseTypedValues(settings.fileName(), QStringLiteral("models")), 0);
        QCOMPARE(SettingsFile::readTextMap(QSettings(), QStringLiteral("models/damaged_files")), map);

        settings.setValue(QStringLiteral("models/damaged_files"), map);
        settings.setValue(QStringLiteral("models/loaded_files"), 7);
        settings.sync();
        QCOMPARE(SettingsFile::readTextMap(settings, QStringLiteral("models/damaged_files")), QVariantMap());
        QCOMPARE(SettingsFile::readTextMap(settings, QStringLiteral("models/loaded_files")), QVariantMap());
        QCOMPARE(SettingsFile::refuseTypedValues(settings.fileName(), QStringLiteral("models")), 1);
        SettingsFile::writeTextMap(settings, QStringLiteral("models/damaged_files"), {});
        settings.sync();
        QVERIFY(!QSettings().contains(QStringLiteral("models/damaged_files")));
    }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
