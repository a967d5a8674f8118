#include "measure/length/dimension_layout.h"

namespace vexal {
namespace {

/// Between a measured point and its extension line, and also how far that passes the dimension line.
constexpr double kExtensionGap = 0.1;
constexpr double kDefaultReach = 0.5;
constexpr double kLeastReach = 0.2;
/// Between the ends of the extension lines and the label.
constexpr double kLabelGap = 0.025;
/// Keeps a label that has been moved out from creeping by a rounding error on every draw.
constexpr double kRounding = 1e-9;
constexpr double kInchesPerCharacter = 0.02;

DimensionLayout Above(Point label, double reach)
{
    return {label, kExtensionGap, reach - kExtensionGap, reach};
}

} // namespace

DimensionLayout PlaceDimension(const Baseline& measured, std::optional<Point> label)
{
    if (!label)
        return Above(measured.Middle() + (kDefaultReach + kLabelGap) * measured.Up(), kDefaultReach);

    const double height = measured.HeightOf(*label);
    // The text stands on its label point, so below the segment the dimension line has to pass under it.
    if (height < 0)
        return {*label, -kExtensionGap, height - kLabelGap, height - kLabelGap - kExtensionGap};
    if (height - kLabelGap < kLeastReach - kRounding)
        return Above(measured.FootOf(*label) + (kLeastReach + kLabelGap) * measured.Up(), kLeastReach);
    return Above(*label, height - kLabelGap);
}

bool IsTooWide(std::size_t characters, const Baseline& measured)
{
    return static_cast<double>(characters) * kInchesPerCharacter > Distance(measured.From(), measured.To());
}

} // namespace vexal
