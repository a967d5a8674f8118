/*
 * Turns a seeded stream of random numbers into script statements that make and change markups, and
 * reads the sheet back through `print` statements to learn where to click. Statements start as
 * patterns: Say has Filled settle the choices in braces, then puts its values in for "$1" and so
 * on, and hands the result to run_. Create and Edit are the ways in, and Edit picks one member
 * from a table. The members share the generator, the last id given out, the console and the last
 * words given to a measurement. Each draw moves the generator on, so adding, dropping or
 * reordering draws changes what a seed says from there on.
 */
#include "laws/random_reviewer.h"

namespace vexal {
namespace {

// Patterns for Filled, with a leading space so that they can be appended to a command. A choice
// that is written twice is twice as likely: LinePattern is 1 in half of the cases.
constexpr std::string_view kPen = " LineColor={0xd02020ff|0x1060c080} LineWeight={0.25|1.0|4.5} LinePattern={1|1|2|4}";
constexpr std::string_view kFill = " FillColor={0xffe000ff|0x10704030} NoFill={true|false} NoBorder={false|false|true}";
constexpr std::string_view kArrows = " StartArrowStyle={0|1|6} EndArrowStyle={0|4|7}";
constexpr std::string_view kFont = " Fontface=\"Arial\" Fontsize=12 Bold=false Italic=false Underline=false"
                                   " TextColor=0x000000ff TextAlignment={0|4|8}";

/// $1 is the id, $2 and $3 are a place, and $4, $5 and $6 are paths of two, three and six points from there.
constexpr std::array<std::string_view, 3> kKinds[] = {
    {R"(do CreateRectangleCmd 1=$1 2="A1" 3=0 122="Rectangle" 28={true|false})"
     R"( 21={0.5~3} 22={0.5~3} 23=$2 24=$3 25={0.0|-30.0})",
     kFill},
    {R"(do CreateRectangleCmd 1=$1 2="A1" 3=0 122={"Rectangle Cloud" 26=1|"RectangleHighlighter"})"
     R"( 21={0.5~3} 22={0.5~3} 23=$2 24=$3 25=0.0)",
     kFill},
    {R"(do CreateEllipse2DCmd 1=$1 2="A1" 3=0 21=$2 22=$3 23={0.3~2} 24={0.3~2} 8={0.0|-70.0})", kFill},
    {R"(do CreatePolyline2DCmd 21=$1 22=0 23="A1" 122="Line" 24=[$4])", kArrows},
    {R"(do CreatePolyline2DCmd 21=$1 22=0 23="A1" 122="Polyline" 24=[$6{| $2 $3}])", kFill, kArrows},
    {R"(do CreatePolyline2DCmd 21=$1 22=0 23="A1" 122={"Freehand"|"FreehandHighlighter"} 30=true 24=[$6])"},
    {R"(do CreatePolyline2DCmd 21=$1 22=0 23="A1" 122="Polygon Cloud" 25=1 24=[$5 $2 $3])"},
    {R"(do CreatePolyline2DCmd 21=$1 22=0 23="A1" 32=true 31=2 24=[{$4|$5|$6|$5 $2}])", kFont, kArrows},
    {R"(do CreatePolyline2DCmd 21=$1 22=0 23="A1" 32=true 31={3|4} 24=[{$5|$6|$6 $2}])", kFont, kFill},
    {R"(angle $1 $4 {0~90} {100~180})", kFont},
    {R"(do CreateTextCmd 1=$1 2="A1" 3=0 30=true 21=$2 22=$3 23={1~3} 25=0.5 26=0.5 24={true|false} 29={0.0|0.08})"
     R"( 28={false|false|true} 32={0.0|0.0|-20.0} 27=text("{Check|Is this door wide enough?}"))",
     kFont, kFill},
    {R"(do CreateCustomStampCmd 21=$1 22=0 23="A1" 29="mark" 32="Mark" 25=$2 26=$3 27={0.5~2} 28={0.0|-10.0})"},
};

// One pair of braces holds the whole list, so that each use says a single format statement. The
// choices may hold spaces and quotes, since they are split only at the bars.
constexpr std::string_view kFormatTool =
    "format {1501 \"Times New Roman\"|1503 true|1503 false|1504 true|1505 true|1506 0|1506 2|1506 7|1507 0x20a020ff"
    "|1508 0x8030a0ff|1509 0x00c0c080|41100 0xff8000ff|41101 0x00000040|1513 true|1513 false|1514 true|1514 false"
    "|10011|10016|10020|21010|21012|21030|21033|21051|21054|10144|10152|10166}";

/// With a point, so that a command takes it for a double.
std::string Text(double number)
{
    // Rounds to six decimals, so 0.12345678 becomes "0.123457", while a whole number such as 3
    // becomes "3.0".
    return Json(std::round(number * 1e6) / 1e6).dump();
}

std::string Text(Point point)
{
    return Text(point.x) + " " + Text(point.y);
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    // There is always at least one part, and empty parts are kept: "| $2 $3" gives an empty choice
    // and " $2 $3". The parts are views into the caller's text, which must outlive them.
    std::vector<std::string_view> parts;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        parts.push_back(text.substr(0, end));
    parts.push_back(text);
    return parts;
}

/// A point of the drawable's outline, or for a text one just inside it.
Point PointOn(const Json& drawable)
{
    // The first two args are the starting place, and a kind of drawable not named below keeps it.
    // The others are moved from there onto their line: a circle at (5, 4) with radius 2 gives (7,
    // 4), an arc the middle of its sweep, and a polyline the middle of its first segment.
    const std::vector<double> args = drawable["args"];
    const std::string op = drawable["op"];
    Point point{args.at(0), args.at(1)};
    if (op == "AddInchText")
        point = point + Point{0.03, 0.03};
    else if (op == "AddTransformedDrawables")
        point = Point{args.at(2), args.at(5)} / VexalOverlay::inchToSheetFactor;
    else if (op == "AddInchArc")
        point = Rotated(point + Point{args.at(2), 0}, (args.at(3) + args.at(4)) / 2 + args.at(5), point);
    else if (op == "AddInchCircle" || op == "AddInchEllipse")
        point.x += args.at(2);
    else if (op == "AddInchPolyline" || op == "AddInchLine")
        point = (point + Point{args.at(2), args.at(3)}) / 2;
    // Two rows of three numbers, applied last; a drawable without a matrix gets the identity. For
    // example {0, -1, 10, 1, 0, -2} takes (8, 4) to (6, 6).
    const auto m = drawable.value("matrix", std::array<double, 6>{1, 0, 0, 0, 1, 0});
    return {m[0] * point.x + m[1] * point.y + m[2], m[3] * point.x + m[4] * point.y + m[5]};
}

} // namespace

double RandomReviewer::Between(double low, double high)
{
    // Takes one draw and stays below `high`. It builds on Below because the standard distributions
    // may give other numbers for the same generator in another library, and then a seed would no
    // longer mean the same statements everywhere.
    return low + (high - low) * static_cast<double>(Below(999'983)) / 999'983;
}

Point RandomReviewer::Around(Point centre, double reach)
{
    // The point lies in a square, not a circle. The braces matter: they fix that x is drawn before
    // y, which the arguments of a plain function call would leave to the compiler.
    return centre + Point{Between(-reach, reach), Between(-reach, reach)};
}

std::string RandomReviewer::Filled(std::string_view pattern)
{
    // Works from left to right and pairs the first opening brace with the first closing one, so
    // braces must be balanced and can't be nested.
    std::string text;
    for (std::size_t open; (open = pattern.find('{')) != pattern.npos;) {
        const std::size_t close = pattern.find('}');
        const std::string_view field = pattern.substr(open + 1, close - open - 1);
        text += pattern.substr(0, open);
        // A field with exactly one tilde is taken for a range, and both its ends must parse as
        // numbers. So a list of choices must not hold a single tilde anywhere in its texts.
        if (const auto range = Split(field, '~'); range.size() == 2) {
            text += Text(Between(Json::parse(range[0]), Json::parse(range[1])));
        } else {
            const auto choices = Split(field, '|');
            text += choices[Below(choices.size())];
        }
        pattern.remove_prefix(close + 1);
    }
    return text.append(pattern);
}

void RandomReviewer::Say(std::string_view pattern, const std::vector<std::string>& values)
{
    // The braces are settled before the values go in, so a choice may itself hold "$4", and a
    // value may hold braces, bars or tildes without being taken for a pattern.
    std::string text = Filled(pattern);
    // "$1" is values[0], and one digit is read, so "$9" is the last that works. A number beyond
    // the values throws, while unused values are ignored. The search starts over after each
    // replacement, so a value must not contain a dollar sign.
    for (std::size_t at; (at = text.find('$')) != text.npos;)
        text.replace(at, 2, values.at(static_cast<std::size_t>(text[at + 1] - '1')));
    run_(text);
}

/// Far apart, since the viewer gives the ids above the highest to clones, copies and leaders.
std::string RandomReviewer::NewId()
{
    // Ids start at 100000 and go up by that much, also when the id then goes unused.
    return std::to_string(lastId_ += 100'000);
}

std::string RandomReviewer::Path(Point from, std::size_t points)
{
    // `from` counts as the first point, so `points` must be at least 1: zero would wrap round in
    // the loop. It is a walk, in which each point lies within 2 of the one before in x and in y.
    std::string path = Text(from);
    while (--points > 0)
        path += " " + Text(from = Around(from, 2));
    return path;
}

void RandomReviewer::Create()
{
    // The place has x from 4 to 20 and y from 3 to 19.
    const Point at = Around({12, 11}, 8);
    if (OneIn(4))
        return CreateCallout(at);
    // A kind with fewer than three strings leaves the others empty, and appending those adds
    // nothing. The three paths are drawn whichever of them the command uses, from left to right as
    // the braces demand.
    const auto& [command, format, moreFormat] = kKinds[Below(std::size(kKinds))];
    Say(std::string(command).append(kPen).append(format).append(moreFormat),
        {NewId(), Text(at.x), Text(at.y), Path(at, 2), Path(at, 3), Path(at, 6)});
}

/// $1 is the id, $2 and $3 a place, and $4 and $5 paths of three and two points from there to a tip.
constexpr std::string_view kAnyPart =
    R"({do CreateRectangleCmd 1=$1 2="A1" 3=0 21=0.8 22=0.5 23=$2 24=$3 25=0.0)"
    R"(|do CreateEllipse2DCmd 1=$1 2="A1" 3=0 21=$2 22=$3 23=0.5 24=0.3 8=0.0)"
    R"(|do CreatePolyline2DCmd 21=$1 22=0 23="A1" 122="Polyline" 24=[$4])"
    R"(|do CreatePolyline2DCmd 21=$1 22=0 23="A1" 25=1 24=[$4 $2 $3])"
    R"(|do CreatePolyline2DCmd 21=$1 22=0 23="A1" 32=true 31=2 24=[$5])"
    R"(|do CreatePolyline2DCmd 21=$1 22=0 23="A1" 32=true 31=3 24=[$4])"
    R"(|do CreateTagCmd 1=$1 2="A1" 3=0 24=1 21=1.0 22=$2 23=$3|do CreateTagCmd 1=$1 2="A1" 3=0 24=3 21=1.0 22=$2 23=$3})";

void RandomReviewer::SayPart(std::string_view role, const std::string& id, Point at, Point tip)
{
    // From (10, 10) to a tip at (13, 10), "$4" is "10.0 10.0 10.25 10.0 13.0 10.0" and "$5" leaves
    // out the middle point. A role that needs fewer values simply doesn't name them.
    Say(role, {id, Text(at.x), Text(at.y), Text(at) + " " + Text(at + Point{0.25, 0}) + " " + Text(tip),
               Text(at) + " " + Text(tip)});
}

void RandomReviewer::CreateCallout(Point at)
{
    constexpr std::string_view kBodies[] = {
        R"(do CreateRectangleCmd 1=$1 2="A1" 3=0 21=1.0 22=0.6 23=$2 24=$3 25=0.0)",
        R"(do CreateTagCmd 1=$1 2="A1" 3=0 24=1 21=1.0 22=$2 23=$3)",
        R"(do CreateTagCmd 1=$1 2="A1" 3=0 24=3 21=1.0 22=$2 23=$3)",
    };
    // Together, `body` and `cloud` give the shape number below as body + 3 * cloud, from 0 to 8.
    // The order of kBodies is therefore part of that number. With `cloud` at 0 there is no target.
    const std::size_t body = Below(3);
    std::size_t cloud = Below(3);
    // Now and then a part of another curve kind, or no body at all.
    const std::size_t other = Below(12);
    const Point tip = Around(at + Point{3, 0}, 1.5);
    // Each id is taken even when its part is left out, as the body may be.
    const std::string bodyId = NewId(), leaderId = NewId(), textId = NewId(), targetId = NewId();

    // Mostly made in one step; now and then from parts already on the sheet, which its undo must give back as they
    // were, locks included.
    const bool fromParts = OneIn(4);
    std::vector<std::string> parts;
    const Console console = std::exchange(run_, [&](const std::string& statement) {
        parts.push_back(statement);
        return std::vector<Json>();
    });
    // The final command names the target only if `cloud` is above 0, so a target of another kind
    // needs at least 1, or it would be made and then not belong to the callout.
    if (other == 0)
        cloud = std::max<std::size_t>(cloud, 1);
    const Point targetAt = tip + Point{0.75, 0};
    if (other == 0)
        SayPart(kAnyPart, targetId, targetAt, targetAt + Point{1, 1});
    else if (cloud == 1)
        SayPart(R"(do CreateRectangleCmd 1=$1 2="A1" 3=0 26=1 21=1.5 22=1.0 23=$2 24=$3 25=0.0)", targetId, targetAt,
                tip);
    else if (cloud == 2)
        Say(R"(do CreatePolyline2DCmd 21=$1 22=0 23="A1" 25=1 35=2 24=[$2 $3 $4 $2])",
            {targetId, Text(tip), Text(tip + Point{1.5, 1}), Text(tip + Point{1, -1})});
    // `other` decides which piece is unusual: 0 the target, 1 a missing body, 2 the body and 3 the
    // leader. The other eight of its twelve values leave the callout ordinary.
    const bool bodiless = other == 1;
    if (!bodiless)
        SayPart(other == 2 ? kAnyPart : kBodies[body], bodyId, at, tip);
    if (other == 3)
        SayPart(kAnyPart, leaderId, at + Point{0.5, 0}, tip);
    else
        Say(R"(do CreatePolyline2DCmd 21=$1 22=0 23="A1" 35=1 24=[$2 $3 $4])",
            {leaderId, Text(at + Point{0.5, 0}), Text(at + Point{0.75, 0}), Text(tip)});
    Say(R"(do CreateTextCmd 1=$1 2="A1" 3=0 21=$2 22=$3 23=0.6 25=0.3 26=0.3 24={true|false} 27=text("D4"))"
        R"( 50014="$4")",
        {textId, Text(at.x - 0.3), Text(at.y - 0.15), "11|False|1|11|True|True|"});
    // "$3" and "$6" stand for whole parameters with their leading space, so that a missing body or
    // target drops the parameter instead of leaving it blank. Body 1 with cloud 2 begins "30=7s
    // 25=" and then the body's id.
    Say(std::string(R"(do CreateShapeCmd 21=$1 22=0 23="A1" 30=$2s$3 26=$4 27=$5$6)")
            .append(kPen)
            .append(kFill)
            .append(kArrows)
            .append(kFont),
        {NewId(), std::to_string(body + 3 * cloud), bodiless ? "" : " 25=" + bodyId, leaderId, textId,
         cloud > 0 ? " 24=" + targetId : ""});
    // The command that joins the parts must be the last one said above, since it is taken off the
    // end here. It names the parts by id, so it has to run after them.
    run_ = console;
    const std::string create = parts.back();
    parts.pop_back();
    if (!fromParts) {
        std::string group = "group\n";
        for (const std::string& part : parts)
            group += part + "\n";
        run_(group + create + "\nend");
        return;
    }
    for (const std::string& part : parts)
        run_(part);
    // Where the body and the leader meet, so that the click finds one of them.
    if (OneIn(2)) {
        Say("click $1", {Text(at + Point{0.5, 0})});
        Say("menu lock");
        Say("click -100 -100");
    }
    run_(create);
}

void RandomReviewer::Edit()
{
    using Self = RandomReviewer;
    // An edit is as likely as the number of times it is listed: DragGrip has three of the nineteen
    // places.
    constexpr void (Self::*kEdits[])() = {&Self::Create,
                                          &Self::Create,
                                          &Self::Drag,
                                          &Self::Drag,
                                          &Self::DragGrip,
                                          &Self::DragGrip,
                                          &Self::DragGrip,
                                          &Self::Format,
                                          &Self::Format,
                                          &Self::Type,
                                          &Self::Type,
                                          &Self::ChangeLeaders,
                                          &Self::ChangeRecord,
                                          &Self::UseMenu,
                                          &Self::UseMenu,
                                          &Self::RenameMeasurement,
                                          &Self::ChangeSettings,
                                          &Self::ResizeCalloutText,
                                          &Self::ReshapeMeasurement};
    (this->*kEdits[Below(std::size(kEdits))])();
}

/// Each sort of drawable is as likely as another, or the many arcs of the clouds would get all the edits.
std::optional<Point> RandomReviewer::PointOnAMarkup(bool onText)
{
    // An ordered map, so that the same drawing gives the same order of sorts, and with it the same
    // pick, in any library. An empty sheet takes no draw.
    std::map<std::string, std::vector<Point>> sorts;
    for (const Json& drawable : run_("print drawing"))
        if (!onText || drawable.contains("text"))
            sorts[drawable["op"]].push_back(PointOn(drawable));
    if (sorts.empty())
        return std::nullopt;
    const auto& points = std::next(sorts.begin(), static_cast<int>(Below(sorts.size())))->second;
    return points[Below(points.size())];
}

/// One markup, one part of a callout, or all that lie near. Answers where.
std::optional<Point> RandomReviewer::Select()
{
    const auto at = PointOnAMarkup();
    // Two of the five choices click once, two click twice at the same place, and one drags a
    // window 4 wide and 4 high around it. On an empty sheet nothing is said, and callers that
    // ignore the answer go on with the selection as it stands.
    if (at)
        Say("{click $1|click $1|click $1\nclick $1|click $1\nclick $1|window $2 $3}",
            {Text(*at), Text(*at - Point{2, 2}), Text(*at + Point{2, 2})});
    return at;
}

void RandomReviewer::DragFrom(Point from)
{
    // Shift is set back at the end, but snap stays as it is until the next drag sets it again. The
    // path has two or three points.
    Say("set shift {off|off|off|on}\nset snap {off|off|on}\ndrag $1\nset shift off", {Path(from, 2 + Below(2))});
}

void RandomReviewer::Drag()
{
    if (const auto at = Select())
        DragFrom(*at);
}

void RandomReviewer::DragGrip()
{
    Select();
    // Read after Select, so that the grips are those of the new selection. PointOn has no case for
    // a grip marker, and so answers its first two args.
    auto grips = run_("print drawing 2");
    std::erase_if(grips, [](const Json& drawable) { return drawable["op"] != "AddGripMarker"; });
    if (!grips.empty())
        DragFrom(PointOn(grips[Below(grips.size())]));
}

void RandomReviewer::Format()
{
    Select();
    Say(kFormatTool);
}

void RandomReviewer::Type()
{
    const auto at = PointOnAMarkup(true);
    if (!at)
        return;
    Say("dblclick $1", {Text(*at)});
    if (OneIn(3))
        Say("menu select-all\n" + std::string(kFormatTool));
    // Up to four steps, and possibly none. A choice may hold several statements, such as typing
    // and then undoing it.
    for (std::size_t keys = Below(5); keys > 0; --keys) {
        if (OneIn(5))
            Say(kFormatTool);
        else
            Say(R"({type "a"|type " two words"|type "<é & \"ø\">"|key enter|key backspace|key delete|key left)"
                "|key home|key end|menu select-all|menu cut|menu paste|type \"b\"\nmenu undo}");
    }
    // Clicks far from the places where markups are made, to end the text edit as Edit promises.
    Say("click -100 -100");
}

void RandomReviewer::ChangeLeaders()
{
    Select();
    Say("menu {add-leader|add-leader|remove-leader}");
}

void RandomReviewer::ChangeRecord()
{
    // The field and its value are a single choice, so that "Status" is never paired with the text
    // of a note.
    if (const auto markups = run_("print markups"); !markups.empty())
        Say(R"(do UpdateMetaDataCmd 1=$1 2="A1" 100={"Status" 101="Question"|"Status" 101="<None>")"
            R"(|"Label" 101="Look here"|"Notes" 101="One\nand two"})",
            {markups[Below(markups.size())]["id"].dump()});
}

void RandomReviewer::UseMenu()
{
    Select();
    Say("menu {delete|delete|delete|cut|copy|paste|lock}");
}

std::optional<std::string> RandomReviewer::AnyOfType(std::string_view word)
{
    // Ids are kept as dumped text, which fits both a "$1" and the comparisons with a dumped id in
    // ReshapeMeasurement and ResizeCalloutText.
    std::vector<std::string> ids;
    for (const Json& markup : run_("print markups"))
        if (markup["type"].get<std::string>().find(word) != std::string::npos)
            ids.push_back(markup["id"].dump());
    if (ids.empty())
        return std::nullopt;
    return ids[Below(ids.size())];
}

bool RandomReviewer::IsReviewersWords(std::string_view text)
{
    // These endings must match the texts in RenameMeasurement that begin like a readout. "Hall",
    // "Corner" and "My label" don't begin like one, and so give false here.
    return text.ends_with(" to the door") || text.ends_with(" or so");
}

void RandomReviewer::RenameMeasurement()
{
    const auto id = AnyOfType("Measurement");
    if (!id)
        return;
    const std::string field = AnyOf({"Name", "Name", "Label"});
    const std::string text = AnyOf({"Hall", "Corner", "My label", "Measurement: ~ 3.0 in to the door",
                                    "Measurement: ~ 2.0 sq in or so", "Angle: 45.0 or so"});
    Say(R"(do UpdateMetaDataCmd 1=$1 2="A1" 100="$2" 101="$3")", {*id, field, text});
    // Holds one entry, which the next rename overwrites and TakeLastWords clears. The field is
    // stored in lower case, unlike in the command.
    lastWords_ = Words{*id, field == "Name" ? "name" : "label", text};
}

/// New points for a length, a sum of lengths or an area, now and then with a place for its readout.
void RandomReviewer::ReshapeMeasurement()
{
    const auto id = AnyOfType("Measurement");
    if (!id)
        return;
    for (const Json& markup : run_("print markups"))
        if (markup["id"].dump() == *id && markup["bounds"].size() == 4) {
            // The first two bounds are a corner of the box, so the new points start at the old
            // measurement's corner.
            const std::vector<double> bounds = markup["bounds"];
            const Point from{bounds[0], bounds[1]};
            Say(R"(do ModifyPolylineCmd 21=$1 23="A1" 24=[{$2|$3|$2 $4|$3 $4}])",
                {*id, Path(from, 2), Path(from, 3), Text(Around(from, 2))});
        }
}

/// What the reviewer sees changes, but not what they made.
void RandomReviewer::ChangeSettings()
{
    // The adjacent literals join into one list, so one setting changes at a time. Nothing sets it
    // back, so later edits run under it.
    Say("set {scale 1 2|scale 1 1|scale 0.25 12|scale 1 0.001|display-unit 6|display-unit 1|display-unit 12|angle-unit "
        "1"
        "|angle-unit 14|decimal-precision 2|decimal-precision 0|zoom 50|zoom 100|zoom 240}");
}

/// A callout fits its body to a new size of its text.
void RandomReviewer::ResizeCalloutText()
{
    const auto id = AnyOfType("Callout");
    if (!id)
        return;
    for (const Json& markup : run_("print markups"))
        if (markup["id"].dump() == *id && markup["bounds"].size() == 4) {
            const std::vector<double> bounds = markup["bounds"];
            // The first click drops any earlier selection, and the second goes to the middle of
            // the box: bounds of 3, 2, 7 and 6 give (5, 4).
            Say("click -100 -100\nclick $1\nformat {10144|10148|10152|10163|10166}",
                {Text(Point{bounds[0] + bounds[2], bounds[1] + bounds[3]} / 2)});
        }
}

} // namespace vexal
