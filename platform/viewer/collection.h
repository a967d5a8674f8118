#pragma once

#include "platform/com/com_ptr.h"
#include "platform/com/variant.h"

#include <optional>

namespace vexal {

/// An ordered list of named objects, counted from 1. Objects are told apart by identity.
struct IQzCollection : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{A09E73C1-D52B-4B84-86F0-3E17B8D4C6A5}");

    virtual LONG Count() = 0;
    /// Null for an index out of range.
    virtual ComPtr<IUnknown> _Item(LONG index) = 0;
    virtual HRESULT _Add(IUnknown* item, StringView name) = 0;
    /// `index` runs up to `Count() + 1`.
    virtual HRESULT _InsertAt(LONG index, IUnknown* item, StringView name) = 0;
    /// E_FAIL for an object that is not in the list; null is fine.
    virtual HRESULT _DeleteItem(IUnknown* item) = 0;
    virtual std::optional<LONG> _Index2(IUnknown* item) = 0;
    /// Whether the names given with the items are kept for look-ups.
    virtual void put__IsNamed(VARIANT_BOOL named) = 0;
};

inline constexpr StringView kCollectionProgId = u"QzCommon.Collection2.1";

} // namespace vexal
