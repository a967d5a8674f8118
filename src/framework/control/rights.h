#pragma once

#include "interfaces/draw_object.h"
#include "platform/viewer/section.h"

namespace vexal {

enum class Right
{
    Edit,
    Delete,
};

/// Whether the markup's lock and its sheet allow it. A markup that the sheet protects in any way, even from
/// deletion only, has its lock set to `Lock_Denied` by the question.
bool HasRight(Right right, IDrawObject2D3& model, QzVexalSection& sheet);

} // namespace vexal
