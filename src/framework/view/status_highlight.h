#pragma once

#include "platform/renderer/colour.h"
#include "platform/viewer/record.h"

#include <optional>

namespace vexal {

/// How far the review of a markup has come.
enum class MarkupStatusCode
{
    Other,
    None,
    ForReview,
    Question,
    Done,
};

/// `Other` without a record.
MarkupStatusCode GetMarkupStatus(IMarkupRecord* record);

/// Whether a markup of that status gets a halo; the reviewer can switch halos off.
bool IsStatusHighlightEnabled(MarkupStatusCode status);

/// The colour of the halo, the reviewer's own when `askViewer` and the viewer has one. None for a status without halo.
std::optional<Colour> GetStatusHighlightColor(MarkupStatusCode status, bool askViewer);

} // namespace vexal
