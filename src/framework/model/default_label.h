#pragma once

#include "platform/viewer/editor.h"

#include <functional>
#include <optional>

namespace vexal {

/// The id of the resource string that default labels of a drawn markup's type start with.
std::optional<int> DrawnMarkupLabelPrefix(StringView markupType);

/// Says whether a markup of the page takes part in a numbering.
using LabelFilter = std::function<bool(IUnknown& markup, MarkupId id, IMarkupRecord& record)>;

/// `prefix`, a blank, and one more than the highest number that follows `prefix` in the labels of the markups that
/// `counts` accepts. Gaps are not filled.
String NextLabel(IPage& page, IQzCollection& markups, StringView prefix, const LabelFilter& counts);

/// The whole body of a `ChooseLabel` for the model `self`: numbers the string `prefixId` among the other markups
/// of that type. Without a prefix there is no label, and no failure either.
HRESULT AppendDefaultLabel(Editor* editor, MarkupId self, std::optional<int> prefixId, StringView page,
                           StringView markupType, BSTR* label);

/// The number in a label with that prefix, as far as a LONG goes; else 0.
LONG NumberAfter(StringView prefix, StringView label);

} // namespace vexal
