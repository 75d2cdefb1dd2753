import QtQuick
import QtQuick.Layouts
import Havrel
import "UIKit"

// The onboarding overlay. It ends itself: its actions mark the onboarding completed.
Rectangle {
    id: onboarding

    signal finished()
    signal skipped()

    color: Colors.white

    // The backdrop takes every click.
    MouseArea {
        anchors.fill: parent
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 80, 560)
        spacing: 16

        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Welcome to Tolvan")
            font.family: Typography.fontFamily
            font.pixelSize: 24
            font.weight: Font.DemiBold
            color: Colors.textPrimary
        }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Record meetings and voice notes. Tolvan transcribes and summarizes them on this computer.")
            font.family: Typography.fontFamily
            font.pixelSize: Typography.bodySize
            color: Colors.textSecondary
        }
        AppButton {
            objectName: "onboardingFinishButton"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Get Started")
            onClicked: {
                AppSettings.onboardingCompleted = true
                onboarding.finished()
            }
        }
    }
}
