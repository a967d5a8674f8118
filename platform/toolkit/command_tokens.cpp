/*
 * Defines the command tokens from the header's list and finds one by comparing texts in list
 * order.
 */
#include "platform/toolkit/command_tokens.h"

#include <algorithm>

namespace vexal::Notifications::Tokens {

// For kCUT the joined literal is u"kCUT", and substr(1) leaves CUT as the text.
#define VEXAL_DEFINE_TOKEN(name) constinit const CommandToken name(StringView(u"" #name).substr(1));
VEXAL_FOR_EACH_COMMAND_TOKEN(VEXAL_DEFINE_TOKEN)

const CommandToken* TokenMap::findCommandToken(StringView text)
{
#define VEXAL_TOKEN_ADDRESS(name) &(name),
    static constexpr const CommandToken* kTokens[] = {VEXAL_FOR_EACH_COMMAND_TOKEN(VEXAL_TOKEN_ADDRESS)};
    const auto* found = std::ranges::find(kTokens, text, &CommandToken::Text);
    return found == std::end(kTokens) ? nullptr : *found;
}

} // namespace vexal::Notifications::Tokens
