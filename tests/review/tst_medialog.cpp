// FFmpeg's messages about a recording that opens for playback reach the log at their
// level, its path reduced as in every line, and never the terminal as FFmpeg writes them:
// the program's settled environment has Qt's media back end hand them to Qt's logging.
// The player runs in a child of this test, whose terminal output the test reads.
#include "App/AppStartup.h"
#include "Qml/ReviewText.h"
#include "Utils/Logger.h"
#include "tests/support/AwkwardFileNames.h"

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
    void playedRecordingNamedByItsTag();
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

// A recording named in any shape, opened for playback as the review opens it:
// FFmpeg's lines about it ("Input #0, flac, from '…':") name it by its tag, so no
// word of its name or folder reaches the log.
void TestMediaLog::playedRecordingNamedByItsTag()
{
    if (qEnvironmentVariableIsSet(kChildSwitch)) {
        int argc = 1;
        char name[] = "Tolvan";
        char *argv[] = {name, nullptr};
        const AppStartup settled(argc, argv);
        qInstallMessageHandler(Logger::messageHandler);
        const QString path = qEnvironmentVariable(kChildSwitch);
        QMediaPlayer player;
        player.setSource(QUrl(ReviewText::playbackUrl(path)));
        QTRY_VERIFY_WITH_TIMEOUT(player.mediaStatus() == QMediaPlayer::LoadedMedia, 60000);
        // The tag as this process makes it, for the parent to find.
        qInfo("tag of the recording: %s", qUtf8Printable(Logger::pathTag(path)));
        return;
    }
    TestSupport::TempHome home;
    const QString folder = home.makeDir(QStringLiteral("Clients/ACME Layoffs"));
    const QString tone = home.filePath(QStringLiteral("tone.flac"));
    QVERIFY(TestSupport::makeTone(tone, 2.0));
    // The shapes whose quotes and brackets meet FFmpeg's own quotes around the path.
    for (const AwkwardFileNames::Name &name : AwkwardFileNames::names()) {
        if (!name.name.contains(QLatin1Char('\'')) && !name.name.contains(QLatin1Char('"'))
            && !name.name.contains(QLatin1Char('[')))
            continue;
        const QString recording = folder + QLatin1Char('/') + name.name;
        QFile::remove(recording);
        QVERIFY(QFile::copy(tone, recording));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildSwitch), recording);
        env.remove(QStringLiteral("QT_FFMPEG_DEBUG"));
        const TestSupport::ChildRun child = TestSupport::runThisFunctionAgain(env, 120000);
        QVERIFY2(child.passed, child.output.constData());
        const QString output = QString::fromUtf8(child.output);
        const qsizetype at = output.indexOf(QStringLiteral("tag of the recording: "));
        QVERIFY(at >= 0);
        const QString tag = output.mid(at + 22, output.indexOf(QLatin1Char('\n'), at) - at - 22);
        QVERIFY2(output.contains(QStringLiteral("from '%1'").arg(tag)), qPrintable(output));
        for (const QString &word : name.words + QStringList{QStringLiteral("ACME"), QStringLiteral("Layoffs")})
            QVERIFY2(!output.contains(word, Qt::CaseInsensitive), qPrintable(output));
    }
}

QTEST_MAIN(TestMediaLog)
#include "tst_medialog.moc"
