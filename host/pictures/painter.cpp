#include "host/pictures/painter.h"

#include "host/fonts/system_fonts.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>

namespace vexal::host {
namespace {

constexpr double kPointsPerInch = 72;
/// Cairo's coordinates are fixed-point, and it takes its time over dashes that nobody sees.
constexpr double kFarthestUnits = 1e5;
/// A line of more points may be stroked in runs on a bitmap; see `StrokeInRuns`.
constexpr std::size_t kLongLine = 256;
/// The most that a run of a long line measures, in pixels; a run this long crosses itself seldom enough to be cheap.
constexpr double kRunLength = 1e6;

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
    void Use(Colour c)
    {
        colour_ = c;
        cairo_set_source_rgba(canvas_, c.red / 255.0, c.green / 255.0, c.blue / 255.0, c.alpha / 255.0);
    }

    Point OnSurface(Point page) const
    {
        const auto held = [&](double inches) {
            return std::isnan(inches) ? 0 : std::clamp(inches * units_, -kFarthestUnits, kFarthestUnits);
        };
        return {held(page.x), held(height_ - page.y)};
    }

    void Path(const std::vector<Point>& points)
    {
        for (const Point point : points)
            cairo_line_to(canvas_, OnSurface(point).x, OnSurface(point).y);
        if (points.size() > 2 && Distance(points.front(), points.back()) < 1e-9)
            cairo_close_path(canvas_);
    }

    void Fill(const std::vector<Point>& points)
    {
        Path(points);
        cairo_fill(canvas_);
    }

    /// `dashes` are lengths in inches, on and off in turn.
    void Stroke(const std::vector<Point>& points, double weight, std::vector<double> dashes = {})
    {
        for (double& dash : dashes)
            dash = std::clamp(dash * units_, 0.01, kFarthestUnits);
        cairo_set_line_width(canvas_, std::min(std::max(weight, pixel_) * units_, kFarthestUnits));
        if (isBitmap_ && points.size() > kLongLine)
            if (const auto runs = RunsOf(points); runs.size() > 1)
                return StrokeInRuns(points, runs, dashes);
        Path(points);
        cairo_set_dash(canvas_, dashes.data(), static_cast<int>(dashes.size()), 0);
        cairo_stroke(canvas_);
    }

    /// Cairo's scan conversion walks every edge of a path that a pixel row meets, and sorts them again wherever they
    /// cross, so that a long line that crosses itself often costs the square of its length. On a bitmap such a line is
    /// stroked in runs of at most `kRunLength` pixels, each run one stroke of its own into a coverage mask that keeps,
    /// for every pixel, the most that any run covers it. Each run is what the one stroke draws there, with its joins
    /// and its dashes going on where the last run stopped, and where runs meet or lie on each other no pixel is covered
    /// twice. Only where two runs cross does a pixel get a little less than the one stroke would give it. The mask is
    /// then painted in the line's colour, as the stroke would be.
    void StrokeInRuns(const std::vector<Point>& points, const std::vector<std::size_t>& runs,
                      const std::vector<double>& dashes)
    {
        std::vector<Point> onSurface;
        onSurface.reserve(points.size());
        for (const Point point : points)
            onSurface.push_back(OnSurface(point));
        const double reach = cairo_get_line_width(canvas_) / 2 + 2;
        CoverageMask mask(cairo_get_target(canvas_), PixelsAround(onSurface, reach));
        if (mask.IsEmpty())
            return;
        double travelled = 0;
        for (std::size_t index = 0; index + 1 < runs.size(); ++index) {
            const std::span run(onSurface.begin() + runs[index], onSurface.begin() + runs[index + 1] + 1);
            if (cairo_t* const scratch = mask.BeginRun(PixelsAround(run, reach))) {
                cairo_set_line_width(scratch, cairo_get_line_width(canvas_));
                cairo_set_line_cap(scratch, cairo_get_line_cap(canvas_));
                cairo_set_line_join(scratch, cairo_get_line_join(canvas_));
                cairo_set_dash(scratch, dashes.data(), static_cast<int>(dashes.size()), travelled);
                for (const Point point : run)
                    cairo_line_to(scratch, point.x, point.y);
                cairo_stroke(scratch);
                mask.EndRun();
            }
            travelled += LengthOf(run);
        }
        mask.PaintOn(canvas_);
    }

    /// Where each run of the line starts, and last where the last one ends: neighbours share a point.
    std::vector<std::size_t> RunsOf(const std::vector<Point>& points) const
    {
        std::vector<std::size_t> starts{0};
        double length = 0;
        for (std::size_t index = 1; index < points.size(); ++index) {
            const double segment = Distance(OnSurface(points[index - 1]), OnSurface(points[index]));
            if (length > 0 && length + segment > kRunLength) {
                starts.push_back(index - 1);
                length = 0;
            }
            length += segment;
        }
        starts.push_back(points.size() - 1);
        return starts;
    }

    static double LengthOf(std::span<const Point> points)
    {
        double length = 0;
        for (std::size_t index = 1; index < points.size(); ++index)
            length += Distance(points[index - 1], points[index]);
        return length;
    }

    /// Whole pixels of the surface, x and y from their first to beyond their last.
    struct PixelBox
    {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool IsEmpty() const { return left >= right || top >= bottom; }
    };

    static PixelBox PixelsAround(std::span<const Point> points, double reach)
    {
        Box box;
        for (const Point point : points)
            box.Add(point);
        const auto floor = [](double units) { return static_cast<int>(std::floor(units)); };
        const auto ceil = [](double units) { return static_cast<int>(std::ceil(units)); };
        return {floor(box.left - reach), floor(box.top - reach), ceil(box.right + reach), ceil(box.bottom + reach)};
    }

    /// The alpha of a long line, gathered run by run over the part of the surface that it may cover.
    class CoverageMask
    {
    public:
        CoverageMask(cairo_surface_t* target, PixelBox around)
            : box_(
                Within(around, {0, 0, cairo_image_surface_get_width(target), cairo_image_surface_get_height(target)})),
              mask_(NewAlpha(box_)), run_(NewAlpha(box_)), scratch_(cairo_create(run_.get()), cairo_destroy)
        {
            cairo_translate(scratch_.get(), -box_.left, -box_.top);
        }

        bool IsEmpty() const { return box_.IsEmpty(); }

        /// The canvas to stroke one run on, clipped to `around`; null where the run falls outside the mask.
        cairo_t* BeginRun(PixelBox around)
        {
            runBox_ = Within(around, box_);
            if (runBox_.IsEmpty())
                return nullptr;
            cairo_save(scratch_.get());
            cairo_rectangle(scratch_.get(), runBox_.left, runBox_.top, runBox_.right - runBox_.left,
                            runBox_.bottom - runBox_.top);
            cairo_clip(scratch_.get());
            cairo_new_path(scratch_.get());
            return scratch_.get();
        }

        /// Keeps the most of the run's coverage and the mask's, and clears the run's pixels for the next one.
        void EndRun()
        {
            cairo_restore(scratch_.get());
            cairo_surface_flush(run_.get());
            cairo_surface_flush(mask_.get());
            for (int y = runBox_.top; y < runBox_.bottom; ++y) {
                std::uint8_t* const run = Row(run_.get(), y);
                std::uint8_t* const mask = Row(mask_.get(), y);
                for (int x = runBox_.left - box_.left; x < runBox_.right - box_.left; ++x) {
                    mask[x] = std::max(mask[x], run[x]);
                    run[x] = 0;
                }
            }
            cairo_surface_mark_dirty(run_.get());
            cairo_surface_mark_dirty(mask_.get());
        }

        /// With the canvas's source, as a stroke would be painted.
        void PaintOn(cairo_t* canvas) const { cairo_mask_surface(canvas, mask_.get(), box_.left, box_.top); }

    private:
        using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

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
        PixelBox runBox_;
        Surface mask_;
        Surface run_;
        std::unique_ptr<cairo_t, decltype(&cairo_destroy)> scratch_;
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
        const Point back = (from - tip) * ((0.1 + 3 * weight) / Distance(tip, from));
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
    };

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
