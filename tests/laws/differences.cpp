#include "laws/differences.h"

#include "laws/random_reviewer.h"

#include <cmath>
#include <numbers>
#include <sstream>

namespace vexal {
namespace {

struct Element
{
    /// Its name after those of its parents, as in "/Shape2D/Text2D".
    std::string path;
    std::map<std::string, std::string> attributes;
};

/// The saver writes a tag a line, indented by its depth.
std::vector<Element> Elements(const std::string& xml)
{
    std::vector<Element> elements;
    std::vector<std::string> paths{""};
    std::istringstream lines(xml);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream tag(line.substr(line.find('<') + 1));
        std::string name;
        tag >> name;
        if (name.starts_with('/'))
            continue;
        paths.resize(line.find('<') / 2 + 1);
        paths.push_back(paths.back() + "/" + name);
        Element element{paths.back(), {}};
        for (std::string key; std::getline(tag >> std::ws, key, '=') && tag.ignore();)
            std::getline(tag, element.attributes[key], '"');
        elements.push_back(std::move(element));
    }
    return elements;
}

/// A move is undone by the opposite move, which may round differently.
bool AreSameNumbers(const std::string& a, const std::string& b)
{
    std::istringstream first(a), second(b);
    for (double x = 0, y = 0; !(first >> std::ws).eof();)
        if (!(first >> x) || !(second >> y) || std::abs(x - y) > 1e-9 * std::max(1.0, std::abs(x)))
            return false;
    return (second >> std::ws).eof();
}

/// One attribute that differs.
struct Change
{
    const Element& before;
    const Element& after;
    const std::string& key;

    bool IsOf(std::string_view element, std::string_view attribute) const
    {
        return before.path.ends_with(element) && key == attribute;
    }
    const std::string& Was() const { return before.attributes.at(key); }
    const std::string& Is() const { return after.attributes.at(key); }
};

// What the library changes outside any command, on purpose, so that no undo takes it back.

/// Loading gives a callout that has lost its name with its last character, or a text that has a label and no name,
/// its label for one.
bool GotItsLabelForAName(const Change& change)
{
    return change.IsOf("/Record", "Name") && change.Was() == "(none)"
           && IsNamedAtItsLoad(change.before.attributes.at("Type"))
           && change.Is() == change.after.attributes.at("Label");
}

/// Opening a text for editing joins neighbouring phrases of one format. Answers how many this has joined.
std::size_t JoinPhrasesAsAnEditWould(std::vector<Element>& elements)
{
    const std::size_t count = elements.size();
    for (std::size_t i = count - 1; i > 0; --i) {
        Element& first = elements[i - 1];
        if (!first.path.ends_with("/TextPhrase"))
            continue;
        auto second = elements[i].attributes;
        const std::string characters = std::exchange(second["String"], first.attributes["String"]);
        if (second == first.attributes) {
            first.attributes["String"] += characters;
            elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return count - elements.size();
}

/// Another scale or unit gives a measurement another readout, and the sheet says which it has.
bool ShowsOtherSettings(const Change& change)
{
    if (change.before.path == "/Markups/Sheet")
        return change.key != "Name" && change.key != "Width" && change.key != "Height";
    return change.before.path.ends_with("/Record") && (change.key == "Name" || change.key == "Label")
           && IsReadoutName(change.Was()) && IsReadoutName(change.Is());
}

/// Sets `drawsOtherwise` when it passes over a change that shows in the drawing.
std::string DocumentDifferences(const std::string& expected, const std::string& actual, bool otherSettings,
                                bool& drawsOtherwise)
{
    if (expected == actual)
        return "";
    auto before = Elements(expected), after = Elements(actual);
    if (before.size() != after.size())
        drawsOtherwise = JoinPhrasesAsAnEditWould(before) + JoinPhrasesAsAnEditWould(after) > 0;
    if (const auto [a, b] = std::ranges::mismatch(before, after, {}, &Element::path, &Element::path);
        a != before.end() || b != after.end())
        return (a == before.end() ? "the end" : a->path) + " became " + (b == after.end() ? "the end" : b->path) + "\n";

    std::string differences;
    for (std::size_t i = 0; i < before.size(); ++i) {
        for (const auto& [key, value] : after[i].attributes)
            before[i].attributes.try_emplace(key, "(none)");
        for (const auto& [key, was] : before[i].attributes) {
            const std::string& is = after[i].attributes.try_emplace(key, "(none)").first->second;
            const Change change{before[i], after[i], key};
            if (was == is || AreSameNumbers(was, is) || GotItsLabelForAName(change)
                || (otherSettings && ShowsOtherSettings(change)))
                continue;
            differences += before[i].path + "@" + key + ": " + was + " became " + is + "\n";
        }
    }
    return differences;
}

/// A saved number keeps 12 significant digits, so it is off by at most half a unit in the 12th digit of the sheet,
/// which measures up to some tens of inches. What is drawn is worked out from several of them, turned about a centre,
/// scaled or divided by a small radius, which may multiply that by some tens: still far less than any real change
/// leaves.
constexpr double kSheetExtent = 100;

bool AreNearlySame(double a, double b, double scale = kSheetExtent)
{
    return std::abs(a - b) <= 5e-11 * std::max({scale, std::abs(a), std::abs(b)});
}

/// An angle in degrees; a turn of 0 and one of 360 are the same. An angle is worked out from points that may lie a
/// tenth of an inch apart, and so may be off by a thousand times their error: 1e-5 degrees moves the end of an arc of
/// ten inches by less than two millionths of an inch.
constexpr double kAngleRounding = 1e-5;

bool AreSameAngles(double a, double b)
{
    return std::abs(std::remainder(a - b, 360.0)) <= kAngleRounding;
}

/// The numbers of one drawable, or one matrix, are worked out together, so each may be off by as much as the largest
/// of them: a stamp scaled up a thousandfold turns with a thousandfold error.
double ScaleOf(const std::vector<double>& a, const std::vector<double>& b)
{
    double scale = kSheetExtent;
    for (const double number : a)
        scale = std::max(scale, std::abs(number));
    for (const double number : b)
        scale = std::max(scale, std::abs(number));
    return scale;
}

/// An arc's start, end and rotation, and an ellipse's, are its last three numbers. Each counts modulo 360, but how far
/// the arc sweeps does not.
bool AreSameArgs(const std::string& op, std::vector<double> a, std::vector<double> b)
{
    if (a.size() != b.size())
        return false;
    const bool isArc = op == "AddInchArc" || op.find("Ellipse") != std::string::npos;
    const std::size_t angles = isArc && a.size() >= 3 ? a.size() - 3 : a.size();
    const double scale = ScaleOf({a.begin(), a.begin() + angles}, {b.begin(), b.begin() + angles});
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(i < angles ? AreNearlySame(a[i], b[i], scale) : AreSameAngles(a[i], b[i])))
            return false;
    return !isArc || std::abs((a[angles + 1] - a[angles]) - (b[angles + 1] - b[angles])) <= kAngleRounding;
}

bool AreSameNumberLists(const Json& a, const Json& b)
{
    std::vector<double> numbersOfA, numbersOfB;
    for (const Json& x : a)
        if (x.is_number())
            numbersOfA.push_back(x);
    for (const Json& y : b)
        if (y.is_number())
            numbersOfB.push_back(y);
    const double scale = ScaleOf(numbersOfA, numbersOfB);
    return std::ranges::equal(a, b, [&](const Json& x, const Json& y) {
        return x.is_number() && y.is_number() ? AreNearlySame(x, y, scale) : x == y;
    });
}

/// The selection colour does not count.
bool AreSameButForRounding(Json a, Json b)
{
    a.erase("highlight");
    b.erase("highlight");
    if (a.size() != b.size())
        return false;
    for (const auto& [key, value] : a.items()) {
        if (!b.contains(key))
            return false;
        const Json& other = b[key];
        if (key == "args"      ? !AreSameArgs(a["op"], value, other)
            : value.is_array() ? !AreSameNumberLists(value, other)
                               : value != other)
            return false;
    }
    return true;
}

/// A saved rotation keeps 12 significant digits, so a turn of some hundreds of degrees comes back off by as much as
/// half a unit in its 12th digit. An ellipse is drawn turned about its centre, and so turns about it by that error: its
/// points move by that angle times its radius, but its matrix moves by that angle times the distance of its centre from
/// the origin, which may be far more than rounding leaves elsewhere.
constexpr double kSavedTurnRounding = 5e-10 * std::numbers::pi / 180;

/// The drawable `a` with its matrix turned further about its centre by as much as `b` is turned beyond it, where `b` is
/// the same ellipse turned by no more than the rounding of a saved rotation; else `a` as it is.
Json TurnedAsIn(Json a, const Json& b)
{
    const std::string op = a["op"];
    if (op != b["op"] || op.find("Ellipse") == op.npos || !a.contains("matrix") || !b.contains("matrix"))
        return a;
    const std::vector<double> m = a["matrix"], n = b["matrix"], args = a["args"];
    if (m.size() != 6 || n.size() != 6 || args.size() < 2)
        return a;
    const double turn = std::remainder(std::atan2(n[3], n[0]) - std::atan2(m[3], m[0]), 2 * std::numbers::pi);
    if (std::abs(turn) > kSavedTurnRounding)
        return a;
    const double cos = std::cos(turn), sin = std::sin(turn), x = args[0], y = args[1];
    a["matrix"] = {cos * m[0] - sin * m[3], cos * m[1] - sin * m[4], cos * (m[2] - x) - sin * (m[5] - y) + x,
                   sin * m[0] + cos * m[3], sin * m[1] + cos * m[4], sin * (m[2] - x) + cos * (m[5] - y) + y};
    return a;
}

bool AreSameDrawables(const Json& a, const Json& b)
{
    return AreSameButForRounding(a, b) || AreSameButForRounding(TurnedAsIn(a, b), b);
}

/// A file keeps the order of the collection, not the order to which selecting has raised the markups, so the order does
/// not count. Nor does the selection colour.
std::string DrawingDifferences(const std::vector<Json>& expected, std::vector<Json> actual)
{
    std::string differences;
    for (const Json& drawable : expected) {
        const auto same = std::ranges::find_if(
            actual, [&](const Json& other) { return other == drawable || AreSameDrawables(drawable, other); });
        if (same == actual.end())
            differences += "lost " + drawable.dump() + "\n";
        else
            actual.erase(same);
    }
    for (const Json& drawable : actual)
        differences += "gained " + drawable.dump() + "\n";
    return differences;
}

} // namespace

std::string Differences(const State& expected, const State& actual)
{
    const bool otherSettings = expected.settings != actual.settings;
    bool drawsOtherwise = otherSettings;
    const std::string differences = DocumentDifferences(expected.saved, actual.saved, otherSettings, drawsOtherwise);
    return drawsOtherwise ? differences : differences + DrawingDifferences(expected.drawn, actual.drawn);
}

std::string OrderDifferences(const std::vector<Json>& expected, const std::vector<Json>& actual)
{
    const auto [was, is] = std::ranges::mismatch(expected, actual, AreSameDrawables);
    return was == expected.end() ? "" : "the drawing order changed at " + was->dump() + "\n";
}

bool IsReadoutName(std::string_view name)
{
    return (name.starts_with("Measurement:") || name.starts_with("Angle:")) && !RandomReviewer::IsReviewersWords(name);
}

} // namespace vexal
