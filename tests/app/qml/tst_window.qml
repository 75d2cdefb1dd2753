import QtQuick
import QtQuick.Controls
import QtTest

TestCase {
    name: "Window"
    when: windowShown

    Component {
        id: buttonComponent
        Button { text: "Record" }
    }

    function test_controlsAvailable() {
        const button = createTemporaryObject(buttonComponent, this)
        verify(button)
        compare(button.text, "Record")
        let clicked = 0
        button.clicked.connect(() => clicked++)
        mouseClick(button)
        compare(clicked, 1)
    }
}
