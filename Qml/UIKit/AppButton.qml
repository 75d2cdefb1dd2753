pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Effects

// The push button of screens and dialogs. Colours follow the type and hover; a disabled
// button is drawn faded in its type's colours, so it does not look as if a click would act
// (as a disabled control it gets no hover or clicks).
Button {
    id: control

    enum ButtonType {
        Primary,
        Secondary,
        Tertiary,
        Dark
    }

    property int buttonType: AppButton.ButtonType.Primary
    property bool isFullWidth: false

    readonly property bool _hasShadow: buttonType === AppButton.ButtonType.Primary
                                       || buttonType === AppButton.ButtonType.Dark

    hoverEnabled: true
    opacity: enabled ? 1 : 0.4
    implicitHeight: 40
    implicitWidth: isFullWidth ? (parent ? parent.width : 0)
                               : contentItem.implicitWidth + leftPadding + rightPadding
    leftPadding: isFullWidth ? 24 : 32
    rightPadding: isFullWidth ? 24 : 32
    topPadding: isFullWidth ? 2 : 0
    bottomPadding: isFullWidth ? 2 : 0

    font.family: Typography.fontFamily
    font.pixelSize: Typography.bodySize
    font.weight: Typography.bodyWeight

    contentItem: Text {
        text: control.text
        font: control.font
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // A button held narrower than its label (a long folder name) cuts the label; less
        // than a pixel short is a layout's rounding, and the whole label still shows.
        elide: width < implicitWidth - 1 ? Text.ElideRight : Text.ElideNone
        color: {
            switch (control.buttonType) {
            case AppButton.ButtonType.Secondary:
                return Colors.textSecondary
            case AppButton.ButtonType.Tertiary:
                return control.hovered ? Colors.textPrimary : Colors.textSecondary
            default:
                return Colors.white
            }
        }
    }

    background: Rectangle {
        implicitWidth: 100
        implicitHeight: 40
        radius: 8
        color: {
            switch (control.buttonType) {
            case AppButton.ButtonType.Secondary:
                return Colors.white
            case AppButton.ButtonType.Tertiary:
                return "transparent"
            case AppButton.ButtonType.Dark:
                return Colors.backgroundDark
            default:
                return Colors.green
            }
        }
        border.width: control.buttonType === AppButton.ButtonType.Secondary ? 1 : 0
        border.color: control.buttonType !== AppButton.ButtonType.Secondary
                      ? "transparent"
                      : control.hovered ? Colors.green : Colors.border

        layer.enabled: control.hovered && control._hasShadow && GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: MultiEffect {
            shadowEnabled: true
            shadowColor: control.buttonType === AppButton.ButtonType.Dark ? Colors.shadowDark
                                                                           : Colors.shadowGreen
            shadowBlur: 0.3
            shadowVerticalOffset: 4
            shadowHorizontalOffset: 0
        }
        PlainShadow {
            active: control.hovered && control._hasShadow
            radius: 8
            color: control.buttonType === AppButton.ButtonType.Dark ? Colors.shadowDark : Colors.shadowGreen
            verticalOffset: 4
        }
    }
}
