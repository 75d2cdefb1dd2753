// Entry of the settings page's Qt Quick tests: `fixture` holds the page's real managers.
#include <QQmlContext>
#include <QQmlEngine>

#include "QmlTestSetup.h"
#include "SettingsFixture.h"

namespace {

// A few translated texts per language, as a tiny .qm would carry them: one of the
// page's own, and one of each list a manager translates.
TestSupport::Translations labels(const QString &language)
{
    if (language == u"de")
        return {{"SettingsScreen|System default", "Systemstandard"},
                {"SettingsScreen|Settings", "Einstellungen"},
                {"TranscriptionManager|Detect automatically", "Automatisch erkennen"},
                {"SummaryPresets|Lecture", "Vorlesung"},
                {"ModelSetupManager|Fastest. Works well on any machine.", "Am schnellsten. Läuft auf jedem Rechner gut."}};
    if (language == u"fr")
        return {{"SettingsScreen|System default", "Langue du système"}};
    return {};
}

} // namespace

int main(int argc, char **argv)
{
    TestSupport::QmlTestSetup setup({true, labels, [](QQmlEngine *engine, const QString &home) {
                                         engine->rootContext()->setContextProperty(
                                             QStringLiteral("fixture"), new SettingsFixture(engine, home));
                                     }});
    return TestSupport::runQmlTests(argc, argv, "tolvan_settings", QUICK_TEST_SOURCE_DIR, &setup);
}
