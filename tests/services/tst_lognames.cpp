// Files with awkward names go through import and export; neither the log nor the
// diagnostics bundle may then name them, their folders or the titles made from them.
#include <QDirIterator>
#include <QSettings>
#include <QStandardPaths>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include "Audio/AudioConverter.h"
#include "Services/DiagnosticsManager.h"
#include "Storage/DatabaseManager.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/Recording.h"
#include "Storage/RecordingManager.h"
#include "Storage/TextExporter.h"
#include "Utils/AppSettings.h"
#include "Utils/AudioProbe.h"
#include "Utils/LibraryPaths.h"
#include "Utils/Logger.h"

#include "tests/support/AwkwardFileNames.h"
#include "tests/support/TestSupport.h"

namespace {

QString textOf(const QString &path)
{
    return QString::fromUtf8(TestSupport::readFile(path));
}

} // namespace

class TestLogNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void importAndExport_data();
    void importAndExport();
    void linesNamingPaths();
    void programLinesNameFilesByTag();
    void olderLogsStayHome();
    void cleanupTestCase();

private:
    std::unique_ptr<TestSupport::TempHome> m_home;
    std::unique_ptr<DatabaseManager> m_database;
    std::unique_ptr<RecordingManager> m_store;
    QString m_records;
    QTemporaryDir m_fixtures;
    QHash<QString, QString> m_tones; // an ending and a short tone of that kind
    QStringList m_words;             // every name's telling words, for the bundle
    QStringList m_lines;             // lines whose every word the log and the bundle keep
};

void TestLogNames::initTestCase()
{
    if (!TestSupport::haveTool(QStringLiteral("ffmpeg")) || !TestSupport::haveTool(QStringLiteral("sox")))
        QSKIP("ffmpeg and sox are needed for the audio fixtures");
    registerQSQLCipherDriver();
    m_home = std::make_unique<TestSupport::TempHome>();
    TestSupport::setAppNames();
    // The program's own log: the daily file in the application-data folder, Qt's
    // messages included.
    Logger::instance();
    qInstallMessageHandler(Logger::messageHandler);
    QVERIFY(Logger::instance()->logFilePath().startsWith(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));

    const QString library = m_home->makeDir(QStringLiteral("Tolvan"));
    m_records = library + QStringLiteral("/Records");
    QVERIFY(QDir().mkpath(m_records));
    QVERIFY(QDir().mkpath(library + QStringLiteral("/sidecars")));
    LibraryPaths::setLibraryDir(library);
    m_database = std::make_unique<DatabaseManager>();
    QVERIFY(m_database->init(library + QStringLiteral("/.tolvan.sqlite3"), QString()));
    m_store = std::make_unique<RecordingManager>();
    QVERIFY(m_store->init(QString(DatabaseManager::CONNECTION_NAME)));

    const QString wav = m_fixtures.filePath(QStringLiteral("tone.wav"));
    QVERIFY(TestSupport::makeTone(wav, 1.0));
    m_tones.insert(QStringLiteral("wav"), wav);
    QVERIFY(TestSupport::makeTone(m_fixtures.filePath(QStringLiteral("tone.flac")), 1.0));
    m_tones.insert(QStringLiteral("flac"), m_fixtures.filePath(QStringLiteral("tone.flac")));
    for (const QString &ending : {QStringLiteral("mp3"), QStringLiteral("m4a"), QStringLiteral("ogg")}) {
        const QString path = m_fixtures.filePath(QStringLiteral("tone.") + ending);
        QVERIFY(TestSupport::ffmpegConvert(wav, path));
        m_tones.insert(ending, path);
    }
}

void TestLogNames::importAndExport_data()
{
    QTest::addColumn<QString>("folder"); // the folder the file is imported from and exported to
    QTest::addColumn<QString>("name");   // its base name, which becomes the recording's title
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QStringList>("words"); // what neither the log nor the bundle may hold
    QTest::newRow("apostrophes") << QStringLiteral("O'Brien's papers") << QStringLiteral("Ann's salary review")
                                 << QStringLiteral("mp3") << QStringList{"Brien", "papers", "salary"};
    QTest::newRow("double quotes") << QStringLiteral("The \"Falcon\" deal") << QStringLiteral("Say \"merger\" twice")
                                   << QStringLiteral("wav") << QStringList{"Falcon", "merger", "twice"};
    QTest::newRow("both, at the ends") << QStringLiteral("\"Quarter'") << QStringLiteral("'Layoffs\"")
                                       << QStringLiteral("m4a") << QStringList{"Quarter", "Layoffs"};
    QTest::newRow("non-Latin letters") << QStringLiteral("Совещание отдела") << QStringLiteral("会議の記録 Квартал")
                                       << QStringLiteral("ogg")
                                       << QStringList{"Совещание", "отдела", "会議", "記録", "Квартал"};
    QTest::newRow("line breaks") << QStringLiteral("Boardroom\nZephyr") << QStringLiteral("Budget\nQuokka")
                                 << QStringLiteral("flac") << QStringList{"Boardroom", "Zephyr", "Budget", "Quokka"};
    QTest::newRow("spaces only") << QStringLiteral("Hiring plans") << QStringLiteral("Candidate Jensen")
                                 << QStringLiteral("wav") << QStringList{"Hiring", "Candidate", "Jensen"};
    QTest::newRow("what other systems forbid") << QStringLiteral("Draft <v2> | final?")
                                               << QStringLiteral("Pricing * Northwind?") << QStringLiteral("mp3")
                                               << QStringList{"Draft", "Pricing", "Northwind"};
    QTest::newRow("path marks in names") << QStringLiteral("Kestrel\\Osprey ~ D:") << QStringLiteral("Heron\\Egret C:")
                                         << QStringLiteral("wav") << QStringList{"Kestrel", "Osprey", "Heron", "Egret"};
}

void TestLogNames::importAndExport()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, ending);
    QFETCH(QStringList, words);
    m_words += words;

    const QString sourceFolder = m_home->filePath(QStringLiteral("Imports/") + folder);
    QVERIFY(QDir().mkpath(sourceFolder));
    const QString source = sourceFolder + QLatin1Char('/') + name + QLatin1Char('.') + ending;
    QVERIFY(QFile::copy(m_tones.value(ending), source));

    // Import: the check, the copy, the row, then what processing does with the file first.
    const QVariantMap check = m_store->checkImport(QUrl::fromLocalFile(source));
    QVERIFY2(!check.value(QStringLiteral("refuse")).toBool(), qPrintable(check.value(QStringLiteral("problem")).toString()));
    const QString copy = m_store->copyFileToRecordsDir(source, m_records);
    QVERIFY(!copy.isEmpty());
    // A copy that cannot be made is told too, naming its source.
    QVERIFY(m_store->copyFileToRecordsDir(source + QStringLiteral(".gone.") + ending, m_records).isEmpty());
    const int id = m_store->addImportedRecording(copy, QStringLiteral("Meeting"), source);
    QVERIFY(id > 0);
    const std::unique_ptr<Recording> recording(m_store->getRecording(id));
    QVERIFY(recording);
    const QString title = recording->title();
    QVERIFY(title.startsWith(name.trimmed()));
    QVERIFY(AudioProbe::durationSeconds(copy, AudioConverter::defaultFfmpegPath(), true) > 0);
    AudioConverter converter;
    const QString readable = converter.prepare(copy);
    QVERIFY(!readable.isEmpty());
    if (readable != copy)
        QFile::remove(readable);

    // Export: named after the title, into the same folder.
    const QString exportFolder = m_home->filePath(QStringLiteral("Exports/") + folder);
    QVERIFY(QDir().mkpath(exportFolder));
    const QString date = QStringLiteral("2026-12-15");
    const QString text = QStringLiteral("Transcript of ") + title;
    QVERIFY(TextExporter::doExportPdf(exportFolder + QLatin1Char('/') + title + QStringLiteral(".pdf"), title, date,
                                      text, text, QString()));
    QVERIFY(TextExporter::doExportTxt(exportFolder + QLatin1Char('/') + title + QStringLiteral(".txt"), title, date,
                                      text, text, QString()));
    QVERIFY(TextExporter::doExportMd(exportFolder + QLatin1Char('/') + title + QStringLiteral(".md"), title, date,
                                     text, text, QString()));
    QVERIFY(TextExporter::doExportDocx(exportFolder + QLatin1Char('/') + title + QStringLiteral(".docx"), title, date,
                                       text, text, QString()));
    // An export that cannot be written names its target as well.
    QVERIFY(!TextExporter::doExportTxt(exportFolder + QStringLiteral("/missing/") + title + QStringLiteral(".txt"),
                                       title, date, text, text, QString()));

    const QString log = textOf(Logger::instance()->logFilePath());
    // The lines were written, with the file under a pseudonym.
    QVERIFY(log.contains(QStringLiteral("File copied successfully: ")));
    QVERIFY(log.contains(Logger::fileTag(copy)));
    for (const QString &word : words)
        QVERIFY2(!log.contains(word, Qt::CaseInsensitive),
                 qPrintable(QStringLiteral("the log names \"%1\"").arg(word)));
}

// Lines that name a model, a recording and a folder of awkward shapes between
// plain words: the log keeps every word and no name, as the bundle does below.
void TestLogNames::linesNamingPaths()
{
    const QString h = QDir::homePath();
    const QStringList models = {h + QStringLiteral("/Zephyr\nQuokka/model.bin"),
                                QStringLiteral("/data/Marmoset Tapir/Budget.Layoffs"),
                                QStringLiteral("file:///data/Ibex (Narwhal)/x.gguf")};
    m_words += {QStringLiteral("Zephyr"), QStringLiteral("Quokka"), QStringLiteral("Marmoset"),
                QStringLiteral("Tapir"), QStringLiteral("Layoffs"), QStringLiteral("Ibex"), QStringLiteral("Narwhal"),
                QStringLiteral("Wombat")};
    const QString recording = h + QStringLiteral("/Wombat talk/y.wav");
    int n = 0;
    for (const QString &model : models) {
        const QString number = QString::number(++n);
        qInfo("%s", qUtf8Printable(QStringLiteral("lines check %1: \"%2\" loaded for (%3) (3 file(s) left) to done")
                                       .arg(number, model, recording)));
        m_lines << QStringLiteral("lines check %1: \"").arg(number);
    }
    m_lines << QStringLiteral("\" loaded for (<file ") << QStringLiteral(">.wav) (3 file(s) left) to done");
    qInfo("%s", qUtf8Printable(QStringLiteral("lines check: the library moved to %1 (3 file(s) left)")
                                   .arg(Logger::folderTag(h + QStringLiteral("/Zephyr Quokka/Tolvan")))));
    m_lines << QStringLiteral("lines check: the library moved to <file ") << QStringLiteral("> (3 file(s) left)");
    const QString log = textOf(Logger::instance()->logFilePath());
    for (const QString &line : std::as_const(m_lines))
        QVERIFY2(log.contains(line), qPrintable(QStringLiteral("the log lost \"%1\"").arg(line)));
    for (const QString &word : std::as_const(m_words))
        QVERIFY2(!log.contains(word, Qt::CaseInsensitive),
                 qPrintable(QStringLiteral("the log names \"%1\"").arg(word)));
}

// Where the program names a file it knows, in its own words or in a tool's, the
// log has the file's tag: names of every shape, with no guess from the scrubber.
// ffmpeg's failure names the file it was given; a recording whose side files
// another file shares names both.
void TestLogNames::programLinesNameFilesByTag()
{
    const QString folder = m_home->makeDir(QStringLiteral("Awkward"));
    for (const AwkwardFileNames::Name &name : AwkwardFileNames::names()) {
        m_words += name.words;
        const QString path = folder + QLatin1Char('/') + name.name;
        QVERIFY(TestSupport::writeFile(path, QByteArray(4096, 'x')));
        AudioConverter converter;
        QVERIFY(converter.prepare(path).isEmpty());
        const QString tagged = Logger::withFileTag(QStringLiteral("file:%1: Invalid data; %2 unreadable").arg(path, name.name), path);
        QCOMPARE(tagged, QStringLiteral("file:%1: Invalid data; %2 unreadable").arg(Logger::pathTag(path), Logger::fileTag(name.name)));

        // A recording in the library whose stem another file shares.
        const QString take = m_records + QLatin1Char('/') + name.name;
        QVERIFY(QFile::copy(m_tones.value(QStringLiteral("wav")), take));
        const QString other = m_records + QLatin1Char('/') + QFileInfo(take).completeBaseName() + QStringLiteral(".sidecar");
        QVERIFY(TestSupport::writeFile(other, "x"));
        const int id = m_store->addRecording(QStringLiteral("Meeting"), take);
        QVERIFY(id > 0);
        QVERIFY(m_store->deleteRecording(id, true));
        QFile::remove(other);
    }
    const QString log = textOf(Logger::instance()->logFilePath());
    QVERIFY(log.contains(QStringLiteral("ffmpeg exited with code")));
    QVERIFY(log.contains(QStringLiteral("RecordingManager: side files of <file ")));
    for (const QString &word : std::as_const(m_words))
        QVERIFY2(!log.contains(word, Qt::CaseInsensitive), qPrintable(QStringLiteral("the log names \"%1\"").arg(word)));
}

// An earlier version wrote the names of files as they are ("side files of … kept",
// "Could not convert …", a model's name): its runs, in a file of their own and before
// this run in today's file, leave no word of a name in the bundle, which keeps this
// run's lines and says what it left out. The files themselves stay as they are, for
// the log's rotation to take.
void TestLogNames::olderLogsStayHome()
{
    const QByteArray rule(40, '=');
    const auto olderRun = [&](const QDate &day) {
        const QByteArray date = day.toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
        QByteArray text = "\n" + rule + "\nApplication started: " + date + " 09:00:00\n" + rule + "\n\n";
        for (const AwkwardFileNames::Name &name : AwkwardFileNames::names()) {
            const QByteArray n = name.name.toUtf8();
            const QByteArray at = "[" + date + " 09:00:01.000] ";
            text += at + "[INFO    ] [RecordingManagerAdoption.cpp] RecordingManager: side files of " + n + " kept: " + n
                    + ".json\n";
            text += at + "[WARNING ] [DiarizationManager.cpp] Could not convert " + n + ": ffmpeg exited with code 1\n";
            text += at + "[INFO    ] [WhisperEngine.cpp] Whisper model: " + n + "\n";
            text += n + "\n";
        }
        return text;
    };
    for (const AwkwardFileNames::Name &name : AwkwardFileNames::names())
        m_words += name.words;

    const QString logs = QFileInfo(Logger::instance()->logFilePath()).absolutePath();
    const QDate yesterday = QDate::currentDate().addDays(-1);
    const QString older = logs + QStringLiteral("/tolvan_") + yesterday.toString(QStringLiteral("yyyy-MM-dd"))
                          + QStringLiteral(".log");
    const QByteArray olderText = olderRun(yesterday);
    QVERIFY(TestSupport::writeFile(older, olderText));
    // Today's file, which this run's logger holds open to append to.
    QFile today(Logger::instance()->logFilePath());
    QVERIFY(today.open(QIODevice::ReadWrite));
    const QByteArray ours = today.readAll();
    QVERIFY(ours.contains(QByteArray(Logger::kTaggedRunLine.data(), Logger::kTaggedRunLine.size())));
    QVERIFY(today.seek(0));
    QVERIFY(today.write(olderRun(QDate::currentDate()) + ours) > ours.size());
    today.close();
    qInfo("older logs check: this run's line");

    DiagnosticsManager diagnostics({}, QStringLiteral("1.1.8"), QStringLiteral("direct"));
    const QString archive = diagnostics.exportDiagnostics();
    QVERIFY(!archive.isEmpty());
    const QString bundle = archive.endsWith(QLatin1String(".zip")) ? archive.chopped(4) : archive;
    QString bundled;
    for (QDirIterator it(bundle + QStringLiteral("/logs"), QDir::Files); it.hasNext();)
        bundled += textOf(it.next());
    QFile::remove(archive);
    QDir(bundle).removeRecursively();
    for (const QString &word : std::as_const(m_words))
        QVERIFY2(!bundled.contains(word, Qt::CaseInsensitive), qPrintable(QStringLiteral("the bundle names \"%1\"").arg(word)));
    QVERIFY(bundled.contains(QStringLiteral("older logs check: this run's line")));
    for (const QString &line : std::as_const(m_lines))
        QVERIFY2(bundled.contains(line), qPrintable(QStringLiteral("the bundle lost \"%1\"").arg(line)));
    QCOMPARE(bundled.count(QStringLiteral("lines of an earlier version left out")), 2);
    QCOMPARE(bundled.count(QStringLiteral("Application started: ")), 3);
    QCOMPARE(TestSupport::readFile(older), olderText);
}

// The bundle made after all of them names none of them, in any of its files.
void TestLogNames::cleanupTestCase()
{
    if (!m_store)
        return;
    // The import dialog remembers its last folder in the settings.
    {
        QSettings settings(AppSettings::instance()->fileName(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Import/lastFolder"),
                          QUrl::fromLocalFile(m_home->filePath(QStringLiteral("Imports/O'Brien's papers"))).toString());
        settings.sync();
    }
    DiagnosticsManager diagnostics({}, QStringLiteral("1.1.8"), QStringLiteral("direct"));
    const QString archive = diagnostics.exportDiagnostics();
    QVERIFY(!archive.isEmpty());
    const QString bundle = archive.endsWith(QLatin1String(".zip")) ? archive.chopped(4) : archive;
    int files = 0;
    QString logs;
    for (QDirIterator it(bundle, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        ++files;
        const QString text = textOf(path);
        if (path.endsWith(QLatin1String(".log")))
            logs += text;
        for (const QString &word : std::as_const(m_words))
            QVERIFY2(!text.contains(word, Qt::CaseInsensitive),
                     qPrintable(QStringLiteral("%1 names \"%2\"").arg(QFileInfo(path).fileName(), word)));
    }
    QVERIFY(files >= 3); // a log, the system summary, the settings
    for (const QString &line : std::as_const(m_lines))
        QVERIFY2(logs.contains(line), qPrintable(QStringLiteral("the bundle lost \"%1\"").arg(line)));
    m_store.reset();
    m_database.reset();
}

QTEST_MAIN(TestLogNames)
#include "tst_lognames.moc"
