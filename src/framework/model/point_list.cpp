/*
 * Carries polyline points between the model, which is read and written point by point, a vector of
 * Point, and the flat list of coordinates that commands take. It also answers whether a line is
 * closed or serves as a callout's leader, and packs new points into a modify command.
 */
#include "framework/model/point_list.h"

#include "framework/commands/params.h"
#include "framework/model/model_access.h"
#include "interfaces/classes.h"

namespace vexal {

std::vector<Point> PointsOf(IPolyline2D& model)
{
    std::vector<Point> points(GetValue(model, &IPolyline2D::get_PointsCount));
    for (int i = 0; Point & point : points)
        model.GetPointAt(i++, &point.x, &point.y);
    return points;
}

void GivePoints(IPolyline2D& model, std::span<const Point> points)
{
    const auto changing = Query<IPolyline2DModify>(&model);
    changing->ClearAllPoints();
    for (const Point point : points)
        changing->AddPoint(point.x, point.y);
}

std::vector<Point> PointsFrom(std::span<const double> coordinates)
{
    // The integer division drops an unpaired coordinate: five numbers give two points.
    std::vector<Point> points(coordinates.size() / 2);
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = {coordinates[2 * i], coordinates[2 * i + 1]};
    return points;
}

Variant PointsParam(std::span<const Point> points)
{
    std::vector<double> coordinates;
    for (const Point point : points)
        coordinates.insert(coordinates.end(), {point.x, point.y});
    // Points (1, 2) and (3, 4) become 1, 2, 3, 4, the layout that PointsFrom reads back.
    return Variant::Doubles(coordinates);
}

bool IsClosed(std::span<const Point> points, double tolerance)
{
    // The size test comes first, so front and back are not taken from an empty span. Each axis is
    // compared by itself and strictly: with a tolerance of 5, ends that lie 4 apart in both x and
    // y count as closed, although their distance is about 5.7.
    return points.size() >= 3 && std::abs(points.front().x - points.back().x) < tolerance
           && std::abs(points.front().y - points.back().y) < tolerance;
}

bool IsCalloutLeader(IPolyline2D& model)
{
    const auto callout = Query<IShape2D2>(CalloutOf(model));
    if (!callout)
        return false;
    // The main leader is settled here: with any number of points but three the answer is false,
    // and IsLeader is not asked.
    if (IsSameObject(&model, GetObject<ICurve2D2>(*callout, &IShape2D::get_Leader)))
        return GetValue(model, &IPolyline2D::get_PointsCount) == 3;
    VARIANT_BOOL isAdditional = VARIANT_FALSE;
    callout->IsLeader(&model, &isAdditional);
    return isAdditional == VARIANT_TRUE;
}

ComPtr<IDataChangeCommand> MakeModifyPolylineCmd(const VARIANT& id, const VARIANT& page, std::span<const Point> points,
                                                 double rotation)
{
    return MakeCommand(classes::ModifyPolylineCmd, {{PolylineCmd_Param_ID, Variant(id)},
                                                    {PolylineCmd_Param_Page, Variant(page)},
                                                    {PolylineCmd_Param_Points, PointsParam(points)},
                                                    {PolylineCmd_Param_Rotation, rotation}});
}

} // namespace vexal
