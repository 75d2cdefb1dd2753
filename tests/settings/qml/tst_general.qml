import QtQuick
import QtTest
import Havrel

SettingsTestCase {
    id: tc
    name: "General"

    function init() {
        for (const key of ["AppLanguage", "OfflineMode", "SendCrashReports", "SendUsageStatistics", "AutoDiarize"])
            fixture.removeRawSetting("General/" + key)
        fixture.setLanguage("en")
    }

    function test_languageSelection_data() {
        return [
            { tag: "nothing stored", stored: undefined, shown: "System default" },
            { tag: "upper case with blanks and hyphen", stored: " DE ", shown: "German" },
            { tag: "regional code", stored: "pt-BR", shown: "System default" },
            { tag: "no translations", stored: "tr", shown: "System default" },
            { tag: "norwegian", stored: "NB", shown: "Norwegian" }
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

    // Two tiny translations: the list is relabelled and keeps the choice.
    function test_relabelledAndStillSelected() {
        makePage()
        const combo = find("languageCombo")
        pick(combo, "German")
        compare(AppSettings.appLanguage, "de")
        fixture.setLanguage("de")
        tryCompare(combo, "currentText", "Deutsch")
        pick(combo, "French")
        compare(AppSettings.appLanguage, "fr")
        fixture.setLanguage("fr")
        tryCompare(combo, "currentText", "Français")
        compare(combo.textAt(2), "German")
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

    function test_updateOutcomes_data() {
        return [
            { tag: "failed", outcome: "failed", text: "Could not reach the server. Check your connection and try again." },
            { tag: "unknown", outcome: "unknown", text: "No update information is available right now." },
            { tag: "updater", outcome: "updater", text: "" }
        ]
    }
    function test_updateOutcomes(data) {
        makePage()
        const button = find("checkUpdatesButton")
        const status = find("updateStatus")
        status.text = "old"
        updates.outcome = data.outcome
        click(button)
        compare(status.text, "")
        compare(button.text, "Checking...")
        verify(!button.enabled)
        updates.finish()
        compare(status.text, data.text)
        compare(updates.checks, 1)
    }

    function test_updatesHiddenWithoutService() {
        makePage()
        verify(find("updatesRow").visible)
        updates.available = false
        verify(!find("updatesRow").visible)
    }

    function test_diagnosticsExport() {
        makePage()
        const button = find("exportDiagnosticsButton")
        click(button)
        compare(diagnostics.reveals, 0)
        verify(!find("lastExportPath").visible)
        diagnostics.nextExport = fixture.home + "/diagnostics/tolvan-diagnostics-x.zip"
        click(button)
        compare(diagnostics.reveals, 1)
        compare(find("lastExportPath").text, diagnostics.nextExport)
    }

    function test_autoDiarize() {
        makePage()
        click(find("autoDiarizeSwitch"))
        verify(!AppSettings.autoDiarize)
        compare(fixture.rawSetting("General/AutoDiarize"), false)
    }

    Component { id: signalSpy; SignalSpy {} }
}
