import QtQuick
import QtTest
import Havrel

// The model banner's failure message in every language, with the reasons model setup
// gives: whole sentences with their full stop and bare phrases. The reason ends where
// the message goes on, with one full stop in the language's script.
TestCase {
    id: tc
    name: "FailedDownload"
    width: 900
    height: 200
    visible: true
    when: windowShown

    readonly property var languages: ["en", "da", "de", "es", "fi", "fr", "it", "ja", "ko", "nb", "nl",
                                      "pl", "pt", "ru", "sv"]

    QtObject {
        id: models
        property bool setupRequired: true
        property bool isDownloading: false
        property string failedModelName: ""
        property string failedModelError: ""
    }

    QtObject {
        id: mainWindow
        property var modelSetupManager: models
        property string currentScreen: "home"
        property var onboardingScreen: QtObject { property bool visible: false }
        property bool setupDismissed: true
    }

    Component {
        id: bannerComponent
        ModelDownloadBanner {
            width: tc.width
        }
    }

    function cleanup() {
        testSupport.setLanguage("en")
    }

    // Model setup's reasons, as it words them in the current language.
    function reasons() {
        return [
            qsTranslate("ModelSetupManager", "The download keeps breaking off."),
            qsTranslate("ModelSetupManager", "Could not save the model file. Check that the disk has enough free space."),
            qsTranslate("ModelSetupManager", "The model file is damaged. Download it again."),
            qsTranslate("ModelSetupManager", "Downloaded file failed integrity check"),
            qsTranslate("ModelSetupManager", "Download failed: %1").arg("HTTP 404"),
            qsTranslate("ModelSetupManager", "Download failed: %1")
                .arg(qsTranslate("ModelSetupManager", "The server stopped sending")),
        ]
    }

    function test_reasonEndsOnce() {
        const banner = createTemporaryObject(bannerComponent, tc, {window: mainWindow})
        verify(banner)
        const message = findChild(banner, "bannerMessage")
        verify(message)
        const doubled = /\.\s*\.|。\s*。|\.\s*。|。\s*\.|．\s*．/
        const problems = []
        for (const language of languages) {
            testSupport.setLanguage(language)
            models.failedModelName = "Whisper Small"
            for (const reason of reasons()) {
                models.failedModelError = reason
                const text = message.text
                // The reason's words are all there, ahead of the rest of the message.
                const words = reason.replace(/[.。．]+$/u, "")
                if (text.indexOf(words) < 0)
                    problems.push(language + ": reason lost: " + text)
                if (doubled.test(text))
                    problems.push(language + ": " + text)
            }
        }
        verify(problems.length === 0, problems.join("\n"))
    }
}
