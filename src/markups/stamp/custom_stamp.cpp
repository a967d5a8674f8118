/*
 * Keeps a symbol's placement as a scale followed by a translation, with the rotation held apart
 * from both. The symbol's original box comes in through SetOriginalBoundingBox, and the bounds,
 * the centre and the size are worked out from it on request. The state leaves in two forms, as
 * create command parameters for a copy and as attributes for a file, and a new field may need a
 * place in both. Font names are looked up on the first request and then kept.
 */
#include "markups/stamp/custom_stamp.h"

#include "framework/commands/params.h"
#include "framework/model/old_record.h"
#include "interfaces/bounds.h"
#include "interfaces/markup_types.h"
#include "markups/stamp/stamp_resource_manager.h"
#include "platform/com/safe_array.h"
#include "platform/renderer/overlay.h"

namespace vexal {
namespace {

constexpr ModelKind kKind{u"CustomStamp", classes::CustomStamp, classes::CustomStampView, classes::CustomStampControl};

/// The library's own, written while the first draw has still to rescale the stamp.
constexpr StringView kCompareStampAttribute = u"VexalCompareStamp";

/// The create command ignores a negative original angle, but a file may hold one.
double NotNegative(double degrees)
{
    // -90 becomes 270, and so does -450, whose remainder is -90. An exact -360 becomes 360, not 0.
    return degrees < 0 ? std::fmod(degrees, 360) + 360 : degrees;
}

} // namespace

CCustomStamp::CCustomStamp() : CCurve2DImpl(kKind)
{
    // A stamp starts as a markup; CloneAttributes and WriteAttributes handle the one that is not.
    isMarkup_ = VARIANT_TRUE;
}

HRESULT CCustomStamp::SetOriginalBoundingBox(double lowerX, double lowerY, double upperX, double upperY)
{
    // These are the symbol's own coordinates, before scale and translation. Until they are set,
    // both corners are (0, 0) and the stamp is a point at its translation.
    lower_ = {lowerX, lowerY};
    return Store(Point{upperX, upperY}, upper_);
}

HRESULT CCustomStamp::GetOriginalBoundingBox(double* lowerX, double* lowerY, double* upperX, double* upperY)
{
    RETURN_IF_FAILED(ReturnPoint(lower_, lowerX, lowerY));
    return ReturnPoint(upper_, upperX, upperY);
}

HRESULT CCustomStamp::transform(double x, double y, double* placedX, double* placedY)
{
    // With scale 2 and translation (10, 5), the point (3, 1) lands on (16, 7). The angle plays no
    // part.
    return ReturnPoint(Placed({x, y}), placedX, placedY);
}

HRESULT CCustomStamp::BoundingBox(IUnknown* bounds)
{
    const auto box = Query<IBounds2D>(bounds);
    if (!box)
        return E_FAIL;
    // Two opposite corners are enough, as the box is not turned.
    for (const Point corner : {Placed(lower_), Placed(upper_)})
        box->AddPoint(corner.x, corner.y);
    return S_OK;
}

HRESULT CCustomStamp::GetCenter(double* x, double* y)
{
    const Extent placed = Extent::Of(std::array{Placed(lower_), Placed(upper_)});
    // The size getters only hand out this value. After a new scale or original box, GetCenter has
    // to be called before they give the new size.
    lastSize_ = {placed.Width(), placed.Height()};
    return ReturnPoint(placed.Centre(), x, y);
}

HRESULT CCustomStamp::Move(double deltaX, double deltaY)
{
    // It is drawn in scene units, which must stay finite too.
    constexpr double kScene = VexalOverlay::inchToSheetFactor;
    // Place and step are scaled alike, so the test compares them in one unit. A refused move
    // leaves the translation as it was.
    if (!MovesReversibly({translation_ * kScene}, Point{deltaX, deltaY} * kScene))
        return E_FAIL;
    return Store(translation_ + Point{deltaX, deltaY}, translation_);
}

HRESULT CCustomStamp::get_fontNameList(VARIANT* names)
{
    // Empties the result first, so a caller finds a valid empty variant on the later paths that
    // have no names to give.
    RETURN_IF_FAILED(ReturnVariant({}, names));
    return Guarded([&] {
        // The status is tested before the list is touched, because after a failure or S_FALSE
        // there is no list to look into. An empty list that was fetched answers S_OK and leaves
        // the result empty.
        if (const HRESULT fetched = fontNames_ ? S_OK : FetchFontNames(); fetched != S_OK || fontNames_->empty())
            return fetched;
        return ReturnVariant(ArrayVariant({std::vector<Bstr>(fontNames_->begin(), fontNames_->end())}), names);
    });
}

HRESULT CCustomStamp::FetchFontNames()
{
    const auto resources = view_ ? FindStampResources(editor_, PageOf(*this)) : nullptr;
    if (!resources)
        return E_FAIL;
    const VexalDrawList* symbol = nullptr;
    RETURN_IF_FAILED(FindDrawList(*resources, stampId_, symbol));
    // A lookup that succeeds without finding the symbol gives S_FALSE and stores nothing, so the
    // next request tries again. A stored list, even an empty one, is not fetched a second time.
    return symbol ? Store(symbol->FontNames(), fontNames_) : S_FALSE;
}

ComPtr<IDataChangeCommand> CCustomStamp::CreateCommandFor(const CloneTarget& target)
{
    // A stamp without an editor or a page gives no command, so callers must expect null.
    if (!editor_ || PageOf(*this).empty())
        return nullptr;
    auto create = MakeCommand(classes::CreateCustomStampCmd,
                              {{CustomStampCmd_Param_ID, target.id},
                               {CustomStampCmd_Param_OverlayLevel, target.level},
                               {CustomStampCmd_Param_Page, target.page},
                               {CustomStampCmd_Param_Scale, scale_},
                               {CustomStampCmd_Param_PaperConversion, paperConversion_},
                               {CustomStampCmd_Param_TranslationX, translation_.x},
                               {CustomStampCmd_Param_TranslationY, translation_.y},
                               {CustomStampCmd_Param_RotationAngle, angle_},
                               {CustomStampCmd_Param_StampResourceID, stampId_},
                               {CustomStampCmd_Param_OriginalRotationAngle, NotNegative(originalAngle_)}});
    // Empty values are left out instead of being sent empty. Each of these tests also covers a
    // null command, which is then returned as it is.
    if (create && !name_.empty())
        create->put_Param(CustomStampCmd_Param_StampName, Variant(name_));
    if (create && !properties_.empty())
        create->put_Param(CustomStampCmd_Param_ObjectProperties, PropertiesToParam(properties_));
    // Until the first draw has settled it, a copy still has to be rescaled as the stamp would have been.
    if (create && isCompareStamp_ == VARIANT_TRUE)
        create->put_Param(CustomStampCmd_Param_IsCompareStamp, Variant(std::int16_t{VARIANT_TRUE}));
    return create;
}

PassThroughAttributes CCustomStamp::CloneAttributes()
{
    // The create command has no parameter for it, as a new stamp is always a markup.
    PassThroughAttributes attributes = CCurve2DImpl::CloneAttributes();
    if (isMarkup_ != VARIANT_TRUE)
        attributes.Keep(u"IsMarkup", BoolToText(isMarkup_));
    return attributes;
}

HRESULT CCustomStamp::ReadAttribute(StringView name, StringView value)
{
    // The names must match those in WriteAttributes, and two differ much from their fields:
    // Inch2Paper is paperConversion_ and Z2dResGuid is stampId_. An absent Scale or Inch2Paper
    // leaves the initial 1.
    if (name == u"TranslationX")
        return Store(ParseDoubleText(value), translation_.x);
    if (name == u"TranslationY")
        return Store(ParseDoubleText(value), translation_.y);
    if (name == u"Scale")
        return Store(ParseDoubleText(value), scale_);
    if (name == u"Inch2Paper")
        return Store(ParseDoubleText(value), paperConversion_);
    if (name == u"OriginalRotation")
        return Store(ParseDoubleText(value), originalAngle_);
    if (name == u"Z2dResGuid")
        return Store(value, stampId_);
    if (name == u"Name")
        return Store(value, name_);
    if (name == kCompareStampAttribute)
        return Store(ToVariantBool(ParseBoolText(value)), isCompareStamp_);
    return CCurve2DImpl::ReadAttribute(name, value);
}

void CCustomStamp::WriteAttributes(QMXCore::XmlElement& element)
{
    // May be null, which the instance id below allows for: a markup without a record writes it
    // empty.
    const auto record = Record();
    element.Add(u"TranslationX", DoubleToText(translation_.x));
    element.Add(u"TranslationY", DoubleToText(translation_.y));
    element.Add(u"Scale", DoubleToText(scale_));
    element.Add(u"Inch2Paper", DoubleToText(paperConversion_));
    element.Add(u"OriginalRotation", DoubleToText(originalAngle_));
    element.Add(u"Z2dResGuid", stampId_);
    element.Add(u"Name", name_);
    // A markup writes it even empty; a stamp that is no markup has it only with a record of its own.
    if (record || isMarkup_ == VARIANT_TRUE)
        element.Add(kInstanceIdAttribute, record ? record->Get(RecordField::InstanceId) : StringView());
    // Written only while the flag is set, so other stamps carry no trace of it.
    if (isCompareStamp_ == VARIANT_TRUE)
        element.Add(kCompareStampAttribute, BoolToText(isCompareStamp_));
    WriteCommonAttributes(element);
}

HRESULT CCustomStamp::AddChild(BSTR name, IUnknown* child)
{
    // Children of other names belong to the base.
    if (TextOf(name) != u"ObjectProperty")
        return CCurve2DImpl::AddChild(name, child);
    const auto property = Query<IObjectProperty>(child);
    if (!property)
        return E_FAIL;
    // Growing the list can throw, and an exception must not leave a COM method. Properties are
    // kept in the order they arrive, duplicates included.
    return Guarded([&] {
        properties_.push_back(PropertyOf(*property));
        return S_OK;
    });
}

HRESULT CCustomStamp::InitAfterLoad(BSTR pageDescriptor, VARIANT editor)
{
    // The base goes first, and its failure ends the load before a record is touched.
    RETURN_IF_FAILED(CCurve2DImpl::InitAfterLoad(pageDescriptor, editor));
    // The record is found by page and id, so the id must have been read by now. A stamp without
    // one still loads with S_OK.
    if (const auto record = FindRecord(PointerIn<Editor>(editor), TextOf(pageDescriptor), id_))
        CompleteOldRecord(*record, markup_type::kCustomSymbol);
    return S_OK;
}

/// The oldest version that can show the stamp: rotation came with the third.
HRESULT CCustomStamp::GetMarkupVersion(BSTR* version)
{
    // The comparison is exact: an angle of 360 looks unturned but still asks for the third
    // version.
    return version ? ReturnText(angle_ == 0 ? u"2.0.0.0" : u"3.0.0.0", version) : E_INVALIDARG;
}

} // namespace vexal
