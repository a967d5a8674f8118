#pragma once

#include "platform/viewer/record.h"

namespace vexal {

/// The records of old documents have neither a type nor a name.
inline void CompleteOldRecord(IMarkupRecord& record, StringView type)
{
    if (record.Get(RecordField::Type).empty()) {
        record.Set(RecordField::Type, type);
        record.Set(RecordField::Version, u"2.1");
    }
    if (record.Get(RecordField::Name).empty())
        record.Set(RecordField::Name, String(record.Get(RecordField::Label)));
}

} // namespace vexal
