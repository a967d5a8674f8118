/*
 * Keeps the point list behind drawn polylines and measurements, together with the centre they turn
 * about, and reads, writes and copies them. Attributes may be read in different orders, so
 * InitAfterLoad settles the centre again once points and angle are known. WritePoints and
 * CloneAttributes apply the same test for saving a centre, so a copy and a reload turn about the
 * same place as the original. Moving shifts points and centres together, while editing single
 * points leaves the centres where they are.
 */
#include "markups/polyline/polyline_template.h"

#include "framework/commands/params.h"
#include "interfaces/classes.h"
#include "interfaces/markup_types.h"
#include "platform/geometry/extent.h"

namespace vexal {

bool IsPolylineType(StringView type)
{
    using namespace markup_type;
    return type == kLine || type == kPolyline || type == kFreehand || type == kFreehandHighlighter
           || type == kPolygonCloud;
}

Point MiddleOf(std::span<const Point> points)
{
    // The middle of the box, not the mean of the points: (0, 0), (1, 0) and (10, 4) give (5, 2).
    const Point middle = Extent::Of(points).Centre();
    return IsFinite(middle) ? middle : Point();
}

void TurnAbout(IPolyline2D& model, double angle, Point centre)
{
    // The library's own models take the centre directly, because put_RotationAround would read a
    // worked-out centre of (-1, -1) as none.
    if (auto* own = dynamic_cast<CPolyline2DTemplate*>(&model))
        own->TurnAbout(angle, centre);
    else if (const auto changing = Query<IPolyline2DModify>(&model))
        changing->put_RotationAround(angle, centre.x, centre.y);
}

HRESULT CPolyline2DTemplate::GetSnapLocation(double x, double y, double* snapX, double* snapY)
{
    if (points_.empty())
        return E_FAIL;
    // A callout's leader offers its last point wherever the pointer is; others offer the nearer
    // end, and the first on a tie.
    const bool takesLast =
        IsCalloutLeader(*this) || Distance({x, y}, points_.back()) < Distance({x, y}, points_.front());
    return ReturnPoint(takesLast ? points_.back() : points_.front(), snapX, snapY);
}

HRESULT CPolyline2DTemplate::GetPointAt(int index, double* x, double* y)
{
    return HasIndex(index) ? ReturnPoint(points_[index], x, y) : E_FAIL;
}

HRESULT CPolyline2DTemplate::GetPoints(int length, double** coordinates)
{
    // The length counts numbers, not points, so three points allow up to 6. A length of 5 ends
    // with the third x, and a length of 0 succeeds without needing a buffer.
    if (!coordinates || points_.empty() || length > 2 * std::ssize(points_))
        return E_FAIL;
    if (length > 0 && !*coordinates)
        return E_POINTER;
    for (int i = 0; i < length; ++i)
        (*coordinates)[i] = i % 2 == 0 ? points_[i / 2].x : points_[i / 2].y;
    return S_OK;
}

HRESULT CPolyline2DTemplate::put_RotationAround(double angle, double x, double y)
{
    const Point centre = Point{x, y} == kNoRotationCentre ? centre_ : Point{x, y};
    return Labelled::put_RotationAround(angle, centre.x, centre.y);
}

HRESULT CPolyline2DTemplate::Move(double deltaX, double deltaY)
{
    // Points and both centres are checked before anything is shifted, so a refused move leaves the
    // markup whole.
    const Point delta{deltaX, deltaY};
    if (!MovesReversibly(points_, delta) || !MovesReversibly({centre_, rotationCentre_}, delta))
        return E_FAIL;
    for (Point& point : points_)
        point += delta;
    centre_ += delta;
    rotationCentre_ += delta;
    return S_OK;
}

HRESULT CPolyline2DTemplate::PutPointAt(int index, double x, double y)
{
    // The centres stay put, so a turned markup may no longer turn about the middle of its points,
    // and then its centre is saved.
    return HasIndex(index) ? Store(Point{x, y}, points_[index]) : E_FAIL;
}

HRESULT CPolyline2DTemplate::AddPoint(double x, double y)
{
    // AppendCoordinates relies on this reset to start the next pair with a new x. The x it passes
    // is copied into the parameter, so it outlives the reset.
    loneX_.reset();
    points_.push_back({x, y});
    return S_OK;
}

HRESULT CPolyline2DTemplate::ClearAllPoints()
{
    loneX_.reset();
    points_.clear();
    return S_OK;
}

HRESULT CPolyline2DTemplate::MakeCloneCmd(IUnknown** command, MarkupId id, int overlay, VARIANT_BOOL saveInstanceId)
{
    // Made into a local first, so that a failure returns before the caller's pointer is touched.
    ComPtr<IUnknown> made;
    RETURN_IF_FAILED(Labelled::MakeCloneCmd(command ? made.Out() : nullptr, id, overlay, saveInstanceId));
    return made.AssignTo(command);
}

ComPtr<IDataChangeCommand> CPolyline2DTemplate::CreateCommandFor(const CloneTarget& target)
{
    // No centre is passed, since the create command turns the copy about the middle of its points;
    // CloneAttributes carries a centre that has to be kept. SavedPoints is virtual, so a derived
    // model can copy other points than the ones held here.
    auto command =
        MakeCommand(classes::CreatePolyline2DCmd, {{PolylineCmd_Param_ID, target.id},
                                                   {PolylineCmd_Param_Page, target.page},
                                                   {PolylineCmd_Param_OverlayLevel, target.level},
                                                   {PolylineCmd_Param_Points, PointsParam(SavedPoints())},
                                                   {PolylineCmd_Param_Kind, polylineKind_},
                                                   {PolylineCmd_Param_Cloud, cloud_},
                                                   {PolylineCmd_Param_Rotation, angle_},
                                                   {PolylineCmd_Param_IsSketch, Variant::Bool(isSketch_)},
                                                   {Cmd_Param_IsMarkup, Variant::Bool(isMarkup_)},
                                                   {PolylineCmd_Param_DoAddLabel, Variant::Bool(doAddLabel_)}});
    if (command && !label_.empty())
        command->put_Param(Cmd_Param_Label, Variant(label_));
    if (command && !markupType_.empty())
        command->put_Param(Cmd_Param_MarkupType, Variant(markupType_));
    return command;
}

bool CPolyline2DTemplate::TurnsOffCentre(std::span<const Point> points) const
{
    constexpr double kSamePlace = 1e-9;
    // At angle 0 the centre makes no difference to the drawing. For a markup turned about (2, 1),
    // the middle of (0, 0) and (4, 2), moving the last point to (6, 2) puts the middle at (3, 1),
    // and the answer becomes true.
    return angle_ != 0 && Distance(rotationCentre_, MiddleOf(points)) > kSamePlace;
}

PassThroughAttributes CPolyline2DTemplate::CloneAttributes()
{
    PassThroughAttributes attributes = Labelled::CloneAttributes();
    if (SavesCentre(SavedPoints())) {
        // 17 significant digits bring a double back exactly.
        attributes.Keep(u"CenterX", DoubleToText(rotationCentre_.x, 17));
        attributes.Keep(u"CenterY", DoubleToText(rotationCentre_.y, 17));
    }
    return attributes;
}

HRESULT CPolyline2DTemplate::ReadAttribute(StringView name, StringView value)
{
    if (name == u"Points") {
        AppendCoordinates(value);
        return S_OK;
    }
    if (ReadCentre(name, value)) {
        TakeCentreAsRead();
        return S_OK;
    }
    if (name == u"IsSketch")
        return Store(ToVariantBool(ParseBoolText(value)), isSketch_);
    return Labelled::ReadAttribute(name, value);
}

void CPolyline2DTemplate::TakeCentreAsRead()
{
    hasReadCentre_ = true;
    rotationCentre_ = centre_;
    // A centre that the drawing does not need, as with angle 0, is remembered so that saving
    // writes it back; one that is needed is found by TurnsOffCentre at each save.
    keepsCentre_ = !TurnsOffCentre(points_);
}

/// Only the space separates, since a comma may be a decimal point.
void CPolyline2DTemplate::AppendCoordinates(StringView text)
{
    for (std::size_t start = text.find_first_not_of(u' '); start != StringView::npos;) {
        // For the last number the end is npos: substr then takes the rest of the text, and the
        // search from npos ends the loop.
        const std::size_t end = text.find(u' ', start);
        const double coordinate = ParseDoubleText(text.substr(start, end - start));
        // An unpaired x survives the call, so "1 2 3" followed by "4" gives (1, 2) and (3, 4).
        if (loneX_)
            AddPoint(*loneX_, coordinate);
        else
            loneX_ = coordinate;
        start = text.find_first_not_of(u' ', end);
    }
}

void CPolyline2DTemplate::WritePoints(QMXCore::XmlElement& element, std::span<const Point> points,
                                      int significantDigits)
{
    String text;
    for (const Point point : points)
        for (const double coordinate : {point.x, point.y})
            text.append(text.empty() ? u"" : u" ").append(DoubleToText(coordinate, significantDigits));
    if (!points.empty())
        element.Add(u"Points", text);
    if (polylineKind_ == PolylineKind_Polyline || polylineKind_ == PolylineKind_Length)
        element.Add(u"IsSketch", BoolToText(isSketch_));
    // The one centre that a polyline saves is the one that it turns about, as a reload reads it, even where a caller
    // has turned it about another point than its centre.
    if (SavesCentre(points))
        WriteCentre(element, rotationCentre_);
}

// Call it after all attributes are read. A centre read before the points was compared with the
// middle of an empty list, the origin, so the comparison is made again here. Without a read
// centre, points (0, 0) and (4, 2) put both centres at (2, 1).
HRESULT CPolyline2DTemplate::InitAfterLoad(BSTR pageDescriptor, VARIANT editor)
{
    // Points and angle may have come after the centre.
    if (hasReadCentre_)
        TakeCentreAsRead();
    else
        rotationCentre_ = centre_ = MiddleOf(points_);
    return Labelled::InitAfterLoad(pageDescriptor, editor);
}

} // namespace vexal
