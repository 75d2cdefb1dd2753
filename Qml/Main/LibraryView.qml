pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Havrel
import "../UIKit"

// The library: header with its controls, then the recordings as a list or a grid, or the
// first-use empty state. Only the visible view has the model and a pool of delegates to
// reuse, and both views build only the delegates in sight.
Rectangle {
    id: library

    required property var window
    readonly property RecordingProxyModel proxy: window.mainProxyModel
    readonly property bool listMode: window.librarySettings.listMode
    readonly property alias searchDebounce: searchDebounce
    readonly property alias listView: listView
    readonly property alias gridView: gridView
    // The Status column, in the rows and their header: at least wide enough for both chips
    // in the interface's language.
    readonly property int statusWidth: Math.max(230, Math.ceil(transcribedMetrics.advanceWidth
                                                               + summarizedMetrics.advanceWidth) + 2 * 18 + 6 + 2)

    // The list's Date column shows where the title keeps 300 px beside it: the row's fixed
    // cells (insets, icon, Date, Duration, Status, button and the spacing between) take
    // 302 px and the Status width.
    readonly property bool dateColumnShown: listView.width - 80 - 302 - statusWidth >= 300

    component ChipMetrics: TextMetrics {
        font.family: Typography.fontFamily
        font.pixelSize: Typography.captionSize
        font.weight: Font.DemiBold
    }
    ChipMetrics {
        id: transcribedMetrics
        text: qsTranslate("RecordingRow", "Transcribed")
    }
    ChipMetrics {
        id: summarizedMetrics
        text: qsTranslate("RecordingRow", "Summarized")
    }

    color: Colors.white

    // A search takes the rows it hides off the end of the list before it adds the rows
    // it shows. The view gives up the delegates of removed rows only after it has made
    // those of the added ones, so a search would make new delegates whenever the pool
    // is empty (the session's first search): the removal, applied before the rows come,
    // hands them to the pool first. Only for a removal at the end, where no row moves
    // into view; the view has its own news of the removal by the time rows are added.
    Connections {
        target: library.proxy
        property bool tailRemoved: false
        function onRowsRemoved(parent, first, last) {
            tailRemoved = first === library.proxy.rowCount()
        }
        function onRowsAboutToBeInserted(parent, first, last) {
            if (!tailRemoved)
                return
            tailRemoved = false
            if (listView.visible)
                listView.forceLayout()
            else if (gridView.visible)
                gridView.forceLayout()
        }
    }

    // On time: the search's frame comes this long after the last key, not a frame later.
    PreciseTimer {
        id: searchDebounce
        property string pending: ""
        interval: 200
        onTriggered: library.proxy.searchText = pending
    }

    // The rows the view shows at once: the search reads their passages with its hits.
    Binding {
        target: library.proxy
        property: "rowsInSight"
        value: library.listMode ? Math.ceil(listView.height / 64) + 1
                                : 2 * (Math.ceil(gridView.height / Math.max(gridView.cellHeight, 1)) + 1)
        when: library.proxy !== null
    }

    function onSearchText(text) {
        searchDebounce.pending = text
        if (text === "") {
            searchDebounce.stop()
            proxy.searchText = ""
        } else {
            searchDebounce.restart()
            // What the search reads of every row and of the store is made while the debounce waits.
            proxy.prepareSearch(text)
        }
    }

    // Row and card values shared by both views.
    function recordingType(hasTranscription, hasSummary) {
        return hasTranscription && hasSummary ? "meeting" : "transcription"
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            id: header
            objectName: "libraryHeader"
            Layout.fillWidth: true
            Layout.preferredHeight: library.window.hasNoRecordings ? 92 : Math.max(140, headerColumn.implicitHeight + 40)
            color: Colors.white
            border.width: 1
            border.color: Colors.borderLight

            ColumnLayout {
                id: headerColumn
                anchors.fill: parent
                anchors.leftMargin: 40
                anchors.rightMargin: 40
                anchors.topMargin: 20
                anchors.bottomMargin: 20
                spacing: 16

                RowLayout {
                    Layout.fillWidth: true
                    Text {
                        text: qsTr("Transcriptions")
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.sectionHeadingSize
                        font.weight: Font.DemiBold
                        color: Colors.textPrimary
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    Text {
                        objectName: "itemCount"
                        visible: !library.window.hasNoRecordings
                        // While a search's hits are still being read the rows are not its
                        // result: no count of them.
                        text: library.proxy.searching ? qsTr("Searching…") : qsTr("%Ln item(s)", "", library.proxy.count)
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.bodySize
                        color: Colors.textSecondary
                    }
                }

                // One row; the search field moves to a row of its own, as wide as the list,
                // where its hint would not show whole beside the buttons.
                GridLayout {
                    id: controlRow
                    objectName: "controlRow"
                    Layout.fillWidth: true
                    visible: !library.window.hasNoRecordings
                    columnSpacing: 16
                    rowSpacing: 12
                    readonly property real buttonsWidth: folderButton.Layout.preferredWidth + 72 + filterButton.implicitWidth
                                                         + sortButton.implicitWidth + addFilesButton.implicitWidth
                                                         + 5 * columnSpacing
                    readonly property bool searchOwnRow: width - buttonsWidth < searchBar.hintFitWidth
                    // Where the buttons would not fit beside the folder's whole name (a narrow
                    // window, long words), "Add Files" goes down to the search field's row,
                    // under the sort button, and the folder's name keeps its width.
                    readonly property bool addFilesDown: width < buttonsWidth

                    AppButton {
                        id: folderButton
                        objectName: "folderButton"
                        buttonType: AppButton.ButtonType.Secondary
                        text: library.window.libraryFolderLabel()
                        Layout.row: 0
                        Layout.column: 0
                        // Where the row is short of room even so (a long name of the user's)
                        // the folder's name gives way, down to 100, so the buttons stay inside.
                        // (Whole pixels: the layout rounds a width down, which cuts the name.)
                        Layout.fillWidth: true
                        Layout.preferredWidth: Math.min(Math.ceil(implicitWidth), 240)
                        Layout.minimumWidth: Math.min(Math.ceil(implicitWidth), 100)
                        Layout.maximumWidth: Math.min(Math.ceil(implicitWidth), 240)
                        onClicked: libraryFolderMenu.popup(folderButton, 0, folderButton.height + 2)
                    }

                    SearchBar {
                        id: searchBar
                        objectName: "searchBar"
                        Layout.row: controlRow.searchOwnRow ? 1 : 0
                        Layout.column: controlRow.searchOwnRow ? 0 : 1
                        Layout.columnSpan: controlRow.searchOwnRow ? (controlRow.addFilesDown ? 4 : 6) : 1
                        Layout.fillWidth: true
                        placeholderText: qsTr("Search titles, transcripts and summaries…")
                        onSearchTextChanged: text => library.onSearchText(text)
                    }

                    Item {
                        visible: controlRow.searchOwnRow
                        Layout.row: 0
                        Layout.column: 1
                        Layout.fillWidth: true
                    }

                    Rectangle {
                        objectName: "viewToggle"
                        Layout.row: 0
                        Layout.column: 2
                        Layout.preferredWidth: 72
                        Layout.preferredHeight: 36
                        radius: 8
                        color: Colors.surfaceLight
                        border.width: 1
                        border.color: Colors.border

                        component Segment: Rectangle {
                            id: segment
                            required property bool value
                            required property string iconSource
                            required property string tip
                            readonly property bool current: segment.value === library.listMode
                            width: 32
                            height: 30
                            radius: 6
                            color: current ? Colors.white : "transparent"
                            border.width: current ? 1 : 0
                            border.color: Colors.border
                            Accessible.role: Accessible.Button
                            Accessible.name: tip
                            Image {
                                anchors.centerIn: parent
                                source: segment.iconSource
                                sourceSize: Qt.size(16, 16)
                                opacity: segment.current ? 1 : 0.55
                            }
                            MouseArea {
                                id: segmentArea
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: library.window.librarySettings.listMode = segment.value
                            }
                            ToolTip.visible: segmentArea.containsMouse
                            ToolTip.delay: 600
                            ToolTip.text: tip
                        }

                        Row {
                            anchors.centerIn: parent
                            spacing: 2
                            Segment {
                                objectName: "listSegment"
                                value: true
                                iconSource: "qrc:/Images/General/ViewList.svg"
                                tip: qsTr("List view")
                            }
                            Segment {
                                objectName: "gridSegment"
                                value: false
                                iconSource: "qrc:/Images/General/ViewGrid.svg"
                                tip: qsTr("Grid view")
                            }
                        }
                    }

                    AppButton {
                        id: filterButton
                        objectName: "filterButton"
                        Layout.row: 0
                        Layout.column: 3
                        buttonType: AppButton.ButtonType.Secondary
                        text: library.window.filterModeLabel(library.proxy.filterMode)
                        onClicked: filterMenu.popup(filterButton, 0, filterButton.height)
                    }

                    AppButton {
                        id: sortButton
                        objectName: "sortButton"
                        property bool sortByDate: true
                        property bool sortAscending: false
                        Layout.row: 0
                        Layout.column: 4
                        buttonType: AppButton.ButtonType.Secondary
                        text: !sortByDate ? qsTr("By Title") : (sortAscending ? qsTr("Oldest First") : qsTr("Newest First"))
                        onClicked: sortMenu.popup(sortButton, 0, sortButton.height)
                    }

                    AppButton {
                        id: addFilesButton
                        objectName: "addFilesButton"
                        Layout.row: controlRow.addFilesDown ? 1 : 0
                        Layout.column: controlRow.addFilesDown ? 4 : 5
                        Layout.columnSpan: controlRow.addFilesDown ? 2 : 1
                        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                        text: qsTr("Add Files")
                        onClicked: library.window.openImportAudio()
                    }
                }
            }
        }

        // First use: nothing recorded or imported yet.
        Item {
            objectName: "emptyState"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: library.window.hasNoRecordings

            ColumnLayout {
                anchors.centerIn: parent
                width: Math.min(parent.width - 80, 560)
                spacing: 14

                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 72
                    Layout.preferredHeight: 72
                    radius: 8
                    // A full green tile: the picture is white and vanishes on a pale one.
                    color: Colors.green
                    border.width: 1
                    border.color: Colors.green
                    Image {
                        objectName: "emptyStateIcon"
                        anchors.centerIn: parent
                        source: "qrc:/Images/General/VoiceNote.png"
                        width: 34
                        height: 34
                        fillMode: Image.PreserveAspectFit
                    }
                }
                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTr("Start with one private recording")
                    font.family: Typography.fontFamily
                    font.pixelSize: 24
                    font.weight: Font.DemiBold
                    color: Colors.textPrimary
                }
                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    lineHeight: Typography.bodyLineHeight
                    text: qsTr("Record a voice note or import audio. Tolvan saves it locally and starts the transcript and summary automatically.")
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.bodySize
                    color: Colors.textSecondary
                }
                Row {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 10
                    spacing: 12
                    AppButton {
                        objectName: "startVoiceNoteButton"
                        text: qsTr("Start Voice Note")
                        onClicked: {
                            library.window.track("empty_state_primary_clicked", {})
                            library.window.handleStartMicRecording()
                        }
                    }
                    AppButton {
                        objectName: "importAudioButton"
                        text: qsTr("Import Audio")
                        buttonType: AppButton.ButtonType.Secondary
                        onClicked: {
                            library.window.track("empty_state_import_clicked", {})
                            library.window.openImportAudio()
                        }
                    }
                }
            }
        }

        // The list: the spacer, the empty-folder text and the column header scroll with it.
        ListView {
            id: listView
            objectName: "libraryList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !library.window.hasNoRecordings && library.listMode
            clip: true
            model: visible ? library.proxy : null
            boundsBehavior: Flickable.StopAtBounds
            // The pool goes with the model: a delegate pooled before the model went and
            // reused after it came back keeps the values of the row it showed before.
            reuseItems: visible
            ScrollBar.vertical: ScrollBar {}

            // Its height is bound from the start, not laid out later by a positioner, and
            // the column titles keep their place while no row shows: a header that grows
            // after the list has placed itself at its top leaves it scrolled down by the
            // growth.
            header: Item {
                width: listView.width
                height: columnTitles.y + columnTitles.height + 20
                EmptyFolderText {
                    id: emptyFolderText
                    y: 20
                    width: parent.width
                }
                NoMatchText {
                    id: noMatchText
                    y: 20
                    width: parent.width
                }
                ListHeader {
                    id: columnTitles
                    y: emptyFolderText.visible ? emptyFolderText.y + emptyFolderText.height + 20
                                               : noMatchText.visible ? noMatchText.y + noMatchText.height + 20 : 20
                    width: parent.width
                    titlesShown: library.proxy.count > 0
                }
            }
            footer: Item {
                width: listView.width
                height: 40
            }

            // The box around the rows: as tall as the rows, under them. The list's count
            // can stay at the last row a search took away: no box while no row is left.
            Rectangle {
                objectName: "rowsBox"
                parent: listView.contentItem
                x: 40
                y: 0
                z: 1
                width: listView.width - 80
                height: listView.count * 64
                visible: listView.count > 0 && library.proxy.count > 0
                radius: 12
                color: "transparent"
                border.width: 1
                border.color: Colors.borderLight
            }

            delegate: Item {
                id: rowItem
                required property int index
                required property int id
                required property string title
                required property var createdAt
                required property int durationSeconds
                required property bool hasTranscription
                required property bool hasSummary
                required property string processingStatus
                required property int folderId
                required property string searchSnippet

                width: listView.width
                height: 64

                RecordingRow {
                    objectName: "recordingRow"
                    x: 40
                    width: parent.width - 80
                    height: 64
                    title: rowItem.title
                    subtitle: rowItem.searchSnippet !== "" ? rowItem.searchSnippet : Dates.dayAndTime(rowItem.createdAt)
                    dateText: Dates.day(rowItem.createdAt)
                    dateShown: library.dateColumnShown
                    durationText: library.window.formatDuration(rowItem.durationSeconds)
                    hasTranscription: rowItem.hasTranscription
                    hasSummary: rowItem.hasSummary
                    transcribing: ["pending", "transcribing", "diarizing"].indexOf(rowItem.processingStatus) >= 0
                    statusText: library.window.recordingStatusText(rowItem.processingStatus, rowItem.hasTranscription, rowItem.id)
                    recordingType: library.recordingType(rowItem.hasTranscription, rowItem.hasSummary)
                    folders: library.window.folderList
                    folderId: rowItem.folderId
                    statusWidth: library.statusWidth
                    onClicked: library.window.openRecording(rowItem.id)
                    onTranscribeClicked: library.window.transcribeRecording(rowItem.id)
                    onRenameClicked: library.window.requestRename(rowItem.id, rowItem.title)
                    onMoveToFolder: folder => library.window.recordingManager.setRecordingFolder(rowItem.id, folder)
                    onNewFolderForMove: library.window.requestNewFolder(rowItem.id)
                    onDeleteClicked: library.window.requestDelete(rowItem.id)
                }
            }
        }

        GridView {
            id: gridView
            objectName: "libraryGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !library.window.hasNoRecordings && !library.listMode
            clip: true
            model: visible ? library.proxy : null
            boundsBehavior: Flickable.StopAtBounds
            reuseItems: visible // as the list's
            ScrollBar.vertical: ScrollBar {}

            readonly property real gridWidth: width - 80
            readonly property real cardWidth: (gridWidth - 20) / 2
            cellWidth: gridWidth / 2
            // Every card has its content's height, the same for all: one unseen card measures it.
            cellHeight: cardMeasure.implicitHeight + 20
            leftMargin: 40
            rightMargin: 40

            header: Column {
                width: gridView.gridWidth
                spacing: 20
                topPadding: 20
                bottomPadding: 20
                EmptyFolderText {
                    width: parent.width
                }
                NoMatchText {
                    width: parent.width
                }
            }
            footer: Item {
                width: gridView.gridWidth
                height: 20
            }

            delegate: Item {
                id: cardItem
                required property int index
                required property int id
                required property string title
                required property var createdAt
                required property bool hasTranscription
                required property bool hasSummary
                required property string processingStatus
                required property string preview
                required property string searchSnippet

                width: gridView.cellWidth
                height: gridView.cellHeight

                RecordingCard {
                    objectName: "recordingCard"
                    x: cardItem.index % 2 === 0 ? 0 : 10
                    width: gridView.cardWidth
                    height: implicitHeight
                    title: cardItem.title
                    description: cardItem.searchSnippet !== "" ? cardItem.searchSnippet
                                 : cardItem.preview !== "" ? cardItem.preview : qsTr("Not transcribed yet")
                    hasTranscription: cardItem.hasTranscription
                    hasSummary: cardItem.hasSummary
                    statusText: library.window.recordingStatusText(cardItem.processingStatus, cardItem.hasTranscription, cardItem.id)
                    date: Dates.dayAndTime(cardItem.createdAt)
                    duration: ""
                    recordingType: library.recordingType(cardItem.hasTranscription, cardItem.hasSummary)
                    onClicked: library.window.openRecording(cardItem.id)
                    onRenameClicked: library.window.requestRename(cardItem.id, cardItem.title)
                    onDeleteClicked: library.window.requestDelete(cardItem.id)
                }
            }
        }
    }

    RecordingCard {
        id: cardMeasure
        visible: false
        width: gridView.cardWidth
        title: " "
        description: " "
    }

    component EmptyFolderText: EmptyStateText {
        objectName: "emptyFolderText"
        visible: library.proxy.count === 0 && library.window.libraryFolderId > 0 && library.proxy.searchText === ""
                 && library.proxy.filterMode === 0
        text: qsTr("No recordings in this folder yet. New recordings and imports go here while it's selected, and you can move a recording here from its \"…\" menu.")
    }

    // A search or filter that leaves no recording says so, once its search has ended.
    component NoMatchText: EmptyStateText {
        objectName: "noMatchText"
        visible: library.proxy.count === 0 && !library.proxy.searching
                 && (library.proxy.searchText !== "" || library.proxy.filterMode !== 0)
        text: library.proxy.searchText !== "" ? qsTr("No recordings match your search.")
                                              : qsTr("No recordings match this filter.")
    }

    component HeaderText: Text {
        font.family: Typography.fontFamily
        font.pixelSize: Typography.captionSize
        font.weight: Font.DemiBold
        color: Colors.textSecondary
        elide: Text.ElideRight
    }

    // The list's column header: the widths and title sizing of RecordingRow.
    component ListHeader: Item {
        property bool titlesShown: true
        objectName: "listColumnHeader"
        height: 20

        RowLayout {
            visible: parent.titlesShown
            anchors.fill: parent
            anchors.leftMargin: 56
            anchors.rightMargin: 56
            spacing: 16
            Item {
                Layout.preferredWidth: 36
            }
            HeaderText {
                objectName: "titleHeader"
                text: qsTr("Title")
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                Layout.horizontalStretchFactor: 1
                Layout.minimumWidth: 120
            }
            HeaderText {
                text: qsTr("Date")
                visible: library.dateColumnShown
                Layout.preferredWidth: 150
            }
            HeaderText {
                text: qsTr("Duration")
                Layout.preferredWidth: 110
            }
            HeaderText {
                text: qsTr("Status")
                Layout.preferredWidth: library.statusWidth
            }
            Item {
                Layout.preferredWidth: 28
            }
        }
    }

    FolderMenu {
        id: libraryFolderMenu
        objectName: "libraryFolderMenu"
        folders: library.window.folderList
        currentFolderId: library.window.libraryFolderId
        showAll: true
        showCounts: true
        manageable: true
        onAboutToShow: {
            allCount = library.window.recordingManager.folderCount(-1)
            noFolderCount = library.window.recordingManager.folderCount(-2)
        }
        onChosen: folderId => library.window.setLibraryFolder(folderId)
        onNewFolderRequested: library.window.requestNewFolder(-1)
        onRenameRequested: folderId => library.window.requestRenameFolder(folderId)
        onDeleteRequested: folderId => library.window.requestDeleteFolder(folderId)
    }

    AppMenu {
        id: filterMenu
        objectName: "filterMenu"
        component FilterEntry: MenuItem {
            required property int mode
            text: library.window.filterModeLabel(mode)
            onTriggered: library.proxy.filterMode = mode
        }
        FilterEntry {
            mode: 0
        }
        FilterEntry {
            mode: 3
        }
        FilterEntry {
            mode: 4
        }
        FilterEntry {
            mode: 5
        }
        FilterEntry {
            mode: 6
        }
    }

    AppMenu {
        id: sortMenu
        objectName: "sortMenu"
        MenuItem {
            text: qsTr("Newest First")
            onTriggered: {
                sortButton.sortByDate = true
                sortButton.sortAscending = false
                library.proxy.setSortByField("createdAt", false)
            }
        }
        MenuItem {
            text: qsTr("Oldest First")
            onTriggered: {
                sortButton.sortByDate = true
                sortButton.sortAscending = true
                library.proxy.setSortByField("createdAt", true)
            }
        }
        MenuItem {
            text: qsTr("By Title")
            onTriggered: {
                sortButton.sortByDate = false
                library.proxy.setSortByField("title", true)
            }
        }
    }
}
