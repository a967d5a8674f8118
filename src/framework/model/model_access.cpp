/*
 * Wraps the out-parameter calls of the model interfaces in functions that return plain values, and
 * supplies shared bodies for getters of points and bounds. Readers that need a further interface
 * answer with an empty value, such as 0 or nullopt, when the object lacks it. FormatOf and
 * HideInPlace do more than read: the first may give the model a format set, the second changes its
 * view.
 */
#include "framework/model/model_access.h"

#include "interfaces/bounds.h"
#include "interfaces/dimension.h"

namespace vexal {

MarkupId IdOf(IUnknown* model)
{
    const auto item = Query<IIdMapItem>(model);
    return item ? GetValue(*item, &IIdMapItem::get_Id) : 0;
}

ComPtr<IDrawObjectView2D> ViewOf(IDrawObject2D& model)
{
    return GetObject<IDrawObjectView2D>(model, &IDrawObject2D::get_View);
}

ComPtr<IDrawObjectView2D> HideInPlace(IDrawObject2D& model)
{
    auto view = ViewOf(model);
    if (view) {
        // Read before DeStylize and put back after it, so that the place in the drawing order
        // survives whatever DeStylize does to the index.
        const int drawingPosition = GetValue(*view, &IDrawObjectView2D::get_SegmentIndex);
        view->DeStylize();
        view->put_SegmentIndex(drawingPosition);
    }
    return view;
}

ComPtr<IDrawObjectControl2D> ControlOf(IDrawObject2D& model)
{
    return GetObject<IDrawObjectControl2D>(model, &IDrawObject2D::get_Control);
}

ObjectFormatProperties& FormatOf(IDrawObject2D& model)
{
    if (auto* format = PointerIn<ObjectFormatProperties>(GetValue(model, &IDrawObject2D::get_FormatProperties)))
        return *format;
    // A model without a set behaves as with an empty one, and keeps the one that it is given here.
    static std::unique_ptr<ObjectFormatProperties> unkept;
    // This replaces the set left from an earlier call, so a reference to a set that no model took
    // is good only until the next call that gets here.
    unkept = CreateObjectFormatProperties();
    const auto changing = Query<IDrawObjectModify2D>(&model);
    // Only an exact S_OK hands the set to the model. The release then keeps the static pointer
    // from deleting what the model now holds.
    if (changing && changing->put_FormatProperties(Variant::ByRef<ObjectFormatProperties>(unkept.get())) == S_OK)
        return *unkept.release();
    return *unkept;
}

bool IsMarkup(IDrawObject2D& model)
{
    return GetValue(model, &IDrawObject2D::get_IsMarkup) == VARIANT_TRUE;
}

String MarkupTypeOf(IDrawObject2D& model)
{
    const auto typed = Query<IDrawObject2D3>(&model);
    return typed ? GetText(*typed, &IDrawObject2D3::get_MarkupType) : String();
}

String PageOf(IDrawObject2D& model)
{
    const auto view = ViewOf(model);
    return view ? GetText(*view, &IDrawObjectView2D::get_pageDescriptor) : String();
}

String DefaultLabelOf(IDrawObject2D3& model, StringView page, StringView markupType)
{
    const Bstr pageText(page);
    const Bstr typeText(markupType);
    // ChooseLabel wants the addresses of its texts, so it gets plain handles, while pageText and
    // typeText own the strings and outlive the call.
    BSTR pageArgument = pageText;
    BSTR typeArgument = typeText;
    Bstr label;
    model.ChooseLabel(&pageArgument, &typeArgument, label.Out());
    return String(label.View());
}

double AngleOf(IDrawObject2D& model)
{
    double angle = 0;
    Point centre;
    model.get_RotationAround(&angle, &centre.x, &centre.y);
    return angle;
}

Point CentreOf(ICurve2D2& model)
{
    Point centre;
    model.GetCenter(&centre.x, &centre.y);
    return centre;
}

ComPtr<IShape2D> CalloutOf(IDrawObject2D& model)
{
    return GetObject<IShape2D>(model, &IDrawObject2D::get_Parent);
}

std::optional<TextOwners> TextOwnersOf(IDrawObject2D& model)
{
    TextOwners owners;
    // A model without the interface and a call that fails both end in nullopt.
    if (const auto state = Query<IDimensionState>(&model); state && Succeeded(state->get_TextOwners(&owners)))
        return owners;
    return std::nullopt;
}

void GiveTextOwners(IDrawObject2D& model, TextOwners owners)
{
    // A model of another kind is left alone without any sign to the caller.
    if (const auto state = Query<IDimensionState>(&model))
        state->put_TextOwners(owners);
}

std::vector<ComPtr<ICurve2D2>> MainPartsOf(IShape2D& callout)
{
    std::vector parts{
        GetObject<ICurve2D2>(callout, &IShape2D::get_Tag), GetObject<ICurve2D2>(callout, &IShape2D::get_Target),
        GetObject<ICurve2D2>(callout, &IShape2D::get_Leader), GetObject<ICurve2D2>(callout, &IShape2D::get_Text)};
    // Absent parts are dropped, so a position does not tell which part it holds: with a body and a
    // leader but no target, the leader is at index 1.
    std::erase_if(parts, [](const auto& part) { return !part; });
    return parts;
}

std::vector<ComPtr<ICurve2D2>> AdditionalLeadersOf(IShape2D& callout)
{
    std::vector<ComPtr<ICurve2D2>> leaders;
    const auto extended = Query<IShape2D2>(&callout);
    // Without IShape2D2 the count is 0, so the loop never touches a null `extended`.
    const int count = extended ? GetValue(*extended, &IShape2D2::GetAdditionalLeadersCount) : 0;
    for (int i = 0; i < count; ++i) {
        ComPtr<ICurve2D2> leader;
        // A leader that cannot be fetched is skipped, so positions in the result may differ from
        // the indices that GetLeaderAt takes.
        if (Succeeded(extended->GetLeaderAt(i, leader.Out())) && leader)
            leaders.push_back(std::move(leader));
    }
    return leaders;
}

std::vector<ComPtr<ICurve2D2>> PartsOf(IShape2D& callout)
{
    auto parts = MainPartsOf(callout);
    for (auto& leader : AdditionalLeadersOf(callout))
        parts.push_back(std::move(leader));
    return parts;
}

HRESULT ReturnPoint(Point point, double* x, double* y)
{
    // Both pointers are tested before either is written, so a failure leaves the caller's values
    // untouched.
    if (!x || !y)
        return E_POINTER;
    *x = point.x;
    *y = point.y;
    return S_OK;
}

HRESULT ReturnBounds(std::span<const Point> points, IUnknown* bounds)
{
    const auto box = Query<IBounds2D>(bounds);
    if (!box)
        return E_FAIL;
    // Without the reset, the box would also cover whatever `bounds` held before. With no points,
    // it stays as Reset leaves it.
    box->Reset();
    for (const Point point : points)
        box->AddPoint(point.x, point.y);
    return S_OK;
}

} // namespace vexal
