#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include "../db/DbTestUtil.h"
#include "Storage/DbKeyProvider.h"
#include "TestSupport.h"

// Runs without a session bus (see CMakeLists.txt): no keychain can answer.
class TestDbKeyNoBus : public QObject
{
    Q_OBJECT

private:
    TestSupport::TempHome m_home;
    QTemporaryDir m_dir;
    DbTestUtil::LogWatch m_log;

private slots:
    void initTestCase() { Logger::useFile(m_dir.filePath(QStringLiteral("test.log"))); }

    void clearFailure()
    {
        m_log.mark();
        QElapsedTimer t;
        t.start();
        QCOMPARE(retrieveOrCreateDbKey(), QString());
        QVERIFY(t.elapsed() < 20000);
        const QStringList lines = m_log.lines();
        QCOMPARE(m_log.count(QStringLiteral("[CRITICAL]")), 1);
        QVERIFY2(m_log.has(QStringLiteral("DbKeyProvider: keychain read error: ")), qPrintable(lines.join(u'\n')));
        // A failed read is never taken for a missing key.
        QVERIFY(!m_log.has(QStringLiteral("generating new")));
    }
};

QTEST_GUILESS_MAIN(TestDbKeyNoBus)
#include "tst_dbkeynobus.moc"
