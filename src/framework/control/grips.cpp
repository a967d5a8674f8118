/*
 * Creates the grips of one control and passes calls on to them by id. Each entry holds one grip
 * through two interfaces, one that places it and one that draws and closes it. Until `Add` has run
 * there is nothing to place or show.
 */
#include "framework/control/grips.h"

#include "platform/com/activation.h"

#include <algorithm>

namespace vexal {

HRESULT Grips::Add(IDrawObjectControl2D& owner, Editor* editor, std::span<const int> ids, const ClassInfo& gripClass)
{
    for (const int id : ids) {
        auto handle = Create<IGeomHandle>(gripClass);
        auto control = Query<IDrawObjectControl2D>(handle);
        // Grips made before a failure stay in the list until `Close`.
        if (!control)
            return E_OUTOFMEMORY;
        handle->put_relID(id);
        control->Init(&owner, Variant::ByRef<Editor>(editor));
        control->put_ControlFeedBack(&owner);
        grips_.push_back({id, std::move(handle), std::move(control)});
    }
    return S_OK;
}

const Grips::Grip* Grips::Lookup(int id) const
{
    // Vertex grips, of which there can be thousands, stand at their own index.
    if (const auto index = static_cast<std::size_t>(id); index < grips_.size() && grips_[index].id == id)
        return &grips_[index];
    // Reached when an id differs from its index. A negative id also ends up here, since it
    // converts to a huge index that fails the range test.
    const auto found = std::ranges::find(grips_, id, &Grip::id);
    return found == grips_.end() ? nullptr : &*found;
}

void Grips::Place(int id, Point origin) const
{
    if (const Grip* grip = Lookup(id))
        grip->handle->putOrigin(origin.x, origin.y);
}

void Grips::SetShouldSnap(std::span<const int> ids, LONG snap) const
{
    for (const int id : ids)
        if (const Grip* grip = Lookup(id))
            grip->control->put_ShouldSnap(snap);
}

HRESULT Grips::Show(IUnknown* overlay, std::span<const int> ids) const
{
    for (const int id : ids) {
        const Grip* grip = Lookup(id);
        if (!grip)
            return E_FAIL;
        grip->control->put_overlay(overlay);
        grip->control->Stylize();
    }
    return S_OK;
}

HRESULT Grips::ShowAll(IUnknown* overlay) const
{
    for (const Grip& grip : grips_)
        Show(overlay, {&grip.id, 1});
    return grips_.empty() ? E_FAIL : S_OK;
}

HRESULT Grips::HideAll(IUnknown* overlay) const
{
    for (const Grip& grip : grips_) {
        grip.control->put_overlay(overlay);
        grip.control->DeStylize();
    }
    return grips_.empty() ? E_FAIL : S_OK;
}

void Grips::Close()
{
    // The list is emptied first, so a call that comes back here while a grip closes finds no grips
    // and cannot disturb the loop.
    for (const Grip& grip : std::exchange(grips_, {}))
        grip.control->Close();
}

} // namespace vexal
