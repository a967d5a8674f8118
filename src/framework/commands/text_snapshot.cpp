/*
 * Copies the phrases, the box and the callout shape of a text markup and writes each back on
 * request. Of gathers them in one pass, and the three Restore methods work independently of each
 * other. Each of those looks the text, body or leaders up again through the helpers that Of used,
 * so saving and restoring reach the same parts. A part that is not found is passed over without a
 * report.
 */
#include "framework/commands/text_snapshot.h"

#include "framework/model/model_access.h"
#include "framework/model/point_list.h"
#include "interfaces/rectangle.h"
#include "interfaces/shape.h"
#include "interfaces/tag.h"
#include "platform/viewer/text_component.h"

namespace vexal {
namespace {

// A callout hands out its text as a separate object, while any other markup has to be the text
// itself; the result is null when it is neither.
ComPtr<IText2DModify> TextIn(IDrawObject2D& markup)
{
    const auto callout = Query<IShape2D>(&markup);
    return callout ? GetObject<IText2DModify>(*callout, &IShape2D::get_Text) : Query<IText2DModify>(&markup);
}

ComPtr<ITextWrapper> PhrasesIn(IDrawObject2D& markup)
{
    const auto text = TextIn(markup);
    // A text in edit yields no phrases, so a snapshot taken then leaves `phrases_` empty, and
    // RestorePhrases writes nothing into a text that is being edited.
    if (!text || GetValue(*text, &IText2DModify::IsEditing) != 0)
        return nullptr;
    return GetObject<ITextWrapper>(*text, &IText2DModify::get_TextWrapper);
}

/// The main leader first, then the others in their order.
std::vector<ComPtr<IPolyline2D>> LeadersIn(IShape2D& callout)
{
    std::vector<ComPtr<IPolyline2D>> leaders;
    if (const auto leader = Query<IPolyline2D>(GetObject<ICurve2D2>(callout, &IShape2D::get_Leader)))
        leaders.push_back(leader);
    // Leaders that are not polylines are left out both when saving and when restoring, which keeps
    // the positions in the two lists comparable.
    for (const auto& leader : AdditionalLeadersOf(callout))
        if (const auto polyline = Query<IPolyline2D>(leader))
            leaders.push_back(polyline);
    return leaders;
}

PivotedBox BodyShapeOf(ICurve2D2& body)
{
    // For a tag, its own width replaces the one that PivotedBox found; the rest of the shape stays
    // as found.
    PivotedBox shape = PivotedBox::Of(body);
    if (const auto tag = Query<ITag>(&body))
        shape.box.width = GetValue(*tag, &ITag::get_Width);
    return shape;
}

void GiveBodyShape(ICurve2D2& body, const PivotedBox& shape)
{
    if (const auto rectangle = Query<IRectangle2DModify2>(&body)) {
        rectangle->put_Width(shape.box.width);
        rectangle->put_Height(shape.box.height);
        shape.Place(*rectangle);
    } else if (const auto tag = Query<ITagModify>(&body)) {
        // A tag takes back its width and centre only; the saved height is not written to it.
        tag->put_Width(shape.box.width);
        tag->put_Center(shape.box.centre.x, shape.box.centre.y);
    }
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

    const auto callout = Query<IShape2D>(&markup);
    if (const auto body = callout ? GetObject<ICurve2D2>(*callout, &IShape2D::get_Tag) : nullptr) {
        CalloutShape shape{BodyShapeOf(*body), {}};
        for (const auto& leader : LeadersIn(*callout))
            shape.leaders.push_back(PointsOf(*leader));
        snapshot.callout_ = std::move(shape);
    }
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

void TextSnapshot::RestoreCalloutShape(IDrawObject2D& markup) const
{
    const auto callout = callout_ ? Query<IShape2D>(&markup) : nullptr;
    if (!callout)
        return;
    if (const auto body = GetObject<ICurve2D2>(*callout, &IShape2D::get_Tag))
        GiveBodyShape(*body, callout_->body);
    const auto leaders = LeadersIn(*callout);
    // Leaders are paired by position and the shorter list ends the loop: with three saved and two
    // present, the third saved one is dropped, and a leader beyond the saved ones keeps its
    // points.
    for (std::size_t i = 0; i < leaders.size() && i < callout_->leaders.size(); ++i)
        GivePoints(*leaders[i], callout_->leaders[i]);
}

} // namespace vexal
