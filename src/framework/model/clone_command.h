#pragma once

#include "framework/model/pass_through_attributes.h"
#include "interfaces/draw_object.h"
#include "platform/viewer/commands.h"

namespace vexal {

/// Where the copy of a model is to stand.
struct CloneTarget
{
    MarkupId id = 0;
    int level = 0;
    String page; ///< empty for a drag clone, which belongs to no collection and gets no record
};

/// Turns the arguments of `MakeCloneCmd`, in which "the same as the model" is allowed, into a target.
HRESULT ResolveCloneTarget(IDrawObject2D& model, MarkupId id, int overlay, CloneTarget& target);

/// Writes the format of the model's callout into `command` and then the model's own, which wins.
void WriteCloneFormat(IDrawObject2D& model, IDataChangeCommand& command);

void WriteCloneAttributes(const PassThroughAttributes& attributes, IDataChangeCommand& command);

} // namespace vexal
