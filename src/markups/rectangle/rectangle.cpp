/*
 * Holds a rectangle's size beside the centre, angle and format of its bases, and carries them into
 * bounds, saved attributes and copies. On loading, ReadAttribute fills the fields one at a time
 * and InitAfterLoad then settles what depends on them, so it has to come last. A copy is made by
 * packing the same state into parameters for the create command, which reads them back into a new
 * model.
 */
#include "markups/rectangle/rectangle.h"

#include "framework/commands/params.h"
#include "framework/model/format_dependencies.h"
#include "interfaces/markup_types.h"

namespace vexal {
namespace {

constexpr ModelKind kKind{u"Rectangle2D", classes::Rectangle2D, classes::Rectangle2DView, classes::Rectangle2DControl};

} // namespace

// The match is exact, and an empty type is none of them. A new rectangle type has to be added here
// and in TypeCode, which would otherwise answer with the plain rectangle.
bool IsRectangleType(StringView markupType)
{
    return markupType == markup_type::kRectangle || markupType == markup_type::kRectangleCloud
           || markupType == markup_type::kRectangleHighlighter;
}

CRectangle2D::CRectangle2D() : Labelled(kKind) {}

HRESULT CRectangle2D::BoundingBox(IUnknown* bounds)
{
    // Clockwise, unlike the drawing; about the box's own centre the bounds come out the same. A huge box turned about a
    // far centre reaches past the largest double, where the bounds stop.
    auto corners = BoxOf(*this).Corners();
    for (Point& corner : corners)
        corner = Held(Rotated(corner, -angle_, rotationCentre_));
    return ReturnBounds(corners, bounds);
}

MarkupTypeCode CRectangle2D::TypeCode()
{
    const String type = MarkupTypeOf(*this);
    // The plain rectangle is also the fallback, so a callout's part with an empty type answers it
    // too.
    return type == markup_type::kRectangleHighlighter ? MarkupTypeCode::RectangleHighlighter
           : type == markup_type::kRectangleCloud     ? MarkupTypeCode::RectangleCloud
                                                      : MarkupTypeCode::Rectangle;
}

void CRectangle2D::OnFormatChanged(FormatProperty& changed)
{
    // A highlighter's properties do not follow one another; for other types a change is passed on
    // to those that depend on it.
    if (markupType_ != markup_type::kRectangleHighlighter)
        FollowFormatChange(Format(), changed);
}

ComPtr<IDataChangeCommand> CRectangle2D::CreateCommandFor(const CloneTarget& target)
{
    // A target without a page is the clone of a drag. It is shown even when its source is hidden,
    // while a copy for a page keeps the source's visibility.
    const bool isDragClone = target.page.empty();
    // The box goes out as size, centre and rotation, not as corners. Only in that form does the
    // create command look at RectangleCmd_Param_Visible.
    return MakeCommand(classes::CreateRectangleCmd,
                       {{Cmd_Param_ID, target.id},
                        {Cmd_Param_OverlayLevel, target.level},
                        {Cmd_Param_Page, target.page},
                        {RectangleCmd_Param_Cloud, cloud_},
                        {RectangleCmd_Param_Width, width_},
                        {RectangleCmd_Param_Height, height_},
                        {RectangleCmd_Param_CenterX, centre_.x},
                        {RectangleCmd_Param_CenterY, centre_.y},
                        {RectangleCmd_Param_Rotation, angle_},
                        {RectangleCmd_Param_Rounded, Variant::Bool(rounded_)},
                        {RectangleCmd_Param_Visible, Variant::Bool(isDragClone ? VARIANT_TRUE : visible_)},
                        {Cmd_Param_Label, label_},
                        {Cmd_Param_IsMarkup, Variant::Bool(isMarkup_)},
                        {Cmd_Param_MarkupType, markupType_}});
}

HRESULT CRectangle2D::ReadAttribute(StringView name, StringView value)
{
    // ReadCentre gets the first look at each attribute; a name that is not matched here ends at
    // the base.
    if (ReadCentre(name, value))
        return S_OK;
    if (name == u"Width")
        return Store(ParseDoubleText(value), width_);
    if (name == u"Height")
        return Store(ParseDoubleText(value), height_);
    if (name == u"Rounded")
        return Store(ToVariantBool(ParseBoolText(value)), rounded_);
    if (name == u"Type")
        return ReadMarkupType(value);
    return Labelled::ReadAttribute(name, value);
}

void CRectangle2D::WriteAttributes(QMXCore::XmlElement& element)
{
    WriteCentre(element);
    // The names must stay the ones that ReadAttribute tests. A name changed only here would leave
    // the field at its initial value on the next load.
    element.Add(u"Width", DoubleToText(width_));
    element.Add(u"Height", DoubleToText(height_));
    element.Add(u"Rounded", BoolToText(rounded_));
    // A callout's body has no record, and a type only when it is one of the rectangle's own.
    WriteMarkupType(element, IsRectangleType(markupType_));
    WriteInstanceId(element);
    WriteCommonAttributes(element);
}

HRESULT CRectangle2D::InitAfterLoad(BSTR pageDescriptor, VARIANT editor)
{
    // No separate pivot is read above, so the loaded centre becomes it. BoundingBox turns the
    // corners about this point, so the line has to run after the centre is read.
    rotationCentre_ = centre_;
    if (WasSavedBefore()) {
        RestoreFormatDependencies(Format());
        loadedVersion_ = kMarkupVersion;
    }
    // The type and the old callout's format are settled before the base initialises, so it works
    // on the completed model.
    if (TakesDefaultType())
        markupType_ = markup_type::kRectangle;
    if (CalloutOf(*this) && IsLoadingOldDocument(editor))
        UpgradeOldCalloutBody(Format());
    return Labelled::InitAfterLoad(pageDescriptor, editor);
}

} // namespace vexal
