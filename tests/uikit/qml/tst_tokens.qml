import QtQuick
import QtTest
import Havrel

TestCase {
    id: tc
    name: "Tokens"
    width: 400
    height: 200
    visible: true
    when: windowShown

    // A binding like the library's date column; it must follow a language switch.
    Text {
        id: boundDate
        text: Dates.day("2026-11-12T14:30:00")
    }

    function cleanup() {
        testSupport.setLanguage("en")
    }

    function test_colours_data() {
        return [
            { tag: "green", value: Colors.green, expected: "#16cf4a" },
            { tag: "blue is the style accent", value: Colors.blue, expected: "#166ccf" },
            { tag: "teal", value: Colors.teal, expected: "#0e7490" },
            { tag: "red", value: Colors.red, expected: "#d92d2d" },
            { tag: "textPrimary", value: Colors.textPrimary, expected: "#0e1111" },
            { tag: "destructiveHover", value: Colors.destructiveHover, expected: "#b91c1c" },
            { tag: "iconBackground", value: Colors.iconBackground, expected: "#e8ecfa" },
        ]
    }

    function test_colours(data) {
        compare(String(data.value), data.expected)
        compare(data.value.a, 1.0)
    }

    // #AARRGGBB: alpha first.
    function test_tints_data() {
        return [
            { tag: "greenBg tints #22C55E", value: Colors.greenBg, r: 0x22, g: 0xC5, b: 0x5E, a: 0x1A },
            { tag: "blueBg", value: Colors.blueBg, r: 0x16, g: 0x6C, b: 0xCF, a: 0x1A },
            { tag: "overlayDark is half black", value: Colors.overlayDark, r: 0, g: 0, b: 0, a: 0x80 },
            { tag: "shadowGreen", value: Colors.shadowGreen, r: 0x00, g: 0xC9, b: 0x50, a: 0x33 },
        ]
    }

    function test_tints(data) {
        fuzzyCompare(data.value.r * 255, data.r, 0.01)
        fuzzyCompare(data.value.g * 255, data.g, 0.01)
        fuzzyCompare(data.value.b * 255, data.b, 0.01)
        fuzzyCompare(data.value.a * 255, data.a, 0.01)
    }

    function test_readOnly() {
        let failed = false
        try {
            Colors.green = "red"
        } catch (e) {
            failed = true
        }
        verify(failed)
        compare(String(Colors.green), "#16cf4a")
    }

    function test_typography() {
        compare(Typography.fontFamily, Qt.application.font.family)
        verify(Typography.fontFamily !== "Segoe UI")
        compare(Typography.bodySize, 14)
        compare(Typography.captionSize, 12)
        compare(Typography.smallSize, 10)
        compare(Typography.subheadingSize, 18)
        compare(Typography.sectionHeadingSize, 20)
        compare(Typography.heroSize, 40)
        compare(Typography.heroWeight, Font.DemiBold)
        compare(Typography.bodyWeight, Font.Normal)
        compare(Typography.bodyLineHeight, 1.4)
        compare(Typography.heroLineHeight, 1.2)
    }

    function test_emptyDates_data() {
        return [
            { tag: "null", value: null },
            { tag: "undefined", value: undefined },
            { tag: "empty string", value: "" },
            { tag: "zero", value: 0 },
            { tag: "unparsable", value: "not a date" },
        ]
    }

    function test_emptyDates(data) {
        compare(Dates.day(data.value), "")
        compare(Dates.dayAndTime(data.value), "")
    }

    function test_languages_data() {
        const german = Qt.locale("de").toString(new Date(2026, 10, 12), "MMM")
        return [
            { tag: "en", lang: "en", day: "Nov 12, 2026", time: "Nov 12, 2026, 09:05" },
            { tag: "de", lang: "de", day: "12. " + german + " 2026", time: "12. " + german + " 2026, 09:05" },
            { tag: "fi", lang: "fi", day: "12.11.2026", time: "12.11.2026, 09:05" },
            { tag: "ja", lang: "ja", day: "2026年11月12日", time: "2026年11月12日, 09:05" },
        ]
    }

    function test_languages(data) {
        testSupport.setLanguage(data.lang)
        compare(Dates.day("2026-11-12T14:30:00"), data.day)
        // A date object and milliseconds since the epoch are taken alike.
        const morning = new Date(2026, 10, 12, 9, 5, 0)
        compare(Dates.dayAndTime(morning), data.time)
        compare(Dates.dayAndTime(morning.getTime()), data.time)
    }

    function test_germanMonthIsGerman() {
        testSupport.setLanguage("de")
        // December differs in spelling between English and German.
        verify(Dates.day(new Date(2026, 11, 3)).indexOf("Dez") >= 0, Dates.day(new Date(2026, 11, 3)))
    }

    function test_bindingFollowsLanguageSwitch() {
        compare(boundDate.text, "Nov 12, 2026")
        testSupport.setLanguage("fi")
        compare(boundDate.text, "12.11.2026")
        testSupport.setLanguage("en")
        compare(boundDate.text, "Nov 12, 2026")
    }
}
