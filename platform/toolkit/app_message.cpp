#include "platform/toolkit/app_message.h"

#include <utility>

namespace vexal::QMXApplicationFramework {

class QMXAppMessageDispatcher::BusyScope
{
public:
    explicit BusyScope(QMXAppMessageDispatcher& dispatcher) : dispatcher_(dispatcher) { ++dispatcher_.busyCount_; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    ~BusyScope()
    {
        --dispatcher_.busyCount_;
        dispatcher_.PurgeIfIdle();
    }

private:
    QMXAppMessageDispatcher& dispatcher_;
};

void QMXAppMessageDispatcher::registerMessageHandler(QMXAppMessage::Handler& handler)
{
    handlers_.emplace(handler.type(), &handler);
}

void QMXAppMessageDispatcher::unregisterMessageHandler(QMXAppMessage::Handler& handler)
{
    for (auto& [type, registered] : handlers_) {
        if (registered == &handler) {
            registered = nullptr;
            needsPurge_ = true;
        }
    }
    PurgeIfIdle();
}

void QMXAppMessageDispatcher::DispatchAppMessage(const QMXAppMessage& message)
{
    const BusyScope busy(*this);
    const MessageTypeId type = message.type();

    // The type is tested at every entry, because a handler may register one of another type just behind this range.
    for (auto next = handlers_.lower_bound(type); next != handlers_.end() && next->first == type;) {
        if (QMXAppMessage::Handler* handler = (next++)->second)
            handler->notify(message);
    }
}

void QMXAppMessageDispatcher::PurgeIfIdle()
{
    if (busyCount_ == 0 && std::exchange(needsPurge_, false))
        std::erase_if(handlers_, [](const auto& entry) { return entry.second == nullptr; });
}

} // namespace vexal::QMXApplicationFramework
