#include "text/text.h"

#include "framework/model/format_dependencies.h"
#include "framework/view/pen.h"
#include "interfaces/markup_types.h"
#include "text/phrases.h"
#include "text/text_formats.h"
#include "text/text_layout.h"

namespace vexal {

/// A text of its own shows where its phrases differ. A callout's part rests on the callout's set, whose values its
/// phrases do not decide.
HRESULT CText2D::get_FormatProperties(VARIANT* set)
{
    if (wrapper_ && wrapper_->GetPhraseCount() > 1 && !parent_)
        MarkMixedValues(Format(), PhrasesOf(*wrapper_), IsStamp());
    return CRectangle2DTempl::get_FormatProperties(set);
}

HRESULT CText2D::put_FormatProperties(VARIANT set)
{
    return PointerIn<ObjectFormatProperties>(set) ? CRectangle2DTempl::put_FormatProperties(set) : S_FALSE;
}

HRESULT CText2D::put_FormatProperties2(VARIANT set, LONG)
{
    const HRESULT taken = put_FormatProperties(set);
    // A set that the model made or was given before is still its own to delete.
    if (taken == S_OK)
        DisownFormat();
    return taken;
}

HRESULT CText2D::FormatPropertyChanged(VARIANT property, VARIANT_BOOL* handled)
{
    RETURN_IF_FAILED(Return(VARIANT_FALSE, handled));
    if (edit_.IsOpen())
        return S_OK;
    auto* changed = PointerIn<FormatProperty>(property);
    if (!changed)
        return E_FAIL;
    if (!wrapper_)
        return E_POINTER;

    const FormatPropertyType type = GetValue(*changed, &FormatProperty::GetType);
    *handled = ToVariantBool(ApplyToWholeText(*wrapper_, *changed, IsStamp()));
    if (type != FormatProperty_Fontsize || *handled != VARIANT_FALSE)
        RefitAfterChangeOf(type);
    FollowFormatChange(Format(), *changed, {});
    return S_OK;
}

/// A new size fits the box to the text, even one that was broken to a locked width. A new weight does so only where
/// it shows and the width is free. Any other change leaves the box alone.
void CText2D::RefitAfterChangeOf(FormatPropertyType type)
{
    const VexalOverlay* overlay = GetPageOverlay();
    if (!overlay)
        return;
    const bool refits = type == FormatProperty_Fontsize
                        || (type == FormatProperty_LineWeight && HasBorder(Format()) && !wrapper_->get_WidthLocked());
    const WidthLockOverride lock(*wrapper_, !refits);
    const TextFrame before = FrameOf(*this);
    FitWrapperToFrame(*wrapper_, before, *overlay);
    wrapper_->Wrap();
    GiveBox(*this, KeptInPlace(before, AutosizedBoxOf(*this, *wrapper_), angle_));
}

HRESULT CText2D::FormatPropertyChanging(VARIANT property, VARIANT_BOOL* handled)
{
    RETURN_IF_FAILED(Return(VARIANT_FALSE, handled));
    if (!edit_.IsOpen())
        return S_OK;
    auto* changing = PointerIn<FormatProperty>(property);
    if (!changing)
        return E_FAIL;

    const HRESULT applied = ApplyToEditedText(*edit_.Wrapper(), *changing);
    RETURN_IF_FAILED(applied);
    *handled = ToVariantBool(applied == S_OK);
    edit_.Wrapper()->SetEditorFocus();
    return S_OK;
}

bool CText2D::FollowRecordKind()
{
    const auto record = Record();
    if (!record)
        return false;
    // The offer follows the record's kind when it names one, and otherwise the kind last named, as it always has.
    if (record->Get(RecordField::Type) == markup_type::kText)
        typeCode_ = MarkupTypeCode::Text;
    else if (record->Get(RecordField::Type) == markup_type::kStamp)
        typeCode_ = MarkupTypeCode::Stamp;
    return true;
}

/// The border's tools need a border that the set says is there; a stamp's text has no pattern of its own. A text
/// that is no markup has no record and offers no tool at all, whatever it was made with.
std::optional<std::vector<CText2D::ToolNeed>> CText2D::ToolNeedsOf(FormatPropertyType tool)
{
    if (!FollowRecordKind())
        return std::nullopt;
    const bool isOfTheBorder = tool == FormatProperty_LineColor || tool == FormatProperty_LineWeight
                               || (tool == FormatProperty_LinePattern && typeCode_ == MarkupTypeCode::Text);
    if (isOfTheBorder)
        return std::vector<ToolNeed>{{tool}, {FormatProperty_NoBorder, false}};
    if (tool == FormatProperty_LinePattern)
        return std::nullopt;
    return CRectangle2DTempl::ToolNeedsOf(tool);
}

HRESULT CText2D::IsFormatPropertyEnabled(FormatPropertyType type, VARIANT_BOOL* enabled)
{
    if (!FollowRecordKind())
        return E_FAIL;

    // A set that says nothing of the border offers none of its properties, though the border is drawn.
    const bool offersBorder = FindProperty(Format(), FormatProperty_NoBorder) && HasBorder(Format());
    switch (type) {
    case FormatProperty_LineColor:
    case FormatProperty_LineWeight: return Return(ToVariantBool(offersBorder), enabled);
    case FormatProperty_LinePattern:
        return Return(ToVariantBool(offersBorder && typeCode_ == MarkupTypeCode::Text), enabled);
    default: return CRectangle2DTempl::IsFormatPropertyEnabled(type, enabled);
    }
}

HRESULT CText2D::UpdateFormatsUI(const Phrases& phrases)
{
    Phrases given = phrases;
    std::erase(given, nullptr);
    TakeFormatOfPhrases(Format(), given, IsStamp());
    if (UiManager* tools = edit_.IsOpen() ? editor_->GetUiManager() : nullptr)
        ShowCharacterFormats(Format(), *tools);
    return S_OK;
}

} // namespace vexal
