// The import's file dialog as the desktop gives it: Qt's own chooser with two names typed
// into it, or (TOLVAN_PORTAL_DIALOG=1) the file chooser portal, answered by a stand-in on
// a private session bus. Either way the chosen files reach the library.
#include <QApplication>
#include <QDir>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QQuickWindow>
#include <QStyle>
#include <QTemporaryDir>
#include <QTreeView>
#include <QUrl>
#include <QtTest>

#include <csignal>

#include "Storage/RecordingManager.h"
#include "Utils/AppSettings.h"

#include "MainScreenHarness.h"
#include "PrivateBus.h"
#include "TestSupport.h"

namespace {

bool portalMode()
{
    return qEnvironmentVariable("TOLVAN_PORTAL_DIALOG") == QLatin1String("1");
}

// The portal stand-in, started before the application: Qt asks the portal for its
// version once, when the platform theme loads.
struct PortalStandin
{
    QTemporaryDir dir;
    // Zero means nothing was started. The destructor signals only a positive id, because kill with
    // 0 would reach the test's whole process group.
    qint64 pid = 0;
    QString answer() const { return dir.filePath(QStringLiteral("answer.txt")); }
    QString log() const { return dir.filePath(QStringLiteral("log.txt")); }

    // Starts the process detached, then looks for "ready" in its log up to 200 times, 25 ms apart,
    // so for about 5 s. The line is only looked at here; initTestCase reads it again as the first
    // line.
    bool start()
    {
        if (!dir.isValid() || !QProcess::startDetached(QStringLiteral(PORTAL_STANDIN), {answer(), log()}, {}, &pid))
            return false;
        for (int i = 0; i < 200; ++i) {
            QFile file(log());
            if (file.open(QIODevice::ReadOnly) && file.readAll().startsWith("ready"))
                return true;
            // A plain sleep, since there is no application yet whose event loop could run.
            QThread::msleep(25);
        }
        return false;
    }

    ~PortalStandin()
    {
        if (pid > 0)
            ::kill(pid_t(pid), SIGTERM);
    }
};

PortalStandin *standin = nullptr;

} // namespace

class TestFileDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void ownDialogTakesTwoTypedNames();
    void portalAsksForSeveralFiles();
    void portalCancelImportsNothing();

private:
    QObject *kindDialog() const { return m_harness->item(QStringLiteral("importKindDialog")); }
    bool kindDialogOpen() const { return kindDialog() && kindDialog()->property("opened").toBool(); }
    void confirmKind();
    QStringList titles() const;
    QString nextStandinLine();

    std::unique_ptr<TestSupport::MainScreenHarness> m_harness;
    QString m_media;
    // Byte offset of the first log line not yet read.
    qsizetype m_logRead = 0;
};

void TestFileDialog::initTestCase()
{
    // A skip in initTestCase skips all the tests of the class, so none of them runs without the
    // harness.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X display");
    m_harness = std::make_unique<TestSupport::MainScreenHarness>();
    QVERIFY(m_harness->openLibrary());
    AppSettings *settings = AppSettings::instance();
    // Set before the window loads, so that it starts with these questions already marked as asked
    // and no prompt for them gets in the way of the dialogs.
    settings->setAutoTranscribe(true);
    settings->setAutoSummarizeAsked(true);
    settings->setNotificationsConsentAsked(true);
    QVERIFY(m_harness->load());
    m_harness->window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_harness->window()));

    m_media = QDir(m_harness->libraryDir()).absoluteFilePath(QStringLiteral("../media"));
    QVERIFY(QDir().mkpath(m_media));
    QVERIFY(TestSupport::makeSpeech(m_media + QStringLiteral("/first take.wav"), QStringLiteral("First take.")));
    // The space and the # are deliberate: the dialog needs quotes around such a name, and in a URI
    // a bare # would begin a fragment.
    QVERIFY(QFile::copy(m_media + QStringLiteral("/first take.wav"), m_media + QStringLiteral("/second #2.wav")));
    QVERIFY(TestSupport::writeFile(m_media + QStringLiteral("/notes.txt"), "Agenda\n"));
    if (portalMode()) {
        QVERIFY2(standin, "the portal stand-in did not start");
        QCOMPARE(nextStandinLine(), QStringLiteral("ready"));
    }
}

// Nothing to undo here: the harness goes with the test object, which main destroys before the
// application.
void TestFileDialog::cleanupTestCase() {}

// The stand-in's next log line, waited for up to 10 s.
QString TestFileDialog::nextStandinLine()
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        QFile file(standin->log());
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray text = file.readAll();
            // Only a line with its newline counts; a half-written one is left for the next round.
            // With "ready\n" in the log, the first call finds the end at 5, returns "ready" and
            // moves the offset to 6.
            const qsizetype end = text.indexOf('\n', m_logRead);
            if (end >= 0) {
                const QString line = QString::fromUtf8(text.mid(m_logRead, end - m_logRead));
                m_logRead = end + 1;
                return line;
            }
        }
        // Keeps the event loop running, so the dialog's request can go out while the test waits
        // for its trace in the log.
        QTest::qWait(20);
    }
    return {};
}

// Confirms the kind dialog without choosing anything in it and waits until the import is over. A
// check that fails in here returns only from this method, though the test is still marked as
// failed.
void TestFileDialog::confirmKind()
{
    QTRY_VERIFY_WITH_TIMEOUT(kindDialogOpen(), 20000);
    QVERIFY(QMetaObject::invokeMethod(kindDialog(), "_commit"));
    QObject *window = m_harness->window();
    QTRY_VERIFY_WITH_TIMEOUT(!window->property("importBusy").toBool(), 20000);
}

QStringList TestFileDialog::titles() const
{
    QStringList list;
    for (Recording *recording : m_harness->store()->getAllRecordings()) {
        // Keeps what stands before the first " - "; a title without one stays whole. Sorting below
        // makes the result independent of the store's order.
        list.append(recording->title().section(QStringLiteral(" - "), 0, 0));
        delete recording;
    }
    list.sort();
    return list;
}

// The import's own file dialog once it shows, or null.
static QFileDialog *shownFileDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // A dialog that was closed may still exist as a hidden widget, so only a visible one
        // counts.
        if (auto *found = qobject_cast<QFileDialog *>(widget); found && found->isVisible())
            return found;
    }
    return nullptr;
}

// Every size, type and date the detail view shows is drawn whole: its cell lies inside the
// view and is wide enough for the text, which the view would otherwise cut in the middle.
static void checkSizesTypesAndDatesShowWhole(QFileDialog *dialog, const QString &picture)
{
    auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    QVERIFY(tree);
    QVERIFY(tree->isVisible());
    QAbstractItemModel *model = tree->model();
    // The file model fills in the background. Three rows are the two recordings and the notes,
    // which show because the caller has chosen all files.
    QTRY_VERIFY(model->rowCount(tree->rootIndex()) >= 3);
    QTRY_VERIFY(!model->index(0, 3, tree->rootIndex()).data().toString().isEmpty());
    // The view's delegate keeps this margin on both sides of the text. With a margin of 3, a cell
    // 100 pixels wide has 94 left for it.
    const int margin = tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
    const QFontMetrics metrics(tree->font());
    // The dialog takes its new width through the event loop: wait until the cells show whole.
    const auto allWhole = [&] {
        for (int row = 0; row < model->rowCount(tree->rootIndex()); ++row) {
            // Size, type and date; the name in column 0 is not checked.
            for (const int column : {1, 2, 3}) {
                const QModelIndex index = model->index(row, column, tree->rootIndex());
                const QRect cell = tree->visualRect(index);
                const QString text = index.data().toString();
                // The last pixel inside the view is its width minus one, hence the >=. Eliding
                // returns the text unchanged exactly when it fits, so a difference means it would
                // be cut.
                if (cell.left() < 0 || cell.right() >= tree->viewport()->width()
                    || metrics.elidedText(text, Qt::ElideMiddle, cell.width() - 2 * margin) != text)
                    return false;
            }
        }
        return true;
    };
    (void)QTest::qWaitFor(allWhole, 10000); // the checks below say which cell is not
    for (int row = 0; row < model->rowCount(tree->rootIndex()); ++row) {
        for (const int column : {1, 2, 3}) {
            const QModelIndex index = model->index(row, column, tree->rootIndex());
            const QString text = index.data().toString();
            const QRect cell = tree->visualRect(index);
            QVERIFY2(cell.left() >= 0 && cell.right() < tree->viewport()->width(),
                     qPrintable(QStringLiteral("column %1 lies outside the view: %2..%3 of %4")
                                    .arg(column).arg(cell.left()).arg(cell.right()).arg(tree->viewport()->width())));
            QCOMPARE(metrics.elidedText(text, Qt::ElideMiddle, cell.width() - 2 * margin), text);
        }
    }
    const QString dir = QStringLiteral(TOLVAN_SCREENSHOT_DIR);
    QVERIFY(QDir().mkpath(dir));
    // Reached only when every cell passed, since a failed check returns before it.
    QVERIFY(dialog->grab().save(dir + QLatin1Char('/') + picture + QStringLiteral(".png")));
}

// It opens in the home folder with no name in it, the first time; then in the folder of
// the last import, again with no name, so that a path typed in is the whole name.
void TestFileDialog::ownDialogTakesTwoTypedNames()
{
    if (portalMode())
        QSKIP("the portal answers instead");
    // This call must return while the dialog is still open, or the lines below could not answer
    // it.
    QVERIFY(QMetaObject::invokeMethod(m_harness->window(), "openImportAudio"));
    QFileDialog *dialog = nullptr;
    QTRY_VERIFY((dialog = shownFileDialog()) != nullptr);
    // Canonical paths on both sides, so a symbolic link in either does not make equal folders
    // differ.
    QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir::home().canonicalPath());
    QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFiles);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Select audio files to add"));
    QCOMPARE(dialog->nameFilters(),
             QStringList({QStringLiteral("Audio & video files (*.mp3 *.m4a *.wav *.flac *.aac *.ogg *.opus *.wma "
                                         "*.aiff *.aif *.mp4 *.mov *.m4v *.3gp *.amr *.webm *.mkv)"),
                          QStringLiteral("All files (*)")}));
    dialog->setDirectory(m_media);
    // All files: the notes' type, "Plain text document", is a long one.
    const QString audioFilter = dialog->selectedNameFilter();
    dialog->selectNameFilter(QStringLiteral("All files (*)"));
    checkSizesTypesAndDatesShowWhole(dialog, QStringLiteral("import-file-dialog"));
    // A failed check in the helper ends only the helper, so the test has to stop itself here.
    if (QTest::currentTestFailed())
        return;
    dialog->selectNameFilter(audioFilter);
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    QCOMPARE(name->text(), QString());
    // Several names are typed as quoted strings with a space between them, relative to the
    // dialog's folder.
    name->setText(QStringLiteral("\"first take.wav\" \"second #2.wav\""));
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(buttons);
    QPushButton *open = buttons->button(QDialogButtonBox::Open);
    QVERIFY(open);
    QTRY_VERIFY(open->isEnabled());
    QTest::mouseClick(open, Qt::LeftButton);
    QTRY_VERIFY(!dialog->isVisible());
    confirmKind();
    // The exact list holds because this is the only test that imports in this mode, into a library
    // that started empty.
    QCOMPARE(titles(), QStringList({QStringLiteral("first take"), QStringLiteral("second #2")}));

    QVERIFY(QMetaObject::invokeMethod(m_harness->window(), "openImportAudio"));
    QTRY_VERIFY((dialog = shownFileDialog()) != nullptr);
    QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(m_media).canonicalPath());
    name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    QCOMPARE(name->text(), QString());
    dialog->reject();
    QTRY_VERIFY(!shownFileDialog());
}

void TestFileDialog::portalAsksForSeveralFiles()
{
    if (!portalMode())
        QSKIP("Qt's own dialog answers instead");
    // One encoded URI per line, so "second #2.wav" is written as "second%20%232.wav".
    const QByteArray uris = QUrl::fromLocalFile(m_media + QStringLiteral("/first take.wav")).toEncoded() + '\n'
                            + QUrl::fromLocalFile(m_media + QStringLiteral("/second #2.wav")).toEncoded() + '\n';
    QVERIFY(TestSupport::writeFile(standin->answer(), uris));
    // The tests share the library, so the result is measured against the count before.
    const int before = titles().size();
    QVERIFY(QMetaObject::invokeMethod(m_harness->window(), "openImportAudio"));
    // The log line has its parts split by "|": the title, the multiple flag, then one part for
    // each filter, name and patterns divided by a colon.
    const QStringList call = nextStandinLine().split(QLatin1Char('|'));
    QCOMPARE(call, QStringList({QStringLiteral("open Select audio files to add"), QStringLiteral("multiple=1"),
                                QStringLiteral("Audio & video files:*.mp3 *.m4a *.wav *.flac *.aac *.ogg *.opus *.wma "
                                               "*.aiff *.aif *.mp4 *.mov *.m4v *.3gp *.amr *.webm *.mkv"),
                                QStringLiteral("All files:*")}));
    confirmKind();
    QCOMPARE(titles().size(), before + 2);
    QVERIFY(titles().contains(QStringLiteral("second #2")));
}

void TestFileDialog::portalCancelImportsNothing()
{
    if (!portalMode())
        QSKIP("Qt's own dialog answers instead");
    QVERIFY(TestSupport::writeFile(standin->answer(), "cancel\n"));
    const int before = titles().size();
    QVERIFY(QMetaObject::invokeMethod(m_harness->window(), "openImportAudio"));
    QVERIFY(nextStandinLine().startsWith(QLatin1String("open ")));
    // Nothing happens after a cancel that could be waited for, so the test gives a wrong import a
    // full second to show itself.
    QTest::qWait(1000);
    QVERIFY(!kindDialogOpen());
    QVERIFY(!m_harness->window()->property("importBusy").toBool());
    QCOMPARE(titles().size(), before);
    // The dialog opens again afterwards.
    QVERIFY(QMetaObject::invokeMethod(m_harness->window(), "openImportAudio"));
    QVERIFY(nextStandinLine().startsWith(QLatin1String("open ")));
}

// The bus is private to this test: a portal stand-in must not meet the session's.
int main(int argc, char **argv)
{
    TestSupport::PrivateSessionBus bus;
    PortalStandin portal;
    if (portalMode()) {
        qputenv("QT_QPA_PLATFORMTHEME", "xdgdesktopportal");
        // If either fails, the pointer stays null and the tests report it, not main.
        if (bus.isRunning() && portal.start())
            standin = &portal;
    } else {
        // A value inherited from the desktop could bring in another dialog, in which the test
        // would not find Qt's own widgets.
        qunsetenv("QT_QPA_PLATFORMTHEME");
    }
    QApplication app(argc, argv);
    TestFileDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filedialog.moc"
