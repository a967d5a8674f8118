#pragma once

#include "platform/com/unknown.h"

namespace vexal {

enum SELECTION_ID_TYPE : int
{
    SELECTION_ID_CONTROL = 0,
    SELECTION_ID_DRAWOBJECT = 1,
    SELECTION_ID_ID = 2,
    SELECTION_ID_EMPTY = 3,
};

/// What a pick answers: a model or a control, and for a callout also the part that was hit.
struct ISelectionID2 : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{F0693B4E-82D5-4A1C-97E8-1BD4C65A73F0}");

    /// The model or the control that was hit; setting one clears the other.
    virtual HRESULT get_DrawObject(IUnknown** model) = 0;
    virtual HRESULT put_DrawObject(IUnknown* model) = 0;
    virtual HRESULT get_DrawObjectControl(IUnknown** control) = 0;
    virtual HRESULT put_DrawObjectControl(IUnknown* control) = 0;
    /// Which of the two is set.
    virtual HRESULT get_Type(SELECTION_ID_TYPE* type) = 0;
    /// The same for the part.
    virtual HRESULT get_SubDrawObject(IUnknown** model) = 0;
    virtual HRESULT put_SubDrawObject(IUnknown* model) = 0;
    virtual HRESULT get_SubDrawObjectControl(IUnknown** control) = 0;
    virtual HRESULT put_SubDrawObjectControl(IUnknown* control) = 0;
    virtual HRESULT get_SubType(SELECTION_ID_TYPE* type) = 0;
};

/// Some controls ask for the selection id under this name, which the viewer registers for the library's class.
inline constexpr StringView kEditorSelectionIdProgId = u"VexalEditor.CSelectionID.1";

} // namespace vexal
