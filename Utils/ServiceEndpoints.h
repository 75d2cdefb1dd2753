#pragma once

#include <QString>
#include <QUrl>

// Where the program talks to: the maker's web service and the model hub. Both
// are native settings so that a test (or an administrator) can point them at
// another server.
namespace ServiceEndpoints {

// The web service's API base ("service/api_base"), trimmed, without a trailing
// slash. Empty means nothing may be sent to the service.
QString apiBase();
// The API base followed by the path ("/v2/app/config"); an empty URL when no
// base is set.
QUrl apiUrl(const QString &path);

// The model hub's base ("models/hub_base"): https, or http for a loopback host.
// A missing or unusable value gives the public hub.
QUrl hubBase();
QUrl defaultHubBase();
// Whether the URL is one the hub base accepts (https, or http on a loopback host).
bool acceptableHubBase(const QUrl &url);

// Same scheme, host (case-insensitive) and effective port.
bool sameOrigin(const QUrl &a, const QUrl &b);
bool isLoopbackHost(const QString &host);

} // namespace ServiceEndpoints
