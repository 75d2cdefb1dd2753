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

    // The fonts that carry Devanagari hang its letters from a headline well below the
    // height of the Latin capitals, so text in it looks a size smaller than Latin text
    // of the same size. This is the factor that brings its letters to the capitals'
    // height, measured once in the fonts in use, four times larger, where whole pixels
    // tell the heights apart.
    readonly property real devanagariScale: {
        const letters = devanagariLetter.tightBoundingRect.height
        return letters > 0 ? Math.min(1.3, Math.max(1, latinCapital.tightBoundingRect.height / letters)) : 1
    }
    readonly property TextMetrics latinCapital: TextMetrics {
        font.family: fontFamily
        font.pixelSize: bodySize * 4
        text: "H"
    }
    readonly property TextMetrics devanagariLetter: TextMetrics {
        font.family: fontFamily
        font.pixelSize: bodySize * 4
        text: "\u0928"
    }
}
