#pragma once

#include "platform/viewer/page.h"

namespace vexal {

/// The markup id of a model, which its page writes into it.
class CIdMapItemImpl : public IIdMapItem
{
public:
    HRESULT get_Id(MarkupId* id) override { return Return(id_, id); }
    HRESULT put_Id(MarkupId id) override { return Store(id, id_); }

protected:
    MarkupId id_ = 0;
};

} // namespace vexal
