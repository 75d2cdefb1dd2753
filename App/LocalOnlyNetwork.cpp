/*
 * Limits what a QML engine loads to file and qrc URLs. install() gives the engine a factory,
 * create() makes its access managers, and these check every request with allowed() before passing
 * it on.
 */
#include "App/LocalOnlyNetwork.h"

#include "Utils/Logger.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QQmlEngine>

namespace {

class LocalOnlyAccessManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override
    {
        if (LocalOnlyNetworkFactory::allowed(request.url()))
            return QNetworkAccessManager::createRequest(op, request, outgoingData);
        // Logs the scheme alone, which keeps the rest of the address out of the log.
        Logger::instance()->log(Logger::WARNING,
                                QStringLiteral("[Interface] refused to load %1: only local files")
                                    .arg(request.url().scheme() + QStringLiteral(":")));
        // An address without a scheme fails with "protocol unknown", sending nothing.
        QNetworkRequest refused(request);
        refused.setUrl(QUrl());
        // The caller still gets a reply object, one that reports an error.
        return QNetworkAccessManager::createRequest(op, refused, nullptr);
    }
};

} // namespace

QNetworkAccessManager *LocalOnlyNetworkFactory::create(QObject *parent)
{
    return new LocalOnlyAccessManager(parent);
}

void LocalOnlyNetworkFactory::install(QQmlEngine *engine)
{
    // Static because the engine does not take ownership of its factory, which must outlive it.
    static LocalOnlyNetworkFactory factory;
    engine->setNetworkAccessManagerFactory(&factory);
}

bool LocalOnlyNetworkFactory::allowed(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == u"file" || scheme == u"qrc";
}
