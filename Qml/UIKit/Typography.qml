pragma Singleton
import QtQuick

QtObject {
    // Never name a family the platform lacks: the font system would scan every installed
    // family for an alias and fall back to the default anyway. On Linux this is the
    // fontconfig default that the application font already carries.
    readonly property string fontFamily: Qt.platform.os === "windows" ? "Segoe UI"
                                                                      : Application.font.family

    readonly property int heroSize: 40
    readonly property int heroWeight: Font.DemiBold
    readonly property real heroLineHeight: 1.2

    readonly property int sectionHeadingSize: 20
    readonly property int sectionHeadingWeight: Font.DemiBold
    readonly property real sectionHeadingLineHeight: 1.4

    readonly property int subheadingSize: 18
    readonly property int subheadingWeight: Font.DemiBold

    readonly property int bodySize: 14
    readonly property int bodyWeight: Font.Normal
    readonly property real bodyLineHeight: 1.4

    readonly property int captionSize: 12
    readonly property int captionWeight: Font.Normal
    readonly property real captionLineHeight: 1.4

    readonly property int smallSize: 10
}
