// FFmpeg's messages about a recording that opens for playback reach the log at their
// level, its path reduced as in every line, and never the terminal as FFmpeg writes them:
// the program's settled environment has Qt's media back end hand them to Qt's logging.
// The player runs in a child of this test, whose terminal output the test reads.
#include "App/AppStartup.h"
#include "Utils/Logger.h"

#include "ChildRun.h"
#include "TestSupport.h"

#include <QMediaPlayer>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

namespace {

constexpr char kChildSwitch[] = "TOLVAN_MEDIA_LOG_CHILD";

} // namespace

class TestMediaLog : public QObject
{
    Q_OBJECT

private slots:
    void ffmpegMessagesReachTheLog();
};

void TestMediaLog::ffmpegMessagesReachTheLog()
{
    if (qEnvironmentVariableIsSet(kChildSwitch)) {
        int argc = 1;
        char name[] = "Tolvan";
        char *argv[] = {name, nullptr};
        const AppStartup settled(argc, argv); // settles the environment, runs nothing
        qInstallMessageHandler(Logger::messageHandler);
        QMediaPlayer player;
        player.setSource(QUrl::fromLocalFile(qEnvironmentVariable(kChildSwitch)));
        QTRY_VERIFY_WITH_TIMEOUT(player.mediaStatus() == QMediaPlayer::LoadedMedia, 60000);
        return;
    }
    TestSupport::TempHome home;
    const QString recording = home.makeDir(QStringLiteral("Clients/ACME Layoffs")) + QStringLiteral("/meeting.flac");
    QVERIFY(TestSupport::makeTone(recording, 2.0));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildSwitch), recording);
    env.remove(QStringLiteral("QT_FFMPEG_DEBUG"));
    const TestSupport::ChildRun child = TestSupport::runThisFunctionAgain(env, 120000);
    QVERIFY2(child.passed, child.output.constData());
    // FFmpeg described the file it opened, through the log...
    QVERIFY2(child.output.contains("FFmpeg log: Input #0"), child.output.constData());
    // ...whose lines never name the folder it is in.
    QVERIFY2(!child.output.contains("ACME Layoffs"), child.output.constData());
}

QTEST_MAIN(TestMediaLog)
#include "tst_medialog.moc"
