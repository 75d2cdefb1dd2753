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

    // The order of each shipped catalogue's pattern; "MMM" stands for the language's own
    // short month name.
    function test_languages_data() {
        const order = {
            en: "MMM 12, 2026", de: "12. Nov. 2026", da: "12. MMM 2026", nb: "12. MMM 2026",
            es: "12 MMM 2026", fr: "12 MMM 2026", it: "12 MMM 2026", nl: "12 MMM 2026",
            pl: "12 MMM 2026", pt: "12 MMM 2026", ru: "12 MMM 2026", sv: "12 MMM 2026",
            fi: "12.11.2026", ja: "2026年11月12日", ko: "2026년 11월 12일"
        }
        return Object.keys(order).map(lang => {
            const day = order[lang].replace("MMM", Qt.locale(lang).toString(new Date(2026, 10, 12), "MMM"))
            return { tag: lang, lang: lang, day: day, time: day + ", 09:05" }
        })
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
        compare(Dates.day(new Date(2026, 11, 14)), "14. Dez. 2026")
    }

    function test_bindingFollowsLanguageSwitch() {
        compare(boundDate.text, "Nov 12, 2026")
        testSupport.setLanguage("fi")
        compare(boundDate.text, "12.11.2026")
        testSupport.setLanguage("en")
        compare(boundDate.text, "Nov 12, 2026")
    }
}
