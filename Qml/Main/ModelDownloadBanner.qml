pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Havrel
import "../UIKit"

// The strip that shows the AI model download from the library: a capture does not wait
// for the models, so their progress and a way back to the setup card stay in view.
Rectangle {
    id: banner

    required property var window

    readonly property var models: window.modelSetupManager
    readonly property bool downloading: models ? models.isDownloading : false
    readonly property bool speechReady: models ? models.transcriptionModelReady : false
    readonly property real progress: models ? models.totalProgress : 0
    readonly property int percent: Math.round(progress * 100)
    // "downloading", "offline" or "stopped".
    readonly property string mode: downloading ? "downloading" : (AppSettings.offlineMode ? "offline" : "stopped")

    objectName: "modelDownloadBanner"
    visible: models !== null && models.setupRequired && window.currentScreen === "home"
             && !window.onboardingScreen.visible
    // Taller when the message takes two lines (a long reason, a longer language).
    implicitHeight: visible ? Math.max(40, bannerMessage.implicitHeight + 16) : 0
    color: Colors.blueBg

    // Why the last attempt failed, while the next one waits. The reasons are read again
    // after a language switch (Qt.uiLanguage): model setup words them when read.
    readonly property string retryReason: models && Qt.uiLanguage !== undefined ? (models.retryWaitReason ?? "") : ""
    // A model the run gave up on, and why: said first, the retry being waited for is
    // another model's.
    readonly property string failedName: models && Qt.uiLanguage !== undefined ? (models.failedModelName ?? "") : ""
    readonly property string failedError: models && Qt.uiLanguage !== undefined ? (models.failedModelError ?? "") : ""
    readonly property string failedCause: models && Qt.uiLanguage !== undefined ? (models.failedModelCause ?? "") : ""
    // That model's entry: a file that can't be used was not a download that failed, and
    // downloading it again helps only where the entry says so.
    readonly property var failedEntry: failedName.length > 0 ? ModelFailureText.failedEntry(models) : undefined

    function messageText() {
        if (failedName.length > 0)
            return ModelFailureText.text(failedName, failedError, failedCause, failedEntry)
        if (downloading && retryReason.length > 0)
            return qsTr("Waiting to retry… (%1)").arg(retryReason)
        if (downloading && !speechReady)
            return qsTr("Downloading the speech model (%1%). You can record now; transcripts start automatically.").arg(percent)
        if (downloading) {
            // What the models still to come add to a transcript.
            const coming = models.comingAdditions ?? []
            const summaries = coming.indexOf("summaries") >= 0
            const speakers = coming.indexOf("speakers") >= 0
            if (summaries && speakers)
                return qsTr("Transcripts are ready to go. Finishing the AI download (%1%); summaries are added and speakers identified when it's done.").arg(percent)
            if (summaries)
                return qsTr("Transcripts are ready to go. Finishing the AI download (%1%); summaries are added when it's done.").arg(percent)
            if (speakers)
                return qsTr("Transcripts are ready to go. Finishing the AI download (%1%); speakers are identified when it's done.").arg(percent)
            return qsTr("Transcripts are ready to go. Finishing the AI download (%1%).").arg(percent)
        }
        if (AppSettings.offlineMode)
            return qsTr("AI models are not installed yet. You can record now, but transcripts will not start until they are.")
        return qsTr("The AI model download stopped. Check your internet connection and try again.")
    }

    component BannerLink: Text {
        id: link
        signal activated()
        font.family: Typography.fontFamily
        font.pixelSize: Typography.captionSize
        font.weight: Font.DemiBold
        color: Colors.blue
        Accessible.role: Accessible.Link
        Accessible.name: text
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: link.activated()
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        spacing: 12

        Text {
            id: bannerMessage
            objectName: "bannerMessage"
            Layout.fillWidth: true
            text: banner.messageText()
            wrapMode: Text.WordWrap
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            color: Colors.textPrimary
        }
        ProgressBar {
            objectName: "bannerProgress"
            visible: banner.downloading
            Layout.preferredWidth: 120
            from: 0
            to: 1
            value: banner.progress
        }
        BannerLink {
            objectName: "retryLink"
            // A failed model is offered again at once, while the others go on.
            visible: (banner.mode === "stopped" || banner.failedName.length > 0)
                     && (banner.failedEntry === undefined || banner.failedEntry.downloadHelps !== false)
            text: qsTr("Retry")
            onActivated: {
                if (banner.downloading)
                    banner.models.retryDownload(banner.models.failedModelId)
                else
                    banner.models.startDownloads("")
            }
        }
        BannerLink {
            objectName: "chooseFileLink"
            visible: banner.failedName.length > 0
            text: qsTr("Choose a file")
            onActivated: banner.window.setupDismissed = false
        }
        BannerLink {
            objectName: "setupLink"
            visible: banner.mode !== "stopped" && banner.failedName.length === 0
            text: banner.downloading ? qsTr("Details") : qsTr("Finish setup")
            onActivated: banner.window.setupDismissed = false
        }
    }
}
