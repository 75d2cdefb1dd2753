import QtQuick
import QtTest
import Havrel

// Import of outside files, driven like a user on the real store with real files: the real
// probe checks them, the store copies and adds them.
WindowCase {
    name: "Import"

    readonly property string supported: "mp3, m4a, wav, flac, aac, ogg, opus, wma, aiff, aif, mp4, mov, m4v, 3gp, amr, webm, mkv"

    function init() {
        fixture.clear()
        fixture.clearRecords()
        AppSettings.onboardingCompleted = true
        AppSettings.autoTranscribe = true
        AppSettings.autoSummarizeAsked = true
        AppSettings.notificationsConsentAsked = true
    }

    function flow() {
        return window.importFlow
    }

    function dialog(name) {
        return flow()[name]
    }

    function confirm(name) {
        const d = dialog(name)
        tryVerify(() => d.opened, 20000)
        mouseClick(findChild(d.contentItem, "confirmButton"))
        tryVerify(() => !d.visible)
    }

    function waitIdle() {
        tryVerify(() => !flow().importBusy && flow().importJob === null, 20000)
    }

    function titles() {
        return fixture.store.getAllRecordings().map(r => r.title)
    }

    function test_refusedDrops_data() {
        return [
            {tag: "folder", make: () => fixture.media("Album.d", "folder")},
            {tag: "no extension", make: () => fixture.media("README", "garbage")},
            {tag: "TXT", make: () => fixture.media("notes.TXT", "garbage")},
            {tag: "https", make: () => "https://127.0.0.1/talk.mp3"},
            {tag: "all four", make: () => [fixture.media("Album.d", "folder"), fixture.media("README", "garbage"),
                                           fixture.media("notes.TXT", "garbage"), "https://127.0.0.1/talk.mp3"]}
        ]
    }

    function test_refusedDrops(data) {
        makeWindow()
        const made = data.make()
        verify(!flow().dropFiles([].concat(made)), "the drop is refused")
        verify(!flow().importBusy)
        const notice = dialog("filesCopiedNotification")
        tryVerify(() => notice.opened)
        compare(notice.title, "Can't Import These Files")
        compare(notice.message, "These files can't be imported. Supported: " + supported)
        notice.close()
    }

    function test_isImportable_data() {
        return [
            {tag: "capitals", path: "file:///a/Talk.MP3", ok: true}, {tag: "video", path: "/a/b.webm", ok: true},
            {tag: "text", path: "/a/b.txt", ok: false}, {tag: "dot in a folder", path: "/a.mp3/notes", ok: false},
            {tag: "no dot", path: "/a/mp3", ok: false}, {tag: "trailing dot", path: "/a/b.", ok: false}
        ]
    }

    function test_isImportable(data) {
        makeWindow()
        compare(flow().isImportable(data.path), data.ok)
    }

    // One text file among three: two are checked; the banner counts one of two.
    function test_threeDroppedOneText() {
        makeWindow()
        const files = [fixture.media("a.wav", "speech"), fixture.media("notes.txt", "garbage"),
                       fixture.media("b.flac", "speech")]
        verify(flow().dropFiles(files))
        compare(flow().importCheckFiles.length, 2)
        compare(window.importTotal, 2)
        const banner = find("importBanner")
        verify(banner.visible)
        compare(findChild(banner, "importCounter").text, "1 / 2")
        // No second import while this one checks.
        verify(!flow().fileDropArea.enabled)
        flow().openImportAudio()
        verify(!flow().addFilesDialog || !flow().addFilesDialog.visible)
        const kind = dialog("importKindDialog")
        tryVerify(() => kind.opened, 20000)
        compare(kind.title, "What are these 2 recordings?")
        verify(!banner.visible)
        verify(!flow().fileDropArea.enabled, "no drop while the dialog waits")
        // A drop that reached the window anyway leaves the waiting files alone.
        flow().beginImport([fixture.media("c.wav", "speech")])
        compare(flow().pendingImportFiles.length, 2)
        kind.close()
        tryCompare(flow(), "awaitingAnswer", false)
        compare(flow().pendingImportFiles.length, 0)
        verify(flow().fileDropArea.enabled)
        compare(titles(), [])
    }

    // Files nothing can turn into audio, with their reasons; the readable one goes on.
    function test_refusedFilesAndTheOthers() {
        makeWindow()
        const files = [fixture.media("garbage.mp3", "garbage"), fixture.media("screen.mp4", "silent"),
                       fixture.media("gone.wav", "speech"), fixture.media("talk.m4a", "speech")]
        verify(fixture.removeMedia("gone.wav"))
        verify(flow().dropFiles(files))
        const refused = dialog("importRefusedDialog")
        tryVerify(() => refused.opened, 30000)
        compare(refused.title, "Can't Import These Files")
        compare(refused.message.split("\n"), [
                    "\u2022 garbage.mp3: it isn't an audio or video file Tolvan can read, or it is damaged",
                    "\u2022 screen.mp4: it has no sound track",
                    "\u2022 gone.wav: the file is no longer there"])
        compare(refused.confirmText, "Import the others")
        confirm("importRefusedDialog")
        const kind = dialog("importKindDialog")
        tryVerify(() => kind.opened)
        compare(kind.title, "What is this recording?")
        confirm("importKindDialog")
        waitIdle()
        compare(fixture.recordsFiles(), ["talk.m4a"])
        compare(titles().length, 1)
        verify(titles()[0].startsWith("talk - "))
    }

    function test_nineRefusedOneReadable() {
        makeWindow()
        const files = []
        for (let i = 1; i <= 9; ++i)
            files.push(fixture.media("bad" + i + ".wav", "garbage"))
        files.push(fixture.media("good.wav", "speech"))
        verify(flow().dropFiles(files))
        const refused = dialog("importRefusedDialog")
        // Ten probes of the outside converter: slow on a busy machine.
        tryVerify(() => refused.opened, 180000)
        const lines = refused.message.split("\n")
        compare(lines.length, 9)
        compare(lines[7], "\u2022 bad8.wav: it isn't an audio or video file Tolvan can read, or it is damaged")
        compare(lines[8], "\u2026and 1 more")
        compare(refused.confirmText, "Import the others")
        confirm("importRefusedDialog")
        tryCompare(dialog("importKindDialog"), "fileCount", 1)
        dialog("importKindDialog").close()
    }

    function test_allRefused() {
        makeWindow()
        verify(flow().dropFiles([fixture.media("bad1.mp3", "garbage")]))
        const refused = dialog("importRefusedDialog")
        tryVerify(() => refused.opened, 20000)
        compare(refused.title, "Can't Import This File")
        compare(refused.confirmText, "OK")
        confirm("importRefusedDialog")
        wait(50)
        verify(!dialog("importKindDialog").visible)
        compare(titles(), [])
    }

    function test_problemTexts_data() {
        return [
            {problem: "no_audio", codec: "", text: "it has no sound track"},
            {problem: "no_decoder", codec: "atrac9", text: "its sound is in a format Tolvan can't decode (atrac9)"},
            {problem: "no_decoder", codec: "", text: "its sound is in a format Tolvan can't decode ()"},
            {problem: "missing", codec: "", text: "the file is no longer there"},
            {problem: "unreadable", codec: "", text: "it isn't an audio or video file Tolvan can read, or it is damaged"},
            {problem: "too_many_channels", codec: "", text: "it has 1024 sound channels; Tolvan reads at most 64"},
            {problem: "bad_sample_rate", codec: "", text: "its sound is sampled at 63 Hz; Tolvan reads 4,000 to 4,096,000 Hz"}
        ]
    }

    function test_problemTexts(data) {
        makeWindow()
        compare(flow().importProblemText({"problem": data.problem, "codec": data.codec, "name": "x", "channels": 1024,
                                          "maxChannels": 64, "sampleRate": 63, "minSampleRate": 4000,
                                          "maxSampleRate": 4096000}), data.text)
    }

    // Kind, speakers and folder as chosen, stored with every file; the kind is kept.
    function test_kindDialog() {
        const work = fixture.store.createFolder("Work")
        makeWindow()
        flow().importSettings.lastKind = "voice_memo"
        verify(flow().dropFiles([fixture.media("one.wav", "speech"), fixture.media("two.flac", "speech")]))
        const kind = dialog("importKindDialog")
        tryVerify(() => kind.opened, 20000)
        compare(kind.kind, "voice_memo")
        const speakers = findChild(kind.contentItem, "speakerCountCombo")
        compare(speakers.currentText, "1")
        mouseClick(findChild(kind.contentItem, "kindTile_interview"))
        compare(kind.kind, "interview")
        compare(speakers.currentText, "2")
        speakers.currentIndex = 4
        speakers.activated(4)
        const folders = findChild(kind.contentItem, "importFolderCombo")
        verify(folders.visible)
        compare(folders.currentText, "No folder")
        folders.currentIndex = 1
        folders.activated(1)
        compare(kind.folderId, work)
        confirm("importKindDialog")
        waitIdle()
        compare(flow().importSettings.lastKind, "interview")
        const recordings = fixture.store.getAllRecordings()
        compare(recordings.length, 2)
        for (const r of recordings) {
            compare(fixture.store.speakerCount(r.id), 4)
            compare(fixture.store.summaryPreset(r.id), "interview")
            compare(fixture.store.recordingFolder(r.id), work)
            verify(r.needsProcessing)
        }
        const started = window.analyticsManager.events.filter(e => e.name === "recording_started")
        compare(started.length, 2)
        compare(started[0].properties, {"source": "import", "models_ready": true, "transcription_model_ready": true})
    }

    // "Something else": no preset; a machine-made name gets a "Recording" title.
    function test_somethingElse() {
        makeWindow()
        flow().importSettings.lastKind = "no-such-kind"
        verify(flow().dropFiles([fixture.media("20260320_090000.wav", "speech")]))
        const kind = dialog("importKindDialog")
        tryVerify(() => kind.opened, 20000)
        compare(kind.kind, "meeting", "an unknown stored kind")
        verify(!findChild(kind.contentItem, "importFolderCombo").visible, "no folders, no folder row")
        mouseClick(findChild(kind.contentItem, "kindTile_other"))
        compare(findChild(kind.contentItem, "speakerCountCombo").currentText, "Automatic")
        confirm("importKindDialog")
        waitIdle()
        const r = fixture.store.getAllRecordings()[0]
        compare(fixture.store.summaryPreset(r.id), "")
        compare(fixture.store.speakerCount(r.id), 0)
        verify(r.title.startsWith("Recording - "), r.title)
    }

    // The library shows a folder: the dialog starts on it; "No folder" moves each out.
    function test_folderFromTheLibrary_data() {
        return [{tag: "left on the folder", pick: -1}, {tag: "set to no folder", pick: 0}]
    }

    function test_folderFromTheLibrary(data) {
        const work = fixture.store.createFolder("Work")
        makeWindow()
        window.setLibraryFolder(work)
        verify(flow().dropFiles([fixture.media("talk.wav", "speech")]))
        const kind = dialog("importKindDialog")
        tryVerify(() => kind.opened, 20000)
        const folders = findChild(kind.contentItem, "importFolderCombo")
        compare(folders.currentText, "Work")
        if (data.pick >= 0) {
            folders.currentIndex = data.pick
            folders.activated(data.pick)
        }
        confirm("importKindDialog")
        waitIdle()
        const r = fixture.store.getAllRecordings()[0]
        compare(fixture.store.recordingFolder(r.id), data.pick === 0 ? 0 : work)
    }

    // Automatic transcription off: added, not queued, no question.
    function test_autoTranscribeOff() {
        AppSettings.autoTranscribe = false
        AppSettings.autoSummarizeAsked = false
        makeWindow()
        verify(flow().dropFiles([fixture.media("talk.wav", "speech")]))
        confirm("importKindDialog")
        waitIdle()
        const r = fixture.store.getAllRecordings()[0]
        verify(!r.needsProcessing)
        verify(!window.consentQuestions.summaryQuestionDialog.visible)
        AppSettings.autoTranscribe = true
    }

    // Names that need care reach the records folder as they are; a taken name gets "_1".
    function test_namesAndClash() {
        makeWindow()
        const names = ["team call.wav", "#3 review.wav", "a%7Cb.wav", "Möte på fredag.wav", "-rate.wav"]
        const files = names.map(n => fixture.media(n, "speech"))
        files.push(fixture.media("team call.wav", "speech"))
        verify(flow().dropFiles(files))
        confirm("importKindDialog")
        waitIdle()
        compare(fixture.recordsFiles().sort(), ["#3 review.wav", "-rate.wav", "Möte på fredag.wav", "a%7Cb.wav",
                                                 "team call.wav", "team call_1.wav"].sort())
        compare(titles().length, 6)
        verify(titles().some(t => t.startsWith("#3 review - ")))
        verify(titles().some(t => t.startsWith("Möte på fredag - ")))
    }

    // A file gone before its copy: told, counted; the others arrive.
    function test_fileGoneBeforeCopy() {
        makeWindow()
        verify(flow().dropFiles([fixture.media("stays.wav", "speech"), fixture.media("leaves.wav", "speech")]))
        const kind = dialog("importKindDialog")
        tryVerify(() => kind.opened, 20000)
        verify(fixture.removeMedia("leaves.wav"))
        confirm("importKindDialog")
        waitIdle()
        compare(fixture.recordsFiles(), ["stays.wav"])
        const notice = dialog("filesCopiedNotification")
        tryVerify(() => notice.opened)
        compare(notice.title, "Files Not Imported")
        compare(notice.message, "Failed to copy 1 file")
        compare(window.analyticsManager.last("import_failed"), {"count": 1})
        notice.close()
    }

    // A records folder that cannot be made: every copy fails and is told.
    function test_unwritableRecordsFolder() {
        makeWindow({"recordsDir": fixture.recordsDir + "/../.tolvan.sqlite3/Records"})
        verify(flow().dropFiles([fixture.media("a.wav", "speech"), fixture.media("b.wav", "speech")]))
        confirm("importKindDialog")
        waitIdle()
        const notice = dialog("filesCopiedNotification")
        tryVerify(() => notice.opened)
        compare(notice.message, "Failed to copy 2 files")
        compare(titles(), [])
        verify(!window.consentQuestions.summaryQuestionDialog.visible)
    }

    // Signals of another request change nothing.
    function test_oldRequestIds() {
        makeWindow()
        verify(flow().dropFiles([fixture.media("a.wav", "speech")]))
        const request = flow().importCheckRequest
        fixture.store.importChecked(request - 1, [{"name": "x", "problem": "missing", "refuse": true, "codec": ""}])
        verify(flow().importBusy)
        const kind = dialog("importKindDialog")
        tryVerify(() => kind.opened, 20000)
        verify(!dialog("importRefusedDialog").visible)
        confirm("importKindDialog")
        const copy = flow().importCopyRequest
        fixture.store.importFileCopied(copy + 100, 0, "/x/ghost.wav", "")
        fixture.store.importCopiesFinished(copy + 100)
        verify(flow().importJob !== null || fixture.store.getAllRecordings().length === 1)
        waitIdle()
        compare(titles().length, 1)
        verify(!dialog("filesCopiedNotification").visible)
    }

    // Drops wait for the onboarding; no drop area while it is open.
    function test_dropsBeforeOnboarding() {
        AppSettings.onboardingCompleted = false
        makeWindow()
        verify(!flow().fileDropArea.enabled)
        AppSettings.onboardingCompleted = true
        verify(flow().fileDropArea.enabled)
    }
}
