#include "markups/ellipse/ellipse.h"

#include "framework/model/format_dependencies.h"
#include "markups/ellipse/ellipse_commands.h"

#include <algorithm>
#include <limits>

namespace vexal {
namespace {

constexpr ModelKind kKind{u"Ellipse2D", classes::Ellipse2D, classes::Ellipse2DView, classes::Ellipse2DControl};

} // namespace

CEllipse2D::CEllipse2D() : Labelled(kKind) {}

/// A huge radius on a far centre reaches past the largest double: the bounds stop there, so that they stay finite.
HRESULT CEllipse2D::BoundingBox(IUnknown* bounds)
{
    const double radius = std::max(major_, minor_);
    return ReturnBounds(std::array{Held(centre_ - Point{radius, radius}), Held(centre_ + Point{radius, radius})},
                        bounds);
}

ComPtr<IDataChangeCommand> CEllipse2D::CreateCommandFor(const CloneTarget& target)
{
    auto command = MakeEllipseCmd(classes::CreateEllipse2DCmd, Variant(target.id), Variant(target.page), BoxOf(*this));
    if (command) {
        // The radii as they are: a box holds twice them, which may have been cut to the largest double.
        command->put_Param(EllipseCmd_Param_MajorRadius, Variant(major_));
        command->put_Param(EllipseCmd_Param_MinorRadius, Variant(minor_));
        command->put_Param(Cmd_Param_OverlayLevel, Variant(target.level));
    }
    if (command && !label_.empty())
        command->put_Param(Cmd_Param_Label, Variant(label_));
    return command;
}

/// The create command makes an "Ellipse" markup. A copy of one of another type or none, or of one that is no markup,
/// says so here.
PassThroughAttributes CEllipse2D::CloneAttributes()
{
    PassThroughAttributes attributes = Labelled::CloneAttributes();
    attributes.Keep(u"Type", markupType_);
    if (isMarkup_ != VARIANT_TRUE)
        attributes.Keep(u"IsMarkup", BoolToText(isMarkup_));
    return attributes;
}

void CEllipse2D::OnFormatChanged(FormatProperty& changed)
{
    FollowFormatChange(Format(), changed);
}

HRESULT CEllipse2D::ReadAttribute(StringView name, StringView value)
{
    if (ReadCentre(name, value))
        return S_OK;
    if (name == u"MajorRadius")
        return Store(ParseDoubleText(value), major_);
    if (name == u"MinorRadius")
        return Store(ParseDoubleText(value), minor_);
    if (name == u"Type")
        return Store(value, markupType_);
    return Labelled::ReadAttribute(name, value);
}

void CEllipse2D::WriteAttributes(QMXCore::XmlElement& element)
{
    WriteCentre(element);
    element.Add(u"MajorRadius", DoubleToText(major_));
    element.Add(u"MinorRadius", DoubleToText(minor_));
    if (const String type = MarkupTypeOf(*this); !type.empty())
        element.Add(u"Type", type);
    WriteInstanceId(element);
    WriteCommonAttributes(element);
}

HRESULT CEllipse2D::InitAfterLoad(BSTR pageDescriptor, VARIANT editor)
{
    rotationCentre_ = centre_;
    if (WasSavedBefore()) {
        RestoreFormatDependencies(Format());
        loadedVersion_ = kMarkupVersion;
    }
    return Labelled::InitAfterLoad(pageDescriptor, editor);
}

} // namespace vexal
