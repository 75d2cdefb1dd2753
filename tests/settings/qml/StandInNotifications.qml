import QtQuick

// The notification manager's permission as the page sees it; "unknown" until a
// notification service answers.
QtObject {
    property string permission: "unknown"
    property string answer: "authorized"
    property int requests: 0
    property int settingsOpened: 0

    function requestPermission() {
        requests += 1
        permission = answer
    }
    function openSystemSettings() {
        settingsOpened += 1
    }
}
