pragma Singleton
import QtQuick

// The sentence that says a model could not be downloaded, in the banner and on the
// onboarding alike. The reason is a text of its own: often whole sentences with their
// full stop ("The download keeps breaking off. Try again later."), sometimes not
// ("Download failed: HTTP 404"). Its closing full stop, in whichever script, is left out
// so that the message's own ends the reason once.
QtObject {
    function reasonBody(reason) {
        return String(reason ?? "").replace(/[\s.。．｡]+$/u, "")
    }

    function text(name, reason) {
        const body = reasonBody(reason)
        return body.length > 0
                ? qsTranslate("ModelDownloadBanner", "%1 could not be downloaded: %2. Recordings wait for it. Try again, or choose a model file you already have.").arg(name).arg(body)
                : qsTranslate("ModelDownloadBanner", "%1 could not be downloaded. Recordings wait for it. Try again, or choose a model file you already have.").arg(name)
    }
}
