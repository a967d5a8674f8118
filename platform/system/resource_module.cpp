#include "platform/system/resource_module.h"

#include "platform/system/modules.h"

#include <charconv>
#include <fstream>

namespace vexal {

std::optional<ResourceModule> ResourceModule::Load(StringView path)
{
    const auto found = FindFile(path);
    if (!found)
        return std::nullopt;
    std::ifstream file(ToUtf8(*found));
    if (!file)
        return std::nullopt;

    ResourceModule resources;
    resources.path_ = *found;
    for (std::string line; std::getline(file, line);) {
        int id = 0;
        const bool numbered = std::from_chars(line.data(), line.data() + line.size(), id).ec == std::errc();
        const std::size_t open = line.find('"');
        const std::size_t close = line.rfind('"');
        if (numbered && open < close)
            resources.strings_[id] = FromUtf8(line.substr(open + 1, close - open - 1));
    }
    return resources;
}

StringView ResourceModule::FindString(int id) const
{
    const auto found = strings_.find(id);
    return found == strings_.end() ? StringView() : found->second;
}

} // namespace vexal
