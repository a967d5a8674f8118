/*
 * Stores an object together with its kind, so that a new one replaces the last of either kind.
 */
#include "selection/selection_id.h"

namespace vexal {

HRESULT CSelectionID::Target::Get(SELECTION_ID_TYPE wanted, IUnknown** out) const
{
    return (type == wanted ? object : nullptr).AssignTo(out);
}

HRESULT CSelectionID::Target::Put(SELECTION_ID_TYPE newType, IUnknown* newObject)
{
    type = newType;
    object = newObject;
    return S_OK;
}

} // namespace vexal
