import QtQuick

// The diagnostics manager's face towards the settings page, driven by the tests.
QtObject {
    property var computeDevices: []
    property string disabledBackend: ""
    property string cpuFallbackReason: ""
    property string lastExportPath: ""
    property string nextExport: ""
    property int resets: 0
    property int reveals: 0

    function resetCpuFallback() {
        resets += 1
        disabledBackend = ""
        computeDevices = computeDevices.map(d => Object.assign({}, d, { unavailable: false }))
    }
    function exportDiagnostics() {
        if (nextExport !== "")
            lastExportPath = nextExport
        return nextExport
    }
    function revealLastExport() {
        reveals += 1
    }
}
