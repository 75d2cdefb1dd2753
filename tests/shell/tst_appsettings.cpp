#include <QtTest>

#include <QSignalSpy>
#include <QThread>

#include "TestSupport.h"
#include "Utils/AppSettings.h"

namespace {

// The INI store as another part of the process sees it (same file, same data).
QSettings iniStore()
{
    // QSettings objects on one file share their data within a process, so a value set on this
    // temporary is seen by AppSettings at once, without a sync().
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Havrel"), QStringLiteral("Tolvan"));
}

QString appData()
{
    // Qt builds this path from the organisation and application names, so it must be asked for
    // after initTestCase() has set them.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Names of the storage signals in the order they arrive.
class StorageSignals
{
public:
    // Both signals go into one list because two separate QSignalSpy objects could not show which
    // signal came first.
    explicit StorageSignals(AppSettings *s)
    {
        QObject::connect(s, &AppSettings::storageDirectoryChanged, &m_context,
                         [this] { names << QStringLiteral("storage"); });
        QObject::connect(s, &AppSettings::pendingStorageDirectoryChanged, &m_context,
                         [this] { names << QStringLiteral("pending"); });
    }
    QStringList names;

private:
    // Ends the connections when the recorder goes, since the settings object lives on. Declared
    // after names, it is destroyed before it, so no late signal can append to a dead list.
    QObject m_context;
};

} // namespace

class TestAppSettings : public QObject
{
    Q_OBJECT
private:
    TestSupport::TempHome m_home;

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip all the test functions, so none of them runs without
        // its temporary home.
        QVERIFY(m_home.isValid());
        TestSupport::setAppNames();
    }

    void init()
    {
        // Qt Test calls init() before every test function and every data row, so each row starts
        // from defaults. Both stores are cleared because the encryption consent is kept in the
        // default QSettings store and not in the INI one.
        QSettings ini = iniStore();
        ini.clear();
        ini.sync();
        QSettings native;
        native.clear();
        native.sync();
    }

    void instanceIsSharedAcrossThreads()
    {
        QList<QThread *> threads;
        // Sized before the threads start, so each thread writes only its own element and the list
        // never reallocates under them.
        QList<AppSettings *> seen(8, nullptr);
        for (int i = 0; i < 8; ++i)
            threads << QThread::create([&seen, i] { seen[i] = AppSettings::instance(); });
        for (QThread *t : threads)
            t->start();
        for (QThread *t : threads) {
            // Besides ending the thread, wait() makes the pointer it stored visible to this
            // thread.
            QVERIFY(t->wait(10000));
            delete t;
        }
        for (AppSettings *s : seen)
            QCOMPARE(s, AppSettings::instance());
        // Without a parent, no other QObject can delete the shared instance. The file name check
        // then backs the other tests, which take iniStore() to be the same file.
        QCOMPARE(AppSettings::instance()->parent(), nullptr);
        QCOMPARE(AppSettings::instance()->fileName(), iniStore().fileName());
    }

    // Every plain property: its key, its default, its signal, and no signal for the same value.
    void plainProperties_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("defaultValue");
        QTest::addColumn<QVariant>("newValue");
        // The property name doubles as the row's tag, so a failure names the property.
        const auto row = [](const char *p, const char *k, const QVariant &d, const QVariant &v) {
            QTest::newRow(p) << QString::fromLatin1(p) << QString::fromLatin1(k) << d << v;
        };
        row("audioInDeviceId", "AudioDevices/AudioInDeviceId", QByteArray(), QByteArray("alsa_input.usb"));
        row("audioOutDeviceId", "AudioDevices/AudioOutDeviceId", QByteArray(), QByteArray("alsa_output.pci"));
        row("macMicPermissionStatus", "AudioDevices/MacMicPermissionStatus", QStringLiteral("unknown"),
            QStringLiteral("authorized"));
        row("onboardingCompleted", "General/OnboardingCompleted", false, true);
        row("autoDiarize", "General/AutoDiarize", true, false);
        row("autoTranscribe", "General/AutoTranscribe", true, false);
        row("autoSummarize", "General/AutoSummarize", true, false);
        row("autoSummarizeAsked", "General/AutoSummarizeAsked", false, true);
        row("computeDevice", "General/ComputeDevice", QStringLiteral("auto"), QStringLiteral("cpu"));
        row("sendCrashReports", "General/SendCrashReports", true, false);
        row("sendUsageStatistics", "General/SendUsageStatistics", true, false);
        row("offlineMode", "General/OfflineMode", false, true);
        row("notifyTransactional", "General/NotifyTransactional", true, false);
        row("notifyMarketing", "General/NotifyMarketing", false, true);
        row("notifyProcessing", "General/NotifyProcessing", true, false);
        row("notificationsConsentAsked", "General/NotificationsConsentAsked", false, true);
        // The new value differs from the default by case alone, so the setter must compare exactly
        // and store the text as given.
        row("summaryPreset", "General/SummaryPreset", QStringLiteral("meeting"), QStringLiteral("Meeting"));
        row("customSummaryPrompt", "General/CustomSummaryPrompt", QString(), QStringLiteral("Bullet points"));
        row("autoTitles", "General/AutoTitles", true, false);
        row("transcriptionVocabulary", "General/TranscriptionVocabulary", QString(), QStringLiteral("Tolvan"));
        row("transcriptionLanguage", "General/TranscriptionLanguage", QStringLiteral("auto"), QStringLiteral("de"));
    }

    void plainProperties()
    {
        QFETCH(QString, property);
        QFETCH(QString, key);
        QFETCH(QVariant, defaultValue);
        QFETCH(QVariant, newValue);
        AppSettings *s = AppSettings::instance();
        // Going through the meta-object lets one body serve every row. A misspelt name gives index
        // -1 and an invalid property, which the next check catches.
        const QMetaProperty meta = s->metaObject()->property(s->metaObject()->indexOfProperty(qPrintable(property)));
        QVERIFY(meta.isValid() && meta.hasNotifySignal());
        QSignalSpy spy(s, meta.notifySignal());

        QCOMPARE(meta.read(s), defaultValue);
        // The default written explicitly is no change.
        QVERIFY(meta.write(s, defaultValue));
        QCOMPARE(spy.count(), 0);
        // The entry must stay absent: a setter that wrote the default without signalling would
        // pass the count above and fail here.
        QVERIFY(!iniStore().contains(key));

        QVERIFY(meta.write(s, newValue));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(meta.read(s), newValue);
        // Compared as text because an INI file keeps no types: a stored true reads as "true"
        // either way.
        QCOMPARE(iniStore().value(key).toString(), newValue.toString());
        QVERIFY(meta.write(s, newValue));
        QCOMPARE(spy.count(), 1);
    }

    void language_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        // Blanks are trimmed, letters lowered and the hyphen becomes an underscore, so "  DE-de "
        // ends as "de_de".
        QTest::newRow("region, blanks, upper case") << QStringLiteral("  DE-de ") << QStringLiteral("de_de");
        QTest::newRow("System") << QStringLiteral("System") << QStringLiteral("system");
        QTest::newRow("empty") << QString() << QStringLiteral("system");
        QTest::newRow("blanks only") << QStringLiteral("   ") << QStringLiteral("system");
        QTest::newRow("pt-BR") << QStringLiteral(" pt-BR ") << QStringLiteral("pt_br");
        QTest::newRow("plain") << QStringLiteral("ja") << QStringLiteral("ja");
    }

    void language()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        AppSettings *s = AppSettings::instance();
        // Normalised on read, from a hand-written entry.
        iniStore().setValue(QStringLiteral("General/AppLanguage"), value);
        QCOMPARE(s->appLanguage(), expected);

        // And on write: the setter stores the normalised form, and only once.
        iniStore().setValue(QStringLiteral("General/AppLanguage"), QStringLiteral("fi"));
        // The entry was just set to "fi", which no row uses, so the first call is a change in
        // every row. With the value from the read check still stored, setting "ja" over "ja" would
        // give no signal.
        QSignalSpy spy(s, &AppSettings::appLanguageChanged);
        s->setAppLanguage(value);
        QCOMPARE(iniStore().value(QStringLiteral("General/AppLanguage")).toString(), expected);
        QCOMPARE(s->appLanguage(), expected);
        // Both calls come down to the value already stored, so the count stays at one even when
        // the raw text differs, as "  DE-de " does from "de_de".
        s->setAppLanguage(expected);
        s->setAppLanguage(value);
        QCOMPARE(spy.count(), 1);
    }

    void captureModeReadBack_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("expected");
        // An invalid QVariant marks a row that stores nothing, which the test tells by isValid().
        QTest::newRow("absent") << QVariant() << int(AppSettings::ScreenCaptureAndMic);
        // Of these stored values only 3 selects a mode of its own. The others, among them the
        // valid enumerator 0, read as both sources.
        QTest::newRow("0 (MicOnly)") << QVariant(0) << int(AppSettings::ScreenCaptureAndMic);
        QTest::newRow("3") << QVariant(3) << int(AppSettings::ScreenCaptureOnly);
        QTest::newRow("4") << QVariant(4) << int(AppSettings::ScreenCaptureAndMic);
        QTest::newRow("7") << QVariant(7) << int(AppSettings::ScreenCaptureAndMic);
        QTest::newRow("not a number") << QVariant(QStringLiteral("three")) << int(AppSettings::ScreenCaptureAndMic);
    }

    void captureModeReadBack()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, expected);
        if (stored.isValid())
            iniStore().setValue(QStringLiteral("AudioDevices/CaptureMode"), stored);
        QCOMPARE(int(AppSettings::instance()->captureMode()), expected);
    }

    void captureModeSetter()
    {
        AppSettings *s = AppSettings::instance();
        QSignalSpy spy(s, &AppSettings::captureModeChanged);
        // Both sources is already what an absent entry reads as, so this call neither signals nor
        // writes.
        s->setCaptureMode(AppSettings::ScreenCaptureAndMic);
        QCOMPARE(spy.count(), 0);
        QVERIFY(!iniStore().contains(QStringLiteral("AudioDevices/CaptureMode")));

        // A stored 0 reads back as both sources, so every call writes and signals.
        s->setCaptureMode(AppSettings::MicOnly);
        s->setCaptureMode(AppSettings::MicOnly);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(iniStore().value(QStringLiteral("AudioDevices/CaptureMode")).toInt(), 0);

        s->setCaptureMode(AppSettings::ScreenCaptureOnly);
        QCOMPARE(s->captureMode(), AppSettings::ScreenCaptureOnly);
        // The raw number is checked because it is what existing files hold: renumbering the
        // enumerators would change the meaning of stored settings.
        QCOMPARE(iniStore().value(QStringLiteral("AudioDevices/CaptureMode")).toInt(), 3);
        QCOMPARE(spy.count(), 3);
    }

    void gain_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        QTest::addColumn<int>("signalCount");
        for (const char *p : {"micGain", "systemAudioGain"}) {
            const QString name = QString::fromLatin1(p);
            // With nothing stored the gain reads 1.0, so 2.5, cut to the upper limit 2.0, is a
            // change and signals once.
            QTest::addRow("%s above range", p) << name << QVariant() << 2.5 << 2.0 << 1;
            QTest::addRow("%s below range", p) << name << QVariant() << -1.0 << 0.0 << 1;
            // The values differ by 1e-13, inside the relative tolerance of about 1e-12 that
            // qFuzzyCompare uses, and must count as equal.
            QTest::addRow("%s fuzzy equal", p) << name << QVariant(1.0) << 1.0000000000001 << 1.0 << 0;
            // The value is limited before it is compared: -3.0 becomes 0.0, which is already
            // stored, so no signal is due.
            QTest::addRow("%s zero to zero", p) << name << QVariant(0.0) << -3.0 << 0.0 << 0;
            QTest::addRow("%s step", p) << name << QVariant(1.0) << 1.05 << 1.05 << 1;
        }
    }

    void gain()
    {
        QFETCH(QString, property);
        QFETCH(QVariant, stored);
        QFETCH(double, value);
        QFETCH(double, expected);
        QFETCH(int, signalCount);
        // Turns the property name into its key by raising the first letter: "micGain" gives
        // "AudioDevices/MicGain".
        const QString key = QStringLiteral("AudioDevices/") + property.at(0).toUpper() + property.mid(1);
        if (stored.isValid())
            iniStore().setValue(key, stored);
        AppSettings *s = AppSettings::instance();
        const QMetaProperty meta = s->metaObject()->property(s->metaObject()->indexOfProperty(qPrintable(property)));
        QSignalSpy spy(s, meta.notifySignal());
        QVERIFY(meta.write(s, value));
        QCOMPARE(spy.count(), signalCount);
        // QCOMPARE on doubles is itself fuzzy, so in the fuzzy equal row it is the signal count
        // that shows whether the setter took the value as a change.
        QCOMPARE(meta.read(s).toDouble(), expected);
    }

    void gainReadsAsStored()
    {
        // The range is applied by the setter only: 3.0 put straight into the file is read back as
        // it stands, and the other gain keeps its default 1.0.
        iniStore().setValue(QStringLiteral("AudioDevices/MicGain"), 3.0);
        QCOMPARE(AppSettings::instance()->micGain(), 3.0);
        QCOMPARE(AppSettings::instance()->systemAudioGain(), 1.0);
    }

    void storageDirectory()
    {
        AppSettings *s = AppSettings::instance();
        QCOMPARE(s->storageDirectory(), appData());
        QVERIFY(!s->hasCustomStorageDirectory());

        // An empty entry stands for the default location, not the working folder.
        iniStore().setValue(QStringLiteral("General/StorageDirectory"), QString());
        QCOMPARE(s->storageDirectory(), appData());
        QVERIFY(!s->hasCustomStorageDirectory());

        iniStore().setValue(QStringLiteral("General/StorageDirectory"), appData() + QStringLiteral("/"));
        // A trailing slash does not make the folder custom, so the comparison must ignore it
        // although the stored text keeps it.
        QVERIFY(!s->hasCustomStorageDirectory());
        QCOMPARE(s->storageDirectory(), appData() + QStringLiteral("/")); // stored unchanged

        QSignalSpy spy(s, &AppSettings::storageDirectoryChanged);
        // The setter does not tidy the path either: both trailing slashes come back.
        s->setStorageDirectory(QStringLiteral("/srv/Library//"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(s->storageDirectory(), QStringLiteral("/srv/Library//"));
        QVERIFY(s->hasCustomStorageDirectory());
    }

    // Sequences of move operations and the signals they give, in order.
    void storageMove_data()
    {
        // Each step is a small command: "request P", "cancel" or "finish P", where "@" stands for
        // the current storage folder.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expectedSignals");
        QTest::addColumn<QString>("expectedPending");
        QTest::newRow("request twice") << QStringList{"request /a", "request /a"} << QStringList{"pending"}
                                       << QStringLiteral("/a");
        QTest::newRow("request, cancel, cancel") << QStringList{"request /a", "cancel", "cancel"}
                                                 << QStringList{"pending", "pending"} << QString();
        QTest::newRow("cancel with nothing pending") << QStringList{"cancel"} << QStringList{} << QString();
        // Nothing follows the blank, so the requested path is empty. That withdraws the pending /a
        // and gives the second "pending" signal.
        QTest::newRow("empty request cancels") << QStringList{"request /a", "request "}
                                               << QStringList{"pending", "pending"} << QString();
        // The step becomes the current folder plus a slash. It still matches the current folder,
        // so there is nothing to move and the pending request is dropped.
        QTest::newRow("current folder cancels") << QStringList{"request /a", "request @/"}
                                                << QStringList{"pending", "pending"} << QString();
        QTest::newRow("another folder") << QStringList{"request /a", "request /b/"}
                                        << QStringList{"pending", "pending"} << QStringLiteral("/b/");
        // The new folder is announced before the pending one is cleared, so the order of the last
        // two names matters.
        QTest::newRow("finish") << QStringList{"request /a", "finish /a"}
                                << QStringList{"pending", "storage", "pending"} << QString();
        // Finishing does not compare with the old state: both signals come each time, even with
        // nothing pending and the folder unchanged.
        QTest::newRow("finish twice signals both") << QStringList{"finish /a", "finish /a"}
                                                   << QStringList{"storage", "pending", "storage", "pending"}
                                                   << QString();
    }

    void storageMove()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expectedSignals);
        QFETCH(QString, expectedPending);
        AppSettings *s = AppSettings::instance();
        StorageSignals seen(s);
        for (QString step : steps) {
            // Resolved just before the step runs, so "@" would follow a folder changed by an
            // earlier "finish".
            step.replace(QLatin1Char('@'), s->storageDirectory());
            if (step.startsWith(QLatin1String("request ")))
                s->requestStorageMove(step.mid(8));
            else if (step == QLatin1String("cancel"))
                s->cancelStorageMove();
            else if (step.startsWith(QLatin1String("finish ")))
                s->finishStorageMove(step.mid(7), QString());
        }
        QCOMPARE(seen.names, expectedSignals);
        QCOMPARE(s->pendingStorageDirectory(), expectedPending);
        // A missing entry also reads as an empty string, so this does not tell a removed entry
        // from an empty one; finishStorageMoveKeepsCleanupFolder() checks the removal.
        QCOMPARE(iniStore().value(QStringLiteral("General/PendingStorageDirectory")).toString(), expectedPending);
    }

    void finishStorageMoveKeepsCleanupFolder()
    {
        AppSettings *s = AppSettings::instance();
        s->requestStorageMove(QStringLiteral("/new"));
        s->finishStorageMove(QStringLiteral("/new"), QStringLiteral("/old/Tolvan"));
        QCOMPARE(s->storageDirectory(), QStringLiteral("/new"));
        QCOMPARE(s->moveCleanupDirectory(), QStringLiteral("/old/Tolvan"));
        QVERIFY(!iniStore().contains(QStringLiteral("General/PendingStorageDirectory")));

        // An empty cleanup folder removes the entry left by the finish before it, so no stale
        // folder stays recorded.
        s->finishStorageMove(QStringLiteral("/new"), QString());
        QCOMPARE(s->moveCleanupDirectory(), QString());
        QVERIFY(!iniStore().contains(QStringLiteral("General/MoveCleanupDirectory")));

        s->finishStorageMove(QStringLiteral("/new"), QStringLiteral("/old"));
        // Made after the last finish, whose own signal would otherwise be counted against
        // clearMoveCleanupDirectory().
        QSignalSpy storage(s, &AppSettings::storageDirectoryChanged);
        s->clearMoveCleanupDirectory();
        QCOMPARE(s->moveCleanupDirectory(), QString());
        QCOMPARE(storage.count(), 0);
    }

    void localPath_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("expected");
        QTest::newRow("file with blank") << QUrl(QStringLiteral("file:///Users/a/My%20Folder"))
                                         << QStringLiteral("/Users/a/My Folder");
        // QUrl::toLocalFile() gives an empty string for a web address, so localPath() must fall
        // back to the decoded URL text here.
        QTest::newRow("web, default form") << QUrl(QStringLiteral("https://example.org/a%20b"))
                                           << QStringLiteral("https://example.org/a b");
        QTest::newRow("empty") << QUrl() << QString();
    }

    void localPath()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, expected);
        QCOMPARE(AppSettings::instance()->localPath(url), expected);
    }

    void dbEncryptionFlushesBeforeSignal()
    {
        AppSettings *s = AppSettings::instance();
        QCOMPARE(s->dbEncryptionEnabled(), false);
        QByteArray onDisk;
        int count = 0;
        // The slot runs inside the setter's emit, as both objects are used on this thread, so it
        // catches the file as it is at the moment of the signal.
        const auto c = connect(s, &AppSettings::dbEncryptionEnabledChanged, this, [&] {
            ++count;
            // Read as a plain file on purpose: another QSettings would show the shared data in
            // memory even if it had not been written yet.
            QFile f(QSettings().fileName());
            if (f.open(QIODevice::ReadOnly))
                onDisk = f.readAll();
        });
        s->setDbEncryptionEnabled(true);
        s->setDbEncryptionEnabled(true);
        // The lambda refers to locals of this function while the sender and this object outlive
        // it, so the connection must end here.
        disconnect(c);
        QCOMPARE(count, 1);
        QVERIFY2(onDisk.contains("encryption_consent=true"), onDisk.constData());
        QVERIFY(s->dbEncryptionEnabled());
        // The consent belongs to the default store alone and must not show up in the INI store.
        QVERIFY(!iniStore().contains(QStringLiteral("db/encryption_consent")));
    }

    // The stand-in program asks for its own restart and quits; the shell starts
    // it again, once, with "--relaunch", after the first process has ended.
    void restartRelaunchesOnce()
    {
        const QString marker = m_home.filePath(QStringLiteral("relaunch.txt"));
        QProcess first;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The relaunched copy needs the variable too, or it cannot open the marker file and exits
        // with 2.
        env.insert(QStringLiteral("TOLVAN_RESTART_MARKER"), marker);
        first.setProcessEnvironment(env);
        first.start(QStringLiteral(STANDIN_PATH));
        QVERIFY(first.waitForFinished(30000));
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 0);
        // The relaunched copy is not a child of this QProcess, so its file is the only sign of it
        // to wait for.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
        QTest::qWait(700); // a second start would show up by now
        QFile f(marker);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("--relaunch\n"));
    }
};

// The guiless form creates a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestAppSettings)
#include "tst_appsettings.moc"
