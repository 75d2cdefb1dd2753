#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QJsonDocument;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QObject;

// Answers from the network are read with a size limit that fits their use and a
// deadline for the whole transfer, so a slow steady stream ends too. The limit
// holds by construction: the reply gets a read buffer no larger than the limit,
// so Qt's network thread stops reading the socket while it is full, and the body
// is taken from it in pieces as they come, counted, and the reply aborted as
// soon as the count passes the limit (an announced length over the limit is cut
// at once). What a server sends costs at most the limit and a buffer. A cut
// reply finishes as aborted; cutReason says why. Every bounded request is sent
// through get() or post(), which keep it to HTTP/1.1: over HTTP/2 Qt reads a
// stream as far as its flow-control window allows, whatever the read buffer.
//
// What comes over the network without reaching the reader as body is counted
// too: Qt's HTTP parser keeps a status line, a head or a chunk-size line whole
// until its end, and the body of a 401 whole, where no read buffer holds them, so
// a server that sends an endless line would grow it at the sender's rate. A
// request of get() or post() is sent and read on a thread of the readers' own
// (BoundedReplyThread), through a manager of its own whose network thread carries
// it alone; the reply the caller gets is of the caller's thread and finishes with
// the outcome. What that network thread read (NetworkReads) less the body the
// reader took, from its last piece of body, is looked at every few milliseconds
// there, and the reply is cut ("too_large") once it passes a bound
// (strayBytesBound) that a head and TLS framing stay far below: nothing of it
// waits for the caller's thread, and no other transfer is counted with it. Where
// the system does not count a thread's reads, the manager reads through a relay
// that forwards no more than the bound past the body taken instead; a reply held
// so until its deadline is cut as too large.
namespace BoundedReply {

struct Limits
{
    qint64 maxBytes = 1 << 20;
    int deadlineMs = 30000;
};

// Sends the request and reads its answer within the limits. The body is kept
// for body(); read no bytes from the reply itself.
QNetworkReply *get(QNetworkAccessManager &network, QNetworkRequest request, const Limits &limits);
QNetworkReply *post(QNetworkAccessManager &network, QNetworkRequest request, const QByteArray &data,
                    const Limits &limits);
// Keeps a request to HTTP/1.1 (no HTTP/2 by ALPN, upgrade or prior knowledge),
// where a reply's read buffer holds the socket back. For a request whose reply
// is read through a read buffer of its own.
void keepToHttp1(QNetworkRequest &request);
// The body a watched reply received, whole once it finished without a cut;
// empty for a reply that was not watched.
QByteArray body(const QNetworkReply *reply);
// The read buffer a reply with this limit gets: never larger than the limit.
qint64 readBufferSize(qint64 maxBytes);
// For a reply its caller sends and reads itself (a download to a file): the watch
// on bytes that reach no reader, counted over the network threads of every other
// manager less the body all such replies' readers took. The check runs on the
// readers' thread; the cut is made on the reply's own thread. The caller tells
// each piece of body it takes with bodyTaken; a cut reply finishes as aborted,
// cutReason "too_large".
void watchStray(QNetworkReply *reply);
void bodyTaken(QNetworkReply *reply, qint64 bytes);
// For such a reply, before it is sent through a manager of its own: where the
// system does not tell what a thread read, so that the watch cannot count, the
// manager reads through a relay that holds what comes without body within the
// bound by construction (StrayRelay). Changes nothing elsewhere.
void guardManager(QNetworkAccessManager &network);
// The most a watched reply lets come without body before it is cut.
qint64 strayBytesBound();
// Every deadline at most this long from now on; 0 lifts the cap. Lets a test
// see a slow stream cut without waiting a minute.
void capDeadlines(int ms);
// "too_large" or "deadline" for a reply watch cut; empty otherwise.
QString cutReason(const QNetworkReply *reply);
// What a finished reply's failure was: its cut reason, else its error text; empty
// when it succeeded.
QString failure(const QNetworkReply *reply);
// Parses a finished reply's body as JSON on a worker thread, so an answer of
// some megabytes does not hold up the interface; done gets the document (null
// when the body is not JSON) on the context's thread, and is not called once
// the context is gone.
void parseJson(QNetworkReply *reply, QObject *context, std::function<void(const QJsonDocument &)> done);
// The start of a body for the log, at most maxChars characters, on one line.
QString excerpt(const QByteArray &body, int maxChars = 200);

} // namespace BoundedReply
