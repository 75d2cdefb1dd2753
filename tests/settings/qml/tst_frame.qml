import QtQuick
import QtTest
import Havrel

SettingsTestCase {
    id: tc
    name: "SettingsFrame"

    function test_deviceLabels_data() {
        return [
            { tag: "auto unnamed", d: { id: "auto", name: "" }, label: "Automatic" },
            { tag: "auto named", d: { id: "auto", name: "Vulkan" }, label: "Automatic (Vulkan)" },
            { tag: "cpu", d: { id: "cpu", name: "whatever" }, label: "CPU" },
            { tag: "gpu", d: { id: "Vulkan", name: "Vulkan", unavailable: false }, label: "GPU (Vulkan)" },
            { tag: "gpu stopped", d: { id: "Vulkan", name: "Vulkan", unavailable: true }, label: "GPU (Vulkan) — stopped after a crash" },
            { tag: "card", d: { id: "Vulkan:llvmpipe", name: "llvmpipe", unavailable: false }, label: "GPU (llvmpipe)" }
        ]
    }
    function test_deviceLabels(data) {
        makePage()
        compare(page.computeDeviceLabel(data.d), data.label)
    }

    function test_crashText_data() {
        return [
            { tag: "every gpu", backend: "gpu", text: "The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead." },
            { tag: "named by its entries", backend: "Vulkan", text: "GPU (Vulkan 1.3) is not used because the app closed unexpectedly while using it. The other options still work." },
            { tag: "unlisted id", backend: "CUDA0", text: "GPU (CUDA0) is not used because the app closed unexpectedly while using it. The other options still work." }
        ]
    }
    // Several cards of one backend: more than the test machine has, so a stand-in
    // diagnostics manager lists them.
    function test_crashText(data) {
        const diagnostics = createTemporaryObject(standInDiagnostics, tc)
        makePage({ diagnosticsManager: diagnostics })
        diagnostics.computeDevices = [
            { id: "auto", name: "Vulkan", unavailable: false, backend: "", backendName: "" },
            { id: "Vulkan:a", name: "a", unavailable: true, backend: "Vulkan", backendName: "Vulkan" },
            { id: "Vulkan:b", name: "b", unavailable: true, backend: "Vulkan", backendName: "Vulkan 1.3" },
            { id: "cpu", name: "", unavailable: false, backend: "", backendName: "" }
        ]
        diagnostics.disabledBackend = data.backend
        compare(page.crashedDeviceText(), data.text)
        // Shown where the device is chosen, and beside the diagnostics.
        const models = find("aiModelsSection")
        verify(find("deviceTryAgainButton").visible)
        verify(find("gpuFallbackNote").text.startsWith(data.text))
        diagnostics.disabledBackend = ""
        verify(!find("deviceTryAgainButton").visible)
        verify(!find("gpuFallbackNote").visible)
        verify(models)
    }

    function test_scrollToModels() {
        makePage()
        const f = flick()
        f.contentY = 600
        page.scrollToModels()
        const section = find("aiModelsSection")
        // The section stands 20 px below the top, or the page is at its top.
        compare(f.contentY, Math.max(0, section.y - 20))
        verify(f.contentY > 0)
    }

    function test_scrollKeptAfterBack() {
        makePage()
        const closed = signalSpy.createObject(tc, { target: page, signalName: "closeRequested" })
        const f = flick()
        f.contentY = 900
        const y = f.contentY
        mouseClick(find("settingsBackButton"))
        compare(closed.count, 1)
        page.visible = false
        wait(10)
        page.visible = true
        waitForRendering(page)
        compare(f.contentY, y)
    }

    function test_rowsWithoutDescriptionOrContent() {
        const row = createTemporaryQmlObject("import Havrel; SettingRow { label: 'Only a label' }", tc)
        verify(!findChild(row, "settingDescription").visible)
        verify(!findChild(row, "extraContent").visible)
    }

    function test_versionFooter() {
        makePage()
        verify(findChildByText(page, "Version 1.2.3"))
    }

    function findChildByText(item, text) {
        if (item.text === text)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findChildByText(item.children[i], text)
            if (found)
                return found
        }
        if (item.contentItem && item.contentItem !== item) {
            const found = findChildByText(item.contentItem, text)
            if (found)
                return found
        }
        return null
    }

    Component { id: signalSpy; SignalSpy {} }

    Component { id: standInDiagnostics; StandInDiagnostics {} }
}
