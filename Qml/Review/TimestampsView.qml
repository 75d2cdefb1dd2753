pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Havrel
import "../UIKit"
import "../Components"

// The Timestamps tab: the transcript's rows, or the live rows while it is being written,
// the notice in place of a transcript, and each row's speaker menu.
Rectangle {
    objectName: "timestampsView"
    id: view

    // The review screen: the transcript, the live rows, the speakers and the operations.
    required property var screen
    readonly property alias transcriptList: transcriptListView
    readonly property alias liveList: liveListView
    // A row's text as rich text, with the search's matches marked.
    property var highlightText: (text, segmentIndex) => ReviewText.highlightedText(String(text ?? ""), "", "")

    // A list's place as the start time of its top row and the offset into that row, or
    // its end: a rebuilt list goes back there.
    function takeListAnchor(list, startTimeAt) {
        if (list.count === 0)
            return null
        if (list.atYEnd)
            return { atEnd: true }
        const row = list.indexAt(1, list.contentY + 1)
        if (row < 0)
            return null
        const item = list.itemAtIndex(row)
        return { atEnd: false, time: startTimeAt(row), offset: item ? list.contentY - item.y : 0 }
    }

    function takeTranscriptAnchor() {
        return takeListAnchor(transcriptListView, view.segmentStartTime)
    }

    function takeLiveAnchor() {
        return takeListAnchor(liveListView, view.liveStartTime)
    }

    function segmentStartTime(row) {
        const segment = screen.transcriptSegmentsModel[row]
        return segment ? segment.startTime : 0
    }

    function liveStartTime(row) {
        return row >= 0 && row < screen.liveModel.count ? screen.liveModel.get(row).startTime : 0
    }

    // Puts the transcript list back at an anchor once it has been rebuilt from its new
    // model, at the end of this turn of the event loop.
    function restoreTranscriptAnchor(anchor) {
        if (!anchor)
            return
        pendingAnchor = anchor
        Qt.callLater(view.applyPendingAnchor)
    }

    property var pendingAnchor: null

    function applyPendingAnchor() {
        const list = transcriptListView
        const anchor = pendingAnchor
        pendingAnchor = null
        if (!anchor)
            return
        if (anchor.atEnd) {
            list.positionViewAtEnd()
            return
        }
        const i = ReviewText.segmentIndexAtTime(screen.transcriptSegmentsModel, anchor.time)
        if (i < 0 || i >= list.count)
            return
        list.positionViewAtIndex(i, ListView.Beginning)
        list.contentY += anchor.offset
    }

    function positionLiveListAtEnd() {
        if (liveListView.autoPositioning)
            return
        liveListView.autoPositioning = true
        liveListView.following = true
        // Positioning creates the last rows, whose real heights move the end again.
        for (let i = 0; i < 4 && (i === 0 || !liveListView.atYEnd); ++i)
            liveListView.positionViewAtEnd()
        liveListView.autoPositioning = false
        // Rows laid out after this turn can move the end once more.
        liveFollowTimer.restart()
    }

    function hasSpeakerLabel(label) {
        const speakers = screen.speakersModel
        for (let i = 0; i < speakers.count; ++i) {
            if (speakers.get(i).label === label)
                return true
        }
        return false
    }

    function speakerIdentificationRunsHere() {
        const diarization = screen.diarizationManager
        return diarization !== null && diarization.running
                && diarization.currentRecordingId === screen.currentRecordingId
    }

    function openSegmentSpeakerMenu(segment) {
        if (screen.transcriptionBusy || !segment || !(segment.timecodeId > 0) || speakerIdentificationRunsHere())
            return
        segmentSpeakerMenu.timecodeId = segment.timecodeId
        segmentSpeakerMenu.speakerId = segment.speakerId ?? -1
        segmentSpeakerMenu.speakerName = segment.speakerName ?? ""
        segmentSpeakerMenu.popup()
    }

    Timer {
        id: liveFollowTimer
        interval: 30
        onTriggered: {
            if (liveListView.following && liveListView.count > 0 && !liveListView.atYEnd) {
                liveListView.autoPositioning = true
                liveListView.positionViewAtEnd()
                liveListView.autoPositioning = false
            }
        }
    }

    visible: view.screen.activeTab === 0
    Layout.fillWidth: true
    Layout.fillHeight: true
    color: Colors.surfaceLight
    radius: 12
    border.width: 1
    border.color: Colors.borderLight
    clip: true

    NoTranscriptNotice {
        screen: view.screen
    }

    ListView {
        id: transcriptListView
        objectName: "transcriptListView"
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8
        clip: true
        visible: !view.screen.liveShown
        model: view.screen.transcriptSegmentsModel
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        delegate: SegmentRow {
            required property var modelData
            required property int index
            width: ListView.view.width
            segment: modelData
            segmentIndex: index
            timeText: view.screen.segmentTimeText(modelData)
            richText: view.highlightText(modelData.text, index)
            onSeekRequested: seconds => view.screen.seekToTime(seconds)
            onSpeakerMenuRequested: view.openSegmentSpeakerMenu(modelData)
        }
    }

    ListView {
        id: liveListView
        objectName: "liveListView"
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8
        clip: true
        visible: view.screen.liveShown
        model: view.screen.liveModel
        ScrollBar.vertical: ScrollBar {
            id: liveScrollBar
            policy: ScrollBar.AsNeeded
        }
        // Whether new rows keep the view at its end. Row heights are only
        // estimated until the rows exist, so the end is followed as it moves,
        // until the user scrolls up.
        property bool following: true
        property bool autoPositioning: false
        property real lastContentY: 0
        // Only the user's own scrolling up (drag, wheel, scroll bar) stops the
        // following; re-estimated row heights move the content too, and they
        // change its height or origin.
        property real lastContentHeight: 0
        property real lastOriginY: 0
        onContentYChanged: {
            const layoutMoved = contentHeight !== lastContentHeight || originY !== lastOriginY
            if (!autoPositioning && contentY < lastContentY - 1 && !atYEnd
                    && (movingVertically || liveScrollBar.pressed || !layoutMoved))
                following = false
            lastContentY = contentY
            lastContentHeight = contentHeight
            lastOriginY = originY
        }
        onAtYEndChanged: {
            if (atYEnd)
                following = true
        }
        onContentHeightChanged: keepFollowing()
        onOriginYChanged: keepFollowing()
        onHeightChanged: keepFollowing()
        function keepFollowing() {
            if (following && count > 0 && visible && !atYEnd)
                view.positionLiveListAtEnd()
        }
        delegate: SegmentRow {
            required property real startTime
            required property real endTime
            required property string text
            required property int index
            width: ListView.view.width
            live: true
            segmentIndex: index
            segment: ({ startTime: startTime, endTime: endTime, text: text })
            timeText: view.screen.segmentTimeText(segment)
            onSeekRequested: seconds => view.screen.seekToTime(seconds)
        }
    }

    Rectangle {
        objectName: "jumpToLatest"
        visible: view.screen.liveShown && !liveListView.following && !liveListView.atYEnd
                 && liveListView.contentHeight > liveListView.height
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        height: 26
        width: latestLabel.implicitWidth + 24
        radius: 13
        color: Colors.white
        border.width: 1
        border.color: Colors.border
        Text {
            id: latestLabel
            anchors.centerIn: parent
            text: qsTr("↓ Latest")
            font.family: Typography.fontFamily
            font.pixelSize: Typography.smallSize
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: view.positionLiveListAtEnd()
        }
    }

    AppMenu {
        id: segmentSpeakerMenu
        objectName: "segmentSpeakerMenu"
        property int timecodeId: -1
        property int speakerId: -1
        property string speakerName: ""
        readonly property int itemHeight: 32
        font.family: Typography.fontFamily
        font.pixelSize: Typography.captionSize

        Instantiator {
            model: view.screen.speakersModel
            delegate: MenuItem {
                id: speakerItem
                required property int speakerId
                required property string name
                objectName: "speakerItem"
                text: name.replace(/&/g, "&&")
                height: segmentSpeakerMenu.itemHeight
                font.weight: speakerId === segmentSpeakerMenu.speakerId ? Font.DemiBold : Font.Normal
                onTriggered: {
                    if (speakerId !== segmentSpeakerMenu.speakerId)
                        view.screen.recordingManager.setTimecodeSpeaker(view.screen.currentRecordingId,
                                                                 segmentSpeakerMenu.timecodeId, speakerId)
                }
            }
            onObjectAdded: (index, object) => segmentSpeakerMenu.insertItem(index, object as MenuItem)
            onObjectRemoved: (index, object) => segmentSpeakerMenu.removeItem(object as MenuItem)
        }
        MenuItem {
            objectName: "meItem"
            text: qsTr("Me")
            visible: !view.hasSpeakerLabel("me")
            height: visible ? segmentSpeakerMenu.itemHeight : 0
            onTriggered: view.screen.recordingManager.setTimecodeSpeaker(view.screen.currentRecordingId,
                                                                  segmentSpeakerMenu.timecodeId, -1, "me")
        }
        MenuItem {
            objectName: "newSpeakerItem"
            text: qsTr("New speaker")
            height: segmentSpeakerMenu.itemHeight
            onTriggered: view.screen.recordingManager.setTimecodeSpeaker(view.screen.currentRecordingId,
                                                                  segmentSpeakerMenu.timecodeId, -1)
        }
        MenuSeparator {
            visible: segmentSpeakerMenu.speakerId >= 0
            height: visible ? implicitHeight : 0
        }
        MenuItem {
            objectName: "renameSpeakerItem"
            text: qsTr("Rename “%1”…").arg(segmentSpeakerMenu.speakerName.replace(/&/g, "&&"))
            visible: segmentSpeakerMenu.speakerId >= 0
            height: visible ? segmentSpeakerMenu.itemHeight : 0
            onTriggered: view.screen.openSpeakerRename(segmentSpeakerMenu.speakerId,
                                                segmentSpeakerMenu.speakerName)
        }
    }
}

