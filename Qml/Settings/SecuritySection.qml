import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Havrel 1.0
import "../UIKit"

// Security: database encryption, applied by the next start.
SettingsSection {
    id: section

    property bool canRestart: true

    sectionTitle: qsTranslate("SettingsScreen", "Security")
    sectionIcon: "qrc:/Images/General/Settings.svg"

    ColumnLayout {
        Layout.fillWidth: true

        SettingRow {
            label: qsTranslate("SettingsScreen", "Full Database Encryption")
            description: qsTranslate("SettingsScreen", "Encrypts your recordings database with AES-256. A unique key is generated and stored securely in your system keyring. You may see a system prompt asking for keyring access — this is expected. Changes take effect after restarting Tolvan.")
            RowLayout {
                Layout.topMargin: 8
                spacing: 12
                Switch {
                    id: encryptionSwitch
                    objectName: "encryptionSwitch"
                    checked: AppSettings.dbEncryptionEnabled
                    onToggled: {
                        if (checked === AppSettings.dbEncryptionEnabled)
                            return
                        AppSettings.dbEncryptionEnabled = checked
                        restartBanner.visible = true
                    }
                }
                Text {
                    objectName: "encryptionStatus"
                    text: encryptionSwitch.checked ? qsTranslate("SettingsScreen", "Enabled") : qsTranslate("SettingsScreen", "Disabled")
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.bodySize
                    color: encryptionSwitch.checked ? Colors.success : Colors.textSecondary
                }
            }
        }

        RestartBanner {
            id: restartBanner
            objectName: "restartBanner"
            // Shown from the first change for the rest of the run, also when turned back.
            visible: false
            message: qsTranslate("SettingsScreen", "Restart Tolvan to apply the encryption change.")
            canRestart: section.canRestart
            onRestartRequested: AppSettings.restartApp()
        }
    }
}
