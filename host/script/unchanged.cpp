#include "host/script/unchanged.h"

#include "host/document/models.h"
#include "host/error.h"
#include "host/viewer/workspace.h"

#include "interfaces/command_outcome.h"
#include "interfaces/command_refusal.h"
#include "platform/com/activation.h"

#include <algorithm>
#include <charconv>

namespace vexal::host {
namespace {

constexpr char kCheckList[] =
    "Check that each parameter has the type that docs/commands.md gives it (2.0, not 2, for a double), that the sheet "
    "and the markups that it names are there, and that a new markup's id is free";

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

const TypeName* NameOf(VARTYPE type)
{
    const auto* found = std::ranges::find(kTypeNames, type, &TypeName::type);
    return found == std::end(kTypeNames) ? nullptr : found;
}

/// "parameter 28 is an I4 where a BOOL (true) is wanted", for a parameter given in another type than the one read.
std::string Mistyped(IDataChangeCommand& command, ParamId id, VARTYPE wanted)
{
    Variant given;
    command.get_Param(id, given.Out());
    const TypeName* was = NameOf(given.vt);
    const TypeName* is = NameOf(wanted);
    if (!was || !is)
        return "parameter " + std::to_string(id) + " has another type than the one that it is read in";
    return "parameter " + std::to_string(id) + " is " + std::string(was->name) + " where " + std::string(is->name)
           + " (" + std::string(is->written) + ") is wanted";
}

/// The type that the command read a parameter in, where it was given in another.
std::optional<VARTYPE> WantedType(ICommandRefusal& refusal, ParamId param)
{
    ParamId id = 0;
    VARTYPE wanted = VT_EMPTY;
    for (LONG index = 0; refusal.GetMistypedParam(index, &id, &wanted) == S_OK; ++index)
        if (id == param)
            return wanted;
    return std::nullopt;
}

/// A parameter's value as a message shows it: a number as it is, a string quoted.
std::string ValueOf(IDataChangeCommand& command, ParamId id)
{
    Variant value;
    command.get_Param(id, value.Out());
    if (value.vt == VT_BSTR)
        return Quoted(TextOf(value.bstrVal));
    if (const auto number = NumberIn(value)) {
        char digits[32];
        const auto end = std::to_chars(std::begin(digits), std::end(digits), *number).ptr;
        return std::string(digits, end);
    }
    return "";
}

/// The cause that the library noted, in the host's words.
std::string Worded(IDataChangeCommand& command, ICommandRefusal& refusal, CommandCause cause, ParamId param,
                   const std::string& detail)
{
    const std::string parameter = "parameter " + std::to_string(param);
    const std::string value = ValueOf(command, param);
    switch (cause) {
    case CommandCause_MissingParam: return parameter + ", which it needs, is not given";
    case CommandCause_MistypedParam: return Mistyped(command, param, WantedType(refusal, param).value_or(VT_EMPTY));
    case CommandCause_NoPage:
        return parameter + " names no sheet" + (value.empty() ? "" : ": there is no sheet " + value);
    case CommandCause_NoMarkup: return parameter + " names no markup: the sheet has none with the id " + value;
    case CommandCause_IdTaken: return parameter + " gives the id " + value + ", which another markup has";
    case CommandCause_NoRecord: return parameter + " names the markup " + value + ", which has no record";
    case CommandCause_UnfitValue:
        return parameter + (detail.empty() ? " has a value that it does not take" : " must be " + detail);
    case CommandCause_UnfitPart:
        return parameter + (detail.empty() ? " names a markup that cannot take that role" : " names " + detail);
    case CommandCause_NothingToChange: return "there is nothing to change" + (detail.empty() ? "" : ": " + detail);
    case CommandCause_None: break;
    }
    return "of a cause numbered " + std::to_string(cause) + (detail.empty() ? "" : ": " + detail);
}

/// What the host sees that may have misled a command that noted no cause: the parameters given in another type.
std::string Seen(IDataChangeCommand& command, ICommandRefusal& refusal)
{
    std::vector<std::string> seen;
    ParamId id = 0;
    VARTYPE wanted = VT_EMPTY;
    for (LONG index = 0; refusal.GetMistypedParam(index, &id, &wanted) == S_OK; ++index)
        seen.push_back(Mistyped(command, id, wanted));
    if (seen.empty())
        return "";
    std::string words = seen.size() == 1 ? "One thing to check: " : "Things to check: ";
    for (std::size_t at = 0; at < seen.size(); ++at)
        words += (at == 0 ? "" : "; ") + seen[at];
    return words + ". ";
}

/// The parameter that names the page of commands of that ProgID: a new one, never run, is given each number as the
/// text of its page, and its affected page says which it reads. None for a command that names no page.
std::optional<ParamId> PageParamOf(StringView progId)
{
    // Beyond the ids that the library gives its parameters of pages.
    constexpr ParamId kHighestTried = 199;
    const auto probe = Create<IDataChangeCommand>(progId);
    for (ParamId id = 1; probe && id <= kHighestTried; ++id)
        probe->put_Param(id, Variant(ToString(id)));
    Variant pages;
    if (!probe || Failed(probe->get_AffectedPages(pages.Out())) || pages.vt != VT_BSTR)
        return std::nullopt;
    ParamId id = 0;
    const std::string digits = ToUtf8(TextOf(pages.bstrVal));
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(id) : std::nullopt;
}

bool IsListed(Workspace& workspace, IDrawObject2D3& markup)
{
    if (GetObject<IUnknown>(markup, &IDrawObject2D::get_Parent))
        return true;
    for (const auto& sheet : workspace.Open().sheets)
        for (const auto& listed : sheet->Markups())
            if (IsSameObject(listed, &markup))
                return true;
    return false;
}

} // namespace

std::string WhyUnlisted(Workspace& workspace, IDataChangeCommand& command, StringView progId)
{
    // A markup made on a sheet is listed there; only one made on the empty page, or on no page at all, is not.
    Variant pages;
    command.get_AffectedPages(pages.Out());
    if (pages.vt == VT_BSTR && workspace.Find(TextOf(pages.bstrVal)))
        return "";
    const auto refusal = Query<ICommandRefusal>(&command);
    Page& page = workspace.Current().Models();
    Variant given;
    VARIANT_BOOL isNew = VARIANT_FALSE;
    for (LONG index = 0; refusal && refusal->GetNamedMarkup(index, given.Out(), &isNew) == S_OK; ++index) {
        const auto id = isNew != VARIANT_FALSE ? page.ResolveId(given) : std::nullopt;
        const auto markup = id ? Query<IDrawObject2D3>(page.GetItemModel(*id)) : nullptr;
        if (!markup || IsListed(workspace, *markup))
            continue;
        const auto param = PageParamOf(progId);
        const std::string named = param ? "parameter " + std::to_string(*param) : "the parameter of its sheet";
        const auto wanted = param ? WantedType(*refusal, *param) : std::nullopt;
        Variant value;
        const bool isGiven = param && Succeeded(command.get_Param(*param, value.Out()));
        const std::string why = wanted    ? Mistyped(command, *param, *wanted)
                                : isGiven ? named + " is empty"
                                          : named + " is not given";
        return "the markup " + std::to_string(*id) + " on no sheet, where it is neither listed nor saved: " + why
               + ", so it names no sheet";
    }
    return "";
}

bool MadeNothing(IDataChangeCommand& command)
{
    const auto outcome = Query<ICommandOutcome>(&command);
    return outcome && GetValue(command, &IDataChangeCommand::get_Chatter) == VARIANT_FALSE
           && GetValue(*outcome, &ICommandOutcome::get_HasActed) == VARIANT_FALSE;
}

std::string WhyUnchanged(IDataChangeCommand& command, const std::string& name)
{
    if (const auto cause = CauseOfNothing(command))
        return name + " changed nothing: " + *cause;
    const auto refusal = Query<ICommandRefusal>(&command);
    return name + " changed nothing. " + (refusal ? Seen(command, *refusal) : "") + kCheckList;
}

std::optional<std::string> CauseOfNothing(IDataChangeCommand& command)
{
    const auto refusal = Query<ICommandRefusal>(&command);
    CommandCause cause = CommandCause_None;
    ParamId param = 0;
    Bstr detail;
    if (!refusal || refusal->GetCause(&cause, &param, detail.Out()) != S_OK || cause == CommandCause_None)
        return std::nullopt;
    return Worded(command, *refusal, cause, param, Shown(ToUtf8(detail.View())));
}

} // namespace vexal::host
