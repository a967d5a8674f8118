#pragma once

#include "interfaces/control.h"

namespace vexal {

struct IVexalDisplayCanvasCOM;

/// A snapshot of some controls, counted from 0.
struct IControlCollection2 : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{62D9F3B8-0E47-4C1A-A5B6-89C2E70D4F13}");

    /// The controls that it holds.
    virtual HRESULT get_Count(LONG* count) = 0;
    virtual HRESULT get_Item(LONG index, IUnknown** control) = 0;
    /// Appends a control.
    virtual HRESULT Add(IUnknown* control) = 0;
};

/// The controls of what is selected on one sheet, on a stack of levels: markups, a callout's part, a grip.
struct ISelectionSet2 : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{AF35C87E-B219-46D0-93F4-5E6A1D08C7B2}");

    /// A deeper control starts a new level, and a shallower one a new selection. Nothing is drawn yet.
    virtual HRESULT Add(IUnknown* control) = 0;
    /// Takes a control, or one with the same parent, out of the deepest level.
    virtual HRESULT Remove(IUnknown* control) = 0;
    /// Deselects everything but a callout whose text was being edited.
    virtual HRESULT RemoveAll(VARIANT_BOOL notify) = 0;
    /// The controls of every level, and of the deepest; E_FAIL without a level.
    virtual HRESULT get_All(IControlCollection2** controls) = 0;
    virtual HRESULT get_AllTopLevel(IControlCollection2** controls) = 0;
    /// The deepest level.
    virtual HRESULT get_CurrentLevel(SELECTION_LEVEL* level) = 0;
    /// Looks on every level for the control, or one with the same parent, and hands out what it finds.
    virtual HRESULT IsControlSelected(IUnknown* control, VARIANT_BOOL* isSelected, IUnknown** existingControl) = 0;
    /// Draws the grips of the deepest level. It also refreshes the menu, and announces the selection, when asked to.
    virtual HRESULT UpdateDisplay(IVexalDisplayCanvasCOM* canvas, VARIANT_BOOL forceRedraw,
                                  VARIANT_BOOL fireMarkupChangeEvents) = 0;
    /// Whether the lowest level holds nothing.
    virtual HRESULT get_IsEmpty(VARIANT_BOOL* isEmpty) = 0;
    /// The controls of one level; E_FAIL when there is no such level.
    virtual HRESULT get_AllAtLevel(SELECTION_LEVEL level, IControlCollection2** controls) = 0;
    /// Deselects everything and stops listening to the viewer.
    virtual HRESULT Close() = 0;
    /// The object of the published sheet that is selected with the markups.
    virtual HRESULT get_ObjectNode(IUnknown** node) = 0;
    virtual HRESULT put_ObjectNode(IUnknown* node) = 0;
};

/// How the viewer sets a selection set up.
struct ISelectionSetPriv2 : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{1C84E6A9-53FD-4B72-8A0E-F79B24D6C351}");

    /// Does nothing.
    virtual HRESULT Dump(int level) = 0;
    /// Binds the set to a `QzVexalSection` and the `Editor`, both VT_BYREF.
    virtual HRESULT put_QzSection(VARIANT section, VARIANT editor) = 0;
    /// Starts listening to the viewer's messages.
    virtual HRESULT Loaded() = 0;
};

/// The controls in a collection; none for null.
inline std::vector<ComPtr<IDrawObjectControl2D>> ControlsIn(IControlCollection2* collection)
{
    std::vector<ComPtr<IDrawObjectControl2D>> controls;
    ComPtr<IUnknown> item;
    for (LONG i = 0; collection && Succeeded(collection->get_Item(i, item.Out())); ++i)
        controls.push_back(Query<IDrawObjectControl2D>(item));
    return controls;
}

} // namespace vexal
