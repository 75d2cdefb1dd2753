import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtMultimedia
import Havrel

// Every component of the kit on one page, in its usual states.
ApplicationWindow {
    id: window
    width: 1600
    height: 1000
    visible: true
    title: "Tolvan kit gallery"
    color: Colors.surfaceLight

    // Stands in for the audio manager of the recording strips.
    QtObject {
        id: recorder
        property bool isActive: true
        property bool isPause: false
        property bool isCanceled: false
        property bool isFinalizing: false
        property bool micSilent: true
        property string appName: ""
    }

    component SavingStrip: Item {
        implicitHeight: 80
        QtObject {
            id: savingRecorder
            property bool isActive: false
            property bool isPause: false
            property bool isCanceled: false
            property bool isFinalizing: true
            property bool micSilent: false
            property string appName: "Recovered recording"
        }
        RecordingToolbar {
            width: parent.width
            audioManager: savingRecorder
        }
    }

    QtObject {
        id: fakePlayer
        property int playbackState: MediaPlayer.PlayingState
        property real position: 83000
        property real duration: 245000
        property bool seekable: true
        function play() { playbackState = MediaPlayer.PlayingState }
        function pause() { playbackState = MediaPlayer.PausedState }
        function stop() { playbackState = MediaPlayer.StoppedState }
    }

    component Heading: Text {
        font.family: Typography.fontFamily
        font.pixelSize: Typography.captionSize
        font.weight: Font.DemiBold
        color: Colors.textSecondary
    }

    readonly property var folderList: [
        { id: 3, name: "Clients", count: 2 },
        { id: 7, name: "R&D", count: 5 },
        { id: 9, name: "Team", count: 0 },
    ]

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        RecordingToolbar {
            Layout.fillWidth: true
            audioManager: recorder
            recordingSeconds: 3725
        }
        SavingStrip {
            Layout.fillWidth: true
        }
        MiniAudioPlayer {
            Layout.fillWidth: true
            title: "Quarterly planning with the design team"
            player: fakePlayer
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 24

            // Tokens and controls.
            ColumnLayout {
                Layout.preferredWidth: 480
                Layout.maximumWidth: 480
                Layout.alignment: Qt.AlignTop
                spacing: 8

                Heading { text: "Colors" }
                Flow {
                    Layout.fillWidth: true
                    spacing: 4
                    Repeater {
                        model: ["green", "blue", "teal", "orange", "red", "purple", "darkBlue", "cyan",
                                "greenBg", "blueBg", "tealBg", "orangeBg", "textPrimary", "textSecondary",
                                "border", "borderLight", "backgroundDark", "iconBackground", "success", "error",
                                "errorLight", "destructive", "warning", "warningBg", "info", "highlightCurrent",
                                "highlightOther", "surfaceLight", "overlayDark"]
                        Rectangle {
                            required property string modelData
                            width: 56
                            height: 30
                            radius: 4
                            color: Colors[modelData]
                            border.width: 1
                            border.color: Colors.border
                            Text {
                                anchors.bottom: parent.bottom
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: parent.modelData
                                font.pixelSize: 8
                                color: "#888888"
                            }
                        }
                    }
                }

                Heading { text: "Typography (" + Typography.fontFamily + ")" }
                Text { text: "Hero 40"; font.family: Typography.fontFamily; font.pixelSize: Typography.heroSize; font.weight: Typography.heroWeight; color: Colors.textPrimary }
                Text { text: "Section heading 20"; font.family: Typography.fontFamily; font.pixelSize: Typography.sectionHeadingSize; font.weight: Typography.sectionHeadingWeight; color: Colors.textPrimary }
                Text { text: "Body 14 — " + Dates.dayAndTime(new Date(2026, 10, 12, 9, 5)); font.family: Typography.fontFamily; font.pixelSize: Typography.bodySize; color: Colors.textPrimary }
                Text { text: "Caption 12 — " + Dates.day("2026-11-12T14:30:00"); font.family: Typography.fontFamily; font.pixelSize: Typography.captionSize; color: Colors.textSecondary }

                Heading { text: "Buttons" }
                Flow {
                    Layout.fillWidth: true
                    spacing: 8
                    AppButton { text: "Primary" }
                    AppButton { text: "Secondary"; buttonType: AppButton.ButtonType.Secondary }
                    AppButton { text: "Tertiary"; buttonType: AppButton.ButtonType.Tertiary }
                    AppButton { text: "Dark"; buttonType: AppButton.ButtonType.Dark }
                    AppButton { text: "Disabled"; enabled: false }
                }
                Item {
                    Layout.fillWidth: true
                    implicitHeight: 40
                    AppButton { text: "Full width"; isFullWidth: true }
                }

                Heading { text: "Combo box, search bar, chips" }
                RowLayout {
                    spacing: 8
                    AppComboBox {
                        Layout.preferredWidth: 180
                        model: [{ label: "English", code: "en" }, { label: "Deutsch", code: "de" }]
                        textRole: "label"
                        valueRole: "code"
                    }
                    StatusChip { label: "Transcribed"; tint: Colors.green; background: Colors.greenBg }
                    StatusChip { label: "Summarized"; tint: Colors.blue; background: Colors.blueBg }
                    StatusChip { label: "Draft" }
                    StatusChip {}
                }
                SearchBar {
                    Layout.fillWidth: true
                    placeholderText: "Search recordings"
                }
                SearchBar {
                    Layout.fillWidth: true
                    text: "budget review"
                }
            }

            // Library components.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 8

                Heading { text: "Recording cards" }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 20
                    RecordingCard {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        title: "Weekly sync with the platform team about the release"
                        description: "We went through the open issues for the release, agreed on the order of the remaining work and decided to move the beta by one week so that the installer can be tested on all machines."
                        date: "12.11.2026 14:30"
                        recordingType: "meeting"
                        hasTranscription: true
                        hasSummary: true
                    }
                    RecordingCard {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        title: "Voice note"
                        description: "Not transcribed yet"
                        date: "13.11.2026 08:02"
                        statusText: "Transcribing... 40%"
                    }
                }

                Heading { text: "Recording rows" }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: rows.implicitHeight + 2
                    color: Colors.white
                    radius: 8
                    border.width: 1
                    border.color: Colors.borderLight
                    clip: true
                    Column {
                        id: rows
                        x: 1
                        y: 1
                        width: parent.width - 2
                        RecordingRow { width: rows.width; title: "Weekly sync"; subtitle: "12.11.2026 14:30"; dateText: Dates.day("2026-11-12T14:30:00"); durationText: "32 min"; recordingType: "meeting"; hasTranscription: true; hasSummary: true; folders: window.folderList; folderId: 7 }
                        RecordingRow { width: rows.width; title: "A very long title of a recording that goes on and on and does not fit in its cell"; subtitle: "…the budget for the next quarter was discussed…"; dateText: Dates.day("2026-11-10T09:00:00"); durationText: "1 h 02 min"; statusText: "Summarizing…" }
                        RecordingRow { width: rows.width; title: ""; subtitle: ""; dateText: ""; durationText: ""; hasSummary: true }
                    }
                }

                Heading { text: "Folder menu and dialog" }
                Item {
                    id: popupArea
                    Layout.fillWidth: true
                    Layout.preferredHeight: 340

                    Rectangle {
                        anchors.fill: parent
                        color: Colors.overlayDark
                        radius: 8
                    }

                    FolderMenu {
                        id: folderMenu
                        folders: window.folderList
                        showAll: true
                        showCounts: true
                        allCount: 7
                        noFolderCount: 0
                        manageable: true
                        currentFolderId: 7
                    }

                    AppDialog {
                        id: dialog
                        modal: false
                        anchors.centerIn: undefined
                        x: 250
                        y: 20
                        closePolicy: Popup.NoAutoClose
                        title: "Rename folder"
                        message: "Give the folder a new name."
                        inputMode: true
                        inputValue: "R&D"
                        confirmText: "Rename"
                    }

                    AppDialog {
                        id: deleteDialog
                        modal: false
                        anchors.centerIn: undefined
                        x: 670
                        y: 20
                        closePolicy: Popup.NoAutoClose
                        title: "Delete recording?"
                        message: "The recording and its transcript are removed for good."
                        destructive: true
                        confirmText: "Delete"
                    }
                }
            }
        }
    }

    Component.onCompleted: {
        folderMenu.popup(popupArea, 16, 16)
        dialog.open()
        deleteDialog.open()
    }
}
