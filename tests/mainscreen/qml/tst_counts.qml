import QtQuick
import QtTest
import Havrel

// Counts are written as the interface language writes numbers, digits grouped.
WindowCase {
    name: "Counts"

    function init() {
        fixture.clear()
        AppSettings.onboardingCompleted = true
    }

    function cleanup() {
        testSupport.setLanguage("en")
        fixture.clear()
    }

    function test_libraryCountGrouped_data() {
        return [
            {tag: "en", language: "en", text: "2,000 items"},
            {tag: "de", language: "de", text: "2.000 Elemente"},
            {tag: "fr", language: "fr", text: "2\u202f000 éléments"},
            {tag: "ru", language: "ru", text: "2\u00a0000 элементов"}
        ]
    }

    function test_libraryCountGrouped(data) {
        verify(fixture.seed(2000))
        testSupport.setLanguage(data.language)
        makeWindow()
        tryCompare(window.mainProxyModel, "count", 2000)
        tryCompare(find("itemCount"), "text", data.text)
    }
}
