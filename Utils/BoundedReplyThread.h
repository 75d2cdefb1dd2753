#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QString>

#include <functional>

class QNetworkReply;

// The readers' thread: bounded requests are sent and read there, each through a
// manager of its own, so nothing of their reading waits for the caller's thread
// and each has a network thread of its own, whose reads are its reply's alone.
// The caller gets a reply of its thread that finishes with the outcome.
namespace BoundedReplyThread {

// Sends the request on the readers' thread; watch is called there on the reply
// right after it was sent. The manager's redirect policy, transfer timeout and
// proxy go with the request.
QNetworkReply *send(QNetworkAccessManager &network, QNetworkAccessManager::Operation operation,
                    const QNetworkRequest &request, const QByteArray &data,
                    const std::function<void(QNetworkReply *)> &watch);
// The body a reply of send() received; false for any other reply.
bool bodyOf(const QNetworkReply *reply, QByteArray *body);

// Watches a reply sent and read elsewhere (on its caller's thread, through the
// caller's manager): what the network threads that belong to no bounded reply
// read, less the body every such reply's reader took, from its own last piece of
// body. The check runs on the readers' thread; the cut reaches the reply on its
// own thread.
void watchForeign(QNetworkReply *reply);
// A reader took body from the reply: a reply of send(), or one watched by
// watchForeign.
void bodyTaken(QNetworkReply *reply, qint64 bytes);

// Ends a reply that is still under way for the reason ("too_large", "deadline"),
// on the reply's thread. With atEnd, a reply that just finished is marked too:
// its last piece passed the limit.
void cut(QNetworkReply *reply, const char *reason, bool atEnd = false);
// The reason a reply was cut; empty when it was not.
QString cutReason(const QNetworkReply *reply);
// The most a watched reply lets come without body before it is cut.
constexpr qint64 kStrayBytes = 4 << 20;

} // namespace BoundedReplyThread
