import QtQuick
import QtTest
import Havrel

SettingsTestCase {
    id: tc
    name: "Notifications"

    function init() {
        for (const key of ["NotifyProcessing", "NotifyTransactional", "NotifyMarketing", "NotificationsConsentAsked", "OfflineMode"])
            fixture.removeRawSetting("General/" + key)
        verify(fixture.setNotificationService(false))
        tryCompare(notifications, "permission", "unknown", 8000)
    }

    function cleanup() {
        destroyPage()
        fixture.setNotificationService(false)
    }

    // Either way a switch answers the main window's question; only turning one on asks.
    // Whether the page asked is counted by a stand-in manager: on this system asking
    // and looking are the same call to the notification service.
    function test_consentAndPermission_data() {
        return [
            { tag: "ready off", name: "notifyProcessingSwitch", key: "notifyProcessing", on: false },
            { tag: "service off", name: "notifyTransactionalSwitch", key: "notifyTransactional", on: false },
            { tag: "news on", name: "notifyMarketingSwitch", key: "notifyMarketing", on: true }
        ]
    }
    function test_consentAndPermission(data) {
        const notifications = createTemporaryObject(standInNotifications, tc)
        makePage({ notificationManager: notifications })
        notifications.answer = "unknown"
        click(find(data.name))
        compare(AppSettings[data.key], data.on)
        verify(AppSettings.notificationsConsentAsked)
        compare(notifications.requests, data.on ? 1 : 0)
        click(find(data.name))
        compare(AppSettings[data.key], !data.on)
        compare(notifications.requests, 1)
    }

    function test_offlineOverridesTheServiceCategories() {
        makePage()
        AppSettings.offlineMode = true
        for (const name of ["notifyTransactionalSwitch", "notifyMarketingSwitch"]) {
            const s = find(name)
            verify(!s.enabled)
            verify(!s.checked)
        }
        verify(AppSettings.notifyTransactional)
        // The local notice is not the service's.
        const ready = find("notifyProcessingSwitch")
        verify(ready.enabled && ready.checked)
        AppSettings.offlineMode = false
        verify(find("notifyTransactionalSwitch").checked)
        verify(!find("notifyMarketingSwitch").checked)
    }

    // With and without a notification service, as a user has them.
    function test_serviceRows_data() {
        return [
            { tag: "no service", service: false, unknownRow: true },
            { tag: "service answers", service: true, unknownRow: false }
        ]
    }
    function test_serviceRows(data) {
        makePage()
        verify(fixture.setNotificationService(data.service))
        tryCompare(notifications, "permission", data.service ? "authorized" : "unknown", 8000)
        compare(find("permissionUnknownRow").visible, data.unknownRow)
        verify(!find("permissionDeniedRow").visible)
        if (!data.unknownRow)
            return
        compare(find("permissionUnknownRow").label, "Tolvan can't show notifications yet")
        // "Allow" asks again and finds the service once it runs.
        verify(fixture.setNotificationService(true))
        click(find("allowNotificationsButton"))
        tryVerify(() => !find("permissionUnknownRow").visible, 8000)
    }

    // Rows 4 and 5 follow the permission and the stored categories (not their offline
    // look). Every permission state, "denied" among them, which only a system that asks
    // the user has: a stand-in manager holds them.
    function test_permissionRows_data() {
        return [
            { tag: "no service answered", permission: "unknown", categories: [true, true, false], offline: false, unknownRow: true, deniedRow: false },
            { tag: "refused", permission: "denied", categories: [true, false, false], offline: false, unknownRow: false, deniedRow: true },
            { tag: "authorized", permission: "authorized", categories: [true, true, true], offline: false, unknownRow: false, deniedRow: false },
            { tag: "all off", permission: "denied", categories: [false, false, false], offline: false, unknownRow: false, deniedRow: false },
            { tag: "offline, service stored on", permission: "unknown", categories: [false, true, false], offline: true, unknownRow: true, deniedRow: false }
        ]
    }
    function test_permissionRows(data) {
        AppSettings.notifyProcessing = data.categories[0]
        AppSettings.notifyTransactional = data.categories[1]
        AppSettings.notifyMarketing = data.categories[2]
        AppSettings.offlineMode = data.offline
        const notifications = createTemporaryObject(standInNotifications, tc)
        makePage({ notificationManager: notifications })
        notifications.permission = data.permission
        compare(find("permissionUnknownRow").visible, data.unknownRow)
        compare(find("permissionDeniedRow").visible, data.deniedRow)
        AppSettings.offlineMode = false
    }

    function test_permissionButtons() {
        const notifications = createTemporaryObject(standInNotifications, tc)
        makePage({ notificationManager: notifications })
        notifications.answer = "denied"
        click(find("allowNotificationsButton"))
        compare(notifications.requests, 1)
        verify(!find("permissionUnknownRow").visible)
        verify(find("permissionDeniedRow").visible)
        click(find("openNotificationSettingsButton"))
        compare(notifications.settingsOpened, 1)
    }

    // A desktop without a notification settings program: the row says what to open.
    function test_noSettingsProgramTellsWhatToOpen() {
        fixture.setDesktopSettingsInstalled(false)
        const notifications = createTemporaryObject(standInNotifications, tc)
        notifications.permission = "denied"
        makePage({ notificationManager: notifications })
        fixture.setDesktopSettingsInstalled(true)
        verify(find("permissionDeniedRow").visible)
        verify(!find("openNotificationSettingsButton").visible)
        const hint = find("notificationSettingsHint")
        verify(hint.visible)
        verify(hint.text.indexOf("notification settings") >= 0, hint.text)
    }

    Component { id: standInNotifications; StandInNotifications {} }
}
