/*
 * Routes typing and menu items to the text being edited. Both methods start from the selector's
 * text in edit; without one, Keyboard throws and OfferMenuItemToText answers false, which leaves
 * the item to the caller.
 */
#include "host/document/models.h"
#include "host/error.h"
#include "host/host.h"
#include "host/text/text_wrapper.h"
#include "host/viewer/environment.h"

namespace vexal::host {

using namespace Notifications::Tokens;

TextEditor& Host::Keyboard()
{
    const auto text = Query<IText2DModify>(selector.TextInEdit());
    const auto phrases = text ? GetObject<ITextWrapper>(*text, &IText2DModify::get_TextWrapper) : nullptr;
    auto* wrapper = dynamic_cast<TextWrapper*>(phrases.Get());
    if (!wrapper || !wrapper->Editing())
        throw Error("no text is being edited");
    return *wrapper->Editing();
}

bool Host::OfferMenuItemToText(std::string_view name)
{
    struct Item
    {
        std::string_view name;
        TextEditCommand command;
        const CommandToken* token; ///< null for the edit's own history, of which the menu knows nothing
    };
    static constexpr Item kItems[] = {
        {"delete", TextEditCommand_Delete, &kDELETE},   {"select-all", TextEditCommand_SelectAll, &kSELECTALL},
        {"copy", TextEditCommand_Copy, &kCOPYSELECTED}, {"cut", TextEditCommand_Cut, &kCUT},
        {"paste", TextEditCommand_Paste, &kPASTE},      {"undo", TextEditCommand_Undo, nullptr},
        {"redo", TextEditCommand_Redo, nullptr},
    };

    const auto* item = std::ranges::find(kItems, name, &Item::name);
    const auto text = selector.TextInEdit();
    if (!text || item == std::end(kItems))
        return false;

    // The toggle reports whether the edit took the command. For a disabled item OnCommand is not
    // called, so the toggle stays off and the error below follows, as it does when the edit
    // declines. Undo and redo have no token and skip the menu check.
    const auto handled = MakeObject<Toggle>();
    if (!item->token || workspace.MenuItems().IsItemEnabled(*item->token))
        ControlOf(*text)->OnCommand(0, item->command, 0, static_cast<IQzToggle*>(handled.Get()));
    if (!handled->Get())
        throw Error("the menu item " + Quoted(name) + " is disabled");
    return true;
}

} // namespace vexal::host
