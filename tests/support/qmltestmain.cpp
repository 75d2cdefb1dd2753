// Entry of the Qt Quick tests: runs the tst_*.qml files of the folder given with
// -input. The program's module "Havrel" registers itself with the core library.
#include <QtQuickTest/quicktest.h>

QUICK_TEST_MAIN(tolvan)
