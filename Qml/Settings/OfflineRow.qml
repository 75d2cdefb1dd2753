import QtQuick
import QtQuick.Controls
import Havrel 1.0

// "Never connect to the internet": stands alone above the AI Models section.
SettingRow {
    label: qsTranslate("SettingsScreen", "Never connect to the internet")
    description: qsTranslate("SettingsScreen", "Tolvan then makes no connection on its own: no update checks, usage statistics, crash reports or notifications. Models download only when you start them, from the public model hub.")

    Switch {
        objectName: "offlineSwitch"
        checked: AppSettings.offlineMode
        onToggled: {
            if (checked !== AppSettings.offlineMode)
                AppSettings.offlineMode = checked
        }
    }
}
