import QtQuick
import QtTest
import Havrel

SettingsTestCase {
    id: tc
    name: "Security"

    function init() {
        AppSettings.dbEncryptionEnabled = false
    }

    function test_bannerFromTheFirstChange() {
        makePage()
        const sw = find("encryptionSwitch")
        const banner = find("restartBanner")
        verify(!banner.visible)
        compare(find("encryptionStatus").text, "Disabled")
        click(sw)
        verify(AppSettings.dbEncryptionEnabled)
        compare(find("encryptionStatus").text, "Enabled")
        verify(banner.visible)
        // Turned back: the stored choice is as before, the banner stays.
        click(sw)
        verify(!AppSettings.dbEncryptionEnabled)
        compare(find("encryptionStatus").text, "Disabled")
        verify(banner.visible)
    }

    // While the queue works on a recording, "Restart Now" waits; the page follows the
    // queue at once.
    function test_restartOnlyWhenIdle() {
        makePage()
        click(find("encryptionSwitch"))
        const banner = find("restartBanner")
        const restart = find("restartNowButton", banner)
        verify(restart.enabled)
        verify(!find("restartLaterText", banner).visible)
        verify(fixture.startQueue())
        verify(!restart.enabled)
        verify(find("restartLaterText", banner).visible)
        queue.stopProcessing()
        verify(restart.enabled)
        verify(!find("restartLaterText", banner).visible)
    }
}
