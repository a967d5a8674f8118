#pragma once

#include "framework/commands/command_context.h"

namespace vexal {

/// Closes a hidden model and takes it out of the markup collection and off its page, and a stamp out of its
/// resource's count. Its record is the caller's affair.
void RemoveFromPage(const CommandContext& context, IDrawObject2D& model, StringView page);

} // namespace vexal
