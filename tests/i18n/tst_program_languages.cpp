// The program as a German, Japanese, Polish or Russian user starts it: the window reads
// in that language (its controls' texts read back as a screen reader reads them; Qt
// offers it controls, not plain texts), and pictures of the main window with its
// dates, the settings page by page, the review screen and the onboarding are kept for a
// person to check. TOLVAN_PICTURE_LANGUAGES="da fi en" runs other languages instead.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QSet>
#include <QSqlQuery>
#include <QTranslator>
#include <QtTest>

#include "Storage/DatabaseManager.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/RecordingManager.h"

#include "LibrarySeed.h"
#include "PrivatePulse.h"
#include "RunningProgram.h"
#include "TestSupport.h"
#include "TsCatalogue.h"

using TestSupport::RunningProgram;

namespace {

const QString kPictures = QStringLiteral(TOLVAN_SCREENSHOT_DIR);
const QDateTime kRecorded(QDate(2026, 12, 14), QTime(10, 10));

// One recording, made on kRecorded, with a transcript and a summary.
bool prepareLibrary()
{
    const QString folder = TestSupport::programLibraryFolder();
    if (!QDir().mkpath(folder))
        return false;
    DatabaseManager database;
    if (!database.init(folder + QStringLiteral("/.tolvan.sqlite3"), QString())
        || !TestSupport::seedLibrary(folder, 1, 120))
        return false;
    QSqlQuery update(QSqlDatabase::database(QString::fromLatin1(DatabaseManager::CONNECTION_NAME)));
    update.prepare(QStringLiteral("UPDATE recordings SET created_at = ?"));
    update.addBindValue(RecordingManager::toDbDateTime(kRecorded));
    return update.exec();
}

// The settings of a test run in the language, the onboarding done or not.
bool writeSettings(const TestSupport::TempHome &home, const QString &language, bool onboarded)
{
    QByteArray general = "[%General]\n";
    if (onboarded)
        general += "OnboardingCompleted=true\n";
    if (!language.isEmpty())
        general += "AppLanguage=" + language.toUtf8() + '\n';
    return TestSupport::writeFile(home.filePath(QStringLiteral(".config/Havrel/Tolvan.ini")), general)
           && TestSupport::writeFile(home.filePath(QStringLiteral(".config/Havrel Labs/Tolvan.conf")),
                                     "[models]\nhub_base=http://127.0.0.1:9\n");
}

// Reads the window until it shows the text; what it showed last.
QStringList waitForShown(const RunningProgram &program, const QString &text, int timeoutMs = 60000)
{
    QElapsedTimer timer;
    timer.start();
    QStringList shown = program.shownTexts();
    while (!shown.contains(text) && timer.elapsed() < timeoutMs) {
        QTest::qWait(500);
        shown = program.shownTexts();
    }
    return shown;
}

// The window's picture once two grabs in a row agree: transitions have ended.
QImage settledPicture(const RunningProgram &program, const QString &path)
{
    QImage last = program.grab(path);
    for (int i = 0; i < 60; ++i) {
        QTest::qWait(250);
        const QImage now = program.grab(path);
        if (now == last)
            return now;
        last = now;
    }
    return {};
}

// The onboarding's step counter ("Step 1 of 4", green) and what is below it: the step's
// texts and buttons. It is found in the card's left edge below the Skip button (the card
// is centred, so its left edge mirrors the Skip button's right one); what is above it is
// the step's picture or its clip, which plays in a loop. Null when it is not found.
QImage stepTexts(const QImage &picture, const QRect &skip)
{
    const int left = picture.width() - 1 - skip.right();
    for (int y = qMax(0, skip.bottom() + 1); y < picture.height(); ++y) {
        for (int x = qMax(0, left); x < qMin(picture.width(), left + 24); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (qAbs(c.red() - 0x16) < 24 && qAbs(c.green() - 0xCF) < 24 && qAbs(c.blue() - 0x4A) < 24)
                return picture.copy(0, y, picture.width(), picture.height() - y);
        }
    }
    return {};
}

// The onboarding's picture once it shows a step other than `previous` (its stepTexts)
// and two grabs in a row agree on that step's texts; null when none came.
QImage nextStepPicture(const RunningProgram &program, const QString &path, const QRect &skip, const QImage &previous)
{
    QImage last;
    for (int i = 0; i < 240; ++i) {
        const QImage texts = stepTexts(program.grab(path), skip);
        if (!texts.isNull() && texts != previous && texts == last)
            return QImage(path);
        last = texts;
        QTest::qWait(250);
    }
    return {};
}

// Pictures of the page down to its end, turning the mouse wheel over its middle: the
// first is the one shown, the next ones `<path>-2.png` and on. The page has ended when
// it stays as it was through twenty settled pictures after the wheel (a busy program
// may take a while to scroll); these pictures are for a person, so fewer of them on a
// starved machine fails nothing.
bool scrolledPictures(const RunningProgram &program, const QString &path, const QImage &first)
{
    QImage last = first;
    for (int page = 2; page <= 30; ++page) {
        const QString pagePath = QString(path).replace(QStringLiteral(".png"), QStringLiteral("-%1.png").arg(page));
        if (!program.wheel(last.width() / 2, last.height() / 2, 45) || !program.moveMouse(1, 1))
            return false;
        QImage now = settledPicture(program, pagePath);
        for (int i = 0; i < 20 && now == last; ++i)
            now = settledPicture(program, pagePath);
        if (now.isNull())
            return false;
        if (now == last) {
            QFile::remove(pagePath);
            return true;
        }
        last = now;
    }
    return true;
}

// Where the list picture shows the first row's "Transcribed" chip, below `top`: its
// label's green, the only green under the header's "Add Files" button.
QPoint firstRowChip(const QImage &list, int top)
{
    for (int y = qMax(0, top); y < list.height(); ++y) {
        for (int x = 0; x < list.width(); ++x) {
            const QColor c = list.pixelColor(x, y);
            if (qAbs(c.red() - 0x16) < 40 && qAbs(c.green() - 0xCF) < 40 && qAbs(c.blue() - 0x4A) < 40)
                return {x, y};
        }
    }
    return {-1, -1};
}

// Clicks the middle of the first element named `name` once it shows; a starved program
// can take a while to offer it.
bool clickShown(const RunningProgram &program, const QString &name, int timeoutMs = 60000)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        const QRect box = program.shownRect(name);
        if (box.isValid())
            return program.click(box.center().x(), box.center().y());
        if (timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(500);
    }
}

} // namespace

class TestProgramLanguages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY") || !TestSupport::haveTool(QStringLiteral("xdotool"))
            || !TestSupport::haveTool(QStringLiteral("import")))
            QSKIP("needs an X display, xdotool and ImageMagick");
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            QSKIP("needs a session bus, where the program offers its interface to screen readers");
        QVERIFY(QDir().mkpath(kPictures));
        registerQSQLCipherDriver();
    }

    void readsInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("setting"); // the language setting; empty: the system's
        QTest::addColumn<QString>("system");  // the system's language, when it is not English
        const QStringList others = qEnvironmentVariable("TOLVAN_PICTURE_LANGUAGES").split(u' ', Qt::SkipEmptyParts);
        for (const QString &language : others)
            QTest::newRow(qPrintable(language)) << language << language << "";
        if (!others.isEmpty())
            return;
        QTest::newRow("de, chosen in the settings") << "de" << "de" << "";
        QTest::newRow("ja, the system's language") << "ja" << "" << "ja_JP.UTF-8";
        QTest::newRow("pl") << "pl" << "pl" << "";
        QTest::newRow("ru") << "ru" << "ru" << "";
    }
    void readsInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, setting);
        QFETCH(QString, system);
        QTranslator catalogue;
        QVERIFY(catalogue.load(QStringLiteral(":/i18n/tolvan_%1.qm").arg(language)));
        const auto tr = [&](const char *context, const char *source, int n = -1) {
            const QString text = catalogue.translate(context, source, nullptr, n);
            return text.isEmpty() ? QString::fromUtf8(source) : text;
        };

        TestSupport::TempHome home;
        QVERIFY(writeSettings(home, setting, true));
        TestSupport::PrivatePulse pulse;
        QVERIFY(pulse.start());
        QVERIFY(prepareLibrary());

        const auto prepare = [&](RunningProgram &program) {
            program.setAccessible(true);
            if (system.isEmpty())
                return;
            for (const char *name : {"LANG", "LC_ALL", "LC_MESSAGES"})
                program.setEnvironment(QString::fromLatin1(name), system);
            program.setEnvironment(QStringLiteral("LANGUAGE"), language);
        };
        RunningProgram program(QStringLiteral(TOLVAN_EXECUTABLE));
        prepare(program);
        QVERIFY(program.start());
        QVERIFY(program.waitForOutput(QStringLiteral("startup: first frame"), 90000));
        // The window's title is the catalogue's.
        // English has only the plural forms in its catalogue.
        const bool inEnglish = language == u"en";
        const QString title = inEnglish ? QStringLiteral("Tolvan - Local Transcription")
                                      : tr("MainScreen", "Tolvan - Local Transcription");
        QVERIFY(inEnglish || title != u"Tolvan - Local Transcription");
        QVERIFY2(program.findWindow(title), qPrintable(title));

        // Texts come from the catalogue: several of its translations show, and no text
        // the catalogue translates shows in English.
        QStringList shown = waitForShown(program, tr("TopBar", "Settings"));
        QSet<QString> english, translated;
        for (const TestSupport::TsMessage &m :
             TestSupport::readTs(QStringLiteral(TOLVAN_SOURCE_DIR "/i18n/tolvan_%1.ts").arg(language))) {
            if (m.numerus || m.translations.value(0) == m.source)
                continue;
            english.insert(m.source);
            translated.insert(m.translations.value(0));
        }
        int fromCatalogue = 0;
        for (const QString &text : shown) {
            QVERIFY2(!english.contains(text), qPrintable(QStringLiteral("in English: ") + text));
            fromCatalogue += translated.contains(text) ? 1 : 0;
        }
        QVERIFY2(inEnglish || fromCatalogue >= 5, qPrintable(shown.join(QStringLiteral(" | "))));
        QVERIFY(program.moveMouse(1, 1));

        const QImage list = settledPicture(program, kPictures + QStringLiteral("/%1-main.png").arg(language));
        QVERIFY(!list.isNull());

        // The settings, in place of the list.
        QVERIFY(clickShown(program, tr("TopBar", "Settings")));
        QVERIFY(program.moveMouse(1, 1));
        QImage settings = settledPicture(program, kPictures + QStringLiteral("/%1-settings.png").arg(language));
        for (int i = 0; i < 100 && settings == list; ++i)
            settings = settledPicture(program, kPictures + QStringLiteral("/%1-settings.png").arg(language));
        QVERIFY(!settings.isNull() && settings != list);
        QVERIFY(scrolledPictures(program, kPictures + QStringLiteral("/%1-settings.png").arg(language), settings));

        // Back to the list, and the recording opened from its row: the review screen.
        QVERIFY(clickShown(program, tr("TopBar", "Settings")));
        QVERIFY(program.moveMouse(1, 1));
        QImage again = settledPicture(program, kPictures + QStringLiteral("/%1-main-again.png").arg(language));
        for (int i = 0; i < 100 && again == settings; ++i)
            again = settledPicture(program, kPictures + QStringLiteral("/%1-main-again.png").arg(language));
        const QRect add = program.shownRect(tr("LibraryView", "Add Files"));
        QVERIFY(add.isValid());
        const QPoint chip = firstRowChip(again, add.bottom() + 8);
        QVERIFY2(chip.x() >= 0, "no row in the list");
        QVERIFY(program.click(chip.x(), chip.y()));
        QVERIFY(program.moveMouse(1, 1));
        const QString reviewPath = kPictures + QStringLiteral("/%1-review.png").arg(language);
        QImage review = settledPicture(program, reviewPath);
        for (int i = 0; i < 100 && (review.isNull() || review == again); ++i)
            review = settledPicture(program, reviewPath);
        QVERIFY(!review.isNull() && review != again);
        QCOMPARE(program.terminate(), 0);

        // The onboarding of a first start, step by step.
        QVERIFY(writeSettings(home, setting, false));
        RunningProgram first(QStringLiteral(TOLVAN_EXECUTABLE));
        prepare(first);
        QVERIFY(first.start());
        QVERIFY(first.waitForOutput(QStringLiteral("startup: first frame"), 90000));
        QVERIFY(first.findWindow(title));
        const QString next = tr("OnboardingScreen", "Continue");
        QImage step = waitForShown(first, next).contains(next) ? settledPicture(first, kPictures + QStringLiteral("/%1-onboarding-1.png").arg(language)) : QImage();
        QVERIFY2(!step.isNull(), qPrintable(next));
        const QRect skip = first.shownRect(tr("OnboardingScreen", "Skip"));
        QVERIFY2(!stepTexts(step, skip).isNull(), "no step counter below the picture");
        for (int n = 2; n <= 4; ++n) {
            QVERIFY(clickShown(first, next));
            QVERIFY(first.moveMouse(1, 1));
            const QString path = kPictures + QStringLiteral("/%1-onboarding-%2.png").arg(language).arg(n);
            const QImage now = nextStepPicture(first, path, skip, stepTexts(step, skip));
            QVERIFY2(!now.isNull(), qPrintable(QStringLiteral("step %1 did not come").arg(n)));
            step = now;
        }
        QCOMPARE(first.terminate(), 0);
    }
};

int main(int argc, char **argv)
{
    // A system language of its own, so the rows that choose one in the settings show
    // that the setting wins.
    qputenv("LANG", "en_US.UTF-8");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qunsetenv("LANGUAGE");
    QApplication app(argc, argv);
    TestProgramLanguages test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_program_languages.moc"
