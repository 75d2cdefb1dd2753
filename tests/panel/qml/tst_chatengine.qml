import QtQuick
import QtQuick.Controls
import QtTest
import Havrel

// The panel on the real chat engine: a question to an engine whose model cannot load,
// or whose chat template cannot be applied, ends in an error turn that says why (and a
// summary on such a model in a line of the summary panel); one real answer from the tiny generated model streams in and
// is what the library stores; cited recordings become source chips that open them.
TestCase {
    id: tc
    name: "ChatEngine"
    width: 1300
    height: 820
    visible: true
    when: windowShown

    // The model manager's list as a test sets it: the summary model's entry.
    QtObject {
        id: models
        property var items: []
        property string selectedLlamaId: "llama_model"
    }

    RecordingReviewScreen {
        id: screen
        anchors.fill: parent
        recordingManager: testLibrary.recordingManager
        processingQueueManager: panelRig.processingQueueManager
        summaryManager: panelRig.summaryManager
    }

    property var store: testLibrary.recordingManager

    function child(name) {
        return findChild(screen, name)
    }
    function typeText(text) {
        for (let i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }
    function open(title, chat) {
        const id = testLibrary.add({ title: title, chat: chat ?? [],
                                     segments: [{ start: 0, end: 4, text: "We ship the release on Friday.", speaker: "me" }] })
        verify(screen.loadRecording(id))
        return id
    }
    function ask(question) {
        const input = child("chatInput")
        tryVerify(() => input.enabled)
        input.forceActiveFocus()
        typeText(question)
        keyClick(Qt.Key_Return)
    }
    function turnItems() {
        const column = child("chatMessagesColumn")
        const found = []
        for (let i = 0; i < column.children.length; ++i) {
            if (column.children[i].objectName === "chatTurn")
                found.push(column.children[i])
        }
        return found.sort((a, b) => a.turnIndex - b.turnIndex)
    }

    function test_modelThatCannotLoad() {
        screen.chatEngine = panelRig.makeChatEngine(false)
        const id = open("No model")
        ask("When do we ship?")
        // Each turn makes a new list: the screen's current one is read on every try.
        tryVerify(() => screen.chatMessagesModel.length === 2, 30000)
        compare(screen.chatMessagesModel[0], { role: "user", content: "When do we ship?", failed: true })
        compare(screen.chatMessagesModel[1].content,
                "Error: The AI model could not be loaded. Check the AI Models section in Settings.")
        compare(screen.chatStreamingContent, "")
        compare(screen.chatEngine.loadChatHistory(), [])
        // A live language switch words the error again, with the recording still open.
        testSupport.setLanguage("de")
        try {
            const german = "Fehler: Das KI-Modell konnte nicht geladen werden. "
                           + "Prüfen Sie den Bereich „KI-Modelle“ in den Einstellungen."
            tryVerify(() => screen.chatMessagesModel[1].content === german, 5000, screen.chatMessagesModel[1].content)
            compare(screen.chatMessagesModel[0].content, "When do we ship?")
        } finally {
            testSupport.setLanguage("en")
        }
        tryVerify(() => screen.chatMessagesModel[1].content.startsWith("Error: The AI model could not be loaded."))
        // The library keeps no turn of it, yet the question and its error are there when
        // the user comes back to the recording.
        open("Another")
        compare(screen.chatMessagesModel.length, 0)
        verify(screen.loadRecording(id))
        compare(screen.chatMessagesModel.map(turn => turn.content),
                ["When do we ship?", "Error: The AI model could not be loaded. Check the AI Models section in Settings."])
        compare(screen.chatEngine.loadChatHistory(), [])
    }

    // A question to a summary model that can't be loaded names why, in the words the review,
    // Settings and the banner use for that reason, and the way back they offer; a load that
    // fails with the model in place keeps the general words. A language switch words the
    // reason again.
    function test_modelThatCannotLoadSaysWhy_data() {
        const entry = (status, reason, helps) => [{ id: "llama_model", status: status, failureReason: reason ?? "",
                                                    downloadHelps: helps ?? true }]
        return [
            { tag: "damaged", items: entry(4, "damaged"),
              words: "The AI model's file is damaged, so the AI can't answer. Download it again, or choose another "
                     + "model file for \"Summarization Model\" in Settings.",
              german: "Die Datei des KI-Modells ist beschädigt, daher kann die KI nicht antworten. Laden Sie sie "
                      + "erneut herunter oder wählen Sie unter „Modell für Zusammenfassungen“ in den Einstellungen "
                      + "eine andere Modelldatei." },
            { tag: "damaged as published", items: entry(4, "damaged", false),
              words: "The AI model's file is damaged, so the AI can't answer. Choose another model file for "
                     + "\"Summarization Model\" in Settings." },
            { tag: "download failed", items: entry(4, ""),
              words: "The AI model could not be downloaded, so the AI can't answer. Try the download again, or "
                     + "choose a model file you already have for \"Summarization Model\" in Settings." },
            { tag: "chat template", items: entry(4, "template", false),
              words: "The AI model's chat template can't be used, so the AI can't answer. Choose another model "
                     + "file for \"Summarization Model\" in Settings." },
            { tag: "on its way", items: entry(1),
              words: "The AI model has not been downloaded yet, so the AI can't answer. Its download is shown "
                     + "under \"Summarization Model\" in Settings." },
            { tag: "in place", items: entry(3),
              words: "The AI model could not be loaded. Check the AI Models section in Settings." },
        ]
    }

    function test_modelThatCannotLoadSaysWhy(data) {
        models.items = data.items
        screen.modelSetupManager = models
        screen.chatEngine = panelRig.makeChatEngine(false)
        try {
            const id = open("Says why")
            ask("When do we ship?")
            tryVerify(() => screen.chatMessagesModel.length === 2, 30000)
            compare(screen.chatMessagesModel[1].content, "Error: " + data.words)
            waitForRendering(screen)
            compare(shownText(findChild(turnItems()[1], "assistantText")), "Error: " + data.words)
            // Mended later, the turn still says what happened then, also in another language.
            models.items = data.items.map(e => Object.assign({}, e, { status: 3, failureReason: "" }))
            if (data.german) {
                testSupport.setLanguage("de")
                try {
                    tryVerify(() => screen.chatMessagesModel[1].content === "Fehler: " + data.german, 5000,
                              screen.chatMessagesModel[1].content)
                } finally {
                    testSupport.setLanguage("en")
                }
            }
            tryVerify(() => screen.chatMessagesModel[1].content === "Error: " + data.words)
            open("Another")
            verify(screen.loadRecording(id))
            compare(screen.chatMessagesModel[1].content, "Error: " + data.words)
        } finally {
            screen.modelSetupManager = null
        }
    }

    // The same on the real engine and model setup: a summary model whose file is cut short,
    // found damaged by the question's own load.
    function test_damagedModelFoundByTheQuestion() {
        screen.chatEngine = panelRig.makeChatEngineOnItsModel()
        screen.modelSetupManager = panelRig.damagedModelSetup()
        try {
            open("Damaged model")
            ask("When do we ship?")
            tryVerify(() => screen.chatMessagesModel.length === 2, 60000)
            compare(screen.chatMessagesModel[1].content,
                    "Error: The AI model's file is damaged, so the AI can't answer. Download it again, or choose "
                    + "another model file for \"Summarization Model\" in Settings.")
            compare(screen.summaryModelFault, "damaged")
        } finally {
            screen.modelSetupManager = null
            panelRig.releaseUnusableTemplateQueue()
        }
    }

    // What a Text item shows: its rich text without markup.
    function shownText(item) {
        return item.text.replace(/<head>[\s\S]*?<\/head>/g, "").replace(/<style[\s\S]*?<\/style>/g, "")
                        .replace(/<[^>]*>/g, "").replace(/&#39;|&#x27;|&apos;/g, "'").replace(/&quot;/g, "\"")
                        .replace(/&nbsp;/g, " ").replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&amp;/g, "&")
                        .replace(/\s+/g, " ").trim()
    }

    // Shown on screen: visible up its parents, with a size, inside the window.
    function drawn(item) {
        for (let it = item; it; it = it.parent) {
            if (!it.visible || it.opacity === 0)
                return false
        }
        const at = item.mapToItem(screen, 0, 0)
        return item.width > 0 && item.height > 0 && at.x >= 0 && at.y >= 0
               && at.x + item.width <= screen.width + 1 && at.y < screen.height
    }

    // A model whose chat template llama.cpp cannot apply: the answer's place says so and
    // where to choose another file, where "try again" could not help.
    function test_unusableChatTemplate() {
        screen.chatEngine = panelRig.makeChatEngineWithUnusableTemplate()
        open("Unusable template")
        ask("When do we ship?")
        tryVerify(() => screen.chatMessagesModel.length === 2, 60000)
        waitForRendering(screen)
        const turns = turnItems()
        compare(turns.length, 2)
        const answer = findChild(turns[1], "assistantText")
        verify(drawn(answer))
        compare(shownText(answer), "Error: The AI model's chat template can't be used, so the AI can't answer. "
                                   + "Choose another model file for \"Summarization Model\" in Settings.")
    }

    // A summary on that model fails the same way every time: the summary panel says why and
    // where to choose another file, in the failed recording and in one never summarized,
    // and offers no request that would fail again; after a restart it still says so.
    function test_summaryWithUnusableTemplate() {
        const failedLine = "Writing the summary failed: the AI model's chat template can't be used. "
                           + "Choose another model file for \"Summarization Model\" in Settings."
        screen.processingQueueManager = panelRig.unusableTemplateQueue()
        screen.modelSetupManager = panelRig.unusableTemplateSetup()
        const id = open("Summary on an unusable template")
        const generate = child("generateSummaryButton")
        tryVerify(() => drawn(generate))
        waitForRendering(screen)
        mouseClick(generate)
        tryVerify(() => store.getRecording(id).processingStatus === "failed", 60000)
        compare(store.failureReason(id), "summary_engine")
        const line = child("summaryFailedLine")
        tryVerify(() => drawn(line))
        compare(line.text, failedLine)
        verify(!child("summaryOfferText").visible)
        tryVerify(() => !drawn(child("generateSummaryButton")))

        // A recording with no summary yet says why none comes, without the button.
        open("Another recording")
        verify(!child("summaryFailedLine").visible)
        const offer = child("summaryOfferText")
        verify(drawn(offer))
        compare(offer.text, "No summary yet: the AI model's chat template can't be used. "
                            + "Choose another model file for \"Summarization Model\" in Settings.")
        verify(!drawn(child("generateSummaryButton")))

        // A new run remembers no failure of this one, but finds the model's file as it is.
        panelRig.restartUnusableTemplate()
        screen.processingQueueManager = panelRig.unusableTemplateQueue()
        screen.modelSetupManager = panelRig.unusableTemplateSetup()
        verify(screen.loadRecording(id))
        tryVerify(() => drawn(child("summaryFailedLine")))
        compare(child("summaryFailedLine").text, failedLine)
        verify(!drawn(child("generateSummaryButton")))

        screen.modelSetupManager = null
        screen.processingQueueManager = panelRig.processingQueueManager
        panelRig.releaseUnusableTemplateQueue()
    }

    // A summary on a model whose file is damaged: the summary panel says why and offers its
    // download again and a file of the user's, never the button that would fail the same
    // way; a summary asked for alone waits with those words, not "Writing the summary", and
    // the chat stays open on the transcript. A sound file chosen writes the waiting summary.
    function test_summaryWithDamagedModel() {
        screen.chatEngine = panelRig.makeChatEngine(false)
        screen.modelSetupManager = panelRig.damagedModelSetup()
        screen.processingQueueManager = panelRig.unusableTemplateQueue()
        const id = open("Summary on a damaged model")
        const generate = child("generateSummaryButton")
        tryVerify(() => drawn(generate))
        waitForRendering(screen)
        mouseClick(generate)
        tryVerify(() => store.getRecording(id).processingStatus === "failed", 60000)
        compare(store.failureReason(id), "summary_engine")
        const line = child("summaryFailedLine")
        tryVerify(() => drawn(line))
        compare(line.text, "Writing the summary failed: the AI model's file is damaged.")
        verify(drawn(child("summaryModelDownloadButton")))
        verify(drawn(child("summaryModelFileButton")))
        verify(!drawn(child("generateSummaryButton")))
        compare(child("chatHint").text, "Ask about this meeting…")

        // Asked for alone while the model stays damaged: the wait says why and what helps.
        const waiting = open("A summary asked for")
        verify(store.requestRerun(waiting, "summary"))
        tryVerify(() => !screen.processingQueueManager.isProcessing, 10000)
        verify(screen.loadRecording(waiting))
        compare(screen.processingStatus, "pending")
        const offer = child("summaryOfferText")
        tryVerify(() => drawn(offer))
        compare(offer.text, "No summary yet: the AI model's file is damaged.")
        verify(!drawn(child("summaryPendingLine")))
        verify(drawn(child("summaryModelFileButton")))
        compare(child("chatHint").text, "Ask about this meeting…")
        verify(child("chatInput").enabled)

        // A sound file of the user's: the waiting summary is written.
        screen.modelSetupManager.useLocalFile("llama_model", panelRig.soundModelFile())
        tryVerify(() => store.getRecording(waiting).hasSummary, 60000)
        tryVerify(() => drawn(child("summaryMessage")))
        verify(!drawn(child("summaryModelFileButton")))

        screen.modelSetupManager = null
        screen.processingQueueManager = panelRig.processingQueueManager
        panelRig.releaseUnusableTemplateQueue()
    }

    function test_realAnswer() {
        const engine = panelRig.makeChatEngine(true)
        screen.chatEngine = engine
        open("Tiny model")
        const tokens = signalSpy.createObject(tc, { target: engine, signalName: "tokenReceived" })
        ask("When do we ship?")
        verify(engine.generating)
        tryVerify(() => child("streamingText").visible, 60000)
        // Stopped once text shows: what was written so far is the answer.
        waitForRendering(screen)
        mouseClick(child("chatSendButton"))
        tryCompare(engine, "generating", false, 60000)
        tryVerify(() => screen.chatMessagesModel.length === 2)
        verify(tokens.count > 0)
        compare(screen.chatStreamingContent, "")
        const stored = engine.loadChatHistory()
        compare(stored.length, 2)
        compare(screen.chatMessagesModel[1].content, stored[1].content)
        verify(stored[1].content.length > 0)
    }

    function test_sourceChips() {
        screen.chatEngine = panelRig.makeChatEngine(false)
        const b = testLibrary.add({ title: "Budget review", chat: [{ role: "user", content: "In B?" }],
                                    segments: [{ start: 0, end: 2, text: "B text." }] })
        const c = testLibrary.add({ title: "Kickoff", segments: [{ start: 0, end: 2, text: "C text." }] })
        const a = testLibrary.add({ title: "Planning", segments: [{ start: 0, end: 2, text: "A text." }] })
        store.addChatMessage(a, "user", "Where?")
        store.addChatMessage(a, "assistant", "In [#" + c + "] and [#" + b + ", #" + c + "; " + a + "], not [#999999], [#0] or [#99999999999].")
        store.addChatMessage(a, "user", "And?")
        store.addChatMessage(a, "assistant", "Nothing cited.")
        verify(screen.loadRecording(a))
        const turns = turnItems()
        compare(turns.length, 4)
        const chips = []
        const flow = findChild(turns[1], "sourcesFlow")
        for (let i = 0; i < flow.children.length; ++i) {
            if (flow.children[i].objectName === "sourceChip")
                chips.push(flow.children[i])
        }
        compare(chips.map(ch => ch.text), ["#" + c + "  Kickoff", "#" + b + "  Budget review", "#" + a + "  Planning"])
        // An answer without citations has no chip area.
        compare(findChild(turns[3], "sourcesFlow").visible, false)
        compare(findChild(turns[3], "copyRow").y, findChild(turns[3], "assistantText").height + 4)
        waitForRendering(screen)
        // The open recording's own chip does nothing.
        mouseClick(chips[2])
        compare(screen.currentRecordingId, a)
        compare(screen.chatMessagesModel.length, 4)
        // Another recording's chip opens it in place, with its own chat.
        mouseClick(chips[1])
        compare(screen.currentRecordingId, b)
        compare(screen.chatMessagesModel, [{ role: "user", content: "In B?" }])
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
