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
    WritePoints(element, SavedPoints(), kPointDigits);
}

std::span<const Point> CLength2D::SavedPoints() const
{
    const std::size_t count = points_.size() == 3 && !savesLabelPoint_ ? 2 : points_.size();
    return std::span(points_).first(count);
}

} // namespace vexal
