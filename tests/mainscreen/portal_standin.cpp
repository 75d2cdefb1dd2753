// A stand-in for the desktop's file chooser portal on a private session bus: it owns
// org.freedesktop.portal.Desktop and answers OpenFile. Arguments: the answer file and the
// log file. It logs "ready" once registered, and for each call the line
// "open <title>|multiple=<0/1>|<filter name>:<patterns>|..."; a moment later it sends the
// request's Response: the lines of the answer file are the chosen URIs, or the one word
// "cancel".
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <QTimer>

namespace {

// Shared by main and the call handler. main fills it before the object goes on the bus, so no call
// can be logged before the path is set.
QString logPath;

// Opens and closes the file for each line, so a line is on disk for a reader in another process as
// soon as this returns.
void logLine(const QString &line)
{
    QFile file(logPath);
    if (file.open(QIODevice::Append | QIODevice::Text))
        file.write(line.toUtf8() + '\n');
}

// a(sa(us)): every filter as "name:pattern pattern ...".
QStringList readFilters(const QDBusArgument &arg)
{
    QStringList filters;
    // The argument is read as a cursor: the begin and end calls must mirror the signature, and
    // atEnd speaks of the innermost open container. A filter "Audio" with (0, "*.wav") and (0,
    // "*.mp3") becomes "Audio:*.wav *.mp3".
    arg.beginArray();
    while (!arg.atEnd()) {
        QString name;
        QStringList patterns;
        arg.beginStructure();
        arg >> name;
        arg.beginArray();
        while (!arg.atEnd()) {
            // Read only to move the cursor on to the pattern; the kind of pattern is not logged.
            uint type = 0;
            QString pattern;
            arg.beginStructure();
            arg >> type >> pattern;
            arg.endStructure();
            patterns.append(pattern);
        }
        arg.endArray();
        arg.endStructure();
        filters.append(name.trimmed() + QLatin1Char(':') + patterns.join(QLatin1Char(' ')));
    }
    arg.endArray();
    return filters;
}

class FileChooser : public QDBusVirtualObject
{
public:
    explicit FileChooser(QString answerFile)
        : m_answerFile(std::move(answerFile))
    {
    }

    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        // Get carries the interface and then the property name; value(1) is an invalid variant
        // when the name is missing, so a short call falls through.
        if (message.interface() == QLatin1String("org.freedesktop.DBus.Properties")
            && message.member() == QLatin1String("Get") && message.arguments().value(1).toString() == QLatin1String("version")) {
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(uint(4)))));
            return true;
        }
        // The size check guards at(1) and at(2) below. Returning false leaves the message to
        // QtDBus, which answers with an error.
        if (message.interface() != QLatin1String("org.freedesktop.portal.FileChooser")
            || message.member() != QLatin1String("OpenFile") || message.arguments().size() < 3)
            return false;
        const QString title = message.arguments().at(1).toString();
        QVariantMap options;
        // A nested map arrives still marshalled, so it has to be streamed out by hand.
        message.arguments().at(2).value<QDBusArgument>() >> options;
        QStringList line{QStringLiteral("open ") + title,
                         QStringLiteral("multiple=%1").arg(options.value(QStringLiteral("multiple")).toBool() ? 1 : 0)};
        line << readFilters(options.value(QStringLiteral("filters")).value<QDBusArgument>());
        logLine(line.join(QLatin1Char('|')));

        // Counted up before use, so the first call gets ".../standin/1" and every request has its
        // own path to listen on.
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/standin/%1").arg(++m_requests);
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(path))));

        QStringList uris;
        // Read anew for each call, so the answer can change between calls. Without a readable file
        // the response is a success with no URIs.
        QFile file(m_answerFile);
        if (file.open(QIODevice::ReadOnly | QIODevice::Text))
            uris = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // True only when the word is the sole non-empty line.
        const bool cancel = uris == QStringList{QStringLiteral("cancel")};
        // The client listens for the response once the reply is in.
        QTimer::singleShot(300, [connection, path, uris, cancel] {
            // Sent from the path returned above, which ties it to its request. The lambda holds
            // copies because the handler's references are gone by then.
            QDBusMessage response = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"),
                                                               QStringLiteral("Response"));
            response << uint(cancel ? 1 : 0);
            response << (cancel ? QVariantMap() : QVariantMap{{QStringLiteral("uris"), uris}});
            QDBusConnection(connection).send(response);
        });
        return true;
    }

private:
    QString m_answerFile;
    int m_requests = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    logPath = QString::fromLocal8Bit(argv[2]);
    FileChooser chooser(QString::fromLocal8Bit(argv[1]));
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The object comes before the name, so whoever sees the name appear finds the object there.
    if (!bus.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), &chooser)
        || !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        QTextStream(stderr) << "cannot register the portal: " << bus.lastError().message() << Qt::endl;
        return 1;
    }
    logLine(QStringLiteral("ready"));
    return app.exec();
}
