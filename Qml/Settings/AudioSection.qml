pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Havrel 1.0
import "../UIKit"

// Audio Settings: the microphone, the two levels, and whether both sources can be captured.
SettingsSection {
    id: section

    property AudioManager audioManager: null
    property MacAudioSetupManager macAudioSetupManager: null

    readonly property alias inputDeviceModel: inputDeviceModel
    readonly property string micStatus: macAudioSetupManager ? macAudioSetupManager.micPermissionStatus : "unknown"
    readonly property string screenStatus: macAudioSetupManager ? macAudioSetupManager.screenCapturePermission : "unknown"
    readonly property int mode: normalizedCaptureMode()
    readonly property bool micNeeded: mode === AppSettings.ScreenCaptureAndMic
    readonly property bool systemNeeded: mode === AppSettings.ScreenCaptureOnly || mode === AppSettings.ScreenCaptureAndMic
    readonly property string validationMessage: currentMacValidationMessage()
    // The output whose sound is recorded, by name; empty while there is none.
    property string systemOutputName: ""

    sectionTitle: qsTranslate("SettingsScreen", "Audio Settings")
    sectionIcon: "qrc:/Images/General/AudioSettings.svg"

    // MicOnly, stored by earlier versions, counts as both sources.
    function normalizedCaptureMode() {
        const stored = AppSettings.captureMode
        return stored === AppSettings.MicOnly ? AppSettings.ScreenCaptureAndMic : stored
    }

    function currentMacValidationMessage() {
        return validationFor(mode, micStatus, screenStatus, audioManager ? audioManager.macValidationError : "")
    }

    // The "Validation" row's message for a capture mode, the two permissions and the last
    // capture error; empty when there is nothing to say.
    function validationFor(captureMode, mic, screen, error) {
        const needsMic = captureMode === AppSettings.ScreenCaptureAndMic
        const needsSystem = captureMode === AppSettings.ScreenCaptureOnly || captureMode === AppSettings.ScreenCaptureAndMic
        if (needsMic && mic !== "authorized")
            return qsTranslate("SettingsScreen", "Recordings include a microphone, and none is available.")
        if (needsSystem && screen === "denied")
            return qsTranslate("SettingsScreen", "Capturing the sound of other apps is not possible. Check the sound settings.")
        if (error === "")
            return ""
        // An error left over from a recording in another mode no longer matters.
        const e = error.toLowerCase()
        if (!needsMic && e.includes("microphone mode requires"))
            return ""
        if (!needsSystem && (e.includes("screencapturekit") || e.includes("screen capture") || e.includes("system audio")))
            return ""
        return error
    }

    // Reads both device lists again and shows the saved microphone.
    function refreshDevices() {
        inputDeviceModel.update()
        outputDeviceModel.update()
        let name = ""
        for (let row = 0; row < outputDeviceModel.rowCount(); ++row) {
            if (outputDeviceModel.deviceId(row) === outputDeviceModel.defaultDeviceId)
                name = outputDeviceModel.deviceName(row)
        }
        systemOutputName = name
        syncMicrophone()
    }

    // The saved microphone; with none saved, or the saved one gone, the default input,
    // which is the one recorded from. Writes nothing.
    function syncMicrophone() {
        const rows = inputDeviceModel.rowCount()
        if (rows <= 0)
            return
        const saved = String(AppSettings.audioInDeviceId)
        let fallback = 0
        for (let row = 0; row < rows; ++row) {
            const id = inputDeviceModel.deviceId(row)
            if (saved !== "" && id === saved) {
                inputDeviceCombo.currentIndex = row
                return
            }
            if (id === inputDeviceModel.defaultDeviceId)
                fallback = row
        }
        inputDeviceCombo.currentIndex = fallback
    }

    function gainText(value) {
        return value.toFixed(2) + "x"
    }

    AudioDeviceModel {
        id: inputDeviceModel
        deviceMode: AudioDeviceModel.INPUT
    }

    AudioDeviceModel {
        id: outputDeviceModel
        deviceMode: AudioDeviceModel.OUTPUT
    }

    DesktopSettings {
        id: desktopSettings
    }

    Component.onCompleted: refreshDevices()

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 20

        SettingRow {
            label: qsTranslate("SettingsScreen", "Microphone")
            description: qsTranslate("SettingsScreen", "Input device for recording")
            AppComboBox {
                id: inputDeviceCombo
                objectName: "inputDeviceCombo"
                Layout.preferredWidth: Math.max(parent.width / 2, 320)
                Layout.minimumWidth: 320
                model: inputDeviceModel
                textRole: "deviceName"
                // With no microphone at all the chooser says so instead of staying blank.
                displayText: count > 0 ? currentText : qsTranslate("SettingsScreen", "No microphone found")
                onCountChanged: section.syncMicrophone()
                onActivated: index => AppSettings.audioInDeviceId = inputDeviceModel.deviceId(index)
            }
        }

        SettingRow {
            objectName: "micGainRow"
            visible: section.micNeeded
            label: qsTranslate("SettingsScreen", "Microphone Gain")
            description: qsTranslate("SettingsScreen", "Adjust microphone level before mixing")
            RowLayout {
                spacing: 10
                Slider {
                    objectName: "micGainSlider"
                    Layout.preferredWidth: 240
                    from: 0.0
                    to: 2.0
                    stepSize: 0.05
                    value: AppSettings.micGain
                    onMoved: AppSettings.micGain = value
                }
                Text {
                    objectName: "micGainText"
                    text: section.gainText(AppSettings.micGain)
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.bodySize
                    color: Colors.textSecondary
                }
            }
        }

        SettingRow {
            objectName: "systemGainRow"
            visible: section.systemNeeded
            label: qsTranslate("SettingsScreen", "System Audio Gain")
            description: qsTranslate("SettingsScreen", "Adjust system audio level before mixing")
            RowLayout {
                spacing: 10
                Slider {
                    objectName: "systemGainSlider"
                    Layout.preferredWidth: 240
                    from: 0.0
                    to: 2.0
                    stepSize: 0.05
                    value: AppSettings.systemAudioGain
                    onMoved: AppSettings.systemAudioGain = value
                }
                Text {
                    objectName: "systemGainText"
                    text: section.gainText(AppSettings.systemAudioGain)
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.bodySize
                    color: Colors.textSecondary
                }
            }
        }

        SettingRow {
            objectName: "validationRow"
            visible: section.validationMessage !== ""
            label: qsTranslate("SettingsScreen", "Validation")
            description: section.validationMessage
        }

        SettingRow {
            label: qsTranslate("SettingsScreen", "Setup Status")
            description: qsTranslate("SettingsScreen", "Required for system audio capture")

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8

                PermissionLine {
                    objectName: "micStatusLine"
                    status: section.micStatus
                    text: qsTranslate("SettingsScreen", "Microphone")
                    // A microphone needs no permission here: the state is whether one is there.
                    statusText: section.micStatus === "unknown" ? qsTranslate("SettingsScreen", "not checked yet")
                                                                : qsTranslate("SettingsScreen", "none found")
                }
                PermissionLine {
                    objectName: "systemStatusLine"
                    status: section.screenStatus
                    statusText: section.screenStatus === "unknown" ? qsTranslate("SettingsScreen", "not checked yet")
                                                                   : qsTranslate("SettingsScreen", "not available")
                    text: section.systemOutputName !== ""
                          ? qsTranslate("SettingsScreen", "System audio (%1)").arg(section.systemOutputName)
                          : qsTranslate("SettingsScreen", "System audio")
                }

                Flow {
                    Layout.fillWidth: true
                    spacing: 8
                    AppButton {
                        objectName: "recheckButton"
                        buttonType: AppButton.ButtonType.Secondary
                        text: qsTranslate("SettingsScreen", "Re-check")
                        onClicked: {
                            if (section.macAudioSetupManager)
                                section.macAudioSetupManager.recheckSetup()
                            section.refreshDevices()
                        }
                    }
                    AppButton {
                        objectName: "micSettingsButton"
                        visible: section.micStatus !== "authorized" && desktopSettings.canOpenSoundSettings
                        text: qsTranslate("SettingsScreen", "Open Sound Settings")
                        onClicked: desktopSettings.openSoundSettings()
                    }
                    AppButton {
                        objectName: "systemSettingsButton"
                        visible: section.screenStatus !== "authorized" && desktopSettings.canOpenSoundSettings
                        text: qsTranslate("SettingsScreen", "Open Sound Settings")
                        onClicked: desktopSettings.openSoundSettings()
                    }
                }

                // No settings program to open: what to open by hand.
                Text {
                    objectName: "soundSettingsHint"
                    visible: !desktopSettings.canOpenSoundSettings
                             && (section.micStatus !== "authorized" || section.screenStatus !== "authorized")
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: qsTranslate("DesktopSettings", "No sound settings program is installed. Open your desktop's sound settings or volume control and check the microphone there.")
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.bodySize
                    color: Colors.textSecondary
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 10
                    HelpText {
                        objectName: "micHelp"
                        visible: section.micNeeded && section.micStatus !== "authorized"
                        title: qsTranslate("SettingsScreen", "No mic captured")
                        body: qsTranslate("SettingsScreen", "Connect a microphone or switch one on in the sound settings, then click Re-check.")
                    }
                    HelpText {
                        objectName: "systemHelp"
                        visible: section.systemNeeded && section.screenStatus !== "authorized"
                        title: qsTranslate("SettingsScreen", "No system audio captured")
                        body: qsTranslate("SettingsScreen", "Check that an output device is active in the sound settings, then click Re-check.")
                    }
                }
            }
        }
    }

    component PermissionLine: RowLayout {
        id: line
        property string status: "unknown"
        property string text: ""
        // What the status means, said while it is not "authorized".
        property string statusText: ""
        spacing: 8
        Rectangle {
            Layout.preferredWidth: 10
            Layout.preferredHeight: 10
            radius: 5
            color: line.status === "authorized" ? Colors.success : Colors.error
        }
        Text {
            text: line.text
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            color: Colors.textPrimary
        }
        Text {
            objectName: "statusWord"
            visible: line.status !== "authorized"
            text: "(" + line.statusText + ")"
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            color: Colors.textSecondary
        }
    }

    component HelpText: ColumnLayout {
        id: help
        property string title: ""
        property string body: ""
        Layout.fillWidth: true
        spacing: 4
        Text {
            text: help.title
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            font.weight: Font.Bold
            color: Colors.errorLight
        }
        Text {
            Layout.fillWidth: true
            text: help.body
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            color: Colors.textSecondary
            wrapMode: Text.Wrap
        }
    }
}
