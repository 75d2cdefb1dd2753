import QtQuick
import QtTest
import Havrel

// A percentage as each language writes it: Danish, German, Spanish, Finnish, Norwegian and
// Swedish with a no-break space before the sign, French with a narrow one, the others
// without; on the settings' speech model tiles, the model download dialog and the setup card.
TestCase {
    id: tc
    name: "Percent"
    width: 900
    height: 700
    visible: true
    when: windowShown

    Component {
        id: sectionComponent
        ModelsSection {}
    }
    Component {
        id: dialogComponent
        ModelDownloadDialog {}
    }
    Component {
        id: cardComponent
        SetupScreen {
            anchors.fill: parent
        }
    }
    // The model manager as the setup card reads it, half way through a download.
    Component {
        id: downloadingComponent
        QtObject {
            property var items: []
            property var whisperVariants: []
            property bool isDownloading: true
            property bool allComplete: false
            property real totalProgress: 0.45
            property string selectedWhisperId: "whisper_model"
            function recommendedWhisperId() { return "whisper_model" }
        }
    }

    function cleanup() {
        testSupport.setLanguage("en")
    }

    function test_percent_data() {
        const spaced = "45\u00a0%"
        return [
            { tag: "en", text: "45%" },
            { tag: "da", text: spaced },
            { tag: "de", text: spaced },
            { tag: "es", text: spaced },
            { tag: "fi", text: spaced },
            { tag: "fr", text: "45\u202f%" },
            { tag: "nb", text: spaced },
            { tag: "sv", text: spaced },
            { tag: "it", text: "45%" },
            { tag: "ja", text: "45%" },
            { tag: "pl", text: "45%" }
        ]
    }
    function test_percent(data) {
        testSupport.setLanguage(data.tag)
        const section = createTemporaryObject(sectionComponent, tc)
        verify(section)
        compare(section.tileStatusText({ status: 1, progress: 0.45, installed: false, sizeMB: 466 }), data.text)
        const dialog = createTemporaryObject(dialogComponent, tc)
        verify(dialog)
        compare(dialog.progressLabel(0.45, 0), data.text)
        const card = createTemporaryObject(cardComponent, tc, {
            modelSetupManager: createTemporaryObject(downloadingComponent, tc),
            visible: true
        })
        verify(card)
        compare(findChild(card, "overallPercent").text, data.text)
    }
}
