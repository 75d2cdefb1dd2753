import QtQuick
import QtQuick.Controls
import QtTest
import Havrel

TestCase {
    id: tc
    name: "ModelMarkdownLink"
    width: 600
    height: 300
    visible: true
    when: windowShown

    // A model-written link whose text hides where it leads.
    ModelMarkdownText {
        id: view
        width: 500
        markdown: "[Open the **minutes**](https://example.org/minutes?id=7)"
    }

    function test_targetShownBeforeItOpens() {
        const tip = findChild(view, "linkTarget")
        verify(tip)
        mouseMove(tc, 590, 290)
        tryCompare(view, "hoveredLink", "")
        verify(!tip.visible)
        // On the link: where it leads shows, whatever its text says.
        mouseMove(view, 10, view.height / 2)
        tryCompare(view, "hoveredLink", "https://example.org/minutes?id=7")
        tryVerify(() => tip.visible)
        compare(tip.contentItem.text, "https://example.org/minutes?id=7")
        mouseMove(tc, 590, 290)
        tryVerify(() => !tip.visible)
    }
}
