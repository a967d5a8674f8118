#include "framework/commands/markup_removal.h"

#include "framework/model/model_access.h"

namespace vexal {

void RemoveFromPage(const CommandContext& context, IDrawObject2D& model, StringView page)
{
    model.Close();
    if (const auto markups = context.QuerySectionObjectForPage(page)) {
        markups->_DeleteItem(&model);
        if (markups->Count() == 0)
            context.EnableSelectAll(false);
    }
    if (const auto ids = context.QueryHostPage(page))
        ids->Remove(IdOf(&model));
}

} // namespace vexal
