// Entry of the kit's Qt Quick tests: the interface's style and `testSupport`, whose
// language switch loads the program's own catalogues, so dates are checked as they ship.
#include "QmlTestSetup.h"

int main(int argc, char **argv)
{
    TestSupport::QmlTestSetup setup({false, {}, {}});
    return TestSupport::runQmlTests(argc, argv, "tolvan_uikit", QUICK_TEST_SOURCE_DIR, &setup);
}
