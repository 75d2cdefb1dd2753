import QtQuick
import Havrel

// Text that the language model wrote, shown as Markdown that loads nothing: images become
// their alt text, raw HTML shows as text, and only web and mail links open, in the
// user's browser or mail program.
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
            console.warn("[ModelMarkdownText] link not opened: only web and mail links open")
    }

    HoverHandler {
        cursorShape: root.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
