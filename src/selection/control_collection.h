/*
 * Keeps a growing list of draw object controls for COM callers. Whatever does not answer to the
 * control interface is refused on entry, so readers can rely on the type of each item.
 */
#pragma once

#include "interfaces/classes.h"
#include "interfaces/selection_set.h"
#include "platform/com/com_object.h"

namespace vexal {

class CControlCollection2 : public IControlCollection2
{
public:
    static constexpr const ClassInfo& kClass = classes::ControlCollection2;
    using Interfaces = InterfaceList<IControlCollection2>;
    using NotAggregatable = void;

    HRESULT get_Count(LONG* count) override { return Return(static_cast<LONG>(controls_.size()), count); }

    // Indices start at 0: with two controls, 1 is the last valid index and 2 gives E_INVALIDARG.
    HRESULT get_Item(LONG index, IUnknown** control) override
    {
        return index >= 0 && index < std::ssize(controls_) ? controls_[index].CopyTo(control) : E_INVALIDARG;
    }

    HRESULT Add(IUnknown* control) override
    {
        auto added = Query<IDrawObjectControl2D>(control);
        if (!added)
            return E_FAIL;
        // There is no check for duplicates: a control added twice is counted twice.
        controls_.push_back(std::move(added));
        return S_OK;
    }

private:
    std::vector<ComPtr<IDrawObjectControl2D>> controls_;
};

} // namespace vexal
