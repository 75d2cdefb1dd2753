pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Havrel
import "../UIKit"

// "Summary & chat": the summary as the first turn, the conversation about this recording,
// its folder or the whole library, answers streamed in as they are written, selection of
// turns for copying, and the composer. The turns, the selection and the operations on them
// belong to the review screen; this panel draws them and follows the chat engine.
ColumnLayout {
    id: panel

    // The review screen.
    property var screen: null
    readonly property var chatEngine: screen ? screen.chatEngine : null
    readonly property alias chatArea: chatArea
    readonly property alias chatScrollArea: chatScrollArea
    readonly property alias chatInput: composer.input

    readonly property string engineScope: chatEngine ? (chatEngine.scope ?? "recording") : "recording"
    readonly property bool engineGenerating: chatEngine !== null && chatEngine.generating === true
    readonly property bool engineLoading: chatEngine !== null && chatEngine.loading === true
    readonly property int engineFolderId: chatEngine ? (chatEngine.folderId ?? 0) : 0
    readonly property string engineFolderName: chatEngine ? (chatEngine.folderName ?? "") : ""
    readonly property var turns: screen ? screen.chatMessagesModel : []
    // The chat's error turns are the program's words: a language switch words them again.
    readonly property string shownLanguage: Qt.uiLanguage
    onShownLanguageChanged: rewordChatErrors()

    function chatErrorText(error) {
        return qsTranslate("RecordingReviewScreen", "Error: %1").arg(error)
    }

    // Why the summary model, which answers the chat, can't be loaded, as model setup
    // knows it now: "damaged" (or "damagedAsPublished" where its download would bring the
    // same file again), "template", "download", "missing" while it has not come; empty
    // while it is in place, so a load that fails anyway has no known reason.
    function modelFaultNow() {
        const entry = screen ? screen.summaryModelEntry : undefined
        if (!entry)
            return ""
        if (entry.status === 4) {
            if (entry.failureReason === "damaged")
                return entry.downloadHelps === false ? "damagedAsPublished" : "damaged"
            return entry.failureReason === "template" ? "template" : "download"
        }
        return entry.status === 3 ? "" : "missing"
    }

    // A failure's words: a model that could not be loaded names its reason as the review,
    // Settings and the library's banner do, with the way back they offer.
    function failureWords(kind, fault) {
        if (kind === 1 && fault === "damaged")
            return qsTranslate("RecordingReviewScreen", "The AI model's file is damaged, so the AI can't answer. Download it again, or choose another model file for \"Summarization Model\" in Settings.")
        if (kind === 1 && fault === "damagedAsPublished")
            return qsTranslate("RecordingReviewScreen", "The AI model's file is damaged, so the AI can't answer. Choose another model file for \"Summarization Model\" in Settings.")
        if (kind === 1 && fault === "download")
            return qsTranslate("RecordingReviewScreen", "The AI model could not be downloaded, so the AI can't answer. Try the download again, or choose a model file you already have for \"Summarization Model\" in Settings.")
        if (kind === 1 && fault === "missing")
            return qsTranslate("RecordingReviewScreen", "The AI model has not been downloaded yet, so the AI can't answer. Its download is shown under \"Summarization Model\" in Settings.")
        return chatEngine.failureText(kind === 1 && fault === "template" ? 2 : kind)
    }

    function rewordChatErrors() {
        if (!screen || !chatEngine || typeof chatEngine.failureText !== "function")
            return
        const current = screen.chatMessagesModel
        if (!current.some(turn => turn.errorKind !== undefined))
            return
        screen.chatMessagesModel = current.map(turn => turn.errorKind === undefined ? turn
                : Object.assign({}, turn, { content: chatErrorText(failureWords(turn.errorKind, turn.modelFault ?? "")) }))
    }

    spacing: 12

    // On the next turn of the event loop, once the list has laid out its new content.
    function scrollChatToEnd() {
        Qt.callLater(panel.scrollNow)
    }
    function scrollNow() {
        chatScrollArea.keptContentY = -1
        chatScrollArea.contentY = Math.max(0, chatScrollArea.contentHeight - chatScrollArea.height)
    }

    Text {
        text: qsTranslate("RecordingReviewScreen", "Summary & chat")
        font.family: Typography.fontFamily
        font.pixelSize: Typography.subheadingSize
        font.weight: Font.DemiBold
        color: Colors.textPrimary
    }

    Rectangle {
        id: chatArea
        objectName: "chatArea"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 260
        color: Colors.white
        radius: 12
        border.width: 1
        border.color: Colors.border
        clip: true

        readonly property string streamingContent: panel.screen ? panel.screen.chatStreamingContent : ""
        property bool followTail: true
        property bool cursorOn: true
        property int statusDots: 1
        readonly property bool streaming: panel.engineGenerating || streamingContent.trim().length > 0
        readonly property var suggestions: [
            qsTranslate("RecordingReviewScreen", "Summarize the key decisions"),
            qsTranslate("RecordingReviewScreen", "What were the action items?"),
            qsTranslate("RecordingReviewScreen", "Which questions were left open?"),
            qsTranslate("RecordingReviewScreen", "What did each participant commit to?")
        ]
        // The summary model answers the chat: while its file can't be used or could not be
        // downloaded, no question is offered that would only fail.
        readonly property bool modelCanAnswer: {
            const setup = panel.screen ? panel.screen.modelSetupManager : null
            if (!setup)
                return true
            const entry = (setup.items ?? []).find(e => e.id === setup.selectedLlamaId)
            return entry === undefined || entry.status !== 4
        }
        readonly property string processingStatus: panel.screen ? panel.screen.processingStatus : ""
        // The chat follows the transcript: a summary that waits alone in the queue keeps it.
        readonly property bool transcribing: processingStatus === "transcribing"
                                             || (processingStatus === "pending" && !(panel.screen?.summaryOnlyPending ?? false))
        readonly property bool transcriptReady: !transcribing
                                                && ((panel.chatEngine !== null && panel.chatEngine.hasTranscript === true)
                                                    || panel.engineScope !== "recording")
        readonly property bool waitingDots: (streaming && streamingContent.trim().length === 0)
                                            || (panel.screen !== null && (panel.screen.summaryPending
                                                                          || panel.screen.summaryRewriting))
        readonly property bool signalsLive: panel.screen !== null && panel.screen.chatSignalsEnabled
                                            && panel.screen.visible && chatArea.visible

        function submit(text) {
            const question = String(text ?? "").trim()
            if (question.length === 0 || panel.engineGenerating || panel.engineLoading || !transcriptReady)
                return
            panel.screen.appendChatMessage("user", question)
            panel.screen.chatStreamingContent = ""
            followTail = true
            panel.screen.chatInputText = ""
            panel.screen.chatAnswerPending = true
            panel.scrollChatToEnd()
            panel.chatEngine.sendMessage(question)
        }

        Timer {
            interval: 500
            repeat: true
            running: panel.engineGenerating
            onTriggered: chatArea.cursorOn = !chatArea.cursorOn
            onRunningChanged: chatArea.cursorOn = true
        }
        Timer {
            interval: 450
            repeat: true
            running: chatArea.waitingDots
            onTriggered: chatArea.statusDots = chatArea.statusDots % 3 + 1
            onRunningChanged: chatArea.statusDots = 1
        }

        // The header rows, then the list, then the composer. Anchored rather than laid out:
        // the scope chips and the note wrap to the panel's width, and the list must start
        // below whatever height they take.
        Column {
            id: headerRows
            objectName: "chatHeaderRows"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            topPadding: 10
            leftPadding: 16
            rightPadding: 12
            spacing: 8
            readonly property real rowWidth: width - leftPadding - rightPadding

            // Scope chips, on two lines when the panel is narrow.
            Flow {
                objectName: "scopeRow"
                width: headerRows.rowWidth
                spacing: 6
                Repeater {
                    model: [
                        { scope: "recording", label: qsTranslate("RecordingReviewScreen", "This recording") },
                        { scope: "folder", label: qsTranslate("RecordingReviewScreen", "This folder") },
                        { scope: "all", label: qsTranslate("RecordingReviewScreen", "All recordings") }
                    ]
                    delegate: ChatPill {
                        id: scopeChip
                        required property var modelData
                        objectName: "scopeChip_" + modelData.scope
                        visible: modelData.scope !== "folder" || panel.engineFolderId > 0
                        text: modelData.label
                        padX: 20
                        padY: 10
                        selected: panel.engineScope === modelData.scope
                        interactive: !panel.engineGenerating
                        onClicked: panel.chatEngine.scope = modelData.scope
                        ToolTip.visible: modelData.scope === "folder" && hovered
                        ToolTip.delay: 500
                        ToolTip.text: qsTranslate("RecordingReviewScreen", "Answer from the recordings in \"%1\"")
                                        .arg(panel.engineFolderName)
                    }
                }
            }

            // Note on long recordings, and the chat actions.
            Item {
                id: noteRow
                objectName: "noteRow"
                width: headerRows.rowWidth
                height: Math.max(excerptsNote.visible ? excerptsNote.height : 0, chatLinks.height)
                readonly property bool excerpts: panel.chatEngine !== null && panel.chatEngine.contextMode === "excerpts"
                visible: panel.screen !== null && !panel.screen.chatSelectionMode && (excerpts || panel.turns.length > 0)
                Text {
                    id: excerptsNote
                    objectName: "excerptsNote"
                    width: parent.width - (chatLinks.width > 0 ? chatLinks.width + 8 : 0)
                    visible: noteRow.excerpts
                    text: qsTranslate("RecordingReviewScreen", "Long recording: answers use the summary and the passages most relevant to each question.")
                    wrapMode: Text.WordWrap
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.smallSize
                    color: Colors.textSecondary
                }
                Row {
                    id: chatLinks
                    anchors.right: parent.right
                    spacing: 8
                    TextLink {
                        objectName: "selectLink"
                        visible: panel.turns.length > 0 && !panel.engineGenerating
                        text: qsTranslate("RecordingReviewScreen", "Select")
                        onClicked: panel.screen.enterChatSelection()
                    }
                    TextLink {
                        objectName: "clearQuestionsLink"
                        visible: panel.turns.length > 0 && !panel.engineGenerating
                        text: qsTranslate("RecordingReviewScreen", "Clear questions")
                        onClicked: panel.screen.clearChatQuestions()
                    }
                }
            }

            // Selection row.
            RowLayout {
                objectName: "selectionRow"
                width: headerRows.rowWidth
                spacing: 12
                visible: panel.screen !== null && panel.screen.chatSelectionMode
                readonly property int count: panel.screen ? panel.screen.chatSelectionCount : 0
                // Read whole, on a second line where the panel is narrow.
                Text {
                    objectName: "selectionLabel"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: parent.count === 0 ? qsTranslate("RecordingReviewScreen", "Click the questions and answers you need")
                                             : qsTranslate("RecordingReviewScreen", "%Ln selected", "", parent.count)
                    font.family: Typography.fontFamily
                    font.pixelSize: Typography.smallSize
                    font.weight: parent.count === 0 ? Font.Normal : Font.DemiBold
                    color: Colors.textPrimary
                }
                TextLink {
                    objectName: "selectAllLink"
                    visible: panel.screen !== null && parent.count < panel.screen.selectableChatCount
                    text: qsTranslate("RecordingReviewScreen", "Select all")
                    onClicked: panel.screen.selectAllChatMessages()
                }
                Rectangle {
                    objectName: "selectionCopyButton"
                    readonly property bool active: parent.count > 0
                    implicitWidth: copyText.implicitWidth + 22
                    implicitHeight: copyText.implicitHeight + 12
                    radius: height / 2
                    opacity: active ? 1 : 0.4
                    color: active && copyMouse.containsMouse ? Colors.textPrimary : Colors.blue
                    Text {
                        id: copyText
                        anchors.centerIn: parent
                        text: qsTranslate("RecordingReviewScreen", "Copy")
                        color: Colors.white
                        font.family: Typography.fontFamily
                        font.pixelSize: Typography.smallSize
                        font.weight: Font.DemiBold
                    }
                    MouseArea {
                        id: copyMouse
                        anchors.fill: parent
                        enabled: parent.active
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: panel.screen.copySelectedChatMessages()
                    }
                }
                TextLink {
                    objectName: "cancelSelectionLink"
                    text: qsTranslate("RecordingReviewScreen", "Cancel")
                    onClicked: panel.screen.exitChatSelection()
                }
            }
        }

        // Under the header rows once the list is scrolled: the text goes under this line.
        Rectangle {
            objectName: "chatHeaderDivider"
            anchors.top: headerRows.bottom
            anchors.topMargin: 7
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 1
            anchors.rightMargin: 1
            height: 1
            color: Colors.borderLight
            visible: !chatScrollArea.atYBeginning
        }

        // The message list.
        Item {
            objectName: "chatListArea"
            anchors.top: headerRows.bottom
            anchors.topMargin: 8
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: composer.top
            anchors.bottomMargin: 4
            clip: true

            Flickable {
                id: chatScrollArea
                objectName: "chatScrollArea"
                anchors.fill: parent
                contentWidth: width
                contentHeight: chatMessagesColumn.implicitHeight + 24
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                // Shown while there is more than fits, where the style would hide it until
                // the list moves: a suggestion cut at the chat field says the list scrolls.
                ScrollBar.vertical: ScrollBar {
                    objectName: "chatScrollBar"
                    policy: chatScrollArea.contentHeight > chatScrollArea.height + 1 ? ScrollBar.AlwaysOn
                                                                                     : ScrollBar.AsNeeded
                }

                // Only the user moving the list up (drag, wheel, scroll bar) stops the
                // following; the list's own scrolls only go down, to its end.
                property real lastContentY: 0
                property real lastContentHeight: 0
                // Hiding the panel empties its column, and the list with it: the place
                // (or being at the end) is kept on hiding and given back once the column
                // is as tall again.
                property real keptContentY: -1
                property real keptContentHeight: 0
                property bool keptAtEnd: false
                onMovementStarted: chatArea.followTail = false
                onContentYChanged: {
                    if (!visible)
                        return
                    if (keptContentY < 0 && contentY < lastContentY - 1 && contentHeight === lastContentHeight
                            && !atYEnd)
                        chatArea.followTail = false
                    else if (atYEnd || contentHeight <= height)
                        chatArea.followTail = true
                    lastContentY = contentY
                    lastContentHeight = contentHeight
                }
                onContentHeightChanged: {
                    if (!visible)
                        return
                    if (keptContentY >= 0) {
                        restoreKept()
                        return
                    }
                    lastContentHeight = contentHeight
                    if (chatArea.followTail && (panel.engineGenerating || panel.engineLoading))
                        panel.scrollChatToEnd()
                }
                onVisibleChanged: {
                    if (!visible) {
                        keptContentY = contentY
                        keptContentHeight = contentHeight
                        keptAtEnd = chatArea.followTail
                    } else if (keptContentY >= 0) {
                        restoreKept()
                    } else {
                        panel.scrollChatToEnd()
                    }
                }
                function restoreKept() {
                    const end = Math.max(0, contentHeight - height)
                    contentY = keptAtEnd ? end : Math.min(keptContentY, end)
                    lastContentY = contentY
                    lastContentHeight = contentHeight
                    if (contentHeight >= keptContentHeight) {
                        keptContentY = -1
                        chatArea.followTail = keptAtEnd || atYEnd
                    }
                }

                Column {
                    id: chatMessagesColumn
                    objectName: "chatMessagesColumn"
                    x: 16
                    y: 12
                    width: chatScrollArea.width - 32
                    spacing: 18

                    SummaryTurn {
                        id: summaryTurn
                        objectName: "summaryTurn"
                        width: parent.width
                        screen: panel.screen
                        statusDots: chatArea.statusDots
                    }

                    // Empty state.
                    Column {
                        objectName: "chatEmptyState"
                        width: parent.width
                        visible: panel.turns.length === 0 && !chatArea.streaming
                        spacing: 10
                        topPadding: panel.screen && panel.screen.summaryContent.length > 0 ? 8 : 24
                        Text {
                            objectName: "emptyHeading"
                            width: parent.width
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                            text: panel.engineScope === "all"
                                  ? qsTranslate("RecordingReviewScreen", "Ask anything about all your recordings")
                                  : panel.engineScope === "folder"
                                    ? qsTranslate("RecordingReviewScreen", "Ask anything about the recordings in \"%1\"").arg(panel.engineFolderName)
                                    : qsTranslate("RecordingReviewScreen", "Ask anything about this meeting")
                            font.family: Typography.fontFamily
                            font.pixelSize: Typography.bodySize
                            font.weight: Font.DemiBold
                            color: Colors.textPrimary
                        }
                        Text {
                            objectName: "emptyExplanation"
                            width: parent.width
                            wrapMode: Text.WordWrap
                            text: panel.engineScope === "all"
                                  ? qsTranslate("RecordingReviewScreen", "Tolvan finds the recordings that match your question and cites them. Everything stays on this computer.")
                                  : panel.engineScope === "folder"
                                    ? qsTranslate("RecordingReviewScreen", "Answers come only from this folder's recordings, with the ones used cited. Everything stays on this computer.")
                                    : qsTranslate("RecordingReviewScreen", "Answers come from the transcript and stay on this computer.")
                            font.family: Typography.fontFamily
                            font.pixelSize: Typography.captionSize
                            color: Colors.textSecondary
                        }
                        Flow {
                            objectName: "suggestionList"
                            width: parent.width
                            visible: chatArea.modelCanAnswer
                            spacing: 8
                            topPadding: 6 - 10
                            Repeater {
                                model: chatArea.suggestions
                                delegate: ChatPill {
                                    required property string modelData
                                    objectName: "suggestionChip"
                                    text: modelData
                                    pixelSize: Typography.captionSize
                                    maximumWidth: chatMessagesColumn.width
                                    wraps: true
                                    opacity: chatArea.transcriptReady ? 1 : 0.5
                                    interactive: chatArea.transcriptReady
                                    onClicked: chatArea.submit(modelData)
                                }
                            }
                        }
                    }

                    Repeater {
                        model: panel.turns
                        delegate: ChatTurn {
                            required property var modelData
                            required property int index
                            objectName: "chatTurn"
                            width: chatMessagesColumn.width
                            screen: panel.screen
                            message: modelData
                            turnIndex: index
                        }
                    }

                    // The answer being written, or what the engine is doing before it.
                    Item {
                        objectName: "liveAnswer"
                        width: parent.width
                        visible: chatArea.streaming
                        readonly property bool hasText: chatArea.streamingContent.trim().length > 0
                        height: visible ? (hasText ? streamingText.height : thinkingRow.height) : 0
                        ModelMarkdownText {
                            id: streamingText
                            objectName: "streamingText"
                            width: parent.width
                            visible: parent.hasText
                            lineHeight: 1.5
                            markdown: chatArea.streamingContent
                                      + (chatArea.cursorOn && panel.engineGenerating ? " ▍" : "")
                        }
                        Text {
                            id: thinkingRow
                            objectName: "thinkingRow"
                            width: parent.width
                            visible: !parent.hasText
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                            font.family: Typography.fontFamily
                            font.pixelSize: Typography.bodySize
                            color: Colors.textSecondary
                            text: panel.thinkingText() + ".".repeat(chatArea.statusDots)
                        }
                    }
                }
            }

            // More below: the list's last lines fade into the chat field's edge.
            Rectangle {
                objectName: "chatMoreBelow"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 28
                visible: chatScrollArea.contentHeight > chatScrollArea.height + 1 && !chatScrollArea.atYEnd
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0) }
                    GradientStop { position: 1; color: Colors.white }
                }
            }

            ChatPill {
                objectName: "jumpToLatestChat"
                // Out of the way while the summary's own row shows: it would cover "Summarize again as".
                visible: !chatArea.followTail && chatScrollArea.contentHeight > chatScrollArea.height
                         && !summaryTurn.hoverRowShown
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10
                height: 26
                color: hovered ? Colors.surfaceLight : Colors.white
                text: qsTranslate("RecordingReviewScreen", "↓ Latest")
                onClicked: {
                    chatArea.followTail = true
                    panel.scrollChatToEnd()
                }
            }
        }

        ChatComposer {
            id: composer
            objectName: "chatComposer"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            anchors.bottomMargin: 12
            chatEngine: panel.chatEngine
            transcriptReady: chatArea.transcriptReady
            transcribing: chatArea.transcribing
            // Kept in step with the screen's copy both ways, without a binding that a
            // write would end.
            onTextChanged: {
                if (panel.screen && panel.screen.chatInputText !== text)
                    panel.screen.chatInputText = text
            }
            onSubmitted: text => chatArea.submit(text)
        }
    }

    function thinkingText() {
        if (engineLoading) {
            const searched = chatEngine.searchedRecordings ?? []
            if (searched.length > 0)
                return qsTranslate("RecordingReviewScreen", "Reading %Ln recording(s): %1", "", searched.length).arg(searched.join(", "))
            if (engineScope !== "recording")
                return qsTranslate("RecordingReviewScreen", "Searching your recordings")
            return qsTranslate("RecordingReviewScreen", "Reading the transcript")
        }
        return qsTranslate("RecordingReviewScreen", "Thinking")
    }

    Connections {
        target: panel.screen
        function onChatInputTextChanged() {
            if (composer.text !== panel.screen.chatInputText)
                composer.text = panel.screen.chatInputText
        }
    }

    // The chat engine's answers, only while the panel is on show.
    Connections {
        target: panel.chatEngine
        enabled: panel.screen !== null && panel.screen.chatSignalsEnabled
        ignoreUnknownSignals: true

        function onGeneratingChanged() {
            if (!chatArea.signalsLive)
                return
            if (panel.engineGenerating)
                panel.scrollChatToEnd()
        }
        function onTokenReceived(token) {
            if (!panel.screen.chatAnswerPending)
                return
            if (!chatArea.signalsLive)
                return
            panel.screen.chatStreamingContent += token
            if (chatArea.followTail)
                panel.scrollChatToEnd()
        }
        function onResponseReady(text) {
            if (!panel.screen.chatAnswerPending)
                return
            if (!chatArea.signalsLive)
                return
            panel.screen.appendChatMessage("assistant", text)
        }
        function onGenerationComplete() {
            if (!panel.screen.chatAnswerPending)
                return
            if (!chatArea.signalsLive)
                return
            panel.screen.chatAnswerPending = false
            panel.screen.chatStreamingContent = ""
            panel.scrollChatToEnd()
        }
        function onErrorOccurred(error, kind) {
            if (!panel.screen.chatAnswerPending)
                return
            if (!chatArea.signalsLive)
                return
            panel.screen.chatStreamingContent = ""
            const fault = kind === 1 ? panel.modelFaultNow() : ""
            panel.screen.appendFailedAnswer(panel.chatErrorText(fault.length > 0 ? panel.failureWords(kind, fault) : error),
                                            kind === undefined ? {} : { errorKind: kind, modelFault: fault })
            panel.scrollChatToEnd()
        }
    }
}
