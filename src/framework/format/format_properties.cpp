/*
 * Keeps a markup's properties as entries sorted by type, at most one for each, optionally resting
 * on a base set that must outlive this one. Own and Slot look at this set's entries alone, while
 * GetProperty joins them with the base. New properties come in through AddChild, which lets Slot
 * find their place. FindProperty and SetFormatPropertyEnabled work through GetProperty with
 * refresh, so they may update an own property from the base.
 */
#include "framework/format/format_properties_imp.h"
#include "platform/com/com_ptr.h"

#include <algorithm>

namespace vexal {

FormatProperty* ObjectFormatPropertiesImp::Own(FormatPropertyType type) const
{
    const auto found = std::ranges::find(entries_, type, &Entry::type);
    return found == entries_.end() ? nullptr : found->property.get();
}

std::unique_ptr<FormatProperty>& ObjectFormatPropertiesImp::Slot(FormatPropertyType type)
{
    // The search finds the first entry not below type, and a missing one is inserted there, which
    // keeps the order: were types 3 and 7 held, 5 would go between them. A new slot is empty and
    // must be filled at once, since other methods use entry.property unchecked. Use the reference
    // before the next insertion, which may move the entries.
    const auto place = std::ranges::lower_bound(entries_, type, {}, &Entry::type);
    return (place != entries_.end() && place->type == type ? place : entries_.insert(place, {type, nullptr}))->property;
}

HRESULT ObjectFormatPropertiesImp::GetProperty(FormatPropertyType type, FormatProperty** property, bool refresh)
{
    FormatProperty* inherited = nullptr;
    // The base is asked first and with refresh, so a chain of sets is updated from the bottom up.
    // If the base lacks the kind, the call fails even when this set has its own.
    if (base_)
        RETURN_IF_FAILED(base_->GetProperty(type, &inherited, true));
    FormatProperty* own = Own(type);
    if (own && inherited && refresh) {
        own->SetValue(ValueOf(*inherited));
        own->SetEnabled(GetValue(*inherited, &FormatProperty::GetEnabled));
    }
    // The pointer handed out still belongs to this set or its base, so callers must not use it
    // after the property is removed.
    return own || inherited ? Return(own ? own : inherited, property) : E_FAIL;
}

HRESULT ObjectFormatPropertiesImp::SetProperty(FormatPropertyType type, VARIANT value, VARIANT_BOOL enabled)
{
    // A property already held is changed in place, so pointers to it stay valid.
    if (FormatProperty* own = Own(type)) {
        own->SetValue(value);
        return own->SetEnabled(enabled);
    }
    auto made = CreateFormatProperty(type, value, enabled);
    return AddChild(made, false);
}

HRESULT ObjectFormatPropertiesImp::AddChild(std::unique_ptr<FormatProperty>& property, bool replace)
{
    if (!property)
        return E_FAIL;
    // S_OK comes back whether or not the property was taken; the caller can tell by whether its
    // pointer has been emptied.
    if (auto& slot = Slot(GetValue(*property, &FormatProperty::GetType)); !slot || replace)
        slot = std::move(property);
    return S_OK;
}

HRESULT ObjectFormatPropertiesImp::SetBase(FormatProperties* base)
{
    // This runs for a null base too, so taking the base away also drops the properties without a
    // modifier.
    std::erase_if(entries_, [](const Entry& entry) {
        return GetValue(*entry.property, &FormatProperty::GetModifierType) == FormatModifier_None;
    });
    return Store(base, base_);
}

HRESULT ObjectFormatPropertiesImp::Clear()
{
    entries_.clear();
    return Store(nullptr, base_);
}

/// A set that rests on another holds only what modifies that one. A record of its own that has lost its modifier, as
/// one does whose value a text's phrases decide, is dropped by SetBase when the set is loaded: so it is not written.
HRESULT ObjectFormatPropertiesImp::SerializeProperties(QMXCore::QMXXMLSerializer& serializer)
{
    for (const Entry& entry : entries_)
        if (!base_ || GetValue(*entry.property, &FormatProperty::GetModifierType) != FormatModifier_None)
            entry.property->Serialize(serializer);
    return S_OK;
}

HRESULT ObjectFormatPropertiesImp::Serialize(QMXCore::QMXXMLSerializer& serializer, unsigned)
{
    static const String guid = ToString(kFormatPropertiesGuid);
    QMXCore::XmlElement element(serializer, kFormatPropertiesElement);
    element.Add(u"Guid", guid);
    return SerializeProperties(serializer);
}

std::unique_ptr<ObjectFormatProperties> ObjectFormatPropertiesImp::Clone()
{
    auto copy = std::make_unique<ObjectFormatPropertiesImp>();
    copy->base_ = base_;
    // The source is sorted already, so appending in its order keeps the copy sorted.
    for (const Entry& entry : entries_)
        copy->entries_.push_back({entry.type, entry.property->Clone()});
    return copy;
}

void ObjectFormatPropertiesImp::Adopt(ObjectFormatProperties& other)
{
    // The cast is unchecked: the other set must be an ObjectFormatPropertiesImp as well.
    auto& source = static_cast<ObjectFormatPropertiesImp&>(other);
    entries_ = std::exchange(source.entries_, {});
    base_ = std::exchange(source.base_, nullptr);
}

std::unique_ptr<ObjectFormatProperties> CreateObjectFormatProperties()
{
    return std::make_unique<ObjectFormatPropertiesImp>();
}

FormatProperty* FindProperty(FormatProperties& format, FormatPropertyType type)
{
    FormatProperty* property = nullptr;
    // The result can be dropped, because a failed lookup leaves the pointer null.
    format.GetProperty(type, &property, true);
    return property;
}

HRESULT SetFormatPropertyEnabled(FormatProperties& format, FormatPropertyType type, VARIANT_BOOL enabled)
{
    FormatProperty* property = FindProperty(format, type);
    return property ? property->SetEnabled(enabled) : E_FAIL;
}

} // namespace vexal
