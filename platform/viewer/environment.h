#pragma once

#include "platform/com/activation.h"

namespace vexal {

/// The reviewer's colours for the review statuses, each 0x00BBGGRR.
struct StatusColours
{
    std::uint32_t forReview = 0;
    std::uint32_t question = 0;
    std::uint32_t done = 0;
};

/// The viewer's settings.
struct ICVNEnvironment : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{6B52F8A7-E934-4107-BD28-90C1A7E3465F}");
    static constexpr StringView kProgId = u"QzCommon.Environment.1";

    /// Null when the viewer has none.
    static ComPtr<ICVNEnvironment> CreateEnvironment() { return Create<ICVNEnvironment>(kProgId); }

    virtual StatusColours GetStatusColours() = 0;
};

/// A yes-or-no answer that the viewer hands to an operation to be filled in.
struct IQzToggle : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{D83A1E65-7F40-49BC-95A3-2C6E08B7D9F4}");
    static constexpr StringView kProgId = u"QzCommon.QzToggle.1";

    virtual bool Get() = 0;
    virtual void Set(bool value) = 0;
};

} // namespace vexal
