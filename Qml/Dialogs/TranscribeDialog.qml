pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Havrel
import "../UIKit"

// In front of every hand-started pass: speech model, processing device, spoken language.
// The model and the language hold for this pass only; the device is the global setting and
// is written at once.
Dialog {
    id: dialog
    objectName: "transcribeDialog"

    property var modelSetupManager: null
    property var diagnosticsManager: null
    property var transcriptionManager: null
    // A transcript is on screen: the pass replaces it.
    property bool hasTranscript: false
    // The speech model chosen in the dialog.
    property string modelId: ""

    // Both lists are read again in the new language after a switch (Qt.uiLanguage).
    readonly property var variants: modelSetupManager && Qt.uiLanguage !== undefined ? modelSetupManager.whisperVariants : []
    readonly property var languages: transcriptionManager && Qt.uiLanguage !== undefined
                                     ? transcriptionManager.spokenLanguages() : []
    // Read while the dialog shows: the list asks for the GPUs, which loads their drivers.
    readonly property var devices: diagnosticsManager && visible ? diagnosticsManager.computeDevices : []
    readonly property string hintText: {
        if (diagnosticsManager && diagnosticsManager.disabledBackend.length > 0)
            return qsTr("A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.")
        if (!AppSettings.autoSummarize)
            return qsTr("No summary is written. You can generate one afterwards.")
        return ""
    }

    // The chosen variant and language code ("auto" when the list has no value).
    signal transcribeRequested(var variant, string language)

    modal: true
    anchors.centerIn: parent
    width: 460
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    function selectedVariant() {
        for (let i = 0; i < variants.length; ++i) {
            if (variants[i].id === modelId)
                return variants[i]
        }
        return null
    }

    function deviceLabel(d) {
        if (d.id === "auto")
            return d.name ? qsTr("Automatic (%1)").arg(d.name) : qsTr("Automatic")
        if (d.id === "cpu")
            return qsTr("CPU")
        return d.unavailable ? qsTr("GPU (%1) — stopped after a crash").arg(d.name) : qsTr("GPU (%1)").arg(d.name)
    }

    // The model starts from the transcript's own model (the one selected in Settings for a
    // first pass); a suspect transcript starts from the recommended model when it ranks higher.
    function prepare(transcriptModelId, suspect) {
        let id = transcriptModelId.length > 0 ? transcriptModelId
                                              : (modelSetupManager ? modelSetupManager.selectedWhisperId : "")
        if (suspect && modelSetupManager) {
            const recommended = modelSetupManager.recommendedWhisperId()
            if (recommended.length > 0 && modelSetupManager.whisperRank(recommended) > modelSetupManager.whisperRank(id))
                id = recommended
        }
        modelId = id
        transcribeDeviceCombo.sync()
        transcribeLanguageCombo.sync()
    }

    function transcribe() {
        const variant = selectedVariant()
        close()
        if (!variant)
            return
        const value = transcribeLanguageCombo.currentValue
        transcribeRequested(variant, value !== undefined && value !== null && String(value).length > 0
                                     ? String(value) : "auto")
    }

    Overlay.modal: Rectangle {
        color: Colors.overlayDark
    }

    background: Rectangle {
        color: Colors.white
        radius: 16
        border.width: 1
        border.color: Colors.borderLight
    }

    component Caption: Text {
        Layout.topMargin: 16
        font.family: Typography.fontFamily
        font.pixelSize: Typography.captionSize
        font.weight: Font.DemiBold
        color: Colors.textSecondary
    }

    contentItem: ColumnLayout {
        spacing: 0

        Text {
            objectName: "transcribeTitle"
            Layout.fillWidth: true
            Layout.topMargin: 20
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            text: dialog.hasTranscript ? qsTr("Transcribe again") : qsTr("Transcribe")
            font.family: Typography.fontFamily
            font.pixelSize: Typography.subheadingSize
            font.weight: Font.DemiBold
            color: Colors.textPrimary
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            spacing: 6

            Caption {
                text: qsTr("Speech-to-Text Model")
            }

            Repeater {
                objectName: "variantRepeater"
                model: dialog.variants
                delegate: Rectangle {
                    id: variantRow
                    required property var modelData
                    readonly property bool chosen: modelData.id === dialog.modelId
                    objectName: "variantRow_" + modelData.id
                    Layout.fillWidth: true
                    implicitHeight: variantContent.implicitHeight + 16
                    radius: 8
                    color: chosen ? Colors.iconBackground : "transparent"
                    border.width: 1
                    border.color: chosen ? Colors.blue : Colors.border

                    RowLayout {
                        id: variantContent
                        anchors.fill: parent
                        anchors.leftMargin: 12
                        anchors.rightMargin: 12
                        anchors.topMargin: 8
                        anchors.bottomMargin: 8
                        spacing: 8
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Text {
                                Layout.fillWidth: true
                                text: variantRow.modelData.name
                                textFormat: Text.PlainText
                                font.family: Typography.fontFamily
                                font.pixelSize: Typography.bodySize
                                font.weight: variantRow.chosen ? Font.DemiBold : Font.Normal
                                color: Colors.textPrimary
                            }
                            Text {
                                Layout.fillWidth: true
                                text: variantRow.modelData.description ?? ""
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.family: Typography.fontFamily
                                font.pixelSize: Typography.captionSize
                                color: Colors.textSecondary
                            }
                        }
                        Text {
                            objectName: "variantState"
                            text: variantRow.modelData.installed ? qsTr("Installed")
                                  : variantRow.modelData.sizeMB > 0 ? qsTr("%1 MB download").arg(Number(variantRow.modelData.sizeMB).toLocaleString(Qt.locale(), "f", 0))
                                  : qsTranslate("SettingsScreen", "Not installed")
                            font.family: Typography.fontFamily
                            font.pixelSize: Typography.captionSize
                            color: Colors.textSecondary
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: dialog.modelId = variantRow.modelData.id
                    }
                }
            }

            Caption {
                text: qsTr("Processing device")
            }

            AppComboBox {
                id: transcribeDeviceCombo
                objectName: "transcribeDeviceCombo"
                Layout.fillWidth: true
                model: dialog.devices.map(d => ({ id: d.id, label: dialog.deviceLabel(d) }))
                textRole: "label"
                valueRole: "id"
                function sync() {
                    const i = indexOfValue(AppSettings.computeDevice)
                    currentIndex = i >= 0 ? i : (count > 0 ? 0 : -1)
                }
                onModelChanged: sync()
                onActivated: AppSettings.computeDevice = currentValue
            }

            Caption {
                text: qsTr("Spoken language")
            }

            AppComboBox {
                id: transcribeLanguageCombo
                objectName: "transcribeLanguageCombo"
                Layout.fillWidth: true
                model: dialog.languages
                textRole: "name"
                valueRole: "code"
                function sync() {
                    const i = indexOfValue(AppSettings.transcriptionLanguage)
                    currentIndex = i >= 0 ? i : (count > 0 ? 0 : -1)
                }
            }

            Text {
                objectName: "transcribeHint"
                Layout.fillWidth: true
                Layout.topMargin: 16
                visible: text.length > 0
                text: dialog.hintText
                wrapMode: Text.Wrap
                font.family: Typography.fontFamily
                font.pixelSize: Typography.captionSize
                color: Colors.textSecondary
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 20
            spacing: 12
            AppButton {
                objectName: "transcribeCancelButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: qsTr("Cancel")
                buttonType: AppButton.ButtonType.Secondary
                onClicked: dialog.close()
            }
            AppButton {
                objectName: "transcribeConfirmButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: qsTr("Transcribe")
                enabled: dialog.selectedVariant() !== null
                buttonType: AppButton.ButtonType.Primary
                onClicked: dialog.transcribe()
            }
        }
    }
}
