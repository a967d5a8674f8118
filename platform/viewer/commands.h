#pragma once

#include "platform/com/com_ptr.h"
#include "platform/com/variant.h"

namespace vexal {

using ParamId = ULONG;

/// One undoable change. Its maker sets numbered parameters and hands it to a transmitter.
struct IDataChangeCommand : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{BCA746D5-80A9-404F-BAB4-19870A00DCCA}");

    /// Makes the change. With incomplete parameters nothing happens, and the answer is S_OK all the same.
    virtual HRESULT Execute(IUnknown* context) = 0;
    virtual HRESULT Undo(IUnknown* context) = 0;
    virtual HRESULT Redo(IUnknown* context) = 0;
    /// Remembers what the reviewer is looking at, and brings it back.
    virtual HRESULT CaptureViewState(IUnknown* context) = 0;
    virtual HRESULT RestoreViewState(IUnknown* context) = 0;
    /// A copy of a parameter; E_FAIL when it was never set.
    virtual HRESULT get_Param(ParamId id, VARIANT* value) = 0;
    /// Keeps a deep copy of `value`.
    virtual HRESULT put_Param(ParamId id, VARIANT value) = 0;
    /// Whether the command is no undo step by itself.
    virtual HRESULT get_Chatter(VARIANT_BOOL* chatter) = 0;
    /// Whether the command empties the undo history.
    virtual HRESULT get_UndoKiller(VARIANT_BOOL* undoKiller) = 0;
    /// The descriptor of the page that changes, as VT_BSTR; untouched when the command names none.
    virtual HRESULT get_AffectedPages(VARIANT* pages) = 0;
    /// Whether the document needs saving afterwards.
    virtual HRESULT get_IsDirtying(VARIANT_BOOL* dirtying) = 0;
};

/// Commands that run in order and are undone in reverse, as one step.
struct IDataChangeCommandGroup : Extends<IDataChangeCommand>
{
    static constexpr IID kIid = Guid(u"{653B7D6B-30CB-46F7-8447-F9FA748DDFBB}");

    virtual HRESULT Append(IDataChangeCommand* command) = 0;
    virtual HRESULT get_Count(LONG* count) = 0;
};

/// What a receiver needs of the object that it passes to commands as their context.
struct IReceiverContext : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{836C62C5-3F08-4C1B-8ED8-343C79914230}");
};

/// Executes commands and keeps their history.
struct IUndoableExecutingReceiver : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{90400BF0-8B5B-4DAD-A495-C170F74A89B2}");

    virtual HRESULT SetContext(IReceiverContext* context) = 0;
    /// Executes `command` as a new step; the undo and redo commands walk the history instead.
    virtual HRESULT Receive(IDataChangeCommand* command) = 0;
    virtual HRESULT get_CanUndo(VARIANT_BOOL* canUndo) = 0;
    virtual HRESULT get_CanRedo(VARIANT_BOOL* canRedo) = 0;
};

/// Carries commands to the receiver that is plugged into it.
struct IDataChangeCommandTransmitter : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{4FEDFE1C-46D9-46EC-B9AE-530CA0421865}");

    virtual HRESULT SetReceiver(IUndoableExecutingReceiver* receiver) = 0;
    virtual HRESULT Transmit(IDataChangeCommand* command) = 0;
};

/// The viewer's classes that take part in the command protocol.
inline constexpr StringView kCommandGroupProgId = u"Marlex.DataChangeCommandGroup.1";
inline constexpr StringView kTransmitterProgId = u"Marlex.DataChangeCommandTransmitter.1";
inline constexpr StringView kReceiverProgId = u"Marlex.UndoableExecutingReceiver.1";
inline constexpr StringView kUndoCommandProgId = u"Marlex.UndoCommand2.1";
inline constexpr StringView kRedoCommandProgId = u"Marlex.RedoCommand2.1";

} // namespace vexal
