/*
 * Holds the state of a circular or triangular callout body, moves it, copies it by way of a
 * creation command and converts it to and from XML attributes. Width and type live here, while the
 * base class handles the attributes that all curves share and finishes the loading.
 */
#include "callouts/tag/tag.h"

#include "framework/commands/params.h"
#include "framework/model/format_dependencies.h"

namespace vexal {
namespace {

constexpr ModelKind kKind{u"Tag", classes::Tag, classes::TagView, classes::TagControl};

} // namespace

CTag::CTag() : CCurve2DImpl(kKind) {}

HRESULT CTag::Move(double deltaX, double deltaY)
{
    // Both points are checked before either changes, so a refused move leaves the tag as it was.
    if (!MovesReversibly({centre_, rotationCentre_}, {deltaX, deltaY}))
        return E_FAIL;
    centre_ += {deltaX, deltaY};
    rotationCentre_ += {deltaX, deltaY};
    return S_OK;
}

ComPtr<IDataChangeCommand> CTag::CreateCommandFor(const CloneTarget& target)
{
    // The width goes out with its sign, so a triangle that stands on its apex is copied as one.
    return MakeCommand(classes::CreateTagCmd, {{Cmd_Param_ID, target.id},
                                               {Cmd_Param_OverlayLevel, target.level},
                                               {Cmd_Param_Page, target.page},
                                               {TagCmd_Param_Width, width_},
                                               {TagCmd_Param_CenterX, centre_.x},
                                               {TagCmd_Param_CenterY, centre_.y},
                                               {TagCmd_Param_Type, type_}});
}

HRESULT CTag::ReadAttribute(StringView name, StringView value)
{
    if (ReadCentre(name, value))
        return S_OK;
    if (name == u"Width")
        return Store(ParseDoubleText(value), width_);
    if (name == u"Type")
        return Store(ParseIntText(value), type_);
    return CCurve2DImpl::ReadAttribute(name, value);
}

void CTag::WriteAttributes(QMXCore::XmlElement& element)
{
    WriteCentre(element);
    element.Add(u"Width", DoubleToText(width_));
    element.Add(u"Type", ToString(type_));
    // A tag that stands alone as a markup has a record, and names it as every kind does.
    WriteInstanceId(element);
    WriteCommonAttributes(element);
}

HRESULT CTag::InitAfterLoad(BSTR pageDescriptor, VARIANT editor)
{
    // Only a tag that is part of a callout, in an old document, has its format upgraded, and that
    // comes before the base class initialises.
    if (CalloutOf(*this) && IsLoadingOldDocument(editor))
        UpgradeOldCalloutBody(Format());
    return CCurve2DImpl::InitAfterLoad(pageDescriptor, editor);
}

} // namespace vexal
