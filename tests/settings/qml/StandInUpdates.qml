import QtQuick

// The update checker: each check ends with the outcome the test sets.
QtObject {
    property bool available: true
    property bool checking: false
    property string outcome: "unknown"
    property int checks: 0
    signal checkFinished(string outcome)

    function checkNow() {
        if (checking)
            return
        checks += 1
        checking = true
    }
    function finish() {
        checking = false
        checkFinished(outcome)
    }
}
