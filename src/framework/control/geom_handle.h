#pragma once

#include "framework/box.h"
#include "framework/control/control_impl.h"

#include <optional>

namespace vexal {

/// How far the rotation grip stands from its markup.
inline constexpr double kRotationGripPixels = 14;

/// A grip. It knows nothing of its markup's geometry: it reports each position to its owner and asks it for the
/// command that reshapes the drag clone and, on release, the markup itself.
class CGeomHandleImpl : public CDrawObjectControlImpl, public IGeomHandleA
{
public:
    using Interfaces = InterfaceList<IGeomHandleA, IDrawObjectControl2D3, IControlFeedBack>;

    HRESULT getOrigin(double* x, double* y) override;
    HRESULT putOrigin(double x, double y) override { return Store(Point{x, y}, origin_); }
    HRESULT get_relID(int* id) override { return Return(id_, id); }
    HRESULT put_relID(int id) override { return Store(id, id_); }
    HRESULT enLarge(LONG large) override;

    HRESULT get_Level(SELECTION_LEVEL* level) override { return Return(LEVEL_HANDLE, level); }
    HRESULT Stylize() override;
    HRESULT DeStylize() override { return RemoveOverlayItem(); }
    HRESULT OnMouseMove(double x, double y, double* newX, double* newY) override;
    HRESULT OnLeftMouseUp(double x, double y, IUnknown** command) override;

private:
    /// Whether this is the grip `id` of an owner that allows rotation.
    bool IsRotationPart(int id) const;
    Box ModelBox() const;

    HRESULT DrawSnapMarker(bool mayEdit);
    void DrawGrip(IGeomEditor& overlay, bool mayEdit) const;

    Point Constrained(Point pointer) const;
    HRESULT DragGrip(Point pointer);
    ComPtr<IDataChangeCommandGroup> EndDragGrip(Point pointer);
    std::optional<ComPtr<IDataChangeCommand>> MakeRecordUpdate(IDrawObject2D& model) const;

    Point origin_;
    int id_ = -1;
    bool enlarged_ = false;
};

class CFreeHandle : public CGeomHandleImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::FreeHandle;
};

/// The same grip under the class id that leaders use.
class CConHandle : public CGeomHandleImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::ConHandle;
};

} // namespace vexal
