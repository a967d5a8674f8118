#include "callouts/callout.h"

#include "callouts/fit/refit.h"
#include "callouts/shape_kind.h"
#include "framework/model/default_label.h"
#include "interfaces/polyline.h"

#include <algorithm>

namespace vexal {
namespace {

constexpr ModelKind kKind{u"Shape2D", classes::Shape2D, classes::Shape2DView, classes::Shape2DControl};

} // namespace

CShape2D::CShape2D() : DrawObjectImpl(kKind)
{
    isMarkup_ = VARIANT_TRUE;
}

void CShape2D::BecomeParentOf(ICurve2D2* part)
{
    if (const auto child = Query<IDrawObjectModify2D>(part))
        child->put_Parent(Self());
}

/// Initialising the control again has the controls of new parts report to it.
HRESULT CShape2D::OnPartsChanged()
{
    if (control_)
        control_->Init(Self(), Variant::ByRef<Editor>(editor_));
    return S_OK;
}

HRESULT CShape2D::GetLeaderAt(int index, ICurve2D2** leader)
{
    if (index >= 0 && index < std::ssize(additionalLeaders_))
        return additionalLeaders_[index].AssignTo(leader);
    Return<ICurve2D2*>(nullptr, leader);
    return E_FAIL;
}

HRESULT CShape2D::GetAdditionalLeadersCount(int* count)
{
    return Return(static_cast<int>(additionalLeaders_.size()), count);
}

HRESULT CShape2D::IsLeader(ICurve2D2* curve, VARIANT_BOOL* isLeader)
{
    return Return(ToVariantBool(std::ranges::count(additionalLeaders_, curve, &ComPtr<ICurve2D2>::Get) > 0), isLeader);
}

HRESULT CShape2D::AddLeader(ICurve2D2* leader)
{
    if (!leader)
        return E_FAIL;
    // Listed first: a polyline asks its parent whether it is a leader before it makes its control.
    additionalLeaders_.emplace_back(leader);
    BecomeParentOf(leader);
    OnPartsChanged();
    if (const auto control = ControlOf(*leader))
        control->put_ControlFeedBack(ControlOf(*this).Get());
    leader->put_Lock(GetValue(*this, &IDrawObject2D3::get_Lock), VARIANT_TRUE);
    return S_OK;
}

HRESULT CShape2D::RemoveLeader(ICurve2D2* leader)
{
    if (leader == leader_.Get())
        return put_Leader(nullptr);
    const auto found = std::ranges::find(additionalLeaders_, leader, &ComPtr<ICurve2D2>::Get);
    if (found == additionalLeaders_.end())
        return E_FAIL;
    additionalLeaders_.erase(found);
    return OnPartsChanged();
}

/// The bounds of a callout are those of its text alone.
HRESULT CShape2D::BoundingBox(IUnknown* bounds)
{
    if (text_)
        text_->BoundingBox(bounds);
    return S_OK;
}

HRESULT CShape2D::GetSnapLocation(double x, double y, double* snapX, double* snapY)
{
    if (!leader_)
        return S_FALSE;
    leader_->GetSnapLocation(x, y, snapX, snapY);
    return S_OK;
}

/// A part refuses a move that would leave it off every finite place; then the parts moved before it go back, so that
/// the callout stays whole.
HRESULT CShape2D::Move(double deltaX, double deltaY)
{
    std::vector<ComPtr<IDrawObjectModify2D>> moved;
    for (const auto& part : PartsOf(*this)) {
        const auto movable = Query<IDrawObjectModify2D>(part);
        if (!movable)
            continue;
        if (Failed(movable->Move(deltaX, deltaY))) {
            for (const auto& back : moved)
                back->Move(-deltaX, -deltaY);
            return E_FAIL;
        }
        moved.push_back(movable);
    }
    return S_OK;
}

/// The grips that `update` draws again are all the parts'. Of the additional leaders only polylines are locked.
HRESULT CShape2D::put_Lock(int lock, VARIANT_BOOL update)
{
    DrawObjectImpl::put_Lock(lock, VARIANT_FALSE);
    for (const auto& part : MainPartsOf(*this))
        part->put_Lock(lock, update);
    for (const auto& leader : AdditionalLeadersOf(*this))
        if (Query<IPolyline2D>(leader))
            leader->put_Lock(lock, update);
    return S_OK;
}

/// The format goes last, because the parts rest on it. The additional leaders are closed, but held until the end.
HRESULT CShape2D::Close()
{
    CloseControl();
    const auto parts = PartsOf(*this);
    target_ = leader_ = tag_ = nullptr;
    text_ = nullptr;
    for (const auto& part : parts)
        part->Close();
    return DrawObjectImpl::Close();
}

HRESULT CShape2D::ChooseLabel(BSTR* pageDescriptor, BSTR* displayType, BSTR* label)
{
    if (!pageDescriptor || !displayType)
        return E_FAIL;
    const StringView type = TextOf(*displayType);
    return AppendDefaultLabel(editor_, id_, CalloutLabelPrefix(type), TextOf(*pageDescriptor), type, label);
}

/// The parts go first, because they may still rest on the set that this one replaces.
HRESULT CShape2D::put_FormatProperties(VARIANT set)
{
    if (auto* format = PointerIn<ObjectFormatProperties>(set))
        RestPartsOn(*format);
    return DrawObjectImpl::put_FormatProperties(set);
}

void CShape2D::RestPartsOn(FormatProperties& format)
{
    for (const auto& part : PartsOf(*this))
        FormatOf(*part).SetBase(&format);
}

HRESULT CShape2D::FormatPropertyChanged(VARIANT property, VARIANT_BOOL* handled)
{
    RETURN_IF_FAILED(Return(VARIANT_FALSE, handled));
    auto* changed = PointerIn<FormatProperty>(property);
    if (!changed)
        return E_FAIL;
    if (text_)
        text_->FormatPropertyChanged(property, handled);

    // Transparency is offered only while there is a fill.
    const FormatPropertyType type = GetValue(*changed, &FormatProperty::GetType);
    if (type == FormatProperty_NoFill)
        SetFormatPropertyEnabled(Format(), FormatProperty_NoTransparency,
                                 ToVariantBool(ValueOf(*changed).boolVal == VARIANT_FALSE));
    if (type == FormatProperty_FillColor && GetValue(*changed, &FormatProperty::GetEnabled) == VARIANT_TRUE)
        SetFormatPropertyEnabled(Format(), FormatProperty_NoTransparency, VARIANT_TRUE);
    return type == FormatProperty_Fontsize && *handled == VARIANT_TRUE ? RefitToFontSize(*this, editor_) : S_OK;
}

HRESULT CShape2D::FormatPropertyChanging(VARIANT property, VARIANT_BOOL* handled)
{
    RETURN_IF_FAILED(Return(VARIANT_FALSE, handled));
    if (text_)
        text_->FormatPropertyChanging(property, handled);
    return S_OK;
}

HRESULT CShape2D::IsFormatPropertyEnabled(FormatPropertyType type, VARIANT_BOOL* enabled)
{
    FormatProperty* property = FindProperty(Format(), type);
    return property ? Return(GetValue(*property, &FormatProperty::GetEnabled), enabled) : S_OK;
}

String CShape2D::GetInstanceIdString()
{
    const auto record = Record();
    return record ? String(record->Get(RecordField::InstanceId)) : String();
}

} // namespace vexal
