import QtQuick
import QtQuick.Controls
import QtTest
import Havrel

// The notifications inbox on the real notification manager (its inbox seeded in its
// settings), the model download banner and the two one-time questions.
WindowCase {
    name: "Inbox"

    function init() {
        fixture.clear()
        AppSettings.onboardingCompleted = true
        AppSettings.offlineMode = false
        AppSettings.autoSummarizeAsked = true
        AppSettings.notificationsConsentAsked = true
    }

    function notice(id, extra) {
        const item = {"id": id, "category": "service", "title": "Notice " + id, "body": "", "action": "open_app",
                      "actionArg": "", "createdAt": "2026-03-20 23:30:00", "read": false}
        for (const key in extra || {})
            item[key] = extra[key]
        return item
    }

    function withInbox(items, extra) {
        const properties = {"notificationManager": fixture.inbox(items)}
        for (const key in extra || {})
            properties[key] = extra[key]
        return makeWindow(properties)
    }

    function rows() {
        const list = find("notificationsList")
        return list.contentItem.children.filter(item => item.objectName === "notificationRow")
    }

    function test_bellAndBadge_data() {
        const many = []
        for (let i = 1; i <= 10; ++i)
            many.push(notice(i))
        return [
            {tag: "empty", items: [], bell: false},
            {tag: "one unread", items: [notice(1)], bell: true, badge: "1"},
            {tag: "ten unread", items: many, bell: true, badge: "9+"},
            {tag: "all read", items: [notice(1, {"read": true})], bell: true}
        ]
    }

    function test_bellAndBadge(data) {
        withInbox(data.items)
        const bell = find("bellButton")
        compare(bell.visible, data.bell)
        const badge = findChild(bell, "unreadBadge")
        compare(badge.visible, data.badge !== undefined)
        if (data.badge)
            compare(findChild(bell, "unreadBadgeText").text, data.badge)
    }

    // Tinted while the list is open, read once it closes.
    function test_tintWhileOpenReadOnClose() {
        withInbox([notice(3), notice(2), notice(1)])
        const bell = find("bellButton")
        mouseClick(bell)
        const popup = bell.popup
        tryVerify(() => popup.opened)
        compare(bell.border.color, Colors.blue)
        tryCompare(find("notificationsList"), "count", 3)
        waitForRendering(find("notificationsList"))
        const shown = rows()
        compare(shown.length, 3)
        for (const row of shown)
            compare(row.color, Colors.blueBg)
        compare(window.notificationManager.unreadCount, 3)
        mouseClick(bell)
        tryVerify(() => !popup.visible)
        compare(window.notificationManager.unreadCount, 0)
        verify(!findChild(bell, "unreadBadge").visible)
        mouseClick(bell)
        tryVerify(() => popup.opened)
        waitForRendering(find("notificationsList"))
        for (const row of rows())
            compare(row.color, Qt.color("transparent"))
        popup.close()
    }

    // Notices are network text: shown as written; the server's UTC time as a local date.
    function test_rowTexts_data() {
        return [
            {tag: "utc", createdAt: "2026-03-20 23:30:00", date: Dates.day(new Date(Date.UTC(2026, 2, 20, 23, 30)))},
            {tag: "empty", createdAt: "", date: ""},
            {tag: "bad", createdAt: "next Tuesday", date: ""}
        ]
    }

    function test_rowTexts(data) {
        withInbox([notice(1, {"title": "<b>New</b> <img src='http://127.0.0.1:9/x.png'>", "body": "a &amp; b",
                              "createdAt": data.createdAt})])
        const bell = find("bellButton")
        mouseClick(bell)
        tryVerify(() => bell.popup.opened)
        waitForRendering(find("notificationsList"))
        const row = rows()[0]
        const title = findChild(row, "noticeTitle")
        compare(title.textFormat, Text.PlainText)
        compare(title.text, "<b>New</b> <img src='http://127.0.0.1:9/x.png'>")
        compare(findChild(row, "noticeBody").text, "a &amp; b")
        const date = findChild(row, "noticeDate")
        compare(date.text, data.date)
        compare(date.visible, data.date !== "")
        bell.popup.close()
    }

    // "open_models" over the review screen: the settings with the models in view.
    function test_openModelsOverTheReviewScreen() {
        const id = fixture.store.addRecording("Open", fixture.recordsDir + "/open.flac", 60, false)
        withInbox([notice(7, {"action": "open_models"})])
        window.openRecording(id)
        tryVerify(() => window.reviewScreenLoader.visible)
        const bell = find("bellButton")
        mouseClick(bell)
        tryVerify(() => bell.popup.opened)
        waitForRendering(find("notificationsList"))
        mouseClick(rows()[0])
        tryVerify(() => !bell.popup.visible)
        verify(!window.reviewScreenLoader.visible)
        compare(window.currentScreen, "settings")
        tryVerify(() => window.settingsScreenLoader.item !== null)
        const flick = window.settingsScreenLoader.item.settingsScroll.contentItem
        tryVerify(() => flick.contentY > 0, 3000, "scrolled to the models")
        compare(window.notificationManager.unreadCount, 0)
    }

    // A "ready" notice clicked while the window is hidden: it comes up with the recording.
    function test_readyNoticeWhileHidden() {
        const id = fixture.store.addRecording("Ready", fixture.recordsDir + "/ready.flac", 60, false)
        withInbox([])
        window.showScreen("settings")
        window.hide()
        tryVerify(() => !window.visible)
        window.notificationManager.activateRecording(id)
        tryVerify(() => window.visible)
        compare(window.currentScreen, "home")
        tryVerify(() => window.reviewScreenLoader.item !== null && window.reviewScreenLoader.visible)
        compare(window.reviewScreenLoader.item.loaded, [id])
    }

    function test_banner_data() {
        return [
            {tag: "downloading, speech ready", downloading: true, ready: true, progress: 0.374, coming: ["summaries"],
             text: "Transcripts are ready to go. Finishing the AI download (37%); summaries are added when it's done.",
             bar: true, link: "Details"},
            // The banner names what the models still to come add.
            {tag: "only a speaker model to come", downloading: true, ready: true, progress: 0.512, coming: ["speakers"],
             text: "Transcripts are ready to go. Finishing the AI download (51%); speakers are identified when it's done.",
             bar: true, link: "Details"},
            {tag: "summary and speaker models to come", downloading: true, ready: true, progress: 0.2,
             coming: ["speakers", "summaries"],
             text: "Transcripts are ready to go. Finishing the AI download (20%); summaries are added and speakers identified when it's done.",
             bar: true, link: "Details"},
            {tag: "neither to come", downloading: true, ready: true, progress: 0.2, coming: [],
             text: "Transcripts are ready to go. Finishing the AI download (20%).", bar: true, link: "Details"},
            {tag: "downloading speech", downloading: true, ready: false, progress: 0.374,
             text: "Downloading the speech model (37%). You can record now; transcripts start automatically.",
             bar: true, link: "Details"},
            {tag: "offline", offline: true,
             text: "AI models are not installed yet. You can record now, but transcripts will not start until they are.",
             link: "Finish setup"},
            {tag: "stopped",
             text: "The AI model download stopped. Check your internet connection and try again.", retry: true},
            {tag: "speech model failed, the others downloading", downloading: true, progress: 0.374,
             failed: "Whisper Small", error: "Download failed: HTTP 404", cause: "HTTP 404",
             text: "Whisper Small could not be downloaded: HTTP 404. Recordings wait for it. Try again, or choose a model file you already have.",
             bar: true, retry: true, file: true},
            {tag: "a model failed, run over", failed: "Speaker Model", error: "",
             text: "Speaker Model could not be downloaded. Recordings wait for it. Try again, or choose a model file you already have.",
             retry: true, file: true}
        ]
    }

    function test_banner(data) {
        AppSettings.offlineMode = !!data.offline
        makeWindow()
        const models = window.modelSetupManager
        models.setupRequired = true
        models.isDownloading = !!data.downloading
        models.transcriptionModelReady = !!data.ready
        models.totalProgress = data.progress || 0
        models.comingAdditions = data.coming ?? []
        models.failedModelName = data.failed ?? ""
        models.failedModelError = data.error ?? ""
        models.failedModelCause = data.cause ?? data.error ?? ""
        models.failedModelId = data.failed ? "whisper_model" : ""
        const banner = find("modelDownloadBanner")
        verify(banner.visible)
        waitForRendering(banner)
        if (data.failed === undefined)
            compare(banner.height, 40)
        compare(findChild(banner, "bannerMessage").text, data.text)
        compare(findChild(banner, "bannerProgress").visible, !!data.bar)
        const retry = findChild(banner, "retryLink")
        const setup = findChild(banner, "setupLink")
        compare(retry.visible, !!data.retry)
        compare(setup.visible, data.link !== undefined)
        const chooseFile = findChild(banner, "chooseFileLink")
        compare(chooseFile.visible, !!data.file)
        if (data.retry) {
            mouseClick(retry)
            // While the others download, the failed model is taken up again in that run.
            compare(models.downloadsStarted, data.downloading ? 0 : 1)
            compare(models.retried, data.downloading ? ["whisper_model"] : [])
        } else if (data.link !== undefined) {
            window.setupDismissed = true
            compare(setup.text, data.link)
            mouseClick(setup)
            verify(!window.setupDismissed)
            verify(find("setupScreen").visible, "the setup card is back")
        }
        // "Choose a file" brings the card, whose failed rows take a file.
        if (data.file) {
            window.setupDismissed = true
            tryVerify(() => !find("setupScreen").visible)
            mouseClick(chooseFile)
            verify(!window.setupDismissed)
            verify(find("setupScreen").visible, "the setup card offers the file")
        }
        AppSettings.offlineMode = false
    }

    function test_noBanner() {
        makeWindow()
        const banner = find("modelDownloadBanner")
        verify(!banner.visible, "all models present")
        compare(banner.height, 0)
        window.modelSetupManager.setupRequired = true
        verify(banner.visible)
        window.showScreen("settings")
        verify(!banner.visible, "not over the settings")
        window.showScreen("home")
        AppSettings.onboardingCompleted = false
        verify(!banner.visible, "not under the onboarding")
        AppSettings.onboardingCompleted = true
    }

    property Component permissionsComponent: QtObject {
        property int asked: 0
        property var items: []
        property int unreadCount: 0
        function requestPermission() { asked += 1 }
        function markAllRead() {}
    }

    function answer(dialog, button) {
        tryVerify(() => dialog.opened)
        mouseClick(findChild(dialog.contentItem, button))
        tryVerify(() => !dialog.visible)
    }

    // Summary, then notifications, once; neither goes away without an answer.
    function test_questions_data() {
        return [
            {tag: "no, not now with the box ticked", summary: "cancelButton", consent: "cancelButton", tick: true,
             autoSummarize: false, marketing: false, asked: 0},
            {tag: "yes, turn on unticked", summary: "confirmButton", consent: "confirmButton", tick: false,
             autoSummarize: true, marketing: false, asked: 1},
            {tag: "yes, turn on ticked", summary: "confirmButton", consent: "confirmButton", tick: true,
             autoSummarize: true, marketing: true, asked: 1}
        ]
    }

    function test_questions(data) {
        AppSettings.autoSummarizeAsked = false
        AppSettings.notificationsConsentAsked = false
        AppSettings.notifyMarketing = false
        AppSettings.notifyTransactional = true
        makeWindow({"notificationManager": createTemporaryObject(permissionsComponent, this)})
        activate()
        const questions = window.consentQuestions
        const summary = questions.summaryQuestionDialog
        const consent = questions.notificationConsentDialog
        window.maybeAskAboutSummary()
        tryVerify(() => summary.opened)
        verify(!consent.visible)
        // Both answers show whole, "No, I'll do it myself" too.
        for (const name of ["cancelButton", "confirmButton"]) {
            const button = findChild(summary.contentItem, name)
            verify(button.visible && !button.contentItem.truncated, name + ": " + button.text)
        }
        keyClick(Qt.Key_Escape)
        mouseClick(window.contentItem, 5, window.height - 5)
        verify(summary.visible, "not dismissable")
        window.maybeAskAboutNotifications()
        verify(!consent.visible, "not over the summary question")
        answer(summary, data.summary)
        compare(AppSettings.autoSummarize, data.autoSummarize)
        verify(AppSettings.autoSummarizeAsked)
        tryVerify(() => consent.opened)
        const box = findChild(consent.contentItem, "marketingConsentCheck")
        verify(!box.checked, "unticked when it opens")
        if (data.tick)
            mouseClick(box)
        keyClick(Qt.Key_Escape)
        verify(consent.visible, "not dismissable")
        answer(consent, data.consent)
        compare(AppSettings.notifyMarketing, data.marketing)
        verify(AppSettings.notifyTransactional)
        verify(AppSettings.notificationsConsentAsked)
        compare(window.notificationManager.asked, data.asked)
        window.maybeAskAboutSummary()
        window.maybeAskAboutNotifications()
        wait(50)
        verify(!summary.visible && !consent.visible, "never again")
        AppSettings.autoSummarize = true
    }

    // While the summary model can't be used no summary is written: the summary question is
    // not asked then (the notification question is), and is asked once the model is mended.
    function test_noSummaryQuestionWhileTheSummaryModelFailed_data() {
        return [
            {tag: "chat template", reason: "template"},
            {tag: "damaged", reason: "damaged"},
            {tag: "download failed", reason: "network"}
        ]
    }
    function test_noSummaryQuestionWhileTheSummaryModelFailed(data) {
        AppSettings.autoSummarizeAsked = false
        AppSettings.notificationsConsentAsked = false
        const models = createTemporaryObject(modelsComponent, this)
        models.selectedLlamaId = "llama_model"
        models.items = [{id: "llama_model", status: 4, failureReason: data.reason}]
        makeWindow({"notificationManager": createTemporaryObject(permissionsComponent, this),
                    "modelSetupManager": models})
        const questions = window.consentQuestions
        const summary = questions.summaryQuestionDialog
        const consent = questions.notificationConsentDialog
        window.maybeAskAboutSummary()
        tryVerify(() => consent.opened)
        verify(!summary.visible)
        verify(!AppSettings.autoSummarizeAsked)
        answer(consent, "cancelButton")
        models.items = [{id: "llama_model", status: 3, failureReason: ""}]
        window.maybeAskAboutSummary()
        tryVerify(() => summary.opened)
        answer(summary, "confirmButton")
        verify(AppSettings.autoSummarizeAsked)
        AppSettings.autoSummarize = true
    }

    // The notification question comes at a later trigger, once a run.
    function test_notificationQuestionOncePerRun() {
        AppSettings.notificationsConsentAsked = false
        makeWindow({"notificationManager": createTemporaryObject(permissionsComponent, this)})
        const consent = window.consentQuestions.notificationConsentDialog
        window.maybeAskAboutSummary()
        tryVerify(() => consent.opened)
        consent.close()
        tryVerify(() => !consent.visible)
        AppSettings.notificationsConsentAsked = false
        window.maybeAskAboutNotifications()
        wait(50)
        verify(!consent.visible)
    }
}
