#include <QtTest>

#include "TestSupport.h"
#include "Utils/Logger.h"

class TestLogger : public QObject
{
    Q_OBJECT
private slots:
    void scrubsPaths()
    {
        const QString home = QDir::homePath();
        const QString out = Logger::scrub(home + QStringLiteral("/Lib/Records/2025-03-09_10-00-00_record.flac done"));
        QVERIFY2(out.startsWith(QStringLiteral("Records/<file ")), qPrintable(out));
        QVERIFY2(out.endsWith(QStringLiteral(">.flac done")), qPrintable(out));
        Logger::instance()->log(Logger::INFO, QStringLiteral("[Test] hello"), QStringLiteral(__FILE__));
    }
};

QTEST_GUILESS_MAIN(TestLogger)
#include "tst_logger.moc"
