#pragma once

#include "host/viewer/workspace.h"
#include "interfaces/hit_tester.h"

namespace vexal::host {

/// The tool with which the reviewer picks markups and drags them or their grips. Positions are page inches.
class Selector
{
public:
    using Control = ComPtr<IDrawObjectControl2D3>;

    explicit Selector(Workspace& workspace);

    /// With Shift these add to the selection.
    void Click(Point at);
    void Window(Point corner, Point opposite);
    void DoubleClick(Point at);
    /// Adds those markups of the shown sheet, through the message by which a list of markups would.
    void Select(const std::vector<ComPtr<IDrawObject2D3>>& markups);
    void Clear();

    /// A drag of the grip there, else of what is selected.
    void ButtonDown(Point at);
    void Move(Point to);
    void ButtonUp(Point at);

    /// Ends a drag or a text edit that is under way, as the reviewer's next action must.
    void Settle();
    /// Drops what a command has taken away from the selection, and shows the rest with its grips and menu states.
    void Refresh();

    /// The controls of the selected markups, and those of the deepest level.
    std::vector<Control> Markups() const;
    std::vector<Control> Deepest() const;
    /// The selected text, or text of the selected callout, that is being edited; else null.
    ComPtr<IDrawObject2D3> TextInEdit() const;

private:
    ISelectionSet2& Set() const { return workspace_.Current().Selection(); }
    Variant Canvas() const;
    DevicePoint PixelAt(Point at) const { return workspace_.Current().Scene().viewport.ToDevice(at); }
    ComPtr<ISelectionID2> HitMarkup(Point at) const;
    Control GripAt(Point at) const;

    void Add(const ComPtr<IDrawObject2D>& model);
    void Prepare(IDrawObjectControl2D& control);
    void Redisplay(bool withMenu);
    void ShowAsSelected();

    Workspace& workspace_;
    ComPtr<IGraphicalHitTester2> hitTester_;
    /// Who gets the mouse while the button is down.
    std::vector<Control> dragged_;
    Control grip_;
    Point pointer_;
};

} // namespace vexal::host
