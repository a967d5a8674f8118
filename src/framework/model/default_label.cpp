#include "framework/model/default_label.h"

#include "framework/editor_access.h"
#include "framework/environment/resource_strings.h"
#include "framework/format/value_text.h"
#include "framework/model/model_access.h"
#include "interfaces/markup_types.h"

#include <algorithm>
#include <limits>

namespace vexal {
namespace {

constexpr std::pair<StringView, int> kPrefixes[] = {
    {markup_type::kFreehand, 8384},
    {markup_type::kLine, 8385},
    {markup_type::kPolyline, 8386},
    {markup_type::kEllipse, 8387},
    {markup_type::kRectangle, 8388},
    {markup_type::kFreehandHighlighter, 8389},
    {markup_type::kRectangleHighlighter, 8390},
    {markup_type::kRectangleCloud, 8392},
    {markup_type::kPolygonCloud, 8393},
};

} // namespace

std::optional<int> DrawnMarkupLabelPrefix(StringView markupType)
{
    for (const auto& [type, id] : kPrefixes)
        if (type == markupType)
            return id;
    return std::nullopt;
}

/// The character after the prefix is skipped unseen, so "Valves 9" counts towards "Valve".
LONG NumberAfter(StringView prefix, StringView label)
{
    return label.size() > prefix.size() && label.starts_with(prefix) ? ParseIntText(label.substr(prefix.size() + 1))
                                                                     : 0;
}

String NextLabel(IPage& page, IQzCollection& markups, StringView prefix, const LabelFilter& counts)
{
    LONG highest = 0;
    // The collection counts from 1. With no match highest stays 0, so the first label gets number
    // 1.
    for (LONG i = 1, count = markups.Count(); i <= count; ++i) {
        const auto markup = markups._Item(i);
        const MarkupId id = IdOf(markup.Get());
        const auto record = page.FindMarkupRecord(id);
        if (markup && record && counts(*markup, id, *record))
            highest = std::max(highest, NumberAfter(prefix, record->Get(RecordField::Label)));
    }
    // At the top of the LONG range the number is repeated, since adding 1 would overflow.
    const LONG next = highest == std::numeric_limits<LONG>::max() ? highest : highest + 1;
    return String(prefix) + u' ' + ToString(next);
}

HRESULT AppendDefaultLabel(Editor* editor, MarkupId self, std::optional<int> prefixId, StringView page,
                           StringView markupType, BSTR* label)
{
    const auto found = FindPage(editor, page);
    if (!found || page.empty() || markupType.empty() || !label)
        return E_FAIL;
    MarkupService* service = CurrentMarkupService(editor);
    // From here a missing service or prefix succeeds and leaves the label untouched.
    if (!service || !prefixId)
        return S_OK;
    const auto markups = service->GetMarkupCollection();
    if (!markups)
        return E_FAIL;

    // Leaving out the model itself keeps its present label from pushing its own number up.
    const auto isSibling = [&](IUnknown&, MarkupId id, IMarkupRecord& record) {
        return id != self && record.Get(RecordField::Type) == markupType;
    };
    // The label is both input and output: its old text is taken over here and put in front of the
    // new one with no separator, so "A" becomes "ALine 3".
    Bstr held;
    *held.Out() = std::exchange(*label, nullptr);
    return ReturnText(String(held.View()) + NextLabel(*found, *markups, LoadResourceString(*prefixId), isSibling),
                      label);
}

} // namespace vexal
