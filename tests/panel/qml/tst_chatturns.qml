import QtQuick
import QtQuick.Controls
import QtTest
import Havrel

// Picking and copying turns, the chat's Markdown for exports, sending, streaming,
// stopping and failing answers, and what happens around them.
ChatFixture {
    id: tc
    name: "ChatTurns"

    // ---------- Selection and text forms ----------

    function test_selection_data() {
        return [
            { tag: "range across the summary", clicks: [[2, false], [-1, true]], picked: [-1, 0, 1, 2], anchor: 2,
              label: "4 selected", selectAll: true, then: [[3, true]], picked2: [-1, 0, 1, 2, 3], selectAll2: false },
            { tag: "shift right after Select acts as a click", clicks: [[1, true]], picked: [1], anchor: 1,
              label: "1 selected", selectAll: true },
            { tag: "unticking the last ends the mode", clicks: [[3, false], [3, false]], picked: [], anchor: -2,
              mode: false },
            { tag: "plain clicks toggle", clicks: [[0, false], [3, false], [0, false]], picked: [3], anchor: 0,
              label: "1 selected", selectAll: true },
        ]
    }

    function clickEntry(index, shift) {
        const item = index === -1 ? child("summaryTurn") : turnItems()[index]
        click(item, shift ? Qt.ShiftModifier : Qt.NoModifier)
    }

    function test_selection(data) {
        chat.history = fourTurns()
        open({ summary: "The summary." })
        click(child("selectLink"))
        compare(screen.chatSelectionMode, true)
        compare(child("selectionLabel").text, "Click the questions and answers you need")
        compare(child("selectionCopyButton").opacity, 0.4)
        for (const c of data.clicks)
            clickEntry(c[0], c[1])
        compare(screen.sortedChatSelection(), data.picked)
        compare(screen.chatSelectionAnchor, data.anchor)
        compare(screen.chatSelectionMode, data.mode ?? true)
        if (data.label) {
            compare(child("selectionLabel").text, data.label)
            compare(shown("selectAllLink"), data.selectAll)
        }
        if (data.then) {
            for (const c of data.then)
                clickEntry(c[0], c[1])
            compare(screen.sortedChatSelection(), data.picked2)
            compare(shown("selectAllLink"), data.selectAll2)
        }
        keyClick(Qt.Key_Escape)
        compare(screen.chatSelectionMode, false)
        compare(screen.chatSelectionCount, 0)
    }

    function test_summaryAloneSelection() {
        open({ summary: "Only a summary." })
        compare(shown("selectLink"), false)
        rightClick(child("summaryMessage"))
        const menu = child("chatMessageMenu")
        click(menu.itemAt(2))                        // "Select messages"
        compare(screen.sortedChatSelection(), [-1])
        compare(shown("selectAllLink"), false)
        clickEntry(-1, false)
        compare(screen.chatSelectionMode, false)
    }

    function menuItem(text) {
        const menu = child("chatMessageMenu")
        for (let i = 0; i < menu.count; ++i) {
            if (menu.itemAt(i).text === text)
                return menu.itemAt(i)
        }
        return null
    }

    function rightClick(item) {
        // A menu still fading out does not open again.
        tryCompare(child("chatMessageMenu"), "visible", false)
        waitForRendering(screen)
        mouseClick(item, spot(item) / 4, 5, Qt.RightButton)
        tryCompare(child("chatMessageMenu"), "opened", true)
    }

    // Each copy reads the clipboard back.
    function test_copyForms() {
        chat.history = [{ role: "user", content: "Who *owns* it?" },
                        { role: "assistant", content: "Sam ![chart](http://127.0.0.1:9/c.png) owns it.\nBy Friday." },
                        { role: "user", content: "And then?" }, { role: "user", content: "Hello?" }]
        open({ summary: "  ## Plan\nShip it.  " })
        const toast = child("chatCopyToast")
        const toastText = child("chatCopyToastText")

        // The summary's pill: raw, trimmed.
        mouseMove(child("summaryMessage"), 5, 5)
        click(child("summaryCopyPill"))
        compare(panelRig.clipboardText(), "## Plan\nShip it.")
        tryCompare(toast, "opacity", 1)
        compare(toast.messageCount, 1)
        verify(toastText.text.startsWith("1 message"))

        // The answer's pill: exactly as stored.
        const answer = turnItems()[1]
        mouseMove(answer, 5, 5)
        click(findChild(answer, "answerCopyPill"))
        compare(panelRig.clipboardText(), "Sam ![chart](http://127.0.0.1:9/c.png) owns it.\nBy Friday.")

        // The menu: the summary under its heading; a pair with prefixes and shown text.
        rightClick(child("summaryMessage"))
        click(menuItem("Copy"))
        compare(panelRig.clipboardText(), "Summary\n\n## Plan\nShip it.")
        rightClick(answer)
        compare(menuItem("Copy question and answer").visible, true)
        click(menuItem("Copy question and answer"))
        compare(panelRig.clipboardText(), "Q: Who *owns* it?\n\nA: Sam chart owns it.  \nBy Friday.")
        // A question followed by a question has no pair.
        rightClick(turnItems()[2])
        compare(menuItem("Copy question and answer").height, 0)
        keyClick(Qt.Key_Escape)

        // The selection row: summary and two turns, in order, then the mode ends.
        click(child("selectLink"))
        clickEntry(1, false)
        clickEntry(0, false)
        clickEntry(-1, false)
        click(child("selectionCopyButton"))
        compare(panelRig.clipboardText(),
                "Summary\n\n## Plan\nShip it.\n\nQ: Who *owns* it?\n\nA: Sam chart owns it.  \nBy Friday.")
        compare(toast.messageCount, 3)
        verify(toastText.text.startsWith("3 message"))
        compare(screen.chatSelectionMode, false)
        // A second copy within 1.5 s keeps the toast up until 1.5 s after it.
        wait(1000)
        screen.copySummaryToClipboard()
        wait(900)
        compare(toast.opacity, 1)
        tryCompare(toast, "opacity", 0, 2000)
    }

    // A question is the user's own text, copied and exported whole, a thinking tag typed in
    // it too, beside the answer cleaned as model text.
    function test_questionsCopiedAndExportedWhole_data() {
        return [
            { tag: "a thinking tag", question: "Why do <think> tags show up?" },
            { tag: "bracketed tags", question: "What is [Start thinking] for? [End thinking]" },
            { tag: "a closing tag", question: "And </think> here?" }
        ]
    }
    function test_questionsCopiedAndExportedWhole(data) {
        chat.history = [{ role: "user", content: data.question },
                        { role: "assistant", content: "<think>plan</think>Because." }]
        open({})
        compare(findChild(turnItems()[0], "userText").text, data.question)
        click(child("selectLink"))
        clickEntry(0, false)
        clickEntry(1, false)
        click(child("selectionCopyButton"))
        compare(panelRig.clipboardText(), "Q: " + data.question + "\n\nA: Because.")
        screen.includeChatInExport = true
        compare(screen.exportChatMarkdown(), "**" + ReviewText.escapeMarkdown(data.question) + "**\n\nBecause.")
    }

    function test_twelveTurnsCopyInNumericOrder() {
        const turns = []
        for (let i = 0; i < 12; ++i)
            turns.push({ role: i % 2 === 0 ? "user" : "assistant", content: "t" + i })
        chat.history = turns
        open({})
        click(child("selectLink"))
        click(child("selectAllLink"))
        compare(child("selectionLabel").text, "12 selected")
        click(child("selectionCopyButton"))
        const expected = turns.map(t => (t.role === "user" ? "Q: " : "A: ") + t.content).join("\n\n")
        compare(panelRig.clipboardText(), expected)
    }

    function test_exportMarkdown() {
        chat.history = [{ role: "user", content: "First *point*.\n\nSecond_part" },
                        { role: "assistant", content: "Answer ![img](x.png)" },
                        { role: "user", content: "Next" }, { role: "assistant", content: "Done." }]
        open({ summary: "Sum." })
        compare(screen.exportChatMarkdown(), "")
        screen.includeChatInExport = true
        const whole = "**First \\*point\\*\\.**\n\n**Second\\_part**\n\nAnswer img\n\n**Next**\n\nDone."
        compare(screen.exportChatMarkdown(), whole)
        // Picking the summary and one answer narrows to that answer; the summary alone does not narrow.
        screen.enterChatSelectionAt(-1)
        compare(screen.exportChatMarkdown(), whole)
        screen.toggleChatSelection(3, false)
        compare(screen.selectedChatTurnCount, 1)
        compare(screen.exportChatMarkdown(), "Done.")
        screen.exitChatSelection()
    }

    // ---------- Sending and streaming ----------

    function test_submitGuards_data() {
        return [
            { tag: "blank", text: "   " },
            { tag: "generating", text: "Why?", generating: true },
            { tag: "loading", text: "Why?", loading: true },
            { tag: "transcribing", text: "Why?", status: "transcribing" },
            { tag: "no transcript", text: "Why?", noTranscript: true },
        ]
    }

    function test_submitGuards(data) {
        const spec = {}
        if (data.status)
            spec.status = data.status
        open(spec)
        chat.hasTranscript = !data.noTranscript
        input().forceActiveFocus()
        typeText(data.text)
        chat.generating = data.generating === true || data.loading === true
        chat.loading = data.loading === true
        keyClick(Qt.Key_Return)
        compare(chat.sent, [])
        compare(screen.chatMessagesModel.length, 0)
        compare(input().text, data.text)
        if (data.noTranscript)
            compare(child("chatHint").text, "Transcribe this recording to ask about it")
        if (data.status)
            compare(child("chatHint").text, "You can ask once the transcript is ready…")
        chat.generating = false
        chat.loading = false
        store.cancelProcessing(screen.currentRecordingId)
    }

    function test_keys() {
        open({})
        input().forceActiveFocus()
        typeText("  line one")
        keyClick(Qt.Key_Return, Qt.ShiftModifier)
        typeText("line two  ")
        compare(input().text, "  line one\nline two  ")
        keyClick(Qt.Key_Return)
        compare(chat.sent, ["line one\nline two"])
        compare(input().text, "")
        compare(screen.chatMessagesModel, [{ role: "user", content: "line one\nline two" }])
        finishAnswer(["ok"], "ok")
        typeText("keypad")
        keyClick(Qt.Key_Enter, Qt.KeypadModifier)
        compare(chat.sent.length, 2)
        finishAnswer([], "fine")
    }

    function test_thinkingRow_data() {
        return [
            { tag: "reading the transcript", loading: true, text: "Reading the transcript" },
            { tag: "searching", loading: true, scope: "all", text: "Searching your recordings" },
            { tag: "reading recordings", loading: true, scope: "all", searched: ["Kickoff", "Retro"],
              text: "Reading 2 recording", names: ": Kickoff, Retro" },
            { tag: "one recording", loading: true, scope: "all", searched: ["Kickoff"], text: "Reading 1 recording", names: ": Kickoff" },
            { tag: "hidden reasoning", loading: false, text: "Thinking" },
            { tag: "white space streamed", loading: false, tokens: ["  \n"], text: "Thinking" },
        ]
    }

    function test_thinkingRow(data) {
        open({})
        chat.scope = data.scope ?? "recording"
        chat.searchedRecordings = data.searched ?? []
        input().forceActiveFocus()
        typeText("What now?")
        keyClick(Qt.Key_Return)
        chat.loading = data.loading
        for (const t of data.tokens ?? [])
            chat.tokenReceived(t)
        const row = child("thinkingRow")
        verify(row.visible)
        // Without a catalogue the plural reads "recording(s)"; the count and the titles are what count.
        const ending = (data.names ?? "") + "."
        verify(row.text.startsWith(data.text) && row.text.endsWith(ending), row.text)
        tryVerify(() => row.text.endsWith(ending + "."), 2000)
        finishAnswer([], undefined)
    }

    function test_streamingAnswer() {
        open({})
        input().forceActiveFocus()
        typeText("Status?")
        keyClick(Qt.Key_Return)
        compare(shown("chatEmptyState"), false)
        verify(Qt.colorEqual(child("chatSendButton").color, Colors.textPrimary))    // the stop button
        chat.loading = false
        chat.tokenReceived("All ")
        chat.tokenReceived("good")
        const streaming = child("streamingText")
        verify(streaming.visible)
        compare(shown("thinkingRow"), false)
        verify(streaming.markdown.startsWith("All good"))
        // The caret blinks while generating.
        tryVerify(() => streaming.markdown === "All good", 2000)
        tryVerify(() => streaming.markdown === "All good ▍", 2000)
        finishAnswer([], "All good.")
        compare(screen.chatMessagesModel, [{ role: "user", content: "Status?" }, { role: "assistant", content: "All good." }])
        compare(shown("liveAnswer"), false)
        compare(screen.chatStreamingContent, "")
    }

    function test_stop_data() {
        return [
            { tag: "before any text", tokens: [], final: undefined, turns: 1 },
            { tag: "after the first text", tokens: ["Par"], final: "Par", turns: 2 },
        ]
    }

    function test_stop(data) {
        open({})
        input().forceActiveFocus()
        typeText("Long one?")
        keyClick(Qt.Key_Return)
        chat.loading = false
        for (const t of data.tokens)
            chat.tokenReceived(t)
        click(child("chatSendButton"))
        compare(chat.stops, 1)
        compare(chat.sent.length, 1)
        finishAnswer([], data.final)
        compare(screen.chatMessagesModel.length, data.turns)
        compare(screen.chatStreamingContent, "")
    }

    function test_errorTurn() {
        open({})
        input().forceActiveFocus()
        typeText("Hm?")
        keyClick(Qt.Key_Return)
        chat.loading = false
        chat.tokenReceived("Half")
        chat.generating = false
        chat.errorOccurred("The AI could not answer this time. Please try again.")
        chat.generationComplete()
        compare(screen.chatMessagesModel, [{ role: "user", content: "Hm?", failed: true },
                                           { role: "assistant", content: "Error: The AI could not answer this time. Please try again.",
                                             failed: true }])
        compare(screen.chatStreamingContent, "")
    }

    function ask(text) {
        input().forceActiveFocus()
        typeText(text)
        keyClick(Qt.Key_Return)
        chat.loading = false
    }
    function fail() {
        chat.generating = false
        chat.errorOccurred("The AI could not answer this time. Please try again.")
        chat.generationComplete()
    }
    function contents() {
        return screen.chatMessagesModel.map(turn => turn.content)
    }

    // A question that got no answer stays, with its error and among the answered ones, when
    // the user leaves the recording and comes back, as does a question not sent yet; the
    // library keeps neither, so they last as long as the program runs.
    function test_failedQuestionAndTypingKeptForTheSession() {
        chat.history = fourTurns()
        const a = open({})
        ask("Why late?")
        fail()
        ask("Who pays?")
        finishAnswer(["Sam"], "Sam.")
        // The library keeps the answered turns only, as the engine stores them.
        chat.history = fourTurns().concat([{ role: "user", content: "Who pays?" }, { role: "assistant", content: "Sam." }])
        input().forceActiveFocus()
        typeText("And when")
        const shown = ["Q one", "A one", "Q two", "A two", "Why late?",
                       "Error: The AI could not answer this time. Please try again.", "Who pays?", "Sam."]
        compare(contents(), shown)
        chat.history = []
        open({ title: "Other" })
        compare(contents(), [])
        compare(input().text, "")
        chat.history = fourTurns().concat([{ role: "user", content: "Who pays?" }, { role: "assistant", content: "Sam." }])
        verify(screen.loadRecording(a))
        compare(contents(), shown)
        compare(screen.chatMessagesModel[4].failed, true)
        compare(input().text, "And when")
        // Cleared questions are gone for good, the failed ones too.
        click(child("clearQuestionsLink"))
        input().forceActiveFocus()
        keySequence(StandardKey.SelectAll)
        keyClick(Qt.Key_Delete)
        verify(screen.loadRecording(a))
        compare(contents(), [])
        compare(input().text, "")
    }

    // While the summary model can't answer, no question is offered; once it can, the four are.
    function test_suggestionsOnlyWhenTheModelCanAnswer_data() {
        return [
            { tag: "chat template", status: 4, reason: "template", offered: false },
            { tag: "damaged", status: 4, reason: "damaged", offered: false },
            { tag: "download failed", status: 4, reason: "network", offered: false },
            { tag: "installed", status: 3, reason: "", offered: true },
        ]
    }
    function test_suggestionsOnlyWhenTheModelCanAnswer(data) {
        const models = createTemporaryObject(modelsComponent, tc, {
            items: [{ id: "qwen_small", status: data.status, failureReason: data.reason },
                    { id: "llama_model", status: 3, failureReason: "" }] })
        screen.modelSetupManager = models
        try {
            open({})
            verify(shown("chatEmptyState"))
            compare(shown("suggestionList"), data.offered)
            models.items = [{ id: "qwen_small", status: 3, failureReason: "" }]
            verify(shown("suggestionList"))
        } finally {
            screen.modelSetupManager = null
        }
    }
    Component {
        id: modelsComponent
        QtObject {
            property string selectedLlamaId: "qwen_small"
            property var items: []
            property var whisperVariants: []
            function variantInstalled(id) { return true }
            function variantName(id) { return "" }
        }
    }

    // A rename while an answer is written: the chat gets the new names once it ends.
    function test_speakerChangeDuringAnAnswer() {
        const id = open({ segments: [seg(0, 4, "Hi.", "speaker_1")] })
        compare(chat.bound, [id])
        input().forceActiveFocus()
        typeText("Who?")
        keyClick(Qt.Key_Return)
        chat.loading = false
        chat.tokenReceived("Speaker")
        verify(store.renameSpeaker(store.getSpeakers(id)[0].id, "Ann"))
        compare(chat.bound, [id])
        compare(screen.chatStreamingContent, "Speaker")
        finishAnswer([" 1"], "Speaker 1")
        compare(chat.bound, [id, id])
        compare(screen.chatMessagesModel.length, 2)
    }

    // Hidden while an answer ends: shown again, the half answer stays on screen; the
    // stored answer comes back when the recording is opened again.
    function test_hiddenWhileAnswering_data() {
        return [
            { tag: "screen hidden", hide: () => { screen.visible = false }, show: () => { screen.visible = true } },
            { tag: "panel hidden", hide: () => { screen.chatPanelVisible = false }, show: () => { screen.chatPanelVisible = true } },
        ]
    }

    function test_hiddenWhileAnswering(data) {
        const id = open({})
        input().forceActiveFocus()
        typeText("Summary?")
        keyClick(Qt.Key_Return)
        chat.loading = false
        chat.tokenReceived("Part")
        data.hide()
        chat.history = [{ role: "user", content: "Summary?" }, { role: "assistant", content: "Partly done." }]
        finishAnswer([" of it"], "Partly done.")
        data.show()
        compare(screen.chatMessagesModel, [{ role: "user", content: "Summary?" }])
        compare(screen.chatStreamingContent, "Part")
        verify(shown("streamingText"))
        if (data.tag === "panel hidden")
            shoot(screen, "partial-answer-kept-after-the-panel-was-hidden")
        verify(screen.loadRecording(id))
        compare(screen.chatMessagesModel, chat.history)
        compare(screen.chatStreamingContent, "")
    }

    function test_lateSignalsAfterOpeningAnother() {
        open({})
        input().forceActiveFocus()
        typeText("First?")
        keyClick(Qt.Key_Return)
        chat.loading = false
        chat.tokenReceived("Old")
        const other = open({ title: "Other" })
        compare(screen.chatStreamingContent, "")
        // The previous request's end arrives late.
        chat.tokenReceived(" text")
        chat.responseReady("Old text")
        chat.generationComplete()
        compare(screen.chatMessagesModel.length, 0)
        compare(screen.chatStreamingContent, "")
        compare(screen.currentRecordingId, other)
    }

    function test_latestPill() {
        const turns = []
        for (let i = 0; i < 30; ++i)
            turns.push({ role: i % 2 === 0 ? "user" : "assistant", content: "Turn number " + i + " with some words to fill a line." })
        chat.history = turns
        open({})
        const list = child("chatScrollArea")
        tryVerify(() => list.contentHeight > list.height)
        input().forceActiveFocus()
        typeText("More?")
        keyClick(Qt.Key_Return)
        chat.loading = false
        tryVerify(() => list.atYEnd, 2000)
        compare(shown("jumpToLatestChat"), false)
        // The user drags the list down to older turns: it stays there while text streams.
        mouseDrag(list, list.width / 2, 40, 0, 300)
        tryVerify(() => !list.moving)
        compare(child("chatArea").followTail, false)
        const y = list.contentY
        chat.tokenReceived("Streaming text ")
        chat.tokenReceived("grows.")
        wait(50)
        compare(list.contentY, y)
        verify(shown("jumpToLatestChat"))
        click(child("jumpToLatestChat"))
        tryVerify(() => list.atYEnd, 2000)
        compare(child("chatArea").followTail, true)
        compare(shown("jumpToLatestChat"), false)
        finishAnswer([], "Streaming text grows.")
    }

    // "↓ Latest" gives way while the summary's row shows: it would cover "Summarize again as"
    // where the summary ends at the list's bottom edge.
    function test_latestPillLeavesTheSummaryRow() {
        const turns = []
        for (let i = 0; i < 30; ++i)
            turns.push({ role: i % 2 === 0 ? "user" : "assistant", content: "Turn number " + i + " with some words to fill a line." })
        chat.history = turns
        open({ summary: "Notes.\n\n" + "A line of the summary.\n\n".repeat(24) })
        const list = child("chatScrollArea")
        tryVerify(() => list.contentHeight > list.height)
        // Up to the summary, its last lines and row at the list's bottom edge.
        const body = child("summaryBody")
        const wanted = body.mapToItem(list.contentItem, 0, body.height).y - list.height + 8
        verify(wanted > 0)
        tryVerify(() => {
            list.contentY = wanted
            child("chatArea").followTail = false
            return list.contentY === wanted && !list.moving
        })
        tryVerify(() => shown("jumpToLatestChat"))
        // The row shows while its menu is open (as while the pointer is over the summary).
        const turn = child("summaryTurn")
        turn.openPresetMenu()
        tryCompare(turn.presetMenu, "opened", true)
        tryCompare(child("summaryCopyRow"), "opacity", 1)
        const pill = child("summarizeAgainPill")
        const chip = child("jumpToLatestChat")
        const pillAt = pill.mapToItem(list, 0, 0)
        const chipAt = chip.mapToItem(list, 0, 0)
        const overlap = chip.visible && pillAt.y < chipAt.y + chip.height && chipAt.y < pillAt.y + pill.height
                        && pillAt.x < chipAt.x + chip.width && chipAt.x < pillAt.x + pill.width
        verify(!overlap, "the chip covers \"Summarize again as\"")
        compare(shown("jumpToLatestChat"), false)
        turn.presetMenu.close()
        tryCompare(turn.presetMenu, "visible", false)
    }

    // The wheel moves the list wherever it turns over it, also over a turn's text; a place
    // away from the end stays through hiding and showing the panel, with "↓ Latest" shown.
    function test_wheelAndHiding() {
        const turns = []
        for (let i = 0; i < 30; ++i)
            turns.push({ role: i % 2 === 0 ? "user" : "assistant", content: "Turn number " + i + " with some words to fill a line." })
        chat.history = turns
        open({})
        const list = child("chatScrollArea")
        tryVerify(() => list.contentHeight > list.height + 400, 2000)
        waitForRendering(screen)
        screen.scrollChatToEnd()
        tryVerify(() => list.atYEnd, 2000)
        waitForRendering(screen)
        const lastTurn = turnItems()[29]
        const drawnAt = () => lastTurn.mapToItem(list, 0, 0).y
        const endY = drawnAt()
        // Every click moves the list, over a turn's text as elsewhere.
        for (let i = 0; i < 5; ++i) {
            const before = drawnAt()
            mouseWheel(list, list.width / 2, list.height / 2, 0, 120)
            tryVerify(() => drawnAt() > before, 2000, "wheel click " + i + " moved the turns down")
        }
        tryVerify(() => !list.moving)
        verify(drawnAt() > endY + 50)
        compare(child("chatArea").followTail, false)
        tryVerify(() => shown("jumpToLatestChat"))
        const y = list.contentY

        screen.chatPanelVisible = false
        tryVerify(() => !list.visible)
        waitForRendering(screen)
        screen.chatPanelVisible = true
        tryVerify(() => list.visible && list.contentHeight > list.height + 400)
        waitForRendering(screen)
        tryCompare(list, "contentY", y)
        verify(shown("jumpToLatestChat"))

        for (let i = 0; i < 40 && !list.atYEnd; ++i) {
            const before = drawnAt()
            mouseWheel(list, list.width / 2, list.height / 2, 0, -120)
            tryVerify(() => drawnAt() < before || list.atYEnd, 2000, "wheel click down " + i)
        }
        tryVerify(() => list.atYEnd, 2000)
        tryVerify(() => !shown("jumpToLatestChat"))
        compare(child("chatArea").followTail, true)
        // At the end it stays at the end, also when shown again.
        screen.chatPanelVisible = false
        waitForRendering(screen)
        screen.chatPanelVisible = true
        tryVerify(() => list.visible && list.contentHeight > list.height + 400)
        tryVerify(() => list.atYEnd, 2000)
        compare(shown("jumpToLatestChat"), false)
    }

    function test_streamedImagesLoadNothing() {
        open({})
        input().forceActiveFocus()
        typeText("Pictures?")
        keyClick(Qt.Key_Return)
        chat.loading = false
        const server = panelRig.serverUrl
        chat.tokenReceived("See ![the chart](" + server + "/a.png) and <img src=\"" + server + "/b.png\"> here")
        finishAnswer([" [link](file:///etc/passwd)"], "See ![the chart](" + server + "/a.png) and <img src=\""
                     + server + "/b.png\"> here [link](file:///etc/passwd)")
        wait(300)
        compare(panelRig.imageRequests, 0)
        const text = findChild(turnItems()[1], "assistantText")
        verify(text.text.indexOf("the chart") >= 0)
        verify(text.text.indexOf("a.png") < 0)
    }

    // The list's text starts below the header rows (the scope chips on two lines, the long
    // recording's note, the links) whatever their height, at the window's minimum and first
    // sizes, also scrolled half way: the list begins clear of what the rows draw, and clips,
    // so no cut line of text touches them.
    function test_listBelowTheHeaderRows_data() {
        return [
            { tag: "900x640", width: 900, height: 640 },
            { tag: "1200x800", width: 1200, height: 800 },
        ]
    }
    function test_listBelowTheHeaderRows(data) {
        const turns = []
        for (let i = 0; i < 8; ++i) {
            turns.push({ role: i % 2 === 0 ? "user" : "assistant",
                         content: i % 2 === 0 ? "What did we decide about item " + i + "?"
                                              : "We decided to keep the release on Friday and to write the notes together, "
                                                + "with the pilot group's findings in an appendix (" + i + ")." })
        }
        chat.history = turns
        chat.folderId = 4
        chat.folderName = "Quarterly customer interviews"
        chat.contextMode = "excerpts"
        let summary = "## Decisions\n"
        for (let i = 0; i < 12; ++i)
            summary += "- Decision " + i + ": the grid ships on Friday after the pilot group has tried it once more\n"
        open({ summary: summary })
        tc.width = data.width
        tc.height = data.height
        try {
            const area = child("chatArea")
            const list = child("chatScrollArea")
            tryVerify(() => list.contentHeight > list.height + 200, 5000)
            verify(shown("excerptsNote") && shown("scopeChip_folder") && shown("selectLink"))
            const bottomOf = item => item.mapToItem(area, 0, Math.max(item.height, item.contentHeight ?? 0)).y
            for (const offset of [0, 0.5]) {
                list.contentY = (list.contentHeight - list.height) * offset
                waitForRendering(screen)
                const listTop = list.mapToItem(area, 0, 0).y
                for (const name of ["scopeChip_recording", "scopeChip_folder", "scopeChip_all", "excerptsNote",
                                    "selectLink", "clearQuestionsLink"]) {
                    verify(bottomOf(child(name)) + 4 <= listTop,
                           name + " ends at " + bottomOf(child(name)) + ", the list's top is at " + listTop)
                }
                verify(list.clip)
                verify(list.mapToItem(area, 0, list.height).y <= child("chatComposer").mapToItem(area, 0, 0).y + 0.5)
            }
            shoot(screen, "chat-header-rows-" + data.tag)
        } finally {
            tc.width = 1300
            tc.height = 820
        }
    }

}
