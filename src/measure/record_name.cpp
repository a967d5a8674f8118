#include "measure/record_name.h"

#include "framework/commands/update_meta_data_cmd.h"
#include "module/resource_strings.h"

namespace vexal {
namespace {

constexpr StringView kReadoutNameAttribute = u"VexalReadoutName";

} // namespace

HRESULT WrittenReadoutName::Get(BSTR* name) const
{
    return name ? Return(Bstr(name_).Detach(), name) : E_POINTER;
}

HRESULT WrittenReadoutName::Put(BSTR name)
{
    return Store(String(TextOf(name)), name_);
}

void WrittenReadoutName::KeepFor(PassThroughAttributes& attributes) const
{
    if (!name_.empty())
        attributes.Keep(kReadoutNameAttribute, name_);
}

bool WrittenReadoutName::Read(StringView name, StringView value)
{
    if (name != kReadoutNameAttribute)
        return false;
    name_ = value;
    return true;
}

void NameAfterReadout(IMarkupRecord& record, int prefix, StringView readout)
{
    const String name = LoadResourceString(prefix).append(readout);
    record.Set(RecordField::Name, name);
    if (LabelFollowsName(record))
        record.Set(RecordField::Label, name);
}

ReadoutNaming::Owned ReadoutNaming::OwnedNames(IMarkupRecord& record, int prefix, StringView readout,
                                               const ReadsInAnotherUnit& isOtherUnit)
{
    const String start = LoadResourceString(prefix);
    Owned owned{start + String(readout)};
    // No name at all is one to be filled, and the bare prefix is what a new measurement and one without a readout
    // are named.
    const auto isOwn = [&](StringView text) {
        if (text.empty() || text == start || text == owned.wanted)
            return true;
        if (written_)
            return text == *written_;
        return text.starts_with(start) && isOtherUnit && isOtherUnit(text.substr(start.size()));
    };
    const StringView name = record.Get(RecordField::Name);
    if (name == owned.wanted)
        written_ = owned.wanted;
    owned.name = name != owned.wanted && isOwn(name);
    const StringView label = record.Get(RecordField::Label);
    owned.label = label != owned.wanted && LabelFollowsName(record) && isOwn(label);
    return owned;
}

bool ReadoutNaming::Outdates(IMarkupRecord& record, int prefix, StringView readout,
                             const ReadsInAnotherUnit& isOtherUnit)
{
    const Owned owned = OwnedNames(record, prefix, readout, isOtherUnit);
    return owned.name || owned.label;
}

void ReadoutNaming::Renew(IMarkupRecord& record, int prefix, StringView readout, const ReadsInAnotherUnit& isOtherUnit)
{
    const Owned owned = OwnedNames(record, prefix, readout, isOtherUnit);
    if (owned.name)
        record.Set(RecordField::Name, owned.wanted);
    if (owned.label)
        record.Set(RecordField::Label, owned.wanted);
    if (owned.name || owned.label)
        written_ = owned.wanted;
}

} // namespace vexal
