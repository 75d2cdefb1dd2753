import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../UIKit"

// A multi-line field that grows with its text instead of scrolling inside itself, so the
// mouse wheel always scrolls the page. Every change of the text is reported at once.
AppTextArea {
    id: field

    property string storedText: ""
    property int minimumHeight: 72
    property string hint: ""

    signal edited(string text)

    Layout.fillWidth: true
    Layout.topMargin: 8
    Layout.preferredHeight: Math.max(minimumHeight, implicitHeight)
    text: storedText
    wrapMode: TextEdit.Wrap
    font.family: Typography.fontFamily
    font.pixelSize: Typography.bodySize
    color: Colors.textPrimary
    placeholderTextColor: Colors.textSecondary
    // The style would float a placeholder onto the border, over the text.
    placeholderText: text === "" && !activeFocus ? hint : ""
    leftPadding: 12
    rightPadding: 12
    topPadding: 10
    bottomPadding: 10
    // The style sets an unfloated placeholder in the middle of the background's implicit
    // height: one line of text within the paddings, so it sits where the text begins.
    background: Rectangle {
        implicitHeight: field.topPadding + field.bottomPadding + hintMetrics.height
        radius: 8
        color: Colors.white
        border.width: 1
        border.color: field.activeFocus ? Colors.blue : Colors.border
    }
    FontMetrics {
        id: hintMetrics
        font: field.font
    }
    onTextChanged: {
        if (text !== storedText)
            edited(text)
    }
}
