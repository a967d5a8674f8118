/*
 * Handles the geometry, layout and cloning of a text box on a page. The box is kept in inches
 * while the wrapper lays out in screen units, so values cross over through the scale of the
 * overlay that GetPageOverlay finds. Without an overlay the size setters just store their value,
 * and measuring and drawing fail. Stylize brings the wrapper into line with the box and draws it.
 * FinalConstruct links wrapper and model, and Close parts them again.
 */
#include "text/text.h"

#include "interfaces/markup_types.h"
#include "text/font_fallback.h"
#include "text/text_layout.h"

namespace vexal {
namespace {

constexpr ModelKind kKind{u"Text2D", classes::Text2D, classes::Text2DView, classes::Text2DControl};

} // namespace

CText2D::CText2D() : CRectangle2DTempl(kKind) {}

HRESULT CText2D::FinalConstruct()
{
    RETURN_IF_FAILED(CreateInstance(ITextWrapper::kProgId, wrapper_));
    wrapper_->SetTextEdit(this);
    return S_OK;
}

HRESULT CText2D::Close()
{
    // The edit is closed while the wrapper is still there. Moving `wrapper_` out then leaves it
    // null, which makes later calls such as Stylize return E_POINTER, and the link back to this
    // object is cut before this reference is released.
    edit_.Close();
    if (const auto wrapper = std::move(wrapper_))
        wrapper->SetTextEdit(nullptr);
    return CRectangle2DTempl::Close();
}

HRESULT CText2D::put_Lock(int lock, VARIANT_BOOL update)
{
    // An open edit ends before the lock changes, whether that sets or clears it.
    StopEdit();
    return CRectangle2DTempl::put_Lock(lock, update);
}

VexalOverlay* CText2D::GetPageOverlay() const
{
    return view_ && wrapper_ ? CurrentOverlay(editor_, GetValue(*view_, &IDrawObjectView2D::get_OverlayLevel))
                             : nullptr;
}

bool CText2D::HasTextType() const
{
    return markupType_ == markup_type::kText || markupType_ == markup_type::kStamp;
}

HRESULT CText2D::put_Width(double width)
{
    // At 96 screen units to the inch, a width of 2 reaches the wrapper as 192.
    if (const VexalOverlay* overlay = GetPageOverlay(); overlay && width != box_.width)
        wrapper_->put_ObjectWidth(width * overlay->InchToScreenScale());
    return Store(width, box_.width);
}

HRESULT CText2D::put_MinHeight(double height)
{
    if (const VexalOverlay* overlay = GetPageOverlay())
        wrapper_->put_MinHeight(OnScreen({box_.x, box_.y, box_.width, height}, *overlay).Height());
    return Store(height, minHeight_);
}

HRESULT CText2D::put_Center(double x, double y)
{
    // Uses the size as it stands, so width and height have to be set first: centring a 2 by 1 box
    // on (5, 4) puts x at 4 and y at 3.5.
    put_X(x - box_.width / 2);
    return put_Y(y - box_.height / 2);
}

HRESULT CText2D::Move(double deltaX, double deltaY)
{
    // Both corners are tested before either coordinate changes, so a refused move leaves the box
    // as it was.
    if (!MovesReversibly({Point{box_.x, box_.y}, Point{box_.x + box_.width, box_.y + box_.height}}, {deltaX, deltaY}))
        return E_FAIL;
    put_X(box_.x + deltaX);
    return put_Y(box_.y + deltaY);
}

/// Like `IsBorder`, this takes no notice of the rotation.
HRESULT CText2D::BoundingBox(IUnknown* bounds)
{
    ReturnBounds(box_.Corners(), bounds);
    return S_OK;
}

HRESULT CText2D::IsBorder(double x, double y, LONG* isBorder)
{
    const VexalOverlay* overlay = GetPageOverlay();
    if (!overlay)
        return E_FAIL;
    // Off the border, `isBorder` is left as the caller set it.
    return IsOnBorder({x, y}, FrameOf(*this), *overlay) ? Return(1, isBorder) : S_OK;
}

HRESULT CText2D::get_TextWrapper(ITextWrapper** wrapper)
{
    if (!wrapper_)
        return E_POINTER;
    return wrapper ? edit_.Wrapper().CopyTo(wrapper) : S_OK;
}

HRESULT CText2D::get_CalculatedTextHeight(double* height)
{
    if (!wrapper_)
        return E_POINTER;
    const VexalOverlay* overlay = GetPageOverlay();
    return overlay ? Return(wrapper_->GetTextHeight() * overlay->ScreenToInchScale(), height) : E_FAIL;
}

HRESULT CText2D::Stylize()
{
    VexalOverlay* overlay = GetPageOverlay();
    if (!overlay)
        return wrapper_ ? E_FAIL : E_POINTER;
    return Guarded([&] {
        const TextFrame frame = FrameOf(*this);
        FitWrapperToFrame(*wrapper_, frame, *overlay);
        // Runs before Wrap, since splitting a phrase or changing its face alters the widths by
        // which lines are broken.
        ApplyPhraseFontFallback(*wrapper_);
        wrapper_->Wrap();
        DrawLines(*wrapper_, frame, *overlay);
        return S_OK;
    });
}

HRESULT CText2D::CalculateAutosizeValues(ITextWrapper* wrapper, double* x, double* y, double* width, double* height)
{
    if (!wrapper || !x || !y || !width || !height)
        return E_POINTER;
    const VexalOverlay* overlay = GetPageOverlay();
    if (!overlay)
        return E_FAIL;

    const double scale = LayoutScaleOf(*wrapper, *overlay);
    // A locked width returns the present box, height included. Otherwise screen units become
    // inches: at a scale of 96, a longest line of 240 is 2.5 inches, and 1 / scale is one screen
    // unit.
    const TextBox box = wrapper->get_WidthLocked() ? box_
                                                   : Autosized(FrameOf(*this), wrapper->GetLongestWidth() / scale,
                                                               wrapper->GetTextHeight() / scale, 1 / scale);
    ReturnPoint({box.x, box.y}, x, y);
    return ReturnPoint({box.width, box.height}, width, height);
}

HRESULT CText2D::GetCharWidths(ITextPhrase& phrase, StringView text, std::span<double> widths)
{
    VexalOverlay* overlay = GetPageOverlay();
    // One width is written for each UTF-16 unit, so the span must match the text in length.
    if (!overlay || widths.size() != text.size())
        return E_FAIL;

    // An edit stays in the screen units that it began with, however the reviewer zooms.
    const double factor = edit_.IsOpen() ? LayoutScaleOf(*edit_.Wrapper(), *overlay) / overlay->InchToScreenScale() : 1;
    overlay->SetFont(FontOf(phrase));
    // If an edit began at 96 units to the inch and the view is now at 192, the factor is 0.5 and a
    // measured width of 20 is returned as 10.
    std::ranges::transform(overlay->GetCharWidths(text), widths.begin(), [&](double width) { return width * factor; });
    return S_OK;
}

/// The create command has no parameter for the type, and a note that is no markup may have been given one.
PassThroughAttributes CText2D::CloneAttributes()
{
    PassThroughAttributes attributes = CRectangle2DTempl::CloneAttributes();
    if (!markupType_.empty())
        attributes.Keep(u"Type", markupType_);
    return attributes;
}

ComPtr<IDataChangeCommand> CText2D::CreateCommandFor(const CloneTarget& target)
{
    if (!wrapper_)
        return nullptr;
    // The phrases travel as a state string, which CCreateTextCmd parses into phrases of its own,
    // so the clone shares none with this text.
    return MakeCommand(classes::CreateTextCmd,
                       {{Cmd_Param_ID, target.id},
                        {Cmd_Param_OverlayLevel, target.level},
                        {Cmd_Param_Page, target.page},
                        {CreateTextCmd_Param_X, box_.x},
                        {CreateTextCmd_Param_Y, box_.y},
                        {CreateTextCmd_Param_Width, box_.width},
                        {CreateTextCmd_Param_Height, box_.height},
                        {CreateTextCmd_Param_MinHeight, minHeight_},
                        {CreateTextCmd_Param_Margin, margin_},
                        {CreateTextCmd_Param_Width_Locked, Variant::Bool(wrapper_->get_WidthLocked())},
                        {CreateTextCmd_Param_Rounded, Variant::Bool(rounded_)},
                        {TextCmd_Param_Angle, angle_},
                        {CreateTextCmd_Param_IsMarkup, Variant::Bool(isMarkup_)},
                        {CreateTextCmd_Param_Phrases, wrapper_->GetParamString()}});
}

} // namespace vexal
