/*
 * Answers a `print` statement with JSON lines. Print matches the subject word against kSubjects
 * and calls the function paired with it, which reads what further words it takes from the same
 * Words and returns its lines whole. Writing starts once that function has returned and the line
 * has proved to have no words left, so an error in the words leaves the output untouched. Numbers,
 * colours and drawables go through shared helpers that fix how they are written.
 */
#include "host/script/printing.h"

#include "host/document/models.h"
#include "host/error.h"
#include "host/library.h"
#include "interfaces/bounds.h"
#include "interfaces/classes.h"
#include "interfaces/point_snapper.h"
#include "platform/com/activation.h"

#include <nlohmann/json.hpp>
#include <ostream>
#include <set>

namespace vexal::host {
namespace {

using Json = nlohmann::ordered_json;
using Lines = std::vector<Json>;

/// In the order of `DrawOp`.
constexpr const char* kCalls[] = {
    "AddInchLine",   "AddInchPolyline",         "AddInchPolygon", "AddInchRectangle", "AddInchFilledRectangle",
    "AddInchCircle", "AddInchFilledCircle",     "AddInchArc",     "AddInchEllipse",   "AddInchFilledEllipse",
    "AddInchText",   "AddTransformedDrawables", "AddGripMarker",  "AddSnapMarker"};

/// A whole number is printed without a point.
Json Number(double number)
{
    // The bound of 1e15 keeps the cast within the range of std::int64_t: 2.0 is printed as 2, and
    // 2.5 stays 2.5. NaN and the infinities fail the first test and stay doubles, which the JSON
    // library prints as null.
    return std::abs(number) < 1e15 && number == std::trunc(number) ? Json(static_cast<std::int64_t>(number))
                                                                   : Json(number);
}

Json Numbers(std::span<const double> numbers)
{
    Json list = Json::array();
    for (const double number : numbers)
        list.push_back(Number(number));
    return list;
}

std::string Hex(Colour colour)
{
    std::string digits;
    // The highest four bits come first and zeros are kept, so there are always eight digits:
    // 0x00FF0080 gives "00ff0080".
    for (int shift = 28; shift >= 0; shift -= 4)
        digits += "0123456789abcdef"[colour.Rgba() >> shift & 0xF];
    return digits;
}

Lines Classes(Host&, Words&)
{
    Lines lines;
    for (const auto& [progId, clsid] : CreatableClasses())
        lines.push_back({{"progid", ToUtf8(progId)}, {"clsid", ToUtf8(ToString(clsid))}});
    return lines;
}

Json BoundsOf(IDrawObject2D& markup)
{
    const auto bounds = Create<IBounds2D>(classes::Bounds2D);
    Variant values;
    markup.BoundingBox(bounds.Get());
    bounds->GetValues(&values);
    // Empty bounds are printed as an empty array, and their values are then never unwrapped.
    return GetValue(*bounds, &IBounds2D::Empty) ? Json::array() : Numbers(DoublesIn(values).value());
}

Lines Markups(Host& host, Words&)
{
    Lines lines;
    Sheet& sheet = host.workspace.Current();
    for (const auto& markup : sheet.Markups()) {
        Record* record = sheet.Models().RecordOf(IdOf(*markup));
        // A markup may have no record. Its label, name and status are then printed empty, and its
        // type is asked of the markup itself.
        const auto field = [&](RecordField name) { return record ? ToUtf8(record->Get(name)) : ""; };
        lines.push_back(
            {{"id", IdOf(*markup)},
             {"type", record ? field(RecordField::Type) : ToUtf8(GetText(*markup, &IDrawObject2D3::get_MarkupType))},
             {"label", field(RecordField::Label)},
             {"name", field(RecordField::Name)},
             {"status", field(RecordField::Status)},
             {"lock", GetValue(*markup, &IDrawObject2D3::get_Lock)},
             {"bounds", BoundsOf(*markup)}});
    }
    return lines;
}

/// What is left out is as every segment starts.
Json Describe(const DL::Drawable& drawable)
{
    const Pen& pen = drawable.GetPen();
    // The call's name is looked up by the number of the DrawOp, so a DrawOp that is added or moved
    // needs the same change in kCalls.
    Json line{{"op", kCalls[static_cast<int>(drawable.Op())]},
              {"args", Numbers(drawable.Numbers())},
              {"color", Hex(drawable.OwnColour())}};
    if (drawable.Op() == DrawOp::Text) {
        line["text"] = ToUtf8(drawable.Text());
        line["font"] = {ToUtf8(pen.font->face), Number(pen.font->points), pen.font->style};
    }
    if (pen.weight > 0)
        line["weight"] = Number(pen.weight);
    if (pen.pattern != LinePattern_Solid)
        line["pattern"] = {pen.pattern, Number(pen.patternScale)};
    if (pen.startArrow != Arrow_None || pen.endArrow != Arrow_None)
        line["arrows"] = {pen.startArrow, pen.endArrow};
    if (const Transform& m = pen.toPage; m.xx != 1 || m.yx != 0)
        line["matrix"] = Numbers(std::array{m.xx, m.xy, m.dx, m.yx, m.yy, m.dy});
    // The rendition may be null and its highlight unset, so both are tested before the highlight
    // is read.
    if (pen.rendition && pen.rendition->Highlight())
        line["highlight"] = Hex(*pen.rendition->Highlight());
    return line;
}

Lines Drawing(Host& host, Words& words)
{
    // Without a further word the markups' overlay is printed. A word that Integer refuses, such as
    // one outside the range, is reported with the meaning of the overlay numbers added.
    int level = kMarkupOverlay;
    try {
        if (!words.AtEnd())
            level = static_cast<int>(words.Integer(kMarkupOverlay, kUiOverlay));
    } catch (const Error& error) {
        throw Error(std::string(error.what())
                    + ": a drawing is that of overlay 0, the markups, 1, drag clones and highlights, or 2, the grips");
    }
    Lines lines;
    for (const auto& [order, segment] : host.workspace.Current().Scene().GetOverlay(level)->AllSegments())
        for (const DL::Drawable& drawable : segment.Drawables())
            if (!drawable.GetPen().isOfSymbol)
                lines.push_back(Describe(drawable));
    return lines;
}

Lines Selection(Host& host, Words&)
{
    // The set sorts the ids and drops repeats, so the output does not depend on the order in which
    // markups were selected.
    std::set<MarkupId> ids;
    for (const auto& control : host.selector.Markups())
        ids.insert(IdOf(*ModelOf(*control)));
    const int level = GetValue(host.workspace.Current().Selection(), &ISelectionSet2::get_CurrentLevel);
    // With nothing selected the level is printed as LEVEL_NONE, whatever the selection set
    // reports.
    return Lines(1, {{"level", ids.empty() ? LEVEL_NONE : level}, {"ids", ids}});
}

Lines MenuStates(Host& host, Words&)
{
    std::set<std::string> enabled;
    std::set<std::string> checked;
    for (const auto& [token, item] : host.workspace.MenuItems().Items()) {
        if (item.enabled)
            enabled.insert("k" + ToUtf8(token->Text()));
        // An item that is checked but disabled appears in neither list.
        if (item.checked && item.enabled)
            checked.insert("k" + ToUtf8(token->Text()));
    }
    return Lines(1, {{"enabled", enabled}, {"checked", checked}});
}

Lines Snap(Host& host, Words& words)
{
    Point point = words.Position();
    SnapType type = SNAP_NOTHING;
    // The point is both input and output: its coordinates are passed by value and then overwritten
    // through the pointers. Where the snapper writes nothing, the given point is printed with
    // SNAP_NOTHING.
    Create<IPointSnapper>(classes::PointSnapper)
        ->SnapPoint(point.x, point.y, SNAP_ALL, Variant::ByRef<Editor>(&host.workspace), &point.x, &point.y, &type);
    return Lines(1, {{"x", Number(point.x)}, {"y", Number(point.y)}, {"type", type}});
}

constexpr std::pair<std::string_view, Lines (*)(Host&, Words&)> kSubjects[] = {
    {"classes", Classes},     {"markups", Markups}, {"drawing", Drawing},
    {"selection", Selection}, {"menu", MenuStates}, {"snap", Snap},
};

} // namespace

void Print(Host& host, Words& words, std::ostream& output)
{
    const std::string subjects = NamesIn(kSubjects, [](const auto& subject) { return subject.first; });
    if (words.AtEnd())
        throw Error("the line ends too early: print takes " + subjects);
    const std::string_view name = words.Word();
    for (const auto& [subject, describe] : kSubjects) {
        if (subject != name)
            continue;
        const Lines lines = describe(host, words);
        words.ExpectEnd();
        for (const Json& line : lines)
            output << line.dump() << '\n';
        // A buffered stream may not report a failed write until it is flushed, and the flushed
        // stream's state also shows a failure of the lines before.
        if (!output.flush())
            throw Error("cannot write the output");
        return;
    }
    throw Error("there is no " + Quoted(name) + " to print: print takes " + subjects);
}

} // namespace vexal::host
