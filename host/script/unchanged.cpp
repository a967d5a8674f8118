#include "host/script/unchanged.h"

#include "host/document/models.h"
#include "host/error.h"

#include "interfaces/angle.h"
#include "interfaces/command_outcome.h"
#include "interfaces/command_refusal.h"
#include "interfaces/custom_stamp.h"
#include "interfaces/ellipse.h"
#include "interfaces/shape.h"

#include <algorithm>
#include <span>
#include <utility>

namespace vexal::host {
namespace {

constexpr char kCheckList[] =
    "Check that each parameter has the type that docs/commands.md gives it (2.0, not 2, for a double), that the sheet "
    "and the markups that it names are there, and that a new markup's id is free";
/// What else keeps a command from acting, which the host does not see.
constexpr std::pair<std::string_view, std::string_view> kHiddenCauses[] = {
    {"RemoveLeaderCmd", ". A leader is taken away only where its undo can draw it again: from two points of 26 at "
                        "the least, on a level that a leader can be drawn on"},
    {"UpdateMetaDataCmd", ". Its field 100 is one of Author, Label, Modified, Name, Notes, Status, _Version and _view"},
};
constexpr char kUnfitParts[] = ". A callout takes no ellipse, stamp or angle as a part, nor a callout or a part of one";

/// How docs/commands.md names each type that a command reads, and how a script writes a value of it.
struct TypeName
{
    VARTYPE type;
    std::string_view name;
    std::string_view written;
};
constexpr TypeName kTypeNames[] = {
    {VT_I4, "an I4", "1"},
    {VT_I2, "an I2", "1s"},
    {VT_R8, "an R8", "2.0"},
    {VT_BOOL, "a BOOL", "true"},
    {VT_BSTR, "a BSTR", "\"A1\""},
    {VT_UI4, "a UI4", "0xff0000ff"},
    {VT_SAFEARRAY, "an array of points", "[0 0 1 1]"},
};

std::string_view HiddenCauseOf(std::string_view command)
{
    const auto* found =
        std::ranges::find(kHiddenCauses, command, &std::pair<std::string_view, std::string_view>::first);
    return found == std::end(kHiddenCauses) ? "" : found->second;
}

const TypeName* NameOf(VARTYPE type)
{
    const auto* found = std::ranges::find(kTypeNames, type, &TypeName::type);
    return found == std::end(kTypeNames) ? nullptr : found;
}

void AddMistypedParams(IDataChangeCommand& command, ICommandRefusal& outcome, std::vector<std::string>& causes)
{
    ParamId id = 0;
    VARTYPE wanted = VT_EMPTY;
    for (LONG index = 0; outcome.GetMistypedParam(index, &id, &wanted) == S_OK; ++index) {
        Variant given;
        command.get_Param(id, given.Out());
        const TypeName* was = NameOf(given.vt);
        const TypeName* is = NameOf(wanted);
        if (was && is)
            causes.push_back("parameter " + std::to_string(id) + " is " + std::string(was->name) + " where "
                             + std::string(is->name) + " (" + std::string(is->written) + ") is wanted");
    }
}

/// The sheet that the command works on: its own, or else the one shown. Null, with the cause, for one not there.
Sheet* SheetOf(Workspace& workspace, IDataChangeCommand& command, std::vector<std::string>& causes)
{
    Variant pages;
    command.get_AffectedPages(pages.Out());
    if (pages.vt != VT_BSTR || TextOf(pages.bstrVal).empty())
        return &workspace.Current();
    Sheet* sheet = workspace.Find(TextOf(pages.bstrVal));
    if (!sheet)
        causes.push_back("the sheet " + Quoted(TextOf(pages.bstrVal)) + " is not there");
    return sheet;
}

/// What a callout cannot take as a part, which the markup is; empty where it can.
std::string_view UnfitPart(IDrawObject2D& markup)
{
    if (Query<IEllipse2D>(&markup))
        return "an ellipse";
    if (Query<ICustomStamp2>(&markup))
        return "a stamp";
    if (Query<IMeasureAngleData2D>(&markup))
        return "an angle";
    if (Query<IShape2D>(&markup))
        return "a callout";
    return GetObject<IUnknown>(markup, &IDrawObject2D::get_Parent) ? "a part of a callout" : "";
}

/// Adds the causes that the markups named by the command give, and answers whether a part that a callout was given
/// is one that it cannot take.
bool AddNamedMarkups(Sheet& sheet, ICommandRefusal& outcome, bool namesParts, std::vector<std::string>& causes)
{
    bool hasUnfitPart = false;
    Variant given;
    VARIANT_BOOL isNew = VARIANT_FALSE;
    for (LONG index = 0; outcome.GetNamedMarkup(index, given.Out(), &isNew) == S_OK; ++index) {
        const auto id = sheet.Models().ResolveId(given);
        if (!id)
            continue;
        const auto model = Query<IDrawObject2D>(sheet.Models().GetItemModel(*id));
        const std::string number = std::to_string(*id);
        if (isNew != VARIANT_FALSE && model)
            causes.push_back("the id " + number + " is taken");
        else if (isNew == VARIANT_FALSE && !model)
            causes.push_back("no markup has the id " + number);
        else if (const std::string_view unfit = model && namesParts ? UnfitPart(*model) : ""; !unfit.empty()) {
            causes.push_back("the markup " + number + " is " + std::string(unfit));
            hasUnfitPart = true;
        }
    }
    return hasUnfitPart;
}

} // namespace

std::string WhyUnchanged(Workspace& workspace, IDataChangeCommand& command, const std::string& name)
{
    std::vector<std::string> causes;
    bool hasUnfitPart = false;
    if (const auto outcome = Query<ICommandRefusal>(&command)) {
        AddMistypedParams(command, *outcome, causes);
        if (Sheet* sheet = SheetOf(workspace, command, causes))
            hasUnfitPart = AddNamedMarkups(*sheet, *outcome, name == "CreateShapeCmd", causes);
    }
    if (causes.empty())
        return name + " changed nothing. " + kCheckList + std::string(HiddenCauseOf(name));

    std::string why = name + " changed nothing: " + causes.front();
    for (const std::string& cause : std::span(causes).subspan(1))
        why += "; " + cause;
    return why + (hasUnfitPart ? kUnfitParts : "");
}

} // namespace vexal::host
