#include "measure/length/length.h"

#include "interfaces/markup_types.h"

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

/// A label point that is left out is placed afresh after loading.
void CLength2D::WriteGeometry(QMXCore::XmlElement& element)
{
    const std::size_t count = points_.size() == 3 && !savesLabelPoint_ ? 2 : points_.size();
    WritePoints(element, std::span(points_).first(count), kPointDigits);
}

/// All three points, so that the copy's readout stands where this one's does. The create command takes exactly three
/// for a label that the reviewer has placed; a lone last number, which it ignores, keeps one that was not.
Variant CLength2D::ClonedPoints() const
{
    std::vector<double> coordinates;
    for (const Point point : points_)
        coordinates.insert(coordinates.end(), {point.x, point.y});
    if (points_.size() == 3 && !savesLabelPoint_)
        coordinates.push_back(0);
    return Variant::Doubles(coordinates);
}

} // namespace vexal
