import QtQuick
import QtTest
import Havrel

SettingsTestCase {
    id: tc
    name: "TranscriptionAndSummary"

    function init() {
        for (const key of ["AutoTranscribe", "TranscriptionLanguage", "TranscriptionVocabulary", "AutoSummarize",
                           "AutoSummarizeAsked", "SummaryPreset", "CustomSummaryPrompt", "AutoTitles"])
            fixture.removeRawSetting("General/" + key)
    }

    function test_defaults() {
        makePage()
        verify(find("autoTranscribeSwitch").checked)
        compare(find("spokenLanguageCombo").currentText, "Detect automatically")
        const vocabulary = find("vocabularyField")
        compare(vocabulary.text, "")
        compare(vocabulary.placeholderText, "e.g. Tolvan, Sigma, OKR")
        verify(find("autoSummarizeSwitch").checked)
        compare(find("presetCombo").currentText, "Meeting")
        verify(!find("customInstructionsRow").visible)
        verify(find("autoTitlesSwitch").checked)
        // Opening the page answers no question.
        verify(!AppSettings.autoSummarizeAsked)
        compare(fixture.rawSetting("General/AutoSummarizeAsked"), undefined)
    }

    // Values outside the lists show the first entry and stay stored until a pick.
    function test_storedValuesOutsideTheLists_data() {
        return [
            { tag: "language", key: "General/TranscriptionLanguage", value: "DE-de ", combo: "spokenLanguageCombo", shown: "Detect automatically" },
            { tag: "summary type", key: "General/SummaryPreset", value: "foo", combo: "presetCombo", shown: "Interview" }
        ]
    }
    function test_storedValuesOutsideTheLists(data) {
        fixture.setRawSetting(data.key, data.value)
        makePage()
        compare(find(data.combo).currentText, data.shown)
        compare(fixture.rawSetting(data.key), data.value)
    }

    function test_choosersWriteOnlyWhatIsPicked() {
        makePage()
        pick(find("spokenLanguageCombo"), "Deutsch")
        compare(AppSettings.transcriptionLanguage, "de")
        const preset = find("presetCombo")
        pick(preset, "Custom")
        compare(AppSettings.summaryPreset, "custom")
        tryVerify(() => find("customInstructionsRow").visible)
        pick(preset, "Lecture")
        compare(AppSettings.summaryPreset, "lecture")
        tryVerify(() => !find("customInstructionsRow").visible)
    }

    function test_switchesWriteThrough() {
        makePage()
        const summarize = find("autoSummarizeSwitch")
        click(summarize)
        verify(!AppSettings.autoSummarize)
        verify(AppSettings.autoSummarizeAsked)
        click(summarize)
        verify(AppSettings.autoSummarize)
        verify(AppSettings.autoSummarizeAsked)
        click(find("autoTranscribeSwitch"))
        verify(!AppSettings.autoTranscribe)
        click(find("autoTitlesSwitch"))
        verify(!AppSettings.autoTitles)
        // A change made elsewhere shows at once.
        AppSettings.autoTitles = true
        verify(find("autoTitlesSwitch").checked)
    }

    function test_typingIsSavedPerKeystrokeAndKeptLeavingByBack() {
        makePage()
        const field = find("vocabularyField")
        click(field)
        verify(field.activeFocus)
        compare(field.placeholderText, "")
        keyClick(Qt.Key_A)
        compare(AppSettings.transcriptionVocabulary, "a")
        keyClick(Qt.Key_Comma)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_B)
        compare(AppSettings.transcriptionVocabulary, "a, b")
        compare(fixture.rawSetting("General/TranscriptionVocabulary"), "a, b")
        // Back while the field still has the focus: the last character is kept.
        mouseClick(find("settingsBackButton"))
        destroyPage()
        compare(AppSettings.transcriptionVocabulary, "a, b")
        makePage()
        compare(find("vocabularyField").text, "a, b")
    }

    function test_placeholderComesBackWhenEmptyAndUnfocused() {
        makePage()
        const field = find("vocabularyField")
        click(field)
        compare(field.placeholderText, "")
        field.focus = false
        page.forceActiveFocus()
        compare(field.placeholderText, "e.g. Tolvan, Sigma, OKR")
    }

    function test_fieldsGrowAndTheWheelScrollsPast() {
        AppSettings.summaryPreset = "custom"
        makePage()
        const field = find("customPromptField")
        const before = field.height
        compare(before, 110)
        let text = ""
        for (let i = 0; i < 30; ++i)
            text += "Line " + i + "\n"
        AppSettings.customSummaryPrompt = text
        tryVerify(() => field.height > before + 200)
        // The wheel over the field scrolls the page, not the field.
        reveal(field)
        const f = flick()
        const y = f.contentY
        mouseWheel(field, field.width / 2, 20, 0, -360)
        tryVerify(() => f.contentY > y)
    }
}
