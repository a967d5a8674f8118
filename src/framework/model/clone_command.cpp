/*
 * Prepares a clone command: settles the copy's id, overlay level and page, then writes formats and
 * pass-through attributes into the command.
 */
#include "framework/model/clone_command.h"

#include "framework/model/model_access.h"
#include "platform/renderer/scene.h"

namespace vexal {
namespace {

constexpr int kSameOverlay = -1;
constexpr int kHighestOverlay = 3;

} // namespace

HRESULT ResolveCloneTarget(IDrawObject2D& model, MarkupId id, int overlay, CloneTarget& target)
{
    // Accepts -1, which takes the level from the model's view, and 0 to 3.
    if (overlay < kSameOverlay || overlay > kHighestOverlay)
        return E_INVALIDARG;
    const auto view = ViewOf(model);
    if (!view)
        return E_FAIL;

    // An id of 0 or below stands for the model's own.
    target.id = id > 0 ? id : IdOf(&model);
    target.level = overlay == kSameOverlay ? GetValue(*view, &IDrawObjectView2D::get_OverlayLevel) : overlay;
    target.page = overlay == kTransientOverlay ? String() : PageOf(model);
    return S_OK;
}

void WriteCloneFormat(IDrawObject2D& model, IDataChangeCommand& command)
{
    // The parent must come first, so that the model's own parameters are written over it.
    if (const auto parent = GetObject<IDrawObject2D>(model, &IDrawObject2D::get_Parent))
        FormatOf(*parent).WriteChangeParams(&command);
    FormatOf(model).WriteChangeParams(&command);
}

void WriteCloneAttributes(const PassThroughAttributes& attributes, IDataChangeCommand& command)
{
    if (!attributes.IsEmpty())
        command.put_Param(Cmd_Param_PassThroughAttributes, attributes.ToParam());
}

} // namespace vexal
