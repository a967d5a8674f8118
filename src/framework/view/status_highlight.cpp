/*
 * Turns the status text of a markup's record into a code, and that code into the colour of a halo.
 * The functions share no mutable state. A view gets the code first, then asks whether halos are on
 * for it, and then asks for the colour.
 */
#include "framework/view/status_highlight.h"

#include "framework/environment/user_settings.h"
#include "platform/viewer/environment.h"

namespace vexal {
namespace {

constexpr std::pair<StringView, MarkupStatusCode> kStatusTexts[] = {
    {u"For Review", MarkupStatusCode::ForReview},
    {u"Question", MarkupStatusCode::Question},
    {u"Done", MarkupStatusCode::Done},
    {u"<None>", MarkupStatusCode::None},
};

// Read as ABGR, red is the lowest byte: 0xFF0000 is pure blue, and 0x00F0F0, with green and red
// both at 0xF0, is yellow.
constexpr StatusColours kBuiltInColours{.forReview = 0xFF0000, .question = 0x228B22, .done = 0x00F0F0};
constexpr int kHaloAlpha = 90;

} // namespace

MarkupStatusCode GetMarkupStatus(IMarkupRecord* record)
{
    const StringView status = record ? record->Get(RecordField::Status) : StringView();
    for (const auto& [text, code] : kStatusTexts)
        if (text == status)
            return code;
    return MarkupStatusCode::Other;
}

bool IsStatusHighlightEnabled(MarkupStatusCode status)
{
    // A missing value leaves them on, but a key that cannot be opened says nothing, and leaves them off.
    return status >= MarkupStatusCode::ForReview && CanOpenUserInterfaceKey()
           && ReadUserInterfaceSetting(settings::kShowStatusHighlights).value_or(1) != 0;
}

std::optional<Colour> GetStatusHighlightColor(MarkupStatusCode status, bool askViewer)
{
    // Other and None stand before ForReview in the enum, so one comparison drops both; this
    // depends on the order of the enumerators.
    if (status < MarkupStatusCode::ForReview)
        return std::nullopt;
    const auto environment = askViewer ? ICVNEnvironment::CreateEnvironment() : nullptr;
    const StatusColours colours = environment ? environment->GetStatusColours() : kBuiltInColours;

    // Done is the fallback of this chain, so a status added after it would take its colour.
    Colour colour = Colour::FromAbgr(status == MarkupStatusCode::ForReview  ? colours.forReview
                                     : status == MarkupStatusCode::Question ? colours.question
                                                                            : colours.done);
    colour.alpha = kHaloAlpha;
    return colour;
}

} // namespace vexal
