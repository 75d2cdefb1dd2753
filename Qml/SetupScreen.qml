pragma ComponentBehavior: Bound
import QtCore
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Havrel
import "UIKit"

// The first-run model setup card over the whole window. It only reads the model manager,
// calls its operations and sends two usage events; the host decides when it shows.
Item {
    id: setupScreen

    property var modelSetupManager: null
    property var analyticsManager: null

    property string pendingBrowseId: ""
    property bool hasTrackedShown: false
    // Read again after a language switch (Qt.uiLanguage): the names are translated.
    readonly property var items: modelSetupManager && Qt.uiLanguage !== undefined ? (modelSetupManager.items ?? []) : []
    // The card's rows: the models setup prepares. Of a role's versions (the speech models)
    // only the one chosen, or one while it downloads: a file chosen for another version
    // would not become the model the recordings wait for. Each speaker model is a model of
    // its own and stays listed.
    readonly property var rows: items.filter(entry => !entry.role || entry.required
                                                      || entry.status === 1 || entry.status === 2)
    readonly property bool hasFailedItems: rows.some(entry => entry.status === 4)
    // Every failed entry is a file that can't be used: no download failed.
    readonly property bool onlyUnusableFailed: hasFailedItems
                                               && rows.every(entry => entry.status !== 4 || ModelFailureText.unusable(entry))
    // A start downloads something: a model setup needs that is not there yet, or a failed
    // one that a download mends. Setup runs leave the others alone. Before the manager
    // lists its models the card cannot tell, and offers it.
    readonly property bool startHelps: items.length === 0 || rows.some(entry => (entry.status === 4 && entry.downloadHelps !== false)
                                                          || (entry.required && entry.status === 0))
    readonly property bool isDownloading: modelSetupManager ? !!modelSetupManager.isDownloading : false
    readonly property bool allComplete: modelSetupManager ? !!modelSetupManager.allComplete : false
    readonly property real totalProgress: modelSetupManager ? (modelSetupManager.totalProgress ?? 0) : 0
    readonly property alias fileDialog: fileDialog

    signal dismissed()

    // "%1 KB" below one MiB (rounded, halves up), else "%1 MB" with one decimal, in the
    // language's digits.
    function formatBytes(bytes) {
        if (bytes < 1048576)
            return qsTr("%1 KB").arg(Number(Math.floor(bytes / 1024 + 0.5)).toLocaleString(Qt.locale(), "f", 0))
        return qsTr("%1 MB").arg(Number(bytes / 1048576).toLocaleString(Qt.locale(), "f", 1))
    }

    function percent(fraction) {
        return Math.floor(Math.max(0, Math.min(1, fraction)) * 100 + 0.5)
    }

    // The size of the entry's file; none while it is not known (a version the model service
    // names without its size, before its download announces the length).
    function sizeText(entry) {
        return entry.sizeMB > 0 ? qsTr("%1 MB").arg(Number(entry.sizeMB).toLocaleString(Qt.locale(), "f", 0)) : ""
    }

    function statusText(entry) {
        switch (entry.status) {
        case 1:
            if (!(entry.sizeMB > 0))
                return formatBytes(entry.bytesReceived ?? 0)
            return formatBytes((entry.progress ?? 0) * entry.sizeMB * 1024 * 1024) + " / " + sizeText(entry)
        case 2:
            return qsTr("Extracting…")
        case 3:
            return qsTr("Done")
        case 4:
            return qsTr("Failed")
        default:
            return sizeText(entry)
        }
    }

    function dotColor(status) {
        switch (status) {
        case 1:
            return Colors.info
        case 2:
            return Colors.warning
        case 3:
            return Colors.success
        case 4:
            return Colors.error
        default:
            return "#555555"
        }
    }

    function track(name, properties) {
        if (analyticsManager)
            analyticsManager.track(name, properties)
    }

    // Once per appearance: how many models a new user still waits for.
    function trackShownIfNeeded() {
        if (!visible) {
            hasTrackedShown = false
            return
        }
        if (hasTrackedShown)
            return
        hasTrackedShown = true
        let count = 0
        let remaining = 0
        for (const entry of items) {
            if (!entry.required)
                continue
            count += 1
            // A size not known yet counts nothing.
            if (entry.status !== 3)
                remaining += entry.sizeMB > 0 ? entry.sizeMB : 0
        }
        track("setup_shown", {"item_count": count, "remaining_mb": remaining})
    }

    function dismiss() {
        track("setup_dismissed", {"progress_pct": percent(totalProgress)})
        dismissed()
    }

    // The dialog opens in the home folder, never the program's working folder.
    function browse(id) {
        pendingBrowseId = id
        fileDialog.folder = StandardPaths.writableLocation(StandardPaths.HomeLocation)
        fileDialog.open()
        FileDialogFit.fitShown()
    }

    // The chosen file as a local path: the URL decoded, so a folder with spaces, "#" or
    // accents names the file that was picked.
    function useChosenFile(url) {
        if (pendingBrowseId === "" || !modelSetupManager)
            return
        modelSetupManager.useLocalFile(pendingBrowseId, AppSettings.localPath(url))
    }

    Component.onCompleted: trackShownIfNeeded()
    onVisibleChanged: trackShownIfNeeded()

    // The dim takes every button, the wheel and hover: nothing below reacts while the card shows.
    Rectangle {
        anchors.fill: parent
        color: "#000000"
        opacity: 0.65
    }
    MouseArea {
        objectName: "setupDim"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        id: card
        objectName: "setupCard"
        anchors.centerIn: parent
        width: 560
        // As high as its content, but never past the window less a margin: then the text
        // and the list scroll above the buttons, which stay in view.
        height: Math.min(column.implicitHeight + buttonRow.implicitHeight + 20 + 4 + 48,
                         setupScreen.height - 2 * 24)
        radius: 14
        color: "#1A1A1A"
        border.width: 1
        border.color: "#333333"

        Flickable {
            id: scroller
            objectName: "setupScroll"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: buttonRow.top
            anchors.topMargin: 28
            anchors.bottomMargin: 20
            contentWidth: width
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                objectName: "setupScrollBar"
                policy: scroller.contentHeight > scroller.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                contentItem: Rectangle {
                    implicitWidth: 6
                    radius: 3
                    color: "#555555"
                }
            }

            ColumnLayout {
                id: column
                x: 28
                width: scroller.width - 56
                spacing: 0

                Text {
                    objectName: "setupTitle"
                    Layout.topMargin: 4
                    Layout.fillWidth: true
                    text: qsTr("Prepare local AI")
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.sectionHeadingSize
                    font.weight: Font.DemiBold
                    color: "#FFFFFF"
                }

                Text {
                    Layout.topMargin: 8
                    Layout.fillWidth: true
                    text: qsTr("Tolvan needs local models to transcribe and summarize on this computer. Setup runs once, and your recordings stay local.")
                    wrapMode: Text.WordWrap
                    font.family: Typography.fontFamily
                    font.pixelSize: 13
                    color: "#999999"
                }

                ColumnLayout {
                    objectName: "modelRows"
                    Layout.topMargin: 20
                    Layout.fillWidth: true
                    spacing: 2

                    Repeater {
                        model: setupScreen.rows

                        delegate: Rectangle {
                            id: row
                            required property var modelData
                            required property int index
                            readonly property int status: modelData.status
                            objectName: "modelRow_" + modelData.id

                            Layout.fillWidth: true
                            implicitHeight: rowColumn.implicitHeight + 20
                            radius: 8
                            color: index % 2 === 0 ? "#1E1E1E" : "#222222"

                            ColumnLayout {
                                id: rowColumn
                                anchors.left: parent.left
                                anchors.right: parent.right
                                anchors.leftMargin: 14
                                anchors.rightMargin: 14
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 6

                                RowLayout {
                                    Layout.fillWidth: true
                                    spacing: 8
                                    Rectangle {
                                        objectName: "statusDot"
                                        implicitWidth: 8
                                        implicitHeight: 8
                                        radius: 4
                                        color: setupScreen.dotColor(row.status)
                                    }
                                    Text {
                                        objectName: "rowName"
                                        Layout.fillWidth: true
                                        text: row.modelData.name ?? ""
                                        elide: Text.ElideRight
                                        font.family: Typography.fontFamily
                                        font.pixelSize: 13
                                        font.weight: Font.Medium
                                        color: "#EEEEEE"
                                    }
                                    Text {
                                        objectName: "rowStatus"
                                        text: setupScreen.statusText(row.modelData)
                                        font.family: Typography.fontFamily
                                        font.pixelSize: 11
                                        color: "#777777"
                                    }
                                }

                                RowLayout {
                                    objectName: "detailLine"
                                    Layout.fillWidth: true
                                    visible: row.status !== 3
                                    spacing: 8
                                    Text {
                                        objectName: "rowDetail"
                                        Layout.fillWidth: true
                                        // The reason alone: the row's status already says "Failed".
                                        text: row.status === 4 ? (row.modelData.error ?? "")
                                                               : (row.modelData.description ?? "")
                                        // A failure's reason is read whole, on as many lines as it needs.
                                        wrapMode: row.status === 4 ? Text.Wrap : Text.NoWrap
                                        elide: row.status === 4 ? Text.ElideNone : Text.ElideRight
                                        font.family: Typography.fontFamily
                                        font.pixelSize: 11
                                        color: row.status === 4 ? Colors.error : "#666666"
                                    }
                                    Text {
                                        objectName: "retryLink"
                                        Layout.alignment: Qt.AlignTop
                                        // Offered as soon as the model has failed, while a run goes on,
                                        // unless the same file again would fail the same way.
                                        visible: row.status === 4 && row.modelData.downloadHelps !== false
                                        text: qsTr("Retry")
                                        font.family: Typography.fontFamily
                                        font.pixelSize: 11
                                        font.underline: true
                                        color: retryArea.containsMouse ? "#EEEEEE" : "#AAAAAA"
                                        MouseArea {
                                            id: retryArea
                                            anchors.fill: parent
                                            hoverEnabled: true
                                            cursorShape: Qt.PointingHandCursor
                                            onClicked: setupScreen.modelSetupManager.retryDownload(row.modelData.id)
                                        }
                                    }
                                    Text {
                                        id: browseLink
                                        objectName: "browseLink"
                                        Layout.alignment: Qt.AlignTop
                                        visible: row.status === 0 || row.status === 4
                                        text: qsTr("or choose local file")
                                        font.family: Typography.fontFamily
                                        font.pixelSize: 11
                                        font.underline: true
                                        // Light enough to read on the card's dark rows.
                                        color: browseArea.containsMouse ? "#EEEEEE" : "#AAAAAA"
                                        Behavior on color {
                                            ColorAnimation { duration: 100 }
                                        }
                                        MouseArea {
                                            id: browseArea
                                            anchors.fill: parent
                                            hoverEnabled: true
                                            cursorShape: Qt.PointingHandCursor
                                            onClicked: setupScreen.browse(row.modelData.id)
                                        }
                                    }
                                }

                                Rectangle {
                                    objectName: "rowProgress"
                                    Layout.fillWidth: true
                                    visible: row.status === 1 || row.status === 2
                                    implicitHeight: 3
                                    radius: 1.5
                                    color: "#333333"
                                    Rectangle {
                                        width: parent.width * Math.max(0, Math.min(1, row.modelData.progress ?? 0))
                                        height: parent.height
                                        radius: 1.5
                                        color: Colors.info
                                    }
                                }
                            }
                        }
                    }
                }

                ColumnLayout {
                    objectName: "overallProgress"
                    Layout.topMargin: 16
                    Layout.fillWidth: true
                    visible: setupScreen.isDownloading
                    spacing: 6
                    RowLayout {
                        Layout.fillWidth: true
                        Text {
                            Layout.fillWidth: true
                            text: qsTr("Overall progress")
                            font.family: Typography.fontFamily
                            font.pixelSize: Typography.captionSize
                            color: "#777777"
                        }
                        Text {
                            objectName: "overallPercent"
                            text: qsTr("%1%").arg(setupScreen.percent(setupScreen.totalProgress))
                            font.family: Typography.fontFamily
                            font.pixelSize: Typography.captionSize
                            color: "#AAAAAA"
                        }
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: 4
                        radius: 2
                        color: "#333333"
                        clip: true
                        Rectangle {
                            objectName: "overallFill"
                            height: parent.height
                            width: parent.width * Math.max(0, Math.min(1, setupScreen.totalProgress))
                            radius: 2
                            color: Colors.info
                            NumberAnimation on x {
                                from: -20
                                to: 0
                                duration: 1200
                                loops: Animation.Infinite
                                running: setupScreen.isDownloading && setupScreen.visible
                            }
                        }
                    }
                }

                Rectangle {
                    objectName: "failureNote"
                    Layout.topMargin: 16
                    Layout.fillWidth: true
                    visible: setupScreen.hasFailedItems && !setupScreen.allComplete
                    // 44 px, or more when the text needs a third line: it never spills out.
                    implicitHeight: Math.max(44, failureText.implicitHeight + 16)
                    radius: 8
                    color: Colors.warningBg
                    Text {
                        id: failureText
                        objectName: "failureText"
                        anchors.centerIn: parent
                        width: parent.width - 24
                        text: setupScreen.onlyUnusableFailed
                              ? qsTr("Some model files can't be used. Their rows say why and what to do.")
                              : setupScreen.isDownloading
                              ? qsTr("Some models could not be downloaded. The others go on downloading; then you can try again, or choose a file you already have for a failed one now.")
                              : qsTr("Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.")
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter
                        font.family: Typography.fontFamily
                        font.pixelSize: 13
                        color: Colors.warningText
                    }
                }

                Rectangle {
                    objectName: "doneNote"
                    Layout.topMargin: 16
                    Layout.fillWidth: true
                    visible: setupScreen.allComplete
                    implicitHeight: Math.max(44, doneText.implicitHeight + 16)
                    radius: 8
                    color: "#1B3A1B"
                    Text {
                        id: doneText
                        anchors.centerIn: parent
                        width: parent.width - 24
                        text: qsTr("All downloads complete - Tolvan is fully ready!")
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter
                        font.family: Typography.fontFamily
                        font.pixelSize: 13
                        color: Colors.success
                    }
                }
            }
        }

        RowLayout {
            id: buttonRow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: 28
            anchors.rightMargin: 28
            anchors.bottomMargin: 24
            spacing: 12

            CardButton {
                objectName: "setupLaterButton"
                implicitWidth: 140
                text: setupScreen.allComplete ? qsTr("Close") : qsTr("Later")
                restColor: "#222222"
                hoverColor: "#2A2A2A"
                borderColor: "#3A3A3A"
                labelColor: "#AAAAAA"
                onClicked: setupScreen.dismiss()
            }
            Item {
                Layout.fillWidth: true
            }
            CardButton {
                objectName: "cancelButton"
                implicitWidth: 120
                visible: setupScreen.isDownloading
                text: qsTr("Cancel")
                restColor: "#2A2222"
                hoverColor: "#3A2A2A"
                borderColor: "#5A3A3A"
                labelColor: "#E0A0A0"
                onClicked: {
                    if (setupScreen.modelSetupManager)
                        setupScreen.modelSetupManager.cancelDownloads()
                }
            }
            CardButton {
                objectName: "startSetupButton"
                implicitWidth: 180
                // Offered only where it does something.
                visible: !setupScreen.allComplete && (setupScreen.isDownloading || setupScreen.startHelps)
                clickable: !setupScreen.isDownloading
                text: setupScreen.isDownloading ? qsTr("Downloading…")
                                                : setupScreen.hasFailedItems ? qsTr("Try again") : qsTr("Start Setup")
                restColor: clickable ? "#1976D2" : "#1A3A5A"
                hoverColor: clickable ? "#1565C0" : "#1A3A5A"
                borderColor: "transparent"
                borderWidth: 0
                labelColor: "#FFFFFF"
                labelWeight: Font.Medium
                onClicked: {
                    if (setupScreen.modelSetupManager)
                        setupScreen.modelSetupManager.startDownloads("")
                }
            }
        }
    }

    // Escape puts the card away as "Later" does; over the file dialog it is the dialog's.
    Shortcut {
        sequence: "Escape"
        enabled: setupScreen.visible && !fileDialog.visible
        onActivated: setupScreen.dismiss()
    }

    // One dialog serves every row; its wording and filter follow the kind of the row's model.
    // The desktop's own chooser, else Qt's widget dialog, as for an import: the style's dialog
    // draws its list with layer effects that the software renderer leaves black.
    ModelFileDialog {
        id: fileDialog
        objectName: "localFileDialog"
        entry: setupScreen.items.find(e => e.id === setupScreen.pendingBrowseId) ?? null
        onAccepted: setupScreen.useChosenFile(file)
    }

    // The card's flat buttons: a rounded rectangle with a centred label.
    component CardButton: Rectangle {
        id: button
        property string text
        property color restColor
        property color hoverColor
        property color borderColor
        property int borderWidth: 1
        property color labelColor
        property int labelWeight: Font.Normal
        property bool clickable: true
        signal clicked()

        implicitHeight: 38
        radius: 8
        color: buttonArea.containsMouse && clickable ? hoverColor : restColor
        border.width: borderWidth
        border.color: borderColor
        Behavior on color {
            ColorAnimation { duration: 120 }
        }
        Accessible.role: Accessible.Button
        Accessible.name: text

        Text {
            anchors.centerIn: parent
            text: button.text
            font.family: Typography.fontFamily
            font.pixelSize: 13
            font.weight: button.labelWeight
            color: button.labelColor
        }
        MouseArea {
            id: buttonArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: button.clickable ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: {
                if (button.clickable)
                    button.clicked()
            }
        }
    }
}
