#include "Qml/ReviewText.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/Recording.h"
#include "Storage/RecordingManager.h"
#include "Storage/RecordingModel.h"
#include "Storage/TextExporter.h"
#include "Utils/ModelMarkdown.h"
#include "tests/support/HostileModelText.h"
#include "tests/support/ReviewLibrary.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QByteArray exportedTxt(const QString &path, const QString &summary)
{
    TextExporter exporter;
    QSignalSpy finished(&exporter, &TextExporter::exportFinished);
    exporter.exportToTxt(path, QStringLiteral("Weekly"), QStringLiteral("2024-01-01"), summary,
                         QStringLiteral("We start."), QString());
    if (!finished.wait(30000) || !finished.first().first().toBool())
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A summary a library kept from before the model's text was cleaned, against the same
// summary kept clean: each hostile text is shown, searched and exported as its clean
// text in every place that reads a stored summary.
class TestModelText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerQSQLCipherDriver(); }

    void storedSummaryInEveryPlace_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("clean");
        QTest::addColumn<QString>("word");
        for (const HostileModelText::Case &c : HostileModelText::cases())
            QTest::newRow(c.name) << c.raw << c.clean << c.word;
    }
    void storedSummaryInEveryPlace()
    {
        QFETCH(QString, raw);
        QFETCH(QString, clean);
        QFETCH(QString, word);

        // Shown: the display filter and the rich text the panel draws.
        QCOMPARE(ModelMarkdown::withoutImages(raw), ModelMarkdown::withoutImages(clean));
        QCOMPARE(ModelMarkdown::toSafeHtml(raw), ModelMarkdown::toSafeHtml(clean));

        // Searched: the passage of a word of the clean text, by the index and by cutting
        // the texts, and no passage of a word only the hidden text holds.
        QTemporaryDir dir;
        ReviewLibrary library(dir.filePath(QStringLiteral("shots")), nullptr);
        RecordingManager *store = library.recordingManager();
        const int soiled = library.add({{"title", "Alpha"}, {"transcript", "We start."}, {"summary", raw}});
        const int kept = library.add({{"title", "Beta"}, {"transcript", "We start."}, {"summary", clean}});
        QVERIFY(soiled > 0 && kept > 0);
        // Read as the review screen and the chat read a recording.
        const std::unique_ptr<Recording> recording(store->getRecording(soiled));
        QVERIFY(recording);
        QCOMPARE(recording->summary(), clean);
        for (const QString &query : {word, QStringLiteral("hidden"), QStringLiteral("plan")}) {
            for (const bool fullText : {true, false}) {
                const QHash<int, RecordingManager::SearchHit> hits = store->searchHits(query, {soiled, kept}, fullText);
                const RecordingManager::SearchHit a = hits.value(soiled);
                const RecordingManager::SearchHit b = hits.value(kept);
                const QByteArray where = (query + (fullText ? " by the index" : " cut from the texts")).toUtf8();
                QVERIFY2(a.field == b.field && a.snippet == b.snippet,
                         where + ": " + a.snippet.toUtf8() + " against " + b.snippet.toUtf8());
                if (query == word)
                    QCOMPARE(a.field, QStringLiteral("summary"));
            }
        }

        // Exported: the file is the one of the clean summary, byte for byte.
        const QByteArray exported = exportedTxt(dir.filePath(QStringLiteral("soiled.txt")), raw);
        QVERIFY(!exported.isEmpty());
        QCOMPARE(exported, exportedTxt(dir.filePath(QStringLiteral("kept.txt")), clean));
    }

    // A title the model wrote before its text was cleaned is shown as its clean text in
    // every place that reads a stored title: a recording as the review screen, the
    // window, the chat and the export read it, the library's list and its sort, and the
    // passages a search cuts. A title the user typed is shown as typed.
    void storedTitleInEveryPlace_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("generated");
        QTest::addColumn<QString>("shown");
        for (const HostileModelText::TitleCase &c : HostileModelText::titleCases())
            QTest::newRow(qPrintable(c.name)) << c.stored << c.generated << c.shown;
    }
    void storedTitleInEveryPlace()
    {
        QFETCH(QString, stored);
        QFETCH(bool, generated);
        QFETCH(QString, shown);

        QTemporaryDir dir;
        ReviewLibrary library(dir.filePath(QStringLiteral("shots")), nullptr);
        RecordingManager *store = library.recordingManager();
        const int id = library.add({{"title", stored}, {"titleGenerated", generated}, {"transcript", "We start."}});
        QVERIFY(id > 0);
        QCOMPARE(library.storedTitle(id), stored);
        QCOMPARE(store->isTitleGenerated(id), generated);

        const std::unique_ptr<Recording> recording(store->getRecording(id));
        QVERIFY(recording);
        QCOMPARE(recording->title(), shown);
        const QList<Recording *> all = store->getAllRecordings();
        QCOMPARE(all.size(), 1);
        QCOMPARE(all.first()->title(), shown);
        qDeleteAll(all);

        RecordingModel model(store);
        model.refresh();
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.data(model.index(0, 0), RecordingModel::TitleRole).toString(), shown);

        // Passages cut from the texts (while the index is repaired) are those of the
        // title as it is shown.
        const int twin = library.add({{"title", shown}, {"transcript", "We start."}});
        QVERIFY(twin > 0);
        for (const QString &query : {QStringLiteral("hidden"), QStringLiteral("plan"), QStringLiteral("rest")}) {
            const QHash<int, RecordingManager::SearchHit> hits = store->searchHits(query, {id, twin}, false);
            const RecordingManager::SearchHit a = hits.value(id);
            const RecordingManager::SearchHit b = hits.value(twin);
            QVERIFY2(a.field == b.field && a.snippet == b.snippet,
                     qPrintable(query + ": " + a.field + " " + a.snippet + " against " + b.field + " " + b.snippet));
        }
    }

    // A title the model wrote that cleans to nothing (an earlier version kept one of only
    // thinking) shows as the program's own title of a recording, "Recording" and when it
    // was made, wherever a recording and the list show it; the user's title stays as typed.
    void titleOfNothingButThinking_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("generated");
        QTest::addColumn<bool>("placeholder");
        QTest::newRow("a block") << QStringLiteral("<think>Budget talk</think>") << true << true;
        QTest::newRow("a block and blanks") << QStringLiteral(" \n[Start thinking]x[End thinking]  ") << true << true;
        QTest::newRow("a block never closed") << QStringLiteral("<think>Title: Budget") << true << true;
        QTest::newRow("hidden characters only") << QStringLiteral("\u202E\u200B") << true << true;
        QTest::newRow("the user's") << QStringLiteral("<think>Budget talk</think>") << false << false;
    }
    void titleOfNothingButThinking()
    {
        QFETCH(QString, stored);
        QFETCH(bool, generated);
        QFETCH(bool, placeholder);
        QTemporaryDir dir;
        ReviewLibrary library(dir.filePath(QStringLiteral("shots")), nullptr);
        RecordingManager *store = library.recordingManager();
        const int id = library.add({{"title", stored}, {"titleGenerated", generated}, {"transcript", "We start."}});
        QVERIFY(id > 0);
        const std::unique_ptr<Recording> recording(store->getRecording(id));
        QVERIFY(recording && recording->createdAt().isValid());
        const QString shown = placeholder ? QStringLiteral("Recording - ")
                                                + recording->createdAt().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                          : stored;
        QCOMPARE(recording->title(), shown);
        RecordingModel model(store);
        model.refresh();
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.data(model.index(0, 0), RecordingModel::TitleRole).toString(), shown);
    }

    // A summary that cleans to nothing (an earlier version kept one of only thinking) is
    // no summary where a recording is read: the review offers to write one, where it
    // showed an empty summary without a way to another.
    void summaryOfNothingButThinking_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("a block") << QStringLiteral("<think>Budget talk</think>");
        QTest::newRow("a block and blanks") << QStringLiteral(" \n[Start thinking]x[End thinking]  ");
        QTest::newRow("a block never closed") << QStringLiteral("<think>## Summary\nBudget");
        QTest::newRow("hidden characters only") << QStringLiteral("\u202E\u200B\uFEFF");
    }
    void summaryOfNothingButThinking()
    {
        QFETCH(QString, stored);
        QTemporaryDir dir;
        ReviewLibrary library(dir.filePath(QStringLiteral("shots")), nullptr);
        const int id = library.add({{"title", "Weekly"}, {"transcript", "We start."}, {"summary", stored}});
        QVERIFY(id > 0);
        const std::unique_ptr<Recording> recording(library.recordingManager()->getRecording(id));
        QVERIFY(recording);
        QVERIFY2(!recording->hasSummary(), qPrintable(recording->summary()));
    }

    // An export's file name keeps no character that draws nothing, whoever wrote the
    // title: a right-to-left override shows the rest of a name reversed, so that
    // "Invoice\u202Efdp.exe" reads "Invoiceexe.pdf".
    void exportNameWithoutHiddenCharacters_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("override") << QStringLiteral("Invoice\u202Efdp.exe") << QStringLiteral("Invoicefdp.exe.pdf");
        QTest::newRow("isolates and marks") << QStringLiteral("\u2067Q3\u2069 \u200Fplan\u200E\u061C")
                                            << QStringLiteral("Q3 plan.pdf");
        QTest::newRow("zero width and tags") << QStringLiteral("\uFEFFWeek\u200Bly\u2060") + QString::fromUcs4(U"\U000E0001\U000E0041")
                                             << QStringLiteral("Weekly.pdf");
        QTest::newRow("joiners stay") << QStringLiteral("\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645 \U0001F469\u200D\U0001F4BB")
                                      << QStringLiteral("\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645 \U0001F469\u200D\U0001F4BB.pdf");
        QTest::newRow("nothing else") << QStringLiteral("\u202E\u200B") << QStringLiteral("Recording.pdf");
        QTest::newRow("joiners alone") << QStringLiteral("\u200D\u200C\u200D") << QStringLiteral("Recording.pdf");
        QTest::newRow("joiners, dots and blanks") << QStringLiteral("\u200D. \u200C.\u202E") << QStringLiteral("Recording.pdf");
    }
    void exportNameWithoutHiddenCharacters()
    {
        QFETCH(QString, title);
        QFETCH(QString, name);
        QCOMPARE(ReviewText::exportFileName(title, QStringLiteral("pdf")), name);
    }
};

QTEST_MAIN(TestModelText)
#include "tst_model_text.moc"
