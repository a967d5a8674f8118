#include "measure/record_name.h"

#include "framework/commands/update_meta_data_cmd.h"
#include "framework/environment/resource_strings.h"
#include "measure/readout.h"

namespace vexal {
namespace {

/// Every readout starts so.
constexpr StringView kReadoutStart = u"~ ";

/// The fields of the record that a draw may rename.
struct ReadoutNames
{
    String wanted;
    bool name = false;
    bool label = false;

    ReadoutNames(IMarkupRecord& record, int prefix, StringView readout)
    {
        const String start = LoadResourceString(prefix);
        const String invalidArea = LoadResourceString(kInvalidAreaString);
        wanted = start + String(readout);
        const auto outdated = [&](StringView text) {
            // No name at all is one to be filled. An area that cannot be measured reads a word in place of a number,
            // and once measurable again its name has to follow.
            const StringView rest = text.starts_with(start) ? text.substr(start.size()) : StringView();
            const bool isReadoutName = text.empty() || text == start || rest.starts_with(kReadoutStart)
                                       || (!invalidArea.empty() && rest == invalidArea);
            return isReadoutName && text != wanted;
        };
        name = outdated(record.Get(RecordField::Name));
        label = LabelFollowsName(record) && outdated(record.Get(RecordField::Label));
    }
};

} // namespace

void NameAfterReadout(IMarkupRecord& record, int prefix, StringView readout)
{
    const String name = LoadResourceString(prefix).append(readout);
    record.Set(RecordField::Name, name);
    if (LabelFollowsName(record))
        record.Set(RecordField::Label, name);
}

bool HasOutdatedReadoutName(IMarkupRecord& record, int prefix, StringView readout)
{
    const ReadoutNames names(record, prefix, readout);
    return names.name || names.label;
}

void RenewReadoutName(IMarkupRecord& record, int prefix, StringView readout)
{
    const ReadoutNames names(record, prefix, readout);
    if (names.name)
        record.Set(RecordField::Name, names.wanted);
    if (names.label)
        record.Set(RecordField::Label, names.wanted);
}

} // namespace vexal
