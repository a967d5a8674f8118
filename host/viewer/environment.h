#pragma once

#include "platform/com/com_object.h"
#include "platform/viewer/environment.h"

namespace vexal::host {

class Environment : public ICVNEnvironment
{
public:
    static constexpr ClassInfo kClass{u"Environment", Guid(u"{0B6D2E51-7C94-4A38-B1F0-5E82C7A49D01}"), kProgId};
    using Interfaces = InterfaceList<ICVNEnvironment>;

    StatusColours GetStatusColours() override
    {
        return {.forReview = 0xFF0000, .question = 0x228B22, .done = 0x00F0F0};
    }
};

class Toggle : public IQzToggle
{
public:
    static constexpr ClassInfo kClass{u"Toggle", Guid(u"{0B6D2E51-7C94-4A38-B1F0-5E82C7A49D02}"), kProgId};
    using Interfaces = InterfaceList<IQzToggle>;

    bool Get() override { return value_; }
    void Set(bool value) override { value_ = value; }

private:
    bool value_ = false;
};

} // namespace vexal::host
