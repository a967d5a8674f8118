#pragma once

#include "framework/box.h"
#include "framework/commands/params.h"
#include "interfaces/command_params.h"

namespace vexal {

/// Whether a command is given its box by two corners, rather than in its kind's own form.
inline bool HasCornerParams(const Params& params)
{
    return params.Number(Cmd_Param_X1).has_value();
}

/// Reads the two corners, in either order, and the rotation about the centre between them.
inline bool ReadCornerParams(const Params& params, Box& box)
{
    Point first;
    Point second;
    double rotation = 0;
    if (!params.Require(Cmd_Param_X1, first.x) || !params.Require(Cmd_Param_Y1, first.y)
        || !params.Require(Cmd_Param_X2, second.x) || !params.Require(Cmd_Param_Y2, second.y)
        || !params.Require(Cmd_Param_Rotation, rotation))
        return false;
    box = {Midpoint(first, second), std::abs(second.x - first.x), std::abs(second.y - first.y), rotation};
    return IsFinite(second - first);
}

/// For a box that could not be read in its kind's own form: where the first corner is there, though not as a finite
/// double, reads the corners, so that the reading is seen to stop at them. False either way.
inline bool ReadCornersGivenAmiss(const Params& params, Box& box)
{
    if (params.Find(Cmd_Param_X1))
        ReadCornerParams(params, box);
    return false;
}

} // namespace vexal
