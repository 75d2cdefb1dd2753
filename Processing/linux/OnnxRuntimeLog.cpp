#include "Processing/linux/OnnxRuntimeLog.h"

#include "Utils/Logger.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <iostream>
#include <mutex>
#include <streambuf>
#include <string>

namespace {

const QString kSource = QStringLiteral(__FILE__);

Logger::LogLevel ourLevel(OrtLoggingLevel severity)
{
    switch (severity) {
    case ORT_LOGGING_LEVEL_VERBOSE: return Logger::DEBUG;
    case ORT_LOGGING_LEVEL_INFO: return Logger::INFO;
    case ORT_LOGGING_LEVEL_WARNING: return Logger::WARNING;
    case ORT_LOGGING_LEVEL_ERROR:
    case ORT_LOGGING_LEVEL_FATAL: return Logger::CRITICAL;
    }
    return Logger::WARNING;
}

void ORT_API_CALL forward(void *, OrtLoggingLevel severity, const char *category, const char *, const char *,
                          const char *message)
{
    const QString text = QString::fromUtf8(message ? message : "").trimmed();
    if (text.isEmpty())
        return;
    Logger::instance()->log(ourLevel(severity),
                            QStringLiteral("[onnxruntime] %1%2").arg(category && *category ? QString::fromUtf8(category) + QStringLiteral(": ") : QString(), text),
                            kSource);
}

// Keeps what is written to it.
class Collector : public std::streambuf
{
public:
    std::string text;

protected:
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            text.push_back(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char *s, std::streamsize n) override
    {
        text.append(s, std::size_t(n));
        return n;
    }
};

// Schema notes of one kind are one line: hundreds of them say one thing. Anything else
// the registry wrote is a warning of its own.
void logCaught(const std::string &caught)
{
    int known = 0;
    QString firstKnown;
    const QStringList lines = QString::fromUtf8(caught.data(), qsizetype(caught.size())).split(u'\n');
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1String("Schema error:")) && line.contains(QLatin1String("already registered"))) {
            if (known++ == 0)
                firstKnown = line;
            continue;
        }
        Logger::instance()->log(Logger::WARNING, QStringLiteral("[onnxruntime] ") + line, kSource);
    }
    if (known > 0) {
        Logger::instance()->log(Logger::DEBUG,
                                QStringLiteral("[onnxruntime] %1 operator schemas were registered already by the "
                                               "ONNX library and kept; the first: %2")
                                    .arg(known)
                                    .arg(firstKnown),
                                kSource);
    }
}

} // namespace

namespace OnnxRuntimeLog {

void catchErrorStream(const std::function<void()> &work)
{
    // Nothing else of the program writes to std::cerr. One catch at a time, so that each
    // gives back the stream it found; given back and logged whatever happens.
    static std::mutex oneAtATime;
    const std::lock_guard lock(oneAtATime);
    Collector collector;
    struct Redirect
    {
        Collector &collector;
        std::streambuf *before;
        ~Redirect()
        {
            std::cerr.rdbuf(before);
            logCaught(collector.text);
        }
    } redirect{collector, std::cerr.rdbuf(&collector)};
    work();
}

Ort::Env makeEnv(const char *logId)
{
    Ort::Env env{nullptr};
    catchErrorStream([&] { env = Ort::Env(ORT_LOGGING_LEVEL_WARNING, logId, &forward, nullptr); });
    return env;
}

std::unique_ptr<Ort::Session> makeSession(Ort::Env &env, const char *path, const Ort::SessionOptions &options)
{
    // The schema registry fills itself when the first model is checked; later sessions
    // find it filled and say nothing.
    static std::atomic<bool> registryFilled{false};
    if (registryFilled.load(std::memory_order_acquire))
        return std::make_unique<Ort::Session>(env, path, options);
    std::unique_ptr<Ort::Session> session;
    catchErrorStream([&] { session = std::make_unique<Ort::Session>(env, path, options); });
    registryFilled.store(true, std::memory_order_release);
    return session;
}

} // namespace OnnxRuntimeLog
