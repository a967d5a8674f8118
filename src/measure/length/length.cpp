#include "measure/length/length.h"

#include "interfaces/markup_types.h"
#include "measure/length/length_grips.h"

namespace vexal {
namespace {

constexpr FormatPropertyType kUnusedProperties[] = {FormatProperty_FillColor};
/// As many as it takes to read back the very same numbers.
constexpr int kPointDigits = 17;

} // namespace

constexpr MeasurementKind CLength2D::kKind{
    .model = {u"Length2D", classes::Length2D, classes::Length2DView, classes::Length2DControl},
    .polylineKind = PolylineKind_Length,
    .typeCode = MarkupTypeCode::Length,
    .markupType = markup_type::kLength,
    .enabledOnUpgrade = kLineProperties,
    .disabledOnUpgrade = kUnusedProperties,
};

HRESULT CLength2D::InitAfterLoad(BSTR pageDescriptor, VARIANT editor)
{
    if (points_.size() == 3)
        savesLabelPoint_ = true;
    return MeasurementModel::InitAfterLoad(pageDescriptor, editor);
}

/// Only a length of three points has a label to carry: one of two has not yet been drawn, and one of more draws its
/// readout where its points alone put it. Any label that either is given is placed.
HRESULT CLength2D::IsLabelPlacedBy(double fromX, double fromY, double toX, double toY, double labelX, double labelY,
                                   VARIANT_BOOL* placed)
{
    if (!placed)
        return E_POINTER;
    const std::vector<Point>& points = points_;
    const Point label{labelX, labelY};
    bool moved = points.size() != 3;
    if (points.size() == 3) {
        // Where a drag of the ends puts it, up to the rounding of carrying it along.
        constexpr double kCarried = 1e-9;
        const Point carried = CarriedLabel({points[0], points[1], points[2]}, {fromX, fromY}, {toX, toY});
        moved = label != points[2] && Distance(label, carried) > kCarried;
    }
    return Return(moved ? VARIANT_TRUE : VARIANT_FALSE, placed);
}

/// A label point that is left out is placed afresh after loading.
void CLength2D::WriteGeometry(QMXCore::XmlElement& element)
{
    WritePoints(element, SavedPoints(), kPointDigits);
}

/// The create command takes three points for a label that the reviewer has placed. One that was not placed comes after
/// the ends as the element's "Points" would bring it, so that the copy's readout stands where this one's does.
std::span<const Point> CLength2D::SavedPoints() const
{
    return HasUnplacedLabel() ? std::span(points_).first(2) : std::span(points_);
}

PassThroughAttributes CLength2D::CloneAttributes()
{
    PassThroughAttributes attributes = MeasurementModel::CloneAttributes();
    if (HasUnplacedLabel()) {
        const Point label = points_[2];
        attributes.Keep(u"Points", DoubleToText(label.x, kPointDigits) + u" " + DoubleToText(label.y, kPointDigits));
    }
    return attributes;
}

} // namespace vexal
