import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Havrel 1.0
import "../UIKit"

// Transcription: automatic start, spoken language and vocabulary.
SettingsSection {
    id: section

    property var transcriptionManager: null
    // Fetched again in the new language after a switch (Qt.uiLanguage): "Detect
    // automatically" is translated.
    readonly property var languages: transcriptionManager && Qt.uiLanguage !== undefined
                                     ? transcriptionManager.spokenLanguages() : []

    function languageIndex() {
        return Math.max(0, languages.findIndex(e => e.code === AppSettings.transcriptionLanguage))
    }

    sectionTitle: qsTranslate("SettingsScreen", "Transcription")
    sectionIcon: "qrc:/Images/General/SpeechModel.svg"

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 20

        SettingRow {
            label: qsTranslate("SettingsScreen", "Transcribe new recordings automatically")
            description: qsTranslate("SettingsScreen", "Start transcription as soon as a recording is saved or a file is added. Turn off to choose the model and processing device for each recording first.")
            Switch {
                objectName: "autoTranscribeSwitch"
                checked: AppSettings.autoTranscribe
                onToggled: {
                    if (checked !== AppSettings.autoTranscribe)
                        AppSettings.autoTranscribe = checked
                }
            }
        }

        SettingRow {
            label: qsTranslate("SettingsScreen", "Spoken language")
            description: qsTranslate("SettingsScreen", "Detected from the speech by default. Choose a language if your recordings are always in it, or if detection picked the wrong one.")
            AppComboBox {
                objectName: "spokenLanguageCombo"
                Layout.preferredWidth: Math.max(parent.width / 2, 320)
                model: section.languages
                textRole: "name"
                valueRole: "code"
                Component.onCompleted: currentIndex = section.languageIndex()
                onModelChanged: currentIndex = section.languageIndex()
                onActivated: index => AppSettings.transcriptionLanguage = section.languages[index].code
            }
        }

        SettingRow {
            label: qsTranslate("SettingsScreen", "Custom vocabulary")
            description: qsTranslate("SettingsScreen", "Names, product terms and acronyms the transcription should spell your way, separated by commas or one per line. Applies to new transcriptions and re-transcriptions.")
            GrowingTextField {
                objectName: "vocabularyField"
                minimumHeight: 72
                hint: qsTranslate("SettingsScreen", "e.g. Tolvan, Sigma, OKR")
                storedText: AppSettings.transcriptionVocabulary
                onEdited: text => AppSettings.transcriptionVocabulary = text
            }
        }
    }
}
