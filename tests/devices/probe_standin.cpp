// Stand-in for the GPU trial child. It takes the child's command line and acts
// as the first line of the model file says: "<mode> [delay=<ms>] [nolog]", the
// mode one of
//   pass        exit 0
//   load_failed exit 64
//   bad_args    exit 65
//   exit=N      exit N
//   segv        die of SIGSEGV
//   hang        never end
// Unless told "nolog", it first writes the log file: the model file's further
// lines, with "@MODELS@" and "@HOME@" replaced by the model's folder and the
// home folder. With a delay it then waits before acting.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    QCoreApplication app(argc, argv);

    const QStringList args = QCoreApplication::arguments();
    auto value = [&args](const char *key) {
        const qsizetype i = args.indexOf(QLatin1String(key));
        return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
    };
    const QString model = value("--model");
    QFile file(model);
    if (!file.open(QIODevice::ReadOnly))
        return 65;
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    const QStringList command = lines.takeFirst().split(QLatin1Char(' '), Qt::SkipEmptyParts);

    QFile log(value("--log"));
    if (!command.contains(QLatin1String("nolog")) && log.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QString text = lines.join(QLatin1Char('\n'));
        text.replace(QStringLiteral("@MODELS@"), QFileInfo(model).path());
        text.replace(QStringLiteral("@HOME@"), QDir::homePath());
        log.write(text.toUtf8());
        log.close();
    }

    for (const QString &word : command) {
        if (word.startsWith(QLatin1String("delay=")))
            usleep(word.mid(6).toUInt() * 1000);
    }
    const QString mode = command.value(0);
    if (mode == QLatin1String("pass"))
        return 0;
    if (mode == QLatin1String("load_failed"))
        return 64;
    if (mode == QLatin1String("bad_args"))
        return 65;
    if (mode.startsWith(QLatin1String("exit=")))
        return mode.mid(5).toInt();
    if (mode == QLatin1String("segv")) {
        std::signal(SIGSEGV, SIG_DFL);
        std::raise(SIGSEGV);
    }
    if (mode == QLatin1String("hang")) {
        for (;;)
            pause();
    }
    return 3;
}
