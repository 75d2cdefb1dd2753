/*
 * Fetches an update feed, compares the version it names with the running one and tells the user
 * through a presenter. Settings live in m_modules under the feed address and must be set before
 * checkForUpdates, which goes on to handleFeed when the feed was read and to fail when it was not.
 * Each of those paths ends with checkDone. The dialogs do not block, so a user's answer comes back
 * through a callback later on.
 */
#include "Services/linux/UpdateKit.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QVersionNumber>

#include "Utils/BoundedReply.h"
#include "Utils/Logger.h"

namespace {

void logLine(Logger::LogLevel level, const QString &message)
{
    Logger::instance()->log(level, message, QStringLiteral("../Services/linux/UpdateKit.cpp"));
}

// Wants a host as well as the scheme, so relative addresses and file paths are turned down. Used
// for the feed address, its redirects and the page to open.
bool webUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

// Message boxes in plain text: the feed's words never load anything.
class MessageBoxPresenter : public UpdatePresenter
{
public:
    void offerUpdate(const UpdateOffer &offer, std::function<void(bool)> answer) override
    {
        auto *box = makeBox(QMessageBox::Information,
                            QCoreApplication::translate("UpdateKit",
                                                        "Version %1 of %2 is available (you have %3). "
                                                        "Open its download page?")
                                .arg(offer.latestVersion, QCoreApplication::applicationName(),
                                     offer.currentVersion));
        // Only adds a sentence; the box keeps its Cancel button.
        if (offer.mandatory)
            box->setText(box->text() + QLatin1Char('\n')
                         + QCoreApplication::translate("UpdateKit", "This update is required."));
        if (!offer.changelog.isEmpty())
            box->setDetailedText(offer.changelog);
        QPushButton *open = box->addButton(QCoreApplication::translate("UpdateKit", "Open Download Page"),
                                           QMessageBox::AcceptRole);
        box->addButton(QMessageBox::Cancel);
        QObject::connect(box, &QMessageBox::finished, box, [box, open, answer] {
            // Compares the button itself, so Cancel and closing the box both answer false.
            answer(box->clickedButton() == open);
        });
        box->open();
    }
    void showUpToDate(const QString &version) override
    {
        makeBox(QMessageBox::Information,
                QCoreApplication::translate("UpdateKit", "You are running the latest version (%1).").arg(version))
            ->open();
    }
    void showFailure(const QString &text) override { makeBox(QMessageBox::Warning, text)->open(); }

private:
    static QMessageBox *makeBox(QMessageBox::Icon icon, const QString &text)
    {
        auto *box = new QMessageBox(icon, QCoreApplication::translate("UpdateKit", "Software Update"), QString());
        // Nobody keeps a pointer to the box, so it has to free itself once closed.
        box->setAttribute(Qt::WA_DeleteOnClose);
        // Set before the text, so that markup in a feed's version string is shown literally.
        box->setTextFormat(Qt::PlainText);
        box->setText(text);
        return box;
    }
};

} // namespace

UpdateKit::UpdateKit(QObject *parent)
    : QObject(parent)
{
    m_network.setParent(this);
}

// The first call ties the kit to the application object, which must exist by then. The kit is
// destroyed with it, so this must not be called afterwards.
UpdateKit *UpdateKit::getInstance()
{
    static UpdateKit *kit = new UpdateKit(QCoreApplication::instance());
    return kit;
}

// Looked up for each dialog, so a presenter that is set or cleared takes effect from the next one.
UpdatePresenter *UpdateKit::presenter()
{
    static MessageBoxPresenter boxes;
    return m_presenter ? m_presenter : &boxes;
}

// Sets ok through the pointer without a check, so it must not be null. A result of 0 means equal
// only when ok is true. For example, 2.10 against 2.9 gives 1, as segments are compared as
// numbers, while 3.1-beta is rejected.
int UpdateKit::compareVersions(const QString &a, const QString &b, bool *ok)
{
    auto parse = [](const QString &text, bool *valid) {
        const QString trimmed = text.trimmed();
        // Receives the index where parsing stopped: for 3.1-beta that is 3 of 8 characters, so the
        // text is not purely a version number.
        qsizetype suffix = 0;
        const QVersionNumber version = QVersionNumber::fromString(trimmed, &suffix);
        *valid = !version.isNull() && suffix == trimmed.size();
        return version;
    };
    bool okA = false;
    bool okB = false;
    const QVersionNumber va = parse(a, &okA);
    const QVersionNumber vb = parse(b, &okB);
    *ok = okA && okB;
    if (!*ok)
        return 0;
    // 2 and 2.0.0 are the same version.
    const int c = QVersionNumber::compare(va.normalized(), vb.normalized());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Like the other setters, creates the entry with default settings if the address is new. The
// address is compared as text, so one extra slash makes another entry.
void UpdateKit::setModuleVersion(const QString &url, const QString &version)
{
    m_modules[url].version = version;
}

void UpdateKit::setNotifyOnUpdate(const QString &url, bool notify)
{
    m_modules[url].notifyOnUpdate = notify;
}

void UpdateKit::setNotifyOnFinish(const QString &url, bool notify)
{
    m_modules[url].notifyOnFinish = notify;
}

void UpdateKit::setDownloaderEnabled(const QString &url, bool enabled)
{
    // Nothing is downloaded here: an accepted update opens its page in the browser.
    m_modules[url].downloaderEnabled = enabled;
}

// The reason goes to the log only; the user sees one general message, and only if notifyOnFinish
// is set. An address without settings uses the defaults and so shows nothing.
void UpdateKit::fail(const QString &url, const QString &reason)
{
    logLine(Logger::WARNING, QStringLiteral("[updater] %1").arg(reason));
    if (m_modules.value(url).notifyOnFinish)
        presenter()->showFailure(QCoreApplication::translate("UpdateKit", "The update information could not be read."));
    emit checkDone(url);
}

void UpdateKit::checkForUpdates(const QString &url)
{
    const QUrl feed(url);
    if (!webUrl(feed)) {
        // Emits checkDone before checkForUpdates returns, so connect to the signal before calling.
        fail(url, QStringLiteral("feed address refused: only http and https are read"));
        return;
    }
    QNetworkRequest request(feed);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("%1/%2 (Qt)").arg(QCoreApplication::applicationName(),
                                                       QCoreApplication::applicationVersion()));
    request.setTransferTimeout(m_transferTimeoutMs);
    // Under this policy a redirect is followed only after redirectAllowed is emitted, which gives
    // the handler below its say.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    // A feed names versions and addresses: kilobytes.
    QNetworkReply *reply = BoundedReply::get(m_network, request, {1 << 20, 60000});
    // A target such as an ftp address is aborted, which finishes the reply and so leads to the
    // failure branch below.
    connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl &target) {
        // Redirects stay on the web, and never step down from https.
        if (webUrl(target)
            && !(reply->url().scheme() == QLatin1String("https") && target.scheme() != QLatin1String("https")))
            emit reply->redirectAllowed();
        else
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, url] {
        // The object is deleted only once control is back in the event loop, so the reply can
        // still be read below.
        reply->deleteLater();
        if (const QString failure = BoundedReply::failure(reply); !failure.isEmpty()) {
            fail(url, QStringLiteral("feed not read: %1").arg(failure));
            return;
        }
        // Passes on the address as first given, not the one reached by redirects, because the
        // settings are stored under it.
        BoundedReply::parseJson(reply, this, [this, url](const QJsonDocument &feed) { handleFeed(url, feed); });
    });
}

void UpdateKit::handleFeed(const QString &url, const QJsonDocument &feed)
{
    // Read when the feed arrives, so settings changed while the request was running apply to it.
    const Module module = m_modules.value(url);
    // A missing or mistyped level yields an empty object instead of an error, so the whole chain
    // needs one check at the end.
    const QJsonObject entry = feed.object()
                                  .value(QStringLiteral("updates"))
                                  .toObject()
                                  .value(platformKey())
                                  .toObject();
    const QString latest = entry.value(QStringLiteral("latest-version")).toString();
    bool ok = false;
    // With 1.4.0 running, a feed naming 1.5 gives 1 and one naming 1.4 gives 0. An empty version
    // on either side makes ok false.
    const int order = compareVersions(latest, module.version, &ok);
    if (entry.isEmpty() || !ok) {
        fail(url, QStringLiteral("feed has no usable entry for %1").arg(platformKey()));
        return;
    }
    // Also covers a feed that names an older version than the running one: with 1.5 running and
    // 1.4 in the feed, no downgrade is offered.
    if (order <= 0) {
        logLine(Logger::INFO, QStringLiteral("[updater] %1 is the latest version").arg(module.version));
        if (module.notifyOnFinish)
            presenter()->showUpToDate(module.version);
        emit checkDone(url);
        return;
    }

    UpdateOffer offer;
    offer.currentVersion = module.version;
    offer.latestVersion = latest.trimmed();
    offer.changelog = entry.value(QStringLiteral("changelog")).toString();
    offer.openUrl = QUrl(entry.value(QStringLiteral("open-url")).toString());
    offer.downloadUrl = QUrl(entry.value(QStringLiteral("download-url")).toString());
    // Only a JSON true counts; a missing key or the string "true" gives false.
    offer.mandatory = entry.value(QStringLiteral("mandatory-update")).toBool();
    logLine(Logger::INFO, QStringLiteral("[updater] version %1 is available").arg(offer.latestVersion));
    if (!module.notifyOnUpdate) {
        emit checkDone(url);
        return;
    }
    // The offer is captured by value, since the answer can come long after this function has
    // returned.
    presenter()->offerUpdate(offer, [offer](bool accepted) {
        if (!accepted)
            return;
        // Falls back to the download address when the page address is missing or not a web one.
        // The choice is tested again below, because the fallback comes from the feed too.
        const QUrl page = webUrl(offer.openUrl) ? offer.openUrl : offer.downloadUrl;
        if (!webUrl(page)) {
            logLine(Logger::WARNING, QStringLiteral("[updater] the feed names no http or https page to open"));
            return;
        }
        QDesktopServices::openUrl(page);
    });
    // Says that the feed has been dealt with, not that the user has answered; with the message
    // boxes the offer is still open.
    emit checkDone(url);
}
