/*
 * Checks the library list model against a real store: the cases build a StoreFixture, create a
 * RecordingModel on its store and compare the model's roles and signals with what the library
 * holds. The model gathers store signals and applies them on a later turn of the event loop, so
 * cases that depend on them wait, while cases that call refresh() look at the result at once.
 * Signal spies are attached after the set-up, so they count only the change under test. Some cases
 * write with plain SQL, which raises no store signal, and then emit one themselves or refresh.
 */
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include "Storage/Recording.h"
#include "Storage/RecordingModel.h"
#include "tests/store/StoreFixture.h"

// The library list model over a real library database.
class TestRecordingModel : public QObject
{
    Q_OBJECT

    int add(StoreFixture &f, const QString &title, const QDateTime &created)
    {
        // Makes the audio file before the row that names it and returns the new id, which callers
        // expect to be above 0. The 42 is the duration that rolesAndInvalidRows() reads back.
        return f.store->addRecording(title, f.touch(title + QStringLiteral(".flac")), 42, false, created);
    }

private slots:
    void emptyLibrary()
    {
        StoreFixture f;
        QVERIFY(f.ok());
        RecordingModel model(f.store.get());
        QCOMPARE(model.count(), 0);
        // Read by name through the meta-object as well, the way QML reaches it.
        QCOMPARE(model.property("count").toInt(), 0);
    }

    void roleNames()
    {
        StoreFixture f;
        QVERIFY(f.ok());
        RecordingModel model(f.store.get());
        const QHash<int, QByteArray> names = model.roleNames();
        const QList<QByteArray> expected = {"id", "title", "filePath", "createdAt", "transcription",
                                            "transcriptionCreatedAt", "summary", "summaryCreatedAt",
                                            "needsProcessing", "queuedAt", "processingStatus", "hasTranscription",
                                            "hasSummary", "durationSeconds", "folderId", "preview"};
        // With the sizes equal, finding every expected name also proves that there is no extra
        // role. Numbering starts at 257, one above Qt::UserRole, so the 16 names take 257 to 272;
        // a role put in the middle shifts the later ones and fails here.
        QCOMPARE(names.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(names.value(257 + i), expected.at(i));
    }

    void rolesAndInvalidRows()
    {
        StoreFixture f;
        QVERIFY(f.ok());
        const QDateTime older(QDate(2026, 3, 1), QTime(9, 0));
        const QDateTime newer(QDate(2026, 3, 2), QTime(9, 0));
        const int plain = add(f, QStringLiteral("Plain"), older);
        const int rich = add(f, QStringLiteral("Rich"), newer);
        QVERIFY(plain > 0 && rich > 0);
        // The sentence has 40 characters, so the text has 800 and is sure to be cut in the
        // preview.
        const QString transcript = QStringLiteral("Hello there, this is a long transcript. ").repeated(20);
        QVERIFY(f.store->updateTranscription(rich, transcript));
        QVERIFY(f.store->updateSummary(rich, QStringLiteral("## Summary")));
        QVERIFY(f.store->markForProcessing(rich));
        const int folder = f.store->createFolder(QStringLiteral("Work"));
        QVERIFY(folder > 0);
        QVERIFY(f.store->setRecordingFolder(rich, folder));
        // This recording gets an edited text but no transcript, to tell the two apart in the
        // checks below.
        QVERIFY(f.store->updateEditedTranscription(plain, QStringLiteral("Edited only")));

        RecordingModel model(f.store.get());
        QCOMPARE(model.rowCount(), 2);
        // Newest first.
        const QModelIndex r = model.index(0, 0);
        const QModelIndex p = model.index(1, 0);
        // Roles are asked for by number here, so the test also notices when a number comes to mean
        // something else.
        QCOMPARE(r.data(257).toInt(), rich);
        QCOMPARE(p.data(257).toInt(), plain);

        QCOMPARE(r.data(258).toString(), QStringLiteral("Rich"));
        QVERIFY(r.data(259).toString().endsWith(QStringLiteral("Rich.flac")));
        QCOMPARE(r.data(260).toDateTime(), newer);
        // The list gives only the first character of a long text, "H" of "Hello there" and "#" of
        // "## Summary". A view that needs words has to use the preview role.
        QCOMPARE(r.data(261).toString(), QStringLiteral("H"));
        QVERIFY(r.data(262).toDateTime().isValid());
        QCOMPARE(r.data(263).toString(), QStringLiteral("#"));
        QVERIFY(r.data(264).toDateTime().isValid());
        QCOMPARE(r.data(265).toBool(), true);
        QVERIFY(r.data(266).toDateTime().isValid());
        QVERIFY(!r.data(267).toString().isEmpty());
        QCOMPARE(r.data(268).toBool(), true);
        QCOMPARE(r.data(269).toBool(), true);
        QCOMPARE(r.data(270).toInt(), 42);
        QCOMPARE(r.data(271).toInt(), folder);
        const QString preview = r.data(272).toString();
        QVERIFY(preview.startsWith(QStringLiteral("Hello there")));
        QVERIFY(preview.endsWith(QStringLiteral("\u2026")));
        // Leaves room for 390 characters and the ellipsis.
        QVERIFY(preview.size() <= 391);

        // An edited transcript alone does not count as a transcript.
        QCOMPARE(p.data(268).toBool(), false);
        QCOMPARE(p.data(261).toString(), QString());
        // The preview, unlike the two roles above, does fall back on the edited text.
        QCOMPARE(p.data(272).toString(), QStringLiteral("Edited only"));
        QCOMPARE(p.data(265).toBool(), false);
        QVERIFY(!p.data(266).toDateTime().isValid());
        // A recording in no folder reports folder 0, not an invalid value.
        QCOMPARE(p.data(271).toInt(), 0);

        // Outside the rows or roles: nothing.
        QVERIFY(!model.data(r, 256).isValid());
        QVERIFY(!model.data(r, 273).isValid());
        QVERIFY(!model.data(r, Qt::DisplayRole).isValid());
        QVERIFY(!model.data(QModelIndex(), 257).isValid());
        // With two rows, row 2 is the first one past the end.
        QVERIFY(!model.data(model.index(2, 0), 257).isValid());
        // A list has no children, so a row used as the parent has no rows of its own.
        QCOMPARE(model.rowCount(r), 0);
    }

    // Any number of store changes in one turn of the event loop cost one reload, and the
    // reload reports rows, never a reset.
    void burstCoalesces()
    {
        StoreFixture f;
        QVERIFY(f.ok());
        RecordingModel model(f.store.get());
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy counts(&model, &RecordingModel::countChanged);

        const int a = add(f, QStringLiteral("A"), QDateTime());
        const int b = add(f, QStringLiteral("B"), QDateTime());
        QVERIFY(f.store->updateTranscription(a, QStringLiteral("text")));
        QVERIFY(f.store->updateSummary(a, QStringLiteral("sum")));
        QVERIFY(f.store->markForProcessing(b));
        QVERIFY(f.store->updateRecording(b, QStringLiteral("B2")));
        const int folder = f.store->createFolder(QStringLiteral("F"));
        QVERIFY(f.store->setRecordingFolder(a, folder));
        QVERIFY(f.store->deleteRecording(b));
        // The event loop has not turned since the first change, so none of them may have reached
        // the model yet.
        QCOMPARE(inserts.size(), 0);
        QCOMPARE(model.count(), 0);

        // B was added and deleted within the same burst, so only A arrives. A model that replayed
        // every signal would report more.
        QTRY_COMPARE(inserts.size(), 1);
        // Gives a second pass time to show itself; without the wait, an extra report could come
        // after the checks.
        QTest::qWait(20);
        QCOMPARE(inserts.size(), 1);
        QCOMPARE(resets.size(), 0);
        QCOMPARE(counts.size(), 1);
        QCOMPARE(model.count(), 1);
        // The row is read once, at the end, and so already carries the folder and the transcript
        // that were set after it was added.
        QCOMPARE(model.index(0, 0).data(271).toInt(), folder);
        QCOMPARE(model.index(0, 0).data(268).toBool(), true);
    }

    void foldersChangedReloads()
    {
        StoreFixture f;
        QVERIFY(f.ok());
        RecordingModel model(f.store.get());
        // A row the store did not announce shows up with the next folder change.
        QVERIFY(f.value(QStringLiteral("INSERT INTO recordings (title, file_path) VALUES ('Quiet', '/q.flac') "
                                       "RETURNING id")).isValid());
        // The row is in the database, but nothing has told the model, so it still counts none.
        QCOMPARE(model.count(), 0);
        // The signal names no recording, so the model can find the new row only by reading the
        // whole list.
        emit f.store->foldersChanged();
        QTRY_COMPARE(model.count(), 1);
    }

    // A direct refresh while changes are pending reloads at once; the pending pass still
    // runs and reads its rows again.
    void refreshWhilePending()
    {
        StoreFixture f;
        QVERIFY(f.ok());
        RecordingModel model(f.store.get());
        QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
        const int a = add(f, QStringLiteral("A"), QDateTime());
        // Sender and receiver share a thread, so the call by name runs before it returns and the
        // next lines can check its result.
        QMetaObject::invokeMethod(&model, "refresh");
        QCOMPARE(inserts.size(), 1);
        QCOMPARE(model.count(), 1);
        // Written after the refresh and without a signal, so only the pass still pending from the
        // add can bring this title in. RETURNING makes the statement yield a value, which is valid
        // only if a row was updated.
        QVERIFY(f.value(QStringLiteral("UPDATE recordings SET title = 'Quiet' WHERE id = ? RETURNING id"), {a})
                    .isValid());
        QTRY_COMPARE(model.index(0, 0).data(258).toString(), QStringLiteral("Quiet"));
        // The pending pass finds the row already in the list and must update it, not insert it
        // again.
        QCOMPARE(inserts.size(), 1);
    }

    // A store change reaches the model as the rows it names, read again one by one: the
    // model then holds what a whole reload would, with no reset and nothing reported for
    // the rows it left alone.
    void storeChangesUpdateTheirRows_data()
    {
        QTest::addColumn<QString>("change");
        // The three numbers count signals, not rows.
        QTest::addColumn<int>("inserted");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("changed");
        QTest::newRow("added between two") << "add" << 1 << 0 << 0;
        QTest::newRow("deleted") << "delete" << 0 << 1 << 0;
        QTest::newRow("renamed") << "rename" << 0 << 0 << 1;
        QTest::newRow("queued") << "queue" << 0 << 0 << 1;
        QTest::newRow("transcribed") << "transcribe" << 0 << 0 << 1;
        QTest::newRow("moved to a folder") << "folder" << 0 << 0 << 1;
        // The two recordings of the folder are not neighbours in the list, so each has a change
        // signal of its own.
        QTest::newRow("its folder deleted") << "delete folder" << 0 << 0 << 2;
        QTest::newRow("unknown id") << "unknown" << 0 << 0 << 0;
    }

    void storeChangesUpdateTheirRows()
    {
        QFETCH(QString, change);
        QFETCH(int, inserted);
        QFETCH(int, removed);
        QFETCH(int, changed);
        StoreFixture f;
        QVERIFY(f.ok());
        const QDateTime day(QDate(2026, 3, 1), QTime(9, 0));
        QList<int> ids;
        // The dates lie two days apart, at days 0, 2, 4, 6, 8 and 10. The "add" case uses day 5,
        // which falls between R2 and R3, so the new row must go into the middle of the list.
        for (int i = 0; i < 6; ++i)
            ids << add(f, QStringLiteral("R%1").arg(i), day.addDays(2 * i));
        const int folder = f.store->createFolder(QStringLiteral("Work"));
        QVERIFY(f.store->setRecordingFolder(ids[1], folder));
        QVERIFY(f.store->setRecordingFolder(ids[4], folder));
        // Created after the set-up, so it starts with all six rows and the set-up's changes are
        // not part of what it has to report.
        RecordingModel model(f.store.get());
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removes(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy counts(&model, &RecordingModel::countChanged);

        if (change == u"add")
            add(f, QStringLiteral("Between"), day.addDays(5));
        else if (change == u"delete")
            QVERIFY(f.store->deleteRecording(ids[2]));
        else if (change == u"rename")
            QVERIFY(f.store->updateRecording(ids[3], QStringLiteral("Renamed")));
        else if (change == u"queue")
            QVERIFY(f.store->markForProcessing(ids[0]));
        else if (change == u"transcribe")
            QVERIFY(f.store->updateTranscription(ids[5], QStringLiteral("Words at last.")));
        else if (change == u"folder")
            QVERIFY(f.store->setRecordingFolder(ids[2], folder));
        else if (change == u"delete folder")
            QVERIFY(f.store->deleteFolder(folder));
        else
            emit f.store->recordingUpdated(9999);

        // The sum lets one wait serve every kind of change; the separate counts follow below. For
        // the unknown id it is 0 and holds at once, so the short wait after it is what gives a
        // stray signal time to arrive.
        QTRY_COMPARE(inserts.size() + removes.size() + changes.size(), inserted + removed + changed);
        QTest::qWait(20);
        QCOMPARE(inserts.size(), inserted);
        QCOMPARE(removes.size(), removed);
        QCOMPARE(changes.size(), changed);
        QCOMPARE(resets.size(), 0);
        // The count is announced once when a row comes or goes, and not at all when a row only
        // changes.
        QCOMPARE(counts.size(), inserted + removed > 0 ? 1 : 0);

        // Role by role what a whole reload gives.
        const QList<Recording *> truth = f.store->getAllRecordingsForList();
        // Checked before the loop, so that every row asked for below exists in the model too.
        QCOMPARE(model.rowCount(), truth.size());
        for (int row = 0; row < truth.size(); ++row) {
            const QModelIndex index = model.index(row, 0);
            const Recording *r = truth.at(row);
            QCOMPARE(index.data(RecordingModel::IdRole).toInt(), r->id());
            QCOMPARE(index.data(RecordingModel::TitleRole).toString(), r->title());
            QCOMPARE(index.data(RecordingModel::FilePathRole).toString(), r->filePath());
            QCOMPARE(index.data(RecordingModel::NeedsProcessingRole).toBool(), r->needsProcessing());
            QCOMPARE(index.data(RecordingModel::ProcessingStatusRole).toString(), r->processingStatus());
            QCOMPARE(index.data(RecordingModel::HasTranscriptionRole).toBool(), r->hasTranscription());
            QCOMPARE(index.data(RecordingModel::FolderIdRole).toInt(), r->folderId());
        }
        qDeleteAll(truth);
    }

    // The list keeps no paths: a path is read from the store when asked, and a path the
    // store changes (a relinked file) reaches the view as a change of its row.
    void pathIsReadAndItsChangeAnnounced()
    {
        StoreFixture f;
        QVERIFY(f.ok());
        const QDateTime day(QDate(2026, 3, 1), QTime(9, 0));
        const int first = add(f, QStringLiteral("First"), day);
        const int second = add(f, QStringLiteral("Second"), day.addSecs(60));
        QVERIFY(first > 0 && second > 0);
        RecordingModel model(f.store.get());
        QCOMPARE(model.rowCount(), 2);
        // The older recording is the second row. The index stays usable because the change below
        // neither adds nor moves rows.
        const QModelIndex firstRow = model.index(1, 0);
        QCOMPARE(firstRow.data(RecordingModel::IdRole).toInt(), first);
        QVERIFY(firstRow.data(RecordingModel::FilePathRole).toString().endsWith(QStringLiteral("/First.flac")));

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        const QString moved = f.touch(QStringLiteral("Moved.flac"));
        // Written past the store, so the signal emitted below is the only thing that tells the
        // model.
        QSqlQuery update(f.db());
        QVERIFY(update.prepare(QStringLiteral("UPDATE recordings SET file_path = ? WHERE id = ?")));
        update.addBindValue(moved);
        update.addBindValue(first);
        QVERIFY(update.exec());
        emit f.store->recordingUpdated(first);
        QTRY_COMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).value<QModelIndex>().row(), 1);
        // The index is the one made before the change, so this reads the path again through the
        // same row.
        QCOMPARE(firstRow.data(RecordingModel::FilePathRole).toString(), moved);
        QVERIFY(model.index(0, 0).data(RecordingModel::FilePathRole).toString().endsWith(QStringLiteral("/Second.flac")));
    }

    // A preview is read when a view asks for its row, whichever rows were asked before;
    // a new text in a row a view has shown reaches it as a change of that role alone,
    // by a store signal or by a whole reload, and a row never shown reports nothing.
    void previewsAreReadWhenShown()
    {
        StoreFixture f;
        QVERIFY(f.ok());
        const QDateTime day(QDate(2026, 3, 1), QTime(9, 0));
        for (int i = 0; i < 500; ++i) // more rows than the model keeps previews of
            add(f, QStringLiteral("R%1").arg(i), day.addSecs(60 * i));
        // One statement gives all 500 rows a text that holds the row's own id, so a preview served
        // for the wrong row would be seen.
        QVERIFY(f.exec(QStringLiteral("UPDATE recordings SET transcription = 'Words of ' || id || '.'"), {}));
        RecordingModel model(f.store.get());
        const auto previewOf = [&model](int row) { return model.index(row, 0).data(RecordingModel::PreviewRole).toString(); };
        const auto idOf = [&model](int row) { return model.index(row, 0).data(RecordingModel::IdRole).toInt(); };
        const int shown = idOf(0);
        // Reads only the id. Asking for this row's preview before the signals are counted would
        // make it a shown row and spoil the case.
        const int unseen = idOf(1);
        // This read is what makes row 0 a row that a view has shown.
        QCOMPARE(previewOf(0), QStringLiteral("Words of %1.").arg(shown));

        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(f.exec(QStringLiteral("UPDATE recordings SET transcription = 'Wholly new.' WHERE id IN (?, ?)"),
                       {shown, unseen}));
        emit f.store->transcriptionUpdated(shown);
        emit f.store->transcriptionUpdated(unseen);
        // Both changes are applied in one pass on a later turn: once it has run, every
        // announcement it makes has been made.
        QTRY_VERIFY(!changes.isEmpty());
        // Two rows were changed and announced to the model, but only the shown one is passed on to
        // the views.
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().at(0).toModelIndex().row(), 0);
        // The row had a transcript before and has one now, so no role but the preview differs.
        QCOMPARE(changes.first().at(2).value<QList<int>>(), QList<int>{RecordingModel::PreviewRole});
        QCOMPARE(previewOf(0), QStringLiteral("Wholly new."));
        // The row that was never shown needs no signal: its first read already gives the new text.
        QCOMPARE(previewOf(1), QStringLiteral("Wholly new."));

        // Reads the other 498 rows twice. They are more than the model keeps, so the second pass
        // asks again for previews that had to be dropped, and each must still match its row.
        for (int pass = 0; pass < 2; ++pass) {
            for (int row = 2; row < model.rowCount(); ++row)
                QCOMPARE(previewOf(row), QStringLiteral("Words of %1.").arg(idOf(row)));
        }
        QCOMPARE(previewOf(0), QStringLiteral("Wholly new."));

        changes.clear();
        QVERIFY(f.exec(QStringLiteral("UPDATE recordings SET edited_transcription = 'Edited.' WHERE id = ?"), {shown}));
        // A direct refresh reports before it returns, so the signals are counted without waiting.
        model.refresh();
        // The whole list was read again, yet the rows whose text stayed the same report nothing.
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().at(0).toModelIndex().row(), 0);
        // The transcript is still there, so this also shows that an edited text takes its place in
        // the preview.
        QCOMPARE(previewOf(0), QStringLiteral("Edited."));
    }

    // Each change of the library reaches the views as the rows it touched: what was
    // added, removed, moved or changed, and nothing for the rows it left alone.
    void changesAreReportedAsRows_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("order");     // titles after the change, newest first
        QTest::addColumn<int>("inserted");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("moved");
        QTest::addColumn<int>("changed");
        QTest::newRow("add newest") << "add" << "N C B A" << 1 << 0 << 0 << 0;
        QTest::newRow("delete middle") << "delete" << "C A" << 0 << 1 << 0 << 0;
        QTest::newRow("title") << "title" << "C B2 A" << 0 << 0 << 0 << 1;
        // Redating C puts it behind A, which is one move from the top to the bottom, and its date
        // role differs as well, which is one change.
        QTest::newRow("older date moves down") << "redate" << "B A C" << 0 << 0 << 1 << 1;
        // Guards against a refresh that reports every row it has read, changed or not.
        QTest::newRow("nothing changed") << "none" << "C B A" << 0 << 0 << 0 << 0;
    }

    void changesAreReportedAsRows()
    {
        QFETCH(QString, change);
        QFETCH(QString, order);
        QFETCH(int, inserted);
        QFETCH(int, removed);
        QFETCH(int, moved);
        QFETCH(int, changed);
        StoreFixture f;
        QVERIFY(f.ok());
        const QDateTime day(QDate(2026, 3, 1), QTime(9, 0));
        // The recordings lie an hour apart, so the list starts as C B A.
        const int a = add(f, QStringLiteral("A"), day);
        const int b = add(f, QStringLiteral("B"), day.addSecs(3600));
        const int c = add(f, QStringLiteral("C"), day.addSecs(7200));
        RecordingModel model(f.store.get());
        // A reset would make views drop their selection and rebuild their items, so it must stay
        // at none in every row.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removes(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy moves(&model, &QAbstractItemModel::rowsMoved);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        // The store has no part in the "redate" case, which writes the date with SQL, so the
        // refresh below has to find the difference by itself.
        if (change == u"add")
            add(f, QStringLiteral("N"), day.addSecs(10800));
        else if (change == u"delete")
            QVERIFY(f.store->deleteRecording(b));
        else if (change == u"title")
            QVERIFY(f.store->updateRecording(b, QStringLiteral("B2")));
        else if (change == u"redate")
            QVERIFY(f.value(QStringLiteral("UPDATE recordings SET created_at = '2020-01-01 00:00:00' WHERE id = ? "
                                           "RETURNING id"),
                            {c})
                        .isValid());
        // Where the store did signal, its pending pass has not run yet, as the event loop does not
        // turn before the checks. What is counted is the work of this call alone.
        model.refresh();
        QStringList titles;
        for (int row = 0; row < model.rowCount(); ++row)
            titles << model.index(row, 0).data(258).toString();
        // The titles hold no spaces, so the joined text stands for exactly one order and number of
        // rows.
        QCOMPARE(titles.join(QLatin1Char(' ')), order);
        QCOMPARE(inserts.size(), inserted);
        QCOMPARE(removes.size(), removed);
        QCOMPARE(moves.size(), moved);
        QCOMPARE(changes.size(), changed);
        QCOMPARE(resets.size(), 0);
        Q_UNUSED(a);
    }
};

QTEST_MAIN(TestRecordingModel)
#include "tst_recordingmodel.moc"
