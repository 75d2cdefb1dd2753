#pragma once

#include <QQmlNetworkAccessManagerFactory>

class QQmlEngine;

// The interface's network access: text elements load nothing from outside the program.
// Requests for anything but file: and qrc: addresses fail at once (and are logged);
// the program's own network work (models, service) uses managers of its own.
class LocalOnlyNetworkFactory : public QQmlNetworkAccessManagerFactory
{
public:
    QNetworkAccessManager *create(QObject *parent) override;

    // Installs one factory on the engine (which does not own it; it lives for the run).
    static void install(QQmlEngine *engine);
    // Whether the interface may load from this address.
    static bool allowed(const QUrl &url);
};
