#include "measure/record_name.h"

#include "framework/commands/update_meta_data_cmd.h"
#include "module/resource_strings.h"

namespace vexal {

void NameAfterReadout(IMarkupRecord& record, int prefix, StringView readout)
{
    const String name = LoadResourceString(prefix).append(readout);
    record.Set(RecordField::Name, name);
    if (LabelFollowsName(record))
        record.Set(RecordField::Label, name);
}

bool IsNamedAfterAReadout(IMarkupRecord& record, int prefix)
{
    return record.Get(RecordField::Name).starts_with(LoadResourceString(prefix));
}

} // namespace vexal
