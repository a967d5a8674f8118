#include "markups/polyline/polyline.h"

#include "framework/model/format_dependencies.h"
#include "interfaces/markup_types.h"

namespace vexal {
namespace {

constexpr ModelKind kKind{u"Polyline2D", classes::Polyline2D, classes::Polyline2DView, classes::Polyline2DControl};

/// The library's own: no other program writes it.
constexpr StringView kRoleAttribute = u"VexalRole";

constexpr std::pair<StringView, MarkupTypeCode> kTypeCodes[] = {
    {markup_type::kFreehand, MarkupTypeCode::Freehand},
    {markup_type::kPolyline, MarkupTypeCode::Polyline},
    {markup_type::kLine, MarkupTypeCode::Line},
    {markup_type::kPolygonCloud, MarkupTypeCode::PolygonCloud},
    {markup_type::kFreehandHighlighter, MarkupTypeCode::FreehandHighlighter},
};

constexpr FormatPropertyType kLineProperties[] = {FormatProperty_LineColor, FormatProperty_LineWeight,
                                                  FormatProperty_LinePattern, FormatProperty_StartArrowStyle,
                                                  FormatProperty_EndArrowStyle};

/// Which tools a "Polyline" offers by its shape, open or closed; a closed one offers some of them only while a flag
/// of its set is off, and none where the set holds no such flag.
struct ShapeRule
{
    FormatPropertyType tool;
    bool whileOpen;
    bool onceClosed;
    FormatPropertyType closedWhileOff = FormatProperty_None;
};
constexpr ShapeRule kShapeRules[] = {
    {FormatProperty_LineColor, true, true, FormatProperty_NoBorder},
    {FormatProperty_LineWeight, true, true, FormatProperty_NoBorder},
    {FormatProperty_LinePattern, true, true, FormatProperty_NoBorder},
    {FormatProperty_FillColor, false, true},
    {FormatProperty_NoFill, false, true},
    {FormatProperty_NoBorder, false, true},
    {FormatProperty_StartArrowStyle, true, false},
    {FormatProperty_EndArrowStyle, true, false},
    {FormatProperty_NoTransparency, false, true, FormatProperty_NoFill},
};

const ShapeRule* ShapeRuleOf(FormatPropertyType tool)
{
    const auto* rule = std::ranges::find(kShapeRules, tool, &ShapeRule::tool);
    return rule == std::end(kShapeRules) ? nullptr : rule;
}

/// How far apart the ends of a polyline may lie for it to count as closed.
constexpr double kLooksClosed = 0.05;

/// Old files offered a line what only a closed shape has, and not its pattern and arrowheads.
void UpgradeOldLine(FormatProperties& format)
{
    for (const auto type : {FormatProperty_LinePattern, FormatProperty_StartArrowStyle, FormatProperty_EndArrowStyle})
        SetFormatPropertyEnabled(format, type, VARIANT_TRUE);
    for (const auto type : {FormatProperty_NoBorder, FormatProperty_FillColor, FormatProperty_NoTransparency})
        SetFormatPropertyEnabled(format, type, VARIANT_FALSE);
}

} // namespace

CPolyline2D::CPolyline2D() : CPolyline2DTemplate(kKind, PolylineKind_Polyline) {}

HRESULT CPolyline2D::get_View(IUnknown** view)
{
    RETURN_IF_FAILED(CPolyline2DTemplate::get_View(nullptr));
    return view_.AssignTo(view);
}

HRESULT CPolyline2D::get_Control(IUnknown** control)
{
    RETURN_IF_FAILED(CPolyline2DTemplate::get_Control(nullptr));
    return control_.AssignTo(control);
}

const ClassInfo& CPolyline2D::ControlClass()
{
    return IsCalloutLeader(*this) ? classes::LeaderControl : classes::Polyline2DControl;
}

MarkupTypeCode CPolyline2D::TypeCode()
{
    const String own = MarkupTypeOf(*this);
    for (const auto& [type, code] : kTypeCodes)
        if (type == own)
            typeCode_ = code;
    return typeCode_;
}

HRESULT CPolyline2D::IsFormatPropertyEnabled(FormatPropertyType type, VARIANT_BOOL* enabled)
{
    const auto byShape = MarkupTypeOf(*this) == markup_type::kPolyline ? IsEnabledByShape(type) : std::nullopt;
    return byShape ? Return(ToVariantBool(*byShape), enabled)
                   : CPolyline2DTemplate::IsFormatPropertyEnabled(type, enabled);
}

std::optional<bool> CPolyline2D::IsEnabledByShape(FormatPropertyType type)
{
    const ShapeRule* rule = ShapeRuleOf(type);
    if (!rule)
        return std::nullopt;
    const bool isClosed = IsClosed(points_, kLooksClosed);
    if (!(isClosed ? rule->onceClosed : rule->whileOpen))
        return false;
    if (!isClosed || rule->closedWhileOff == FormatProperty_None)
        return true;
    FormatProperty* flag = OwnProperty(rule->closedWhileOff);
    return flag ? std::optional(NumberIn(ValueOf(*flag)) != VARIANT_TRUE) : std::nullopt;
}

/// Made with the tool's property and with the flag that a closed one needs off, a "Polyline" takes each tool that its
/// shape offers.
std::optional<std::vector<CPolyline2D::ToolNeed>> CPolyline2D::ToolNeedsOf(FormatPropertyType tool)
{
    const ShapeRule* rule = MarkupTypeOf(*this) == markup_type::kPolyline ? ShapeRuleOf(tool) : nullptr;
    if (!rule)
        return CPolyline2DTemplate::ToolNeedsOf(tool);
    const bool isClosed = IsClosed(points_, kLooksClosed);
    if (!(isClosed ? rule->onceClosed : rule->whileOpen))
        return std::nullopt;
    std::vector needs{ToolNeed{tool}};
    if (isClosed && rule->closedWhileOff != FormatProperty_None)
        needs.push_back({rule->closedWhileOff, false});
    return needs;
}

void CPolyline2D::OnFormatChanged(FormatProperty& changed)
{
    FollowFormatChange(Format(), changed, kLineProperties);
}

ComPtr<IDataChangeCommand> CPolyline2D::CreateCommandFor(const CloneTarget& target)
{
    auto command = CPolyline2DTemplate::CreateCommandFor(target);
    if (command)
        command->put_Param(PolylineCmd_Param_Role, Variant(role_));
    return command;
}

HRESULT CPolyline2D::ReadAttribute(StringView name, StringView value)
{
    if (name == u"Type")
        return ReadMarkupType(value);
    if (name == kRoleAttribute)
        return Store(static_cast<Polyline2DRole>(ParseIntText(value)), role_);
    return CPolyline2DTemplate::ReadAttribute(name, value);
}

void CPolyline2D::WriteAttributes(QMXCore::XmlElement& element)
{
    WritePoints(element, points_);
    // A callout's part has no record, and a type only when it is one of the polyline's own.
    WriteMarkupType(element, IsPolylineType(markupType_));
    WriteInstanceId(element);
    // In a callout the role follows from the element's name; a leader that is not yet in one has to say it.
    if (!parent_ && role_ != Polyline2DRole_None)
        element.Add(kRoleAttribute, ToString(static_cast<int>(role_)));
    WriteCommonAttributes(element);
}

HRESULT CPolyline2D::InitAfterLoad(BSTR pageDescriptor, VARIANT editor)
{
    using namespace markup_type;
    if (TakesDefaultType())
        markupType_ = isSketch_ == VARIANT_TRUE ? kFreehand : points_.size() == 2 ? kLine : kPolyline;

    // In old documents a leader had a weight of its own; now it has its callout's.
    FormatProperty* weight = FindProperty(Format(), FormatProperty_LineWeight);
    if (weight && IsCalloutLeader(*this) && IsLoadingOldDocument(editor))
        weight->SetModifierType(FormatModifier_None);

    if (WasSavedBefore() && (markupType_ == kLine || markupType_ == kFreehand))
        UpgradeOldLine(Format());
    return CPolyline2DTemplate::InitAfterLoad(pageDescriptor, editor);
}

} // namespace vexal
