#pragma once

#include "platform/toolkit/app_message.h"
#include "platform/toolkit/command_tokens.h"
#include "platform/viewer/ui_manager.h"

#include <unordered_map>

namespace vexal::host {

/// The states of the menu and toolbar items. All start disabled.
class Menu final : public UiManager
{
public:
    struct Item
    {
        bool enabled = false;
        bool checked = false;
        bool held = false;
        Variant value;
    };

    void EnableItem(const Token& token, bool enabled) override
    {
        if (Item& item = items_[&token]; !item.held)
            item.enabled = enabled;
    }

    void CheckItem(const Token& token, bool checked) override { items_[&token].checked = checked; }
    void SetItemValue(const Token& token, const VARIANT& value) override { items_[&token].value = Variant(value); }
    void SetItemFlag(const Token& token, bool held) override { items_[&token].held = held; }
    bool IsItemEnabled(const Token& token) override { return items_[&token].enabled; }
    /// Without a window the keyboard has nowhere else to be.
    void FocusSheet() override {}
    bool PresentsSheet() override { return true; }
    QMXApplicationFramework::QMXAppMessageDispatcher& GetDispatcher() override { return dispatcher_; }

    const std::unordered_map<const Token*, Item>& Items() const { return items_; }

private:
    std::unordered_map<const Token*, Item> items_;
    QMXApplicationFramework::QMXAppMessageDispatcher dispatcher_;
};

} // namespace vexal::host
