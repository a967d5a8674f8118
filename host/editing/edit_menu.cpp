#include "framework/format/format_tools.h"
#include "host/commands/command_group.h"
#include "host/document/models.h"
#include "host/editing/commands.h"
#include "host/editing/lock_command.h"
#include "host/error.h"
#include "host/files/loader.h"
#include "host/files/saver.h"
#include "host/host.h"
#include "host/script/property_names.h"
#include "interfaces/classes.h"
#include "interfaces/format_tool_needs.h"

namespace vexal::host {
namespace {

using namespace Notifications::Tokens;

bool Allows(IDrawObjectControl2D2& control, HRESULT (IDrawObjectControl2D2::*right)(VARIANT_BOOL*))
{
    return GetValue(control, right) != VARIANT_FALSE;
}

/// Why a format tool left a markup as it was, from what says least to what says most of how to make one it works on.
enum class Refusal
{
    None,
    Locked,
    LeftOut, ///< no markup of its kind and shape takes the tool
    Needs,   ///< one of its kind and shape takes it when created with the properties that the library names
};

struct ToolRefusal
{
    Refusal refusal = Refusal::None;
    std::string needs{}; ///< for `Needs`, the create command's parameters that it takes, as a script writes them
};

/// "FillColor=VALUE NoBorder=false": what the library says a markup of that kind and shape is to be created with.
std::string NeedsOf(IFormatToolNeeds& markup, FormatPropertyType tool)
{
    std::string needs;
    FormatPropertyType property = FormatProperty_None;
    Variant value;
    for (LONG index = 0; markup.GetToolNeed(tool, index, &property, value.Out()) == S_OK; ++index) {
        const std::string written = value.vt == VT_BOOL ? (value.boolVal != VARIANT_FALSE ? "true" : "false") : "VALUE";
        needs += (needs.empty() ? "" : " ") + std::string(NameOf(property)) + "=" + written;
    }
    return needs;
}

ToolRefusal RefusalOf(IDrawObjectControl2D2& control, IDrawObject2D& markup, FormatPropertyType type)
{
    if (!Allows(control, &IDrawObjectControl2D2::getHaveEditRights))
        return {Refusal::Locked};
    VARIANT_BOOL offered = VARIANT_FALSE;
    markup.IsFormatPropertyEnabled(type, &offered);
    if (FindProperty(FormatOf(markup), type) && offered != VARIANT_FALSE)
        return {};
    const auto needs = Query<IFormatToolNeeds>(&markup);
    VARIANT_BOOL takes = VARIANT_FALSE;
    if (!needs || Failed(needs->TakesTool(type, &takes)) || takes == VARIANT_FALSE)
        return {Refusal::LeftOut};
    return {Refusal::Needs, NeedsOf(*needs, type)};
}

/// What the tool makes of a property that the markup offers and holds.
std::unique_ptr<FormatProperty> ChangedProperty(IDrawObject2D& markup, int commandId, std::intptr_t value, Menu& menu)
{
    const FormatPropertyType type = PropertyOfUiCommand(commandId);
    // A tool edits its set in place, and the markup's own may only change through a command.
    const auto copy = FormatOf(markup).Clone();
    copy->OnUiCommand(0, commandId, value, 0, menu);
    return FindProperty(*copy, type)->Clone();
}

/// Why none of the selection took the tool, from the refusal that says most: a markup that could take it, made
/// otherwise, says more than one that is locked.
std::string Unchanged(const ToolRefusal& refusal, FormatPropertyType type)
{
    const std::string name(NameOf(type));
    switch (refusal.refusal) {
    case Refusal::Locked: return "the selected markup is locked: \"menu lock\" unlocks it";
    case Refusal::LeftOut:
        return "no selected markup takes " + name + ": the format tools leave it out for a markup of that kind and "
               + "shape";
    case Refusal::Needs:
        return "no selected markup takes " + name + ": a markup keeps only the format properties that it was "
               + "created with, and one of that kind and shape takes the tool when it is created with " + refusal.needs
               + " among the create command's parameters";
    case Refusal::None: break;
    }
    return "nothing is selected";
}

bool IsOfCharacters(FormatPropertyType type)
{
    return type <= FormatProperty_TextColor && type != FormatProperty_TextAlignment;
}

} // namespace

void Host::ChooseMenuItem(std::string_view name)
{
    struct Item
    {
        std::string_view name;
        const CommandToken& token;
        void (Host::*action)();
    };
    static constexpr Item kItems[] = {
        {"delete", kDELETE, &Host::Delete},
        {"select-all", kSELECTALL, &Host::SelectAll},
        {"copy", kCOPYSELECTED, &Host::Copy},
        {"cut", kCUT, &Host::Cut},
        {"paste", kPASTE, &Host::Paste},
        {"undo", kUNDO, &Host::UndoOne},
        {"redo", kREDO, &Host::RedoOne},
        {"lock", kLOCK, &Host::ToggleLock},
        {"add-leader", kSHAPETOOLS_ADD_LEADER, &Host::AddLeader},
        {"remove-leader", kSHAPETOOLS_REMOVE_LEADER, &Host::RemoveLeader},
    };

    const auto* item = std::ranges::find(kItems, name, &Item::name);
    if (item == std::end(kItems))
        throw Error((name.empty() ? "the line ends too early" : "the menu has no item " + Quoted(name))
                    + ": menu takes " + NamesIn(kItems, &Item::name));
    if (OfferMenuItemToText(name))
        return;
    selector.Settle();
    if (!workspace.MenuItems().IsItemEnabled(item->token))
        throw Error("the menu item " + Quoted(name) + " is disabled");
    sent_.clear();
    isNotingSent_ = true;
    const auto noted = std::unique_ptr<bool, void (*)(bool*)>(&isNotingSent_, [](bool* noting) { *noting = false; });
    (this->*item->action)();
    selector.Refresh();
}

std::vector<ComPtr<IDataChangeCommand>> Host::TakeMenuCommands()
{
    std::vector<ComPtr<IDataChangeCommand>> commands;
    for (const auto& sent : std::exchange(sent_, {}))
        std::ranges::move(CommandGroup::CommandsIn(sent), std::back_inserter(commands));
    return commands;
}

/// A selection with locked and unlocked markups enables the item, and only the unlocked ones go.
void Host::Delete()
{
    const auto step = NewGroup();
    const auto selected = selector.Markups();
    for (const auto& control : std::vector(selected.rbegin(), selected.rend()))
        if (Allows(*control, &IDrawObjectControl2D2::getHaveDeleteRights))
            step->Append(NewCommand(classes::DeleteDrawObjectCmd, {{Cmd_Param_ID, IdOf(*ModelOf(*control))},
                                                                   {Cmd_Param_Page, workspace.Current().Name()}})
                             .Get());
    selector.Clear();
    Transmit(step);
}

void Host::Copy()
{
    clipboard_.clear();
    for (const auto& control : selector.Markups())
        clipboard_.push_back(MarkupXml(workspace.Current(), *ModelOf(*control)));
    workspace.hasMarkupsToPaste = !clipboard_.empty();
}

void Host::Cut()
{
    Copy();
    Delete();
}

void Host::Paste()
{
    Page& page = workspace.Current().Models();
    const auto step = NewGroup();
    std::vector<MarkupId> ids;
    for (const std::string& element : clipboard_)
        step->Append(CopyCommand(workspace, element, ids.emplace_back(page.NewId())).Get());
    selector.Clear();
    Transmit(step);

    std::vector<ComPtr<IDrawObject2D3>> copies;
    for (const MarkupId id : ids)
        if (auto copy = Query<IDrawObject2D3>(page.GetItemModel(id)))
            copies.push_back(std::move(copy));
    selector.Select(copies);
}

/// Unlocks a selection that is wholly locked, and else locks it.
void Host::ToggleLock()
{
    const bool unlocks = workspace.MenuItems().Items().at(&kLOCK).checked;
    const auto step = NewGroup();
    for (const auto& control : selector.Markups())
        if (GetValue(*control, &IDrawObjectControl2D3::get_Lock) == (unlocks ? Lock_Locked : Lock_Unlocked))
            step->Append(MakeObject<LockCommand>(workspace.Current(), workspace, IdOf(*ModelOf(*control)),
                                                 unlocks ? Lock_Unlocked : Lock_Locked)
                             .Get());
    Transmit(step);
}

void Host::Format(int commandId, std::intptr_t value)
{
    const FormatPropertyType type = PropertyOfUiCommand(commandId);
    if (type == FormatProperty_None)
        throw Error(std::to_string(commandId) + " is not a command of the format tools");

    const auto step = NewGroup();
    ToolRefusal furthest;
    for (const auto& control : selector.Markups()) {
        const auto markup = ModelOf(*control);
        if (ToolRefusal refusal = RefusalOf(*control, *markup, type); refusal.refusal != Refusal::None) {
            if (refusal.refusal > furthest.refusal)
                furthest = std::move(refusal);
            continue;
        }
        const auto property = ChangedProperty(*markup, commandId, value, workspace.MenuItems());
        VARIANT_BOOL takenByTextEdit = VARIANT_FALSE;
        markup->FormatPropertyChanging(Variant::ByRef<FormatProperty>(property.get()), &takenByTextEdit);
        if (takenByTextEdit != VARIANT_FALSE && IsOfCharacters(type))
            return;
        step->Append(NewCommand(classes::FormatPropertyChangeCmd, {{Cmd_Param_ID, IdOf(*markup)},
                                                                   {Cmd_Param_Page, workspace.Current().Name()},
                                                                   {type, GetText(*property, &FormatProperty::ToText)}})
                         .Get());
    }
    if (GetValue(*step, &IDataChangeCommandGroup::get_Count) == 0)
        throw Error(Unchanged(furthest, type));
    // An edit goes on under a new alignment or frame, which its commit knows nothing of.
    if (selector.TextInEdit())
        workspace.GetTransmitter()->Transmit(step.Get());
    else
        Transmit(step);
}

} // namespace vexal::host
