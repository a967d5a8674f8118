#pragma once

#include "platform/com/variant.h"

namespace vexal {

// The interfaces of the context object that a command gets in Execute, Undo and Redo.

/// Marks a context that leads to an editor; it answers `IPageResolver` in turn.
struct ICommandContextSource : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{2B8F6A14-97D3-4C0E-A561-7F3C9E20D4B8}");
};

struct IPageResolver : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{E4A1C937-05BD-4E62-8C7A-D19B63F8025E}");

    /// Shows a view: queues it to be drawn when the running step is over.
    virtual HRESULT AddView(IUnknown* view) = 0;
    /// Hides a view at once. It keeps its segment index, and so its place in the drawing order.
    virtual HRESULT RemoveView(IUnknown* view) = 0;
    /// The `Editor`, as VT_BYREF.
    virtual HRESULT GetHostObject(VARIANT* editor) = 0;
};

/// What the reviewer is looking at, as two texts that only the viewer reads.
struct ICommandViewState : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{AF636030-EE31-4F30-B6CA-411298511A2B}");

    virtual HRESULT GetViewState(BSTR* first, BSTR* second) = 0;
    virtual HRESULT SetViewState(BSTR first, BSTR second) = 0;
};

struct IUpdateSuppression : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{6BA88B84-FA52-40DB-9658-C7404916ED3F}");

    /// Marks the review data as changed, and tells those who show it.
    virtual HRESULT SetModified(VARIANT_BOOL modified) = 0;
    virtual HRESULT NotifyModified() = 0;
    /// Spares the display its update after the running step.
    virtual HRESULT SuppressUpdate(VARIANT_BOOL suppress) = 0;
};

} // namespace vexal
