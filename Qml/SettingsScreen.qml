pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Havrel 1.0
import "UIKit"
import "Settings"

// The settings page: a fixed header over one scrolling column of section cards. It keeps
// no settings of its own; every control writes through to a manager or AppSettings.
Rectangle {
    id: settingsScreen
    objectName: "settingsScreen"

    // Given by the host. The managers that start-up may not have made are plain values.
    property AudioManager audioManager: null
    property MacAudioSetupManager macAudioSetupManager: null
    property var modelSetupManager: null
    property var transcriptionManager: null
    property var summaryManager: null
    property var diagnosticsManager: null
    property var notificationManager: null
    property var updateChecker: null
    property var processingQueueManager: null
    property string appVersion: ""

    // Nothing is being recorded, finished or processed.
    readonly property bool canRestart: !(audioManager && (audioManager.isActive || audioManager.isFinalizing))
                                       && !(processingQueueManager && processingQueueManager.isProcessing)

    readonly property var computeDevices: diagnosticsManager ? diagnosticsManager.computeDevices : []
    readonly property string disabledBackend: diagnosticsManager ? diagnosticsManager.disabledBackend : ""
    readonly property string crashText: disabledBackend !== "" ? crashedDeviceText() : ""

    // Each language by its own name, so that one chosen by mistake can be undone
    // without reading it.
    readonly property var languageOptions: [
        { code: "system", label: qsTr("System default") },
        { code: "en", label: "English" },
        { code: "de", label: "Deutsch" },
        { code: "fr", label: "Français" },
        { code: "es", label: "Español" },
        { code: "pt", label: "Português (Brasil)" },
        { code: "ru", label: "Русский" },
        { code: "nl", label: "Nederlands" },
        { code: "sv", label: "Svenska" },
        { code: "da", label: "Dansk" },
        { code: "nb", label: "Norsk bokmål" },
        { code: "fi", label: "Suomi" },
        { code: "pl", label: "Polski" },
        { code: "it", label: "Italiano" },
        { code: "ja", label: "日本語" },
        { code: "ko", label: "한국어" }
    ]

    readonly property alias inputDeviceModel: audioSection.inputDeviceModel
    readonly property alias settingsScroll: settingsScroll

    signal closeRequested()

    color: Colors.white

    function scrollToModels() {
        const flick = settingsScroll.contentItem as Flickable
        flick.contentY = Math.max(0, aiModelsSection.y - 20)
    }

    function computeDeviceLabel(d) {
        if (d.id === "auto")
            return d.name ? qsTr("Automatic (%1)").arg(d.name) : qsTr("Automatic")
        if (d.id === "cpu")
            return qsTr("CPU")
        return d.unavailable ? qsTr("GPU (%1) — stopped after a crash").arg(d.name)
                             : qsTr("GPU (%1)").arg(d.name)
    }

    function crashedDeviceText() {
        const backend = disabledBackend
        if (backend === "gpu")
            return qsTr("The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead.")
        let name = backend
        for (const d of computeDevices) {
            if (d.backend === backend)
                name = d.backendName
        }
        return qsTr("GPU (%1) is not used because the app closed unexpectedly while using it. The other options still work.").arg(name)
    }

    function normalizedAppLanguage() {
        return generalSection.normalizedAppLanguage()
    }

    function syncLanguageSelection() {
        generalSection.syncLanguageSelection()
    }

    function normalizedCaptureMode() {
        return audioSection.normalizedCaptureMode()
    }

    function currentMacValidationMessage() {
        return audioSection.currentMacValidationMessage()
    }

    // The device list is read again each time the page comes into view.
    onVisibleChanged: {
        if (visible)
            audioSection.refreshDevices()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            // Fixed: the header keeps its height however little room the page has.
            Layout.minimumHeight: 80
            Layout.preferredHeight: 80
            color: Colors.white
            border.width: 1
            border.color: Colors.borderLight

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 30
                anchors.rightMargin: 40
                spacing: 20

                Rectangle {
                    id: backButton
                    objectName: "settingsBackButton"
                    // Sized before the first layout pass, so it takes clicks from the start.
                    implicitWidth: 36
                    implicitHeight: 36
                    radius: 8
                    border.width: 1
                    border.color: Colors.border
                    color: backArea.containsMouse ? Colors.surfaceLight : "transparent"
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Back")

                    Image {
                        anchors.centerIn: parent
                        width: 16
                        height: 16
                        source: "qrc:/Images/General/BackArrow.svg"
                        sourceSize.width: 32
                        sourceSize.height: 32
                    }
                    MouseArea {
                        id: backArea
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: settingsScreen.closeRequested()
                    }
                    ToolTip.visible: backArea.containsMouse
                    ToolTip.delay: 600
                    ToolTip.text: qsTr("Back")
                }
                Text {
                    text: qsTr("Settings")
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.sectionHeadingSize
                    font.weight: Font.DemiBold
                    color: Colors.textPrimary
                }
                Item {
                    Layout.fillWidth: true
                }
            }
        }

        ScrollView {
            id: settingsScroll
            objectName: "settingsScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: availableWidth
            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

            ColumnLayout {
                id: pageColumn
                width: settingsScroll.availableWidth
                spacing: 32

                Item {
                    Layout.preferredHeight: 20
                }

                OfflineRow {
                    Layout.leftMargin: 40
                    Layout.rightMargin: 40
                }

                ModelsSection {
                    id: aiModelsSection
                    objectName: "aiModelsSection"
                    modelSetupManager: settingsScreen.modelSetupManager
                    diagnosticsManager: settingsScreen.diagnosticsManager
                    deviceOptions: settingsScreen.computeDevices.map(d => ({ id: d.id, label: settingsScreen.computeDeviceLabel(d) }))
                    crashText: settingsScreen.crashText
                }

                TranscriptionSection {
                    transcriptionManager: settingsScreen.transcriptionManager
                }

                SummarySection {
                    summaryManager: settingsScreen.summaryManager
                }

                GeneralSection {
                    id: generalSection
                    languageOptions: settingsScreen.languageOptions
                    updateChecker: settingsScreen.updateChecker
                    diagnosticsManager: settingsScreen.diagnosticsManager
                    crashText: settingsScreen.crashText
                    appVersion: settingsScreen.appVersion
                }

                NotificationsSection {
                    notificationManager: settingsScreen.notificationManager
                }

                FilePathsSection {
                    objectName: "filePathsSection"
                    canRestart: settingsScreen.canRestart
                }

                AudioSection {
                    id: audioSection
                    objectName: "audioSection"
                    audioManager: settingsScreen.audioManager
                    macAudioSetupManager: settingsScreen.macAudioSetupManager
                }

                SecuritySection {
                    canRestart: settingsScreen.canRestart
                }

                Text {
                    Layout.fillWidth: true
                    Layout.bottomMargin: 24
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Version %1").arg(settingsScreen.appVersion)
                    font.family: Typography.fontFamily
                    font.pixelSize: 13
                    color: Colors.textSecondary
                }
            }
        }
    }
}
