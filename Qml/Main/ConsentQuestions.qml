pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Havrel
import "../UIKit"
import "../Dialogs"

// The two one-time questions after the first queued recording: summaries written by
// themselves or not, then notifications. Neither can be dismissed; each is asked once
// for good, the second at most once a run.
Item {
    id: questions

    property var notificationManager: null
    property var modelSetupManager: null
    property bool consentQuestionShownThisRun: false

    // A summary model that can't be used or could not be downloaded writes no summary: the
    // summary question waits for a later recording.
    readonly property bool summaryModelFailed: {
        const setup = modelSetupManager
        const entry = setup ? (setup.items ?? []).find(e => e.id === setup.selectedLlamaId) : undefined
        return entry !== undefined && entry.status === 4
    }

    readonly property alias summaryQuestionDialog: summaryQuestionDialog
    readonly property alias notificationConsentDialog: notificationConsentDialog

    function maybeAskAboutSummary() {
        if (!AppSettings.autoSummarizeAsked && !summaryQuestionDialog.visible && !summaryModelFailed)
            summaryQuestionDialog.open()
        else
            maybeAskAboutNotifications()
    }

    // An answered summary question may still be fading out: only a summary question that
    // is open holds this one back.
    function maybeAskAboutNotifications() {
        if (summaryQuestionDialog.opened || notificationConsentDialog.visible || consentQuestionShownThisRun
                || AppSettings.notificationsConsentAsked)
            return
        consentQuestionShownThisRun = true
        marketingConsentCheck.checked = false
        notificationConsentDialog.open()
    }

    function answerSummary(automatic) {
        AppSettings.autoSummarize = automatic
        AppSettings.autoSummarizeAsked = true
        Qt.callLater(questions.maybeAskAboutNotifications)
    }

    AppDialog {
        id: summaryQuestionDialog
        objectName: "summaryQuestionDialog"
        z: 10
        dismissable: false
        title: qsTr("Write a summary after each transcription?")
        message: qsTr("Tolvan can write a summary as soon as a transcript is ready. If you only need the text, for example to edit or anonymise it first, you can generate a summary later with one click. You can change this in Settings.")
        confirmText: qsTr("Yes, automatically")
        cancelText: qsTr("No, I'll do it myself")
        onConfirmed: questions.answerSummary(true)
        onCancelled: questions.answerSummary(false)
    }

    AppDialog {
        id: notificationConsentDialog
        objectName: "notificationConsentDialog"
        z: 10
        dismissable: false
        title: qsTr("Turn on notifications?")
        message: qsTr("Tolvan can let you know when a transcript or summary is ready while you're in another app, and when a better AI model is ready for this computer. You can change this any time in Settings.")
        confirmText: qsTr("Turn on")
        cancelText: qsTr("Not now")
        extraContent: [
            CheckBox {
                id: marketingConsentCheck
                objectName: "marketingConsentCheck"
                text: qsTr("Also send me tips, news and offers")
                font.family: Typography.fontFamily
                font.pixelSize: Typography.bodySize
            }
        ]
        onConfirmed: {
            AppSettings.notifyTransactional = true
            AppSettings.notifyMarketing = marketingConsentCheck.checked
            AppSettings.notificationsConsentAsked = true
            if (questions.notificationManager)
                questions.notificationManager.requestPermission()
        }
        onCancelled: {
            AppSettings.notifyMarketing = false
            AppSettings.notificationsConsentAsked = true
        }
    }
}
