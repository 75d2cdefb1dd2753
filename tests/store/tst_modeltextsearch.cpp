#include "StoreFixture.h"

#include "Utils/TextSanitize.h"
#include "tests/support/HostileModelText.h"

#include <QStringList>

namespace {

// Words a hostile text shows or hides, searched for one by one.
const QStringList kWords = {QStringLiteral("hidden"), QStringLiteral("secretA"), QStringLiteral("plan"),
                            QStringLiteral("never"), QStringLiteral("reasoning"), QStringLiteral("invoice")};

// Whether each search finds `soiled` exactly when it finds `kept`, the same texts stored
// clean; the queries that do not, in *differ.
bool searchesAgree(RecordingManager *store, int soiled, int kept, const QStringList &queries, QStringList *differ)
{
    for (const QString &query : queries) {
        bool fullText = false;
        const QList<int> ids = store->searchRecordingIds(query, 50, &fullText);
        if (ids.contains(soiled) != ids.contains(kept))
            differ->append(query + (fullText ? QStringLiteral(" by the index") : QStringLiteral(" by the scan")));
        const QList<int> chat = store->searchRecordingIdsAny({query}, 50, 0);
        if (chat.contains(soiled) != chat.contains(kept))
            differ->append(query + QStringLiteral(" for the chat"));
    }
    return differ->isEmpty();
}

} // namespace

// The search finds a recording by the summary and the title a model wrote as they are
// shown: the index holds their clean text, whatever was stored, and a library indexed by
// an earlier version has its index made anew once.
class TestModelTextSearch : public QObject
{
    Q_OBJECT

private slots:
    // Each hostile text stored as a recording's summary and as the title the model wrote,
    // beside a recording holding the same texts clean: the index holds the clean texts,
    // and every word finds both or neither, by the index, by the scan of the texts while
    // the index is made anew, and for a chat question.
    void indexHoldsTheTextAsShown_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("clean");
        QTest::addColumn<QString>("word");
        for (const HostileModelText::Case &c : HostileModelText::cases())
            QTest::newRow(c.name) << c.raw << c.clean << c.word;
    }
    void indexHoldsTheTextAsShown()
    {
        QFETCH(QString, raw);
        QFETCH(QString, clean);
        QFETCH(QString, word);
        StoreFixture f;
        QVERIFY(f.ok());
        RecordingManager *store = f.store.get();
        const int soiled = store->addRecording(QStringLiteral("Recording"), f.touch(QStringLiteral("a.flac")), 3, true);
        const int kept = store->addRecording(QStringLiteral("Recording"), f.touch(QStringLiteral("b.flac")), 3, true);
        QVERIFY(soiled > 0 && kept > 0);
        QVERIFY(store->setGeneratedTitle(soiled, raw));
        QVERIFY(store->updateSummary(soiled, raw));
        QVERIFY(store->setGeneratedTitle(kept, clean));
        QVERIFY(store->updateSummary(kept, clean));

        const QString stored = f.value(QStringLiteral("SELECT summary FROM recordings WHERE id = ?"), {soiled}).toString();
        QCOMPARE(f.value(QStringLiteral("SELECT c2 FROM recordings_fts_content WHERE id = ?"), {soiled}).toString(),
                 TextSanitize::cleanModelText(stored));
        QCOMPARE(f.value(QStringLiteral("SELECT c0 FROM recordings_fts_content WHERE id = ?"), {soiled}).toString(),
                 clean);

        const QStringList queries = QStringList{word} + kWords;
        QStringList differ;
        QVERIFY2(searchesAgree(store, soiled, kept, queries, &differ), qPrintable(differ.join(u',')));
        bool fullText = false;
        QVERIFY(store->searchRecordingIds(word, 50, &fullText).contains(soiled));
        QVERIFY(fullText);

        // While the index is made anew, the searches scan the texts as the index holds them.
        DatabaseManager::markSearchIndexDamaged(f.db(), QStringLiteral("a test"));
        QVERIFY(store->searchScansTexts());
        QVERIFY2(searchesAgree(store, soiled, kept, queries, &differ), qPrintable(differ.join(u',')));
        QVERIFY(store->searchRecordingIds(word, 50, &fullText).contains(soiled));
        QVERIFY(!fullText);
    }

    // A library whose index an earlier version filled with a summary and a title as the
    // model wrote them: its next start marks the index, the repair makes it anew with the
    // clean texts, the searches that scanned meanwhile and the ones by the index after it
    // find no word of a thinking block, and the start after that makes nothing anew.
    void olderLibraryIndexMadeAnewOnce()
    {
        StoreFixture f;
        QVERIFY(f.ok());
        QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM search_index_rebuild")).toInt(), 0);
        RecordingManager *store = f.store.get();
        const QString raw = QStringLiteral("<think>a <think>b</think> secretA </think>Answer: budget");
        const int soiled = store->addRecording(QStringLiteral("Recording"), f.touch(QStringLiteral("a.flac")), 3, true);
        const int kept = store->addRecording(QStringLiteral("Recording"), f.touch(QStringLiteral("b.flac")), 3, true);
        QVERIFY(store->setGeneratedTitle(soiled, QStringLiteral("<think>harbour</think>Weekly")));
        QVERIFY(store->updateSummary(soiled, raw));
        QVERIFY(store->setGeneratedTitle(kept, QStringLiteral("Weekly")));
        QVERIFY(store->updateSummary(kept, TextSanitize::cleanModelText(raw)));
        // As an earlier version indexed them.
        QVERIFY(f.exec(QStringLiteral("DELETE FROM recordings_fts")));
        QVERIFY(f.exec(QStringLiteral(
            "INSERT INTO recordings_fts(rowid, title, transcript, summary) SELECT id, title, "
            "COALESCE(NULLIF(edited_transcription, ''), transcription, ''), COALESCE(summary, '') FROM recordings")));
        QVERIFY(f.exec(QStringLiteral("PRAGMA user_version = 12")));
        bool fullText = false;
        QCOMPARE(store->searchRecordingIds(QStringLiteral("secretA"), 10, &fullText), QList<int>{soiled});

        f.reopen();
        QVERIFY(!DatabaseManager::s_ftsAvailable);
        QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM search_index_rebuild")).toInt(), 1);
        const QStringList queries = {QStringLiteral("secretA"), QStringLiteral("harbour"), QStringLiteral("budget"),
                                     QStringLiteral("weekly")};
        QStringList differ;
        QVERIFY2(searchesAgree(f.store.get(), soiled, kept, queries, &differ), qPrintable(differ.join(u',')));

        QVERIFY(f.repairIndex());
        QVERIFY(DatabaseManager::s_ftsAvailable);
        QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM search_index_rebuild")).toInt(), 0);
        QVERIFY2(searchesAgree(f.store.get(), soiled, kept, queries, &differ), qPrintable(differ.join(u',')));
        QCOMPARE(f.store->searchRecordingIds(QStringLiteral("secretA"), 10, &fullText), QList<int>());
        QVERIFY(fullText);

        f.reopen();
        QVERIFY(DatabaseManager::s_ftsAvailable);
        QCOMPARE(f.value(QStringLiteral("SELECT COUNT(*) FROM search_index_rebuild")).toInt(), 0);
        QCOMPARE(f.value(QStringLiteral("PRAGMA user_version")).toInt(), DatabaseManager::SCHEMA_VERSION);
    }
};

QTEST_MAIN(TestModelTextSearch)
#include "tst_modeltextsearch.moc"
