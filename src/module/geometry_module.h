#pragma once

#include "platform/system/modules.h"
#include "platform/system/resource_module.h"

#include <vector>

namespace vexal {

/// What the library sets up when it is loaded and gives up when it is unloaded.
class CVexalGeometryModule
{
public:
    static const CVexalGeometryModule& Instance();

    /// False when start-up failed; the library then serves no class.
    bool IsInitialised() const { return initialised_; }
    /// The library's own file.
    const String& Path() const { return path_; }
    /// None when not even the English texts were found.
    const std::optional<ResourceModule>& Resources() const { return resources_; }

private:
    CVexalGeometryModule() noexcept;
    /// Stops the library's texts before their module goes.
    ~CVexalGeometryModule();

    String path_;
    // Freed from the last to the first.
    std::optional<ResourceModule> resources_;
    std::vector<Module> toolkit_;
    Module notifications_;
    bool initialised_ = false;
};

} // namespace vexal
