pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtMultimedia
import Havrel
import "UIKit"

// The first-run introduction in four steps, over the whole window. Finishing or skipping
// marks the onboarding completed, which is what hides it: it never hides itself.
Item {
    id: onboarding

    property var modelSetupManager: null
    property var analyticsManager: null
    // Where the stills and clips are; a folder URL ending in "/".
    property string mediaRoot: "qrc:/Images/Onboarding/"

    property int currentStep: 0
    property bool hasTrackedStart: false
    readonly property int stepCount: 4
    readonly property bool modelsDownloading: modelSetupManager ? !!modelSetupManager.isDownloading : false
    readonly property bool modelsReady: modelSetupManager ? !!modelSetupManager.allComplete : false
    readonly property real totalProgress: modelSetupManager ? (modelSetupManager.totalProgress ?? 0) : 0
    // Reasons and names are read again after a language switch (Qt.uiLanguage): model
    // setup words them when read.
    readonly property string retryReason: modelSetupManager && Qt.uiLanguage !== undefined
                                          ? (modelSetupManager.retryWaitReason ?? "") : ""
    // The run ended with a model it needs missing.
    readonly property bool downloadStopped: !modelsDownloading && !modelsReady && modelSetupManager !== null
                                            && (modelSetupManager.items ?? []).some(i => i.required && i.status === 4)
    // A model the run gave up on, even while it goes on with the others.
    readonly property string failedModelName: modelSetupManager && Qt.uiLanguage !== undefined
                                              ? (modelSetupManager.failedModelName ?? "") : ""
    readonly property string failedModelError: modelSetupManager && Qt.uiLanguage !== undefined
                                               ? (modelSetupManager.failedModelError ?? "") : ""
    readonly property string failedModelCause: modelSetupManager && Qt.uiLanguage !== undefined
                                               ? (modelSetupManager.failedModelCause ?? "") : ""
    // Every model it needs that failed is a file that can't be used: nothing failed to
    // download.
    readonly property bool onlyUnusableFailed: {
        const failed = modelSetupManager ? (modelSetupManager.items ?? []).filter(i => i.required && i.status === 4) : []
        return failed.length > 0 && failed.every(i => ModelFailureText.unusable(i))
    }
    // Taken once: the recommendation has no change signal.
    property string recommendedModel: ""
    // A fixed list, so the cards are not rebuilt on each progress step.
    readonly property var modelChoices: [
        {"id": "whisper_model", "title": qsTr("Faster")},
        {"id": "whisper_large_v3_turbo", "title": qsTr("More accurate")}
    ]
    readonly property var mediaSets: ({
        "en": {"clips": ["record", "speakers"]},
        "de": {"clips": ["record", "speakers"]},
        "fr": {"clips": ["record"]},
        "ru": {"clips": [], "stills": {"speakers": "record"}}
    })
    readonly property var stepMedia: ["library", "record", "speakers", "chat"]
    readonly property string mediaLanguage: {
        const code = (AppSettings.appLanguage ?? "").substring(0, 2).toLowerCase()
        return mediaSets[code] !== undefined ? code : "en"
    }
    readonly property alias mediaFrame: mediaFrame
    // Null until the introduction first shows (see mediaLayer).
    readonly property MediaPlayer player: (mediaLayer.item as MediaLayer)?.player ?? null

    signal finished()
    signal skipped()

    function resetForReplay() {
        currentStep = 0
        hasTrackedStart = false
    }

    function track(name, properties) {
        if (analyticsManager)
            analyticsManager.track(name, properties)
    }

    function startTrackingIfNeeded() {
        if (!visible || hasTrackedStart)
            return
        hasTrackedStart = true
        track("onboarding_started", {})
        trackStep()
    }

    function trackStep() {
        track("onboarding_step_viewed", {"step": currentStep + 1})
    }

    function stillFor(step) {
        let name = stepMedia[step]
        const stills = mediaSets[mediaLanguage].stills
        if (stills && stills[name] !== undefined)
            name = stills[name]
        return mediaRoot + mediaLanguage + "/" + name + ".jpg"
    }

    function clipFor(step) {
        const name = stepMedia[step]
        if (!mediaSets[mediaLanguage].clips.includes(name))
            return ""
        return mediaRoot + mediaLanguage + "/" + name + ".mp4"
    }

    function stepTitle(step) {
        switch (step) {
        case 0:
            return qsTr("Everything runs on this computer")
        case 1:
            return qsTr("Record, or drop in a file")
        case 2:
            return qsTr("A transcript with speakers, and a summary")
        default:
            return qsTr("Ask, search, export")
        }
    }

    function stepBody(step) {
        switch (step) {
        case 0:
            if (modelsReady)
                return qsTr("Recordings, transcripts and summaries are made and kept here.")
            if (onlyUnusableFailed)
                return qsTr("Recordings, transcripts and summaries are made and kept here. An AI model file can't be used; you can record now and replace it later.")
            if (failedModelName.length > 0 || downloadStopped)
                return qsTr("Recordings, transcripts and summaries are made and kept here. Some AI models could not be downloaded; you can record now, and later try again or choose a model file you already have.")
            if (modelsDownloading)
                return qsTr("Recordings, transcripts and summaries are made and kept here. The AI models are downloading now; you can record while they do.")
            return qsTr("Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.")
        case 1:
            return qsTr("Record your microphone, or a call with \"Record from App\". Audio and video files can be dragged onto the window.")
        case 2:
            return qsTr("Tolvan tells the speakers apart, and you can name them. A summary is optional: meeting, interview, lecture or voice memo.")
        default:
            return qsTr("Ask questions across your recordings, search inside transcripts, and export to Word or PDF.")
        }
    }

    function statusText() {
        if (modelsReady)
            return qsTr("AI models are ready")
        // The main window's banner says the same in the same words.
        if (failedModelName.length > 0)
            return ModelFailureText.text(failedModelName, failedModelError, failedModelCause,
                                         ModelFailureText.failedEntry(modelSetupManager))
        if (downloadStopped)
            return qsTranslate("ModelDownloadBanner", "The AI model download stopped. Check your internet connection and try again.")
        if (retryReason.length > 0)
            return qsTranslate("ModelDownloadBanner", "Waiting to retry… (%1)").arg(retryReason)
        return qsTr("Downloading AI models, %1%").arg(Math.floor(totalProgress * 100 + 0.5))
    }

    function variantFor(id) {
        const variants = modelSetupManager ? (modelSetupManager.whisperVariants ?? []) : []
        for (const variant of variants) {
            if (variant.id === id)
                return variant
        }
        return null
    }

    function chooseModel(id) {
        if (!modelSetupManager || modelSetupManager.selectedWhisperId === id)
            return
        track("onboarding_model_chosen", {"model": id, "recommended": id === recommendedModel})
        modelSetupManager.chooseWhisperDuringSetup(id)
    }

    // The setting first: the host hides the overlay on it, before anyone hears the signal.
    function completeFlow(eventName) {
        AppSettings.onboardingCompleted = true
        track(eventName, {"step": currentStep + 1})
        if (eventName === "onboarding_skipped")
            skipped()
        else
            finished()
    }

    function goBack() {
        if (currentStep > 0)
            currentStep = currentStep - 1
    }

    function goForward() {
        if (currentStep < stepCount - 1)
            currentStep = currentStep + 1
        else
            completeFlow("onboarding_completed")
    }

    // The recommendation asks for the machine's GPUs, which loads their drivers:
    // only for an onboarding that shows.
    function recommendIfShown() {
        if (visible && recommendedModel === "" && modelSetupManager && modelSetupManager.recommendedWhisperId)
            recommendedModel = modelSetupManager.recommendedWhisperId()
    }

    Component.onCompleted: {
        recommendIfShown()
        startTrackingIfNeeded()
    }
    onVisibleChanged: {
        recommendIfShown()
        startTrackingIfNeeded()
    }
    onCurrentStepChanged: {
        if (visible)
            trackStep()
    }

    // The backdrop takes every button, the wheel and hover, so nothing beneath reacts.
    Rectangle {
        anchors.fill: parent
        color: Colors.overlayDark
    }
    MouseArea {
        objectName: "onboardingBackdrop"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        id: card
        objectName: "onboardingCard"
        anchors.centerIn: parent
        width: Math.min(onboarding.width - 48, 760)
        height: Math.min(onboarding.height - 48, 720)
        radius: 8
        color: Colors.white
        border.width: 1
        border.color: Colors.borderLight

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 32
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                Text {
                    objectName: "onboardingHeadline"
                    Layout.fillWidth: true
                    text: qsTr("Tolvan gets useful in one recording")
                    wrapMode: Text.WordWrap
                    font.family: Typography.fontFamily
                    font.pixelSize: 22
                    font.weight: Font.DemiBold
                    color: Colors.textPrimary
                }
                AppButton {
                    objectName: "skipButton"
                    text: qsTr("Skip")
                    buttonType: AppButton.ButtonType.Tertiary
                    onClicked: onboarding.completeFlow("onboarding_skipped")
                }
            }

            Rectangle {
                id: mediaFrame
                objectName: "mediaFrame"
                readonly property string stillSource: onboarding.stillFor(onboarding.currentStep)
                readonly property string clipSource: onboarding.clipFor(onboarding.currentStep)
                property bool clipFailed: false
                // Nobody sees a clip in a window that is hidden (closed to the tray) or
                // minimised: it does not play there.
                readonly property bool windowShown: onboarding.Window.visibility !== Window.Hidden
                                                   && onboarding.Window.visibility !== Window.Minimized
                readonly property bool playing: onboarding.visible && windowShown && clipSource !== ""
                                                && !clipFailed

                Layout.topMargin: 20
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: width * 10 / 16
                Layout.maximumHeight: width * 10 / 16
                Layout.minimumHeight: 120
                radius: 8
                color: Colors.surfaceLight
                border.width: 1
                border.color: Colors.borderLight
                clip: true

                onClipSourceChanged: clipFailed = false
                onPlayingChanged: {
                    const player = onboarding.player
                    if (!player)
                        return
                    if (playing)
                        player.play()
                    else
                        player.stop()
                }

                // Decoded, a still holds 5 MB: read only while the introduction shows.
                Image {
                    id: still
                    objectName: "mediaStill"
                    anchors.fill: parent
                    anchors.margins: 1
                    source: onboarding.visible ? mediaFrame.stillSource : ""
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                    smooth: true
                    mipmap: true
                }

                // The video and its player are made the first time the introduction
                // shows, then kept: making them starts the media backend, which a window
                // that never shows the introduction need not wait for at start-up.
                Loader {
                    id: mediaLayer
                    anchors.fill: parent
                    anchors.margins: 1
                    active: false
                    readonly property bool wanted: onboarding.visible
                    onWantedChanged: {
                        if (wanted)
                            active = true
                    }
                    Component.onCompleted: {
                        if (wanted)
                            active = true
                    }
                    sourceComponent: MediaLayer {
                        source: mediaFrame.clipSource
                        playing: mediaFrame.playing
                        onFailed: mediaFrame.clipFailed = true
                    }
                }
            }

            Text {
                objectName: "stepCounter"
                Layout.topMargin: 20
                Layout.fillWidth: true
                text: qsTr("Step %1 of %2").arg(onboarding.currentStep + 1).arg(onboarding.stepCount)
                font.family: Typography.fontFamily
                font.pixelSize: Typography.captionSize
                font.weight: Font.DemiBold
                color: Colors.green
            }

            Text {
                objectName: "stepTitle"
                Layout.topMargin: 8
                Layout.fillWidth: true
                text: onboarding.stepTitle(onboarding.currentStep)
                wrapMode: Text.WordWrap
                font.family: Typography.fontFamily
                font.pixelSize: 24
                font.weight: Font.DemiBold
                color: Colors.textPrimary
            }

            Text {
                objectName: "stepBody"
                Layout.topMargin: 10
                Layout.fillWidth: true
                Layout.minimumHeight: Math.ceil(4 * Typography.bodySize * Typography.bodyLineHeight)
                text: onboarding.stepBody(onboarding.currentStep)
                wrapMode: Text.WordWrap
                lineHeight: Typography.bodyLineHeight
                font.family: Typography.fontFamily
                font.pixelSize: Typography.bodySize
                color: Colors.textSecondary
            }

            RowLayout {
                objectName: "choiceRow"
                Layout.topMargin: 10
                Layout.fillWidth: true
                // As tall as the taller choice: never squeezed by the picture above.
                Layout.minimumHeight: implicitHeight
                Layout.maximumHeight: implicitHeight
                spacing: 10
                opacity: onboarding.currentStep === 0 ? 1 : 0
                enabled: onboarding.currentStep === 0

                Repeater {
                    model: onboarding.modelChoices
                    delegate: Rectangle {
                        id: choice
                        required property var modelData
                        readonly property bool selected: onboarding.modelSetupManager !== null
                                                         && onboarding.modelSetupManager.selectedWhisperId === modelData.id
                        readonly property bool recommended: onboarding.recommendedModel === modelData.id
                        readonly property var variant: onboarding.modelSetupManager
                                                       ? onboarding.variantFor(modelData.id) : null
                        objectName: "choice_" + modelData.id

                        visible: variant !== null
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        // Both choices as tall as the taller: a title may take two lines.
                        Layout.fillHeight: true
                        implicitHeight: choiceText.implicitHeight + 20
                        radius: 8
                        color: selected ? Colors.iconBackground : "transparent"
                        border.width: 1
                        border.color: selected ? Colors.blue : Colors.border

                        Accessible.role: Accessible.RadioButton
                        Accessible.name: modelData.title + ", " + (variant ? variant.name : "")
                        Accessible.checkable: true
                        Accessible.checked: selected

                        ColumnLayout {
                            id: choiceText
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.leftMargin: 12
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2
                            Text {
                                objectName: "choiceTitle"
                                Layout.fillWidth: true
                                text: choice.recommended
                                      ? qsTr("%1 (recommended for this computer)").arg(choice.modelData.title)
                                      : choice.modelData.title
                                wrapMode: Text.WordWrap
                                font.family: Typography.fontFamily
                                font.pixelSize: Typography.bodySize
                                font.weight: choice.selected ? Font.DemiBold : Font.Normal
                                color: Colors.textPrimary
                            }
                            Text {
                                objectName: "choiceDetail"
                                Layout.fillWidth: true
                                text: !choice.variant ? ""
                                      : choice.variant.installed ? qsTr("%1, installed").arg(choice.variant.name)
                                      : choice.variant.sizeMB > 0 ? qsTr("%1, %2 MB").arg(choice.variant.name).arg(Number(choice.variant.sizeMB).toLocaleString(Qt.locale(), "f", 0))
                                      : choice.variant.name
                                wrapMode: Text.WordWrap
                                font.family: Typography.fontFamily
                                font.pixelSize: Typography.captionSize
                                color: Colors.textSecondary
                            }
                        }

                        MouseArea {
                            objectName: "choiceArea"
                            anchors.fill: parent
                            enabled: !choice.selected
                            cursorShape: Qt.PointingHandCursor
                            onClicked: onboarding.chooseModel(choice.modelData.id)
                        }
                    }
                }
            }

            RowLayout {
                objectName: "downloadStatusRow"
                Layout.topMargin: 10
                Layout.fillWidth: true
                spacing: 10
                opacity: onboarding.currentStep === 0
                         && (onboarding.modelsDownloading || onboarding.modelsReady || onboarding.downloadStopped
                             || onboarding.failedModelName.length > 0) ? 1 : 0

                Rectangle {
                    objectName: "downloadBar"
                    visible: onboarding.modelsDownloading && !onboarding.modelsReady
                    implicitWidth: 160
                    implicitHeight: 4
                    radius: 2
                    color: Colors.border
                    Rectangle {
                        objectName: "downloadBarFill"
                        width: 160 * Math.max(0, Math.min(1, onboarding.totalProgress))
                        height: parent.height
                        radius: 2
                        color: Colors.green
                    }
                }
                Text {
                    objectName: "downloadStatus"
                    Layout.fillWidth: true
                    text: onboarding.statusText()
                    wrapMode: Text.WordWrap
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.captionSize
                    color: Colors.textSecondary
                }
            }

            RowLayout {
                Layout.topMargin: 20
                Layout.fillWidth: true
                spacing: 12

                Row {
                    objectName: "stepDots"
                    spacing: 6
                    Repeater {
                        model: onboarding.stepCount
                        delegate: Rectangle {
                            required property int index
                            width: index === onboarding.currentStep ? 22 : 8
                            height: 8
                            radius: 4
                            color: index === onboarding.currentStep ? Colors.green : Colors.border
                            Behavior on width {
                                NumberAnimation { duration: 120 }
                            }
                        }
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
                AppButton {
                    objectName: "backButton"
                    text: qsTr("Back")
                    buttonType: AppButton.ButtonType.Secondary
                    enabled: onboarding.currentStep > 0
                    onClicked: onboarding.goBack()
                }
                AppButton {
                    objectName: "forwardButton"
                    text: onboarding.currentStep < onboarding.stepCount - 1 ? qsTr("Continue") : qsTr("Start")
                    onClicked: onboarding.goForward()
                }
            }
        }
    }

    // The clip's video over the still, and its player.
    component MediaLayer: Item {
        id: layer
        property string source
        property bool playing: false
        readonly property alias player: player
        signal failed()

        // Qt's software renderer draws no VideoOutput: there the frames come as images.
        readonly property bool shaders: GraphicsInfo.api !== GraphicsInfo.Software

        Item {
            objectName: "mediaVideo"
            anchors.fill: parent
            visible: layer.playing && player.hasVideo && player.playbackState === MediaPlayer.PlayingState

            VideoOutput {
                id: video
                anchors.fill: parent
                fillMode: VideoOutput.PreserveAspectFit
                visible: layer.shaders
            }
            VideoFrameView {
                id: frames
                objectName: "mediaFrames"
                anchors.fill: parent
                visible: !layer.shaders
            }
        }

        // No audio output: the clips are silent and no sound device opens for them.
        MediaPlayer {
            id: player
            source: layer.source
            loops: MediaPlayer.Infinite
            videoOutput: layer.shaders ? video : frames.videoSink
            onSourceChanged: {
                if (layer.playing)
                    play()
            }
            onErrorOccurred: layer.failed()
            Component.onCompleted: {
                if (layer.playing)
                    play()
            }
        }
    }
}
