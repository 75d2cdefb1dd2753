/*
 * Turns a stored source text and its arguments into words for the user, and turns Qt's already
 * translated network errors back into such sources. A value holds a number, a byte count, a source
 * with arguments or verbatim words; words() tests for them in that order, and toString() then
 * drops a final stop if asked. Arguments are values of the same type, so rendering recurses.
 * networkFailureText() compares the error string with table rows translated at that moment, so it
 * has to run while the language the string was made in is still installed.
 */
#include "Utils/TranslatableText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QNetworkReply>

#include <optional>

TranslatableText::TranslatableText(const char *context, const char *source, std::vector<TranslatableText> args)
    : m_context(context)
    , m_source(source)
    , m_args(std::move(args))
{
    // words() has branches for up to three arguments and its last one reads just the first three,
    // so a fourth would never be shown.
    Q_ASSERT(m_args.size() <= 3);
}

TranslatableText TranslatableText::verbatim(const QString &words)
{
    TranslatableText text;
    text.m_words = words;
    return text;
}

TranslatableText TranslatableText::withoutFinalStop(TranslatableText words)
{
    // Only a flag is set, since whether there is a stop to drop is known once toString() has the
    // translation. It also works inside another text, because words() renders arguments through
    // toString().
    words.m_dropStop = true;
    return words;
}

QString TranslatableText::toString() const
{
    if (!m_dropStop)
        return words();
    QString text = words();
    // Covers the ASCII, ideographic and fullwidth full stops. The loop takes every one at the end,
    // so "Wait..." becomes "Wait".
    while (text.endsWith(QLatin1Char('.')) || text.endsWith(QChar(0x3002)) || text.endsWith(QChar(0xFF0E)))
        text.chop(1);
    return text;
}

bool TranslatableText::says(const char *context, const char *source) const
{
    // Numbers, byte counts and verbatim words have no source and match nothing. Contents are
    // compared, not addresses, since equal literals in different source files may lie at different
    // places.
    return m_source && qstrcmp(m_source, source) == 0 && qstrcmp(m_context, context) == 0;
}

TranslatableText TranslatableText::argument(size_t i) const
{
    return i < m_args.size() ? m_args[i] : TranslatableText();
}

TranslatableText TranslatableText::withArgument(size_t i, TranslatableText words) const
{
    TranslatableText text = *this;
    // An index past the arguments already given leaves the copy unchanged; the list does not grow.
    if (i < text.m_args.size())
        text.m_args[i] = std::move(words);
    return text;
}

TranslatableText TranslatableText::megabytes(qint64 bytes)
{
    TranslatableText text;
    // A negative m_bytes means that no byte count is held, so a negative input is raised to 0 and
    // still reads as a count.
    text.m_bytes = qMax<qint64>(0, bytes);
    return text;
}

TranslatableText TranslatableText::number(qint64 value)
{
    TranslatableText text;
    text.m_number = value;
    return text;
}

QString TranslatableText::words() const
{
    // Tests whether a number is held, not its value, so 0 is shown too.
    if (m_number)
        return QLocale().toString(*m_number);
    if (m_bytes >= 0) {
        constexpr qint64 kMiB = 1048576;
        // 1572864 bytes give "1.5" and 10485760 give "10" where the language writes a decimal
        // point. No unit is added, so the text around the number has to bring it.
        return QLocale().toString(double(m_bytes) / kMiB, 'f', m_bytes < 10 * kMiB ? 1 : 0);
    }
    if (!m_source)
        return m_words;
    const QString text = m_context ? QCoreApplication::translate(m_context, m_source) : QString::fromUtf8(m_source);
    // One pass over every placeholder: words that fill one are never read for the next.
    switch (m_args.size()) {
    case 0:
        return text;
    case 1:
        return text.arg(m_args[0].toString());
    case 2:
        return text.arg(m_args[0].toString(), m_args[1].toString());
    default:
        return text.arg(m_args[0].toString(), m_args[1].toString(), m_args[2].toString());
    }
}

bool TranslatableText::operator==(const TranslatableText &other) const
{
    // Equal pointers settle two nulls and shared literals; a null against a string is unequal.
    // Comparing sources and arguments instead of rendered words keeps equality independent of the
    // language installed.
    const auto same = [](const char *a, const char *b) { return a == b || (a && b && qstrcmp(a, b) == 0); };
    return same(m_context, other.m_context) && same(m_source, other.m_source) && m_words == other.m_words
        && m_args == other.m_args && m_dropStop == other.m_dropStop && m_bytes == other.m_bytes
        && m_number == other.m_number;
}

namespace {

// One row of Qt's wording. readAs() hands both pointers to a TranslatableText, which keeps them
// without copying the characters, so they have to be string literals.
struct QtWords
{
    QNetworkReply::NetworkError code; // UnknownNetworkError: any code
    const char *context;
    const char *source;
};

// What Qt 6's network stack says for a failed request, as its catalogue (qtbase) has it:
// the HTTP connection's words for each code, then the socket's and TLS's own reasons that
// it passes on. Never extracted into our catalogue: Qt's translation carries them.
const QtWords kQtWords[] = {
    {QNetworkReply::HostNotFoundError, "QHttp", "Host %1 not found"},
    {QNetworkReply::ConnectionRefusedError, "QHttp", "Connection refused"},
    {QNetworkReply::RemoteHostClosedError, "QHttp", "Connection closed"},
    {QNetworkReply::TimeoutError, "QAbstractSocket", "Socket operation timed out"},
    {QNetworkReply::TimeoutError, "QNetworkReplyHttpImpl", "Operation timed out"},
    {QNetworkReply::OperationCanceledError, "QNetworkReplyHttpImpl", "Operation canceled"},
    {QNetworkReply::OperationCanceledError, "QNetworkReplyImpl", "Operation canceled"},
    {QNetworkReply::ProxyAuthenticationRequiredError, "QHttp", "Proxy requires authentication"},
    {QNetworkReply::AuthenticationRequiredError, "QHttp", "Host requires authentication"},
    {QNetworkReply::ProtocolFailure, "QHttp", "Data corrupted"},
    {QNetworkReply::ProtocolUnknownError, "QHttp", "Unknown protocol specified"},
    {QNetworkReply::ProtocolUnknownError, "QNetworkReply", "Protocol \"%1\" is unknown"},
    {QNetworkReply::SslHandshakeFailedError, "QHttp", "SSL handshake failed"},
    {QNetworkReply::TooManyRedirectsError, "QHttp", "Too many redirects"},
    {QNetworkReply::InsecureRedirectError, "QHttp", "Insecure redirect"},
    {QNetworkReply::ProxyNotFoundError, "QNetworkReplyHttpImpl", "No suitable proxy found"},
    {QNetworkReply::UnknownNetworkError, "QNativeSocketEngine", "Network unreachable"},
    {QNetworkReply::UnknownNetworkError, "QNativeSocketEngine", "Host unreachable"},
    {QNetworkReply::UnknownNetworkError, "QNativeSocketEngine", "Connection reset by peer"},
    {QNetworkReply::UnknownNetworkError, "QNativeSocketEngine", "Connection timed out"},
    {QNetworkReply::UnknownNetworkError, "QNativeSocketEngine", "The remote host closed the connection"},
    {QNetworkReply::UnknownNetworkError, "QNativeSocketEngine", "Network error"},
    {QNetworkReply::UnknownNetworkError, "QNativeSocketEngine", "Temporary error"},
    {QNetworkReply::UnknownNetworkError, "QNativeSocketEngine", "Permission denied"},
    {QNetworkReply::UnknownNetworkError, "QAbstractSocket", "Network unreachable"},
    {QNetworkReply::UnknownNetworkError, "QAbstractSocket", "Connection timed out"},
    {QNetworkReply::UnknownNetworkError, "QAbstractSocket", "Host not found"},
    {QNetworkReply::UnknownNetworkError, "QHostInfoAgent", "Host not found"},
    {QNetworkReply::UnknownNetworkError, "QSslSocket", "The certificate has expired"},
    {QNetworkReply::UnknownNetworkError, "QSslSocket", "The certificate is not yet valid"},
    {QNetworkReply::UnknownNetworkError, "QSslSocket", "The certificate is self-signed, and untrusted"},
    {QNetworkReply::UnknownNetworkError, "QSslSocket",
     "The root certificate of the certificate chain is self-signed, and untrusted"},
    {QNetworkReply::UnknownNetworkError, "QSslSocket", "The issuer certificate could not be found"},
    {QNetworkReply::UnknownNetworkError, "QSslSocket",
     "The issuer certificate of a locally looked up certificate could not be found"},
    {QNetworkReply::UnknownNetworkError, "QSslSocket",
     "The host name did not match any of the valid hosts for this certificate"},
    {QNetworkReply::UnknownNetworkError, "QSslSocket", "No certificates could be verified"},
    {QNetworkReply::UnknownNetworkError, "QSslSocket", "The TLS/SSL connection has been closed"},
    {QNetworkReply::UnknownNetworkError, "QSslSocket", "Error during SSL handshake: %1"},
};

const QtWords kSslFailed = {QNetworkReply::SslHandshakeFailedError, "QHttp", "SSL handshake failed"};
const QtWords kHostNotFound = {QNetworkReply::HostNotFoundError, "QHttp", "Host %1 not found"};

// `text` read as Qt's words from `words` in the current language, its %1 (at most one)
// kept verbatim; empty when it is not.
std::optional<TranslatableText> readAs(const QtWords &words, const QString &text)
{
    const QString translated = QCoreApplication::translate(words.context, words.source);
    const qsizetype hole = translated.indexOf(QLatin1String("%1"));
    if (hole < 0) {
        if (text != translated)
            return std::nullopt;
        return TranslatableText(words.context, words.source);
    }
    const QString head = translated.left(hole);
    const QString tail = translated.mid(hole + 2);
    // The text must be longer than head and tail together, so that the two cannot overlap and the
    // hole is not empty. For "Host %1 not found" they take 5 and 10 characters: "Host abc not
    // found" has 18 and yields "abc", while "Host not found" has 14 and is refused, although it
    // starts with the head and ends with the tail by sharing one space.
    if (text.size() <= head.size() + tail.size() || !text.startsWith(head) || !text.endsWith(tail))
        return std::nullopt;
    const QString filled = text.mid(head.size(), text.size() - head.size() - tail.size());
    return TranslatableText(words.context, words.source, {TranslatableText::verbatim(filled)});
}

// Qt's words for `text`, those of `code` first; empty when none match.
std::optional<TranslatableText> qtWordsFor(int code, const QString &text)
{
    // The first pass tries the rows of this code, the second all the others, so where two rows
    // read the same in a language the one for the code wins. A TimeoutError saying "Connection
    // timed out" matches no row of its own in English and is found in the second pass.
    for (const bool ofCode : {true, false}) {
        for (const QtWords &words : kQtWords) {
            if ((words.code == code) != ofCode)
                continue;
            if (auto read = readAs(words, text))
                return read;
        }
    }
    return std::nullopt;
}

} // namespace

TranslatableText networkFailureText(int code, const QString &qtText, const QString &host)
{
    if (auto words = qtWordsFor(code, qtText))
        return *words;
    // The TLS failure with the socket's reason after it.
    const QString ssl = QCoreApplication::translate(kSslFailed.context, kSslFailed.source) + QLatin1String(": ");
    // "SSL handshake failed: The certificate has expired" matches no row as a whole, so it is
    // split here and the reason looked up alone, its socket and TLS rows first. Both halves then
    // follow a language switch; an unknown reason stays verbatim.
    if (qtText.startsWith(ssl)) {
        const QString detail = qtText.mid(ssl.size());
        const auto detailWords = qtWordsFor(QNetworkReply::UnknownNetworkError, detail);
        //: A failure, and its reason after it
        return TranslatableText("NetworkFailure", QT_TRANSLATE_NOOP("NetworkFailure", "%1: %2"),
                                {TranslatableText::withoutFinalStop(TranslatableText(kSslFailed.context, kSslFailed.source)),
                                 detailWords ? *detailWords : TranslatableText::verbatim(detail)});
    }
    // Qt's words that name no host for a failure of one named host.
    if (code == QNetworkReply::HostNotFoundError && !host.isEmpty())
        return TranslatableText(kHostNotFound.context, kHostNotFound.source, {TranslatableText::verbatim(host)});
    // The last resort keeps the string in the language it arrived in, also for a host that was not
    // found when the caller gave no name.
    return TranslatableText::verbatim(qtText);
}
