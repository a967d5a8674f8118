/*
 * Moves one markup to another index in its collection and gives its view another segment index.
 * Apply hands the wanted place to MoveTo, which answers the place it found, and Revert runs MoveTo
 * again with that answer. Redo goes through Apply once more, so the old place is captured afresh.
 */
#include "framework/commands/change_index_cmd.h"

#include "framework/model/model_access.h"

namespace vexal {

bool CChangeIndexCmd::ReadParams(const Params& params)
{
    // The result is ignored, so a missing segment index does not stop the command, while a missing
    // id or new index does.
    params.Read(ChangeIndexCmd_Param_SegmentIndex, wanted_.segmentIndex);
    return ReadAddress(params, ChangeIndexCmd_Param_ID, ChangeIndexCmd_Param_Page)
           && params.Require(ChangeIndexCmd_Param_NewIndex, wanted_.index);
}

bool CChangeIndexCmd::Apply(const CommandContext& context)
{
    // Called for the cause it notes when the markup is not there, since MoveTo fails without
    // noting one.
    if (!FindAddressed(context))
        return false;
    const auto before = MoveTo(context, wanted_);
    before_ = before.value_or(before_);
    return before.has_value();
}

void CChangeIndexCmd::Revert(const CommandContext& context)
{
    MoveTo(context, before_);
}

std::optional<CChangeIndexCmd::Place> CChangeIndexCmd::MoveTo(const CommandContext& context, Place place) const
{
    const auto model = context.FindMarkup(address_);
    const auto view = model ? ViewOf(*model) : nullptr;
    if (!view)
        return std::nullopt;
    Place before{.segmentIndex = GetValue(*view, &IDrawObjectView2D::get_SegmentIndex)};

    if (const auto markups = context.QuerySectionObjectForPage(address_.page)) {
        const auto index = markups->_Index2(model.Get());
        if (!index)
            return std::nullopt;
        // Taken before the deletion, so that it is the index to which a refused insertion and
        // Revert go back.
        before.index = *index;
        // A markup that is left out of the collection would not be saved, so a refused place means the old one.
        if (place.index != before.index && Succeeded(markups->_DeleteItem(model.Get()))
            && Failed(markups->_InsertAt(place.index, model.Get(), address_.page)))
            markups->_InsertAt(before.index, model.Get(), address_.page);
    }

    // Takes the view off before its segment index changes; it is drawn again when `hidden` is
    // destroyed on return.
    const HiddenView hidden(context, *model);
    view->put_SegmentIndex(place.segmentIndex);
    return before;
}

} // namespace vexal
