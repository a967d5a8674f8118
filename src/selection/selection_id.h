#pragma once

#include "interfaces/classes.h"
#include "interfaces/selection_id.h"
#include "platform/com/com_object.h"

namespace vexal {

/// The tag that views and controls put on what they draw, and that a pick hands back.
class CSelectionID : public ISelectionID2
{
public:
    static constexpr const ClassInfo& kClass = classes::SelectionID;
    using Interfaces = InterfaceList<ISelectionID2>;
    using NoClassInfo = void;
    using NotAggregatable = void;

    HRESULT get_DrawObject(IUnknown** model) override { return main_.Get(SELECTION_ID_DRAWOBJECT, model); }
    HRESULT put_DrawObject(IUnknown* model) override { return main_.Put(SELECTION_ID_DRAWOBJECT, model); }
    HRESULT get_DrawObjectControl(IUnknown** control) override { return main_.Get(SELECTION_ID_CONTROL, control); }
    HRESULT put_DrawObjectControl(IUnknown* control) override { return main_.Put(SELECTION_ID_CONTROL, control); }
    HRESULT get_Type(SELECTION_ID_TYPE* type) override { return Return(main_.type, type); }

    HRESULT get_SubDrawObject(IUnknown** model) override { return sub_.Get(SELECTION_ID_DRAWOBJECT, model); }
    HRESULT put_SubDrawObject(IUnknown* model) override { return sub_.Put(SELECTION_ID_DRAWOBJECT, model); }
    HRESULT get_SubDrawObjectControl(IUnknown** control) override { return sub_.Get(SELECTION_ID_CONTROL, control); }
    HRESULT put_SubDrawObjectControl(IUnknown* control) override { return sub_.Put(SELECTION_ID_CONTROL, control); }
    HRESULT get_SubType(SELECTION_ID_TYPE* type) override { return Return(sub_.type, type); }

private:
    /// A model, a control or nothing.
    struct Target
    {
        /// Hands out the object when it is of the kind `wanted`, else null.
        HRESULT Get(SELECTION_ID_TYPE wanted, IUnknown** out) const;
        HRESULT Put(SELECTION_ID_TYPE newType, IUnknown* newObject);

        SELECTION_ID_TYPE type = SELECTION_ID_EMPTY;
        ComPtr<IUnknown> object;
    };

    Target main_;
    Target sub_;
};

} // namespace vexal
