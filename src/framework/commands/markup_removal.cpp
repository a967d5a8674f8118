/*
 * Takes a model out of its page's markup collection and its list of ids, skipping whichever the
 * page does not have.
 */
#include "framework/commands/markup_removal.h"

#include "framework/editor_access.h"
#include "framework/model/model_access.h"
#include "interfaces/custom_stamp.h"
#include "interfaces/stamp_resources.h"

namespace vexal {
namespace {

void UncountStamp(const CommandContext& context, ICustomStamp2& stamp, StringView page)
{
    if (const auto resources = FindStampResources(context.GetContextHostObject(), page))
        resources->DecreaseRefCount(Bstr(GetText(stamp, &ICustomStamp2::get_stampID)));
}

} // namespace

void RemoveFromPage(const CommandContext& context, IDrawObject2D& model, StringView page)
{
    // The stamp's id is read from the model, so this comes before `Close`.
    if (const auto stamp = Query<ICustomStamp2>(&model))
        UncountStamp(context, *stamp, page);
    model.Close();
    if (const auto markups = context.QuerySectionObjectForPage(page)) {
        markups->_DeleteItem(&model);
        // With the last markup gone, the page has nothing left to select.
        if (markups->Count() == 0)
            context.EnableSelectAll(false);
    }
    if (const auto ids = context.QueryHostPage(page))
        ids->Remove(IdOf(&model));
}

} // namespace vexal
