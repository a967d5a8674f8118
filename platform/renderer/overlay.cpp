/*
 * Records drawing calls into segments, which a map keeps in drawing order. Opening a segment
 * resets the pen and font, the setters then change that state, and each drawing call goes to the
 * open segment. A pen is handed over only after a change, so that a run of drawables shares one.
 * The scene's observer hears of a segment when it is closed, invalidated or deleted, not at each
 * call. With no segment open, drawing calls leave nothing behind.
 */
#include "platform/renderer/overlay.h"

#include "platform/renderer/draw_list.h"

namespace vexal {
namespace {

constexpr double kHaloInches = 0.1;
constexpr double kPointsPerInch = 72;

/// How far above the top a segment drawn on top is placed. A view that draws its parts as segments of their own
/// numbers them up from its first one; the room lets it add parts without reaching a segment drawn after it.
constexpr int kRoomOnTop = 1024;

} // namespace

VexalSegment* VexalOverlay::CreateSegmentAt(int& index)
{
    CloseSegment();
    // On top of 1024 comes 2048. Close to the largest int the step shrinks, down to 0, instead of
    // overflowing; the serial then still tells the segments apart.
    if (index < 1)
        index = top_.index + std::min(kRoomOnTop, std::numeric_limits<int>::max() - top_.index);
    // Never lowered when segments go, so a new segment does not get the order of a deleted one.
    top_ = {std::max(top_.index, index), top_.serial + 1};

    const DrawingOrder order{index, top_.serial};
    // Map nodes do not move, so the pointer holds until the segment is erased. The end is only a
    // hint for the search; a lower index still lands in its place. The segment is given its order
    // too, as DeleteSegment finds it by that.
    open_ = &segments_.try_emplace(segments_.end(), order, *this, order)->second;
    // Goes through ChangedPen even for a reset, so that the first drawable brings a pen with it.
    ChangedPen() = {};
    font_ = defaultFont_;
    return open_;
}

VexalSegment* VexalOverlay::CreateSegment()
{
    int onTop = -1;
    return CreateSegmentAt(onTop);
}

void VexalOverlay::ReopenSegment(VexalSegment* segment, std::size_t count)
{
    // The previous segment is reported before this one is cut. The cut itself is reported when
    // this segment is closed.
    CloseSegment();
    segment->KeepFirst(count);
    open_ = segment;
    ChangedPen() = {};
    font_ = defaultFont_;
}

void VexalOverlay::CloseSegment()
{
    // Emptied before the observer is called, so an observer that looks here finds nothing open,
    // and closing twice reports once.
    if (const VexalSegment* closed = std::exchange(open_, nullptr))
        InvalidateSegment(closed);
}

void VexalOverlay::InvalidateSegment(const VexalSegment* segment)
{
    if (SceneObserver* observer = scene_.Observer())
        observer->OnSegmentChanged(*segment);
}

void VexalOverlay::DeleteSegment(VexalSegment* segment)
{
    // Released last: the cookie may hold the last reference to something that draws here.
    const auto cookie = std::move(segment->cookie_);
    if (segment == open_)
        open_ = nullptr;
    // Told while the segment still exists; the erase below destroys it and leaves the caller's
    // pointer dangling.
    if (SceneObserver* observer = scene_.Observer())
        observer->OnSegmentRemoved(*segment);
    segments_.erase(segment->Order());
}

void VexalOverlay::ReplaceNumbers(VexalSegment* segment, std::size_t drawable, std::span<const double> numbers)
{
    segment->SetNumbers(drawable, numbers);
}

void VexalOverlay::Clear()
{
    // Takes the first segment afresh each time, because releasing a cookie can run code that
    // deletes others, and an iterator kept across that could be invalid.
    while (!segments_.empty())
        DeleteSegment(&segments_.begin()->second);
}

void VexalOverlay::SetSegmentCookie(VexalSegment* segment, ComPtr<IUnknown> cookie)
{
    segment->cookie_ = std::move(cookie);
}

void VexalOverlay::SetSegmentIdentifier(VexalSegment* segment, int identifier)
{
    segment->identifier_ = identifier;
}

std::vector<const DL::Drawable*> VexalOverlay::QuerySegmentDrawables(const VexalSegment* segment) const
{
    std::vector<const DL::Drawable*> drawables;
    for (const DL::Drawable& drawable : segment->Drawables())
        drawables.push_back(&drawable);
    return drawables;
}

// Every change of pen_ has to pass through here at least once before the next drawable, or that
// drawable would share the old pen. A setter may then write further fields directly.
Pen& VexalOverlay::ChangedPen()
{
    penChanged_ = true;
    return pen_;
}

void VexalOverlay::SetMatrixInchRotateAround(double degrees, Point centre)
{
    // Assigned, not combined with the old matrix. 90 degrees about (1, 1) takes (2, 1) to (1, 2).
    ChangedPen().toPage = Transform::Rotation(degrees, centre);
}

void VexalOverlay::SetColor(Colour colour)
{
    // Also marks the pen as changed and ends the shared rendition, which lets the next line write
    // the colour directly.
    setFillColor(colour);
    pen_.colour = colour;
}

void VexalOverlay::setFillColor(Colour colour)
{
    ChangedPen().fill = colour;
    pen_.rendition = nullptr;
}

// Made at the first call after a colour change and shared from then on; drawables recorded before
// that call keep a pen without it. Null when no segment is open, since the segment owns it.
QMX_HT_Rendition* VexalOverlay::_rendition()
{
    if (open_ && !pen_.rendition)
        ChangedPen().rendition = &open_->renditions_.emplace_front();
    return open_ ? pen_.rendition : nullptr;
}

void VexalOverlay::SetLineInchWeight(double inches)
{
    // Negative weights and NaN become 0.
    ChangedPen().weight = inches > 0 ? inches : 0;
}

int VexalOverlay::GetLineWeight() const
{
    // A weight of 0.01 inches gives 12. The cap keeps the value within the range of int, outside
    // which the conversion is undefined.
    return static_cast<int>(std::min(std::round(pen_.weight * inchToSheetFactor), 1e9));
}

void VexalOverlay::SetLinePatternType(int pattern)
{
    ChangedPen().pattern = pattern;
}

void VexalOverlay::SetLinePatternScale(double scale)
{
    ChangedPen().patternScale = scale;
}

void VexalOverlay::SetArrowStyles(int start, int end)
{
    ChangedPen().startArrow = start;
    pen_.endArrow = end;
}

void VexalOverlay::SetFont(const Font& font)
{
    // A new object each time, so pens already recorded keep their font. The current pen takes it
    // only when a text follows, and lines drawn in between need no new pen.
    font_ = std::make_shared<Font>(font);
}

void VexalOverlay::SetFontName(StringView face)
{
    SetFont({String(face), font_->points, font_->style});
}

std::vector<double> VexalOverlay::GetCharWidths(StringView text) const
{
    auto widths = Fonts().Advances(*font_, text);
    // An advance of 36 points at 96 pixels an inch becomes 48 pixels.
    for (double& width : widths)
        width *= InchToScreenScale() / kPointsPerInch;
    return widths;
}

void VexalOverlay::Add(DrawOp op, std::span<const double> numbers, StringView text)
{
    // The flag is cleared only when a segment takes the pen; a call without one leaves the change
    // pending. A null pen means the one last handed over.
    if (open_)
        open_->Add(op, numbers, text, std::exchange(penChanged_, false) ? &pen_ : nullptr);
}

void VexalOverlay::AddPoints(DrawOp op, std::span<const Point> points)
{
    std::vector<double> numbers;
    numbers.reserve(2 * points.size());
    for (const Point point : points)
        numbers.insert(numbers.end(), {point.x, point.y});
    Add(op, numbers);
}

void VexalOverlay::AddCopy(const DL::Drawable& drawable, const Pen& pen)
{
    if (open_)
        open_->Add(drawable.Op(), drawable.Numbers(), drawable.Text(), &pen);
    // The segment's latest pen is now the copy's, so the next ordinary drawable must bring pen_
    // again.
    penChanged_ = true;
}

void VexalOverlay::AddInchLine(Point from, Point to)
{
    Add(DrawOp::Line, {from.x, from.y, to.x, to.y});
}

void VexalOverlay::AddInchPolyline(std::span<const Point> points)
{
    AddPoints(DrawOp::Polyline, points);
}

void VexalOverlay::AddInchPolygon(std::span<const Point> points)
{
    AddPoints(DrawOp::Polygon, points);
}

void VexalOverlay::AddInchRectangle(Point corner, Point opposite, double cornerRadius)
{
    Add(DrawOp::Rectangle, {corner.x, corner.y, opposite.x, opposite.y, cornerRadius});
}

void VexalOverlay::AddInchFilledRectangle(Point corner, Point opposite, double cornerRadius)
{
    Add(DrawOp::FilledRectangle, {corner.x, corner.y, opposite.x, opposite.y, cornerRadius});
}

void VexalOverlay::AddInchCircle(Point centre, double radius)
{
    Add(DrawOp::Circle, {centre.x, centre.y, radius});
}

void VexalOverlay::AddInchFilledCircle(Point centre, double radius)
{
    Add(DrawOp::FilledCircle, {centre.x, centre.y, radius});
}

void VexalOverlay::AddInchArc(Point centre, double radius, double start, double end, double rotation)
{
    // RoundOf reads these by position: start, end and rotation are numbers 3 to 5 here, and 4 to 6
    // for an ellipse, whose second radius comes before them.
    Add(DrawOp::Arc, {centre.x, centre.y, radius, start, end, rotation});
}

void VexalOverlay::AddInchEllipse(Point centre, double majorRadius, double minorRadius, double start, double end,
                                  double rotation)
{
    Add(DrawOp::Ellipse, {centre.x, centre.y, majorRadius, minorRadius, start, end, rotation});
}

void VexalOverlay::AddInchFilledEllipse(Point centre, double majorRadius, double minorRadius, double start, double end,
                                        double rotation)
{
    Add(DrawOp::FilledEllipse, {centre.x, centre.y, majorRadius, minorRadius, start, end, rotation});
}

void VexalOverlay::AddInchText(Point start, StringView text)
{
    // Compares pointers, not faces. A reset pen has no font, so the first text of a segment always
    // passes here.
    if (pen_.font != font_)
        ChangedPen().font = font_;
    Add(DrawOp::Text, std::array{start.x, start.y}, text);
}

void VexalOverlay::AddMarker(DrawOp marker, Point at, int style)
{
    Add(marker, {at.x, at.y, static_cast<double>(style)});
}

void VexalOverlay::AddTransformedDrawables(const Transform& toScene, const VexalDrawList& symbol)
{
    Add(DrawOp::TransformedDrawables, {toScene.xx, toScene.xy, toScene.dx, toScene.yx, toScene.yy, toScene.dy});
    // From symbol units through scene units to inches. If toScene scales by 240, a symbol unit is
    // 0.2 inches and a weight of 0.5 becomes 0.1.
    const Transform toPage = toScene.Then(Transform::Scaling(1 / inchToSheetFactor));
    for (const DL::Drawable& drawable : symbol.Drawables()) {
        Pen pen = drawable.GetPen();
        pen.toPage = toPage;
        pen.weight *= toPage.Scale();
        pen.colour = InMode(pen.colour, scene_.symbolColours);
        pen.fill = InMode(pen.fill, scene_.symbolColours);
        pen.isOfSymbol = true;
        // A symbol is highlighted along with the run it is drawn in.
        pen.rendition = pen_.rendition;
        AddCopy(drawable, pen);
    }
}

void VexalOverlay::HighlightDrawable(const DL::Drawable* drawable, Colour colour)
{
    if (drawable->Op() == DrawOp::Text) {
        HighlightDrawableBound({&drawable, 1}, colour);
        return;
    }
    // A fresh pen rather than pen_, so the caller's colours stay, the halo is solid, and no
    // rendition recolours it.
    Pen halo;
    halo.toPage = drawable->GetPen().toPage;
    halo.colour = halo.fill = colour;
    // Reaches 0.05 inches past the stroke on either side.
    halo.weight = drawable->GetPen().weight + kHaloInches;
    AddCopy(*drawable, halo);
}

void VexalOverlay::HighlightDrawableBound(std::span<const DL::Drawable* const> drawables, Colour colour)
{
    Extent extent;
    for (const DL::Drawable* drawable : drawables)
        extent.Add(ExtentOf(*drawable));
    if (extent.IsEmpty())
        return;
    const Point margin{kHaloInches / 2, kHaloInches / 2};
    // Unlike the halo above, this leaves the overlay's own pen in the new colour, without a
    // rendition.
    SetColor(colour);
    AddInchFilledRectangle(extent.min - margin, extent.max + margin, 0);
}

bool VexalOverlay::GetPaperUnitInches() const
{
    return scene_.paperUnitInches;
}

double VexalOverlay::InchToScreenScale() const
{
    return scene_.viewport.pixelsPerInch;
}

double VexalOverlay::ScreenToInchScale() const
{
    return 1 / scene_.viewport.pixelsPerInch;
}

DevicePoint VexalOverlay::InchToScreenSpace(Point point) const
{
    return scene_.viewport.ToDevice(point);
}

} // namespace vexal
