import QtQuick

// The line a list shows in place of its rows when it has none to show (an empty folder, a
// search without hits, an empty queue): centred, quiet, wrapping within its side margins.
Text {
    topPadding: 40
    leftPadding: 40
    rightPadding: 40
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.WordWrap
    textFormat: Text.PlainText
    font.family: Typography.fontFamily
    font.pixelSize: Typography.bodySize
    color: Colors.textSecondary
}
