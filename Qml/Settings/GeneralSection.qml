import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Havrel 1.0
import "../UIKit"

// General: interface language, updates, diagnostics, privacy and speaker identification.
SettingsSection {
    id: section

    property var languageOptions: []
    property var updateChecker: null
    property var diagnosticsManager: null
    property string crashText: ""
    property string appVersion: ""

    readonly property bool offline: AppSettings.offlineMode
    readonly property string offlineText: qsTranslate("SettingsScreen", "Off while offline mode is on.")
    readonly property alias languageCombo: languageCombo

    sectionTitle: qsTranslate("SettingsScreen", "General")
    sectionIcon: "qrc:/Images/General/Settings.svg"

    function normalizedAppLanguage() {
        const value = String(AppSettings.appLanguage ?? "").trim().toLowerCase()
        return value === "" || value === "system" ? "system" : value.replace(/-/g, "_")
    }

    function syncLanguageSelection() {
        const index = languageOptions.findIndex(e => e.code === normalizedAppLanguage())
        languageCombo.currentIndex = Math.max(0, index)
    }

    Connections {
        target: AppSettings
        function onAppLanguageChanged() { section.syncLanguageSelection() }
    }

    Connections {
        target: section.updateChecker
        ignoreUnknownSignals: true
        function onCheckFinished(outcome) {
            if (outcome === "failed")
                updateStatus.text = qsTranslate("SettingsScreen", "Could not reach the server. Check your connection and try again.")
            else if (outcome === "unknown")
                updateStatus.text = qsTranslate("SettingsScreen", "No update information is available right now.")
            else
                updateStatus.text = ""
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 20

        SettingRow {
            label: qsTranslate("SettingsScreen", "Application Language")
            description: qsTranslate("SettingsScreen", "Choose display language for the app")
            AppComboBox {
                id: languageCombo
                objectName: "languageCombo"
                Layout.preferredWidth: Math.max(parent.width / 2, 320)
                Layout.minimumWidth: 320
                model: section.languageOptions
                textRole: "label"
                onModelChanged: section.syncLanguageSelection()
                Component.onCompleted: section.syncLanguageSelection()
                onActivated: index => {
                    const code = section.languageOptions[index].code
                    if (code !== section.normalizedAppLanguage())
                        AppSettings.appLanguage = code
                }
            }
        }

        SettingRow {
            objectName: "updatesRow"
            visible: section.updateChecker ? section.updateChecker.available === true : false
            label: qsTranslate("SettingsScreen", "Updates")
            description: qsTranslate("SettingsScreen", "Version %1").arg(section.appVersion)
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                AppButton {
                    objectName: "checkUpdatesButton"
                    readonly property bool checking: section.updateChecker ? section.updateChecker.checking === true : false
                    buttonType: AppButton.ButtonType.Secondary
                    text: checking ? qsTranslate("SettingsScreen", "Checking…") : qsTranslate("SettingsScreen", "Check for updates")
                    enabled: !checking
                    onClicked: {
                        updateStatus.text = ""
                        section.updateChecker.checkNow()
                    }
                }
                Text {
                    id: updateStatus
                    objectName: "updateStatus"
                    Layout.fillWidth: true
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.smallSize
                    color: Colors.textSecondary
                    wrapMode: Text.Wrap
                }
            }
        }

        SettingRow {
            label: qsTranslate("SettingsScreen", "Diagnostics")
            description: qsTranslate("SettingsScreen", "Export logs, crash records, a description of this computer and your settings to a folder you can send to support. Recordings, transcripts, summaries, your custom instructions and your custom vocabulary are never included.")
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                AppButton {
                    objectName: "exportDiagnosticsButton"
                    buttonType: AppButton.ButtonType.Secondary
                    text: qsTranslate("SettingsScreen", "Export diagnostics")
                    enabled: section.diagnosticsManager !== null
                    onClicked: {
                        const path = section.diagnosticsManager.exportDiagnostics()
                        if (path !== "")
                            section.diagnosticsManager.revealLastExport()
                    }
                }
                Text {
                    objectName: "lastExportPath"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: section.diagnosticsManager ? section.diagnosticsManager.lastExportPath : ""
                    elide: Text.ElideMiddle
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.smallSize
                    color: Colors.textSecondary
                }
            }
            Text {
                objectName: "gpuFallbackNote"
                Layout.fillWidth: true
                Layout.topMargin: 8
                visible: section.crashText !== ""
                text: section.crashText + " (" + (section.diagnosticsManager ? section.diagnosticsManager.cpuFallbackReason : "") + ")"
                font.family: Typography.fontFamily
                font.pixelSize: Typography.smallSize
                color: Colors.textSecondary
                wrapMode: Text.Wrap
            }
            AppButton {
                objectName: "fallbackTryAgainButton"
                visible: section.crashText !== ""
                buttonType: AppButton.ButtonType.Tertiary
                text: qsTranslate("SettingsScreen", "Try again")
                onClicked: section.diagnosticsManager.resetCpuFallback()
            }
        }

        SettingRow {
            label: qsTranslate("SettingsScreen", "Send crash reports automatically")
            description: section.offline ? section.offlineText
                                         : qsTranslate("SettingsScreen", "After the app stops unexpectedly, send a short report on the next launch: what the app was doing, the crash type and the stack trace. Never recordings, transcripts, summaries or chat.")
            Switch {
                objectName: "crashReportsSwitch"
                enabled: !section.offline
                // Offline mode shows off without overwriting the stored choice.
                checked: AppSettings.sendCrashReports && !section.offline
                onToggled: {
                    if (!section.offline && checked !== AppSettings.sendCrashReports)
                        AppSettings.sendCrashReports = checked
                }
            }
        }

        SettingRow {
            label: qsTranslate("SettingsScreen", "Send anonymous usage statistics")
            description: section.offline ? section.offlineText
                                         : qsTranslate("SettingsScreen", "Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer's memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.")
            Switch {
                objectName: "usageStatisticsSwitch"
                enabled: !section.offline
                checked: AppSettings.sendUsageStatistics && !section.offline
                onToggled: {
                    if (!section.offline && checked !== AppSettings.sendUsageStatistics)
                        AppSettings.sendUsageStatistics = checked
                }
            }
        }

        SettingRow {
            label: qsTranslate("SettingsScreen", "Identify individual speakers automatically")
            description: qsTranslate("SettingsScreen", "Split the other participants into Speaker 1, 2, … while each recording is transcribed. Runs on this computer; turn off to save CPU time on long recordings.")
            Switch {
                objectName: "autoDiarizeSwitch"
                checked: AppSettings.autoDiarize
                onToggled: {
                    if (checked !== AppSettings.autoDiarize)
                        AppSettings.autoDiarize = checked
                }
            }
        }
    }
}
