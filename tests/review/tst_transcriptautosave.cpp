/*
 * Drives TranscriptAutosave against a real recording store and reads back the edited_transcription
 * column to see what was written, to which recording and when. A test adds recordings, connects
 * the saver to the store, types through edited(), and then either lets the typing timer run or
 * forces the matter by a flush, a quit, a destruction or a discard. Write failures come from a
 * trigger in the database itself, so the saver meets a genuine SQL error. The saver is declared
 * after the library and so is destroyed first, while its store still exists.
 */
#include <QSignalSpy>
#include <QtTest>

#include "Qml/TranscriptAutosave.h"
#include "Utils/Logger.h"
#include "tests/store/StoreFixture.h"

// Typed transcripts reach the recording they were typed in, on a real library file.
class TestTranscriptAutosave : public QObject
{
    Q_OBJECT

    struct Library : StoreFixture
    {
        // The fixture base is built first, so home exists here. The tests that look for a message
        // through TestSupport::logText() depend on this log file.
        Library() { Logger::instance()->setLogFilePath(home.filePath(QStringLiteral("review.log"))); }
        int add(const QString &title)
        {
            const int id = store->addRecording(title, touch(title + QStringLiteral(".flac")), 10);
            // The original text is stored apart from the edit, so edited() stays empty until the
            // saver writes.
            store->updateTranscription(id, QStringLiteral("Original ") + title);
            return id;
        }
        // A NULL column and an empty text both come back as an empty string;
        // emptyEditCountsAsNone() asks the Recording instead.
        QString edited(int id) const
        {
            return value(QStringLiteral("SELECT edited_transcription FROM recordings WHERE id = ?"), {id}).toString();
        }
        // Every write of an edit fails, as a full or locked database would.
        bool breakWrites() const
        {
            // The trigger fires only for an UPDATE that names edited_transcription, and ABORT
            // undoes that statement. Other writes still work, so a recording can be deleted while
            // it is in place.
            return exec(QStringLiteral("CREATE TRIGGER no_edits BEFORE UPDATE OF edited_transcription ON recordings "
                                       "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        }
        bool repairWrites() const { return exec(QStringLiteral("DROP TRIGGER no_edits")); }
    };

private slots:
    void initTestCase() { TestSupport::setAppNames(); }

    void writesAfterTheLastKeystroke()
    {
        Library lib;
        QVERIFY(lib.ok());
        const int a = lib.add(QStringLiteral("A"));
        TranscriptAutosave saver;
        saver.setStore(lib.store.get());
        // Attached after add(), so signals from the setup are not counted.
        QSignalSpy updated(lib.store.get(), &RecordingManager::recordingUpdated);

        saver.edited(a, QStringLiteral("H"));
        saver.edited(a, QStringLiteral("He"));
        QCOMPARE(saver.pendingRecordingId(), a);
        QTest::qWait(TranscriptAutosave::kTypingDelayMs / 2);
        saver.edited(a, QStringLiteral("Hey"));
        // Together the waits exceed one delay since the first keystroke, but not since the last.
        // With a delay of 1000 ms the check falls at 1250 ms: a timer never restarted would have
        // fired at 1000, the restarted one is due at 1500.
        QTest::qWait(TranscriptAutosave::kTypingDelayMs * 3 / 4);
        QCOMPARE(updated.count(), 0); // the timer restarted with the last keystroke
        QTRY_COMPARE(updated.count(), 1);
        QCOMPARE(lib.edited(a), QStringLiteral("Hey"));
        QCOMPARE(saver.pendingRecordingId(), -1);
    }

    // Within the second: the typing goes to the recording it was typed in, once, or nowhere.
    void withinTheSecond_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("stored");
        QTest::newRow("another recording opens (flush)") << "flush" << true;
        QTest::newRow("program quits") << "quit" << true;
        QTest::newRow("screen destroyed") << "destroy" << true;
        QTest::newRow("new transcript arrives (discard)") << "discard" << false;
    }

    void withinTheSecond()
    {
        QFETCH(QString, event);
        QFETCH(bool, stored);
        Library lib;
        QVERIFY(lib.ok());
        const int a = lib.add(QStringLiteral("A"));
        const int b = lib.add(QStringLiteral("B"));
        auto saver = std::make_unique<TranscriptAutosave>();
        saver->setStore(lib.store.get());
        saver->edited(a, QStringLiteral("typed in A"));
        // Invoking aboutToQuit directly runs the connected slots at once without ending the test's
        // event loop. The destroy row leaves saver null, which the last check has to allow for.
        if (event == u"flush")
            QVERIFY(saver->flush());
        else if (event == u"quit")
            QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection);
        else if (event == u"destroy")
            saver.reset();
        else
            saver->discard(a);
        // No event loop has run since the typing, so a stored text was written by the event itself
        // and not by the timer.
        QCOMPARE(lib.edited(a), stored ? QStringLiteral("typed in A") : QString());
        QCOMPARE(lib.edited(b), QString());
        if (saver) {
            // Outlasts the typing delay, so a timer still running after discard() would show
            // itself by writing the text after all.
            QTest::qWait(TranscriptAutosave::kTypingDelayMs + 200);
            QCOMPARE(lib.edited(a), stored ? QStringLiteral("typed in A") : QString());
        }
    }

    void emptyEditCountsAsNone()
    {
        Library lib;
        QVERIFY(lib.ok());
        const int a = lib.add(QStringLiteral("A"));
        TranscriptAutosave saver;
        saver.setStore(lib.store.get());
        saver.edited(a, QString());
        QVERIFY(saver.flush());
        // The unique_ptr takes ownership of the returned recording.
        std::unique_ptr<Recording> r(lib.store->getRecording(a));
        QVERIFY(r && !r->hasEditedTranscription());
    }

    void failedWriteIsKeptAndRetried()
    {
        Library lib;
        QVERIFY(lib.ok());
        const int a = lib.add(QStringLiteral("A"));
        const int b = lib.add(QStringLiteral("B"));
        QVERIFY(lib.breakWrites());
        TranscriptAutosave saver;
        saver.setStore(lib.store.get());
        QSignalSpy state(&saver, &TranscriptAutosave::stateChanged);

        saver.edited(a, QStringLiteral("kept"));
        // The switch to another recording flushes: the write fails, the text stays A's.
        QVERIFY(!saver.flush());
        QCOMPARE(saver.unsavedRecordingIds(), QList<int>{a});
        QVERIFY(saver.hasUnsaved(a));
        QCOMPARE(saver.unsavedText(a), QStringLiteral("kept"));
        QVERIFY(!saver.hasUnsaved(b));
        QVERIFY(TestSupport::logText().contains("Failed to update edited_transcription"));

        // Typing in B meanwhile is its own text.
        saver.edited(b, QStringLiteral("b text"));
        // No event loop runs between B's edit and this line, so B's typing timer cannot fire into
        // the trigger.
        QVERIFY(lib.repairWrites());
        // The retry timer stores A's text once the database takes it again.
        QTRY_COMPARE_WITH_TIMEOUT(saver.unsavedRecordingIds(), QList<int>{}, TranscriptAutosave::kRetryDelayMs + 2000);
        QCOMPARE(lib.edited(a), QStringLiteral("kept"));
        QCOMPARE(lib.edited(b), QStringLiteral("b text"));
        QVERIFY(state.count() > 0);
    }

    void deletedRecordingDropsItsText()
    {
        Library lib;
        QVERIFY(lib.ok());
        const int a = lib.add(QStringLiteral("A"));
        QVERIFY(lib.breakWrites());
        TranscriptAutosave saver;
        saver.setStore(lib.store.get());
        saver.edited(a, QStringLiteral("orphan"));
        // The failed flush first turns the typing into a kept, unsaved text, which the deletion
        // must then clear.
        QVERIFY(!saver.flush());
        QVERIFY(lib.store->deleteRecording(a));
        QVERIFY(!saver.hasUnsaved(a));
        // With the text gone there is nothing left to write, so flush succeeds although the
        // trigger is still there.
        QVERIFY(saver.flush());
        QVERIFY(TestSupport::logText().contains("its unsaved edit is dropped"));
    }
};

QTEST_MAIN(TestTranscriptAutosave)
#include "tst_transcriptautosave.moc"
