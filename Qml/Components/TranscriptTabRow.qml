pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../UIKit"

// The row above the transcript: tabs, the Cancel link of a queued or running pass, the
// model caption with its re-run menu, and the search toggle. Where the tabs and the whole
// caption do not fit side by side, the caption, the link and the toggle go to a second line
// under the tabs; only a row too narrow even for that cuts the caption short (its tool tip
// names the model in full).
GridLayout {
    id: row
    objectName: "transcriptTabRow"
    readonly property int spacing: 12
    columnSpacing: spacing
    rowSpacing: 8
    // The room the row gets from its column.
    property real roomWidth: 0
    readonly property bool oneLine: roomWidth >= leastWidth
    columns: oneLine ? 5 : 4

    property int activeTab: 0
    property bool processingBusy: false
    // The transcript's model: id, full name and the caption's short name.
    property string transcriptModelId: ""
    property string transcriptModelName: ""
    property string shortModelName: ""
    property bool captionEnabled: false
    property bool rerunInFlight: false
    property string currentStage: "idle"
    property var variants: []
    property int previousCount: 0
    property bool searchActive: false
    property bool liveActive: false

    signal tabChosen(int index)
    signal cancelPassRequested()
    signal previousTranscriptsRequested()
    signal transcribeAgainRequested()
    signal modelChosen(var variant)
    signal searchToggled()

    readonly property string captionText: {
        if (!rerunInFlight)
            return qsTr("Transcribed with %1").arg(shortModelName)
        if (currentStage === "transcription")
            return qsTr("Re-transcribing…")
        if (currentStage === "diarization")
            return qsTr("Identifying speakers…")
        if (currentStage === "summary")
            return qsTr("Writing summary…")
        return qsTr("Processing…")
    }
    readonly property alias rerunMenu: rerunMenu
    readonly property bool searchShown: activeTab === 0 && !liveActive
    // The width the row takes on one line with the caption whole: what is shown of the
    // row, not whether it is on screen now.
    readonly property real leastWidth: {
        const parts = [tabsRow.implicitWidth]
        if (processingBusy)
            parts.push(cancelPassText.implicitWidth)
        if (transcriptModelId.length > 0)
            parts.push(modelCaption.Layout.preferredWidth)
        if (searchShown)
            parts.push(32)
        return parts.reduce((a, b) => a + b, 0) + spacing * parts.length
    }

    Row {
        id: tabsRow
        Layout.columnSpan: row.oneLine ? 1 : 4
        spacing: 8
        Repeater {
            model: [qsTr("Timestamps"), qsTr("Document"), qsTr("Speakers")]
            delegate: Item {
                id: tabButton
                required property string modelData
                required property int index
                readonly property bool active: row.activeTab === index
                objectName: "tab" + index
                width: tabText.implicitWidth + 20
                height: 32
                Text {
                    id: tabText
                    objectName: "tabText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 4
                    text: tabButton.modelData
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.sectionHeadingSize
                    font.weight: tabButton.active ? Font.DemiBold : Font.Normal
                    color: tabButton.active ? Colors.textPrimary : Colors.textSecondary
                }
                Rectangle {
                    visible: tabButton.active
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 2
                    radius: 1
                    color: Colors.green
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: row.tabChosen(tabButton.index)
                }
            }
        }
    }

    Item {
        Layout.fillWidth: true
    }

    Text {
        id: cancelPassText
        objectName: "cancelPassLink"
        visible: row.processingBusy
        text: qsTr("Cancel")
        font.family: Typography.fontFamily
        font.pixelSize: Typography.captionSize
        font.underline: cancelPassMouse.containsMouse
        color: cancelPassMouse.containsMouse ? Colors.textPrimary : Colors.textSecondary
        MouseArea {
            id: cancelPassMouse
            objectName: "cancelPassMouse"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: row.cancelPassRequested()
        }
    }

    Rectangle {
        id: modelCaption
        objectName: "modelCaption"
        visible: row.transcriptModelId.length > 0
        enabled: row.captionEnabled
        // Whole beside the tabs. On its own line, filling but never past its content: short
        // of room there it gives way down to 150 and its label elides, so the row never
        // pushes the column past the window.
        Layout.preferredWidth: captionRow.implicitWidth + 20
        Layout.maximumWidth: captionRow.implicitWidth + 20
        Layout.minimumWidth: row.oneLine ? captionRow.implicitWidth + 20 : Math.min(150, captionRow.implicitWidth + 20)
        Layout.fillWidth: true
        implicitHeight: 28
        radius: 6
        border.width: 1
        border.color: Colors.border
        color: captionMouse.containsMouse && enabled ? Colors.blueBg : "transparent"
        opacity: enabled ? 1.0 : 0.5

        RowLayout {
            id: captionRow
            objectName: "captionRow"
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            spacing: 6
            Image {
                source: "qrc:/Images/General/SpeechModel.svg"
                sourceSize.width: 14
                sourceSize.height: 14
                Layout.preferredWidth: 14
                Layout.preferredHeight: 14
            }
            Text {
                objectName: "captionText"
                Layout.fillWidth: true
                text: row.captionText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: Typography.fontFamily
                font.pixelSize: Typography.captionSize
                color: Colors.textSecondary
            }
            Image {
                source: "qrc:/Images/General/Chevron.svg"
                sourceSize.width: 10
                sourceSize.height: 10
                Layout.preferredWidth: 10
                Layout.preferredHeight: 10
                opacity: 0.7
            }
        }
        MouseArea {
            id: captionMouse
            objectName: "captionMouse"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: modelCaption.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: rerunMenu.popup(modelCaption, 0, modelCaption.height + 2)
        }
        // Not over the menu the click just opened.
        ToolTip.visible: captionMouse.containsMouse && enabled && !rerunMenu.visible
        ToolTip.delay: 600
        ToolTip.text: qsTr("Transcribed with %1. Click to re-run with another model.").arg(row.transcriptModelName)
    }

    Rectangle {
        id: searchToggleBox
        objectName: "searchToggle"
        visible: row.searchShown
        Layout.preferredWidth: 32
        Layout.preferredHeight: 32
        radius: 6
        border.width: 1
        border.color: row.searchActive ? Colors.blue : Colors.border
        color: searchToggleMouseArea.containsMouse || row.searchActive ? Colors.blueBg : "transparent"
        Image {
            anchors.centerIn: parent
            source: "qrc:/Images/General/Search.png"
            sourceSize.width: 16
            sourceSize.height: 16
        }
        MouseArea {
            id: searchToggleMouseArea
            objectName: "searchToggleMouseArea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: row.searchToggled()
        }
    }

    AppMenu {
        id: rerunMenu
        objectName: "rerunMenu"
        font.family: Typography.fontFamily
        font.pixelSize: Typography.captionSize
        width: Math.max(modelCaption.width, widest + 32)
        readonly property real widest: {
            let w = 0
            for (let i = 0; i < count; ++i) {
                const item = itemAt(i)
                if (item && item.visible && item.implicitContentWidth !== undefined)
                    w = Math.max(w, item.implicitContentWidth + item.leftPadding + item.rightPadding)
            }
            return w
        }

        MenuItem {
            objectName: "previousTranscriptsItem"
            text: qsTr("Previous transcripts (%1)").arg(Number(row.previousCount).toLocaleString(Qt.locale(), "f", 0))
            visible: row.previousCount > 0
            height: visible ? implicitHeight : 0
            onTriggered: row.previousTranscriptsRequested()
        }
        MenuSeparator {
            visible: row.previousCount > 0
            height: visible ? implicitHeight : 0
        }
        MenuItem {
            objectName: "transcribeAgainItem"
            text: qsTr("Transcribe again…")
            onTriggered: row.transcribeAgainRequested()
        }
        MenuSeparator {}
        Instantiator {
            model: row.variants
            delegate: MenuItem {
                required property var modelData
                objectName: "rerunModel_" + modelData.id
                text: String(modelData.name).replace(/&/g, "&&")
                font.weight: modelData.id === row.transcriptModelId ? Font.DemiBold : Font.Normal
                onTriggered: row.modelChosen(modelData)
            }
            onObjectAdded: (index, object) => rerunMenu.insertItem(4 + index, object as MenuItem)
            onObjectRemoved: (index, object) => rerunMenu.removeItem(object as MenuItem)
        }
    }
}
