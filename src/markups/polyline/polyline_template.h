#pragma once

#include "framework/model/curve_impl.h"
#include "framework/model/labelled.h"
#include "framework/model/point_list.h"

namespace vexal {

/// Whether that is the type of a drawn polyline that stands by itself; a callout's part has none.
bool IsPolylineType(StringView markupType);

/// The base of every model that is a list of points: the drawn polyline, and the length, sum and area measurements.
class CPolyline2DTemplate : public Labelled<CCurve2DImpl<IPolyline2D, IPolyline2DModify>>
{
public:
    using ErrorInfoFor = IPolyline2D;

    HRESULT BoundingBox(IUnknown* bounds) override { return ReturnBounds(points_, bounds); }
    HRESULT GetSnapLocation(double x, double y, double* snapX, double* snapY) override;
    /// Releases what `*command` held.
    HRESULT MakeCloneCmd(IUnknown** command, MarkupId id, int overlay, VARIANT_BOOL saveInstanceId) override;
    HRESULT get_DoAddLabel(VARIANT_BOOL* addLabel) override { return Return(doAddLabel_, addLabel); }
    HRESULT put_DoAddLabel(VARIANT_BOOL addLabel) override { return Store(addLabel, doAddLabel_); }

    HRESULT get_PointsCount(int* count) override { return Return(static_cast<int>(points_.size()), count); }
    HRESULT GetPointAt(int index, double* x, double* y) override;
    HRESULT GetPoints(int length, double** coordinates) override;
    HRESULT get_IsSketch(VARIANT_BOOL* isSketch) override { return Return(isSketch_, isSketch); }
    HRESULT PutReadout(BSTR readout) override { return readout ? Store(TextOf(readout), readout_) : E_POINTER; }
    HRESULT GetReadout(BSTR* readout) override { return ReturnUnlessEmpty(readout_, readout); }
    HRESULT ModifyLabel() override { return S_OK; }

    /// A centre of (-1, -1) is none, and the markup turns about its own centre, as a copy of it and a reload do.
    HRESULT put_RotationAround(double angle, double x, double y) override;
    /// Turns about a centre that has been worked out, wherever it lies.
    void TurnAbout(double angle, Point centre) { Labelled::put_RotationAround(angle, centre.x, centre.y); }
    HRESULT Move(double deltaX, double deltaY) override;
    HRESULT PutPointAt(int index, double x, double y) override;
    HRESULT AddPoint(double x, double y) override;
    HRESULT ClearAllPoints() override;
    HRESULT put_IsSketch(VARIANT_BOOL isSketch) override { return Store(isSketch, isSketch_); }

    /// Puts centre and rotation centre in the middle of the points, unless the element gave them a place.
    HRESULT InitAfterLoad(BSTR pageDescriptor, VARIANT editor) override;

protected:
    CPolyline2DTemplate(const ModelKind& model, PolylineKind kind) : Labelled(model), polylineKind_(kind) {}

    ComPtr<IDataChangeCommand> CreateCommandFor(const CloneTarget& target) override;
    PassThroughAttributes CloneAttributes() override;
    /// Reads "Points", which appends, "IsSketch", "CenterX" and "CenterY".
    HRESULT ReadAttribute(StringView name, StringView value) override;

    /// Writes "Points", unless there are none, and "IsSketch", but not for a sum or an area. A turned markup whose
    /// points have changed since it was made no longer turns about their middle, and then also says what it does turn
    /// about.
    void WritePoints(QMXCore::XmlElement& element, std::span<const Point> points, int significantDigits = 12);

    /// The points that the element holds, and that a copy is made with.
    virtual std::span<const Point> SavedPoints() const { return points_; }

    std::vector<Point> points_;
    String readout_;
    VARIANT_BOOL isSketch_ = VARIANT_FALSE;

private:
    bool HasIndex(int index) const { return index >= 0 && index < std::ssize(points_); }
    bool TurnsOffCentre(std::span<const Point> points) const;
    bool SavesCentre(std::span<const Point> points) const { return keepsCentre_ || TurnsOffCentre(points); }
    void AppendCoordinates(StringView text);
    void TakeCentreAsRead();

    PolylineKind polylineKind_;
    std::optional<double> loneX_; ///< from an odd "Points"; it belongs to no point
    VARIANT_BOOL doAddLabel_ = VARIANT_TRUE;
    bool hasReadCentre_ = false;
    bool keepsCentre_ = false; ///< another program has saved a centre that the drawing does not need
};

/// What callers give for "no centre" to turn about.
inline constexpr Point kNoRotationCentre{-1, -1};

/// Turns a model of the polyline family about a centre that has been worked out, which is never "no centre".
void TurnAbout(IPolyline2D& model, double angle, Point centre);

/// The middle of the box around the points; the origin for none.
Point MiddleOf(std::span<const Point> points);

} // namespace vexal
