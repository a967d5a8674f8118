#pragma once

#include "platform/com/variant.h"
#include "platform/viewer/record.h"

#include <optional>

namespace vexal {

/// An object that a page can keep under a markup id.
struct IIdMapItem : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{3F9C5D20-B81E-47A6-9D34-C6A205E7F18B}");

    virtual HRESULT get_Id(MarkupId* id) = 0;
    virtual HRESULT put_Id(MarkupId id) = 0;
};

/// The models of one page by markup id.
struct IIdMap : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{984EAFC6-FB84-4506-A297-6096250CE5A8}");

    /// Holds `item` under `id` and writes the id into it. Refuses an id that another object has.
    virtual HRESULT Add(MarkupId id, IIdMapItem* item) = 0;
    /// Lets go of the object under `id` and of the link to its record.
    virtual HRESULT Remove(MarkupId id) = 0;
    /// Null when the id is free.
    virtual ComPtr<IIdMapItem> GetItemModel(MarkupId id) = 0;
    /// Reserves an id that no markup has and no undo may bring back.
    virtual MarkupId NewId() = 0;
    /// The id of the markup whose record has this instance id, or just its key.
    virtual std::optional<MarkupId> FindId(StringView instanceId) = 0;
};

/// A sheet as commands see it: its models, and the links from their ids to their records.
struct IPage : Extends<IIdMap>
{
    static constexpr IID kIid = Guid(u"{8D46E0B3-1C7A-45F8-A2E9-5B30C4D79F16}");

    /// The markup id that a command's id parameter stands for; none when it is not a positive whole number.
    virtual std::optional<MarkupId> ResolveId(const VARIANT& id) = 0;
    virtual String NewInstanceId() = 0;
    virtual HRESULT LinkRecord(MarkupId id, IMarkupRecord* record) = 0;
    /// Null when the id has no record.
    virtual ComPtr<IMarkupRecord> FindMarkupRecord(MarkupId id) = 0;
};

} // namespace vexal
