#pragma once

#include "interfaces/format_property_type.h"
#include "platform/com/variant.h"

namespace vexal {

/// What a markup's format tools need of its format set, for a viewer to tell its user how to make a markup that a
/// tool works on. A markup keeps only the format properties that it was created with, and its kind and shape decide
/// which of them its tools offer.
struct IFormatToolNeeds : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{76CEE5A2-AEB3-4444-BABA-8755D6FC96C8}");

    /// Whether the tool that changes `tool` works on some markup of this one's kind and shape, made with the right
    /// format properties.
    virtual HRESULT TakesTool(FormatPropertyType tool, VARIANT_BOOL* takes) = 0;
    /// The `index`th format property, counted from 0, that a markup of this one's kind and shape is to be created with
    /// for that tool to work on it, and the value that it needs: VT_EMPTY where any value does. S_FALSE past the last,
    /// and for a tool that no such markup takes.
    virtual HRESULT GetToolNeed(FormatPropertyType tool, LONG index, FormatPropertyType* property, VARIANT* value) = 0;
};

} // namespace vexal
