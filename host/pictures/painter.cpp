#include "host/pictures/painter.h"

#include "host/fonts/system_fonts.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>

namespace vexal::host {
namespace {

constexpr double kPointsPerInch = 72;
/// Cairo's coordinates are fixed-point, and it takes its time over dashes that nobody sees.
constexpr double kFarthestUnits = 1e5;
/// Where a coordinate of a line is held before the line is clipped, so that the difference of two stays finite. Only a
/// point whose place on the surface lies beyond it, near the end of a double's range, is moved, and turns its segment.
constexpr double kHeldUnits = 1e307;
/// A line of more points may be stroked in parts on a bitmap; see `StrokeInParts`.
constexpr std::size_t kLongLine = 256;
/// The most that a part of a long line measures, in pixels; a part this long crosses itself seldom enough to be cheap.
constexpr double kPartLength = 1e6;
/// How crowded a part may be. A pixel row of a stroke costs about the square of the edges that cross it, where they
/// cross each other, so a part's cost is held by the square of all the rows that its segments span, divided by the
/// rows of its box. At a small zoom many points lie on few rows and each may cross all the others, so that this caps
/// the points of a part; a line that winds on without crossing itself, as a freehand does, stays one part.
constexpr double kPartCrowding = 3e7;
/// The most points by which the next part of a line starts before the last one ends.
constexpr std::size_t kOverlapPoints = 64;
/// A picture made of paths gathers, at its end, the outline of every dash of a stroke at once; a dashed line with
/// more dashes than this is drawn there in strokes of at most as many.
constexpr double kPartDashes = 2e5;

class Painter
{
public:
    Painter(cairo_t* canvas, double pixelInches, Point size, double unitsPerInch)
        : canvas_(canvas), pixel_(pixelInches), units_(unitsPerInch), height_(size.y),
          isBitmap_(cairo_surface_get_type(cairo_get_target(canvas)) == CAIRO_SURFACE_TYPE_IMAGE)
    {
        cairo_clip_extents(canvas, &seen_.left, &seen_.top, &seen_.right, &seen_.bottom);
    }

    void Paint(const DL::Drawable& drawable)
    {
        const Pen& pen = drawable.GetPen();
        Colour colour = drawable.OwnColour();
        if (const auto highlight = pen.rendition ? pen.rendition->Highlight() : std::nullopt)
            colour = {highlight->red, highlight->green, highlight->blue, std::min(colour.alpha, highlight->alpha)};
        Use(colour);

        if (drawable.IsMarker())
            Marker(drawable);
        else if (drawable.Op() == DrawOp::Text)
            Text(drawable);
        else if (drawable.IsFilled())
            Fill(OutlineOf(drawable));
        else
            Line(OutlineOf(drawable), pen);
    }

private:
    /// In surface units, y down.
    struct Box
    {
        double left = std::numeric_limits<double>::infinity(), top = left;
        double right = -left, bottom = -left;
        void Add(Point point)
        {
            left = std::min(left, point.x), right = std::max(right, point.x);
            top = std::min(top, point.y), bottom = std::max(bottom, point.y);
        }
        Box Grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
        bool Holds(Point point) const
        {
            return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
        }
    };

    void Use(Colour c)
    {
        colour_ = c;
        cairo_set_source_rgba(canvas_, c.red / 255.0, c.green / 255.0, c.blue / 255.0, c.alpha / 255.0);
    }

    /// For glyphs, which are drawn only where they may be seen.
    Point OnSurface(Point page) const
    {
        const auto held = [&](double inches) {
            return std::isnan(inches) ? 0 : std::clamp(inches * units_, -kFarthestUnits, kFarthestUnits);
        };
        return {held(page.x), held(height_ - page.y)};
    }

    /// For lines and fills, which are clipped to what may be seen before Cairo takes them.
    Point Unclipped(Point page) const
    {
        const auto held = [&](double inches) {
            return std::isnan(inches) ? 0 : std::clamp(inches * units_, -kHeldUnits, kHeldUnits);
        };
        return {held(page.x), held(height_ - page.y)};
    }

    /// The outline within `seen_`, widened a little: its edges that lie outside follow the box's edge there, where
    /// they fill nothing that is seen. An outline that lies within is taken as it is.
    void Fill(const std::vector<Point>& points)
    {
        std::vector<Point> outline;
        outline.reserve(points.size());
        for (const Point point : points)
            outline.push_back(Unclipped(point));
        const Box box = seen_.Grown(2);
        if (!std::ranges::all_of(outline, [&](Point point) { return box.Holds(point); }))
            outline = ClippedOutline(outline, box);
        for (const Point point : outline)
            cairo_line_to(canvas_, point.x, point.y);
        if (points.size() > 2 && Distance(points.front(), points.back()) < 1e-9)
            cairo_close_path(canvas_);
        cairo_fill(canvas_);
    }

    /// Side by side against each edge of the box in turn, keeping what lies inside and the crossings.
    static std::vector<Point> ClippedOutline(std::vector<Point> outline, const Box& box)
    {
        const auto edges = {std::pair{Point{1, 0}, box.left},
                            {Point{-1, 0}, -box.right},
                            {Point{0, 1}, box.top},
                            {Point{0, -1}, -box.bottom}};
        for (const auto& edge : edges) {
            const Point inward = edge.first;
            const double from = edge.second;
            std::vector<Point> kept;
            const auto depth = [&](Point point) { return Dot(point, inward) - from; };
            for (std::size_t index = 0; index < outline.size(); ++index) {
                const Point a = outline[index], b = outline[(index + 1) % outline.size()];
                if (depth(a) >= 0)
                    kept.push_back(a);
                if ((depth(a) >= 0) != (depth(b) >= 0))
                    kept.push_back(a + (b - a) * (depth(a) / (depth(a) - depth(b))));
            }
            outline = std::move(kept);
        }
        return outline;
    }

    /// What of a line may be seen: the line clipped, segment by segment, to the picture widened by what its stroke
    /// reaches. Each point knows how far along the whole line it lies, so that dashes keep their phase; a point that
    /// starts a piece after a stretch that was clipped away is not joined to the one before it.
    struct Clipped
    {
        std::vector<Point> points;
        std::vector<double> along;
        std::vector<bool> starts;
        /// Whether nothing was clipped away.
        bool isWhole = true;
    };

    Clipped Clip(const std::vector<Point>& line, double reach) const
    {
        Clipped clipped;
        if (line.size() < 2)
            return clipped;
        const Box box = seen_.Grown(reach);
        double along = 0;
        bool goesOn = false;
        Point a = Unclipped(line.front());
        for (std::size_t index = 1; index < line.size(); ++index) {
            const Point b = Unclipped(line[index]);
            double length = Distance(a, b);
            if (!std::isfinite(length))
                length = std::hypot(b.x - a.x, b.y - a.y);
            if (const auto within = Within(box, a, b)) {
                const auto [enters, leaves, entersBy, leavesBy] = *within;
                clipped.isWhole = clipped.isWhole && enters == 0 && leaves == 1;
                if (!goesOn || enters > 0) {
                    clipped.points.push_back(enters > 0 ? OnEdge(box, a, b, enters, entersBy) : a);
                    clipped.along.push_back(along + length * enters);
                    clipped.starts.push_back(true);
                }
                clipped.points.push_back(leaves < 1 ? OnEdge(box, a, b, leaves, leavesBy) : b);
                clipped.along.push_back(along + length * leaves);
                clipped.starts.push_back(false);
                goesOn = leaves == 1;
            } else {
                goesOn = clipped.isWhole = false;
            }
            along += length;
            a = b;
        }
        return clipped;
    }

    /// A closed line whose start is seen and that is clipped elsewhere goes on from its last piece into its first, so
    /// that where it closes it keeps its join, as when nothing of it is clipped. (A dashed one starts its dashes at its
    /// first point all the same.)
    static void JoinEnds(Clipped& line)
    {
        std::ptrdiff_t last = std::ssize(line.starts) - 1;
        while (last > 0 && !line.starts[last])
            --last;
        if (line.isWhole || last == 0)
            return;
        std::rotate(line.points.begin(), line.points.begin() + last, line.points.end());
        std::rotate(line.along.begin(), line.along.begin() + last, line.along.end());
        std::rotate(line.starts.begin(), line.starts.begin() + last, line.starts.end());
        line.starts[line.starts.size() - last] = false;
    }

    /// The stretch of the segment from `a` to `b` within the box, as fractions of it from `a`, and the edges of the box
    /// (left, right, top, bottom) that it crosses there.
    struct Stretch
    {
        double enters = 0, leaves = 1;
        int entersBy = 0, leavesBy = 0;
    };

    static std::optional<Stretch> Within(const Box& box, Point a, Point b)
    {
        const Point d = b - a;
        Stretch stretch;
        const std::pair<double, double> edges[] = {
            {-d.x, a.x - box.left}, {d.x, box.right - a.x}, {-d.y, a.y - box.top}, {d.y, box.bottom - a.y}};
        for (int edge = 0; edge < 4; ++edge) {
            const auto [towards, room] = edges[edge];
            if (towards == 0) {
                if (room < 0)
                    return std::nullopt;
            } else if (towards < 0 && room / towards > stretch.enters) {
                stretch.enters = room / towards, stretch.entersBy = edge;
            } else if (towards > 0 && room / towards < stretch.leaves) {
                stretch.leaves = room / towards, stretch.leavesBy = edge;
            }
        }
        if (!(stretch.enters <= stretch.leaves))
            return std::nullopt;
        return stretch;
    }

    /// Where the segment crosses that edge, `fraction` of the way: on the edge itself, and along it as far from `a` as
    /// the segment goes. Between two far points the edge's own coordinate, worked out so, would be lost to rounding.
    static Point OnEdge(const Box& box, Point a, Point b, double fraction, int edge)
    {
        const double at[] = {box.left, box.right, box.top, box.bottom};
        return edge < 2 ? Point{at[edge], a.y + (b.y - a.y) * fraction} : Point{a.x + (b.x - a.x) * fraction, at[edge]};
    }

    /// A part of a clipped line, from its first point to its last.
    struct Part
    {
        std::size_t first, last;
    };

    /// On a bitmap a line of more than `kLongLine` points is parted by its length and how crowded it is; elsewhere
    /// only a dashed line of very many dashes, on a picture of paths, by their count. A part of a dashed or parted
    /// line takes up where a piece starts, since a stroke begins its dashes again at every piece. Within a piece, on a
    /// bitmap, the next part starts a little before the last one ends, by more than the stroke reaches across, so that
    /// where they meet the one that holds a pixel's whole neighbourhood covers it as the one stroke would.
    std::vector<Part> PartsOf(const Clipped& line, double period, std::size_t linePoints, double reach) const
    {
        const bool isLong = isBitmap_ && linePoints > kLongLine;
        const bool byLength = isLong || (!isBitmap_ && period > 0);
        const double most = isBitmap_ ? kPartLength : kPartDashes * period;
        std::vector<Part> parts;
        double length = 0, rows = 0, top = 0, bottom = 0;
        const auto begin = [&](std::size_t first) {
            parts.push_back({first, first});
            length = rows = 0;
            top = bottom = line.points[first].y;
        };
        begin(0);
        for (std::size_t index = 1; index < line.points.size(); ++index) {
            const Point from = line.points[index - 1], to = line.points[index];
            if (line.starts[index]) {
                if (period > 0 || isLong) {
                    parts.back().last = index - 1;
                    begin(index);
                }
                continue;
            }
            const double segment = Distance(from, to), spans = std::abs(to.y - from.y) + 2 * reach;
            const double height = std::max(bottom, to.y) - std::min(top, to.y) + 2 * reach;
            if (byLength && length > 0
                && (length + segment > most || (isLong && (rows + spans) * (rows + spans) > kPartCrowding * height))) {
                const std::size_t end = index - 1;
                std::size_t next = end;
                for (double back = 0;
                     isBitmap_ && back < 2 * reach && next - 1 > parts.back().first && end - next < kOverlapPoints;
                     --next)
                    back += Distance(line.points[next - 1], line.points[next]);
                parts.back().last = end;
                begin(next);
                for (std::size_t point = next + 1; point <= end; ++point) {
                    length += Distance(line.points[point - 1], line.points[point]);
                    rows += std::abs(line.points[point].y - line.points[point - 1].y) + 2 * reach;
                    top = std::min(top, line.points[point].y), bottom = std::max(bottom, line.points[point].y);
                }
            }
            length += segment;
            rows += spans;
            top = std::min(top, to.y), bottom = std::max(bottom, to.y);
        }
        parts.back().last = line.points.size() - 1;
        return parts;
    }

    /// Where in its dashes each part starts: a piece where it lies along the whole line, a part that goes on where
    /// the last one had come to. A line so far off that its length holds no phase starts anywhere.
    static std::vector<double> PhasesOf(const Clipped& line, const std::vector<Part>& parts, double period)
    {
        std::vector<double> phases;
        double travelled = 0;
        for (std::size_t index = 0; index < parts.size(); ++index) {
            const std::size_t first = parts[index].first;
            if (line.starts[first])
                travelled = period > 0 && std::isfinite(line.along[first]) ? std::fmod(line.along[first], period) : 0;
            phases.push_back(travelled);
            double length = 0;
            if (index + 1 < parts.size())
                for (std::size_t point = first + 1; point <= parts[index + 1].first; ++point)
                    length += Distance(line.points[point - 1], line.points[point]);
            travelled += length;
        }
        return phases;
    }

    /// `dashes` are lengths in inches, on and off in turn.
    void Stroke(const std::vector<Point>& points, double weight, std::vector<double> dashes = {})
    {
        double period = 0;
        for (double& dash : dashes) {
            dash = std::clamp(dash * units_, 0.01, kFarthestUnits);
            period += dash;
        }
        cairo_set_line_width(canvas_, std::min(std::max(weight, pixel_) * units_, kFarthestUnits));
        const double reach = cairo_get_line_width(canvas_) / 2 + 2;
        const bool isClosed = points.size() > 2 && Distance(points.front(), points.back()) < 1e-9;
        Clipped line = Clip(points, reach);
        if (line.points.empty())
            return;
        if (isClosed && period == 0 && line.points.front() == Unclipped(points.front())
            && line.points.back() == Unclipped(points.back()))
            JoinEnds(line);
        const auto parts = PartsOf(line, period, points.size(), reach);
        const auto phases = PhasesOf(line, parts, period);
        if (parts.size() > 1 && isBitmap_)
            return StrokeInParts(line, parts, phases, dashes, reach);
        for (std::size_t index = 0; index < parts.size(); ++index) {
            Trace(canvas_, line, parts[index]);
            if (line.isWhole && parts.size() == 1 && isClosed)
                cairo_close_path(canvas_);
            cairo_set_dash(canvas_, dashes.data(), static_cast<int>(dashes.size()), phases[index]);
            cairo_stroke(canvas_);
        }
    }

    /// The points from `first` to `last`, a piece that starts among them going on apart from the one before.
    static void Trace(cairo_t* canvas, const Clipped& line, Part part)
    {
        cairo_new_path(canvas);
        for (std::size_t index = part.first; index <= part.last; ++index)
            if (index > part.first && line.starts[index])
                cairo_move_to(canvas, line.points[index].x, line.points[index].y);
            else
                cairo_line_to(canvas, line.points[index].x, line.points[index].y);
    }

    /// Cairo's scan conversion walks every edge of a path that a pixel row meets, and sorts them again wherever they
    /// cross, so that a long line that crosses itself often costs the square of its length. On a bitmap such a line is
    /// stroked in parts of at most `kPartLength` pixels and `kPartCrowding`, each part one stroke of its own into
    /// a coverage mask that keeps, for every pixel, the most that any part covers it. Each part is what the one stroke
    /// draws there, with its joins and its dashes going on where the last part stopped, and where parts meet or lie on
    /// each other no pixel is covered twice. Only where two parts cross does a pixel get a little less than the one
    /// stroke would give it. The mask is then painted in the line's colour, as the stroke would be.
    void StrokeInParts(const Clipped& line, const std::vector<Part>& parts, const std::vector<double>& phases,
                       const std::vector<double>& dashes, double reach)
    {
        CoverageMask mask(cairo_get_target(canvas_), PixelsAround(line.points, reach));
        if (mask.IsEmpty())
            return;
        for (std::size_t index = 0; index < parts.size(); ++index) {
            const Part part = parts[index];
            const std::span points(line.points.begin() + part.first, line.points.begin() + part.last + 1);
            if (cairo_t* const scratch = mask.BeginPart(PixelsAround(points, reach))) {
                cairo_set_line_width(scratch, cairo_get_line_width(canvas_));
                cairo_set_line_cap(scratch, cairo_get_line_cap(canvas_));
                cairo_set_line_join(scratch, cairo_get_line_join(canvas_));
                cairo_set_dash(scratch, dashes.data(), static_cast<int>(dashes.size()), phases[index]);
                Trace(scratch, line, part);
                for (std::size_t point = part.first + 1; point <= part.last; ++point)
                    if (!line.starts[point])
                        mask.Cover(line.points[point - 1], line.points[point], reach);
                cairo_stroke(scratch);
                mask.EndPart();
            }
        }
        mask.PaintOn(canvas_);
    }

    /// Whole pixels of the surface, x and y from their first to beyond their last.
    struct PixelBox
    {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool IsEmpty() const { return left >= right || top >= bottom; }
    };

    /// Of points that lie on the surface, or near it.
    static PixelBox PixelsAround(std::span<const Point> points, double reach)
    {
        Box box;
        for (const Point point : points)
            box.Add(point);
        const auto floor = [](double units) { return static_cast<int>(std::floor(units)); };
        const auto ceil = [](double units) { return static_cast<int>(std::ceil(units)); };
        return {floor(box.left - reach), floor(box.top - reach), ceil(box.right + reach), ceil(box.bottom + reach)};
    }

    /// The alpha of a long line, gathered part by part over the part of the surface that it may cover. A part costs
    /// what it covers: the mask keeps which of its tiles a part's segments reach, and takes up only those.
    class CoverageMask
    {
    public:
        CoverageMask(cairo_surface_t* target, PixelBox around)
            : box_(
                Within(around, {0, 0, cairo_image_surface_get_width(target), cairo_image_surface_get_height(target)})),
              mask_(NewAlpha(box_)), part_(NewAlpha(box_)), scratch_(cairo_create(part_.get()), cairo_destroy),
              across_((box_.right - box_.left + kTile - 1) / kTile),
              down_((box_.bottom - box_.top + kTile - 1) / kTile),
              reached_(IsEmpty() ? 0 : static_cast<std::size_t>(across_) * down_)
        {
            cairo_translate(scratch_.get(), -box_.left, -box_.top);
        }

        bool IsEmpty() const { return box_.IsEmpty(); }

        /// The canvas to stroke one part on, clipped to `around`; null where the part falls outside the mask.
        cairo_t* BeginPart(PixelBox around)
        {
            partBox_ = Within(around, box_);
            if (partBox_.IsEmpty())
                return nullptr;
            cairo_save(scratch_.get());
            cairo_rectangle(scratch_.get(), partBox_.left, partBox_.top, partBox_.right - partBox_.left,
                            partBox_.bottom - partBox_.top);
            cairo_clip(scratch_.get());
            cairo_new_path(scratch_.get());
            return scratch_.get();
        }

        /// Notes the tiles that the stroke of the segment from `a` to `b` may reach, `reach` to either side of it: the
        /// segment is taken in steps of about a tile, and each step's box widened by the reach.
        void Cover(Point a, Point b, double reach)
        {
            const double step = std::max<double>(kTile, reach);
            const int steps = static_cast<int>(std::min(std::ceil(Distance(a, b) / step), 1e6)) + 1;
            for (int index = 0; index < steps; ++index) {
                const Point from = a + (b - a) * (double(index) / steps),
                            to = a + (b - a) * (double(index + 1) / steps);
                const auto tile = [](double units, int origin, int count) {
                    return static_cast<int>(std::clamp(std::floor((units - origin) / kTile), 0.0, count - 1.0));
                };
                const int left = tile(std::min(from.x, to.x) - reach, box_.left, across_);
                const int right = tile(std::max(from.x, to.x) + reach, box_.left, across_);
                const int top = tile(std::min(from.y, to.y) - reach, box_.top, down_);
                const int bottom = tile(std::max(from.y, to.y) + reach, box_.top, down_);
                for (int y = top; y <= bottom; ++y)
                    for (int x = left; x <= right; ++x)
                        if (const std::size_t at = static_cast<std::size_t>(y) * across_ + x; !reached_[at]) {
                            reached_[at] = true;
                            touched_.push_back(at);
                        }
            }
        }

        /// Keeps the most of the part's coverage and the mask's, and clears the part's pixels for the next one.
        void EndPart()
        {
            cairo_restore(scratch_.get());
            cairo_surface_flush(part_.get());
            cairo_surface_flush(mask_.get());
            for (const std::size_t at : touched_) {
                reached_[at] = false;
                const int tileLeft = box_.left + static_cast<int>(at % across_) * kTile;
                const int tileTop = box_.top + static_cast<int>(at / across_) * kTile;
                const int left = std::max(tileLeft, partBox_.left), right = std::min(tileLeft + kTile, partBox_.right);
                const int top = std::max(tileTop, partBox_.top), bottom = std::min(tileTop + kTile, partBox_.bottom);
                for (int y = top; y < bottom; ++y) {
                    std::uint8_t* const part = Row(part_.get(), y);
                    std::uint8_t* const mask = Row(mask_.get(), y);
                    for (int x = left - box_.left; x < right - box_.left; ++x) {
                        mask[x] = std::max(mask[x], part[x]);
                        part[x] = 0;
                    }
                }
            }
            touched_.clear();
            cairo_surface_mark_dirty(part_.get());
            cairo_surface_mark_dirty(mask_.get());
        }

        /// With the canvas's source, as a stroke would be painted.
        void PaintOn(cairo_t* canvas) const { cairo_mask_surface(canvas, mask_.get(), box_.left, box_.top); }

    private:
        using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
        static constexpr int kTile = 16;

        static PixelBox Within(PixelBox box, PixelBox bounds)
        {
            return {std::max(box.left, bounds.left), std::max(box.top, bounds.top), std::min(box.right, bounds.right),
                    std::min(box.bottom, bounds.bottom)};
        }

        /// Cleared, as a new image surface is.
        static Surface NewAlpha(PixelBox box)
        {
            return {cairo_image_surface_create(CAIRO_FORMAT_A8, std::max(box.right - box.left, 1),
                                               std::max(box.bottom - box.top, 1)),
                    cairo_surface_destroy};
        }

        std::uint8_t* Row(cairo_surface_t* surface, int y) const
        {
            return cairo_image_surface_get_data(surface) + (y - box_.top) * cairo_image_surface_get_stride(surface);
        }

        PixelBox box_;
        PixelBox partBox_;
        Surface mask_;
        Surface part_;
        std::unique_ptr<cairo_t, decltype(&cairo_destroy)> scratch_;
        int across_;
        int down_;
        /// Of each tile, whether the part being stroked may reach it; and those that it does, in the order reached.
        std::vector<bool> reached_;
        std::vector<std::size_t> touched_;
    };

    /// The round caps lengthen each dash by the weight, and make a dot of one without length.
    std::vector<double> Dashes(const Pen& pen) const
    {
        const double weight = std::max(pen.weight, pixel_);
        const double repeat = std::max(pen.patternScale / VexalOverlay::inchToSheetFactor, 2 * weight);
        const double dashed = std::max(repeat, 10 * weight);
        switch (pen.pattern) {
        case LinePattern_Dashed: return {0.6 * dashed, 0.4 * dashed};
        case LinePattern_Dotted: return {0, std::max(repeat, 3 * pixel_)};
        case LinePattern_DashDot: return {0.5 * dashed, 0.25 * dashed, 0, 0.25 * dashed};
        default: return {};
        }
    }

    void Line(std::vector<Point> points, const Pen& pen)
    {
        Stroke(points, pen.weight, Dashes(pen));
        for (const int style : {pen.startArrow, pen.endArrow}) {
            const auto before = std::ranges::find_if(points, [&](Point point) { return point != points.front(); });
            if (before != points.end())
                Arrowhead(style, points.front(), *before, pen.weight);
            std::ranges::reverse(points);
        }
    }

    void Arrowhead(int style, Point tip, Point from, double weight)
    {
        // hypot, since the next point may lie farther off than the square of its distance can be held.
        const Point back = (from - tip) * ((0.1 + 3 * weight) / std::hypot(from.x - tip.x, from.y - tip.y));
        const Point side = Point{-back.y, back.x} * 0.35;
        if (style == Arrow_Open)
            Stroke({tip + back + side, tip, tip + back - side}, weight);
        if (style == Arrow_Closed || style == Arrow_Filled)
            Stroke({tip, tip + back + side, tip + back - side, tip}, weight);
        if (style == Arrow_Filled)
            Fill({tip, tip + back + side, tip + back - side});
        if (style == Arrow_Round || style == Arrow_Square)
            Fill(Polygon(tip, side + back * 0.35, style == Arrow_Round ? 36 : 4));
    }

    /// Regular and closed, with a corner at `centre + arm`.
    static std::vector<Point> Polygon(Point centre, Point arm, int corners)
    {
        std::vector<Point> points;
        for (int i = 0; i <= corners; ++i)
            points.push_back(centre + Rotated(arm, 360.0 * i / corners));
        return points;
    }

    void Marker(const DL::Drawable& marker)
    {
        const auto numbers = marker.Numbers();
        const Point at{numbers[0], numbers[1]};
        const auto style = static_cast<GripStyle>(numbers[2]);
        const double radius = (style == GripStyle::Enlarged ? 5 : 3.5) * pixel_;
        const bool isGrip = marker.Op() == DrawOp::GripMarker;
        const auto outline = isGrip ? Polygon(at, {radius, radius}, style == GripStyle::Rotation ? 24 : 4)
                                    : Polygon(at, {2 * radius, 0}, 4);
        if (isGrip) {
            Use(style == GripStyle::Locked ? Colour{170, 170, 170} : Colour{255, 230, 60});
            Fill(outline);
        }
        Use(isGrip ? Colour() : Colour{0, 150, 0});
        Stroke(outline, 0);
    }

    /// Glyph by glyph, so that each stands where the measuring put it.
    void Text(const DL::Drawable& text)
    {
        const Font& font = *text.GetPen().font;
        const Point start{text.Numbers()[0], text.Numbers()[1]};
        double advanced = 0;
        const auto onPage = [&](Point p) {
            return text.GetPen().toPage(start + (p + Point{advanced, 0}) / kPointsPerInch);
        };
        const auto place = [&](Point p) { return OnSurface(onPage(p)); };
        const SystemFonts::Pen pen{[&](Point to) { cairo_move_to(canvas_, place(to).x, place(to).y); },
                                   [&](Point a, Point b, Point to) {
                                       cairo_curve_to(canvas_, place(a).x, place(a).y, place(b).x, place(b).y,
                                                      place(to).x, place(to).y);
                                   }};

        for (StringView rest = text.Text(); !rest.empty();) {
            const char32_t character = TakeCodePoint(rest);
            const double advance = Fonts().Advance(font, character);
            if (IsSeen(place, advance, font.points))
                SystemFonts::Shared()->Trace(font, character, pen);
            advanced += advance;
        }
        cairo_fill(canvas_);
        if (font.style & FontStyle_Underline)
            Stroke({onPage({-advanced, -0.12 * font.points}), onPage({0, -0.12 * font.points})},
                   0.06 * font.points / kPointsPerInch);
    }

    /// Whether a glyph of that advance and size, placed by `place` from its own points, may fall on the surface. A
    /// glyph stays within its size above and below its baseline and beside its advance: a long line costs what it
    /// shows.
    template <class Place>
    bool IsSeen(const Place& place, double advance, double size) const
    {
        Box box;
        for (const Point corner : {Point{-size, -size}, Point{advance + size, -size}, Point{-size, 2 * size},
                                   Point{advance + size, 2 * size}})
            box.Add(place(corner));
        return box.left <= seen_.right && box.right >= seen_.left && box.top <= seen_.bottom && box.bottom >= seen_.top;
    }

    cairo_t* canvas_;
    double pixel_;
    double units_;
    double height_;
    bool isBitmap_;
    Box seen_;
    Colour colour_;
};

} // namespace

void Paint(cairo_t* canvas, VexalScene& scene, Point size, double unitsPerInch)
{
    cairo_set_source_rgb(canvas, 1, 1, 1);
    cairo_paint(canvas);
    cairo_set_line_cap(canvas, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);

    Painter painter(canvas, 1 / scene.viewport.pixelsPerInch, size, unitsPerInch);
    for (const VexalOverlay* overlay : {&scene.SheetDrawing(), scene.GetOverlay(kMarkupOverlay),
                                        scene.GetOverlay(kTransientOverlay), scene.GetOverlay(kUiOverlay)})
        for (const auto& [order, segment] : overlay->AllSegments())
            for (const DL::Drawable& drawable : segment.Drawables())
                painter.Paint(drawable);
}

} // namespace vexal::host
