/*
 * Answers whether a markup may be edited or deleted, from its lock, its origin and its sheet's
 * denials.
 */
#include "framework/control/rights.h"

#include "interfaces/dimension.h"

namespace vexal {

bool HasRight(Right right, IDrawObject2D3& model, QzVexalSection& sheet)
{
    const int lock = GetValue(model, &IDrawObject2D3::get_Lock);
    if (lock == Lock_Denied)
        return false;

    // Each right builds on the one before, so denying edit alone also rules out deletion.
    const bool mayMarkUp = !sheet.DeniesMarkupRights();
    const bool mayEdit = mayMarkUp && !sheet.DeniesMarkupEdit();
    const bool mayDelete = mayEdit && !sheet.DeniesMarkupDelete();
    const bool isOwnWork = mayMarkUp && GetValue(model, &IDrawObject2D2::get_NewlyCreated) == VARIANT_TRUE;
    const bool isAllowedMeasurement = Query<IDimension2D>(&model) && !sheet.DeniesDimensionRights();
    const bool isExempt = isOwnWork || isAllowedMeasurement;

    if (!isExempt && !mayDelete)
        model.put_Lock(Lock_Denied, VARIANT_FALSE);
    // Uses the lock as read at the start: with only deletion denied, an unlocked markup still
    // answers true for Edit here.
    return lock == Lock_Unlocked && (isExempt || (right == Right::Edit ? mayEdit : mayDelete));
}

} // namespace vexal
