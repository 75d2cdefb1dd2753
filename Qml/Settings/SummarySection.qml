import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Havrel 1.0
import "../UIKit"

// Summary: automatic summaries, the default type with its instructions, generated titles.
SettingsSection {
    id: section

    property var summaryManager: null
    // Fetched again in the new language after a switch (Qt.uiLanguage): the names are
    // translated.
    readonly property var presets: summaryManager && Qt.uiLanguage !== undefined ? summaryManager.presets() : []

    function presetIndex() {
        return Math.max(0, presets.findIndex(e => e.id === AppSettings.summaryPreset))
    }

    sectionTitle: qsTranslate("SettingsScreen", "Summary")
    sectionIcon: "qrc:/Images/General/Processing.svg"

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 20

        SettingRow {
            label: qsTranslate("SettingsScreen", "Write a summary automatically")
            description: qsTranslate("SettingsScreen", "Write a summary after each transcription. Turn off to get the transcript only; you can generate a summary later, for example after editing the transcript.")
            Switch {
                objectName: "autoSummarizeSwitch"
                checked: AppSettings.autoSummarize
                onToggled: {
                    if (checked === AppSettings.autoSummarize)
                        return
                    AppSettings.autoSummarize = checked
                    // A choice made here answers the main window's one-time question.
                    AppSettings.autoSummarizeAsked = true
                }
            }
        }

        SettingRow {
            label: qsTranslate("SettingsScreen", "Default summary type")
            description: qsTranslate("SettingsScreen", "How new summaries are written. Any recording can be summarized again with a different type from its summary panel.")
            AppComboBox {
                id: presetCombo
                objectName: "presetCombo"
                Layout.preferredWidth: Math.max(parent.width / 2, 320)
                model: section.presets
                textRole: "name"
                valueRole: "id"
                // An unknown stored type shows the first entry, as every chooser of the page
                // does; it stays stored (and summaries use "meeting") until a pick.
                Component.onCompleted: currentIndex = section.presetIndex()
                onModelChanged: currentIndex = section.presetIndex()
                onActivated: index => AppSettings.summaryPreset = section.presets[index].id
            }
        }

        SettingRow {
            objectName: "customInstructionsRow"
            visible: AppSettings.summaryPreset === "custom"
            label: qsTranslate("SettingsScreen", "Custom instructions")
            description: qsTranslate("SettingsScreen", "Tell the model what kind of notes to write, for example: \"List every customer request with who asked for it.\" The summary is written in the recording's language.")
            GrowingTextField {
                objectName: "customPromptField"
                minimumHeight: 110
                hint: qsTranslate("SettingsScreen", "Describe the notes you want…")
                storedText: AppSettings.customSummaryPrompt
                onEdited: text => AppSettings.customSummaryPrompt = text
            }
        }

        SettingRow {
            label: qsTranslate("SettingsScreen", "Name recordings automatically")
            description: qsTranslate("SettingsScreen", "Replace titles like \"Recording - 2026-10-02 14:30\" with a short title based on the summary. Titles you typed yourself are never changed.")
            Switch {
                objectName: "autoTitlesSwitch"
                checked: AppSettings.autoTitles
                onToggled: {
                    if (checked !== AppSettings.autoTitles)
                        AppSettings.autoTitles = checked
                }
            }
        }
    }
}
