#pragma once

#include "interfaces/persistable.h"
#include "platform/toolkit/xml_serializer.h"

#include <map>

namespace vexal {

/// The attributes of a loaded element that its model does not know. They are written back, in dictionary order,
/// so that nothing another program saved is lost.
class PassThroughAttributes
{
public:
    /// The first value under a name stays.
    void Keep(StringView name, StringView value);
    void WriteTo(QMXCore::XmlElement& element) const;

    bool IsEmpty() const { return attributes_.empty(); }

    /// The form of `Cmd_Param_PassThroughAttributes`, and the way from it into a new model.
    Variant ToParam() const;
    static void HandOver(const VARIANT& param, IPersistable2& model);

private:
    struct InDictionaryOrder
    {
        bool operator()(StringView a, StringView b) const { return Collate(a, b) < 0; }
    };

    /// A tree, so that a file with many of them loads in n log n whatever their order.
    std::map<String, String, InDictionaryOrder> attributes_;
};

} // namespace vexal
