// The recording store's searches: by the index, by scanning and by LIKE, their passages,
// ranking and prefixes, the page cache and read-ahead, the list's index and chat look-ups.

#include "RecordingStoreTest.h"

void TestRecordingStore::search_data()
{
    QTest::addColumn<bool>("fts");
    QTest::newRow("full text") << true;
    QTest::newRow("scan of the texts") << false;
}

void TestRecordingStore::search()
{
    QFETCH(bool, fts);
    StoreFixture f;
    QVERIFY(f.ok());
    DatabaseManager::s_ftsAvailable = fts;

    const int budget = f.store->addRecording(QStringLiteral("Quarterly budget review"), f.touch(QStringLiteral("a.flac")), 3,
                                             false, QDateTime(QDate(2024, 1, 1), QTime(9, 0)));
    const int eight = f.store->addRecording(QStringLiteral("Eight"), f.touch(QStringLiteral("b.flac")), 3, false,
                                            QDateTime(QDate(2024, 2, 1), QTime(9, 0)));
    QVERIFY(f.store->updateTranscription(eight, QStringLiteral("one two three four five six seven eight")));
    const int edited = f.store->addRecording(QStringLiteral("Edited"), f.touch(QStringLiteral("c.flac")), 3, false,
                                             QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    QVERIFY(f.store->updateTranscription(edited, QStringLiteral("generated wording only")));
    QVERIFY(f.store->updateEditedTranscription(edited, QStringLiteral("corrected wording instead")));
    const int cafe = f.store->addRecording(QStringLiteral("Caf\u00e9 visit"), f.touch(QStringLiteral("d.flac")), 3);
    QVERIFY(f.store->updateSummary(cafe, QStringLiteral("We met at the caf\u00e9.")));

    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("budget"))), QList<int>{budget});
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("?! ..."))), QList<int>());
    // Nine words: only the first eight are searched for.
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("one two three four five six seven eight nine"))),
             QList<int>{eight});
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("one nine"))), QList<int>());
    // The edited transcript replaces the generated one.
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("corrected"))), QList<int>{edited});
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("generated"))), QList<int>());
    QVERIFY(f.store->clearEditedTranscription(edited));
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("generated"))), QList<int>{edited});

    // Only the last term matches as a prefix, by the index and by the scan.
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("budg"))), QList<int>{budget});
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("budg review"))), QList<int>());
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("budget rev"))), QList<int>{budget});
    // Accents fold both ways.
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("cafe"))), QList<int>{cafe});
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("caf\u00e9"))), QList<int>{cafe});
    // Limits, and a change of the text reaches the index.
    QCOMPARE(f.store->searchRecordings(QStringLiteral("e"), 1).size(), 1);
    QVERIFY(f.store->updateRecording(budget, QStringLiteral("Renamed")));
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("quarterly"))), QList<int>());
}

void TestRecordingStore::searchSnippets()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const QString transcript = QStringLiteral("We opened the meeting. Then the marketing budget was discussed at length, "
                                              "with many numbers and a long argument about the plans for next year.");
    const int id = f.store->addRecording(QStringLiteral("Weekly"), f.touch(QStringLiteral("a.flac")), 3);
    QVERIFY(f.store->updateTranscription(id, transcript));
    QVERIFY(f.store->updateSummary(id, QStringLiteral("Budget talk")));
    const int titled = f.store->addRecording(QStringLiteral("Budget"), f.touch(QStringLiteral("b.flac")), 3, false,
                                             QDateTime::currentDateTime().addDays(1));

    struct Case { bool fts; int id; QString field; QString snippet; };
    const QString e = QStringLiteral("\u2026");
    const QList<Case> cases = {
        {true, titled, QStringLiteral("title"), QStringLiteral("[Budget]")},
        {true, id, QStringLiteral("transcript"),
         e + QStringLiteral("Then the marketing [budget] was discussed at length, with many numbers and") + e},
        {false, titled, QStringLiteral("title"), QStringLiteral("[Budget]")},
        {false, id, QStringLiteral("transcript"),
         QStringLiteral("We opened the meeting. Then the marketing [budget] was discussed at length, with many "
                        "numbers and a long argum") + e},
    };
    for (const Case &c : cases) {
        DatabaseManager::s_ftsAvailable = c.fts;
        const QVariantList hits = f.store->searchRecordings(QStringLiteral("budget"));
        QVariantMap hit;
        for (const QVariant &h : hits) {
            if (h.toMap().value(QStringLiteral("id")).toInt() == c.id)
                hit = h.toMap();
        }
        QVERIFY2(!hit.isEmpty(), qPrintable(QStringLiteral("fts=%1 id=%2").arg(c.fts).arg(c.id)));
        QCOMPARE(hit.value(QStringLiteral("field")).toString(), c.field);
        QCOMPARE(hit.value(QStringLiteral("snippet")).toString(), c.snippet);
    }
    // The scan's hits come in the index's order.
    DatabaseManager::s_ftsAvailable = true;
    const QList<int> ranked = hitIds(f.store->searchRecordings(QStringLiteral("budget")));
    QCOMPARE(ranked.size(), 2);
    DatabaseManager::s_ftsAvailable = false;
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("budget"))), ranked);
}

void TestRecordingStore::searchLikeEscapes()
{
    StoreFixture f;
    QVERIFY(f.ok());
    DatabaseManager::s_ftsAvailable = false;
    const int percent = f.store->addRecording(QStringLiteral("Growth 50%"), f.touch(QStringLiteral("a.flac")), 3);
    const int plain = f.store->addRecording(QStringLiteral("Growth 500 units"), f.touch(QStringLiteral("b.flac")), 3);
    const int underscore = f.store->addRecording(QStringLiteral("file_name"), f.touch(QStringLiteral("c.flac")), 3);
    const int other = f.store->addRecording(QStringLiteral("filexname"), f.touch(QStringLiteral("d.flac")), 3);
    Q_UNUSED(other);
    // The scan cuts words as the index does: "%" and "_" are no part of a word.
    QCOMPARE(hitIds(f.store->searchRecordings(QStringLiteral("50%"))).size(), 2);
    QList<int> any = f.store->searchRecordingIdsAny({QStringLiteral("50%")}, 10, 0);
    std::sort(any.begin(), any.end());
    QCOMPARE(any, (QList<int>{percent, plain}));
    QCOMPARE(f.store->searchRecordingIdsAny({QStringLiteral("e_n")}, 10, 0), QList<int>());
    QCOMPARE(f.store->searchRecordingIdsAny({QStringLiteral("file_name")}, 10, 0), QList<int>{underscore});
}

// While the index is marked, the searches scan the texts and cut them into words by the
// index's own rules: accents, letter case and other scripts fold as the index folds
// them, the last term is a prefix and every term is needed, and the hits come in the
// index's order. The search box's scan runs on a thread of its own, and its hits reach
// the library view as the index's do.
void TestRecordingStore::scanFindsWhatTheIndexFinds()
{
    StoreFixture f;
    QVERIFY(f.ok());
    struct Row { QString title; QString transcript; QString summary; };
    const QList<Row> rows = {
        {QStringLiteral("Caf\u00e9 in Z\u00fcrich"), QStringLiteral("Wir trafen uns im Caf\u00e9 am See."), QString()},
        {QStringLiteral("\u041f\u041b\u0410\u041d \u043d\u0430 \u043d\u0435\u0434\u0435\u043b\u044e"),
         QStringLiteral("\u041e\u0431\u0441\u0443\u0434\u0438\u043b\u0438 \u043f\u043b\u0430\u043d \u0438 "
                        "\u0431\u044e\u0434\u0436\u0435\u0442."),
         QStringLiteral("\u041f\u043b\u0430\u043d \u0443\u0442\u0432\u0435\u0440\u0436\u0434\u0451\u043d")},
        {QStringLiteral("Budget review"), QStringLiteral("The CAFE budget for ZURICH was discussed. Na\u00efve numbers."),
         QStringLiteral("Budget talk, cafe plans")},
        {QStringLiteral("Notes"), QStringLiteral("Cr\u00e8me br\u00fbl\u00e9e at the cafeteria; r\u00e9sum\u00e9 of the plans"),
         QStringLiteral("Sm\u00f6rg\u00e5sbord")},
        {QStringLiteral("Mixed"), QStringLiteral("\u00c9COLE and ecole and Ecole, caf\u00e9 caf\u00e9"),
         QStringLiteral("zurich zurich")},
        {QStringLiteral("\u6771\u4eac meeting"), QStringLiteral("\u4f1a\u8b70 about Tokyo"), QString()},
        {QStringLiteral("Plain"), QStringLiteral("nothing to see here"), QString()},
    };
    for (const Row &row : rows) {
        const int id = f.store->addRecording(row.title, f.touch(row.title.left(4) + QStringLiteral(".flac")), 3);
        QVERIFY(f.store->updateTranscription(id, row.transcript));
        if (!row.summary.isEmpty())
            QVERIFY(f.store->updateSummary(id, row.summary));
    }
    const QStringList queries = {
        QStringLiteral("cafe"), QStringLiteral("CAF\u00c9"), QStringLiteral("Caf\u00e9"), QStringLiteral("zurich"),
        QStringLiteral("Z\u00dcRICH"), QStringLiteral("z\u00fcr"),
        QStringLiteral("\u043f\u043b\u0430\u043d"), QStringLiteral("\u041f\u041b\u0410\u041d"),
        QStringLiteral("\u0431\u044e\u0434\u0436"), QStringLiteral("\u043f\u043b\u0430\u043d \u0431\u044e\u0434\u0436\u0435\u0442"),
        QStringLiteral("creme brulee"), QStringLiteral("resume"), QStringLiteral("naive"), QStringLiteral("ecole"),
        QStringLiteral("cafe budget"), QStringLiteral("budget caf"), QStringLiteral("caf budget"),
        QStringLiteral("smorgasbord"), QStringLiteral("\u6771\u4eac"), QStringLiteral("plan"), QStringLiteral("see"),
    };
    struct Found { QList<int> every; QList<int> any; QString snippet; };
    const auto searchAll = [&](bool expectFullText) {
        QList<Found> found;
        for (const QString &query : queries) {
            bool fullText = !expectFullText;
            Found one;
            one.every = f.store->searchRecordingIds(query, 50, &fullText);
            if (fullText != expectFullText)
                qWarning() << "not searched as expected:" << query;
            one.any = f.store->searchRecordingIdsAny(SearchQuery::terms(query), 50, 0);
            found.append(one);
        }
        return found;
    };
    const QList<Found> byIndex = searchAll(true);
    DatabaseManager::markSearchIndexDamaged(f.db(), QStringLiteral("a failed index write"));
    QVERIFY(!DatabaseManager::s_ftsAvailable);
    const QList<Found> byScan = searchAll(false);
    for (qsizetype i = 0; i < queries.size(); ++i) {
        QVERIFY2(byScan.at(i).every == byIndex.at(i).every, qPrintable(queries.at(i)));
        const auto text = [](const QList<int> &ids) {
            QStringList out;
            for (int id : ids)
                out << QString::number(id);
            return out.join(u' ');
        };
        QVERIFY2(byScan.at(i).any == byIndex.at(i).any,
                 qPrintable(queries.at(i) + u": " + text(byScan.at(i).any) + u" / " + text(byIndex.at(i).any)));
    }
    // The cases differ: most find something, not all find the same.
    QCOMPARE(byScan.at(0).every.size(), 4);
    QCOMPARE(byScan.at(3).every.size(), 3);
    QCOMPARE(byScan.at(6).every.size(), 1);
    QCOMPARE(byScan.at(16).every.size(), 0);
    // The passage marks the word as written.
    const QVariantList hits = f.store->searchRecordings(QStringLiteral("zurich"));
    QStringList snippets;
    for (const QVariant &hit : hits)
        snippets << hit.toMap().value(QStringLiteral("snippet")).toString();
    QVERIFY2(snippets.contains(QStringLiteral("Caf\u00e9 in [Z\u00fcrich]")), qPrintable(snippets.join(u'|')));

    // The search box's scan: delivered later, on this thread, with the same hits.
    QVERIFY(f.repairIndex()); // only gives the store the library; the mark holds in this run
    QVERIFY(!DatabaseManager::s_ftsAvailable);
    QVERIFY(f.store->searchScansTexts());
    QSignalSpy scanned(f.store.get(), &RecordingManager::searchScanned);
    const int request = f.store->scanSearch(QStringLiteral("zurich"), 500);
    QCOMPARE(scanned.count(), 0);
    QVERIFY(scanned.wait(30000));
    QCOMPARE(scanned.first().at(0).toInt(), request);
    QCOMPARE(scanned.first().at(1).value<QList<int>>(), byIndex.at(3).every);

    RecordingModel model(f.store.get());
    RecordingProxyModel view;
    view.setSourceModel(&model);
    view.setRecordingManager(f.store.get());
    view.setSearchText(QStringLiteral("zurich"));
    QTRY_COMPARE_WITH_TIMEOUT(view.rowCount(), 3, 30000);
    QSet<int> shown;
    for (int row = 0; row < view.rowCount(); ++row)
        shown.insert(view.index(row).data(RecordingModel::IdRole).toInt());
    QCOMPARE(shown, QSet<int>(byIndex.at(3).every.cbegin(), byIndex.at(3).every.cend()));
}

// A word typed as the title spells it finds the title, by the index and by the scan
// alike: the query folds as the index folds its texts ("İ" stays one letter where
// lower-casing makes "i" and a combining dot, "ẞ" is "ß", a final "ς" is "σ").
void TestRecordingStore::searchFoldsAsTheIndex()
{
    StoreFixture f;
    QVERIFY(f.ok());
    struct Case { QString title; QStringList queries; };
    const QList<Case> cases = {
        {QStringLiteral("İstanbul trip"), {QStringLiteral("İstanbul"), QStringLiteral("İSTANBUL trip"),
                                           QStringLiteral("istanbul"), QStringLiteral("İst")}},
        {QStringLiteral("Straße plan"), {QStringLiteral("Straße"), QStringLiteral("STRAẞE"), QStringLiteral("plan straß")}},
        {QStringLiteral("Οδυσσέας notes"), {QStringLiteral("Οδυσσέας"), QStringLiteral("ΟΔΥΣΣΈΑΣ"),
                                            QStringLiteral("notes οδυσσέας")}},
    };
    QList<int> ids;
    for (const Case &c : cases)
        ids << f.store->addRecording(c.title, f.touch(QString::number(ids.size()) + QStringLiteral(".flac")), 3);
    f.store->addRecording(QStringLiteral("stanbul i"), f.touch(QStringLiteral("decoy.flac")), 3);
    for (const bool fts : {true, false}) {
        DatabaseManager::s_ftsAvailable = fts;
        for (qsizetype i = 0; i < cases.size(); ++i) {
            for (const QString &query : cases.at(i).queries) {
                const QByteArray what = (query + (fts ? u" (index)" : u" (scan)")).toUtf8();
                bool fullText = !fts;
                QVERIFY2(f.store->searchRecordingIds(query, 50, &fullText) == QList<int>{ids.at(i)}, what);
                QCOMPARE(fullText, fts);
                QVERIFY2(f.store->searchRecordingIdsAny(SearchQuery::terms(query), 50, 0).contains(ids.at(i)), what);
            }
        }
    }
}

// For texts that fit the head copy, hits, their order, fields and snippets are what
// FTS5's snippet() over the whole row gives.
void TestRecordingStore::searchSnippetsAsFts5Gives()
{
    StoreFixture f;
    QVERIFY(f.ok());
    DatabaseManager::s_ftsAvailable = true;
    struct Row { QString title; QString transcript; QString edited; QString summary; };
    const QList<Row> rows = {
        {QStringLiteral("Budget review"), QStringLiteral("We opened. The budget was discussed: numbers and plans."),
         QString(), QStringLiteral("Budget talk and review of plans")},
        {QStringLiteral("Weekly"), QStringLiteral("Caf\u00e9 visit, then the review of the marketing budget. Long argument "
                                                  "about reviews, revisions and the budget for next year's plans."),
         QString(), QStringLiteral("Short.")},
        {QStringLiteral("Edited one"), QStringLiteral("generated words about budget"),
         QStringLiteral("Hand corrected words: the budget and the review."), QString()},
        {QStringLiteral("Summary only"), QStringLiteral("Nothing relevant here at all."), QString(),
         QStringLiteral("In the end the budget review was postponed. Plans follow.")},
        {QStringLiteral("\u4f1a\u8bae budget"), QStringLiteral("\u9884\u7b97 \u4f1a\u8bae\u7eaa\u8981 review and "
                                                              "\u65e5\u672c\u8a9e text"), QString(), QString()},
        {QStringLiteral("Split"), QStringLiteral("Revision of everything."), QString(),
         QStringLiteral("The budget only here.")},
    };
    for (const Row &row : rows) {
        const int id = f.store->addRecording(row.title, f.touch(row.title + QStringLiteral(".flac")), 3);
        QVERIFY(id > 0);
        QVERIFY(f.store->updateTranscription(id, row.transcript));
        if (!row.edited.isEmpty())
            QVERIFY(f.store->updateEditedTranscription(id, row.edited));
        if (!row.summary.isEmpty())
            QVERIFY(f.store->updateSummary(id, row.summary));
    }
    for (const QString &text : {QStringLiteral("budget"), QStringLiteral("budget rev"), QStringLiteral("cafe"),
                                QStringLiteral("review"), QStringLiteral("plans budget"), QStringLiteral("\u4f1a\u8bae"),
                                QStringLiteral("revision budget"), QStringLiteral("nothing")}) {
        for (int limit : {500, 2}) {
            const QVariantList want = referenceHits(f.db(), text, limit);
            QVERIFY2(!want.isEmpty(), qPrintable(text));
            QCOMPARE(f.store->searchRecordings(text, limit), want);
        }
    }
}

// Transcripts of an hour: each hit's passage is the one FTS5's snippet() chooses over the
// whole text, wherever in it the best window lies; the ranking is untouched.
void TestRecordingStore::searchLongTranscripts()
{
    StoreFixture f;
    QVERIFY(f.ok());
    DatabaseManager::s_ftsAvailable = true;
    const QString e = QStringLiteral("\u2026");
    const int early = f.store->addRecording(QStringLiteral("Early"), f.touch(QStringLiteral("a.flac")), 3);
    QVERIFY(f.store->updateTranscription(early, QStringLiteral("Welcome. The zeppelin budget comes first. ")
                                                    + longText(8000)));
    const int late = f.store->addRecording(QStringLiteral("Late"), f.touch(QStringLiteral("b.flac")), 3);
    QVERIFY(f.store->updateTranscription(late, longText(8000) + QStringLiteral(" Finally the zeppelin landed. Done.")));
    QVERIFY(f.store->updateSummary(late, QStringLiteral("A zeppelin story.")));
    const int titled = f.store->addRecording(QStringLiteral("Zeppelin day"), f.touch(QStringLiteral("c.flac")), 3);
    QVERIFY(f.store->updateTranscription(titled, longText(8000)));
    const int edited = f.store->addRecording(QStringLiteral("Edited"), f.touch(QStringLiteral("d.flac")), 3);
    QVERIFY(f.store->updateTranscription(edited, longText(8000)));
    QVERIFY(f.store->updateEditedTranscription(edited, QStringLiteral("A zeppelin, corrected. ") + longText(8000)));
    const int summarised = f.store->addRecording(QStringLiteral("Summed up"), f.touch(QStringLiteral("e.flac")), 3);
    QVERIFY(f.store->updateTranscription(summarised, longText(8000)));
    QVERIFY(f.store->updateSummary(summarised, QStringLiteral("We saw a zeppelin, in short.")));
    // The best window lies past the first few kilobytes: both words in one sentence.
    const int both = f.store->addRecording(QStringLiteral("Plans"), f.touch(QStringLiteral("f.flac")), 3);
    QVERIFY(f.store->updateTranscription(both, QStringLiteral("Welcome. The zeppelin budget comes first. ")
                                                   + longText(500) + QStringLiteral(". Then the budget review was done. ")
                                                   + longText(500, QStringLiteral("talk: budget, later. "))));
    // Text beyond ASCII goes through FTS5's tokenizer.
    const int accented = f.store->addRecording(QStringLiteral("Caf\u00e9"), f.touch(QStringLiteral("g.flac")), 3);
    QVERIFY(f.store->updateTranscription(accented, longText(700, QStringLiteral("Caf\u00e9 na\u00efve r\u00e9sum\u00e9: the "))
                                                       + QStringLiteral(" zeppelin \u00fcber alles. Zeppelin budget review. ")
                                                       + longText(700)));

    for (const QString &text : {QStringLiteral("zeppelin"), QStringLiteral("budget review"), QStringLiteral("zeppelin budget rev"),
                                QStringLiteral("budget"), QStringLiteral("cafe"), QStringLiteral("the"),
                                QStringLiteral("review zeppelin")}) {
        const QVariantList want = referenceHits(f.db(), text, 500);
        QVERIFY2(!want.isEmpty(), qPrintable(text));
        QCOMPARE(f.store->searchRecordings(text, 500), want);
        QCOMPARE(f.store->searchRecordings(text, 2), referenceHits(f.db(), text, 2));
    }
    const auto passage = [&](const QString &text, int id) {
        for (const QVariant &hit : f.store->searchRecordings(text, 500)) {
            if (hit.toMap().value(QStringLiteral("id")).toInt() == id)
                return hit.toMap().value(QStringLiteral("snippet")).toString();
        }
        return QString();
    };
    QCOMPARE(passage(QStringLiteral("budget review"), both),
             e + QStringLiteral("Then the [budget] [review] was done. talk: [budget], later. talk: [budget], later") + e);
    QCOMPARE(passage(QStringLiteral("zeppelin"), early),
             e + QStringLiteral("The [zeppelin] budget comes first. and then we went on with the") + e);
    QCOMPARE(passage(QStringLiteral("zeppelin"), late), e + QStringLiteral("Finally the [zeppelin] landed. Done."));
    QCOMPARE(passage(QStringLiteral("zeppelin"), titled), QStringLiteral("[Zeppelin] day"));
    QCOMPARE(passage(QStringLiteral("zeppelin"), summarised), QStringLiteral("We saw a [zeppelin], in short."));
    // Repeated searches reuse the window copy without carrying rows over.
    QCOMPARE(f.store->searchRecordings(QStringLiteral("landed"), 500).size(), 1);
}

// A last term that begins indexed words is searched as those words: one as itself,
// several as alternatives (only while the grouped ranking is there); with none the
// search has no hits. Either way the hits, their order, fields and passages are FTS5's
// own for the prefix query, also when a word a prefix begins belongs to a deleted
// recording only.
void TestRecordingStore::searchPrefixAsWords()
{
    StoreFixture f;
    QVERIFY(f.ok());
    DatabaseManager::s_ftsAvailable = true;
    QVERIFY(DatabaseManager::s_ftsRankInstalled);
    const QStringList texts = {
        QStringLiteral("Budget review of the caf\u00e9 chain"), QStringLiteral("budget reviews and revenue"),
        QStringLiteral("Revenue first, budget later"), QStringLiteral("No word of money here"),
        QStringLiteral("The revolution of the budget"),
    };
    QList<int> ids;
    for (const QString &text : texts) {
        const int id = f.store->addRecording(QStringLiteral("Talk %1").arg(ids.size()), f.touch(QStringLiteral("%1.flac").arg(ids.size())), 3);
        QVERIFY(id > 0);
        QVERIFY(f.store->updateTranscription(id, text));
        ids.append(id);
    }
    QVERIFY(f.store->deleteRecording(ids.last()));

    struct Case { const char *text; int maxWords; const char *match; const char *words; };
    const Case cases[] = {
        {"budget revenu", FtsPrefix::MaxWords, "\"budget\" \"revenue\"", ""},
        {"caf", FtsPrefix::MaxWords, "\"cafe\"", ""}, // the index keeps the word without its accent
        {"Caf\u00c9", FtsPrefix::MaxWords, "\"cafe\"", ""},
        {"budget revi", FtsPrefix::MaxWords, "\"budget\" AND (\"review\" OR \"reviews\")", "0 1 1"},
        {"budget revi", 1, "\"budget\" \"revi\"*", ""}, // without the grouped ranking
        {"of re", FtsPrefix::MaxWords, nullptr, nullptr},
        {"re", 2, "\"re\"*", ""},
        {"revo", FtsPrefix::MaxWords, nullptr, nullptr}, // only in the deleted recording
        {"zeppelin", FtsPrefix::MaxWords, nullptr, nullptr},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const FtsPrefix::Search search = FtsPrefix::narrow(f.db(), SearchQuery::terms(text), c.maxWords);
        if (c.match) {
            QCOMPARE(search.match, QString::fromUtf8(c.match));
            QCOMPARE(search.words, QString::fromUtf8(c.words));
        }
        if (text == QLatin1StringView("zeppelin"))
            QVERIFY(search.none);
        for (int limit : {500, 2}) {
            const QVariantList want = referenceHits(f.db(), text, limit);
            QVERIFY(!search.none || want.isEmpty());
            QCOMPARE(f.store->searchRecordings(text, limit), want);
        }
    }
}

int cacheSize(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    return query.exec(QStringLiteral("PRAGMA cache_size")) && query.next() ? query.value(0).toInt() : 0;
}

// The bytes the connection's page cache holds.
qint64 cacheUsed(const QSqlDatabase &db)
{
    int used = 0;
    int highest = 0;
    sqlite3_db_status(db.driver()->handle().value<sqlite3 *>(), SQLITE_DBSTATUS_CACHE_USED, &used, &highest, 0);
    return used;
}

// The list read at start-up leaves SQLite's page cache at its default size, which an
// idle window's memory pays for; the first search (library or chat lookup) widens it.
void TestRecordingStore::pageCacheGrowsWithTheFirstSearch()
{
    const int wide = -DatabaseManager::PAGE_CACHE_KIB;
    for (bool chat : {false, true}) {
        StoreFixture f;
        QVERIFY(f.ok());
        DatabaseManager::s_ftsAvailable = true;
        QVERIFY(f.seedLibrary(20, 50));
        QCOMPARE(f.store->getAllRecordings().size(), 20);
        QVERIFY(cacheSize(f.db()) != wide);
        if (chat)
            f.store->searchRecordingIdsAny({QStringLiteral("the")}, 10, 0);
        else
            f.store->searchRecordings(QStringLiteral("the"), 10);
        QCOMPARE(cacheSize(f.db()), wide);
    }
}

// The search's page cache lasts as long as the searching: a short while after the last
// search (library or chat lookup) the connection's cache is back at the size it opened
// with, its pages handed back, and a list read after it keeps no more pages than the
// same read before any search, where the wide cache kept the list's pages too, each a
// new page of memory faulted in, and an idle window kept them for good. The next search
// typed readies its cache anew and answers as before.
void TestRecordingStore::pageCacheLetGoAfterSearching()
{
    const int wide = -DatabaseManager::PAGE_CACHE_KIB;
    const int open = -DatabaseManager::OPEN_PAGE_CACHE_KIB;
    // What the cache it opens with holds, each page with its own bookkeeping (some 2.4 MB).
    const qint64 openBytes = qint64(DatabaseManager::OPEN_PAGE_CACHE_KIB) * 1024 * 3 / 2;
    for (bool chat : {false, true}) {
        StoreFixture f;
        QVERIFY(f.ok());
        DatabaseManager::s_ftsAvailable = true;
        // The list reads some 8.7 MB of pages (what a wide cache keeps of it), more than
        // three times what that cache holds.
        QVERIFY(f.seedLibrary(40000, 20));
        QCOMPARE(cacheSize(f.db()), open);
        QCOMPARE(f.store->listRows().size(), 40000);
        const qint64 listed = cacheUsed(f.db());
        QVERIFY2(listed <= openBytes, qPrintable(QString::number(listed)));

        const QString text = QStringLiteral("budget re");
        if (chat) {
            QVERIFY(!f.store->searchRecordingIdsAny(SearchQuery::terms(text), 10, 0).isEmpty());
        } else {
            f.store->prepareSearch(text);
            QVERIFY(!f.store->searchRecordings(text, 500).isEmpty());
        }
        QCOMPARE(cacheSize(f.db()), wide);
        QTRY_COMPARE_WITH_TIMEOUT(cacheSize(f.db()), open, 30000);
        QVERIFY2(cacheUsed(f.db()) <= openBytes, qPrintable(QString::number(cacheUsed(f.db()))));

        QCOMPARE(f.store->listRows().size(), 40000);
        QVERIFY2(cacheUsed(f.db()) <= openBytes,
                 qPrintable(QStringLiteral("%1 bytes after the list, %2 before any search").arg(cacheUsed(f.db())).arg(listed)));

        for (qsizetype length = 1; length <= text.size(); ++length)
            f.store->prepareSearch(text.left(length));
        QCOMPARE(f.store->searchRecordings(text, 500), referenceHits(f.db(), text, 500));
        QCOMPARE(cacheSize(f.db()), wide);
    }
}

// What the search box has the store read ahead at each key changes no search: typed key
// by key, every search returns what FTS5 alone gives, on a plain library and on one
// encrypted on its next open (a new connection), and while the index is being made
// anew the texts are scanned as they are without it.
// Statements of the connection that are part way through; a reader between its turns
// must leave none, or writers and the search would meet its read.
int busyStatements(sqlite3 *handle)
{
    int busy = 0;
    for (sqlite3_stmt *statement = sqlite3_next_stmt(handle, nullptr); statement;
         statement = sqlite3_next_stmt(handle, statement))
        busy += sqlite3_stmt_busy(statement) ? 1 : 0;
    return busy;
}

qint64 cacheMisses(sqlite3 *handle)
{
    int misses = 0;
    int highest = 0;
    sqlite3_db_status(handle, SQLITE_DBSTATUS_CACHE_MISS, &misses, &highest, 0);
    return misses;
}

void TestRecordingStore::searchPagesReadWhileTyping()
{
    StoreFixture f;
    QVERIFY(f.ok());
    DatabaseManager::s_ftsAvailable = true;
    QVERIFY(f.seedLibrary(150, 1500));
    // Encrypted, every page the search reads is decrypted as it is read.
    f.reopen(QStringLiteral("page reader key"));
    sqlite3 *handle = f.db().driver()->handle().value<sqlite3 *>();
    QVERIFY(handle);
    SearchPageReader reader(f.db().connectionName(), qint64(DatabaseManager::PAGE_CACHE_KIB) * 1024);
    // A search whose every page was read ahead reads nothing from the file; one with a
    // term of several words, which the reader leaves alone, still answers.
    const struct
    {
        QString text;
        bool readWhole;
    } searches[] = {{QStringLiteral("budget re"), true},          {QStringLiteral("timeline budget"), true},
                    {QStringLiteral("zeppelin"), true},           {QStringLiteral("nothingindexed re"), true},
                    {QStringLiteral("Caf\u00c9 \"quo"), false}, {QStringLiteral("co-op budget"), false}};
    for (const auto &[text, readWhole] : searches) {
        reader.reset();
        QVERIFY(sqlite3_db_release_memory(handle) == SQLITE_OK);
        const QStringList terms = SearchQuery::terms(text);
        reader.read(terms);
        QTRY_VERIFY_WITH_TIMEOUT(!reader.reading(), 30000);
        const qint64 before = cacheMisses(handle);
        bool fullText = false;
        const QList<int> ids = f.store->searchRecordingIds(text, 500, &fullText);
        const qint64 missed = cacheMisses(handle) - before;
        QVERIFY(fullText);
        QCOMPARE(ids, hitIds(referenceHits(f.db(), text, 500)));
        QVERIFY2(!readWhole || missed == 0, qPrintable(QStringLiteral("%1: %2 pages").arg(text).arg(missed)));
    }

    // A store change between the reader's turns commits, and the search sees it.
    const QString typed = QStringLiteral("zeppelin budget re");
    QVERIFY(f.store->searchRecordings(typed, 500).isEmpty());
    reader.reset();
    QVERIFY(sqlite3_db_release_memory(handle) == SQLITE_OK);
    reader.read(SearchQuery::terms(typed));
    bool renamed = false;
    while (reader.reading()) {
        QCoreApplication::processEvents();
        QCOMPARE(busyStatements(handle), 0);
        if (!renamed)
            renamed = f.store->updateRecording(7, QStringLiteral("Zeppelin budget review"));
    }
    QVERIFY(renamed);
    const QVariantList hits = f.store->searchRecordings(typed, 500);
    QCOMPARE(hits, referenceHits(f.db(), typed, 500));
    QCOMPARE(hitIds(hits), QList<int>{7});
}

// What the search box has the store run ahead while it waits: typed key by key and given
// the time between keys, the search and the passages of its first hits read nothing when
// it comes, and answer what FTS5 alone gives; a change between, by the store or by
// another connection, is seen by the search as if nothing had run ahead.
void TestRecordingStore::searchRunAheadWhileTyping()
{
    StoreFixture f;
    QVERIFY(f.ok());
    DatabaseManager::s_ftsAvailable = true;
    QVERIFY(f.seedLibrary(80, 300));
    sqlite3 *handle = f.db().driver()->handle().value<sqlite3 *>();
    QVERIFY(handle);
    const auto typed = [&f](const QString &text) {
        for (qsizetype length = 1; length <= text.size(); ++length)
            f.store->prepareSearch(text.left(length), 500);
        return QTest::qWaitFor([&] { return f.store->searchedAhead(text, 500).has_value(); }, 30000);
    };
    const auto passages = [](const QVariantList &hits, const QList<int> &ids) {
        QHash<int, RecordingManager::SearchHit> wanted;
        for (const QVariant &hit : hits) {
            const QVariantMap map = hit.toMap();
            if (ids.contains(map.value(QStringLiteral("id")).toInt()))
                wanted.insert(map.value(QStringLiteral("id")).toInt(),
                              {map.value(QStringLiteral("field")).toString(), map.value(QStringLiteral("snippet")).toString()});
        }
        return wanted;
    };
    const auto same = [](const QHash<int, RecordingManager::SearchHit> &a, const QHash<int, RecordingManager::SearchHit> &b) {
        if (a.size() != b.size())
            return false;
        for (auto it = a.cbegin(); it != a.cend(); ++it) {
            if (!b.contains(it.key()) || b[it.key()].field != it->field || b[it.key()].snippet != it->snippet)
                return false;
        }
        return true;
    };
    StatementLog log(handle);
    for (const QString &text : {QStringLiteral("budget re"), QStringLiteral("zeppelin"), QStringLiteral("timeline")}) {
        QVERIFY2(typed(text), qPrintable(text));
        const QVariantList reference = referenceHits(f.db(), text, 500);
        const QList<int> first = hitIds(reference).mid(0, 6);
        f.store->prepareSearchHits(text, first);
        log.take();
        bool fullText = false;
        QCOMPARE(f.store->searchRecordingIds(text, 500, &fullText), hitIds(reference));
        QVERIFY(fullText);
        const QHash<int, RecordingManager::SearchHit> hits = f.store->searchHits(text, first, true);
        QCOMPARE(log.take(), QStringList());
        QVERIFY2(same(hits, passages(reference, first)), qPrintable(text));
    }

    // Changes between the search run ahead and the search: a recording renamed by the
    // store, then one changed behind its back by a connection of its own.
    const QString text = QStringLiteral("zeppelin");
    QVERIFY(typed(text));
    QVERIFY(!hitIds(referenceHits(f.db(), text, 500)).contains(3));
    QVERIFY(f.store->updateRecording(3, QStringLiteral("Zeppelin hangar")));
    bool fullText = false;
    QList<int> ids = f.store->searchRecordingIds(text, 500, &fullText);
    QCOMPARE(ids, hitIds(referenceHits(f.db(), text, 500)));
    QVERIFY(ids.contains(3));
    QVERIFY(typed(text));
    f.store->prepareSearchHits(text, ids.mid(0, 6));
    // A recording the word was not in.
    const int changed = f.value(QStringLiteral("SELECT max(rowid) FROM recordings_fts")).toInt();
    QVERIFY(changed != 3 && !ids.contains(changed));
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLCIPHER"), QStringLiteral("behind"));
        other.setDatabaseName(f.libraryDir + QStringLiteral("/.tolvan.sqlite3"));
        QVERIFY(other.open());
        QSqlQuery query(other);
        QVERIFY(query.exec(QStringLiteral("UPDATE recordings_fts SET transcript = 'a zeppelin over the field' "
                                          "WHERE rowid = %1").arg(changed)));
        QCOMPARE(query.numRowsAffected(), 1);
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("behind"));
    QVERIFY(!f.store->searchedAhead(text, 500));
    const QVariantList reference = referenceHits(f.db(), text, 500);
    QCOMPARE(f.store->searchRecordingIds(text, 500, &fullText), hitIds(reference));
    QVERIFY(hitIds(reference).contains(changed));
    QVERIFY(same(f.store->searchHits(text, hitIds(reference), true), passages(reference, hitIds(reference))));
    QVERIFY(f.store->searchHits(text, {changed}, true).value(changed).snippet.contains(QStringLiteral("over the field")));
}

void TestRecordingStore::searchReadAheadAsTyped()
{
    StoreFixture f;
    QVERIFY(f.ok());
    DatabaseManager::s_ftsAvailable = true;
    QVERIFY(f.seedLibrary(60, 300));
    const auto typed = [&f](const QString &text) {
        for (qsizetype length = 1; length <= text.size(); ++length)
            f.store->prepareSearch(text.left(length));
        return f.store->searchRecordings(text, 500);
    };
    const QStringList texts = {QStringLiteral("budget rev"), QStringLiteral("zeppelin"), QStringLiteral("timeline budget re"),
                               QStringLiteral("Caf\u00c9 \"quo"), QStringLiteral("?! ..."), QStringLiteral("budget revie")};
    for (const bool encrypted : {false, true}) {
        if (encrypted) {
            f.reopen(QStringLiteral("read-ahead key"));
            QFile file(f.libraryDir + QStringLiteral("/.tolvan.sqlite3"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(!file.read(16).startsWith("SQLite format 3"));
        }
        for (const QString &text : texts) {
            const QVariantList hits = typed(text);
            QCOMPARE(hits, referenceHits(f.db(), text, 500));
            QVERIFY(!text.contains(QLatin1StringView("budget")) || !hits.isEmpty());
        }
    }
    // While the index cannot answer, the search scans the texts, typed or not.
    DatabaseManager::s_ftsAvailable = false;
    const QVariantList scanned = f.store->searchRecordings(QStringLiteral("budget rev"), 500);
    QVERIFY(!scanned.isEmpty());
    QCOMPARE(typed(QStringLiteral("budget rev")), scanned);
    restoreFts();
}

// The store ranks with its own function; over a library of varied lengths, column hits,
// prefixes and edited transcripts, every score equals bm25()'s and every search returns
// the ids in bm25()'s order, ties included.
void TestRecordingStore::searchRanksAsBm25()
{
    StoreFixture f;
    QVERIFY(f.ok());
    QVERIFY2(DatabaseManager::s_ftsRankInstalled, "the rank function installs on the library connection");
    QVERIFY(f.seedLibrary(300, 120));
    QRandomGenerator random(5);
    const int folder = f.store->createFolder(QStringLiteral("Work"));
    int damaged = 0;
    for (int i = 0; i < 40; ++i) {
        const int id = f.store->addRecording(TestSupport::seededText(random, 1 + i % 5),
                                             f.touch(QStringLiteral("x%1.flac").arg(i)), 3);
        QVERIFY(id > 0);
        // Lengths from a few words to an hour; some rows edited, some in a folder, a few
        // with a rare word.
        QVERIFY(f.store->updateTranscription(id, TestSupport::seededText(random, (i * 397) % 9000 + 3)
                                                     + (i % 9 == 0 ? QStringLiteral(" zeppelin") : QString())));
        if (i % 3 == 0)
            QVERIFY(f.store->updateSummary(id, TestSupport::seededText(random, 1 + i % 40)));
        if (i % 7 == 0)
            QVERIFY(f.store->updateEditedTranscription(id, TestSupport::seededText(random, 50 + i)));
        if (i % 4 == 0)
            QVERIFY(f.store->setRecordingFolder(id, folder));
        if (i == 36)
            damaged = id;
    }
    // A damaged row size of three nine-byte varints, whose sum passes any integer's
    // range (FTS5 reads each as 32 bits): the row is ranked as bm25() ranks it.
    QVERIFY(f.exec(QStringLiteral("UPDATE recordings_fts_docsize SET sz = ? WHERE id = ?"),
                   {nineByteVarint(0x6000000000000000ULL).repeated(3), damaged}));

    QSqlQuery scores(f.db());
    scores.prepare(QStringLiteral("SELECT rowid, bm25(recordings_fts, 5.0, 1.0, 2.0), %1 FROM recordings_fts "
                                  "WHERE recordings_fts MATCH ?")
                       .arg(FtsRank::expression(true, QStringLiteral("recordings_fts"), QStringLiteral("5.0, 1.0, 2.0"))));
    QSqlQuery order(f.db());
    order.prepare(QStringLiteral("SELECT rowid FROM recordings_fts WHERE recordings_fts MATCH ? "
                                 "ORDER BY bm25(recordings_fts, 5.0, 1.0, 2.0) LIMIT ?"));
    struct Case { const char *text; bool any; int limit; };
    const Case cases[] = {
        {"timeline", false, 500}, {"timeline", false, 7},  {"budget rev", false, 500}, {"we the", false, 50},
        {"zeppelin", false, 500}, {"infra", false, 500},   {"budget review zeppelin", true, 500},
        {"sales week", true, 7},  {"re", false, 500},      {"budget re", false, 500}, {"s", false, 40},
        {"the p", false, 500},
    };
    for (const Case &c : cases) {
        const QStringList terms = SearchQuery::terms(QString::fromLatin1(c.text));
        const QString match = c.any ? SearchQuery::ftsAnyExpression(terms) : SearchQuery::ftsExpression(terms);
        scores.bindValue(0, match);
        QVERIFY2(scores.exec(), qPrintable(scores.lastError().text()));
        int rows = 0;
        while (scores.next()) {
            ++rows;
            QVERIFY2(scores.value(1).toDouble() == scores.value(2).toDouble(),
                     qPrintable(QStringLiteral("%1, row %2: %3 against %4")
                                    .arg(QLatin1StringView(c.text), scores.value(0).toString())
                                    .arg(scores.value(1).toDouble(), 0, 'g', 17)
                                    .arg(scores.value(2).toDouble(), 0, 'g', 17)));
        }
        QVERIFY2(rows > 0, c.text);
        // Where the prefix becomes several words, their grouped scores are the prefix's.
        const FtsPrefix::Search search = FtsPrefix::narrow(f.db(), terms, FtsPrefix::MaxWords);
        if (!c.any && !search.words.isEmpty()) {
            QHash<qint64, double> want;
            scores.bindValue(0, match);
            QVERIFY(scores.exec());
            while (scores.next())
                want.insert(scores.value(0).toLongLong(), scores.value(1).toDouble());
            QSqlQuery grouped(f.db());
            grouped.prepare(QStringLiteral("SELECT rowid, %1 FROM recordings_fts WHERE recordings_fts MATCH ?")
                                .arg(FtsRank::wordsExpression(QStringLiteral("recordings_fts"), search.words,
                                                              QStringLiteral("5.0, 1.0, 2.0"))));
            grouped.addBindValue(search.match);
            QVERIFY2(grouped.exec(), qPrintable(grouped.lastError().text()));
            QHash<qint64, double> got;
            while (grouped.next())
                got.insert(grouped.value(0).toLongLong(), grouped.value(1).toDouble());
            QVERIFY2(got == want, c.text);
        }

        order.bindValue(0, match);
        order.bindValue(1, c.limit);
        QVERIFY(order.exec());
        QList<int> want;
        while (order.next())
            want.append(order.value(0).toInt());
        bool fullText = false;
        const QList<int> got = c.any ? f.store->searchRecordingIdsAny(terms, c.limit, 0)
                                     : f.store->searchRecordingIds(QString::fromLatin1(c.text), c.limit, &fullText);
        QVERIFY(c.any || fullText);
        QCOMPARE(got, want);
        // Counted in one pass over the rows with any of the words, as the store searches.
        if (!c.any) {
            QVERIFY2(!search.anyMatch.isEmpty(), c.text);
            QList<int> best;
            QString error;
            QVERIFY2(FtsRank::best(f.db(), QStringLiteral("recordings_fts"), search.anyMatch, search.anyWords,
                                   QStringLiteral("5.0, 1.0, 2.0"), c.limit, &best, &error),
                     qPrintable(error));
            QCOMPARE(best, want);
        }
    }
    // Within a folder too.
    const QStringList terms = {QStringLiteral("budget"), QStringLiteral("zeppelin")};
    const QList<int> inFolder = f.store->searchRecordingIdsAny(terms, 500, folder);
    QVERIFY(!inFolder.isEmpty());
    QSqlQuery folderOrder(f.db());
    folderOrder.prepare(QStringLiteral("SELECT rowid FROM recordings_fts WHERE recordings_fts MATCH ? AND rowid IN "
                                       "(SELECT id FROM recordings WHERE folder_id = ?) "
                                       "ORDER BY bm25(recordings_fts, 5.0, 1.0, 2.0) LIMIT 500"));
    folderOrder.addBindValue(SearchQuery::ftsAnyExpression(terms));
    folderOrder.addBindValue(folder);
    QVERIFY(folderOrder.exec());
    QList<int> want;
    while (folderOrder.next())
        want.append(folderOrder.value(0).toInt());
    QCOMPARE(inFolder, want);
}

// The list is answered from its index: no long text is read past its preview.
void TestRecordingStore::listReadsItsIndex()
{
    StoreFixture f;
    QVERIFY(f.ok());
    const auto checkPlan = [&f] {
        QSqlQuery plan(f.db());
        QVERIFY(plan.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + RecordingManager::listStatement()));
        QString details;
        while (plan.next())
            details += plan.value(3).toString() + u'\n';
        QVERIFY2(details.contains(QStringLiteral("COVERING INDEX ") + QLatin1StringView(DatabaseManager::LIST_INDEX_NAME)),
                 qPrintable(details));
        QVERIFY2(!details.contains(QStringLiteral("TEMP B-TREE")), qPrintable(details));
    };
    checkPlan();
    if (QTest::currentTestFailed())
        return;

    // A list index of other columns, as an older version made it, is made anew on open.
    const QString index = QLatin1StringView(DatabaseManager::LIST_INDEX_NAME);
    QVERIFY(f.exec(QStringLiteral("DROP INDEX %1").arg(index)));
    QVERIFY(f.exec(QStringLiteral("CREATE INDEX %1 ON recordings(created_at, title, substr(transcription, 1, 400))").arg(index)));
    f.store.reset();
    f.database = std::make_unique<DatabaseManager>();
    QVERIFY(f.database->init(f.libraryDir + QStringLiteral("/.tolvan.sqlite3"), QString()));
    QVERIFY(f.value(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = ?"), {index})
                .toString()
                .contains(QLatin1StringView(DatabaseManager::LIST_INDEX_COLUMNS)));
    checkPlan();
}

void TestRecordingStore::chatLookups_data()
{
    QTest::addColumn<bool>("fts");
    QTest::newRow("full text") << true;
    QTest::newRow("scan of the texts") << false;
}

void TestRecordingStore::chatLookups()
{
    QFETCH(bool, fts);
    StoreFixture f;
    QVERIFY(f.ok());
    DatabaseManager::s_ftsAvailable = fts;
    const int folder = f.store->createFolder(QStringLiteral("Work"));
    const int both = f.store->addRecording(QStringLiteral("Budget and hiring"), f.touch(QStringLiteral("a.flac")), 3,
                                           false, QDateTime(QDate(2024, 1, 1), QTime(9, 0)));
    const int one = f.store->addRecording(QStringLiteral("Hiring only"), f.touch(QStringLiteral("b.flac")), 3, false,
                                          QDateTime(QDate(2024, 2, 1), QTime(9, 0)));
    const int none = f.store->addRecording(QStringLiteral("Nothing"), f.touch(QStringLiteral("c.flac")), 3, false,
                                           QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    QVERIFY(f.store->setRecordingFolder(one, folder));
    QVERIFY(f.store->updateTranscription(both, QStringLiteral("t")));
    QVERIFY(f.store->updateTranscription(none, QStringLiteral("t")));
    QVERIFY(f.store->updateEditedTranscription(one, QStringLiteral("edited only")));

    QList<int> ids = f.store->searchRecordingIdsAny({QStringLiteral("budget"), QStringLiteral("hiring")}, 7, 0);
    if (fts)
        QCOMPARE((QSet<int>(ids.begin(), ids.end())), (QSet<int>{both, one}));
    else
        QCOMPARE(ids, (QList<int>{both, one}));
    QCOMPARE(f.store->searchRecordingIdsAny({QStringLiteral("budget"), QStringLiteral("hiring")}, 7, folder), QList<int>{one});
    QCOMPARE(f.store->searchRecordingIdsAny({QStringLiteral("budget"), QStringLiteral("hiring")}, 7, -1).size(), 2);
    QVERIFY(f.store->searchRecordingIdsAny({}, 7, 0).isEmpty());
    QCOMPARE(f.store->recentTranscribedIds(6, 0), (QList<int>{none, both}));
    QCOMPARE(f.store->recentTranscribedIds(1, 0), QList<int>{none});
    QVERIFY(f.store->recentTranscribedIds(6, folder).isEmpty());
}
