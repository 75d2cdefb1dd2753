pragma ComponentBehavior: Bound
import QtQuick
import Qt.labs.platform as Platform
import Havrel

// The tray icon and its menu: record, stop, quit, and a click that shows or hides the
// window.
Platform.SystemTrayIcon {
    id: tray

    // The main window: capture state, start, quit, show and hide.
    required property var window

    visible: available
    icon.source: "qrc:/Images/General/Tray.svg"
    tooltip: qsTr("Tolvan")

    menu: Platform.Menu {
        id: trayMenu
        Platform.MenuItem {
            text: qsTr("Record Voice Note")
            enabled: !tray.window.audioManager.isActive
            onTriggered: tray.window.trayStartRecording(AppSettings.MicOnly)
        }
        Platform.MenuItem {
            text: qsTr("Record Meeting")
            enabled: !tray.window.audioManager.isActive
            onTriggered: tray.window.trayStartRecording(AppSettings.ScreenCaptureOnly)
        }
        Platform.MenuItem {
            text: qsTr("Stop Recording")
            visible: tray.window.audioManager.isActive
            onTriggered: tray.window.audioManager.isActive = false
        }
        Platform.MenuSeparator {}
        Platform.MenuItem {
            text: qsTr("Quit")
            onTriggered: tray.window.tryQuit()
        }
    }

    onActivated: reason => {
        if (reason !== Platform.SystemTrayIcon.Trigger)
            return
        if (tray.window.visible)
            tray.window.hide()
        else
            tray.window.bringToFront()
    }
}
