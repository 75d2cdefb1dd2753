#include "App/QmlModule.h"

#include <QtGlobal>

void qml_register_types_Havrel();

namespace Tolvan {

void useQmlModule()
{
    // Naming the registration keeps it, as Qt's generated module plugins do.
    volatile auto registration = &qml_register_types_Havrel;
    Q_UNUSED(registration)
}

} // namespace Tolvan
