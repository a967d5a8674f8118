#include "platform/system/services.h"

#include <ctime>
#include <iostream>

namespace vexal {
namespace {

std::chrono::sys_seconds MachineTime()
{
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

std::optional<std::chrono::seconds> MachineUtcOffset(std::chrono::sys_seconds moment)
{
    const std::time_t time = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    if (!localtime_r(&time, &local))
        return std::nullopt;
    return std::chrono::seconds(local.tm_gmtoff);
}

void WriteWarning(StringView caption, StringView text)
{
    std::cerr << ToUtf8(caption) << ": " << ToUtf8(text) << '\n';
}

} // namespace

SystemServices::SystemServices()
    : now(MachineTime), utcOffset(MachineUtcOffset), sleep([](std::chrono::milliseconds) {}), showWarning(WriteWarning)
{}

SystemServices& Services()
{
    static SystemServices services;
    return services;
}

} // namespace vexal
