// A short program that writes a real daily log in the application-data folder,
// the way the application does: the logger is created by the first Qt message
// and then used directly. Prints the log file's path last.
//
//   tolvan_logdemo              write a few lines and print "logfile=<path>"
//   tolvan_logdemo --fatal      log a Qt fatal message (the process aborts)
//   tolvan_logdemo --scrub T    print the scrubbed form of T
//   tolvan_logdemo --tag NAME   print the pseudonym of a file name
//   tolvan_logdemo --use-file P write the lines into P instead (as the GPU probe child does)

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

#include "Utils/Logger.h"

static void print(const QString &text)
{
    std::fputs(qUtf8Printable(text + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Havrel Labs"));
    QCoreApplication::setApplicationName(QStringLiteral("Tolvan"));
    const QStringList args = app.arguments();
    if (args.size() > 2 && args.at(1) == QLatin1String("--use-file"))
        Logger::useFile(args.at(2));
    qInstallMessageHandler(Logger::messageHandler);

    if (args.size() > 2 && args.at(1) == QLatin1String("--scrub")) {
        print(Logger::scrub(args.at(2)));
        return 0;
    }
    if (args.size() > 2 && args.at(1) == QLatin1String("--tag")) {
        print(Logger::fileTag(args.at(2)));
        return 0;
    }
    if (args.contains(QLatin1String("--fatal"))) {
        qFatal("demo: fatal message");
        return 0;
    }

    qInfo("demo: first line, through the Qt message handler");
    Logger *log = Logger::instance();
    log->log(Logger::DEBUG, QStringLiteral("demo: a debug line"), QStringLiteral(__FILE__));
    log->log(Logger::INFO,
             QStringLiteral("demo: opened %1").arg(QDir::homePath() + QStringLiteral("/Tolvan/Records/meeting.flac")),
             QStringLiteral("some/folder/demo.cpp"));
    log->log(Logger::WARNING, QStringLiteral("demo: a warning"), QString());
    print(QStringLiteral("logfile=") + log->logFilePath());
    return 0;
}
