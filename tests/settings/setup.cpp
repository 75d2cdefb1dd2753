// Entry of the settings page's Qt Quick tests: `fixture` holds the page's real managers.
#include <QQmlContext>
#include <QQmlEngine>

#include "QmlTestSetup.h"
#include "SettingsFixture.h"

namespace {

// One translated text per language, as a tiny .qm would carry it.
TestSupport::Translations labels(const QString &language)
{
    if (language == u"de")
        return {{"SettingsScreen|German", "Deutsch"}, {"SettingsScreen|Settings", "Einstellungen"}};
    if (language == u"fr")
        return {{"SettingsScreen|French", "Français"}};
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
