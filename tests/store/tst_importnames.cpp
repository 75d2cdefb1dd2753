/*
 * Checks how an import judges a file by its name and dates it: which names count as machine-made,
 * which date a name or an MP4 header yields, and which source wins when several are there. The MP4
 * input is put together byte by byte, with box and box64 wrapping an mvhd payload, so that broken
 * sizes and cut headers can be tried as well. One test has ffmpeg write a real file, which checks
 * the reader against bytes not made by these helpers. The tests that need files share one
 * temporary directory, so each uses file names of its own.
 */
#include "Storage/FileTitle.h"
#include "Storage/ImportDate.h"

#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QtEndian>

namespace {

// The size in front is big-endian and counts its own 8 bytes of header. A version 0 mvhd payload
// of 88 bytes gives 96, and the moov around it 104. The type must have four characters.
QByteArray box(const char *type, const QByteArray &payload)
{
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(quint32(8 + payload.size()), reinterpret_cast<uchar *>(out.data()));
    return out + QByteArray(type, 4) + payload;
}

// A 32-bit size of 1 says that the real size follows the type as 64 bits, which makes the header
// 16 bytes long. A version 1 mvhd payload of 92 bytes gives 108.
QByteArray box64(const char *type, const QByteArray &payload)
{
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(1, reinterpret_cast<uchar *>(out.data()));
    QByteArray size(8, '\0');
    qToBigEndian<quint64>(quint64(16 + payload.size()), reinterpret_cast<uchar *>(size.data()));
    return out + QByteArray(type, 4) + size + payload;
}

// An "mvhd" payload: version, flags, creation time (32 or 64 bits), some rest.
QByteArray mvhd(int version, quint64 created)
{
    QByteArray payload(4, '\0');
    payload[0] = char(version);
    QByteArray time(version == 1 ? 8 : 4, '\0');
    if (version == 1)
        qToBigEndian<quint64>(created, reinterpret_cast<uchar *>(time.data()));
    else
        qToBigEndian<quint32>(quint32(created), reinterpret_cast<uchar *>(time.data()));
    return payload + time + QByteArray(80, '\0');
}

// Seconds from the start of 1904, where MP4 times begin, to the start of 1970, where Unix times
// do: 24,107 days of 86,400 seconds.
constexpr quint64 kMp4Epoch = 2082844800ULL;

// Opening for writing empties an existing file, so nothing of an earlier row is left behind. A
// short write counts as a failure, and the file is closed on return, so the caller can read all of
// it.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

class TestImportNames : public QObject
{
    Q_OBJECT

private slots:
    void machineNames_data();
    void machineNames();
    void fromFileName_data();
    void fromFileName();
    void mp4Header_data();
    void mp4Header();
    void mp4FromFfmpeg();
    void recordingDateSources();
    void sourceNames();

private:
    // Removed with everything in it when the test object goes.
    QTemporaryDir m_dir;
};

void TestImportNames::machineNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("machine");

    // A name without any letter or digit counts as machine-made, as there is nothing in it to
    // keep.
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("punctuation") << QStringLiteral(" -_ .") << true;
    QTest::newRow("phone image and timestamp") << QStringLiteral("IMG_20240502_140307") << true;
    QTest::newRow("pixel video") << QStringLiteral("PXL_20240502_140307123") << true;
    QTest::newRow("meeting tool GMT") << QStringLiteral("GMT20240502-120307_Recording_1920x1080") << true;
    QTest::newRow("new recording 12") << QStringLiteral("New Recording 12") << true;
    QTest::newRow("voice memo 3") << QStringLiteral("Voice Memo 3") << true;
    QTest::newRow("messenger voice note") << QStringLiteral("WhatsApp Audio 2024-05-02 at 14.03.07") << true;
    QTest::newRow("german default") << QStringLiteral("Neue Aufnahme 4") << true;
    QTest::newRow("japanese default") << QStringLiteral("新規録音 2") << true;
    QTest::newRow("version and resolution tags") << QStringLiteral("clip_v2_4k_720p") << true;
    // These rows and the last two mark the edge for letters joined to digits: "abc123def" and
    // "a123" are machine-made, while "q3" and "a1" are taken for a person's.
    QTest::newRow("three digits with letters") << QStringLiteral("abc123def") << true;
    QTest::newRow("letter and three digits") << QStringLiteral("a123") << true;
    QTest::newRow("short fragments") << QStringLiteral("ab 12 x") << true;
    QTest::newRow("person's title") << QStringLiteral("Team sync") << false;
    QTest::newRow("a name") << QStringLiteral("Anna") << false;
    // One ordinary word is enough: "Anna" makes the whole name a person's, despite the machine
    // word and the date around it.
    QTest::newRow("name among machine words") << QStringLiteral("Recording Anna 2024-05-02") << false;
    QTest::newRow("letter and two digits is human") << QStringLiteral("recording q3") << false;
    QTest::newRow("letter and one digit is human") << QStringLiteral("a1") << false;
}

void TestImportNames::machineNames()
{
    QFETCH(QString, name);
    QFETCH(bool, machine);
    QCOMPARE(FileTitle::isMachineName(name), machine);
}

void TestImportNames::fromFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDateTime>("expected");

    // The same digits give different moments in this row and the next: after "GMT" they are
    // 12:03:07 UTC, without it 12:03:07 in the local zone, which a QDateTime built without a zone
    // stands for.
    QTest::newRow("GMT stamp is UTC")
        << QStringLiteral("GMT20240502-120307_Recording")
        << QDateTime(QDate(2024, 5, 2), QTime(12, 3, 7), QTimeZone::UTC);
    QTest::newRow("same digits, second form is local")
        << QStringLiteral("20240502-120307") << QDateTime(QDate(2024, 5, 2), QTime(12, 3, 7));
    QTest::newRow("phone name") << QStringLiteral("IMG_20240502_140307")
                                << QDateTime(QDate(2024, 5, 2), QTime(14, 3, 7));
    // The word between date and time breaks the pattern, so no date comes out, while the next row,
    // with only a space there, is read.
    QTest::newRow("dotted time") << QStringLiteral("WhatsApp Audio 2024-05-02 at 14.03.07") << QDateTime();
    QTest::newRow("separated") << QStringLiteral("Call 2024-05-02 14.03.07")
                               << QDateTime(QDate(2024, 5, 2), QTime(14, 3, 7));
    // Only the first match of the second form counts, and here it is the stamp's
    // own invalid digits.
    QTest::newRow("invalid GMT date, first match only")
        << QStringLiteral("GMT20241399-120307 2023-01-02_03-04-05") << QDateTime();
    // Seven digits are too few for a stamp, so this one is passed over and the later date is
    // found. In the row before, eight digits fit the form, and their month 13 ends the search.
    QTest::newRow("short GMT stamp ignored")
        << QStringLiteral("GMT2024050-120307 2023-01-02_03-04-05")
        << QDateTime(QDate(2023, 1, 2), QTime(3, 4, 5));
    // Nine digits in a row are not a date with one digit too many: nothing is read from the middle
    // of them.
    QTest::newRow("digit before the year") << QStringLiteral("120240502_140307") << QDateTime();
    QTest::newRow("invalid month") << QStringLiteral("2024-13-02 14:03:07") << QDateTime();
    QTest::newRow("no date") << QStringLiteral("Team sync") << QDateTime();
}

void TestImportNames::fromFileName()
{
    QFETCH(QString, name);
    QFETCH(QDateTime, expected);
    const QDateTime got = ImportDate::fromFileName(name);
    // Validity is compared first, as the rows without a date have nothing more to check.
    QCOMPARE(got.isValid(), expected.isValid());
    if (expected.isValid()) {
        QCOMPARE(got, expected);
        // Equality of QDateTime looks at the moment only. On a machine set to UTC, a local result
        // would pass for a UTC one without this line.
        QCOMPARE(got.timeSpec(), expected.timeSpec());
    }
}

void TestImportNames::mp4Header_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QDateTime>("expected");

    const QDateTime when(QDate(2023, 6, 1), QTime(10, 0), QTimeZone::UTC);
    // The header counts from 1904, so the Unix time is moved forward: 1,685,613,600 becomes
    // 3,768,458,400, which still fits the 32 bits of version 0.
    const quint64 stamp = quint64(when.toSecsSinceEpoch()) + kMp4Epoch;
    // The length is given because the text holds zero bytes, at the first of which a plain C
    // string would end.
    const QByteArray ftyp = box("ftyp", QByteArray("isom\0\0\0\0isom", 12));

    QTest::newRow("version 0") << ftyp + box("moov", box("mvhd", mvhd(0, stamp))) << when;
    // The trak box comes before mvhd, so the reader has to step over it by its size to get to the
    // time.
    QTest::newRow("version 1, 64-bit sizes")
        << ftyp + box64("moov", box("trak", QByteArray(10, 'x')) + box64("mvhd", mvhd(1, stamp))) << when;
    QTest::newRow("creation time 0") << ftyp + box("moov", box("mvhd", mvhd(0, 0))) << QDateTime();
    // 1000 seconds after the start of 1904 is 00:16:40 on its first day, which must come out as no
    // date and not as a negative Unix time.
    QTest::newRow("before 1970") << ftyp + box("moov", box("mvhd", mvhd(0, 1000))) << QDateTime();
    // A size of 4 cannot even cover the 8 bytes of header, so it gives no way to the next box. The
    // sound moov behind it must not be found.
    QByteArray tooSmall(4, '\0');
    qToBigEndian<quint32>(4, reinterpret_cast<uchar *>(tooSmall.data()));
    QTest::newRow("box smaller than its header stops")
        << tooSmall + QByteArray("free", 4) + box("moov", box("mvhd", mvhd(0, stamp))) << QDateTime();
    QTest::newRow("not an mp4") << QByteArray("ID3\3\0\0\0\0\0\0 plain mp3 bytes") << QDateTime();
    // Two bytes end before the creation time starts, so there is nothing to read.
    QTest::newRow("truncated mvhd") << ftyp + box("moov", box("mvhd", QByteArray(2, '\0'))) << QDateTime();
}

void TestImportNames::mp4Header()
{
    QFETCH(QByteArray, data);
    QFETCH(QDateTime, expected);
    const QString path = m_dir.filePath(QStringLiteral("header.mp4"));
    QVERIFY(writeFile(path, data));
    QCOMPARE(ImportDate::mp4CreationTime(path), expected);
}

void TestImportNames::mp4FromFfmpeg()
{
    if (!TestSupport::haveTool(QStringLiteral("ffmpeg")))
        QSKIP("ffmpeg is not installed");
    const QString wav = m_dir.filePath(QStringLiteral("tone.wav"));
    const QString mp4 = m_dir.filePath(QStringLiteral("made by camera.m4a"));
    QVERIFY(TestSupport::makeTone(wav, 0.5));
    // The trailing Z makes the time UTC, so the expected value holds in any zone the test runs in.
    QVERIFY(TestSupport::ffmpegConvert(wav, mp4, {QStringLiteral("-c:a"), QStringLiteral("aac"),
                                                  QStringLiteral("-metadata"),
                                                  QStringLiteral("creation_time=2022-03-04T05:06:07Z")}));
    const QDateTime expected(QDate(2022, 3, 4), QTime(5, 6, 7), QTimeZone::UTC);
    QCOMPARE(ImportDate::mp4CreationTime(mp4), expected);
    // The file was made a moment ago, so its file times are plausible too; the header has to win
    // over them.
    const ImportDate::Result result = ImportDate::recordingDate(mp4, QDateTime::currentDateTime());
    QCOMPARE(result.source, ImportDate::Mp4Header);
    QCOMPARE(result.when, expected);
}

void TestImportNames::recordingDateSources()
{
    // A fixed "now" keeps the limits the same whenever the test runs. Only the file system's own
    // times still follow the real clock.
    const QDateTime now(QDate(2024, 6, 1), QTime(12, 0), QTimeZone::UTC);
    const QDateTime old(QDate(2024, 1, 10), QTime(9, 0), QTimeZone::UTC);

    // A header date beyond tomorrow is skipped; the name is tried next.
    const quint64 future = quint64(now.addDays(3).toSecsSinceEpoch()) + kMp4Epoch;
    const QString named = m_dir.filePath(QStringLiteral("Call 2024-05-02 14-03-07.m4a"));
    QVERIFY(writeFile(named, box("moov", box("mvhd", mvhd(0, future)))));
    ImportDate::Result result = ImportDate::recordingDate(named, now);
    QCOMPARE(result.source, ImportDate::FileName);
    // The name carries no zone, so the expected time is local, unlike the UTC times around it.
    QCOMPARE(result.when, QDateTime(QDate(2024, 5, 2), QTime(14, 3, 7)));

    // A name date before 2001 is skipped; the file times decide.
    const QString ancient = m_dir.filePath(QStringLiteral("Tape 1999-12-31 23-59-59.wav"));
    // Four bytes without any MP4 box, so the header gives no date and the name is next.
    QVERIFY(writeFile(ancient, QByteArray("RIFF")));
    {
        QFile file(ancient);
        // Setting a file time needs the file open, and this mode leaves its content alone. The
        // block closes it before the date is read.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    result = ImportDate::recordingDate(ancient, now);
    QCOMPARE(result.source, ImportDate::FileTimes);
    // The birth time, when the file system keeps one, is today's: after "now" plus
    // a day, so only the modification time counts.
    QCOMPARE(result.when, old);

    // Nothing plausible: every file time lies after "now" plus a day.
    const QDateTime longAgo(QDate(2002, 1, 1), QTime(0, 0), QTimeZone::UTC);
    // With "now" in 2002, the modification time of 2024 lies in the future, and the name's 1999 is
    // still too early.
    result = ImportDate::recordingDate(ancient, longAgo);
    QCOMPARE(result.source, ImportDate::None);
    QVERIFY(!result.when.isValid());

    // Both limits belong to the range: the first second of 2001 UTC and exactly one day after
    // "now" pass, while one second further out on either side fails. An invalid date fails too.
    QVERIFY(ImportDate::isPlausibleRecordingDate(QDateTime(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::UTC), now));
    QVERIFY(!ImportDate::isPlausibleRecordingDate(QDateTime(QDate(2000, 12, 31), QTime(23, 59, 59), QTimeZone::UTC), now));
    QVERIFY(ImportDate::isPlausibleRecordingDate(now.addDays(1), now));
    QVERIFY(!ImportDate::isPlausibleRecordingDate(now.addDays(1).addSecs(1), now));
    QVERIFY(!ImportDate::isPlausibleRecordingDate(QDateTime(), now));
}

void TestImportNames::sourceNames()
{
    QCOMPARE(ImportDate::sourceName(ImportDate::None), QStringLiteral("import time"));
    QCOMPARE(ImportDate::sourceName(ImportDate::Mp4Header), QStringLiteral("mp4 header"));
    QCOMPARE(ImportDate::sourceName(ImportDate::FileName), QStringLiteral("file name"));
    QCOMPARE(ImportDate::sourceName(ImportDate::FileTimes), QStringLiteral("file times"));
    // A value outside the four above gets the same text as None.
    QCOMPARE(ImportDate::sourceName(static_cast<ImportDate::Source>(7)), QStringLiteral("import time"));
}

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestImportNames)
#include "tst_importnames.moc"
