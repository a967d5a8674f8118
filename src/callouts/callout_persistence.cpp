#include "callouts/callout.h"

#include "callouts/shape_kind.h"
#include "framework/model/format_dependencies.h"
#include "interfaces/polyline.h"

#include <algorithm>

namespace vexal {
namespace {

constexpr StringView kTagElement = u"Tag";
constexpr StringView kLeaderElement = u"Leader";
constexpr StringView kTargetElement = u"Target";
constexpr StringView kTextElement = u"Text";
constexpr StringView kAdditionalLeaderElement = u"AdditionalLeader";
constexpr StringView kTypeAttribute = u"Type";

/// The record version of a callout that was saved before records had a type.
constexpr StringView kUntypedRecordVersion = u"2.1";

ICurve2D2* AsLeader(ICurve2D2& curve)
{
    if (const auto polyline = Query<IPolyline2DRole>(&curve))
        polyline->put_Polyline2DRole(Polyline2DRole_Leader);
    return &curve;
}

/// Old callouts did not offer the properties of their lines.
void UpgradeOldFormat(FormatProperties& format)
{
    FormatProperty* noFill = FindProperty(format, FormatProperty_NoFill);
    if (!noFill)
        return;
    FollowFormatChange(format, *noFill);
    for (const FormatPropertyType type : {FormatProperty_LineWeight, FormatProperty_LinePattern,
                                          FormatProperty_StartArrowStyle, FormatProperty_EndArrowStyle})
        SetFormatPropertyEnabled(format, type, VARIANT_TRUE);
}

std::optional<PartRole> RoleNamed(StringView name)
{
    constexpr std::pair<StringView, PartRole> kRoles[] = {{kTagElement, PartRole::Body},
                                                          {kLeaderElement, PartRole::Leader},
                                                          {kAdditionalLeaderElement, PartRole::AdditionalLeader},
                                                          {kTargetElement, PartRole::Target},
                                                          {kTextElement, PartRole::Text}};
    const auto* found = std::ranges::find(kRoles, name, &std::pair<StringView, PartRole>::first);
    return found == std::end(kRoles) ? std::nullopt : std::optional(found->second);
}

} // namespace

/// The empty instance id of a callout without a record, and the empty type of one whose record has none, are this
/// library's own: they keep a reload from giving it what it was made without.
HRESULT CShape2D::ReadAttribute(StringView name, StringView value)
{
    if (name == kInstanceIdAttribute && value.empty())
        return Store(VARIANT_FALSE, isMarkup_);
    if (name == kInstanceIdAttribute)
        return RegisterByInstanceIdAtOnce(editor_, value, *this);
    if (name == kTypeAttribute && value.empty())
        return Store(true, isUntyped_);
    if (name == kTypeAttribute)
        passesTypeThrough_ = true;
    return DrawObjectImpl::ReadAttribute(name, value);
}

/// An empty type that the callout was loaded with is written back as it came, also once its record has a type.
void CShape2D::WriteAttributes(QMXCore::XmlElement& element)
{
    element.Add(kInstanceIdAttribute, GetInstanceIdString());
    const auto record = Record();
    const bool hasNoType = isUntyped_ || (record && record->Get(RecordField::Type).empty());
    if (hasNoType && !passesTypeThrough_)
        element.Add(kTypeAttribute, u"");
    WriteVersionAndPassThrough(element);
}

PassThroughAttributes CShape2D::CloneAttributes() const
{
    PassThroughAttributes attributes = passThrough_;
    if (isUntyped_)
        attributes.Keep(kTypeAttribute, u"");
    return attributes;
}

/// A child that the callout could not keep whole in the role that it is named for is refused as of the wrong type,
/// and one whose place is taken as a failure, rather than lost.
HRESULT CShape2D::AddChild(BSTR name, IUnknown* child)
{
    const auto curve = Query<ICurve2D2>(child);
    if (!curve)
        return DrawObjectImpl::AddChild(name, child);

    const auto role = RoleNamed(TextOf(name));
    if (!role)
        return E_FAIL;
    if (!FitsRole(*curve, *role))
        return DISP_E_TYPEMISMATCH;
    switch (*role) {
    case PartRole::Body: return tag_ ? E_FAIL : put_Tag(curve.Get());
    case PartRole::Leader: return leader_ ? E_FAIL : put_Leader(AsLeader(*curve));
    case PartRole::AdditionalLeader: return AddLeader(AsLeader(*curve));
    case PartRole::Target: return target_ ? E_FAIL : put_Target(curve.Get());
    case PartRole::Text: return text_ ? E_FAIL : put_Text(Query<IText2D>(curve).Get());
    }
    return E_FAIL;
}

HRESULT CShape2D::WriteChildren(QMXCore::QMXXMLSerializer& serializer, unsigned flags)
{
    const auto write = [&](StringView role, ICurve2D2* part) {
        const auto persistable = Query<IPersistable2>(part);
        const auto target = Variant::ByRef<QMXCore::QMXXMLSerializer>(&serializer);
        return persistable ? persistable->SerializeAsType(Bstr(role), target, flags) : S_OK;
    };
    RETURN_IF_FAILED(write(kTagElement, tag_.Get()));
    RETURN_IF_FAILED(write(kLeaderElement, leader_.Get()));
    RETURN_IF_FAILED(write(kTargetElement, target_.Get()));
    RETURN_IF_FAILED(write(kTextElement, text_.Get()));
    for (const auto& leader : additionalLeaders_)
        RETURN_IF_FAILED(write(kAdditionalLeaderElement, leader.Get()));
    return DrawObjectImpl::WriteChildren(serializer, flags);
}

HRESULT CShape2D::InitAfterLoad(BSTR pageDescriptor, VARIANT editor)
{
    if (WasSavedBefore()) {
        UpgradeOldFormat(Format());
        loadedVersion_ = kMarkupVersion;
    }
    RETURN_IF_FAILED(DrawObjectImpl::InitAfterLoad(pageDescriptor, editor));
    RestPartsOn(Format());
    if (const auto record = FindRecord(PointerIn<Editor>(editor), TextOf(pageDescriptor), id_))
        CompleteRecord(*record, TextOf(pageDescriptor));
    return S_OK;
}

/// Gives the record of a loaded callout the type, name and label that it lacks.
void CShape2D::CompleteRecord(IMarkupRecord& record, StringView page)
{
    if (record.Get(RecordField::Type).empty() && !isUntyped_) {
        record.Set(RecordField::Type, MainPartsOf(*this).empty() ? kCalloutCategory : NameOfKind(KindOf(*this)));
        record.Set(RecordField::Version, kUntypedRecordVersion);
    }
    if (!record.Get(RecordField::Name).empty())
        return;

    const String label(record.Get(RecordField::Label));
    record.Set(RecordField::Name, label);
    if (label.empty()) {
        record.Set(RecordField::Label, DefaultLabelOf(*this, page, record.Get(RecordField::Type)));
        record.Set(RecordField::LabelFromName, u"0");
    }
}

} // namespace vexal
