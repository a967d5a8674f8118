/*
 * Builds the group of commands that copies a callout. Each main part is asked for its own create
 * command, and the callout's command refers to those parts by id, so the order in which the group
 * is filled matters. `command` is written only by the last statement: a failure on the way leaves
 * it untouched, and no half-filled group gets out.
 */
#include "callouts/callout.h"

#include "callouts/leader_commands.h"
#include "callouts/shape_kind.h"
#include "framework/model/clone_command.h"

namespace vexal {

/// The group makes the parts, assembles the callout from them, and gives it its additional leaders. A copy under a
/// new id has new ids for its parts too.
HRESULT CShape2D::MakeCloneCmd(IUnknown** command, MarkupId id, int overlay, VARIANT_BOOL saveInstanceID)
{
    if (!command)
        return E_POINTER;
    CloneTarget target;
    RETURN_IF_FAILED(ResolveCloneTarget(*this, id, overlay, target));
    target.page = PageOf(*this); // even on the transient overlay
    const auto page = FindPage(editor_, target.page);
    const auto group = MakeGroup();
    const auto create = MakeCommand(classes::CreateShapeCmd, {{CreateShapeCmd_Param_ID, target.id},
                                                              {CreateShapeCmd_Param_OverlayLevel, target.level},
                                                              {CreateShapeCmd_Param_Page, target.page},
                                                              {CreateShapeCmd_Param_MarkupType, KindOf(*this)}});
    // Tested once for all that follows: `idInClone` and the loops below use the page and the group
    // unchecked.
    if (target.page.empty() || !page || !group || !create)
        return E_FAIL;
    // VARIANT_TRUE is -1, so a caller that passes 1 does not get the instance id copied.
    if (saveInstanceID == VARIANT_TRUE)
        create->put_Param(Cmd_Param_InstanceID, Variant(GetInstanceIdString()));
    if (isMarkup_ != VARIANT_TRUE)
        create->put_Param(CreateShapeCmd_Param_IsMarkup, Variant::Bool(false));
    WriteCloneFormat(*this, *create);
    WriteCloneAttributes(CloneAttributes(), *create);

    // It is the requested `id` that decides, not the resolved `target.id`. With an `id` of 12 each
    // part gets a fresh id from the page; with 0 or less each keeps the id that it has.
    const auto idInClone = [&](ICurve2D2& part) { return id > 0 ? page->NewId() : IdOf(&part); };
    const std::pair<ParamId, ICurve2D2*> parts[] = {{CreateShapeCmd_Param_LeaderID, leader_.Get()},
                                                    {CreateShapeCmd_Param_TagID, tag_.Get()},
                                                    {CreateShapeCmd_Param_TargetID, target_.Get()},
                                                    {CreateShapeCmd_Param_TextID, text_.Get()}};
    for (const auto& [param, part] : parts) {
        if (!part)
            continue;
        const MarkupId partId = idInClone(*part);
        ComPtr<IUnknown> createPart;
        RETURN_IF_FAILED(part->MakeCloneCmd(createPart.Out(), partId, target.level, saveInstanceID));
        RETURN_IF_FAILED(group->Append(Query<IDataChangeCommand>(createPart).Get()));
        // The same id that the part's command was made with, or the callout would refer to a part
        // that the group does not create. For a part that the callout lacks, the parameter stays
        // unset.
        create->put_Param(param, Variant(partId));
    }
    RETURN_IF_FAILED(group->Append(create.Get()));

    for (const auto& leader : additionalLeaders_) {
        // These commands name `target.id`, so they come after the one that creates the callout. A
        // leader whose command cannot be made fails the whole copy.
        const auto add = MakeAddLeaderCmd(*leader, {idInClone(*leader), target.level, target.page}, target.id);
        RETURN_IF_FAILED(add ? group->Append(add.Get()) : E_FAIL);
    }
    return group.AssignTo(command);
}

} // namespace vexal
