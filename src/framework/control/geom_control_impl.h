#pragma once

#include "framework/control/control_impl.h"
#include "framework/control/grips.h"

namespace vexal {

/// The base of the controls of markups with a geometry: their grips, and the drag of the whole markup.
///
/// The markup itself stays untouched during a drag. A clone on the transient overlay follows the pointer, and the
/// release hands the viewer one step that moves the markup by the whole distance.
class CGeomControlImpl : public CDrawObjectControlImpl
{
public:
    HRESULT DeStylize() override { return grips_.HideAll(overlay_.Get()); }
    HRESULT OnDeactivate() override;
    HRESULT OnLeftMouseDown(double x, double y) override;
    HRESULT OnMouseMove(double x, double y, double* newX, double* newY) override;
    HRESULT OnLeftMouseUp(double x, double y, IUnknown** command) override;
    HRESULT OnLeftButtonDoubleClick(double x, double y) override;
    HRESULT Close() override;

    /// A callout's part leaves the end of a grip drag to the callout.
    HRESULT HandleEndDrag(int id, double x, double y, IDataChangeCommand** command, IUnknown* component,
                          MarkupId cloneId) override;

protected:
    using CDrawObjectControlImpl::CDrawObjectControlImpl;

    /// Takes the parent and the editor, and makes the grips.
    HRESULT InitWithGrips(IUnknown* parent, const VARIANT& editor, std::span<const int> ids,
                          const ClassInfo& gripClass = classes::FreeHandle);

    /// Puts the rotation grip and its stem above the model's box.
    void PlaceRotationGrips(ICurve2D2& model);

    /// Passes the second report of a grip step, the one with a clone, to the callout that this is a part of.
    /// True when it did, and the step is not this control's affair.
    bool ForwardedToCallout(int id, double x, double y, IUnknown* component, MarkupId cloneId);

    /// What a control shows in place of its grips while its body is dragged, through the overlay's editor `Editor`:
    /// nothing when the overlay does not answer it.
    template <class Editor = IGeomEditor>
    void DrawSnapMarker()
    {
        DrawSnapMarkerWith(Query<Editor>(overlay_).Get());
    }

    void DrawSnapMarkerWith(IGeomEditor* editor);

    Grips grips_;

private:
    void RecordGrabOffset(Point pointer);
    Point SnapDragPoint(Point pointer);
    HRESULT MoveDragClone(Point step, Point pointer);
    ComPtr<IDataChangeCommandGroup> EndDragMove();
    /// A callout moves its body after its text, so a text tells it before it moves.
    bool CalloutGoesFirst() const;

    Point downPoint_;
    Point lastPoint_;
    Point grabOffset_; ///< from the model's snap location to the pointer
};

} // namespace vexal
