#pragma once

#include "platform/geometry/point.h"
#include "platform/viewer/record.h"

namespace vexal {

/// The geometry of an angle measurement. Directions are degrees counter-clockwise from the x axis.
struct AngleData
{
    Point vertex;
    Point label;           ///< where the readout sits; the arc runs through it
    double startAngle = 0; ///< from 0 to below 360
    double endAngle = 0;   ///< at most 180 more, so it may pass 360
};

/// How commands, view and control reach the geometry of an angle's model.
struct IMeasureAngleData2D : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{4E8B27D1-93A6-4C5F-B012-6D7A3F9E58C4}");

    /// Stores the geometry unchecked.
    virtual void SetAngleData(const AngleData& angle) = 0;
    virtual AngleData GetAngleData() = 0;
};

struct MeasureAngleOperatorData
{
    AngleData angle;
    MarkupId id = 0;
    int overlayLevel = 0;    ///< of a new angle; a markup is on level 0
    String pageDescriptor{}; ///< empty for the current page
    String recordText{};     ///< the view text of a new angle's record
};

/// The create and the modify command of an angle take their geometry this way, since no numbered parameter carries it.
/// The create command also takes `Cmd_Param_InstanceID` and change texts.
struct IMeasureAngleOperator2D : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{B7C3509E-2F14-48DA-96E7-A05D81C4F23B}");

    virtual HRESULT SetOperatorData(const MeasureAngleOperatorData& data) = 0;
};

} // namespace vexal
