#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QJsonDocument;
class QNetworkReply;
class QObject;

// Answers from the network are read with a size limit that fits their use,
// enforced while the bytes arrive (an announced length over the limit is cut
// at once), and a deadline for the whole transfer, so a slow steady stream
// ends too. A cut reply finishes as aborted; cutReason says why.
namespace BoundedReply {

struct Limits
{
    qint64 maxBytes = 1 << 20;
    int deadlineMs = 30000;
};

// Starts watching a reply that was just sent.
void watch(QNetworkReply *reply, const Limits &limits);
// Every deadline at most this long from now on; 0 lifts the cap. Lets a test
// see a slow stream cut without waiting a minute.
void capDeadlines(int ms);
// "too_large" or "deadline" for a reply watch cut; empty otherwise.
QString cutReason(const QNetworkReply *reply);
// What a finished reply's failure was: its cut reason, else its error text; empty
// when it succeeded.
QString failure(const QNetworkReply *reply);
// Reads a finished reply's body and parses it as JSON on a worker thread, so an
// answer of some megabytes does not hold up the interface; done gets the
// document (null when the body is not JSON) on the context's thread, and is not
// called once the context is gone.
void parseJson(QNetworkReply *reply, QObject *context, std::function<void(const QJsonDocument &)> done);
// The start of a body for the log, at most maxChars characters, on one line.
QString excerpt(const QByteArray &body, int maxChars = 200);

} // namespace BoundedReply
