#include "framework/model/pass_through_attributes.h"

#include "framework/model/instance_id.h"
#include "platform/com/safe_array.h"

namespace vexal {

void PassThroughAttributes::Keep(StringView name, StringView value)
{
    attributes_.try_emplace(String(name), value);
}

void PassThroughAttributes::WriteTo(QMXCore::XmlElement& element) const
{
    for (const auto& [name, value] : attributes_)
        element.Add(name, value);
}

Variant PassThroughAttributes::ToParam() const
{
    std::vector<Bstr> texts;
    for (const auto& [name, value] : attributes_) {
        texts.emplace_back(name);
        texts.emplace_back(value);
    }
    return ArrayVariant({std::move(texts)});
}

void PassThroughAttributes::HandOver(const VARIANT& param, IPersistable2& model)
{
    const SAFEARRAY* array = ArrayIn(param);
    const auto* texts = array ? std::get_if<std::vector<Bstr>>(&array->elements) : nullptr;
    for (std::size_t i = 0; texts && i + 1 < texts->size(); i += 2) {
        // An instance id would register the model behind its command's back.
        if ((*texts)[i].View() != kInstanceIdAttribute)
            model.SetAttribute((*texts)[i], (*texts)[i + 1]);
    }
}

} // namespace vexal
