#pragma once

#include "platform/com/hresult.h"
#include "platform/toolkit/app_message.h"
#include "platform/toolkit/command_tokens.h"
#include "platform/viewer/observable.h"

#include <set>
#include <utility>
#include <vector>

namespace vexal {

using QMXApplicationFramework::QMXAppMessage;
using QMXApplicationFramework::QMXAppMessageDispatcher;
using QMXApplicationFramework::TypedMessage;

/// Sent by the library when markups were made or their locks changed.
struct MarkupLockChangeMessage : TypedMessage<MarkupLockChangeMessage>
{
    static constexpr std::string_view kClassName = "MarkupLockChangeMessage";

    explicit MarkupLockChangeMessage(std::vector<LONG> markupIds) : ids(std::move(markupIds)) {}

    std::vector<LONG> ids;
    /// What these mean is the viewer's affair; the library never sends other values.
    bool firstFlag = false;
    bool secondFlag = true;
};

/// Sent by the library to say which markups are selected.
struct ObjectsPickedMessage : TypedMessage<ObjectsPickedMessage>
{
    static constexpr std::string_view kClassName = "ObjectsPickedMessage";

    ObjectsPickedMessage(std::set<LONG> markupIds, bool wasCleared) : picked(std::move(markupIds)), cleared(wasCleared)
    {}

    std::set<LONG> picked;
    bool cleared;
    /// What these mean is the viewer's affair; the library never sends other values.
    LONG number = 0;
    bool secondFlag = false;
    bool thirdFlag = false;
};

/// Sent by the viewer when objects were selected or deselected elsewhere than on the sheet.
struct ObjectsSelectionChangedMessage : TypedMessage<ObjectsSelectionChangedMessage>
{
    static constexpr std::string_view kClassName = "ObjectsSelectionChangedMessage";

    std::vector<ObjectFramework::Observable*> objects;
    bool selected = true;
    /// Whether what is no markup leaves the selection first.
    bool replace = false;
};

/// Sent by a section before every paint and after every zoom.
struct BeginDrawMessage : TypedMessage<BeginDrawMessage>
{
    static constexpr std::string_view kClassName = "BeginDrawMessage";
};

/// Sent by a section when it has loaded.
struct SectionLoadEndMessage : TypedMessage<SectionLoadEndMessage>
{
    static constexpr std::string_view kClassName = "SectionLoadEndMessage";
};

namespace Notifications::UiItem {

/// Sent by the viewer when one of its items has changed; `kVIEW` after each pan or zoom.
struct UpdateMessage : TypedMessage<UpdateMessage>
{
    static constexpr std::string_view kClassName = "UpdateMessage";

    explicit UpdateMessage(const Tokens::CommandToken* changedItem) : item(changedItem) {}

    /// Null for a message without data.
    const Tokens::CommandToken* item;
};

} // namespace Notifications::UiItem

} // namespace vexal
