#pragma once

#include "interfaces/persistable.h"
#include "platform/toolkit/xml_serializer.h"

#include <vector>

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
    std::vector<std::pair<String, String>> attributes_;
};

} // namespace vexal
