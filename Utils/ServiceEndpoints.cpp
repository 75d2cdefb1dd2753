/*
 * Reads the two server addresses from the native settings anew on each call, and compares URLs by
 * origin. With no API base set, apiUrl() gives an empty URL, which callers must check for. The hub
 * base instead falls back to the public hub when its setting is empty or fails
 * acceptableHubBase().
 */
#include "ServiceEndpoints.h"

#include <QHostAddress>
#include <QSettings>

#include "Utils/Logger.h"
#include "Utils/NativeSettings.h"

namespace ServiceEndpoints {

namespace {

int effectivePort(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    // An explicit port wins; otherwise the scheme decides, so https without a port equals https
    // with :443. Other schemes without a port give -1.
    return url.port(scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1);
}

} // namespace

QString apiBase()
{
    QString base = NativeSettings().value(QStringLiteral("service/api_base")).toString().trimmed();
    // Strips repeated slashes too, so a base ending in "//" joined with "/v2" has just one slash
    // between them.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

QUrl apiUrl(const QString &path)
{
    const QString base = apiBase();
    if (base.isEmpty())
        return {};
    const QUrl url(base + path);
    return url.isValid() ? url : QUrl();
}

QUrl defaultHubBase()
{
    return QUrl(QStringLiteral("https://huggingface.co"));
}

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    // QHostAddress parses literal addresses and looks up no names, so a host name other than
    // localhost gives a null address and is refused.
    return !address.isNull() && address.isLoopback();
}

bool acceptableHubBase(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") || (scheme == QLatin1String("http") && isLoopbackHost(url.host()));
}

QUrl hubBase()
{
    const QString text = NativeSettings().value(QStringLiteral("models/hub_base")).toString().trimmed();
    if (text.isEmpty())
        return defaultHubBase();
    QUrl url(text);
    if (!acceptableHubBase(url)) {
        Logger::instance()->log(Logger::WARNING,
                                QStringLiteral("ServiceEndpoints: models/hub_base is neither https nor a local "
                                               "http address — using the public hub"),
                                QStringLiteral(__FILE__));
        return defaultHubBase();
    }
    // A path of "/" becomes empty; query and fragment go as well, leaving a base that a path can
    // follow.
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path);
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    // Two URLs without a host never match, even when they are identical.
    return a.isValid() && b.isValid() && !a.host().isEmpty()
           && a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
           && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && effectivePort(a) == effectivePort(b);
}

} // namespace ServiceEndpoints
