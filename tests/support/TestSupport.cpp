#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QStandardPaths>
#include <QtDebug>
#include <QtGlobal>

#include "Utils/Logger.h"

namespace TestSupport {

static const char *const kVars[6] = {"HOME",           "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                     "XDG_CACHE_HOME", "XDG_STATE_HOME",  "XDG_RUNTIME_DIR"};

TempHome::TempHome()
{
    for (int i = 0; i < 6; ++i)
        m_saved[i] = qgetenv(kVars[i]);
    const QString home = m_dir.path();
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/.cache")).toUtf8());
    qputenv("XDG_STATE_HOME", (home + QStringLiteral("/.local/state")).toUtf8());
    // A runtime folder of its own (owner-only, as the session's): programs started in
    // two homes never meet there.
    const QString runtime = home + QStringLiteral("/.runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
}

TempHome::~TempHome()
{
    for (int i = 0; i < 6; ++i) {
        if (m_saved[i].isNull())
            qunsetenv(kVars[i]);
        else
            qputenv(kVars[i], m_saved[i]);
    }
}

QString TempHome::makeDir(const QString &name) const
{
    const QString p = m_dir.filePath(name);
    QDir().mkpath(p);
    return p;
}

void setAppNames()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Havrel Labs"));
    QCoreApplication::setApplicationName(QStringLiteral("Tolvan"));
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

bool writeScript(const QString &path, const QString &text)
{
    return writeFile(path, text.toUtf8())
        && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QByteArray logText()
{
    return readFile(Logger::instance()->logFilePath());
}

ToolResult run(const QString &program, const QStringList &args, int timeoutMs, const QByteArray &input)
{
    ToolResult r;
    QProcess p;
    // A script a test runs from the checkout leaves no compiled copies (__pycache__) there.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
    p.setProcessEnvironment(environment);
    p.start(program, args);
    if (!p.waitForStarted(10000))
        return r;
    r.started = true;
    if (!input.isEmpty())
        p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        r.exitCode = -1;
    } else {
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

KillOutcome runKilledAt(const QString &program, const QStringList &args, int at, const QStringList &folders,
                        int timeoutMs)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(TOLVAN_KILL_AT_FILE_OP));
    env.insert(QStringLiteral("TOLVAN_KILL_AT"), QString::number(at));
    env.insert(QStringLiteral("TOLVAN_KILL_UNDER"), folders.join(QLatin1Char(':')));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(program, args);
    if (!p.waitForStarted(10000))
        return KillOutcome::Failed;
    if (!QTest::qWaitFor([&p] { return p.state() == QProcess::NotRunning; }, timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return KillOutcome::Failed;
    }
    if (p.exitStatus() == QProcess::CrashExit)
        return KillOutcome::Killed;
    return p.exitCode() == 0 ? KillOutcome::Ended : KillOutcome::Failed;
}

QString generateFile(const QString &path, const QString &script, const QStringList &args)
{
    if (QFileInfo(path).isFile() && QFileInfo(path).size() > 0)
        return path;
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString part = path + QStringLiteral(".%1.part").arg(QCoreApplication::applicationPid());
    const ToolResult r = run(QStringLiteral("python3"),
                             QStringList{QStringLiteral(TOLVAN_SOURCE_DIR "/tests/support/") + script,
                                         QStringLiteral("--out"), part} + args,
                             600000);
    if (!r.ok()) {
        qWarning().noquote() << script << "failed:" << r.exitCode << QString::fromUtf8(r.err);
        QFile::remove(part);
        return {};
    }
    if (!QFile::rename(part, path))
        QFile::remove(part);
    return QFileInfo(path).isFile() ? path : QString();
}

double peakMemoryMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0.0;
}

void resetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

bool haveTool(const QString &program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

bool makeTone(const QString &path, double seconds, int rate, int channels, double frequency, double gainDb)
{
    QStringList args{QStringLiteral("-n"), QStringLiteral("-r"), QString::number(rate),
                     QStringLiteral("-c"), QString::number(channels)};
    if (path.endsWith(QLatin1String(".wav")) || path.endsWith(QLatin1String(".flac")))
        args << QStringLiteral("-b") << QStringLiteral("16");
    args << path << QStringLiteral("synth") << QString::number(seconds, 'f', 3);
    if (frequency > 0)
        args << QStringLiteral("sine") << QString::number(frequency) << QStringLiteral("gain")
             << QString::number(gainDb);
    else
        args << QStringLiteral("sine") << QStringLiteral("0") << QStringLiteral("vol") << QStringLiteral("0");
    return run(QStringLiteral("sox"), args).ok();
}

bool makeSpeech(const QString &path, const QString &text, int rate, int channels)
{
    const QString raw = path + QStringLiteral(".espeak.wav");
    if (!run(QStringLiteral("espeak-ng"), {QStringLiteral("-w"), raw, text}).ok())
        return false;
    const bool ok = run(QStringLiteral("sox"), {raw, QStringLiteral("-r"), QString::number(rate),
                                                QStringLiteral("-c"), QString::number(channels),
                                                QStringLiteral("-b"), QStringLiteral("16"), path})
                        .ok();
    QFile::remove(raw);
    return ok;
}

bool ffmpegConvert(const QString &in, const QString &out, const QStringList &args)
{
    QStringList a{QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                  QStringLiteral("-y"), QStringLiteral("-i"), in};
    a << args << out;
    return run(QStringLiteral("ffmpeg"), a).ok();
}

bool servicesAvailable()
{
    return qEnvironmentVariableIsSet("TOLVAN_TEST_SERVICES");
}

void shareShaderCache()
{
    if (qEnvironmentVariableIsEmpty("MESA_SHADER_CACHE_DIR"))
        qputenv("MESA_SHADER_CACHE_DIR", QByteArrayLiteral(TOLVAN_SHADER_CACHE_DIR));
}

void useTestGpu()
{
    if (qEnvironmentVariableIsEmpty("GGML_VK_VISIBLE_DEVICES"))
        qputenv("GGML_VK_VISIBLE_DEVICES", "0");
    shareShaderCache();
}

} // namespace TestSupport
