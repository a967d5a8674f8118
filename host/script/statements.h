#pragma once

#include "host/host.h"
#include "host/script/words.h"

namespace vexal::host {

/// What a statement does. It is read whole before it runs, so a malformed one changes nothing.
using Action = std::function<void(Host&)>;

/// A word that starts a statement or names a setting, and the reader of what follows it.
struct Keyword
{
    std::string_view name;
    Action (*read)(Words&);
};

Action ReadStatement(std::string_view name, Words& words);
/// What follows `set`.
Action ReadSetting(Words& words);

} // namespace vexal::host
