import QtQuick
import "../Components"

// Says why a recording stopped or could not be saved, where what was recorded is kept
// and what to do; it stays until dismissed or the next take starts.
WarningBanner {
    id: banner

    required property var window

    // What stopped the take, as the recorder said it: {error, path} for the disk, {lost:
    // true} for the computer's sound; null while none. Worded when shown, so a language
    // switch rewords it.
    property var failure: null

    objectName: "recordingFailureBanner"
    visible: failure !== null
    text: failure === null ? "" : failure.lost ? lostSoundText() : describe(failure.error, failure.path)
    buttonText: qsTr("Dismiss")
    onButtonClicked: failure = null

    // The folder of a path, as the user finds it.
    function folderOf(path) {
        const slash = path.lastIndexOf("/")
        return slash > 0 ? path.substring(0, slash) : path
    }

    function lostSoundText() {
        return qsTr("Recording stopped: the computer's sound could no longer be recorded. What was recorded until then is saved to your library. Check that a sound output is available, then record again.")
    }

    // The recorder's failure text and the path it concerns, told for the user.
    function describe(error, path) {
        if (error === "Failed to create storage directory")
            return qsTr("Tolvan could not start the recording: the recordings folder %1 cannot be created. Check that the disk is connected and the folder can be written to, or choose another folder in Settings.").arg(path)
        if (error === "Failed to create recording file" && path.endsWith(".part"))
            return qsTr("Tolvan could not start the recording: it cannot write to %1. Free some disk space or check that the folder can be written to, then try again.").arg(folderOf(path))
        if (error === "Failed to create recording file")
            return qsTr("The recording could not be saved as an audio file. What was recorded is kept in %1, and Tolvan tries to save it again the next time it starts. Free some disk space or check that the folder can be written to.").arg(folderOf(path))
        // The writer's own text ends with the system's reason.
        const cut = error.lastIndexOf(": ")
        const reason = cut >= 0 ? error.substring(cut + 2) : error
        return qsTr("Recording stopped: Tolvan could not write to the disk (%1). What was recorded until then is kept in %2 and saved to your library. Free some disk space, then record again.").arg(reason).arg(folderOf(path))
    }

    Connections {
        target: banner.window.audioManager
        ignoreUnknownSignals: true

        function onStorageAccessError(errorMessage, attemptedPath) {
            banner.failure = {error: errorMessage, path: attemptedPath}
        }
        // Recording only the other apps' sound, a take ends when that sound cannot be had.
        function onMacValidationErrorChanged() {
            const manager = banner.window.audioManager
            if (manager.captureMode === 3 && manager.macValidationError.startsWith("System audio capture stopped"))
                banner.failure = {lost: true}
        }
        function onIsActiveChanged() {
            if (banner.window.audioManager.isActive)
                banner.failure = null
        }
    }
}
