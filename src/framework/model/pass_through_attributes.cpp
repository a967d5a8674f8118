#include "framework/model/pass_through_attributes.h"

#include "framework/model/instance_id.h"
#include "platform/com/safe_array.h"

#include <algorithm>
#include <utility>

namespace vexal {

void PassThroughAttributes::Keep(StringView name, StringView value)
{
    if (!attributes_.empty() && Collate(attributes_.back().first, name) >= 0)
        isSorted_ = false;
    attributes_.emplace_back(name, value);
}

void PassThroughAttributes::Sort() const
{
    if (std::exchange(isSorted_, true))
        return;
    // Each name before the one that came before it, and none twice: turned round, they are in order. A name that
    // comes again must go the long way, which keeps its first value.
    const auto isNotBefore = [](const auto& a, const auto& b) { return Collate(a.first, b.first) <= 0; };
    if (std::ranges::adjacent_find(attributes_, isNotBefore) == attributes_.end()) {
        std::ranges::reverse(attributes_);
        return;
    }
    // Each name is folded once, so that the sort compares plain characters; names that fold alike go by `Collate`.
    // A stable sort keeps a repeated name's first value in front, and only that one stays.
    struct Entry
    {
        String folded;
        std::pair<String, String>* attribute;
    };
    std::vector<Entry> entries;
    entries.reserve(attributes_.size());
    for (auto& attribute : attributes_)
        entries.push_back({FoldCase(attribute.first), &attribute});
    std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
        const int order = a.folded.compare(b.folded);
        return order != 0 ? order < 0 : Collate(a.attribute->first, b.attribute->first) < 0;
    });
    std::vector<std::pair<String, String>> sorted;
    sorted.reserve(entries.size());
    for (Entry& entry : entries)
        if (sorted.empty() || sorted.back().first != entry.attribute->first)
            sorted.push_back(std::move(*entry.attribute));
    attributes_ = std::move(sorted);
}

void PassThroughAttributes::WriteTo(QMXCore::XmlElement& element) const
{
    Sort();
    for (const auto& [name, value] : attributes_)
        element.Add(name, value);
}

Variant PassThroughAttributes::ToParam() const
{
    std::vector<Bstr> texts;
    Sort();
    for (const auto& [name, value] : attributes_) {
        texts.emplace_back(name);
        texts.emplace_back(value);
    }
    return ArrayVariant({std::move(texts)});
}

namespace {

const std::vector<Bstr>* TextsIn(const VARIANT& param)
{
    const SAFEARRAY* array = ArrayIn(param);
    return array ? std::get_if<std::vector<Bstr>>(&array->elements) : nullptr;
}

} // namespace

PassThroughAttributes PassThroughAttributes::FromParam(const VARIANT& param)
{
    PassThroughAttributes attributes;
    const auto* texts = TextsIn(param);
    for (std::size_t i = 0; texts && i + 1 < texts->size(); i += 2)
        attributes.Keep((*texts)[i].View(), (*texts)[i + 1].View());
    return attributes;
}

void PassThroughAttributes::HandOver(const VARIANT& param, IPersistable2& model)
{
    const auto* texts = TextsIn(param);
    for (std::size_t i = 0; texts && i + 1 < texts->size(); i += 2) {
        // An instance id would register the model behind its command's back.
        if ((*texts)[i].View() != kInstanceIdAttribute)
            model.SetAttribute((*texts)[i], (*texts)[i + 1]);
    }
}

} // namespace vexal
