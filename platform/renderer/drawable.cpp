/*
 * Turns recorded drawing calls back into geometry on the page: an outline of points, a bounding
 * box or a list of parameters. A drawable holds only indices, so its accessors read the numbers,
 * text and pen out of the segment that owns them. Round shapes are first brought to one common
 * form and the others to a list of vertices; in both cases the pen's matrix is applied last.
 */
#include "platform/renderer/drawable.h"

#include "platform/renderer/segment.h"

namespace vexal {
namespace {

constexpr double kDegreesPerPiece = 2;
constexpr double kPointsPerInch = 72;

/// Any round drawable, before its matrix.
struct Round
{
    Point centre;
    double major = 0;
    double minor = 0;
    double start = 0;
    double sweep = 360;
    double rotation = 0;
};

// Counter-clockwise from start to end, in the range 0 to 360. The inner remainder may be negative,
// so a turn is added and the remainder taken again: 350 to 10 gives -340, then 20. Equal angles
// give 0, and 0 to 720 gives one full turn.
double SweepBetween(double start, double end)
{
    return end - start >= 360 ? 360 : std::fmod(std::fmod(end - start, 360) + 360, 360);
}

std::optional<Round> RoundOf(const DL::Drawable& drawable)
{
    const auto n = drawable.Numbers();
    switch (drawable.Op()) {
    case DrawOp::Circle:
    case DrawOp::FilledCircle: return Round{{n[0], n[1]}, std::abs(n[2]), std::abs(n[2])};
    case DrawOp::Arc: return Round{{n[0], n[1]}, std::abs(n[2]), std::abs(n[2]), n[3], SweepBetween(n[3], n[4]), n[5]};
    case DrawOp::Ellipse:
    case DrawOp::FilledEllipse:
        return Round{{n[0], n[1]}, std::abs(n[2]), std::abs(n[3]), n[4], n[4] == n[5] ? 360 : SweepBetween(n[4], n[5]),
                     n[6]};
    default: return std::nullopt;
    }
}

void Follow(const Round& round, std::vector<Point>& points)
{
    // A sweep of 90 makes 45 pieces and 46 points. Without a sweep the count is -1, so the loop
    // adds nothing and never divides by zero.
    const int pieces = round.sweep > 0 ? static_cast<int>(std::ceil(round.sweep / kDegreesPerPiece)) : -1;
    for (int i = 0; i <= pieces; ++i) {
        const auto [cosine, sine] = CosineAndSine(round.start + round.sweep * i / pieces);
        points.push_back(round.centre + Rotated({round.major * cosine, round.minor * sine}, round.rotation));
    }
}

/// Counter-clockwise from the top right.
std::vector<Point> CornersOf(Point corner, Point opposite, double radius = 0)
{
    const Extent box = Extent::Of(std::array{corner, opposite});
    // Opposite arcs may meet but not overlap: a box of 4 by 2 with a radius of 5 gets 1.
    radius = std::min({radius, box.Width() / 2, box.Height() / 2});
    // Also ends the recursion, since the call below passes no radius.
    if (!(radius > 0))
        return {box.max, {box.min.x, box.max.y}, box.min, {box.max.x, box.min.y}};

    std::vector<Point> points;
    double start = 0;
    // The arcs' centres are the corners of the box shrunk by the radius. They come from the top
    // right round, so the quarter turns start at 0, 90, 180 and 270 degrees.
    for (const Point centre : CornersOf(box.min + Point{radius, radius}, box.max - Point{radius, radius}))
        Follow({centre, radius, radius, std::exchange(start, start + 90), 90}, points);
    return points;
}

// Needs a pen with a font, which AddInchText provides. The metrics are in points: a baseline of
// 3.6 puts the bottom of the box 0.05 inches below the start.
std::vector<Point> TextBoxOf(const DL::Drawable& text)
{
    const Font& font = *text.GetPen().font;
    const LineMetrics line = Fonts().Metrics(font);
    const Point low{text.Numbers()[0], text.Numbers()[1] - line.baseline / kPointsPerInch};
    return CornersOf(low, low + Point{Fonts().Width(font, text.Text()), line.height} / kPointsPerInch);
}

/// Of a drawable that is not round, on the page.
std::vector<Point> VerticesOf(const DL::Drawable& drawable, bool rounded)
{
    const auto n = drawable.Numbers();
    std::vector<Point> points;
    if (drawable.Op() == DrawOp::Rectangle || drawable.Op() == DrawOp::FilledRectangle) {
        points = CornersOf({n[0], n[1]}, {n[2], n[3]}, rounded ? n[4] : 0);
    } else if (drawable.Op() == DrawOp::Text) {
        points = TextBoxOf(drawable);
    } else if (drawable.Op() != DrawOp::TransformedDrawables) {
        // A marker's numbers are x, y and a style; the odd last one is passed over, so it yields
        // one point. A symbol's matrix is kept out above because its numbers are no points.
        for (std::size_t i = 0; i + 1 < n.size(); i += 2)
            points.push_back({n[i], n[i + 1]});
    }
    for (Point& point : points)
        point = drawable.GetPen().toPage(point);
    return points;
}

bool IsClosedByItself(DrawOp op)
{
    return op == DrawOp::Polygon || op == DrawOp::Rectangle || op == DrawOp::FilledRectangle || op == DrawOp::Text;
}

} // namespace

std::span<const double> DL::Drawable::Numbers() const
{
    return std::span(segment_->numbers_).subspan(firstNumber_, numberCount_);
}

StringView DL::Drawable::Text() const
{
    // Other drawables may have the index 0 as well, which would give them a text that is not
    // theirs.
    return op_ == DrawOp::Text ? StringView(segment_->texts_[text_]) : StringView();
}

const Pen& DL::Drawable::GetPen() const
{
    return segment_->pens_[pen_];
}

bool DL::Drawable::IsFilled() const
{
    return op_ == DrawOp::Polygon || op_ == DrawOp::FilledRectangle || op_ == DrawOp::FilledCircle
           || op_ == DrawOp::FilledEllipse;
}

std::vector<Point> OutlineOf(const DL::Drawable& drawable)
{
    std::vector<Point> points;
    if (const auto round = RoundOf(drawable)) {
        Follow(*round, points);
        for (Point& point : points)
            point = drawable.GetPen().toPage(point);
        return points;
    }
    points = VerticesOf(drawable, true);
    if (IsClosedByItself(drawable.Op()) && !points.empty())
        points.push_back(points.front());
    return points;
}

// A round shape gets its centre widened by the larger radius, so neither its angles nor its
// rotation matter; a quarter arc has the box of the whole circle.
Extent ExtentOf(const DL::Drawable& drawable)
{
    const Pen& pen = drawable.GetPen();
    double margin = pen.weight / 2;
    Extent extent;
    if (const auto round = RoundOf(drawable)) {
        extent.Add(pen.toPage(round->centre));
        margin += std::max(round->major, round->minor) * pen.toPage.Scale();
    } else {
        extent = Extent::Of(VerticesOf(drawable, false));
    }
    return {extent.min - Point{margin, margin}, extent.max + Point{margin, margin}};
}

std::vector<double> GetDrawableParameters(const DL::Drawable& drawable)
{
    const Transform& toPage = drawable.GetPen().toPage;
    if (const auto round = RoundOf(drawable)) {
        const Point centre = toPage(round->centre);
        // The matrix's turn goes into the rotation alone, because start and end are measured from
        // it.
        return {drawable.IsFilled() ? 3.0 : 1.0,
                centre.x,
                centre.y,
                round->major * toPage.Scale(),
                round->minor * toPage.Scale(),
                round->start,
                round->start + round->sweep,
                round->rotation + toPage.Angle()};
    }
    // Relies on the order of DrawOp: the text, symbol and marker values come last.
    if (drawable.Op() >= DrawOp::Text)
        return {4};

    // Corners are taken unrounded and the first is not repeated. A line from (1, 2) to (3, 4)
    // gives 0, 2, 1, 2, 3, 4.
    const auto points = VerticesOf(drawable, false);
    std::vector<double> parameters{IsClosedByItself(drawable.Op()) ? 2.0 : 0.0, static_cast<double>(points.size())};
    for (const Point point : points)
        parameters.insert(parameters.end(), {point.x, point.y});
    return parameters;
}

} // namespace vexal
