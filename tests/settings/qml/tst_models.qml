import QtQuick
import QtTest
import Havrel

SettingsTestCase {
    id: tc
    name: "AiModels"

    function init() {
        fixture.resetModels()
        AppSettings.computeDevice = "auto"
    }

    function cleanup() {
        destroyPage()
        fixture.models.cancelDownloads()
        fixture.setServiceConfigured(true)
    }

    function section() {
        return find("aiModelsSection")
    }

    function test_tileStatus_data() {
        return [
            { tag: "half way", v: { status: 1, progress: 0.5, installed: false, sizeMB: 466 }, text: "50%" },
            { tag: "nearly done", v: { status: 1, progress: 0.996, installed: false, sizeMB: 466 }, text: "100%" },
            { tag: "failed without file", v: { status: 4, progress: 0.2, installed: false, sizeMB: 1463 }, text: "1,463 MB download" },
            { tag: "installed", v: { status: 3, progress: 1, installed: true, sizeMB: 466 }, text: "Installed" },
            { tag: "pending", v: { status: 0, progress: 0, installed: false, sizeMB: 1549 }, text: "1,549 MB download" },
            // A version named without a size, before its download tells the length.
            { tag: "pending, size not known", v: { status: 0, progress: 0, installed: false, sizeMB: 0 }, text: "Not installed" }
        ]
    }
    function test_tileStatus(data) {
        makePage()
        compare(section().tileStatusText(data.v), data.text)
    }

    function test_tilesOfTheRealCatalogue() {
        verify(fixture.installModel("whisper_model", 4096, 1))
        makePage()
        const small = find("whisperTile_whisper_model")
        compare(find("tileStatus", small).text, "Installed")
        compare(find("tileName", find("whisperTile_whisper_medium")).text, "Whisper Medium (legacy)")
        compare(find("tileStatus", find("whisperTile_whisper_large_v3_turbo")).text, "1,549 MB download")
    }

    // Choosing a tile downloads its model; meanwhile no tile and no update takes a click.
    function test_anotherTileDownloadsOthersInert() {
        verify(fixture.installModel("whisper_model", 4096, 1))
        fixture.models.selectVariant("whisper", "whisper_model")
        fixture.offerModel("whisper_medium", 400000, 7, "Whisper Medium", true)
        makePage()
        click(find("refreshModelListButton"))
        tryVerify(() => find("modelListStatus").text !== "", 5000)
        // The list is rebuilt on every change of an item: tiles are found afresh each time.
        const tile = id => find("whisperTile_" + id)
        click(tile("whisper_medium"))
        compare(fixture.models.selectedWhisperId, "whisper_medium")
        tryVerify(() => fixture.models.isDownloading, 5000)
        tryVerify(() => find("tileProgress", tile("whisper_medium")).visible, 5000)
        tryVerify(() => /^[0-9]+%$/.test(find("tileStatus", tile("whisper_medium")).text), 5000)
        for (const id of ["whisper_model", "whisper_medium", "whisper_large_v3_turbo"])
            verify(!find("tileArea", tile(id)).enabled, id)
        tryVerify(() => find("tileStatus", tile("whisper_medium")).text === "Installed", 20000)
        verify(!find("tileProgress", tile("whisper_medium")).visible)
        // The run goes on with the other missing models; once it ends, the tiles take clicks
        // again, except the selected one.
        tryVerify(() => !fixture.models.isDownloading, 20000)
        verify(find("tileArea", tile("whisper_model")).enabled)
        verify(!find("tileArea", tile("whisper_medium")).enabled)
    }

    // A model that failed says why under its row and offers another file, in a chooser
    // worded and filtered for the model's kind of file; the same file again is offered only
    // where it can help: not for a chat template that can't be used.
    function test_failedModelOffersAnotherFile_data() {
        const summary = { id: "llama_model", title: "Select Llama/Qwen model file", filter: "Llama/Qwen models (*.gguf)",
                          file: "Other models/qwen ü.gguf" }
        const speaker = (id, name) => ({ id: id, template: false, download: true, title: "Select speaker model file: " + name,
                                         filter: "Speaker models (*.onnx)", file: "Other models/" + id + " ü.onnx",
                                         error: "The model file is damaged. Download it again." })
        return [
            Object.assign({ tag: "chat template can't be used", template: true, download: false,
                            error: "The model file's chat template can't be used. Choose another model file." }, summary),
            Object.assign({ tag: "damaged", template: false, download: true,
                            error: "The model file is damaged. Download it again." }, summary),
            Object.assign({ tag: "speaker segmentation damaged" }, speaker("diar_segmentation", "Speaker segmentation")),
            Object.assign({ tag: "speaker voices damaged" }, speaker("diar_embedding", "Speaker voices")),
            Object.assign({ tag: "speaker voices on calls damaged" }, speaker("diar_embedding_call", "Speaker voices on calls"))
        ]
    }
    function test_failedModelOffersAnotherFile(data) {
        verify(fixture.installModel(data.id, 4096, 1))
        makePage()
        const group = find("modelGroup_" + data.id)
        verify(!find("modelFailure", group).visible)
        verify(fixture.refuseModel(data.id, data.template))
        tryVerify(() => find("modelFailure", group).visible)
        compare(find("modelFailureText", group).text, data.error)
        compare(find("downloadAgainButton", group).visible, data.download)
        click(find("chooseModelFileButton", group))
        const dialog = section().modelFileDialog
        tryVerify(() => testSupport.shownFileDialog().title !== undefined)
        compare(testSupport.shownFileDialog().title, data.title)
        compare(testSupport.shownFileDialog().filter, data.filter)
        dialog.file = fixture.writeHomeFile(data.file, 4096)
        dialog.accepted()
        dialog.reject()
        tryVerify(() => testSupport.shownFileDialog().title === undefined)
        compare(fixture.models.itemStatus(data.id), 3)
        verify(String(fixture.models.resolvedPathForVariant(data.id)).endsWith(data.file))
        tryVerify(() => !find("modelFailure", group).visible)
    }

    // The contrast of an item as drawn: the spread of brightness over its pixels.
    function contrastOf(item) {
        reveal(item)
        const image = grabImage(tc)
        const at = item.mapToItem(tc, 0, 0)
        let low = 765
        let high = 0
        for (let y = Math.ceil(at.y); y < Math.floor(at.y + item.height); ++y) {
            for (let x = Math.ceil(at.x); x < Math.floor(at.x + item.width); ++x) {
                const brightness = image.red(x, y) + image.green(x, y) + image.blue(x, y)
                low = Math.min(low, brightness)
                high = Math.max(high, brightness)
            }
        }
        return high - low
    }

    // While another model downloads, "Download Again" takes no click, and looks it.
    function test_downloadAgainLooksDisabledWhileADownloadRuns() {
        verify(fixture.installModel("llama_model", 4096, 1))
        fixture.offerModel("whisper_medium", 400000, 7, "Whisper Medium", true)
        makePage()
        const group = find("modelGroup_llama_model")
        verify(fixture.refuseModel("llama_model", false))
        const button = find("downloadAgainButton", group)
        tryVerify(() => button.visible && button.enabled)
        const idle = contrastOf(button)
        verify(fixture.models.downloadVariant("whisper_medium"))
        tryVerify(() => fixture.models.isDownloading)
        verify(!button.enabled)
        const running = contrastOf(button)
        verify(running > 0 && running < idle * 0.6, "drawn faded: " + running + " of " + idle)
    }

    // The speech model that failed says so in its tile, as the models below do: its
    // download refused, or its file found damaged; either way out brings it back.
    function test_failedSpeechModel_data() {
        return [
            { tag: "download failed", damaged: false, error: "Download failed: HTTP 404" },
            { tag: "file damaged", damaged: true, error: "The model file is damaged. Download it again." }
        ]
    }
    function test_failedSpeechModel(data) {
        const id = "whisper_model"
        if (data.damaged) {
            verify(fixture.installModel(id, 4096, 1))
            verify(fixture.refuseModel(id, false))
        } else {
            fixture.offerMissingModel(id)
        }
        makePage()
        if (!data.damaged) {
            click(find("refreshModelListButton"))
            tryVerify(() => find("modelListStatus").text !== "", 8000)
            fixture.models.startDownloads()
            tryVerify(() => fixture.models.itemStatus(id) === 4 && !fixture.models.isDownloading, 30000)
        }
        // The list is rebuilt on every change of an item: the tile is found afresh each time.
        const tile = () => find("whisperTile_" + id)
        tryVerify(() => find("modelFailure", tile()).visible)
        verify(tile().selected)
        compare(find("modelFailureText", tile()).text, data.error)
        verify(find("chooseModelFileButton", tile()).visible)
        verify(find("downloadAgainButton", tile()).visible)
        if (data.damaged) {
            click(find("chooseModelFileButton", tile()))
            const dialog = section().modelFileDialog
            tryVerify(() => testSupport.shownFileDialog().title === "Select Whisper model file")
            compare(dialog.nameFilters[0], "Whisper models (*.bin)")
            dialog.file = fixture.writeHomeFile("Other models/ggml ü.bin", 4096)
            dialog.accepted()
            dialog.reject()
            tryVerify(() => testSupport.shownFileDialog().title === undefined)
        } else {
            fixture.offerModel(id, 4096, 1, "", false)
            click(find("refreshModelListButton"))
            tryVerify(() => find("modelListStatus").text !== "", 8000)
            // Revealed first: the tile may be made afresh meanwhile.
            reveal(find("downloadAgainButton", tile()))
            mouseClick(find("downloadAgainButton", tile()))
            tryVerify(() => fixture.models.itemStatus(id) === 3, 20000)
        }
        tryCompare(find("tileStatus", tile()), "text", "Installed")
        verify(!find("modelFailure", tile()).visible)
        compare(fixture.models.selectedWhisperId, id)
    }

    function test_modelListTexts() {
        makePage()
        const status = find("modelListStatus")
        click(find("refreshModelListButton"))
        tryCompare(status, "text", "Could not reach the server. Check your connection and try again.", 8000)
        // The service answers, but with no models: the line says that, not the connection.
        fixture.answerWithoutModels()
        click(find("refreshModelListButton"))
        tryCompare(status, "text", "The model service answered, but without a list of models. Your models stay as they are; try again later.", 8000)
        verify(fixture.installModel("diar_segmentation", 2048, 3))
        fixture.offerModel("diar_segmentation", 2048, 3, "Segmentation", false)
        click(find("refreshModelListButton"))
        tryCompare(status, "text", "Your models are up to date.", 8000)
        verify(!find("updateRow", find("modelGroup_diar_segmentation")).visible)
        // Without a web service there is no server to reach: the line says so.
        fixture.setServiceConfigured(false)
        click(find("refreshModelListButton"))
        tryCompare(status, "text", "No model service is configured.", 8000)
    }

    // A newer file: "Apply Update", then the question about the replaced file.
    function test_updateThenPreviousFile_data() {
        return [
            { tag: "delete", answer: "delete", kept: false },
            { tag: "keep", answer: "keep", kept: true },
            { tag: "escape", answer: "escape", kept: true }
        ]
    }
    function test_updateThenPreviousFile(data) {
        verify(fixture.installModel("llama_model", 300000, 1))
        fixture.offerModel("llama_model", 320000, 2, "Summary Model 2", false)
        makePage()
        const group = find("modelGroup_llama_model")
        const row = find("updateRow", group)
        click(find("refreshModelListButton"))
        tryVerify(() => row.visible, 8000)
        // The staleness is known once the installed file is hashed; a second check says so.
        click(find("refreshModelListButton"))
        tryCompare(find("modelListStatus"), "text", "Updates are available — see the models above.", 8000)
        verify(row.children[0].text.startsWith("Update available: Summary Model 2 ("))
        const apply = find("applyUpdateButton", group)
        compare(apply.text, "Apply Update")
        click(apply)
        const dialog = section().deletePreviousModelDialog
        tryVerify(() => dialog.opened, 20000)
        verify(!row.visible)
        compare(dialog.message, "Delete the previous model? This frees about 0 MB.")
        const previous = fixture.modelPath("llama_model") + ".previous"
        verify(fixture.fileExists(previous))
        if (data.answer === "delete")
            mouseClick(findChild(dialog.contentItem, "confirmButton"))
        else if (data.answer === "keep")
            mouseClick(findChild(dialog.contentItem, "cancelButton"))
        else
            keyClick(Qt.Key_Escape)
        tryVerify(() => !dialog.visible)
        compare(fixture.fileExists(previous), data.kept)
    }

    function test_storedDeviceNotListed() {
        AppSettings.computeDevice = "vulkan:gone"
        makePage()
        const combo = section().computeDeviceCombo
        compare(combo.currentIndex, 0)
        compare(combo.currentText, "Automatic (Vulkan)")
        compare(AppSettings.computeDevice, "vulkan:gone")
        pick(combo, "CPU")
        compare(AppSettings.computeDevice, "cpu")
        // A choice made elsewhere shows here.
        AppSettings.computeDevice = "vulkan"
        compare(combo.currentText, "GPU (Vulkan)")
    }

    // The previous run died in the GPU's speech engine: its entry says so until "Try again".
    function test_crashMarkerTryAgain() {
        compare(fixture.crashOnGpu("whisper-load-vulkan"), "vulkan")
        makePage()
        const combo = section().computeDeviceCombo
        compare(combo.textAt(1), "GPU (Vulkan) — stopped after a crash")
        click(find("deviceTryAgainButton"))
        verify(!find("deviceTryAgainButton").visible)
        compare(combo.textAt(1), "GPU (Vulkan)")
        compare(diagnostics.disabledBackend, "")
    }
}
