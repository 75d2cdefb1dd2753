#include "Utils/BoundedReply.h"

#include <QFuture>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>

namespace {

const char kCutProperty[] = "tolvanCutReason";
std::atomic<int> s_deadlineCapMs{0};

void cut(QNetworkReply *reply, const char *reason)
{
    if (!reply->isRunning() || !reply->property(kCutProperty).isNull())
        return;
    reply->setProperty(kCutProperty, QString::fromLatin1(reason));
    reply->abort();
}

} // namespace

namespace BoundedReply {

void watch(QNetworkReply *reply, const Limits &limits)
{
    const qint64 maxBytes = limits.maxBytes;
    auto check = [reply, maxBytes](qint64 received, qint64 total) {
        if (received > maxBytes || total > maxBytes || reply->bytesAvailable() > maxBytes)
            cut(reply, "too_large");
    };
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, check);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, check] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        check(0, length.isValid() ? length.toLongLong() : -1);
    });
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [reply] { cut(reply, "deadline"); });
    QObject::connect(reply, &QNetworkReply::finished, deadline, &QTimer::stop);
    const int cap = s_deadlineCapMs.load();
    deadline->start(cap > 0 ? qMin(cap, limits.deadlineMs) : limits.deadlineMs);
}

void capDeadlines(int ms)
{
    s_deadlineCapMs.store(qMax(ms, 0));
}

QString cutReason(const QNetworkReply *reply)
{
    return reply->property(kCutProperty).toString();
}

QString failure(const QNetworkReply *reply)
{
    const QString reason = cutReason(reply);
    if (reason == QLatin1String("too_large"))
        return QStringLiteral("the answer is larger than the limit");
    if (reason == QLatin1String("deadline"))
        return QStringLiteral("the answer did not arrive in time");
    return reply->error() == QNetworkReply::NoError ? QString() : reply->errorString();
}

void parseJson(QNetworkReply *reply, QObject *context, std::function<void(const QJsonDocument &)> done)
{
    QtConcurrent::run([body = reply->readAll()] { return QJsonDocument::fromJson(body); })
        .then(context, [done = std::move(done)](const QJsonDocument &document) { done(document); });
}

QString excerpt(const QByteArray &body, int maxChars)
{
    QString text = QString::fromUtf8(body.left(qsizetype(maxChars) * 4)).left(maxChars);
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    return body.size() > text.toUtf8().size() ? text + QStringLiteral("…") : text;
}

} // namespace BoundedReply
