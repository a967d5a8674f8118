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

    /// The form of `Cmd_Param_PassThroughAttributes`, the way back from it, and the way from it into a new model.
    Variant ToParam() const;
    static PassThroughAttributes FromParam(const VARIANT& param);
    static void HandOver(const VARIANT& param, IPersistable2& model);

private:
    /// Puts the attributes in dictionary order, which only writing needs, and drops the later values of a repeated
    /// name. Those of a file that this library wrote come in that order already, and those in the opposite order only
    /// need turning round; any other order costs a sort.
    void Sort() const;

    /// In the order in which they came until they are written, then in dictionary order. Loading only appends, so a
    /// file with many of them loads in linear time whatever their order.
    mutable std::vector<std::pair<String, String>> attributes_;
    mutable bool isSorted_ = true;
};

} // namespace vexal
