#pragma once

#include "host/editing/selector.h"

namespace vexal::host {

class TextEditor;

/// The reference viewer: what a reviewer can do, each action leaving selection, grips and menu up to date.
/// An action that cannot be done throws an `Error`.
class Host
{
public:
    Host();

    /// Adds the sheet if it is new.
    void ShowSheet(StringView name, std::optional<Point> size = std::nullopt);
    void Load(const std::string& path);
    void Save(const std::string& path);
    /// Registers the stamp stream in that file as a resource of the document.
    void AddStamp(StringView id, const std::string& path);

    /// Runs a command as one step of the history.
    void Transmit(const ComPtr<IDataChangeCommand>& command);
    void Undo(std::size_t steps = 1);
    void Redo(std::size_t steps = 1);

    /// The edit menu's item of that name, such as "select-all". A text that is being edited gets it first. An unknown
    /// name, or none, is an error that lists the items.
    void ChooseMenuItem(std::string_view name);
    /// The commands that the last menu item sent, each of a group by itself, for the caller to see if they acted.
    std::vector<ComPtr<IDataChangeCommand>> TakeMenuCommands();
    /// A format tool's command, as one step. `value` is as `OnUiCommand` takes it.
    void Format(int commandId, std::intptr_t value);
    /// The editor of the text that is being edited.
    TextEditor& Keyboard();
    /// Makes a change that markups read when they are drawn, such as a unit or a scale, and draws them again.
    void Restyle(const std::function<void()>& change);

private:
    struct Registration
    {
        Registration();
    } registration_;

public:
    Workspace workspace;
    Selector selector{workspace};

private:
    void Walk(std::size_t steps, std::size_t available, HRESULT (Receiver::*step)());

    /// False when no text is being edited, or the item is none for a text.
    bool OfferMenuItemToText(std::string_view name);
    void Delete();
    void SelectAll() { selector.Select(workspace.Current().Markups()); }
    void Copy();
    void Cut();
    void Paste();
    void ToggleLock();
    void AddLeader();
    void RemoveLeader();
    void UndoOne() { Undo(); }
    void RedoOne() { Redo(); }

    /// The elements of the copied markups, which outlast the markups themselves.
    std::vector<std::string> clipboard_;
    /// What `Transmit` sent for the last menu item that was chosen.
    std::vector<ComPtr<IDataChangeCommand>> sent_;
    bool isNotingSent_ = false;
};

} // namespace vexal::host
