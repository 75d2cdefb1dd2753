// Entry of the language tests that read the interface's own texts: the interface's style
// and `testSupport`, whose language switch loads the shipped catalogues.
#include "QmlTestSetup.h"

int main(int argc, char **argv)
{
    TestSupport::QmlTestSetup setup({false, {}, {}});
    return TestSupport::runQmlTests(argc, argv, "tolvan_i18n", QUICK_TEST_SOURCE_DIR, &setup);
}
