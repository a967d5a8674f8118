/*
 * Reads a symbol from a text stream, one command per line, into the sheet overlay of a scene. The
 * first line must be a "symbol" header with the bounds, drawing commands follow, and "end"
 * completes it. Only then is symbol_ set, so Drawables and FontNames yield nothing after a failed
 * read.
 */
#include "platform/renderer/draw_list.h"

#include <charconv>

namespace vexal {
namespace {

constexpr double kPointsPerUnit = 72;

std::string_view TakeUntil(std::string_view& text, char end)
{
    const std::string_view taken = text.substr(0, text.find(end));
    // When `end` is absent the whole text has been taken, and the limit keeps the prefix from
    // exceeding it.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

/// One line of a stream: a word, numbers, and after a colon a text.
struct Line
{
    std::string_view word;
    std::vector<double> numbers;
    String text;

    static std::optional<Line> Read(std::string_view source)
    {
        if (source.ends_with('\r'))
            source.remove_suffix(1);
        // Split at the first colon only, so "text 1 2:a:b" keeps "a:b" as its text.
        std::string_view head = TakeUntil(source, ':');
        Line line{TakeUntil(head, ' '), {}, FromUtf8(source)};
        while (!head.empty()) {
            const std::string_view token = TakeUntil(head, ' ');
            double number = 0;
            const auto [end, error] = std::from_chars(token.begin(), token.end(), number);
            // Repeated spaces give empty tokens. They must be skipped before the error check,
            // since from_chars reports an error for them.
            if (token.empty())
                continue;
            if (error != std::errc() || end != token.end() || !std::isfinite(number))
                return std::nullopt;
            line.numbers.push_back(number);
        }
        return line;
    }

    bool Is(std::string_view name, std::size_t count) const { return word == name && numbers.size() == count; }
    // Reads two numbers without a check of its own; callers test the count first, and Points needs
    // an even one.
    Point At(std::size_t index) const { return {numbers[index], numbers[index + 1]}; }
    // Clamped before the cast, because converting a double outside the range of int is undefined.
    // 300 becomes 255, and 127.9 is cut to 127.
    int Channel(std::size_t index) const { return static_cast<int>(std::clamp(numbers[index], 0.0, 255.0)); }

    std::vector<Point> Points() const
    {
        std::vector<Point> points;
        for (std::size_t i = 0; i < numbers.size(); i += 2)
            points.push_back(At(i));
        return points;
    }
};

// False for an unknown word or a wrong count of numbers, such as "circle 1 2". A line with neither
// word nor numbers is accepted and draws nothing, even if a text follows its colon.
bool Draw(const Line& line, VexalOverlay& overlay)
{
    const bool hasPoints = line.numbers.size() >= 4 && line.numbers.size() % 2 == 0;
    if (line.Is("colour", 4))
        overlay.SetColor({line.Channel(0), line.Channel(1), line.Channel(2), line.Channel(3)});
    else if (line.Is("weight", 1))
        overlay.SetLineInchWeight(line.numbers[0]);
    else if (line.Is("font", 1))
        overlay.SetFont({line.text, line.numbers[0] * kPointsPerUnit});
    else if (line.Is("text", 2))
        overlay.AddInchText(line.At(0), line.text);
    else if (line.Is("circle", 3))
        overlay.AddInchCircle(line.At(0), line.numbers[2]);
    else if (line.word == "polyline" && hasPoints)
        overlay.AddInchPolyline(line.Points());
    else if (line.word == "polygon" && hasPoints)
        overlay.AddInchPolygon(line.Points());
    else
        return line.Is("", 0);
    return true;
}

} // namespace

bool VexalDrawList::ReadStream(std::string_view stream)
{
    VexalOverlay& overlay = scene_.SheetDrawing();
    // Cleared before any check, so that a refused stream does not leave the previous symbol in
    // place. A stream that is too large, or that stops before "end", fails with unreadLine_ still
    // 0.
    overlay.Clear();
    symbol_ = nullptr;
    unreadLine_ = 0;
    if (stream.size() > VexalDrawList::kLargestStream)
        return false;
    const auto header = Line::Read(TakeUntil(stream, '\n'));
    if (!header || !header->Is("symbol", 4)) {
        unreadLine_ = 1;
        return false;
    }
    bounds_ = Extent::Of(header->Points());

    const VexalSegment* symbol = overlay.CreateSegment();
    for (std::size_t number = 2; !stream.empty() && !symbol_; ++number) {
        const auto line = Line::Read(TakeUntil(stream, '\n'));
        if (line && line->Is("end", 0)) {
            symbol_ = symbol;
        } else if (!line || !Draw(*line, overlay)) {
            unreadLine_ = number;
            break;
        }
    }
    // Reached after an unreadable line too, since the break leaves only the loop.
    overlay.CloseSegment();
    return symbol_ != nullptr;
}

std::span<const DL::Drawable> VexalDrawList::Drawables() const
{
    return symbol_ ? symbol_->Drawables() : std::span<const DL::Drawable>();
}

std::vector<String> VexalDrawList::FontNames() const
{
    std::vector<String> names;
    // The operation is tested first, so the pen's font is followed only for text. Each face is
    // listed once, in order of first use.
    for (const DL::Drawable& drawable : Drawables())
        if (drawable.Op() == DrawOp::Text && std::ranges::find(names, drawable.GetPen().font->face) == names.end())
            names.push_back(drawable.GetPen().font->face);
    return names;
}

} // namespace vexal
