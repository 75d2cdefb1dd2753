import QtQuick
import QtQuick.Controls
import QtTest
import Havrel

// The summary turn's states and requests, and the chat's scope.
ChatFixture {
    id: tc
    name: "Chat"

    function test_chatBoxEditMenuDrawn() {
        open({})
        verifyEditMenuDrawn(input(), screen)
    }

    // ---------- Summary turn ----------

    function test_summaryStates_data() {
        return [
            { tag: "hidden: no transcript", spec: { segments: [] }, visible: false },
            { tag: "offer", spec: {}, offer: "No summary yet." },
            { tag: "offer from the edited transcript", spec: { edited: "Edited." },
              offer: "No summary yet. It will be written from your edited transcript." },
            { tag: "writing: queued with automatic summaries", spec: { status: "pending" }, pending: true },
            { tag: "hidden: queued without automatic summaries", spec: { status: "pending" }, noAuto: true, visible: false },
            { tag: "shown, trimmed", spec: { summary: "  **Notes**  \n" }, text: true },
            { tag: "rewriting", spec: { summary: "Notes" }, rerun: true, text: true, rewriting: true },
        ]
    }

    function test_summaryStates(data) {
        if (data.noAuto)
            AppSettings.autoSummarize = false
        const id = testLibrary.add(Object.assign({ title: "S", segments: [seg(0, 4, "Hello.")] }, data.spec))
        if (data.rerun)
            verify(store.requestRerun(id, "summary"))
        screen.loadRecording(id)
        compare(child("summaryTurn").visible, data.visible ?? true)
        compare(shown("summaryOffer"), data.offer !== undefined)
        if (data.offer)
            compare(child("summaryOfferText").text, data.offer)
        compare(shown("summaryPendingLine"), data.pending === true)
        compare(shown("summaryRewritingLine"), data.rewriting === true)
        compare(shown("summaryMessage"), data.text === true)
        if (data.text) {
            compare(screen.summaryContent, data.spec.summary.trim())
            tryCompare(child("summaryMessage"), "opacity", data.rewriting ? 0.45 : 1)
        }
        store.cancelProcessing(id)
    }

    // A summary and an answer stored before the model's text was cleaned are drawn as the
    // clean ones: no box for a control character, no "\uFFFD" for a NUL, no tag.
    function drawnModelText(summary, answer) {
        chat.history = [{ role: "user", content: "How much?" }, { role: "assistant", content: answer }]
        open({ summary: summary })
        const summaryText = child("summaryMessage")
        tryVerify(() => turnItems().length === 2)
        const answerText = findChild(turnItems()[1], "assistantText")
        waitForRendering(screen)
        return { summary: grabImage(summaryText), answer: grabImage(answerText),
                 texts: [summaryText.text, answerText.text] }
    }
    function test_storedModelTextDrawnClean() {
        const soiled = drawnModelText("Budget\u0000 rose\u0001 by\u001B 4\uFFFD %.\n\n- Owner:\tAnna\u0007\u007F",
                                      "It rose</think> by\u0000 4\uFFFD\u0002 %.")
        for (const text of soiled.texts)
            verify(!/[\u0000-\u0008\u000B\u000C\u000E-\u001F\u007F\uFFFD]|think>/.test(text),
                   "shown: " + JSON.stringify(text))
        const clean = drawnModelText("Budget rose by 4 %.\n\n- Owner:\tAnna", "It rose by 4 %.")
        verify(soiled.summary.equals(clean.summary), "the summary is drawn otherwise than its clean text")
        verify(soiled.answer.equals(clean.answer), "the answer is drawn otherwise than its clean text")
    }

    // Each hostile model text, stored as a summary and as an answer from before the
    // model's text was cleaned: drawn as its clean text, and the summary's and the
    // answer's own Copy put the clean text on the clipboard.
    function test_modelTextShownAndCopied_data() {
        return panelRig.hostileModelTexts().map(row => Object.assign({ tag: row.name }, row))
    }
    function test_modelTextShownAndCopied(row) {
        const soiled = drawnModelText(row.raw, row.raw)
        mouseMove(child("summaryMessage"), 5, 5)
        click(child("summaryCopyPill"))
        compare(panelRig.clipboardText(), row.clean.trim(), "the summary's Copy")
        const answer = turnItems()[1]
        mouseMove(answer, 5, 5)
        click(findChild(answer, "answerCopyPill"))
        compare(panelRig.clipboardText(), row.clean.trim(), "the answer's Copy")
        const clean = drawnModelText(row.clean, row.clean)
        compare(soiled.texts, clean.texts)
        verify(soiled.summary.equals(clean.summary), "the summary is drawn otherwise than its clean text")
        verify(soiled.answer.equals(clean.answer), "the answer is drawn otherwise than its clean text")
    }

    // A summary an earlier version kept of nothing but thinking is no summary: the turn
    // offers to write one, where it showed an empty summary with no way to another.
    function test_summaryOfNothingButThinkingOffersOne_data() {
        return [
            { tag: "a block", stored: "<think>Budget talk</think>" },
            { tag: "a block never closed", stored: "\n[Start thinking] ## Summary\nBudget" },
            { tag: "hidden characters", stored: "\u202E\u200B" }
        ]
    }
    function test_summaryOfNothingButThinkingOffersOne(data) {
        const id = open({ summary: data.stored })
        compare(screen.summaryContent, "")
        compare(shown("summaryMessage"), false)
        compare(shown("generateSummaryButton"), true)
        click(child("generateSummaryButton"))
        compare(store.peekRerunRequest(id).stage, "summary")
        store.cancelProcessing(id)
    }

    // In a narrow window (the panel is a third of it) the summary's state lines wrap
    // inside the panel instead of running off its edge.
    function test_summaryLinesFitANarrowPanel_data() {
        return [
            { tag: "after the transcript", status: "pending", rerun: false, line: "summaryPendingLine",
              text: "A summary follows once the transcript is ready." },
            { tag: "a new one after the transcript", status: "pending", rerun: true, line: "summaryRewritingLine",
              text: "A new summary follows once the transcript is ready." }
        ]
    }
    function test_summaryLinesFitANarrowPanel(data) {
        const spec = { title: "S", segments: [seg(0, 4, "Hello.")], status: data.status }
        if (data.rerun)
            spec.summary = "Notes"
        const id = testLibrary.add(spec)
        if (data.rerun)
            verify(store.requestRerun(id, "transcription"))
        tc.width = 900
        screen.loadRecording(id)
        const line = child(data.line)
        const block = child("summaryBlock")
        tryVerify(() => line.visible && line.text === data.text, 5000, "shows " + line.text)
        waitForRendering(screen)
        verify(line.lineCount >= 2, "the line wraps: " + line.lineCount)
        const right = line.mapToItem(block, line.contentWidth, 0).x
        tc.width = 1300
        store.cancelProcessing(id)
        verify(right <= block.width + 1, "the text runs to " + right + " in a block " + block.width + " wide")
    }

    function test_generateSummary() {
        const id = open({})
        click(child("generateSummaryButton"))
        compare(store.peekRerunRequest(id).stage, "summary")
        compare(shown("summaryOffer"), false)
        compare(child("summaryPendingLine").text, "Writing the summary.")
        tryCompare(child("summaryPendingLine"), "text", "Writing the summary...", 2000)
        tryCompare(child("summaryPendingLine"), "text", "Writing the summary.", 2000)
        store.cancelProcessing(id)

        // Refused while a transcription re-run waits: nothing changes on screen.
        const busy = open({})
        verify(store.requestRerun(busy, "transcription"))
        const before = [screen.processingStatus, screen.summaryPending, screen.summaryRewriting]
        screen.generateSummary()
        compare(store.peekRerunRequest(busy).stage, "transcription")
        compare([screen.processingStatus, screen.summaryPending, screen.summaryRewriting], before)
        store.cancelProcessing(busy)
    }

    function test_presetMenu_data() {
        return [
            { tag: "none stored: Meeting", preset: "", ticked: "meeting", choose: "meeting" },
            { tag: "lecture stored, ticked entry still queues", preset: "lecture", ticked: "lecture", choose: "lecture" },
            { tag: "another preset", preset: "lecture", ticked: "lecture", choose: "interview" },
        ]
    }

    function test_presetMenu(data) {
        const spec = { summary: "Notes." }
        if (data.preset)
            spec.preset = data.preset
        const id = open(spec)
        const pill = child("summarizeAgainPill")
        waitForRendering(screen)
        mouseMove(child("summaryMessage"), 5, 5)
        tryCompare(child("summaryCopyRow"), "opacity", 1)
        click(pill)
        const menu = child("summaryPresetMenu")
        tryCompare(menu, "opened", true)
        const ticked = []
        for (let i = 0; i < menu.count; ++i) {
            if (menu.itemAt(i).checked)
                ticked.push(menu.itemAt(i).objectName)
        }
        compare(ticked, ["preset_" + data.ticked])
        let entry = null
        for (let i = 0; i < menu.count; ++i) {
            if (menu.itemAt(i).objectName === "preset_" + data.choose)
                entry = menu.itemAt(i)
        }
        click(entry)
        compare(store.peekRerunRequest(id).preset, data.choose)
        compare(screen.summaryRewriting, true)
        compare(shown("summaryRewritingLine"), true)
        // A pass is queued: the pill goes, Copy stays.
        compare(pill.visible, false)
        store.cancelProcessing(id)
        tryCompare(menu, "visible", false)
    }

    Component {
        id: hostedScreen
        // As the main window makes it: managers handed over once the screen exists.
        RecordingReviewScreen { anchors.fill: parent }
    }

    function test_presetMenuOfAHostedScreen() {
        const hosted = createTemporaryObject(hostedScreen, tc)
        hosted.recordingManager = testLibrary.recordingManager
        hosted.processingQueueManager = panelRig.processingQueueManager
        hosted.chatEngine = chat
        hosted.summaryManager = panelRig.summaryManager
        const id = testLibrary.add({ title: "Hosted", segments: [seg(0, 4, "We ship on Friday.", "me")], summary: "Notes." })
        verify(hosted.loadRecording(id))
        const menu = findChild(hosted, "summaryPresetMenu")
        const entries = []
        for (let i = 0; i < menu.count; ++i)
            entries.push(menu.itemAt(i).text)
        compare(entries, ["Interview", "Lecture", "Meeting", "Voice memo", "Custom"])
        waitForRendering(hosted)
        mouseMove(findChild(hosted, "summaryMessage"), 5, 5)
        tryCompare(findChild(hosted, "summaryCopyRow"), "opacity", 1)
        click(findChild(hosted, "summarizeAgainPill"))
        tryCompare(menu, "opened", true)
        shoot(hosted, "summarize-again-menu-of-a-hosted-screen")
        menu.close()
        tryCompare(menu, "visible", false)
    }

    // ---------- Scope ----------

    function test_scopeChips() {
        open({})
        compare(child("scopeChip_folder").visible, false)
        compare(child("emptyHeading").text, "Ask anything about this meeting")
        chat.folderId = 4
        chat.folderName = "Team"
        verify(child("scopeChip_folder").visible)
        click(child("scopeChip_folder"))
        compare(chat.scope, "folder")
        compare(child("scopeChip_folder").selected, true)
        compare(child("emptyHeading").text, "Ask anything about the recordings in \"Team\"")
        click(child("scopeChip_all"))
        compare(chat.scope, "all")
        compare(child("emptyExplanation").text, "Tolvan finds the recordings that match your question and cites them. Everything stays on this computer.")
        // Not while an answer is written.
        chat.generating = true
        click(child("scopeChip_recording"))
        compare(chat.scope, "all")
        chat.generating = false
    }

    function test_clearQuestions() {
        chat.history = fourTurns()
        open({ summary: "Kept." })
        click(child("clearQuestionsLink"))
        compare(screen.chatMessagesModel.length, 0)
        compare(screen.summaryContent, "Kept.")
        verify(shown("chatEmptyState"))
    }
}
