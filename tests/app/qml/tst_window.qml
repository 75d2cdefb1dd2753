import QtQuick
import QtQuick.Controls
import QtTest

TestCase {
    name: "Window"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Button {
        id: button
        text: "Record"
    }

    SignalSpy {
        id: clickSpy
        target: button
        signalName: "clicked"
    }

    function test_controlsAvailable() {
        compare(button.text, "Record")
        verify(button.width > 0)
        mouseClick(button)
        compare(clickSpy.count, 1)
    }
}
