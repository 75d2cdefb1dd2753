// Entry of the kit's Qt Quick tests: the interface's style and `testSupport`, whose
// language switch carries each language's date pattern as the translation files do.
#include <QQmlEngine>

#include "QmlTestSetup.h"

namespace {

TestSupport::Translations datePattern(const QString &language)
{
    QString pattern;
    static const QStringList dayMonthYear = {"es", "fr", "it", "nl", "pl", "pt", "ru", "sv"};
    if (language == u"da" || language == u"de" || language == u"nb")
        pattern = QStringLiteral("d. MMM yyyy");
    else if (dayMonthYear.contains(language))
        pattern = QStringLiteral("d MMM yyyy");
    else if (language == u"fi")
        pattern = QStringLiteral("d.M.yyyy");
    else if (language == u"ja")
        pattern = QStringLiteral("yyyy年M月d日");
    else if (language == u"ko")
        pattern = QStringLiteral("yyyy년 M월 d일");
    if (pattern.isEmpty())
        return {};
    return {{QStringLiteral("Dates|MMM d, yyyy"), pattern}};
}

} // namespace

int main(int argc, char **argv)
{
    TestSupport::QmlTestSetup setup({false, datePattern, {}});
    return TestSupport::runQmlTests(argc, argv, "tolvan_uikit", QUICK_TEST_SOURCE_DIR, &setup);
}
