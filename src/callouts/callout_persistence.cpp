#include "callouts/callout.h"

#include "callouts/shape_kind.h"
#include "framework/model/format_dependencies.h"
#include "interfaces/polyline.h"

namespace vexal {
namespace {

constexpr StringView kTagElement = u"Tag";
constexpr StringView kLeaderElement = u"Leader";
constexpr StringView kTargetElement = u"Target";
constexpr StringView kTextElement = u"Text";
constexpr StringView kAdditionalLeaderElement = u"AdditionalLeader";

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

} // namespace

HRESULT CShape2D::ReadAttribute(StringView name, StringView value)
{
    if (name == kInstanceIdAttribute)
        return RegisterByInstanceIdAtOnce(editor_, value, *this);
    return DrawObjectImpl::ReadAttribute(name, value);
}

void CShape2D::WriteAttributes(QMXCore::XmlElement& element)
{
    element.Add(kInstanceIdAttribute, GetInstanceIdString());
    WriteVersionAndPassThrough(element);
}

/// A child that cannot be the part it is named for, or whose place is taken, is refused rather than lost.
HRESULT CShape2D::AddChild(BSTR name, IUnknown* child)
{
    const auto curve = Query<ICurve2D2>(child);
    if (!curve)
        return DrawObjectImpl::AddChild(name, child);

    const StringView role = TextOf(name);
    if (role == kTagElement && !tag_ && FitsRole(*curve, PartRole::Body))
        return put_Tag(curve.Get());
    if (role == kLeaderElement && !leader_ && FitsRole(*curve, PartRole::Leader))
        return put_Leader(AsLeader(*curve));
    if (role == kAdditionalLeaderElement && FitsRole(*curve, PartRole::Leader))
        return AddLeader(AsLeader(*curve));
    if (role == kTargetElement && !target_ && FitsRole(*curve, PartRole::Target))
        return put_Target(curve.Get());
    if (role == kTextElement && !text_ && FitsRole(*curve, PartRole::Text))
        return put_Text(Query<IText2D>(curve).Get());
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
    if (record.Get(RecordField::Type).empty()) {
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
