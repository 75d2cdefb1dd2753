import QtQuick

// What the window relies on of the review screen: loading, the transcription dialog, the
// one player and the signals back.
Item {
    id: screen
    objectName: "standInReviewScreen"

    property var loaded: []
    property int transcribeDialogs: 0
    property var recordingData: ({"title": ""})
    property int audioRecordingId: -1
    property QtObject audioPlayer: QtObject {
        property url source
        property int playbackState: 0
        property int position: 0
        property int duration: 60000
        property bool seekable: true
        function play() { playbackState = 1 }
        function pause() { playbackState = 2 }
        function stop() { playbackState = 0 }
    }

    signal closed()
    signal transcriptionQueued()
    signal newFolderRequested(int recordingId)

    function loadRecording(recordingId) {
        loaded = loaded.concat([recordingId])
        recordingData = {"title": "Recording " + recordingId}
        return true
    }

    function openTranscribeDialog() {
        transcribeDialogs += 1
    }
}
