/*
 * Looks texts up in the resource module that the module's single instance holds, and yields an
 * empty string while it holds none.
 */
#include "module/resource_strings.h"

#include "module/geometry_module.h"

namespace vexal {

String LoadResourceString(int id)
{
    const std::optional<ResourceModule>& resources = CVexalGeometryModule::Instance().Resources();
    return resources ? String(resources->FindString(id)) : String();
}

} // namespace vexal
