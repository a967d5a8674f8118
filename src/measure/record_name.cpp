#include "measure/record_name.h"

#include "framework/commands/update_meta_data_cmd.h"
#include "framework/environment/resource_strings.h"

#include <algorithm>

namespace vexal {
namespace {

constexpr StringView kReadoutNamesAttribute = u"VexalReadoutNames";
/// Between the names; no readout name holds one.
constexpr char16_t kLineBreak = u'\n';

} // namespace

HRESULT WrittenReadoutNames::Get(BSTR* names) const
{
    return names ? Return(Bstr(names_).Detach(), names) : E_POINTER;
}

HRESULT WrittenReadoutNames::Put(BSTR names)
{
    return Store(String(TextOf(names)), names_);
}

HRESULT WrittenReadoutNames::Forget(BSTR name, VARIANT_BOOL* wasWritten)
{
    if (!wasWritten)
        return E_POINTER;
    ReadoutNaming naming(names_);
    *wasWritten = ToVariantBool(naming.Forget(TextOf(name)));
    names_ = naming.Written();
    return S_OK;
}

HRESULT WrittenReadoutNames::Note(BSTR name)
{
    ReadoutNaming naming(names_);
    naming.Note(String(TextOf(name)));
    names_ = naming.Written();
    return S_OK;
}

void WrittenReadoutNames::KeepFor(PassThroughAttributes& attributes) const
{
    if (!names_.empty())
        attributes.Keep(kReadoutNamesAttribute, names_);
}

bool WrittenReadoutNames::Read(StringView name, StringView value)
{
    if (name != kReadoutNamesAttribute)
        return false;
    names_ = value;
    return true;
}

ReadoutNaming::ReadoutNaming(StringView written) : judged_(!written.empty())
{
    for (std::size_t start = 0; start < written.size();) {
        const std::size_t end = std::min(written.find(kLineBreak, start), written.size());
        Note(String(written.substr(start, end - start)));
        start = end + 1;
    }
}

String ReadoutNaming::Written() const
{
    String text;
    for (const String& name : written_)
        text.append(text.empty() ? u"" : StringView(&kLineBreak, 1)).append(name);
    // A line break alone says that the names were judged and none was the view's.
    return text.empty() && judged_ ? String(1, kLineBreak) : text;
}

bool ReadoutNaming::Forget(StringView name)
{
    // What the record holds is the reviewer's from now on, also where it was loaded and never judged.
    judged_ = true;
    return std::erase(written_, name) > 0;
}

void ReadoutNaming::Note(const String& name)
{
    if (!name.empty() && std::ranges::find(written_, name) == written_.end())
        written_.push_back(name);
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
        if (judged_)
            return std::ranges::find(written_, text) != written_.end();
        // Nothing is written yet, as after a load: what the file brought is the view's own when it is the prefix and a
        // readout of this measurement in some unit. It is judged once, so that any name given later is the reviewer's.
        const bool looksWritten = text.starts_with(start) && isOtherUnit && isOtherUnit(text.substr(start.size()));
        if (looksWritten)
            Note(String(text));
        return looksWritten;
    };
    const StringView name = record.Get(RecordField::Name);
    if (name == owned.wanted)
        Note(owned.wanted);
    owned.name = name != owned.wanted && isOwn(name);
    const StringView label = record.Get(RecordField::Label);
    owned.label = label != owned.wanted && LabelFollowsName(record) && isOwn(label);
    judged_ = true;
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
        Note(owned.wanted);
}

} // namespace vexal
