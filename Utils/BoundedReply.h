#pragma once

#include <QByteArray>
#include <QString>

class QNetworkReply;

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
// "too_large" or "deadline" for a reply watch cut; empty otherwise.
QString cutReason(const QNetworkReply *reply);
// What a finished reply's failure was: its cut reason, else its error text; empty
// when it succeeded.
QString failure(const QNetworkReply *reply);
// The start of a body for the log, at most maxChars characters, on one line.
QString excerpt(const QByteArray &body, int maxChars = 200);

} // namespace BoundedReply
