#include <QTemporaryDir>
#include <QtTest>

#include "Qml/ReviewText.h"
#include "Storage/TextExporter.h"
#include "Utils/ModelMarkdown.h"

// Titles and model text of any length take time in proportion to their length.
// The inputs are large enough that a pass per character (or per bracket) would
// run for minutes and fail on the test's time limit; done in one pass they take
// well under a second.
class TestBoundedText : public QObject
{
    Q_OBJECT

private slots:
    // A suffix of 250 to 260 bytes leaves no room for the title: the name still
    // comes back, with at least one character of it.
    void exportNameWithLongSuffix_data()
    {
        QTest::addColumn<int>("suffixBytes");
        for (int n = 250; n <= 260; ++n)
            QTest::addRow("%d bytes", n) << n;
    }

    void exportNameWithLongSuffix()
    {
        QFETCH(int, suffixBytes);
        const QString suffix(suffixBytes, u's');
        for (const QString &title : {QString(300, u'a'), QString::fromUtf8("😀").repeated(80)}) {
            const QString name = ReviewText::exportFileName(title, suffix);
            QVERIFY(name.endsWith(u'.' + suffix));
            QVERIFY(name.size() > suffix.size() + 1);
            QVERIFY2(name.at(0) == title.at(0), qPrintable(name.left(8)));
            QVERIFY(!name.at(name.size() - suffix.size() - 2).isHighSurrogate());
        }
    }

    // A title of 262,144 characters (words, two-, three- and four-byte letters) is
    // cut for the file name and written whole by every export format.
    void longTitle_data()
    {
        QTest::addColumn<QString>("format");
        for (const char *format : {"txt", "md", "docx", "pdf"})
            QTest::newRow(format) << QString::fromLatin1(format);
    }

    void longTitle()
    {
        QFETCH(QString, format);
        const QString unit = QString::fromUtf8("Quarterly plan é 会議 😀 ");
        QString title = unit.repeated(262144 / unit.size() + 1);
        title.truncate(262144);

        const QString name = ReviewText::exportFileName(title, format);
        QVERIFY(name.toUtf8().size() <= 255);
        QVERIFY(name.startsWith(QStringLiteral("Quarterly plan")));

        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        using Writer = bool (*)(const QString &, const QString &, const QString &, const QString &, const QString &,
                                const QString &);
        const QHash<QString, Writer> writers{{QStringLiteral("txt"), &TextExporter::doExportTxt},
                                             {QStringLiteral("md"), &TextExporter::doExportMd},
                                             {QStringLiteral("docx"), &TextExporter::doExportDocx},
                                             {QStringLiteral("pdf"), &TextExporter::doExportPdf}};
        QVERIFY(writers.value(format)(path, title, QStringLiteral("14.12.2026"), QStringLiteral("Summary text"),
                                      QStringLiteral("Transcript text"), QString()));
        QVERIFY(QFileInfo(path).size() > 0);
    }

    // Model text built to defeat a naive scan: images nested a quarter of a million
    // deep, and forms that open over and over and never close.
    void withoutImagesOnHugeInput_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QString>("shown");
        const int n = 1 << 18;
        QTest::newRow("nested images") << QStringLiteral("![").repeated(n) + u'a' + QStringLiteral("](x)").repeated(n)
                                       << QStringLiteral("a");
        const QString unclosed = QStringLiteral("![").repeated(4 * n);
        QTest::newRow("never closed") << unclosed << unclosed;
        const QString shortcut = QStringLiteral("![a]").repeated(n);
        QTest::newRow("no address") << shortcut << shortcut;
        const QString open = QStringLiteral("![a](").repeated(n);
        QTest::newRow("address never closed") << open << open;
        QTest::newRow("nested, addresses never closed")
            << QStringLiteral("![").repeated(n) + QStringLiteral("](").repeated(n)
            << QStringLiteral("![").repeated(n) + QStringLiteral("](").repeated(n);
        QTest::newRow("many images") << QStringLiteral("x ![a](b) ").repeated(n) << QStringLiteral("x a ").repeated(n);
    }

    void withoutImagesOnHugeInput()
    {
        QFETCH(QString, markdown);
        QFETCH(QString, shown);
        QCOMPARE(ModelMarkdown::withoutImages(markdown), shown);
    }
};

QTEST_MAIN(TestBoundedText)
#include "tst_boundedtext.moc"
