/*
 * Lays out a sheet full of markups that comes out alike on each run, so that benchmarks can
 * compare times. The constructor works out the command parameters of each markup once, plays them
 * into a host of its own and saves that host's document to a temporary file. The file and a later
 * CreateIn therefore come from one list, and loading and creating can be measured on the same
 * content. Points on the outlines are recorded along the way, for OutlinePoint to hand out without
 * searching. ExpectMarkups stands apart and checks a host after the work.
 */
#include "crowded_sheet.h"

#include "framework/format/change_text.h"
#include "host/editing/commands.h"
#include "host/error.h"
#include "interfaces/classes.h"
#include "interfaces/command_params.h"
#include "interfaces/markup_types.h"
#include "interfaces/polyline.h"
#include "interfaces/rectangle.h"
#include "platform/com/safe_array.h"

#include <filesystem>
#include <map>
#include <random>
#include <unistd.h>

namespace vexal::bench {
namespace {

using ParamList = std::vector<std::pair<ParamId, Variant>>;

// CreateIn shows the sheet under this name and each command gives it as its page, so the two must
// agree.
constexpr StringView kSheetName = u"A1";
constexpr Point kMarkupSize{1, 0.75};
/// Each markup lies somewhere in a square of its own, this many inches wide, and may reach into its neighbours'.
constexpr double kPitch = 1.25;

ParamList BoxParams(Point corner, MarkupId id)
{
    const Point opposite = corner + kMarkupSize;
    return {{Cmd_Param_ID, id},         {Cmd_Param_Page, kSheetName}, {Cmd_Param_OverlayLevel, kMarkupOverlay},
            {Cmd_Param_X1, corner.x},   {Cmd_Param_Y1, corner.y},     {Cmd_Param_X2, opposite.x},
            {Cmd_Param_Y2, opposite.y}, {Cmd_Param_Rotation, 0.0}};
}

ParamList WaveParams(Point corner, MarkupId id)
{
    constexpr int kPoints = 20;
    std::vector<double> numbers;
    for (int i = 0; i < kPoints; ++i) {
        // Dividing by kPoints - 1 puts the last point on the right edge: i = 19 gives corner.x +
        // 1.
        numbers.push_back(corner.x + kMarkupSize.x * i / (kPoints - 1));
        // The sine is scaled from -1..1 to 0..1, so the wave stays within the markup's height. At
        // i = 0 it gives corner.y + 0.375, the middle of the left side, which MarkupAt relies on
        // for its outline point.
        numbers.push_back(corner.y + kMarkupSize.y * (1 + std::sin(i)) / 2);
    }
    return {{PolylineCmd_Param_ID, id},
            {PolylineCmd_Param_Page, kSheetName},
            {PolylineCmd_Param_OverlayLevel, kMarkupOverlay},
            {PolylineCmd_Param_Points, ArrayVariant(SAFEARRAY(std::move(numbers)))}};
}

void AddFormat(ParamList& params)
{
    const std::pair<FormatPropertyType, Variant> format[] = {{FormatProperty_LineColor, ULONG{0xD02020FF}},
                                                             {FormatProperty_LineWeight, 1.5},
                                                             {FormatProperty_LinePattern, LONG{LinePattern_Solid}},
                                                             {FormatProperty_NoFill, Variant::Bool(true)}};
    // A format property goes in under its own type as the parameter's id, with its value turned
    // into change text.
    for (const auto& [type, value] : format)
        params.emplace_back(type, ToChangeText({value}).value());
}

} // namespace

const CrowdedSheet& CrowdedSheet::Of(int count)
{
    static std::map<int, CrowdedSheet> sheets;
    // The sheet is built in place, as it can be neither copied nor moved, and a known count builds
    // nothing. Nodes of a map stay put, so references handed out earlier outlast later insertions.
    return sheets.try_emplace(count, count).first->second;
}

CrowdedSheet::CrowdedSheet(int count)
    : file_(std::filesystem::temp_directory_path()
            / ("vexal-bench-" + std::to_string(getpid()) + "-" + std::to_string(count) + ".xml"))
{
    // Rounded up, so that columns times columns squares hold all the markups: 10,000 take 100
    // columns, 10,001 take 101.
    const auto columns = static_cast<int>(std::ceil(std::sqrt(count)));
    // The spare column is room for markups that reach out of the last square. With 100 columns a
    // corner lies below 125, its markup ends below 126, and the side is 126.25.
    side_ = (columns + 1) * kPitch;
    // The fixed seed gives a count the same layout on each run.
    std::minstd_rand random(1);
    std::uniform_real_distribution<double> inSquare(0, 1);
    for (int i = 0; i < count; ++i) {
        const auto [row, column] = std::div(i, columns);
        // Ids start at 1, one above the index.
        markups_.push_back(MarkupAt(Point{column + inSquare(random), row + inSquare(random)} * kPitch, i + 1));
    }

    host::Host host;
    CreateIn(host);
    host.Save(file_);
}

CrowdedSheet::~CrowdedSheet()
{
    std::remove(file_.c_str());
}

CrowdedSheet::Markup CrowdedSheet::MarkupAt(Point corner, MarkupId id)
{
    using namespace markup_type;
    constexpr std::pair<StringView, StringView> kKinds[] = {{kRectangle, classes::CreateRectangleCmd.progId},
                                                            {kEllipse, classes::CreateEllipse2DCmd.progId},
                                                            {kPolyline, classes::CreatePolyline2DCmd.progId},
                                                            {kRectangleCloud, classes::CreateRectangleCmd.progId}};
    // The kinds take turns by id: 1 is an ellipse, 2 a polyline, 3 a cloud, 4 a rectangle. Their
    // numbers are equal when the count is a multiple of four.
    const auto& [type, progId] = kKinds[id % std::size(kKinds)];

    ParamList params = type == kPolyline ? WaveParams(corner, id) : BoxParams(corner, id);
    params.emplace_back(Cmd_Param_MarkupType, type);
    params.emplace_back(Cmd_Param_Label, u"Remark " + ToString(id));
    if (type == kRectangleCloud)
        params.emplace_back(RectangleCmd_Param_Cloud, 1);
    AddFormat(params);
    // A cloud bulges beyond its corners; the other kinds pass through the middle of their left side.
    const Point onOutline = type == kRectangleCloud ? Point{-0.05, -0.05} : Point{0, kMarkupSize.y / 2};
    return {progId, std::move(params), corner + onOutline};
}

void CrowdedSheet::CreateIn(host::Host& host) const
{
    host.ShowSheet(kSheetName, Point{side_, side_});
    for (const Markup& markup : markups_)
        host.Transmit(host::NewCommand(markup.progId, markup.params));
}

Point CrowdedSheet::OutlinePoint(std::size_t turn) const
{
    // A prime stride shares no factor with the number of markups unless that is a multiple of
    // 7919, so each index comes up once before one repeats. Of 10,000 markups, turns 0, 1 and 2
    // give 0, 7919 and 5838. The sheet must have at least one markup, or the remainder has no
    // divisor.
    constexpr std::size_t kPrimeStride = 7919;
    return markups_[turn * kPrimeStride % markups_.size()].onOutline;
}

void ExpectMarkups(host::Host& host, std::int64_t count)
{
    host::Sheet& sheet = host.workspace.Current();
    if (sheet.GetMarkupCollection()->Count() != count
        || std::ssize(sheet.Scene().GetOverlay(kMarkupOverlay)->AllSegments()) != count)
        throw host::Error("the sheet does not have " + std::to_string(count) + " drawn markups");
}

} // namespace vexal::bench
