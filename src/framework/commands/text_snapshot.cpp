#include "framework/commands/text_snapshot.h"

#include "interfaces/shape.h"
#include "platform/viewer/text_component.h"

namespace vexal {
namespace {

ComPtr<IText2DModify> TextIn(IDrawObject2D& markup)
{
    const auto callout = Query<IShape2D>(&markup);
    return callout ? GetObject<IText2DModify>(*callout, &IShape2D::get_Text) : Query<IText2DModify>(&markup);
}

ComPtr<ITextWrapper> PhrasesIn(IDrawObject2D& markup)
{
    const auto text = TextIn(markup);
    if (!text || GetValue(*text, &IText2DModify::IsEditing) != 0)
        return nullptr;
    return GetObject<ITextWrapper>(*text, &IText2DModify::get_TextWrapper);
}

} // namespace

std::optional<TextSnapshot> TextSnapshot::Of(IDrawObject2D& markup)
{
    const auto text = Query<IText2D>(TextIn(markup));
    if (!text)
        return std::nullopt;

    TextSnapshot snapshot;
    if (const auto wrapper = PhrasesIn(markup))
        snapshot.phrases_ = wrapper->GetParamString();
    text->get_X(&snapshot.x_);
    text->get_Y(&snapshot.y_);
    text->get_Width(&snapshot.width_);
    text->get_Height(&snapshot.height_);
    return snapshot;
}

void TextSnapshot::RestorePhrases(IDrawObject2D& markup) const
{
    if (const auto wrapper = phrases_ ? PhrasesIn(markup) : nullptr)
        wrapper->SetFromParamString(*phrases_);
}

void TextSnapshot::RestoreBox(IDrawObject2D& markup) const
{
    if (const auto text = TextIn(markup)) {
        text->put_X(x_);
        text->put_Y(y_);
        text->put_Width(width_);
        text->put_Height(height_);
    }
}

} // namespace vexal
