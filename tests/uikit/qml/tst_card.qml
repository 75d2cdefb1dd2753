import QtQuick
import QtTest
import Havrel

TestCase {
    id: tc
    name: "RecordingCard"
    width: 800
    height: 600
    visible: true
    when: windowShown

    readonly property string longText: "Lorem ipsum dolor sit amet, consectetur adipiscing elit. ".repeat(40)

    Column {
        spacing: 20
        x: 20
        y: 20

        Row {
            spacing: 20
            RecordingCard { id: shortCard; width: 420; title: "Standup"; description: "Hello"; date: "12.11.2026 14:30"; hasTranscription: true; hasSummary: true }
            RecordingCard { id: longCard; width: 420; title: tc.longText; description: tc.longText + "\n\nSecond paragraph"; date: "12.11.2026 14:30"; hasTranscription: true; hasSummary: true }
        }
        Row {
            spacing: 20
            RecordingCard { id: emptyCard; width: 360 }
            RecordingCard { id: meetingCard; width: 420; title: "Sync"; recordingType: "meeting"; statusText: "Summarizing…"; hasTranscription: true; hasSummary: true }
        }
        // Narrow, as in a small window or a longer language.
        Row {
            spacing: 20
            RecordingCard { id: narrowCard; width: 360; title: "Weekly sync"; date: "12.11.2026 14:30"; duration: "30:00"; hasTranscription: true; hasSummary: true }
            RecordingCard { id: waitingCard; width: 360; title: "Imported interview"; date: "12.11.2026 14:30"; statusText: "Waiting for the speech model, whose file can't be used" }
        }
    }

    SignalSpy { id: clickSpy; target: shortCard; signalName: "clicked" }
    SignalSpy { id: renameSpy; target: shortCard; signalName: "renameClicked" }
    SignalSpy { id: deleteSpy; target: shortCard; signalName: "deleteClicked" }

    function init() {
        mouseMove(tc, tc.width - 1, tc.height - 1)
        clickSpy.clear(); renameSpy.clear(); deleteSpy.clear()
    }

    function child(card, name) {
        return findChild(card, name)
    }

    function test_equalHeights() {
        compare(longCard.height, shortCard.height)
        compare(emptyCard.height, shortCard.height)
        const longDescription = child(longCard, "descriptionText")
        verify(longDescription.truncated)
        compare(longDescription.lineCount, 3)
        // The third line is drawn whole inside the three-line area.
        verify(longDescription.contentHeight <= longDescription.height + 0.5)
        verify(!child(shortCard, "descriptionText").truncated)
    }

    function test_titleElidedAndCornerFixed() {
        verify(child(longCard, "titleText").truncated)
        compare(child(longCard, "titleText").lineCount, 1)
        const a = child(shortCard, "statusGroup")
        const b = child(longCard, "statusGroup")
        compare(a.x, b.x)
        const right = b.mapToItem(longCard, b.width, 0).x
        compare(right, longCard.width - 14)
    }

    // In a narrow card the title gives way to the status corner, never lies under it, and a
    // long status wraps inside the card, leaving the title room.
    function test_narrowCardKeepsTitleAndStatusApart_data() {
        return [{ tag: "chips", card: narrowCard }, { tag: "long status", card: waitingCard }]
    }

    function test_narrowCardKeepsTitleAndStatusApart(data) {
        const card = data.card
        waitForRendering(card)
        const title = child(card, "titleText")
        const group = child(card, "statusGroup")
        const titleRight = title.mapToItem(card, title.width, 0).x
        const groupLeft = group.mapToItem(card, 0, 0).x
        const groupRight = group.mapToItem(card, group.width, 0).x
        verify(titleRight <= groupLeft, "the title runs under the status: " + titleRight + " > " + groupLeft)
        verify(groupRight <= card.width - 10, "the status runs out of the card: " + groupRight)
        verify(title.width >= 60, "the title has no room: " + title.width)
        verify(child(card, "dateText").mapToItem(card, child(card, "dateText").width, 0).x <= groupLeft)
        // No taller than a card without a status: the grid gives every card that height.
        compare(card.height, emptyCard.height)
    }

    function test_dateLine_data() {
        return [
            { tag: "date only", date: "12.11.2026 14:30", duration: "", expected: "12.11.2026 14:30" },
            { tag: "date and duration", date: "Nov 12", duration: "5:00", expected: "Nov 12 - 5:00" },
            { tag: "duration only", date: "", duration: "5:00", expected: " - 5:00" },
        ]
    }

    function test_dateLine(data) {
        emptyCard.date = data.date
        emptyCard.duration = data.duration
        compare(child(emptyCard, "dateText").text, data.expected)
        emptyCard.date = ""
        emptyCard.duration = ""
    }

    function test_statusCorner() {
        verify(child(shortCard, "transcribedChip").visible)
        verify(child(shortCard, "summarizedChip").visible)
        verify(child(shortCard, "transcribedChip").x < child(shortCard, "summarizedChip").x)
        // A status line replaces both chips.
        verify(!child(meetingCard, "transcribedChip").visible)
        verify(!child(meetingCard, "summarizedChip").visible)
        verify(!child(emptyCard, "transcribedChip").visible)
        verify(!child(emptyCard, "summarizedChip").visible)
    }

    function test_kind_data() {
        return [
            { tag: "transcription", type: "transcription", accent: Colors.blue, icon: "MicrophoneRecording.png" },
            { tag: "meeting", type: "meeting", accent: Colors.teal, icon: "AppRecording.png" },
            { tag: "other", type: "Meeting", accent: Colors.teal, icon: "MicrophoneRecording.png" },
            { tag: "empty", type: "", accent: Colors.teal, icon: "MicrophoneRecording.png" },
        ]
    }

    function test_kind(data) {
        emptyCard.recordingType = data.type
        compare(emptyCard.accentColor, data.accent)
        const icons = []
        const stack = [emptyCard]
        while (stack.length) {
            const item = stack.pop()
            if (item instanceof Image && item.visible)
                icons.push(String(item.source))
            for (let i = 0; i < item.children.length; ++i)
                stack.push(item.children[i])
        }
        verify(icons.some(s => s.endsWith("/" + data.icon)), icons.join(","))
        // The border takes the accent while hovered, and gives it back on leaving.
        mouseMove(emptyCard, 60, emptyCard.height - 20)
        tryCompare(emptyCard.border, "color", data.accent)
        mouseMove(tc, tc.width - 1, tc.height - 1)
        tryCompare(emptyCard.border, "color", Colors.borderLight)
        emptyCard.recordingType = "transcription"
    }

    function test_hoverButtons() {
        const rename = child(shortCard, "renameButton")
        const del = child(shortCard, "deleteButton")
        const group = child(shortCard, "statusGroup")
        const titleWidth = child(shortCard, "titleText").width
        verify(!rename.visible)
        compare(group.opacity, 1)

        mouseMove(shortCard, 40, shortCard.height - 20)
        tryVerify(() => rename.visible && del.visible)
        compare(group.opacity, 0)
        compare(child(shortCard, "titleText").width, titleWidth)
        compare(del.y, 10)
        compare(shortCard.width - (del.x + del.width), 10)
        compare(del.x - (rename.x + rename.width), 4)

        // Moving onto either button keeps both.
        mouseMove(del, 14, 14)
        wait(10)
        verify(rename.visible && del.visible)
        compare(del.color, Colors.errorLighter)
        mouseMove(rename, 14, 14)
        wait(10)
        verify(rename.visible && del.visible)
        compare(rename.color, Colors.borderLight)

        mouseMove(tc, tc.width - 1, tc.height - 1)
        tryVerify(() => !rename.visible && !del.visible)
        compare(group.opacity, 1)
    }

    function test_clicks() {
        mouseClick(shortCard, 40, shortCard.height - 20)
        compare(clickSpy.count, 1)
        const rename = child(shortCard, "renameButton")
        const del = child(shortCard, "deleteButton")
        mouseMove(shortCard, 40, shortCard.height - 20)
        tryVerify(() => rename.visible)
        // The pointer moves onto each button before clicking it, as a real one does.
        mouseMove(rename, 14, 14)
        mouseClick(rename)
        compare(renameSpy.count, 1)
        mouseMove(del, 14, 14)
        mouseClick(del)
        compare(deleteSpy.count, 1)
        compare(clickSpy.count, 1)
    }
}
