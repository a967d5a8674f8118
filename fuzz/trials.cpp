#include "fuzz/trials.h"

#include "host/commands/command_group.h"
#include "host/document/models.h"
#include "host/editing/commands.h"
#include "host/error.h"
#include "host/files/loader.h"
#include "host/files/saver.h"
#include "host/library.h"
#include "host/pictures/painter.h"
#include "host/script/interpreter.h"
#include "host/script/statements.h"
#include "interfaces/bounds.h"
#include "interfaces/classes.h"
#include "interfaces/settings.h"
#include "platform/com/activation.h"
#include "platform/com/safe_array.h"
#include "platform/system/registry.h"
#include "platform/system/services.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

namespace vexal::fuzz {
namespace {

using namespace host;

/// More would only slow the search down.
constexpr std::size_t kMostMarkupsHandled = 3;

constexpr char kStampStream[] = "symbol 0 0 2 1\npolyline 0 0 2 0 2 1\nfont 0.2:Arial\ntext 0.5 0.3:OK\nend\n";

template <class Step>
bool Attempt(Step step)
{
    try {
        step();
        return true;
    } catch (const Error&) {
        return false;
    }
}

void Run(Host& host, std::string_view script)
{
    std::ostringstream unread;
    Attempt([&] { Interpreter(host, unread).Run(script, "trial"); });
}

void PaintThumbnail(Sheet& sheet)
{
    constexpr int kPixels = 48;
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPixels, kPixels), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
    Paint(canvas.get(), sheet.Scene(), sheet.Size(), kPixels / std::max(sheet.Size().x, sheet.Size().y));
}

/// The middle of the first and of the last thing drawn there, if a pointer can get to it.
std::vector<Point> PlacesOn(Host& host, int level)
{
    std::vector<Point> places;
    for (const auto& [order, segment] : host.workspace.Current().Scene().GetOverlay(level)->AllSegments())
        for (const DL::Drawable& drawable : segment.Drawables())
            if (const Point at = ExtentOf(drawable).Centre(); std::isfinite(at.x) && std::isfinite(at.y))
                places.push_back(at);
    if (places.size() > 2)
        places.erase(places.begin() + 1, places.end() - 1);
    return places;
}

/// Nothing that a file can hold may draw a number that is not finite, nor give a markup such bounds.
void RequireFiniteDrawing(Host& host)
{
    const auto finite = [](std::span<const double> numbers) {
        return std::ranges::all_of(numbers, [](double n) { return std::isfinite(n); });
    };
    Sheet& sheet = host.workspace.Current();
    for (const int level : {kMarkupOverlay, kUiOverlay})
        for (const auto& [order, segment] : sheet.Scene().GetOverlay(level)->AllSegments())
            for (const DL::Drawable& drawable : segment.Drawables()) {
                const Transform& m = drawable.GetPen().toPage;
                if (!finite(drawable.Numbers()) || !finite(std::array{m.xx, m.xy, m.dx, m.yx, m.yy, m.dy}))
                    throw std::logic_error("a drawable on overlay " + std::to_string(level) + " is not finite");
            }
    for (const auto& markup : sheet.Markups()) {
        const auto bounds = Create<IBounds2D>(classes::Bounds2D);
        Variant values;
        markup->BoundingBox(bounds.Get());
        bounds->GetValues(&values);
        if (const auto numbers = DoublesIn(values); numbers && !finite(*numbers))
            throw std::logic_error("the bounds of markup " + std::to_string(IdOf(*markup)) + " are not finite");
    }
}

void Drag(Host& host, Point from)
{
    const Point to = from + Point{0.5, 0.25};
    host.selector.ButtonDown(from);
    host.selector.Move(to);
    host.selector.ButtonUp(to);
}

/// What a reviewer would do with a sheet. Of a loaded one, every drawn number must be finite.
void Handle(Host& host, bool loaded)
{
    host.workspace.BeginDraw();
    PaintThumbnail(host.workspace.Current());
    Run(host, "print markups\nwindow 0 0 20 20");
    for (const Point at : PlacesOn(host, kMarkupOverlay)) {
        Run(host, "print snap " + std::to_string(at.x) + " " + std::to_string(at.y));
        host.selector.Click(at);
        host.selector.DoubleClick(at);
        Run(host, "type \"a b\"");
    }

    auto markups = host.workspace.Current().Markups();
    markups.resize(std::min(markups.size(), kMostMarkupsHandled));
    for (const auto& markup : markups) {
        host.selector.Clear();
        host.selector.Select({markup});
        if (loaded)
            RequireFiniteDrawing(host);
        for (const Point grip : PlacesOn(host, kUiOverlay))
            Drag(host, grip);
        Drag(host, {-1, -1});
    }
    Run(host, "menu copy\nmenu paste");
    Run(host, "menu delete");
}

std::size_t CountMarkups(const Workspace& workspace)
{
    std::size_t count = 0;
    for (const auto& sheet : workspace.Open().sheets)
        count += sheet->Markups().size();
    return count;
}

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

/// An attribute's value in a line, or nothing.
std::optional<std::string_view> AttributeOf(std::string_view line, std::string_view name)
{
    const std::string key = " " + std::string(name) + "=\"";
    const std::size_t from = line.find(key);
    const std::size_t to = from == line.npos ? line.npos : line.find('"', from + key.size());
    if (to == line.npos)
        return std::nullopt;
    return line.substr(from + key.size(), to - from - key.size());
}

/// Loading gives the record of a callout, a text or a text stamp that has a label and no name its label for one.
bool IsNamedOnLoad(std::string_view was, std::string_view is)
{
    const auto type = AttributeOf(was, "Type");
    const auto label = AttributeOf(is, "Label");
    const std::size_t name = is.find(" Name=\"");
    if (was.find("<Record ") == was.npos || AttributeOf(was, "Name") || !type || !IsNamedAtItsLoad(*type) || !label
        || AttributeOf(is, "Name") != label)
        return false;
    return std::string(is.substr(0, name)).append(is.substr(is.find('"', name + 7) + 1)) == was;
}

bool IsArrowLine(std::string_view line, std::string_view name)
{
    return line.find("<FormatProperty ") != line.npos && line.find(" Name=\"" + std::string(name) + "\"") != line.npos;
}

/// A format property's value attribute: where it starts, where it ends and the text of its value.
struct ValueAttribute
{
    std::string_view name;
    std::size_t from = 0;
    std::size_t to = 0;
    std::string_view text;
};

std::optional<ValueAttribute> ValueAttributeOf(std::string_view line)
{
    for (const std::string_view name :
         {" IntValue=\"", " UIntValue=\"", " DblValue=\"", " BoolValue=\"", " StrValue=\""})
        if (const std::size_t from = line.find(name); from != line.npos)
            if (const std::size_t close = line.find('"', from + name.size()); close != line.npos)
                return ValueAttribute{name, from, close + 1,
                                      line.substr(from + name.size(), close - from - name.size())};
    return std::nullopt;
}

/// The styles that the arrow drawing knows, written as a file writes them.
bool IsArrowText(std::string_view text)
{
    return text == "0" || text == "1" || text == "4" || text == "5" || text == "6" || text == "7";
}

/// The first draw stores a start that is no arrow as none, of the same type unless it was no whole number, and leaves
/// the rest of its line alone.
bool IsStartMadeNone(std::string_view was, std::string_view is)
{
    if (!IsArrowLine(was, "ARROW_START") || !IsArrowLine(is, "ARROW_START"))
        return false;
    const auto before = ValueAttributeOf(was);
    const auto after = ValueAttributeOf(is);
    if (!before || !after || IsArrowText(before->text) || after->text != "0")
        return false;
    const std::string_view type = before->name == " UIntValue=\"" ? before->name : " IntValue=\"";
    return after->name == type && was.substr(0, before->from) == is.substr(0, after->from)
           && was.substr(before->to) == is.substr(after->to);
}

/// A readout as a number: its one number, or its feet and inches, with their fraction, in inches. Whatever stands
/// between two digits of a number is its decimal point.
double ReadoutValue(std::string_view readout)
{
    const auto isDigit = [&](std::size_t at) {
        return at < readout.size() && std::isdigit(static_cast<unsigned char>(readout[at])) != 0;
    };
    const auto numberAt = [&](std::size_t& at) {
        std::string digits;
        for (; isDigit(at); ++at)
            digits += readout[at];
        if (at + 1 < readout.size() && readout[at] != ' ' && readout[at] != '/' && isDigit(at + 1))
            for (digits += '.', ++at; isDigit(at); ++at)
                digits += readout[at];
        return std::strtod(digits.c_str(), nullptr);
    };
    double value = 0;
    for (std::size_t at = 0; at < readout.size();) {
        if (!isDigit(at)) {
            ++at;
            continue;
        }
        const double number = numberAt(at);
        if (at < readout.size() && readout[at] == '/' && isDigit(at + 1))
            value += number / numberAt(++at);
        else if (readout.substr(at).starts_with("'") && !readout.substr(at).starts_with("''"))
            value += 12 * number;
        else
            value += number;
    }
    return value;
}

/// What a readout says but for its numbers, each of which becomes a "#". A number of inches may gain or lose its
/// fraction, as "3 1/2" or " 1/2", with the blank before it.
std::string WordsOf(std::string_view readout)
{
    static const std::regex number(R"(\s*(\d+/\d+|\d+([^\d\s/]\d+)?(\s+\d+/\d+)?))");
    return std::regex_replace(std::string(readout), number, "#");
}

/// Whether a name or label that follows the "~ " of a measurement's readout shows another readout of the same value.
/// Where the measurement's own geometry lies far off, it keeps fewer digits in a file than a readout may show, and
/// there any value may follow.
bool IsSameReadout(std::string_view was, std::string_view is, bool isFarOff)
{
    const std::size_t wasAt = was.find("~ "), isAt = is.find("~ ");
    if (was == is)
        return true;
    if (wasAt == was.npos || isAt == is.npos || was.substr(0, wasAt) != is.substr(0, isAt)
        || WordsOf(was.substr(wasAt)) != WordsOf(is.substr(isAt)))
        return false;
    const double a = ReadoutValue(was.substr(wasAt)), b = ReadoutValue(is.substr(isAt));
    return isFarOff || std::abs(a - b) <= 1e-6 * std::max(std::abs(a), std::abs(b));
}

bool IsMeasurementRecord(std::string_view line)
{
    const auto type = AttributeOf(line, "Type");
    return line.find("<Record ") != line.npos && type
           && (*type == "Length Measurement" || *type == "PolyLine Measurement" || *type == "Area Measurement"
               || *type == "Angle Measurement");
}

/// A measurement's readout is worked out from its geometry, which a file keeps to twelve digits, so the readout of the
/// geometry loaded back may show other digits in the record's name and label. Nothing else of the record may change.
bool IsReadoutRenewed(std::string_view was, std::string_view is, bool isFarOff)
{
    if (!IsMeasurementRecord(was))
        return false;
    std::string wasRest(was), isRest(is);
    for (const std::string_view name : {"Name", "Label"}) {
        const auto before = AttributeOf(wasRest, name), after = AttributeOf(isRest, name);
        if (!before || !after || !IsSameReadout(*before, *after, isFarOff))
            return false;
        wasRest.erase(before->data() - wasRest.data(), before->size());
        isRest.erase(after->data() - isRest.data(), after->size());
    }
    return wasRest == isRest;
}

/// Whether a coordinate in the line lies a million or more from the origin, so that its twelve digits keep fewer than
/// six decimals.
bool HasFarOffGeometry(std::string_view line)
{
    for (const std::string_view name : {"Points", "CenterX", "CenterY"}) {
        std::istringstream numbers(std::string(AttributeOf(line, name).value_or("")));
        for (double number = 0; numbers >> number;)
            if (!(std::abs(number) < 1e6))
                return true;
    }
    return false;
}

/// The instance ids of the markups whose own geometry lies far off.
std::set<std::string, std::less<>> FarOffMarkups(const std::vector<std::string>& lines)
{
    std::set<std::string, std::less<>> farOff;
    for (const std::string& line : lines)
        if (const auto id = AttributeOf(line, "VexalInstanceID"); id && HasFarOffGeometry(line))
            farOff.emplace(*id);
    return farOff;
}

} // namespace

bool IsNamedAtItsLoad(std::string_view type)
{
    return type.find("Callout") != type.npos || type == "Text" || type == "Stamp";
}

/// The first draw of a line gives a set that has only a start arrow an end arrow of the same style, and stores a
/// start that is no arrow as none. What was saved before its first draw is drawn so on its way through. A readout
/// follows the geometry as the file keeps it. All else stays as it was.
bool IsSameDocument(const std::string& saved, const std::string& again)
{
    const std::vector<std::string> before = LinesOf(saved), after = LinesOf(again);
    const auto farOff = FarOffMarkups(before);
    std::string_view sheet;
    std::size_t i = 0, j = 0;
    const auto skipGainedEnds = [&] {
        while (j < after.size() && IsArrowLine(after[j], "ARROW_END"))
            ++j;
    };
    while (i < before.size() && j < after.size()) {
        const std::string& was = before[i];
        const std::string& is = after[j];
        if (was.find("<Sheet ") != was.npos)
            sheet = AttributeOf(was, "Name").value_or("");
        // A record's markup has its key and the name of its sheet for its instance id.
        const auto key = AttributeOf(was, "Key");
        const bool isFarOff = key && farOff.contains(std::string(*key) + ":" + std::string(sheet));
        if (was == is || IsNamedOnLoad(was, is) || IsStartMadeNone(was, is) || IsReadoutRenewed(was, is, isFarOff)) {
            ++i, ++j;
        } else if (IsArrowLine(is, "ARROW_END")) {
            skipGainedEnds();
        } else if (was.ends_with("/>") && was.find("<FormatProperties ") != was.npos
                   && is == was.substr(0, was.size() - 2) + ">") {
            ++j;
            skipGainedEnds();
            if (j == after.size() || after[j].find("</FormatProperties>") == std::string::npos)
                return false;
            ++i, ++j;
        } else {
            return false;
        }
    }
    return i == before.size() && j == after.size();
}

namespace {

void RequireToSurviveSaving(Host& host)
{
    host.selector.Settle();
    const std::string saved = DocumentXml(host.workspace);
    // A readout name that a file brings shows the digits of the zoom that it is loaded at.
    Workspace next;
    next.SetZoom(host.workspace.Zoom());
    try {
        LoadDocument(next, saved, "saved");
    } catch (const Error& error) {
        throw std::logic_error(error.what() + ('\n' + saved));
    }
    if (CountMarkups(next) != CountMarkups(host.workspace))
        throw std::logic_error("markups were lost on the way through\n" + saved);
    if (const std::string again = DocumentXml(next); !IsSameDocument(saved, again))
        throw std::logic_error("the markups changed on the way through\n" + saved + "\nbecame\n" + again);
}

void Exercise(Host& host, bool loaded = false)
{
    RequireToSurviveSaving(host);
    Handle(host, loaded);
    RequireToSurviveSaving(host);
    Run(host, "undo all\nredo all");
    RequireToSurviveSaving(host);
}

Variant Null(VARTYPE type)
{
    Variant value;
    value.vt = type;
    return value;
}

/// The value for which a text stands, or else that text.
Variant ValueFor(StringView text)
{
    const std::pair<StringView, Variant> oddValues[] = {
        {u"(nan)", double(NAN)},
        {u"(inf)", double(INFINITY)},
        {u"(empty)", Variant()},
        {u"(null text)", Null(VT_BSTR)},
        {u"(null array)", Null(VT_SAFEARRAY)},
        {u"(null pointer)", Null(VT_BYREF)},
        {u"(nan points)", Variant::Doubles(std::array<double, 6>{1, 1, NAN, 2, 3, INFINITY})},
        {u"(integers)", ArrayVariant({std::vector<LONG>{1, 1, 2, 2}})}};
    for (const auto& [name, value] : oddValues)
        if (text == name)
            return value;
    if (!text.ends_with(u';'))
        return text;
    std::vector<Bstr> strings;
    for (; !text.empty(); text.remove_prefix(text.find(u';') + 1))
        strings.emplace_back(text.substr(0, text.find(u';')));
    return ArrayVariant({std::move(strings)});
}

ComPtr<IDataChangeCommand> ReadCommand(Words& words)
{
    const String progId = u"VexalGeometry." + FromUtf8(words.Word());
    auto params = words.Params();
    for (auto& [id, value] : params)
        if (value.vt == VT_BSTR)
            value = ValueFor(TextOf(value.bstrVal));
    return NewCommand(progId, params);
}

/// Unlike the interpreter this lets other exceptions than `Error` through. `group` is the one that is open.
void RunLine(Host& host, std::string_view line, ComPtr<IDataChangeCommandGroup>& group)
{
    Words words(line);
    const std::string_view name = words.Word();
    if (name == "do" && group)
        group->Append(ReadCommand(words).Get());
    else if (name == "do")
        host.Transmit(ReadCommand(words));
    else if (name == "group")
        group = NewGroup();
    else if (name == "end" && group)
        host.Transmit(std::exchange(group, nullptr));
    else if (name == "angle" || name == "print")
        Run(host, line);
    else if (name != "save" && name != "load" && name != "render" && name != "stamp")
        ReadStatement(name, words)(host);
}

/// Takes back what a script has set.
void InFreshHost(const std::function<void(Host&)>& trial)
{
    {
        Host host;
        trial(host);
    }
    Services() = {};
    RegistryKey::CurrentUser().Create(settings::kUserInterfaceKey).Clear();
    if (!LibraryCanUnload())
        throw std::logic_error("an object of the library leaked");
}

} // namespace

void TryDocument(std::string_view xml)
{
    InFreshHost([&](Host& host) {
        if (!Attempt([&] { LoadDocument(host.workspace, xml, "input"); }))
            return;
        host.selector.Refresh();
        RequireFiniteDrawing(host);
        Exercise(host, true);
    });
}

void TryCommands(std::string_view script)
{
    InFreshHost([&](Host& host) {
        host.workspace.AddStamp(u"stamp", kStampStream);
        ComPtr<IDataChangeCommandGroup> group;
        std::istringstream lines{std::string(script)};
        for (std::string line; std::getline(lines, line);)
            Attempt([&] { RunLine(host, line, group); });
        Exercise(host);
    });
}

} // namespace vexal::fuzz
