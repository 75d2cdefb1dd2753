#include <QSignalSpy>
#include <QtTest>

#include "Storage/RecordingModel.h"
#include "tests/store/StoreFixture.h"

// The library list model over a real library database.
class TestRecordingModel : public QObject
{
    Q_OBJECT

    int add(StoreFixture &f, const QString &title, const QDateTime &created)
    {
        return f.store->addRecording(title, f.touch(title + QStringLiteral(".flac")), 42, false, created);
    }

private slots:
    void emptyLibrary()
    {
        StoreFixture f;
        QVERIFY(f.ok());
        RecordingModel model(f.store.get());
        QCOMPARE(model.count(), 0);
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
        const QString transcript = QStringLiteral("Hello there, this is a long transcript. ").repeated(20);
        QVERIFY(f.store->updateTranscription(rich, transcript));
        QVERIFY(f.store->updateSummary(rich, QStringLiteral("## Summary")));
        QVERIFY(f.store->markForProcessing(rich));
        const int folder = f.store->createFolder(QStringLiteral("Work"));
        QVERIFY(folder > 0);
        QVERIFY(f.store->setRecordingFolder(rich, folder));
        QVERIFY(f.store->updateEditedTranscription(plain, QStringLiteral("Edited only")));

        RecordingModel model(f.store.get());
        QCOMPARE(model.rowCount(), 2);
        // Newest first.
        const QModelIndex r = model.index(0, 0);
        const QModelIndex p = model.index(1, 0);
        QCOMPARE(r.data(257).toInt(), rich);
        QCOMPARE(p.data(257).toInt(), plain);

        QCOMPARE(r.data(258).toString(), QStringLiteral("Rich"));
        QVERIFY(r.data(259).toString().endsWith(QStringLiteral("Rich.flac")));
        QCOMPARE(r.data(260).toDateTime(), newer);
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
        QVERIFY(preview.size() <= 391);

        // An edited transcript alone does not count as a transcript.
        QCOMPARE(p.data(268).toBool(), false);
        QCOMPARE(p.data(261).toString(), QString());
        QCOMPARE(p.data(272).toString(), QStringLiteral("Edited only"));
        QCOMPARE(p.data(265).toBool(), false);
        QVERIFY(!p.data(266).toDateTime().isValid());
        QCOMPARE(p.data(271).toInt(), 0);

        // Outside the rows or roles: nothing.
        QVERIFY(!model.data(r, 256).isValid());
        QVERIFY(!model.data(r, 273).isValid());
        QVERIFY(!model.data(r, Qt::DisplayRole).isValid());
        QVERIFY(!model.data(QModelIndex(), 257).isValid());
        QVERIFY(!model.data(model.index(2, 0), 257).isValid());
        QCOMPARE(model.rowCount(r), 0);
    }

    // Any number of store changes in one turn of the event loop cost one reload.
    void burstCoalesces()
    {
        StoreFixture f;
        QVERIFY(f.ok());
        RecordingModel model(f.store.get());
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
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
        QCOMPARE(resets.size(), 0);
        QCOMPARE(model.count(), 0);

        QTRY_COMPARE(resets.size(), 1);
        QTest::qWait(20);
        QCOMPARE(resets.size(), 1);
        QCOMPARE(counts.size(), 1);
        QCOMPARE(model.count(), 1);
        QCOMPARE(model.index(0, 0).data(271).toInt(), folder);
        QCOMPARE(model.index(0, 0).data(268).toBool(), true);
    }

    void foldersChangedReloads()
    {
        StoreFixture f;
        QVERIFY(f.ok());
        RecordingModel model(f.store.get());
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        emit f.store->foldersChanged();
        QTRY_COMPARE(resets.size(), 1);
    }

    // A direct refresh while a reload is pending reloads at once; the pending one still
    // runs once.
    void refreshWhilePending()
    {
        StoreFixture f;
        QVERIFY(f.ok());
        RecordingModel model(f.store.get());
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy counts(&model, &RecordingModel::countChanged);
        add(f, QStringLiteral("A"), QDateTime());
        QMetaObject::invokeMethod(&model, "refresh");
        QCOMPARE(resets.size(), 1);
        QCOMPARE(model.count(), 1);
        QTRY_COMPARE(resets.size(), 2);
        QTest::qWait(20);
        QCOMPARE(resets.size(), 2);
        QCOMPARE(counts.size(), 2);
    }
};

QTEST_MAIN(TestRecordingModel)
#include "tst_recordingmodel.moc"
