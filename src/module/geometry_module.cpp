/*
 * Brings up what the library needs for its lifetime, in a single static instance that is built at
 * the first call of Instance.
 */
#include "module/geometry_module.h"

#include "framework/environment/resource_strings.h"
#include "module/host_libraries.h"
#include "module/locale_resources.h"
#include "platform/com/hresult.h"

namespace vexal {

const CVexalGeometryModule& CVexalGeometryModule::Instance()
{
    static const CVexalGeometryModule instance;
    return instance;
}

CVexalGeometryModule::CVexalGeometryModule() noexcept
{
    // Guarded turns an exception into a failure code, which the noexcept constructor needs. The
    // path comes first, as the later loads search from it; finding no resources still counts as
    // success.
    initialised_ = Succeeded(Guarded([this] {
        path_ = PathOfModuleHolding(this);
        toolkit_ = LoadToolkitDlls();
        notifications_ = LoadNotificationsDll(path_);
        resources_ = ChooseResourceModule(path_);
        SpeakThrough(resources_ ? &*resources_ : nullptr);
        return S_OK;
    }));
}

CVexalGeometryModule::~CVexalGeometryModule()
{
    SpeakThrough(nullptr);
}

} // namespace vexal
