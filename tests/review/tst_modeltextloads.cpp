#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include "App/LocalOnlyNetwork.h"
#include "App/QmlModule.h"
#include "tests/support/LocalHttpServer.h"

// Model text on screen makes no request: not through its images, tags or backgrounds, and
// not through any element of the interface's engine that names a web address.
class TestModelTextLoads : public QObject
{
    Q_OBJECT

    static QByteArray page(const QUrl &server, bool sanitized, bool withRawText)
    {
        const QByteArray base = server.toString().toUtf8();
        const QByteArray md = "# Notes\\n![chart](" + base + "/inline.png) and ![ref][r]\\n\\n[r]: " + base
                              + "/ref.png\\n<img src=\\\"" + base + "/tag.png\\\">\\n<div style=\\\"background-image:url(" + base
                              + "/bg.png)\\\">x</div>\\n[[![n](" + base + "/nested.png)]](" + base + "/link)";
        QByteArray qml = "import QtQuick\nimport Havrel\nItem { width: 400; height: 400\n";
        if (sanitized) {
            qml += "ModelMarkdownText { width: 400; markdown: \"" + md + "\" }\n";
        } else {
            // Unsanitized forms: only the engine's refusal stands between them and the server.
            // Qt's Text has crashed when its own image fetches failed over the network,
            // so the control, whose fetches do reach the server, shows only the Image.
            if (withRawText)
                qml += "Text { textFormat: Text.MarkdownText; text: \"" + md + "\" }\n"
                       "Text { y: 200; textFormat: Text.RichText; text: \"<img src='" + base + "/rich.png'>\" }\n";
            qml += "Image { source: \"" + base + "/direct.png\" }\n";
        }
        return qml + "}\n";
    }

    // Shows the page in a window of its own engine and returns how many requests the server saw.
    static int requestsFor(const QByteArray &qml, bool localOnly, LocalHttpServer &server)
    {
        QQmlEngine engine;
        if (localOnly)
            LocalOnlyNetworkFactory::install(&engine);
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(QStringLiteral("qrc:/page.qml")));
        std::unique_ptr<QObject> object(component.create());
        if (!object) {
            qWarning() << component.errors();
            return -1;
        }
        QQuickWindow window;
        window.resize(400, 400);
        qobject_cast<QQuickItem *>(object.get())->setParentItem(window.contentItem());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return -1;
        QTest::qWait(1500);
        return int(server.requests().size());
    }

private slots:
    void initTestCase() { Tolvan::useQmlModule(); }

    void modelTextLoadsNothing_data()
    {
        QTest::addColumn<bool>("sanitized");
        QTest::addColumn<bool>("localOnly");
        QTest::addColumn<bool>("requested");
        QTest::newRow("kit text, plain engine") << true << false << false;
        QTest::newRow("kit text, local-only engine") << true << true << false;
        QTest::newRow("raw elements, local-only engine") << false << true << false;
        // Shows that the server would see a request if anything fetched.
        QTest::newRow("raw elements, plain engine (control)") << false << false << true;
    }

    void modelTextLoadsNothing()
    {
        QFETCH(bool, sanitized);
        QFETCH(bool, localOnly);
        QFETCH(bool, requested);
        LocalHttpServer server;
        QVERIFY(server.start());
        const int count = requestsFor(page(server.url(), sanitized, localOnly), localOnly, server);
        QVERIFY(count >= 0);
        QCOMPARE(count > 0, requested);
    }
};

QTEST_MAIN(TestModelTextLoads)
#include "tst_modeltextloads.moc"
