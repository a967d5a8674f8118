#pragma once

#include "interfaces/classes.h"
#include "interfaces/control.h"
#include "platform/geometry/point.h"

#include <span>
#include <vector>

namespace vexal {

class Editor;

/// The grips of one control, named by their ids. They hold their owner until `Close`.
/// An operation on a grip that is not there does nothing, or answers E_FAIL where it has an answer.
class Grips
{
public:
    /// Makes a grip for each id. `owner` must answer `IControlFeedBack`.
    HRESULT Add(IDrawObjectControl2D& owner, Editor* editor, std::span<const int> ids,
                const ClassInfo& gripClass = classes::FreeHandle);

    std::size_t Count() const { return grips_.size(); }

    /// The position before the model's rotation.
    void Place(int id, Point origin) const;
    void SetShouldSnap(std::span<const int> ids, LONG snap) const;

    /// Draws those grips on `overlay`, in that order.
    HRESULT Show(IUnknown* overlay, std::span<const int> ids) const;
    HRESULT ShowAll(IUnknown* overlay) const;
    HRESULT HideAll(IUnknown* overlay) const;

    void Close();

private:
    struct Grip
    {
        int id;
        ComPtr<IGeomHandle> handle;
        ComPtr<IDrawObjectControl2D> control;
    };

    const Grip* Lookup(int id) const;

    std::vector<Grip> grips_;
};

} // namespace vexal
