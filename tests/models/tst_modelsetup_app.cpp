// The program itself, pointed at a local hub and web service, brings every
// model of the catalogue onto the disk: the first start the required set, two
// more starts the other speech models once they are chosen.

#include <QProcess>
#include <QtTest>

#include "ModelFixture.h"

using namespace ModelFixture;

class TestModelSetupApp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The home is held in a member because it must outlast this function: the settings, the
        // paths and the started programs of the test come later.
        m_home = std::make_unique<TestSupport::TempHome>();
        TestSupport::setAppNames();
    }
    void installsTheSevenModels();

private:
    std::unique_ptr<TestSupport::TempHome> m_home;
};

void TestModelSetupApp::installsTheSevenModels()
{
    if (!TestSupport::servicesAvailable())
        QSKIP("needs the test services (keyring for the library key)");
    LocalHttpServer hub;
    LocalHttpServer api;
    QVERIFY(hub.start());
    QVERIFY(api.start());
    resetState(&hub, &api);

    // Generated model files with their sums in the web service's configuration.
    QHash<QString, QByteArray> files;
    QJsonObject models;
    {
        ModelSetupManager catalogue;
        // This manager only supplies ids and paths for the test data; the installing is left to
        // the started program.
        catalogue.setNetworkAllowed(false);
        catalogue.checkStatus();
        int seed = 1;
        for (const auto &item : catalogue.items()) {
            // Size and second argument grow with each item, 21000 and 101 for the first, 22000 and
            // 102 for the second, so a mix-up between two models shows in the final comparison.
            const QByteArray data = blob(20000 + seed * 1000, 100 + seed);
            ++seed;
            files.insert(item.path, data);
            hub.serveBytes(hubPath(catalogue, item.id), data);
            models.insert(ModelSetupManager::serverKeyForId(item.id),
                          QJsonObject{{"sha256", sha(data)}, {"size_mb", 1}});
        }
    }
    const QByteArray config = configBody(models);
    api.route("GET", "/v2/app/config", [config](const LocalHttpServer::Request &) {
        LocalHttpServer::Response r;
        r.body = config;
        return r;
    });

    // Each entry pairs the whisper model to select with the output text that marks that start as
    // done.
    const QList<QPair<QString, QByteArray>> starts{
        {"whisper_model", "optional group 'diarization' ready"},
        {"whisper_medium", "all downloads complete, paths resolved"},
        {"whisper_large_v3_turbo", "all downloads complete, paths resolved"},
    };
    for (const auto &[whisper, done] : starts) {
        QSettings().setValue("models/selected/whisper", whisper);
        // The child is a separate process, so the choice has to be written out before it starts.
        QSettings().sync();
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        QByteArray output;
        connect(&program, &QProcess::readyRead, this, [&] { output += program.readAll(); });
        program.start(QStringLiteral(TOLVAN_EXECUTABLE), {});
        QVERIFY(program.waitForStarted(10000));
        // An early exit also ends the wait, so a crash does not cost the full three minutes; the
        // check after the shutdown then tells the two outcomes apart.
        QTRY_VERIFY2_WITH_TIMEOUT(output.contains(done) || program.state() == QProcess::NotRunning,
                                  qPrintable(whisper), 180000);
        program.terminate();
        if (!program.waitForFinished(15000))
            program.kill();
        QVERIFY2(output.contains(done), output.right(3000).constData());
        QVERIFY(!output.contains("] failed: "));
    }
    // Compared only after the last start, so a later start that damaged an earlier model's file
    // would be noticed too.
    for (auto it = files.constBegin(); it != files.constEnd(); ++it)
        QVERIFY2(TestSupport::readFile(it.key()) == it.value(), qPrintable(it.key()));
    // One request per start is the minimum; more are accepted.
    QCOMPARE(api.requestCount("/v2/app/config") >= 3, true);
}

QTEST_GUILESS_MAIN(TestModelSetupApp)
#include "tst_modelsetup_app.moc"
