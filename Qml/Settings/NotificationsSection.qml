import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Havrel 1.0
import "../UIKit"

// Notifications: the ready notice, the service's two categories and the permission.
SettingsSection {
    id: section

    property var notificationManager: null

    readonly property bool offline: AppSettings.offlineMode
    readonly property string permission: notificationManager ? notificationManager.permission : "unknown"
    // The stored choices, not their offline display.
    readonly property bool anyCategoryOn: AppSettings.notifyProcessing || AppSettings.notifyTransactional
                                          || AppSettings.notifyMarketing
    readonly property string offlineText: qsTranslate("SettingsScreen", "Off while offline mode is on.")

    DesktopSettings {
        id: desktopSettings
    }

    sectionTitle: qsTranslate("SettingsScreen", "Notifications")
    sectionIcon: "qrc:/Images/General/Bell.svg"

    // A category changed by the user: stored, the main window's question answered, and
    // turning one on is when permission is asked.
    function applyCategory(name, on) {
        if (AppSettings[name] === on)
            return
        AppSettings[name] = on
        AppSettings.notificationsConsentAsked = true
        if (on && notificationManager)
            notificationManager.requestPermission()
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 20

        SettingRow {
            label: qsTranslate("SettingsScreen", "Transcript and summary ready")
            description: qsTranslate("SettingsScreen", "When a recording finishes processing while you're in another app. Click to open it.")
            Switch {
                objectName: "notifyProcessingSwitch"
                checked: AppSettings.notifyProcessing
                onToggled: section.applyCategory("notifyProcessing", checked)
            }
        }

        SettingRow {
            label: qsTranslate("SettingsScreen", "App and AI model notices")
            description: section.offline ? section.offlineText
                                         : qsTranslate("SettingsScreen", "Notices about Tolvan, such as new AI models for this computer.")
            Switch {
                objectName: "notifyTransactionalSwitch"
                enabled: !section.offline
                checked: AppSettings.notifyTransactional && !section.offline
                onToggled: {
                    if (!section.offline)
                        section.applyCategory("notifyTransactional", checked)
                }
            }
        }

        SettingRow {
            label: qsTranslate("SettingsScreen", "News and offers")
            description: section.offline ? section.offlineText
                                         : qsTranslate("SettingsScreen", "Occasional product news and discounts. Off unless you turn it on.")
            Switch {
                objectName: "notifyMarketingSwitch"
                enabled: !section.offline
                checked: AppSettings.notifyMarketing && !section.offline
                onToggled: {
                    if (!section.offline)
                        section.applyCategory("notifyMarketing", checked)
                }
            }
        }

        SettingRow {
            objectName: "permissionUnknownRow"
            visible: section.permission === "unknown" && section.anyCategoryOn
            label: qsTranslate("SettingsScreen", "Tolvan can't show notifications yet")
            description: qsTranslate("SettingsScreen", "No notification service answered. Until one runs, nothing appears on screen.")
            AppButton {
                objectName: "allowNotificationsButton"
                buttonType: AppButton.ButtonType.Secondary
                text: qsTranslate("SettingsScreen", "Allow notifications")
                onClicked: section.notificationManager.requestPermission()
            }
        }

        SettingRow {
            objectName: "permissionDeniedRow"
            visible: section.permission === "denied" && section.anyCategoryOn
            label: qsTranslate("SettingsScreen", "Notifications are turned off for Tolvan in the system settings")
            description: qsTranslate("SettingsScreen", "Only the system settings can turn them back on. Until then, notices still wait under the bell in the top bar.")
            AppButton {
                objectName: "openNotificationSettingsButton"
                visible: desktopSettings.canOpenNotificationSettings
                buttonType: AppButton.ButtonType.Secondary
                text: qsTranslate("SettingsScreen", "Open System Settings")
                onClicked: section.notificationManager.openSystemSettings()
            }
            // No settings program to open: what to open by hand.
            Text {
                objectName: "notificationSettingsHint"
                visible: !desktopSettings.canOpenNotificationSettings
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: qsTranslate("DesktopSettings", "No notification settings program is installed. Open your desktop's notification settings and allow notifications for Tolvan there.")
                font.family: Typography.fontFamily
                font.pixelSize: Typography.bodySize
                color: Colors.textSecondary
            }
        }
    }
}
