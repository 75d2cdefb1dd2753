import QtQuick
import QtTest
import Havrel

SettingsTestCase {
    id: tc
    name: "General"

    function init() {
        for (const key of ["AppLanguage", "OfflineMode", "SendCrashReports", "SendUsageStatistics", "AutoDiarize",
                           "TranscriptionLanguage", "SummaryPreset"])
            fixture.removeRawSetting("General/" + key)
        testSupport.setLanguage("en")
    }

    function test_languageSelection_data() {
        return [
            { tag: "nothing stored", stored: undefined, shown: "System default" },
            { tag: "upper case with blanks and hyphen", stored: " DE ", shown: "Deutsch" },
            { tag: "regional code", stored: "pt-BR", shown: "System default" },
            { tag: "no translations", stored: "tr", shown: "System default" },
            { tag: "norwegian", stored: "NB", shown: "Norsk bokmål" }
        ]
    }
    function test_languageSelection(data) {
        if (data.stored !== undefined)
            fixture.setRawSetting("General/AppLanguage", data.stored)
        makePage()
        compare(find("languageCombo").currentText, data.shown)
        if (data.stored !== undefined)
            compare(fixture.rawSetting("General/AppLanguage"), data.stored)
    }

    function test_pickingTheLanguageInEffectWritesNothing() {
        makePage()
        const spy = signalSpy.createObject(tc, { target: AppSettings, signalName: "appLanguageChanged" })
        pick(find("languageCombo"), "System default")
        compare(spy.count, 0)
        compare(fixture.rawSetting("General/AppLanguage"), undefined)
    }

    // Every spoken language's own name is drawn in letters, not empty boxes: Hindi needs a
    // font with Devanagari, Japanese, Korean and Chinese the CJK one, Russian and Ukrainian
    // one with Cyrillic. (Amharic, in no language list and no installed font, shows the
    // check sees boxes.)
    function test_spokenLanguageNamesHaveGlyphs() {
        makePage()
        const spoken = find("spokenLanguageCombo")
        verify(spoken.count > 20)
        const names = Array.from({ length: spoken.count }, (_, i) => spoken.textAt(i))
        verify(names.includes("\u0939\u093f\u0928\u094d\u0926\u0940"), names.join(", "))
        for (const name of names)
            compare(fixture.missingGlyphs(name, spoken.font), 0, name)
        compare(fixture.missingGlyphs("\u12a0\u121b\u122d\u129b", spoken.font), 4)
    }

    // Hindi's letters stand as tall as the capitals of the names around it, in the list
    // and once chosen: the fonts that carry Devanagari draw it a size smaller.
    function test_hindiAtTheSizeOfTheOtherNames() {
        makePage()
        const spoken = find("spokenLanguageCombo")
        const hindi = "\u0939\u093f\u0928\u094d\u0926\u0940"
        const metrics = Qt.createQmlObject("import QtQuick; TextMetrics {}", tc)
        // Measured four times larger, where whole pixels tell the heights apart.
        const letterHeight = (font, letter) => {
            metrics.font = font
            metrics.font.pixelSize = font.pixelSize * 4
            metrics.text = letter
            return metrics.tightBoundingRect.height
        }
        reveal(spoken)
        mouseClick(spoken)
        tryVerify(() => spoken.popup.opened)
        const list = spoken.popup.contentItem
        const rowFont = name => {
            for (let i = 0; i < spoken.count; ++i) {
                if (spoken.textAt(i) === name) {
                    list.positionViewAtIndex(i, ListView.Contain)
                    wait(0)
                    return list.itemAtIndex(i).contentItem.font
                }
            }
            fail("no entry " + name)
        }
        const capitals = letterHeight(rowFont("Deutsch"), "H")
        const hindiFont = rowFont(hindi)
        verify(Math.abs(letterHeight(hindiFont, "\u0928") - capitals) <= capitals * 0.06,
               letterHeight(hindiFont, "\u0928") + " against " + capitals)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !spoken.popup.visible)

        pick(spoken, hindi)
        compare(spoken.currentText, hindi)
        compare(spoken.font.pixelSize, hindiFont.pixelSize)
        pick(spoken, "Deutsch")
        compare(spoken.font.pixelSize, Typography.bodySize)
        metrics.destroy()
    }

    // A switch relabels the page at once and every chooser keeps its choice: the
    // languages keep their own names; the spoken-language, summary-type and speech
    // model lists are read again in the new language.
    function test_switchRelabelsTheChoosers() {
        fixture.setRawSetting("General/SummaryPreset", "lecture")
        makePage()
        const combo = find("languageCombo")
        const spoken = find("spokenLanguageCombo")
        const preset = find("presetCombo")
        const names = ["System default", "English", "Deutsch", "Français", "Español", "Português (Brasil)", "Русский",
                       "Nederlands", "Svenska", "Dansk", "Norsk bokmål", "Suomi", "Polski", "Italiano", "日本語", "한국어"]
        const shown = () => Array.from({ length: combo.count }, (_, i) => combo.textAt(i))
        const description = () => {
            const tile = findChild(page, "whisperTile_whisper_model")
            return tile ? findChild(tile, "tileDescription")?.text : undefined
        }
        compare(shown(), names)
        compare(spoken.currentText, "Detect automatically")
        compare(preset.currentText, "Lecture")
        compare(description(), "Fastest. Works well on any machine.")

        pick(combo, "Deutsch")
        compare(AppSettings.appLanguage, "de")
        testSupport.setLanguage("de")
        tryCompare(combo, "currentText", "Deutsch")
        compare(shown(), ["Systemstandard"].concat(names.slice(1)))
        tryCompare(spoken, "currentText", "Automatisch erkennen")
        compare(spoken.textAt(2), "Deutsch")
        tryCompare(preset, "currentText", "Vorlesung")
        tryVerify(() => description() === "Am schnellsten. Läuft auf jedem Rechner gut.")

        pick(combo, "Français")
        compare(AppSettings.appLanguage, "fr")
        testSupport.setLanguage("fr")
        tryCompare(combo, "currentText", "Français")
        compare(combo.textAt(0), "Langue du système")
        tryCompare(spoken, "currentText", "Detect automatically")
        tryCompare(preset, "currentText", "Lecture")
        tryVerify(() => description() === "Fastest. Works well on any machine.")
        compare(AppSettings.summaryPreset, "lecture")
        compare(AppSettings.transcriptionLanguage, "auto")
    }

    function test_offlineOverridesWithoutOverwriting() {
        makePage()
        const crash = find("crashReportsSwitch")
        const usage = find("usageStatisticsSwitch")
        click(usage)
        verify(!AppSettings.sendUsageStatistics)
        click(find("offlineSwitch"))
        verify(AppSettings.offlineMode)
        for (const s of [crash, usage]) {
            verify(!s.enabled)
            verify(!s.checked)
        }
        verify(AppSettings.sendCrashReports)
        compare(fixture.rawSetting("General/SendCrashReports"), undefined)
        click(find("offlineSwitch"))
        verify(!AppSettings.offlineMode)
        verify(crash.enabled && crash.checked)
        verify(usage.enabled && !usage.checked)
        verify(!AppSettings.sendUsageStatistics)
    }

    // The service's answer to "Check for Updates"; with a feed address the update kit
    // reads the feed and tells the user itself.
    function test_updateOutcomes_data() {
        return [
            { tag: "failed", outcome: "failed", text: "Could not reach the server. Check your connection and try again.", dialogs: 0 },
            { tag: "unknown", outcome: "unknown", text: "No update information is available right now.", dialogs: 0 },
            { tag: "updater", outcome: "updater", text: "", dialogs: 1 }
        ]
    }
    function test_updateOutcomes(data) {
        makePage()
        const button = find("checkUpdatesButton")
        const status = find("updateStatus")
        status.text = "old"
        fixture.setUpdateStatus(data.outcome)
        const dialogs = fixture.updateDialogs
        click(button)
        compare(status.text, "")
        compare(button.text, "Checking…")
        verify(!button.enabled)
        tryVerify(() => button.enabled, 10000)
        compare(status.text, data.text)
        tryVerify(() => fixture.updateDialogs === dialogs + data.dialogs, 10000)
    }

    function test_updatesHiddenWithoutService() {
        makePage()
        verify(find("updatesRow").visible)
        makePage({ updateChecker: fixture.updatesWithoutService() })
        verify(!find("updatesRow").visible)
    }

    // The bundle is made and its path shown; when it cannot be made nothing is shown.
    function test_diagnosticsExport() {
        makePage()
        const button = find("exportDiagnosticsButton")
        verify(fixture.blockDiagnosticsFolder(true))
        click(button)
        verify(!find("lastExportPath").visible)
        verify(fixture.blockDiagnosticsFolder(false))
        click(button)
        const path = find("lastExportPath").text
        verify(path.startsWith(fixture.home), path)
        verify(path.endsWith(".zip"), path)
        verify(fixture.fileExists(path))
        verify(find("lastExportPath").visible)
    }

    function test_autoDiarize() {
        makePage()
        click(find("autoDiarizeSwitch"))
        verify(!AppSettings.autoDiarize)
        compare(fixture.rawSetting("General/AutoDiarize"), false)
    }

    Component { id: signalSpy; SignalSpy {} }
}
