import QtQuick
import QtQuick.Controls
import Havrel

// Text that the language model wrote, shown as Markdown that loads nothing: images become
// their alt text and raw HTML shows as text. A link shows where it leads while the
// pointer is on it, and only web links open, in the user's browser: what the model
// writes is steered by whatever was said in the meeting.
Text {
    id: root

    // The model's Markdown as written.
    property string markdown: ""

    textFormat: Text.RichText
    text: ReviewText.modelMarkdownHtml(root.markdown)
    wrapMode: Text.Wrap
    color: Colors.textPrimary
    linkColor: Colors.blue
    font.family: Typography.fontFamily
    font.pixelSize: Typography.bodySize

    onLinkActivated: link => {
        if (!ReviewText.openLink(link))
            console.warn("[ModelMarkdownText] link not opened: only web links open")
    }

    HoverHandler {
        id: hover
        cursorShape: root.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

    ToolTip {
        id: linkTarget
        objectName: "linkTarget"
        parent: root
        visible: root.hoveredLink.length > 0
        delay: 300
        width: Math.min(implicitWidth, Math.max(240, root.width))
        x: Math.min(Math.max(0, hover.point.position.x), Math.max(0, root.width - width))
        y: hover.point.position.y + 20
        contentItem: Text {
            text: root.hoveredLink
            textFormat: Text.PlainText
            wrapMode: Text.WrapAnywhere
            font.family: Typography.fontFamily
            font.pixelSize: Typography.captionSize
            // Light on the style's dark tool tip, as every other tool tip's text.
            color: Colors.white
        }
    }
}
