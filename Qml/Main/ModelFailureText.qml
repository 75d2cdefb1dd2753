pragma Singleton
import QtQuick

// The sentence that says why a model is missing, in the banner and on the onboarding
// alike. The reason is a text of its own: often whole sentences with their full stop
// ("The download keeps breaking off."), sometimes not ("HTTP 404"). Its
// closing full stop, in whichever script, is left out so that the message's own ends the
// reason once.
QtObject {
    function reasonBody(reason) {
        return String(reason ?? "").replace(/[\s.。．｡]+$/u, "")
    }

    // The entry of the model that setup gave up on, if any.
    function failedEntry(models) {
        if (!models || !(models.failedModelId ?? ""))
            return undefined
        return (models.items ?? []).find(e => e.id === models.failedModelId)
    }

    // A file that is there but can't be used (damaged, or its chat template refused): no
    // download failed, whatever its remedy.
    function unusable(entry) {
        return entry !== undefined && entry !== null
                && (entry.failureReason === "template" || entry.failureReason === "damaged")
    }

    // `reason` is the row's own reason, `cause` the same without "Download failed: ".
    function text(name, reason, cause, entry) {
        if (unusable(entry))
            return qsTranslate("ModelDownloadBanner", "%1: %2").arg(name).arg(reason)
        const body = reasonBody(cause || reason)
        return body.length > 0
                ? qsTranslate("ModelDownloadBanner", "%1 could not be downloaded: %2. Recordings wait for it. Try again, or choose a model file you already have.").arg(name).arg(body)
                : qsTranslate("ModelDownloadBanner", "%1 could not be downloaded. Recordings wait for it. Try again, or choose a model file you already have.").arg(name)
    }
}
