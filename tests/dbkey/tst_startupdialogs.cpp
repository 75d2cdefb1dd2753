/*
 * Runs the real dialogs of DialogStartupPrompter and checks both what they show and which answer a
 * button gives. An ask call returns only once its box is closed, so each test arms a BoxClicker
 * first; its timer fires in the box's own event loop, records the box and presses a button. The
 * key and missing-library tests run from data rows, one button per row. The progress test instead
 * looks up the dialog among the open windows and cancels it.
 */
#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "Storage/LibraryStartup.h"

namespace {

// Clicks the button with the given text in the next modal box that opens and
// remembers what the box said.
struct BoxClicker
{
    // These three describe the last box answered and are overwritten by the next, so read them
    // after the ask call has returned.
    QString title;
    QString text;
    QStringList buttons;

    void clickLater(const QString &buttonText)
    {
        // The timer has no parent, so the handler frees it; deleteLater is used because the timer
        // is still emitting its signal at that moment.
        auto *timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [this, timer, buttonText] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // The box may not be open at the first tick; the timer then tries again 10 ms later.
            if (!box)
                return;
            // Stopped before the click, so that a further tick cannot answer a box that opens
            // afterwards.
            timer->stop();
            timer->deleteLater();
            title = box->windowTitle();
            text = box->text();
            buttons.clear();
            QAbstractButton *target = nullptr;
            for (QAbstractButton *b : box->buttons()) {
                // The ampersand marks a button's shortcut key and may be set by the box or the
                // style; text() returns a copy, so the button keeps its own.
                buttons << b->text().remove(u'&');
                if (b->text().remove(u'&') == buttonText)
                    target = b;
            }
            // A text that matches no button closes the box as Escape would, so the ask call still
            // returns and the test fails or passes instead of hanging.
            if (target)
                target->click();
            else
                box->reject();
        });
        timer->start();
    }
};

} // namespace

// The real message boxes map their buttons to the answers the start-up expects.
class TestStartupDialogs : public QObject
{
    Q_OBJECT

private slots:
    void keyDialog_data()
    {
        QTest::addColumn<bool>("allowUnencrypted");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QStringList>("buttons");
        const QStringList all{"Try Again", "Continue Without Encryption", "Quit"};
        const QStringList strict{"Try Again", "Quit"};
        using K = StartupPrompter::KeyChoice;
        QTest::newRow("try again") << true << "Try Again" << int(K::TryAgain) << all;
        QTest::newRow("continue without encryption")
            << true << "Continue Without Encryption" << int(K::ContinueWithoutEncryption) << all;
        // Where running unencrypted is not allowed, the box must not offer that button at all.
        QTest::newRow("quit") << false << "Quit" << int(K::Quit) << strict;
        QTest::newRow("closed") << false << "" << int(K::Quit) << strict;
    }

    void keyDialog()
    {
        QFETCH(bool, allowUnencrypted);
        QFETCH(QString, button);
        QFETCH(int, choice);
        QFETCH(QStringList, buttons);
        DialogStartupPrompter prompter;
        BoxClicker clicker;
        // Must come before the ask call, which blocks until the box is answered.
        clicker.clickLater(button);
        QCOMPARE(int(prompter.askKeyNotFound(QStringLiteral("why"), allowUnencrypted)), choice);
        QCOMPARE(clicker.title, QStringLiteral("Encryption Key Not Found"));
        QCOMPARE(clicker.text, QStringLiteral("The database encryption key could not be read from your keyring."));
        // Sorted on both sides: the test is about which buttons exist, not about their order.
        QStringList shown = clicker.buttons;
        QStringList expected = buttons;
        shown.sort();
        expected.sort();
        QCOMPARE(shown, expected);
    }

    void libraryNotFound_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("choice");
        using M = StartupPrompter::MissingChoice;
        QTest::newRow("try again") << "Try Again" << int(M::TryAgain);
        // The label ends in the single ellipsis character; three dots would match no button.
        QTest::newRow("choose folder") << "Choose Folder…" << int(M::ChooseFolder);
        QTest::newRow("new library") << "Start a New Library" << int(M::StartNewLibrary);
        QTest::newRow("quit") << "Quit" << int(M::Quit);
    }

    void libraryNotFound()
    {
        QFETCH(QString, button);
        QFETCH(int, choice);
        DialogStartupPrompter prompter;
        BoxClicker clicker;
        clicker.clickLater(button);
        QCOMPARE(int(prompter.askLibraryNotFound(QStringLiteral("/media/disk/Tolvan"))), choice);
        QCOMPARE(clicker.title, QStringLiteral("Library Not Found"));
        QCOMPARE(clicker.text, QStringLiteral("Tolvan cannot find your library in /media/disk/Tolvan."));
    }

    void questions()
    {
        DialogStartupPrompter prompter;
        BoxClicker clicker;
        clicker.clickLater(QStringLiteral("Open That Library"));
        QVERIFY(prompter.askOpenExistingLibrary(QStringLiteral("/new/Tolvan"), QStringLiteral("/old/Tolvan")));
        // One clicker can serve several boxes, since each clickLater makes a new timer.
        clicker.clickLater(QStringLiteral("Keep the Current Library"));
        QVERIFY(!prompter.askOpenExistingLibrary(QStringLiteral("/new/Tolvan"), QStringLiteral("/old/Tolvan")));
        clicker.clickLater(QStringLiteral("No"));
        QVERIFY(!prompter.askChooseOtherStorage(QStringLiteral("/ro/Tolvan")));
        QCOMPARE(clicker.title, QStringLiteral("Database Initialization Error"));
        clicker.clickLater(QStringLiteral("Yes"));
        QVERIFY(prompter.askYesNo(QStringLiteral("Start a New Library"), QStringLiteral("Sure?")));
    }

    void moveProgressCancels()
    {
        DialogStartupPrompter prompter;
        prompter.beginMoveProgress(QStringLiteral("/new/Tolvan"));
        // True means the move may go on.
        QVERIFY(prompter.setMoveProgress(250));
        QProgressDialog *dialog = nullptr;
        // The prompter does not hand out its dialog, so it is searched for among the top-level
        // widgets.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *d = qobject_cast<QProgressDialog *>(w))
                dialog = d;
        }
        QVERIFY(dialog);
        QCOMPARE(dialog->value(), 250);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Moving Library"));
        QCOMPARE(dialog->labelText(), QStringLiteral("Moving your library to /new/Tolvan…"));
        // Cancelling only marks the dialog; the prompter reports it through the false result of
        // the next setMoveProgress.
        dialog->cancel();
        QVERIFY(!prompter.setMoveProgress(500));
        prompter.endMoveProgress();
    }
};

QTEST_MAIN(TestStartupDialogs)
#include "tst_startupdialogs.moc"
