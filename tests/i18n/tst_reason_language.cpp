// Failure reasons kept as their source read in the language shown when they are read, not
// in the one of the moment they were made: the program's own words with what fills them,
// and Qt's own words for a failed request, as a real request to 127.0.0.1 fails.
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QtTest>

#include "App/Translations.h"
#include "Utils/TranslatableText.h"

#include "LocalHttpServer.h"
#include "RunningProgram.h"
#include "TestSupport.h"

class TestReasonLanguage : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { Translations::installTranslations(QStringLiteral("en")); }

    // A sentence with another text and a verbatim value inside, made in German.
    void nestedWordsFollowTheLanguage()
    {
        Translations::installTranslations(QStringLiteral("de"));
        const TranslatableText reason(
            "ModelSetupManager", "%1. What was downloaded so far is kept, and the next try continues from there.",
            {TranslatableText("ModelSetupManager", "Download failed: HTTP %1", {TranslatableText::verbatim("503")})});
        const QString german = reason.toString();
        QVERIFY2(german.contains(QStringLiteral("HTTP 503")) && german.contains(QStringLiteral("macht dort weiter")),
                 qPrintable(german));
        Translations::installTranslations(QStringLiteral("pl"));
        const QString polish = reason.toString();
        QCOMPARE(polish, QCoreApplication::translate("ModelSetupManager",
                                                     "%1. What was downloaded so far is kept, and the next try "
                                                     "continues from there.")
                             .arg(QCoreApplication::translate("ModelSetupManager", "Download failed: HTTP %1")
                                      .arg(QStringLiteral("503"))));
        QVERIFY(polish != german);
        // A value that looks like a placeholder is shown as it is.
        QCOMPARE(TranslatableText("ModelSetupManager", "Cannot write temp file: %1",
                                  {TranslatableText::verbatim(QStringLiteral("/tmp/%2 100%"))})
                     .toString()
                     .right(12),
                 QStringLiteral("/tmp/%2 100%"));
    }

    void qtWordsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("code");
        QTest::newRow("refused") << "refused" << int(QNetworkReply::ConnectionRefusedError);
        QTest::newRow("closed") << "closed" << int(QNetworkReply::RemoteHostClosedError);
        QTest::newRow("timed out") << "timed out" << int(QNetworkReply::TimeoutError);
    }

    // Qt's text for a request that failed while the program spoke German reads in Polish
    // after the switch: what Qt says for the same failure in Polish.
    void qtWordsFollowTheLanguage()
    {
        QFETCH(QString, how);
        QFETCH(int, code);
        LocalHttpServer server;
        QVERIFY(server.start());
        server.route("GET", "/model", [how](const LocalHttpServer::Request &) {
            LocalHttpServer::Response response;
            response.closeWithoutReply = how == u"closed";
            response.holdWithoutReply = how == u"timed out";
            return response;
        });
        if (how == u"refused")
            QVERIFY(server.setRefusing(true));
        const auto fail = [&] {
            QNetworkAccessManager network;
            QNetworkRequest request(server.url(QStringLiteral("/model")));
            request.setTransferTimeout(200);
            QNetworkReply *reply = network.get(request);
            QSignalSpy done(reply, &QNetworkReply::finished);
            [&] { QVERIFY(done.wait(30000)); }();
            reply->deleteLater();
            return std::make_pair(int(reply->error()), reply->errorString());
        };

        Translations::installTranslations(QStringLiteral("de"));
        QVERIFY(!Translations::installedQtCatalogue().isEmpty());
        const auto [germanCode, german] = fail();
        QCOMPARE(germanCode, code);
        const TranslatableText reason = networkFailureText(germanCode, german);
        QCOMPARE(reason.toString(), german);

        Translations::installTranslations(QStringLiteral("pl"));
        const auto [polishCode, polish] = fail();
        QCOMPARE(polishCode, code);
        QVERIFY2(polish != german, qPrintable(polish));
        QCOMPARE(reason.toString(), polish);
    }

    // Qt ships no Bokmål and no European Portuguese catalogue: a refused request
    // reads in Nynorsk's words and in Brazil's, inside the program's own sentence,
    // where both read "Connection refused".
    void qtWordsWhereQtHasNone_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("words");
        QTest::newRow("nb") << "nb" << "qtbase_nn.qm" << "Nedlasting mislyktes: Nekta tilkopling";
        QTest::newRow("no") << "no" << "qtbase_nn.qm" << "Nedlasting mislyktes: Nekta tilkopling";
        QTest::newRow("pt_PT") << "pt_PT" << "qtbase_pt_BR.qm" << "Falha no download: Conexão recusada";
    }
    void qtWordsWhereQtHasNone()
    {
        QFETCH(QString, language);
        QFETCH(QString, catalogue);
        QFETCH(QString, words);
        LocalHttpServer server;
        QVERIFY(server.start());
        QVERIFY(server.setRefusing(true));
        Translations::installTranslations(language);
        QVERIFY2(Translations::installedQtCatalogue().endsWith(catalogue),
                 qPrintable(Translations::installedQtCatalogue()));
        QNetworkAccessManager network;
        QNetworkReply *reply = network.get(QNetworkRequest(server.url(QStringLiteral("/model"))));
        QSignalSpy done(reply, &QNetworkReply::finished);
        QVERIFY(done.wait(30000));
        reply->deleteLater();
        QCOMPARE(reply->error(), QNetworkReply::ConnectionRefusedError);
        const TranslatableText reason("ModelSetupManager", "Download failed: %1",
                                      {networkFailureText(reply->error(), reply->errorString())});
        QCOMPARE(reason.toString(), words);
    }

    // German Qt ends its words for a failed TLS handshake with a full stop: where a
    // colon or a stop of ours follows them, the stop goes, so no ".:" or "..".
    void noStopBeforeTheColon()
    {
        Translations::installTranslations(QStringLiteral("de"));
        const QString failed = QCoreApplication::translate("QHttp", "SSL handshake failed");
        QVERIFY2(failed.endsWith(QLatin1Char('.')), qPrintable(failed));
        const QString mismatch = QCoreApplication::translate(
            "QSslSocket", "The host name did not match any of the valid hosts for this certificate");
        const TranslatableText withDetail =
            networkFailureText(QNetworkReply::SslHandshakeFailedError, failed + QStringLiteral(": ") + mismatch);
        QCOMPARE(withDetail.toString(), failed.chopped(1) + QStringLiteral(": ") + mismatch);
        const TranslatableText kept(
            "ModelSetupManager", "%1. What was downloaded so far is kept, and the next try continues from there.",
            {TranslatableText::withoutFinalStop(TranslatableText(
                "ModelSetupManager", "Download failed: %1",
                {networkFailureText(QNetworkReply::SslHandshakeFailedError, failed)}))});
        QVERIFY2(!kept.toString().contains(QStringLiteral("..")), qPrintable(kept.toString()));
        QVERIFY2(kept.toString().contains(failed.chopped(1) + QStringLiteral(". ")), qPrintable(kept.toString()));
    }

    // The TLS failure and its reason are joined as the language joins them: French sets
    // a no-break space before the colon.
    void joinFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("join");
        QTest::newRow("fr") << "fr" << QStringLiteral("\u00a0: ");
        QTest::newRow("de") << "de" << QStringLiteral(": ");
    }
    void joinFollowsTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, join);
        Translations::installTranslations(language);
        QString failed = QCoreApplication::translate("QHttp", "SSL handshake failed");
        const QString mismatch = QCoreApplication::translate(
            "QSslSocket", "The host name did not match any of the valid hosts for this certificate");
        QVERIFY2(mismatch != QLatin1String("The host name did not match any of the valid hosts for this certificate"),
                 "Qt's own catalogue is not installed");
        const QString reason =
            networkFailureText(QNetworkReply::SslHandshakeFailedError, failed + QStringLiteral(": ") + mismatch).toString();
        while (failed.endsWith(QLatin1Char('.')))
            failed.chop(1);
        QCOMPARE(reason, failed + join + mismatch);
    }

    // A Portuguese system, European or Brazilian, set the way a desktop sets it (LANGUAGE
    // before LANG): the program's Portuguese catalogue is Brazilian, and Qt's texts
    // (a failed download's reason among them) are Brazil's too, as the README says, also
    // once the window has loaded: the download the program starts is refused (the hub is
    // a closed port), and its next try, after the first frame, says so in Brazil's words.
    void programOnAPortugueseSystem_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("language");
        QTest::newRow("LANGUAGE=pt_PT") << "C.UTF-8" << "pt_PT";
        QTest::newRow("LANGUAGE=pt_PT:pt") << "C.UTF-8" << "pt_PT:pt";
        QTest::newRow("LANGUAGE=pt_BR") << "C.UTF-8" << "pt_BR";
        QTest::newRow("LANG=pt_PT.UTF-8") << "pt_PT.UTF-8" << "";
    }
    void programOnAPortugueseSystem()
    {
        QFETCH(QString, lang);
        QFETCH(QString, language);
        TestSupport::TempHome home;
        QVERIFY(TestSupport::writeProgramSettings(home.path()));
        TestSupport::RunningProgram program(QStringLiteral(TOLVAN_EXECUTABLE));
        program.setPlatform(QStringLiteral("offscreen"));
        program.setEnvironment(QStringLiteral("LANG"), lang);
        program.setEnvironment(QStringLiteral("LANGUAGE"), language);
        program.setEnvironment(QStringLiteral("LC_ALL"), QString());
        program.setEnvironment(QStringLiteral("LC_MESSAGES"), QString());
        QVERIFY(program.start());
        QVERIFY(program.waitForOutput(QStringLiteral("startup: first frame"), 90000));
        int tries = 1;
        while (program.output().contains(QStringLiteral("retry %1/").arg(tries).toUtf8()))
            ++tries;
        QVERIFY(program.waitForOutput(QStringLiteral("retry %1/").arg(tries), 60000));
        QCOMPARE(program.terminate(), 0);
        const QString output = QString::fromUtf8(program.output());
        QVERIFY2(output.contains(QStringLiteral("the program's texts from tolvan_pt.qm, Qt's from qtbase_pt_BR.qm")),
                 qPrintable(output.section(QStringLiteral("Language: "), 1, 1).section(QLatin1Char('\n'), 0, 0)));
        const QString retry = output.section(QStringLiteral("retry %1/").arg(tries), 0, 0).section(QLatin1Char('\n'), -1);
        QVERIFY2(retry.contains(QStringLiteral("Conexão recusada")), qPrintable(retry));
    }

    // Words Qt gives for no fixed code (the socket's own reason) stay as they came.
    void otherWordsStayAsTheyCame()
    {
        const QString words = QStringLiteral("Some reason of a proxy");
        QCOMPARE(networkFailureText(QNetworkReply::UnknownProxyError, words).toString(), words);
    }
};

QTEST_GUILESS_MAIN(TestReasonLanguage)
#include "tst_reason_language.moc"
