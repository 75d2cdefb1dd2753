import QtQuick
import QtTest
import Havrel

SettingsTestCase {
    id: tc
    name: "AudioSettings"

    function init() {
        fixture.removeRawSetting("AudioDevices/AudioInDeviceId")
        fixture.removeRawSetting("AudioDevices/CaptureMode")
        AppSettings.micGain = 1.0
        AppSettings.systemAudioGain = 1.0
    }

    function initTestCase() {
        if (!fixture.pulseRunning)
            skip("no PulseAudio server")
    }

    function combo() {
        return find("inputDeviceCombo")
    }

    // Nothing saved, or the saved source gone: the default source shows, nothing is written.
    function test_defaultPreselected_data() {
        return [
            { tag: "nothing saved", saved: "" },
            { tag: "saved source gone", saved: "usb_mic_unplugged" }
        ]
    }
    function test_defaultPreselected(data) {
        fixture.addSource("aaa_extra_mic", "Extra")
        if (data.saved !== "")
            fixture.setRawSetting("AudioDevices/AudioInDeviceId", data.saved)
        makePage()
        const model = page.inputDeviceModel
        verify(model.rowCount() >= 2)
        compare(model.deviceId(combo().currentIndex), model.defaultDeviceId)
        compare(String(AppSettings.audioInDeviceId), data.saved)
    }

    function test_sourceAddedAppearsOnRecheck() {
        makePage()
        const before = combo().count
        verify(fixture.addSource("late_mic_" + before, "Late-Microphone"))
        compare(combo().count, before)
        click(find("recheckButton"))
        tryCompare(combo(), "count", before + 1)
        pick(combo(), "Late-Microphone")
        compare(String(AppSettings.audioInDeviceId), "late_mic_" + before)
        // A new page shows the saved choice.
        makePage()
        compare(combo().currentText, "Late-Microphone")
    }

    function test_gainText_data() {
        return [
            { tag: "zero", gain: 0, text: "0.00x" },
            { tag: "default", gain: 1, text: "1.00x" },
            { tag: "step", gain: 1.35, text: "1.35x" },
            { tag: "above range", gain: 7, text: "2.00x" },
            { tag: "below range", gain: -1, text: "0.00x" }
        ]
    }
    function test_gainText(data) {
        makePage()
        AppSettings.micGain = data.gain
        compare(find("micGainText").text, data.text)
    }

    function test_sliderWritesGain() {
        makePage()
        const slider = find("systemGainSlider")
        reveal(slider)
        mouseClick(slider, slider.leftPadding + 1, slider.height / 2)
        tryVerify(() => AppSettings.systemAudioGain < 0.1)
        compare(find("systemGainText").text, AppSettings.systemAudioGain.toFixed(2) + "x")
    }

    // What the Validation row says for the stored mode, permissions and last error.
    function test_validation_data() {
        const micRequired = "Recordings include a microphone, and none is available."
        return [
            { tag: "both, all fine", mode: AppSettings.ScreenCaptureAndMic, mic: "authorized", screen: "authorized", error: "", message: "" },
            { tag: "both, no mic", mode: AppSettings.ScreenCaptureAndMic, mic: "denied", screen: "authorized", error: "", message: micRequired },
            { tag: "old mic-only counts as both", mode: AppSettings.MicOnly, mic: "denied", screen: "authorized", error: "", message: micRequired },
            { tag: "system refused", mode: AppSettings.ScreenCaptureOnly, mic: "authorized", screen: "denied", error: "", message: "Capturing the sound of other apps is not possible. Check the sound settings." },
            { tag: "system only, no mic", mode: AppSettings.ScreenCaptureOnly, mic: "denied", screen: "authorized", error: "", message: "" },
            { tag: "system only, old mic error", mode: AppSettings.ScreenCaptureOnly, mic: "authorized", screen: "authorized", error: "Microphone mode requires an available input device.", message: "" },
            { tag: "both, mic error stays", mode: AppSettings.ScreenCaptureAndMic, mic: "authorized", screen: "authorized", error: "Microphone mode requires an available input device.", message: "Microphone mode requires an available input device." }
        ]
    }
    function test_validation(data) {
        fixture.setRawSetting("AudioDevices/CaptureMode", data.mode)
        makePage()
        const section = find("audioSection")
        const mode = page.normalizedCaptureMode()
        compare(mode, data.mode === AppSettings.MicOnly ? AppSettings.ScreenCaptureAndMic : data.mode)
        compare(section.validationFor(mode, data.mic, data.screen, data.error), data.message)
        compare(find("micGainRow").visible, data.mode !== AppSettings.ScreenCaptureOnly)
        verify(find("systemGainRow").visible)
    }

    function test_statusWithTheRealServer() {
        makePage()
        click(find("recheckButton"))
        tryCompare(fixture.permissions, "micPermissionStatus", "authorized")
        verify(!find("micSettingsButton").visible)
        verify(!find("micHelp").visible)
        compare(page.currentMacValidationMessage(), "")
        verify(!find("validationRow").visible)
        // The output whose sound is recorded is named; "Re-check" stays available.
        verify(find("systemStatusLine").text.startsWith("System audio ("))
        verify(find("recheckButton").enabled)
    }

    // No microphone at all: the chooser says so, and the page speaks of a missing
    // microphone, not of a permission. Runs last: it unplugs the server's microphones.
    function test_zz_noMicrophone() {
        verify(fixture.unplugMicrophones())
        makePage()
        click(find("recheckButton"))
        tryCompare(fixture.permissions, "micPermissionStatus", "denied")
        tryCompare(combo(), "count", 0)
        compare(combo().displayText, "No microphone found")
        compare(find("statusWord", find("micStatusLine")).text, "(none found)")
        verify(find("micHelp").visible)
        compare(find("validationRow").visible, true)
        const shown = []
        const walk = item => {
            if (!item.visible)
                return
            if (item.text !== undefined && typeof item.text === "string" && item.text.length > 0)
                shown.push(item.text)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(find("audioSection"))
        verify(shown.length > 5)
        for (const text of shown)
            verify(!/permission/i.test(text), text)
        verify(fixture.addSource("test_mic", "Test-Microphone"))
        click(find("recheckButton"))
        tryCompare(fixture.permissions, "micPermissionStatus", "authorized")
    }
}
