/*
 * Builds a measurement's name from a prefix string and a readout, and later decides whether name
 * and label may be rewritten. OwnedNames takes that decision both for Outdates, which reports it,
 * and for Renew, which carries it out. Either call may settle who owns a text, and the answer
 * stays in owners_ for later calls.
 */
#include "measure/record_name.h"

#include "framework/commands/update_meta_data_cmd.h"
#include "framework/environment/resource_strings.h"

namespace vexal {

void NameAfterReadout(IMarkupRecord& record, int prefix, StringView readout)
{
    const String name = LoadResourceString(prefix).append(readout);
    record.Set(RecordField::Name, name);
    if (LabelFollowsName(record))
        record.Set(RecordField::Label, name);
}

ReadoutNaming::ReadoutNaming(TextOwners owners, int prefix, ReadsAsReadout readsAsReadout)
    : owners_(owners), start_(LoadResourceString(prefix)), readsAsReadout_(std::move(readsAsReadout))
{}

bool ReadoutNaming::IsOwn(TextOwner& owner, StringView text, StringView wanted) const
{
    // No name at all is one to be filled, and the bare prefix is what a new measurement and one without a readout
    // are named.
    const bool blank = text.empty() || text == start_;
    // Judged just once: a reviewer's text that later happens to equal a readout stays the
    // reviewer's, and the view's own text stays the view's after the readout has moved on.
    if (owner == TextOwner_Unjudged) {
        const bool readsAsReadout =
            text == wanted
            || (text.starts_with(start_) && readsAsReadout_ && readsAsReadout_(text.substr(start_.size())));
        owner = blank || readsAsReadout ? TextOwner_View : TextOwner_Reviewer;
    }
    return blank || owner == TextOwner_View;
}

ReadoutNaming::Owned ReadoutNaming::OwnedNames(IMarkupRecord& record, StringView readout)
{
    Owned owned{start_ + String(readout)};
    const StringView name = record.Get(RecordField::Name);
    owned.name = IsOwn(owners_.name, name, owned.wanted) && name != owned.wanted;
    // A label that follows the name shows the name, whoever wrote it.
    owned.labelText = owned.name ? owned.wanted : String(name);
    const StringView label = record.Get(RecordField::Label);
    // The comparison is with the name that the record will have, so a label of the view's also
    // takes over a reviewer's name. IsOwn runs first and so settles the label's owner even if the
    // label turns out not to follow the name.
    owned.label = IsOwn(owners_.label, label, owned.labelText) && label != owned.labelText && LabelFollowsName(record);
    return owned;
}

bool ReadoutNaming::Outdates(IMarkupRecord& record, StringView readout)
{
    const Owned owned = OwnedNames(record, readout);
    return owned.name || owned.label;
}

void ReadoutNaming::Renew(IMarkupRecord& record, StringView readout)
{
    // Both decisions are taken before the first write, because the label is tested against the
    // name that the record still holds.
    const Owned owned = OwnedNames(record, readout);
    if (owned.name) {
        record.Set(RecordField::Name, owned.wanted);
        owners_.name = TextOwner_View;
    }
    if (owned.label) {
        record.Set(RecordField::Label, owned.labelText);
        owners_.label = TextOwner_View;
    }
}

} // namespace vexal
