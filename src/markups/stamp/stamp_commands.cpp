/*
 * Turns command parameters into stamps and into changes of their placement. To create one, the
 * parameters are read into members first, Build copies these into the new model, and OnPlaced then
 * counts the use of the resource and, where the stamp is a markup, adds its record. To modify one,
 * only a placement is read and given to the stamp. Both commands read the placement through the
 * same function, so absent numbers mean the same to each.
 */
#include "markups/stamp/stamp_commands.h"

#include "framework/environment/resource_strings.h"
#include "interfaces/markup_types.h"
#include "interfaces/stamp_resources.h"
#include "markups/stamp/custom_stamp.h"

namespace vexal {
namespace {

constexpr int kUnnamedStampString = 1293;

// Absent numbers give a stamp at the origin, at scale 1 and without a turn. The rotation centre is
// not read and stays at (0, 0).
Placement ReadPlacement(const Params& params)
{
    return {.translation = {params.Number(CustomStampCmd_Param_TranslationX).value_or(0),
                            params.Number(CustomStampCmd_Param_TranslationY).value_or(0)},
            .scale = params.Number(CustomStampCmd_Param_Scale).value_or(1),
            .rotation = params.Number(CustomStampCmd_Param_RotationAngle).value_or(0)};
}

} // namespace

bool CCreateCustomStampCmd::ReadParams(const Params& params)
{
    idParam_ = CustomStampCmd_Param_ID;
    // These four are required, and the first that is absent ends the reading with false.
    // Everything read after them is optional.
    if (!params.RequireAny(CustomStampCmd_Param_ID, address_.id)
        || !ReadLevel(params, CustomStampCmd_Param_OverlayLevel)
        || !params.Require(CustomStampCmd_Param_Page, address_.page)
        || !params.Require(CustomStampCmd_Param_StampResourceID, stampId_))
        return false;

    ReadRecordParams(params, CustomStampCmd_Param_View);
    placement_ = ReadPlacement(params);
    paperConversion_ = params.Number(CustomStampCmd_Param_PaperConversion).value_or(1);
    // Negative angles are raised to 0, so -90 is stored as 0 and not as 270.
    originalAngle_ = std::max(0.0, params.Number(CustomStampCmd_Param_OriginalRotationAngle).value_or(0));
    name_ = params.Text(CustomStampCmd_Param_StampName);
    // A parameter of the wrong type gives an empty list and does not fail the command.
    if (const Variant* properties = params.Find(CustomStampCmd_Param_ObjectProperties))
        properties_ = PropertiesFromParam(*properties);
    if (const auto compares = params.Short(CustomStampCmd_Param_IsCompareStamp))
        isCompareStamp_ = *compares;
    KeepParamsAsRead();
    return true;
}

bool CCreateCustomStampCmd::Build(const CommandContext&, IDrawObject2D3& model)
{
    auto* stamp = dynamic_cast<CCustomStamp*>(&model);
    if (!stamp)
        return false;
    GivePlacement(*stamp, placement_);
    stamp->put_stampID(Bstr(stampId_));
    // The model gets an empty text for an absent name, while name_ itself stays without a value,
    // which is how MakeStampLabel tells that it must use the default name.
    stamp->put_stampName(Bstr(name_.value_or(u"")));
    stamp->put_paperConversion(paperConversion_);
    stamp->put_OriginalAngle(originalAngle_);
    stamp->put_isCompareStamp(isCompareStamp_);
    stamp->SetObjectProperties(properties_);
    return true;
}

void CCreateCustomStampCmd::OnPlaced(const CommandContext& context, IDrawObject2D3& model)
{
    // The use is counted before the early return below, so a stamp that gets no record still
    // counts. A page without a resource manager is passed over.
    if (const auto resources = FindStampResources(context.GetContextHostObject(), address_.page))
        resources->IncreaseRefCount(Bstr(stampId_));
    // A copy of a stamp that is no markup knows so from the attributes that it was handed.
    if (!IsOnNamedPage() || (GetValue(model, &IDrawObject2D::get_IsMarkup) != VARIANT_TRUE && !NamesARecord()))
        return;

    const String label = MakeStampLabel(context);
    constexpr StringView kType = markup_type::kCustomSymbol;
    // The viewer hears of the new record only once it holds the symbol's properties.
    AddMarkupRecord(context, model, {.type = kType, .category = kType, .label = label, .name = label},
                    [&](IMarkupRecord& record) {
                        // Two properties "X" of one category both reach the record, the second as
                        // "X1". The stamp itself was given the list unchanged in Build.
                        for (const QMXProperty& property : properties_)
                            AddUnderFreeName(record.PropertyOwner().Properties(), property);
                        return S_OK;
                    });
}

/// The stamp's name, numbered among the page's stamps.
String CCreateCustomStampCmd::MakeStampLabel(const CommandContext& context) const
{
    // Only an absent name is replaced by the resource string; a name that is present but empty is
    // used as the prefix.
    String prefix = name_ ? *name_ : String(LoadResourceString(kUnnamedStampString));
    const auto page = context.QueryHostPage(address_.page);
    const auto markups = context.QuerySectionObjectForPage(address_.page);
    // Without the page or its markups there is nothing to number against, so the label is the bare
    // prefix.
    if (!page || !markups)
        return prefix;
    // The filter lets through just those markups that answer to the stamp interface, so other
    // kinds do not take part in the numbering.
    return NextLabel(*page, *markups, prefix, [](IUnknown& markup, MarkupId, IMarkupRecord&) {
        return static_cast<bool>(Query<ICustomStamp2>(&markup));
    });
}

bool CModifyCustomStampCmd::ReadParams(const Params& params)
{
    // An absent number is not taken from the stamp: a command that carries a translation alone
    // asks for scale 1 and rotation 0 as well.
    wanted_ = ReadPlacement(params);
    return ReadAddress(params, CustomStampCmd_Param_ID, CustomStampCmd_Param_Page);
}

void CModifyCustomStampCmd::Assign(ICustomStamp2& model, const Placement& placement) const
{
    // A model without the modifying interface is left as it is, and no error is reported.
    if (const auto stamp = Query<ICustomStampModify2>(&model))
        GivePlacement(*stamp, placement);
}

ComPtr<IDataChangeCommand> MakeModifyCustomStampCmd(const VARIANT& id, const VARIANT& page, const Placement& placement)
{
    // All four numbers of the placement are passed even if just one has changed, because
    // ReadParams would put the default in place of a missing one.
    return MakeCommand(classes::ModifyCustomStampCmd, {{CustomStampCmd_Param_ID, Variant(id)},
                                                       {CustomStampCmd_Param_Page, Variant(page)},
                                                       {CustomStampCmd_Param_Scale, placement.scale},
                                                       {CustomStampCmd_Param_TranslationX, placement.translation.x},
                                                       {CustomStampCmd_Param_TranslationY, placement.translation.y},
                                                       {CustomStampCmd_Param_RotationAngle, placement.rotation}});
}

} // namespace vexal
