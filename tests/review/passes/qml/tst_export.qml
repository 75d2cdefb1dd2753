import QtQuick
import QtQuick.Controls
import QtTest
import QtCore
import Havrel

// Export from the review screen through the real exporter: what the chip allows, the file
// the save dialog starts with, the four files a seeded recording gives, the extension a
// typed name gains and the note that follows a save.
TestCase {
    id: tc
    name: "ReviewExport"
    width: 1200
    height: 800
    visible: true
    when: windowShown

    RecordingReviewScreen {
        id: screen
        anchors.fill: parent
        recordingManager: rig.recordingManager
        processingQueueManager: rig.queue
        modelSetupManager: rig.models
        textExporter: rig.exporter
    }

    SignalSpy {
        id: finishedSpy
        target: rig.exporter
        signalName: "exportFinished"
    }

    function seg(start, end, text) {
        return { start: start, end: end, text: text }
    }

    function initTestCase() {
        rig.routeConsoleToLog()
    }

    function child(name) {
        return findChild(screen, name)
    }

    function init() {
        finishedSpy.clear()
        screen.includeChatInExport = false
        screen.setChatMessages([])
    }

    function cleanup() {
        const menu = child("exportMenu")
        if (menu.visible)
            menu.close()
        tryCompare(menu, "visible", false)
        const failed = child("exportFailedDialog")
        if (failed.visible)
            failed.close()
        tryCompare(failed, "visible", false)
        for (const name of ["exportPdfDialog", "exportDocxDialog", "exportTxtDialog", "exportMdDialog"]) {
            if (child(name).visible)
                child(name).reject()
        }
    }

    function openMenu() {
        const menu = child("exportMenu")
        // A click that lands while a closing save dialog still holds the pointer is lost.
        for (let attempt = 0; attempt < 5 && !menu.opened; ++attempt) {
            mouseClick(child("exportChipMouse"))
            for (let k = 0; k < 10 && !menu.opened; ++k)
                wait(100)
        }
        tryCompare(menu, "opened", true)
        return menu
    }

    // Answers an open save dialog with the path as typed, as the desktop's portal gives it:
    // the dialog closes, then the chosen file arrives.
    function answer(dialog, path) {
        dialog.reject()
        tryCompare(dialog, "visible", false)
        dialog.file = "file://" + path
        dialog.accepted()
    }

    // Chooses a format in the menu and answers the save dialog with the path.
    function exportVia(itemName, dialogName, path) {
        openMenu()
        mouseClick(child(itemName))
        const dialog = child(dialogName)
        tryCompare(dialog, "visible", true)
        answer(dialog, path)
        tryCompare(finishedSpy, "count", 1, 20000)
        finishedSpy.clear()
        return path
    }

    function test_chipEnabled() {
        const summaryOnly = rig.add({ title: "Summary only", transcript: "", summary: "Notes" })
        verify(screen.loadRecording(summaryOnly))
        compare(child("exportChip").enabled, false)
        const full = rig.add({ title: "Full", segments: [seg(0, 1, "Words.")] })
        verify(screen.loadRecording(full))
        compare(child("exportChip").enabled, true)
        compare(child("exportChipText").text, "Export")
    }

    function test_presetFileName_data() {
        return [
            { tag: "reserved characters", title: "Call: A/B?", item: "exportPdfItem", dialog: "exportPdfDialog",
              file: "Call_ A_B_.pdf" },
            { tag: "hash and percent stay", title: "#3 at 100%", item: "exportDocxItem", dialog: "exportDocxDialog",
              file: "#3 at 100%.docx" },
            { tag: "blank title", title: "Take", blank: true, item: "exportTxtItem", dialog: "exportTxtDialog",
              file: "Recording.txt" },
            { tag: "markdown", title: "Call: A/B?", item: "exportMdItem", dialog: "exportMdDialog", file: "Call_ A_B_.md" },
        ]
    }

    // A review screen of its own: its save dialogs open for the first time.
    Component {
        id: freshScreen
        RecordingReviewScreen {
            anchors.fill: parent
            recordingManager: rig.recordingManager
            processingQueueManager: rig.queue
            modelSetupManager: rig.models
            textExporter: rig.exporter
        }
    }

    // The save dialog names the file at its first opening as at every later one: the
    // dialog as drawn shows the name and the documents folder.
    function test_presetFileName(data) {
        const documents = rig.localPath(StandardPaths.writableLocation(StandardPaths.DocumentsLocation))
        rig.run("mkdir", ["-p", documents])
        const id = rig.add({ title: data.title, segments: [seg(0, 1, "Words.")] })
        const review = createTemporaryObject(freshScreen, tc)
        verify(review.loadRecording(id))
        if (data.blank)
            findChild(review, "titleText").text = "  "
        const dialog = findChild(review, data.dialog)
        for (let opening = 1; opening <= 2; ++opening) {
            const menu = findChild(review, "exportMenu")
            for (let attempt = 0; attempt < 5 && !menu.opened; ++attempt) {
                mouseClick(findChild(review, "exportChipMouse"))
                for (let k = 0; k < 10 && !menu.opened; ++k)
                    wait(100)
            }
            tryCompare(menu, "opened", true)
            mouseClick(findChild(review, data.item))
            tryCompare(dialog, "visible", true)
            compare(rig.localPath(dialog.currentFile), documents + "/" + data.file)
            compare(rig.localPath(dialog.folder), documents)
            tryVerify(() => testSupport.shownFileDialog().fileName === data.file, 5000,
                      "opening " + opening + " shows the name \"" + testSupport.shownFileDialog().fileName + "\"")
            compare(testSupport.shownFileDialog().folder, documents)
            dialog.reject()
            tryCompare(dialog, "visible", false)
        }
        compare(finishedSpy.count, 0)
    }

    function test_includeChatRow() {
        const id = rig.add({ title: "Chat", segments: [seg(0, 1, "Words.")] })
        verify(screen.loadRecording(id))
        let menu = openMenu()
        verify(!child("includeChatItem").visible)
        menu.close()
        tryCompare(menu, "visible", false)
        screen.setChatMessages([{ role: "user", content: "Q1" }, { role: "assistant", content: "A1" },
                                { role: "user", content: "Q2" }, { role: "assistant", content: "A2" }])
        menu = openMenu()
        const box = child("includeChatItem")
        verify(box.visible)
        compare(box.text, "Include AI chat")
        compare(box.checked, false)
        mouseClick(box)
        compare(screen.includeChatInExport, true)
        compare(box.checked, true)
        verify(menu.visible)
        mouseClick(box)
        compare(screen.includeChatInExport, false)
        compare(box.checked, false)
        screen.chatSelection = { 0: true, 1: true, "-1": true }
        compare(box.text, "Include AI chat (2 selected)")
    }

    function test_fourFiles() {
        const id = rig.add({ title: "Quarterly review", summary: "## Decisions\n- Ship it",
                             segments: [seg(0, 2, "We agreed on the budget."), seg(2, 5, "Thursday works for everyone.")] })
        verify(screen.loadRecording(id))
        const dir = rig.home
        const pdf = exportVia("exportPdfItem", "exportPdfDialog", dir + "/q.pdf")
        compare(finishedSpy.signalArguments.length, 0)
        const pdfText = rig.run("pdftotext", [pdf, "-"])
        verify(pdfText.indexOf("Quarterly review") >= 0, pdfText)
        verify(pdfText.indexOf("We agreed on the budget.") >= 0, pdfText)
        verify(pdfText.indexOf("Ship it") >= 0, pdfText)
        const docx = exportVia("exportDocxItem", "exportDocxDialog", dir + "/q.docx")
        const xml = rig.run("unzip", ["-p", docx, "word/document.xml"])
        verify(xml.indexOf("Thursday works for everyone.") >= 0, xml)
        const md = rig.readText(exportVia("exportMdItem", "exportMdDialog", dir + "/q.md"))
        verify(md.indexOf("# Quarterly review") >= 0, md)
        verify(md.indexOf("We agreed on the budget\\.") >= 0, md)
        verify(md.indexOf(child("dateText").text) >= 0, md)
        const txt = rig.readText(exportVia("exportTxtItem", "exportTxtDialog", dir + "/q.txt"))
        verify(txt.indexOf("We agreed on the budget.") >= 0, txt)
        verify(txt.indexOf("\\.") < 0, txt)
        // The arguments are read when the file is chosen: a rename made meanwhile is in it,
        // and so are the edits of the document.
        openMenu()
        mouseClick(child("exportMdItem"))
        const dialog = child("exportMdDialog")
        tryCompare(dialog, "visible", true)
        child("titleText").text = "Renamed review"
        screen.activeTab = 1
        const area = child("documentTextArea")
        area.text = "Only my words remain."
        screen.activeTab = 0
        answer(dialog, dir + "/renamed.md")
        tryCompare(finishedSpy, "count", 1, 20000)
        const renamed = rig.readText(dir + "/renamed.md")
        verify(renamed.indexOf("# Renamed review") >= 0, renamed)
        verify(renamed.indexOf("Only my words remain\\.") >= 0, renamed)
        verify(renamed.indexOf("budget") < 0, renamed)
        screen.flushTranscriptSave()
    }

    // A name typed without the format's extension gets it; one that ends in it, in any
    // letter case, keeps its own. The note after the save names the file.
    function test_typedNameGetsTheExtension_data() {
        return [
            { tag: "pdf", item: "exportPdfItem", dialog: "exportPdfDialog", typed: "minutes", file: "minutes.pdf" },
            { tag: "docx", item: "exportDocxItem", dialog: "exportDocxDialog", typed: "minutes", file: "minutes.docx" },
            { tag: "txt", item: "exportTxtItem", dialog: "exportTxtDialog", typed: "minutes", file: "minutes.txt" },
            { tag: "md", item: "exportMdItem", dialog: "exportMdDialog", typed: "minutes", file: "minutes.md" },
            { tag: "a dot in the name", item: "exportDocxItem", dialog: "exportDocxDialog", typed: "v1.2 notes",
              file: "v1.2 notes.docx" },
            { tag: "own extension in capitals", item: "exportPdfItem", dialog: "exportPdfDialog", typed: "Notes.PDF",
              file: "Notes.PDF" },
        ]
    }

    function test_typedNameGetsTheExtension(data) {
        const id = rig.add({ title: "Typed", segments: [seg(0, 1, "Words.")] })
        verify(screen.loadRecording(id))
        const folder = rig.home + "/typed-" + data.tag.replace(/ /g, "-")
        rig.run("mkdir", ["-p", folder])
        exportVia(data.item, data.dialog, folder + "/" + data.typed)
        verify(rig.exists(folder + "/" + data.file), data.file)
        compare(rig.run("ls", [folder]).trim(), data.file)
        const note = child("exportSavedNote")
        verify(note.visible)
        compare(findChild(note, "exportSavedText").text, "Saved “" + data.file + "”")
        mouseClick(findChild(note, "exportSavedClose"))
        verify(!note.visible)
    }

    // The note belongs to the recording it was made of: it leaves with it, also when the
    // export ends after another recording came up, and comes back with it.
    function test_savedNoteStaysWithItsRecording() {
        const first = rig.add({ title: "Budget call", segments: [seg(0, 2, "We agreed on the budget.")] })
        const second = rig.add({ title: "Hiring", segments: [seg(0, 2, "Two people start in May.")] })
        const note = child("exportSavedNote")
        verify(screen.loadRecording(first))
        exportVia("exportTxtItem", "exportTxtDialog", rig.home + "/Budget call.txt")
        verify(note.visible)
        verify(screen.loadRecording(second))
        verify(!note.visible, "another recording's screen shows no note")
        verify(screen.loadRecording(first))
        verify(note.visible)
        compare(findChild(note, "exportSavedText").text, "Saved “Budget call.txt”")

        // Another recording comes up while the file is written.
        openMenu()
        mouseClick(child("exportMdItem"))
        const dialog = child("exportMdDialog")
        tryCompare(dialog, "visible", true)
        answer(dialog, rig.home + "/Budget call.md")
        verify(screen.loadRecording(second))
        tryCompare(finishedSpy, "count", 1, 20000)
        finishedSpy.clear()
        verify(!note.visible, "the note of a file made of another recording")
        verify(rig.exists(rig.home + "/Budget call.md"))
        verify(screen.loadRecording(first))
        verify(note.visible)
        compare(findChild(note, "exportSavedText").text, "Saved “Budget call.md”")
        mouseClick(child("exportSavedClose"))
        verify(!note.visible)
    }

    function shoot(name) {
        mouseMove(screen, screen.width - 5, 5)
        wait(250)
        const path = rig.screenshotPath(name)
        grabImage(screen).save(path)
        verify(!rig.isBlank(path), name + " is blank")
    }

    function test_savedNoteScreenshot() {
        const id = rig.add({ title: "Quarterly review", segments: [seg(0, 2, "We agreed on the budget.")] })
        verify(screen.loadRecording(id))
        exportVia("exportDocxItem", "exportDocxDialog", rig.home + "/Quarterly review")
        verify(child("exportSavedNote").visible)
        verify(child("showInFolderLink").visible)
        shoot("20-export-saved")
        mouseClick(child("exportSavedClose"))
    }

    // Whether a tooltip with this text shows: the tooltips share one popup in the window's
    // overlay.
    function hintShown(text) {
        for (const item of Overlay.overlay.children) {
            if (item.visible && item.contentItem && item.contentItem.text === text)
                return true
        }
        return false
    }

    // The chip's hint shows on hover and gives way to the menu its click opens.
    function test_hintGivesWayToTheMenu() {
        const id = rig.add({ title: "Hint", segments: [seg(0, 2, "Words.")] })
        verify(screen.loadRecording(id))
        const chip = child("exportChipMouse")
        mouseMove(chip, chip.width / 2, chip.height / 2)
        tryVerify(() => hintShown("Export to TXT, PDF, MD"), 5000, "the hint shows on hover")
        openMenu()
        tryVerify(() => !hintShown("Export to TXT, PDF, MD"), 5000, "the hint is gone with the menu open")
        const path = rig.screenshotPath("21-export-menu-without-hint")
        grabImage(screen).save(path)
        verify(!rig.isBlank(path))
    }

    function test_failedWrite() {
        const id = rig.add({ title: "Nowhere", segments: [seg(0, 1, "Words.")] })
        verify(screen.loadRecording(id))
        exportVia("exportMdItem", "exportMdDialog", rig.home + "/no such folder/x/y.md")
        const failed = child("exportFailedDialog")
        tryCompare(failed, "opened", true)
        compare(failed.title, "Export failed")
        compare(failed.message, "Tolvan could not write the file. Check that the folder exists and has free space, then export again.")
        tryVerify(() => rig.logText().indexOf("[RecordingReviewScreen] MD export failed") >= 0)
        compare(child("exportChipText").text, "Export")
        verify(child("exportChip").enabled)
    }
}
