#pragma once

#include "platform/com/variant.h"

namespace vexal {

namespace Notifications::Tokens {
class CommandToken;
}

namespace QMXApplicationFramework {
class QMXAppMessageDispatcher;
}

/// The viewer's menu and toolbar items, each named by its command token.
class UiItemTarget
{
public:
    using Token = Notifications::Tokens::CommandToken;

    virtual ~UiItemTarget() = default;

    virtual void EnableItem(const Token& item, bool enabled) = 0;
    virtual void CheckItem(const Token& item, bool checked) = 0;
    virtual void SetItemValue(const Token& item, const VARIANT& value) = 0;
    /// Gives the keyboard back to the sheet after a toolbar item had it.
    virtual void FocusSheet() = 0;
};

class UiManager : public UiItemTarget
{
public:
    virtual bool IsItemEnabled(const Token& item) = 0;
    /// While an item's flag is set, `EnableItem` leaves it as it is.
    virtual void SetItemFlag(const Token& item, bool held) = 0;
    /// Whether a 2D sheet is being presented, rather than another sort of section.
    virtual bool PresentsSheet() = 0;
    /// The same dispatcher as the viewer's.
    virtual QMXApplicationFramework::QMXAppMessageDispatcher& GetDispatcher() = 0;
};

} // namespace vexal
