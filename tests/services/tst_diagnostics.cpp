// The diagnostics bundle: what goes in, the archive, and what never does; showing it
// through a stand-in file manager on a private bus, or opening its folder when none
// answers; and the installed-applications model, which this platform leaves empty.
#include <QDBusConnection>
#include <QDBusContext>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QDBusConnectionInterface>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

#include "PrivateBus.h"
#include "TestSupport.h"
#include "Services/ApplicationInfoModel.h"
#include "Storage/DatabaseManager.h"
#include "Storage/QSQLCipherDriver.h"
#include "Storage/DbKeyProvider.h"
#include "Utils/AppSettings.h"
#include "Utils/CrashReporter.h"
#include "Services/DiagnosticsManager.h"
#include "Utils/Logger.h"
#include "Storage/TextExporter.h"

using TestSupport::TempHome;

namespace {

QString appData()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void writeAged(const QString &path, int days)
{
    QVERIFY(TestSupport::writeFile(path, "line\n"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addDays(-days), QFileDevice::FileModificationTime));
}

QStringList zipEntries(const QString &archive)
{
    const TestSupport::ToolResult r = TestSupport::run(QStringLiteral("unzip"), {QStringLiteral("-Z1"), archive});
    return QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
public slots:
    void open(const QUrl &url) { opened.append(url); }
};

// org.freedesktop.FileManager1 as a file manager offers it: records what it is asked to
// show, or refuses.
class FileManagerStandIn : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QList<QStringList> shown; // each call's URIs, then its startup id
    bool refuse = false;
public slots:
    void ShowItems(const QStringList &uris, const QString &startupId)
    {
        shown.append(uris + QStringList{startupId});
        if (refuse)
            sendErrorReply(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"), QStringLiteral("not allowed"));
    }
};

TestSupport::PrivateSessionBus *privateBus = nullptr;

} // namespace

class TestDiagnostics : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempHome> m_home;

private slots:
    void initTestCase()
    {
        registerQSQLCipherDriver();
        m_home = std::make_unique<TempHome>();
        TestSupport::setAppNames();
        QSettings ini(AppSettings::instance()->fileName(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("General/marker"), 1); // the settings file exists
        ini.sync();
    }

    // Logs of the last 14 days and crash records of the last 90 go in; the
    // archive holds the folder; a second export in the same second makes a fresh
    // archive of the same folder.
    void bundle()
    {
        const QString logs = appData() + QStringLiteral("/logs");
        writeAged(logs + QStringLiteral("/log-13.txt"), 13);
        writeAged(logs + QStringLiteral("/log-15.txt"), 15);
        writeAged(CrashReporter::crashDirectory() + QStringLiteral("/crash_89.txt"), 89);
        writeAged(CrashReporter::crashDirectory() + QStringLiteral("/crash_91.txt"), 91);
        writeAged(CrashReporter::crashDirectory() + QStringLiteral("/crash_new.txt"), 0);

        DiagnosticsManager diagnostics({}, QStringLiteral("1.1.8"), QStringLiteral("direct"));
        QSignalSpy changed(&diagnostics, &DiagnosticsManager::lastExportChanged);
        QString first;
        QString second;
        // Two exports in one second (tried again when a second boundary fell between them).
        for (int attempt = 0; attempt < 5; ++attempt) {
            const QTime now = QTime::currentTime();
            if (now.msec() > 600)
                QTest::qWait(1000 - now.msec() + 10);
            first = diagnostics.exportDiagnostics();
            QFile::remove(CrashReporter::crashDirectory() + QStringLiteral("/crash_new.txt"));
            QFile::remove(QString(first).chopped(4) + QStringLiteral("/crashes/crash_new.txt"));
            second = diagnostics.exportDiagnostics();
            if (first == second)
                break;
            writeAged(CrashReporter::crashDirectory() + QStringLiteral("/crash_new.txt"), 0);
        }
        QCOMPARE(second, first);
        QVERIFY(first.endsWith(QStringLiteral(".zip")));
        QVERIFY(first.startsWith(appData() + QStringLiteral("/diagnostics/tolvan-diagnostics-")));
        QCOMPARE(diagnostics.lastExportPath(), first);
        QVERIFY(changed.count() >= 2);

        const QString name = QFileInfo(first).completeBaseName();
        const QStringList entries = zipEntries(first);
        for (const char *in : {"/crashes/crash_89.txt", "/logs/log-13.txt", "/settings.ini", "/system.txt"})
            QVERIFY2(entries.contains(name + QLatin1String(in)), in);
        // Too old, and removed before the second export of the same second.
        for (const char *out : {"/crashes/crash_91.txt", "/logs/log-15.txt", "/crashes/crash_new.txt"})
            QVERIFY2(!entries.contains(name + QLatin1String(out)), out);
        const QString system = QString::fromUtf8(TestSupport::readFile(QString(first).chopped(4) + "/system.txt"));
        QVERIFY(system.startsWith(QStringLiteral("Tolvan diagnostics\ngenerated: ")));
        QVERIFY(system.contains(QStringLiteral("\napp_version: 1.1.8\nbuild: direct\n")));
        QVERIFY(system.contains(QStringLiteral("\ngpu_fallback: no\nprevious_session_unclean: no\n")));
    }

    // How the previous run ended, as the summary states it.
    void previousSession_data()
    {
        QTest::addColumn<bool>("unclean");
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<QString>("line");
        QTest::newRow("clean") << false << false << "previous_session_unclean: no\n";
        QTest::newRow("signal") << true << true << "previous_session_unclean: stopped (SIGTERM)\n";
        QTest::newRow("crash") << true << false << "previous_session_unclean: yes\nprevious_stage: whisper-decode-cpu\n";
    }
    void previousSession()
    {
        QFETCH(bool, unclean);
        QFETCH(bool, stopped);
        QFETCH(QString, line);
        CrashReporter::PreviousSession previous;
        previous.unclean = unclean;
        previous.stopped = stopped;
        previous.stopSignal = QStringLiteral("SIGTERM");
        previous.stage = QStringLiteral("whisper-decode-cpu");
        DiagnosticsManager diagnostics(previous, QStringLiteral("1.1.8"), QStringLiteral("direct"));
        QCOMPARE(diagnostics.previousSessionCrashed(), unclean);
        QTemporaryDir folder;
        QVERIFY(diagnostics.writeSystemInfo(folder.path()).contains(line));
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("system.txt"))));
    }

    // Without zip the folder is the result; with no file manager on the bus, revealing
    // it opens the folder that holds the exports and says so; before any export nothing
    // opens.
    void withoutZip()
    {
        DiagnosticsManager diagnostics({}, QStringLiteral("1.1.8"), QStringLiteral("direct"));
        QSignalSpy finished(&diagnostics, &DiagnosticsManager::revealFinished);
        UrlCatcher catcher;
        diagnostics.revealLastExport();
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", m_home->makeDir(QStringLiteral("empty-bin")).toUtf8());
        const QString result = diagnostics.exportDiagnostics();
        qputenv("PATH", path);
        QVERIFY(QFileInfo(result).isDir());
        QCOMPARE(diagnostics.lastExportPath(), result);
        QCOMPARE(finished.count(), 0);
        QVERIFY(catcher.opened.isEmpty());
        diagnostics.revealLastExport();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(appData() + QStringLiteral("/diagnostics"))});
        QCOMPARE(finished.at(0).at(0).toString(), QStringLiteral("folder"));
        QCOMPARE(finished.at(0).at(1).toString(), privateBus->isRunning()
                                                      ? QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown")
                                                      : QStringLiteral("no session bus"));
    }

    // A file manager that answers shows the export itself (a URI that survives the space
    // in the data folder's name) and nothing else opens; one that refuses, or none, leaves
    // the folder opened instead, with the reason.
    void reveal_data()
    {
        QTest::addColumn<QString>("fileManager");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("reason");
        QTest::newRow("answers") << "answers" << "file-manager" << "";
        QTest::newRow("refuses") << "refuses" << "folder" << "org.freedesktop.DBus.Error.AccessDenied";
        QTest::newRow("none") << "none" << "folder" << "org.freedesktop.DBus.Error.ServiceUnknown";
    }
    void reveal()
    {
        QFETCH(QString, fileManager);
        QFETCH(QString, outcome);
        QFETCH(QString, reason);
        if (!privateBus->isRunning())
            QSKIP("needs a private session bus (a display and dbus-daemon)");
        const QString service = QStringLiteral("org.freedesktop.FileManager1");
        // The last row's stand-in has left the bus.
        QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(service));
        FileManagerStandIn standIn;
        standIn.refuse = fileManager == QLatin1String("refuses");
        const QString connection = QStringLiteral("file-manager-stand-in");
        QDBusConnection bus = QDBusConnection::connectToBus(privateBus->address(), connection);
        const auto disconnect = qScopeGuard([&] { QDBusConnection::disconnectFromBus(connection); });
        QVERIFY(bus.isConnected());
        if (fileManager != QLatin1String("none")) {
            QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &standIn,
                                       QDBusConnection::ExportAllSlots));
            QVERIFY(bus.registerService(service));
        }

        DiagnosticsManager diagnostics({}, QStringLiteral("1.1.8"), QStringLiteral("direct"));
        QTest::qWait(1100); // an export folder of its own
        const QString archive = diagnostics.exportDiagnostics();
        QVERIFY(!archive.isEmpty());
        QVERIFY(archive.contains(QLatin1Char(' ')));
        QSignalSpy finished(&diagnostics, &DiagnosticsManager::revealFinished);
        UrlCatcher catcher;
        diagnostics.revealLastExport();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toString(), outcome);
        QCOMPARE(finished.at(0).at(1).toString(), reason);
        if (fileManager == QLatin1String("none")) {
            QVERIFY(standIn.shown.isEmpty());
        } else {
            QCOMPARE(standIn.shown.size(), 1);
            const QStringList call = standIn.shown.constFirst();
            QCOMPARE(call.size(), 2);
            QVERIFY2(call.at(0).startsWith(QStringLiteral("file:///")) && !call.at(0).contains(QLatin1Char(' ')),
                     qPrintable(call.at(0)));
            QCOMPARE(QUrl(call.at(0)).toLocalFile(), archive);
            QVERIFY(!call.at(1).isEmpty());
        }
        const QList<QUrl> folder{QUrl::fromLocalFile(QFileInfo(archive).absolutePath())};
        QCOMPARE(catcher.opened, outcome == QLatin1String("folder") ? folder : QList<QUrl>());
    }

    // The database key from the keyring and a token in the settings never reach the bundle.
    void noSecrets()
    {
        if (!TestSupport::servicesAvailable())
            QSKIP("needs the test services' keyring");
        const QString key = retrieveOrCreateDbKey();
        QVERIFY(!key.isEmpty());
        const QString token = QStringLiteral("hf_tolvanTestToken1234567890");
        {
            QSettings ini(AppSettings::instance()->fileName(), QSettings::IniFormat);
            ini.setValue(QStringLiteral("models/hub_token"), token);
            ini.setValue(QStringLiteral("service/api_key"), token);
        }
        DatabaseManager database;
        QVERIFY(database.init(m_home->filePath(QStringLiteral("library/tolvan.db")), key));
        DiagnosticsManager diagnostics({}, QStringLiteral("1.1.8"), QStringLiteral("direct"));
        QTest::qWait(1100); // a folder of its own
        const QString archive = diagnostics.exportDiagnostics();
        QVERIFY(archive.endsWith(QStringLiteral(".zip")));
        QVERIFY(TestSupport::readFile(QString(archive).chopped(4) + "/system.txt").contains("rows_recordings: 0\n"));

        const QString out = m_home->makeDir(QStringLiteral("unzipped"));
        QVERIFY(TestSupport::run(QStringLiteral("unzip"), {QStringLiteral("-q"), archive, QStringLiteral("-d"), out}).ok());
        int files = 0;
        QDirIterator it(out, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QByteArray content = TestSupport::readFile(it.next());
            ++files;
            QVERIFY2(!content.contains(key.toUtf8()), qPrintable(it.filePath()));
            QVERIFY2(!content.contains(token.toUtf8()), qPrintable(it.filePath()));
        }
        QVERIFY(files >= 3);
    }

    // After exports of a recording whose title is private, and with settings holding
    // what the user wrote, neither the log nor the bundle holds any of it: file
    // names go in as pseudonyms, free text as its length, the home as "~", and a
    // library folder the user chose (below the home, or outside it under the
    // account's name) as the kind of place it is.
    void noPrivateWords()
    {
        const QtMessageHandler previous = qInstallMessageHandler(Logger::messageHandler);
        const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
        const QString home = QDir::homePath();
        {
            QSettings ini(AppSettings::instance()->fileName(), QSettings::IniFormat);
            ini.setValue(QStringLiteral("General/CustomSummaryPrompt"), QStringLiteral("List what Zanzibarova promised"));
            ini.setValue(QStringLiteral("General/TranscriptionVocabulary"), QStringLiteral("Quokkaline, Brunhildeson"));
            ini.setValue(QStringLiteral("General/StorageDirectory"), home + QStringLiteral("/Clients/Acme Gravelotte"));
        }
        // A move chosen in the settings: to a stick mounted under the account's name.
        AppSettings::instance()->setStorageDirectory(home + QStringLiteral("/Clients/Acme Gravelotte"));
        AppSettings::instance()->requestStorageMove(QStringLiteral("/media/zorbafeld/Stick/Tolvan"));
        Logger::instance()->log(Logger::INFO, QStringLiteral("library in %1/Clients/Acme Gravelotte/Tolvan, moving to "
                                                             "/media/zorbafeld/Stick/Tolvan")
                                                  .arg(home));
        const QString title = QStringLiteral("Marzipanhandel salary talk");
        const QString documents = m_home->makeDir(QStringLiteral("Documents"));
        TextExporter exporter;
        QSignalSpy finished(&exporter, &TextExporter::exportFinished);
        using Export = void (TextExporter::*)(const QString &, const QString &, const QString &, const QString &,
                                              const QString &, const QString &);
        const QList<QPair<QString, Export>> kinds = {{QStringLiteral("txt"), &TextExporter::exportToTxt},
                                                     {QStringLiteral("md"), &TextExporter::exportToMd},
                                                     {QStringLiteral("docx"), &TextExporter::exportToDocx},
                                                     {QStringLiteral("pdf"), &TextExporter::exportToPdf}};
        for (const auto &[suffix, exportTo] : kinds) {
            const int before = int(finished.size());
            (exporter.*exportTo)(documents + QLatin1Char('/') + title + QLatin1Char('.') + suffix, title,
                                 QStringLiteral("2026-12-01"), QStringLiteral("Summary."), QStringLiteral("Words."),
                                 QString());
            QTRY_COMPARE(finished.size(), before + 1);
            QVERIFY(finished.last().at(0).toBool());
        }
        DiagnosticsManager diagnostics({}, QStringLiteral("1.1.8"), QStringLiteral("direct"));
        QTest::qWait(1100); // a folder of its own
        const QString archive = diagnostics.exportDiagnostics();
        QVERIFY(archive.endsWith(QStringLiteral(".zip")));
        const QString out = m_home->makeDir(QStringLiteral("unzipped-private"));
        QVERIFY(TestSupport::run(QStringLiteral("unzip"), {QStringLiteral("-q"), archive, QStringLiteral("-d"), out}).ok());

        const QString settings = QString::fromUtf8(TestSupport::readFile(
            out + QLatin1Char('/') + QFileInfo(archive).completeBaseName() + QStringLiteral("/settings.ini")));
        QVERIFY2(settings.contains(QStringLiteral("CustomSummaryPrompt=[left out: 30 characters]")), qPrintable(settings));
        QVERIFY2(settings.contains(QStringLiteral("TranscriptionVocabulary=[left out: 24 characters]")), qPrintable(settings));
        QVERIFY2(settings.contains(QStringLiteral("StorageDirectory=[another place in the home, file system ")),
                 qPrintable(settings));
        QVERIFY2(settings.contains(QStringLiteral("PendingStorageDirectory=[another place outside the home, file system ")),
                 qPrintable(settings));
        QVERIFY(!settings.contains(home));
        QVERIFY(TestSupport::logText().contains("library in <library folder>/Tolvan, moving to <new library folder>"));

        const QStringList words = {QStringLiteral("Marzipanhandel"), QStringLiteral("Zanzibarova"),
                                   QStringLiteral("Quokkaline"),     QStringLiteral("Brunhildeson"),
                                   QStringLiteral("Clients"),        QStringLiteral("Gravelotte"),
                                   QStringLiteral("zorbafeld")};
        int logs = 0;
        QDirIterator it(out, QDir::Files, QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext())
            files << it.next();
        for (const QFileInfo &log : QDir(appData() + QStringLiteral("/logs")).entryInfoList(QDir::Files))
            files << log.absoluteFilePath();
        for (const QString &file : std::as_const(files)) {
            const QString content = QString::fromUtf8(TestSupport::readFile(file));
            logs += content.contains(QStringLiteral("[TextExporter] Exporting")) ? 1 : 0;
            for (const QString &word : words)
                QVERIFY2(!content.contains(word), qPrintable(file + QStringLiteral(": ") + word));
        }
        QVERIFY(logs >= 2);   // the export lines are there, in the log and in its copy
        AppSettings::instance()->cancelStorageMove();
        AppSettings::instance()->setStorageDirectory(QString());
    }

    // An application-data folder that cannot hold the bundle: an empty result.
    void unwritable()
    {
        DiagnosticsManager diagnostics({}, QStringLiteral("1.1.8"), QStringLiteral("direct"));
        QDir(appData() + QStringLiteral("/diagnostics")).removeRecursively();
        QVERIFY(TestSupport::writeFile(appData() + QStringLiteral("/diagnostics"), "a file"));
        QSignalSpy changed(&diagnostics, &DiagnosticsManager::lastExportChanged);
        QCOMPARE(diagnostics.exportDiagnostics(), QString());
        QCOMPARE(changed.count(), 0);
        QVERIFY(diagnostics.lastExportPath().isEmpty());
    }

    void resetFallback()
    {
        DiagnosticsManager diagnostics({}, QStringLiteral("1.1.8"), QStringLiteral("direct"));
        QSignalSpy changed(&diagnostics, &DiagnosticsManager::cpuFallbackChanged);
        diagnostics.resetCpuFallback();
        QCOMPARE(changed.count(), 1);
        QVERIFY(!diagnostics.cpuFallbackActive());
        QVERIFY(diagnostics.disabledBackend().isEmpty());
        QVERIFY(diagnostics.cpuFallbackReason().isEmpty());
    }

    // No rows here; headers and roles as the table gives them.
    void applicationInfoModel()
    {
        ApplicationInfoModel model;
        QSignalSpy reset(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.update();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 12);
        QCOMPARE(model.headerData(3, Qt::Horizontal, ApplicationInfoModel::DISPLAY_NAME).toString(),
                 QStringLiteral("Display name"));
        QCOMPARE(model.headerData(0, Qt::Horizontal, ApplicationInfoModel::APP_PATH).toString(),
                 QStringLiteral("Application path"));
        QCOMPARE(model.headerData(4, Qt::Vertical, ApplicationInfoModel::DISPLAY_NAME).toInt(), 5);
        QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::DisplayRole).isValid());
        QVERIFY(!model.data(model.index(0, 0), ApplicationInfoModel::DISPLAY_NAME).isValid());
        QCOMPARE(model.roleNames().size(), 12);
        QCOMPARE(model.roleNames().value(ApplicationInfoModel::HELP_LINK), QByteArray("helpLink"));
        QCOMPARE(reset.count() + inserted.count(), 0);
    }
};

// Qt's connection to the session bus goes to a bus of this test's own, where only the
// test's stand-in file manager lives; the keyring stays on the session's bus, which the
// keyring library reaches by itself after the address is put back.
int main(int argc, char **argv)
{
    const QByteArray sessionBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    TestSupport::PrivateSessionBus bus;
    privateBus = &bus;
    QGuiApplication app(argc, argv);
    (void)QDBusConnection::sessionBus(); // made now, on the private bus
    if (sessionBus.isEmpty())
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        qputenv("DBUS_SESSION_BUS_ADDRESS", sessionBus);
    TestDiagnostics test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_diagnostics.moc"
