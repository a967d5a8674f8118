/*
 * Calls the handlers registered under a message's type id, even while they register, unregister or
 * dispatch in turn. Unregistering nulls entries before they are erased. A count of running
 * dispatches delays the erasing until it is back at zero.
 */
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
    places_[&handler].push_back(handlers_.emplace(handler.type(), &handler));
}

void QMXAppMessageDispatcher::unregisterMessageHandler(QMXAppMessage::Handler& handler)
{
    const auto found = places_.find(&handler);
    if (found == places_.end())
        return;
    for (const Handlers::iterator place : found->second) {
        // A running dispatch may hold this iterator as its next step, so the entry must stay in
        // the map for now.
        place->second = nullptr;
        removed_.push_back(place);
    }
    places_.erase(found);
    PurgeIfIdle();
}

void QMXAppMessageDispatcher::DispatchAppMessage(const QMXAppMessage& message)
{
    const BusyScope busy(*this);
    const MessageTypeId type = message.type();

    // The type is tested at every entry, because a handler may register one of another type just behind this range.
    for (auto next = handlers_.lower_bound(type); next != handlers_.end() && next->first == type;) {
        // Steps on before the call, so a handler of this type that the last entry registers is not
        // reached by this loop.
        if (QMXAppMessage::Handler* handler = (next++)->second)
            handler->notify(message);
    }
}

void QMXAppMessageDispatcher::PurgeIfIdle()
{
    if (busyCount_ != 0)
        return;
    // Taking the list empties it, so a later purge cannot erase an entry twice.
    for (const Handlers::iterator place : std::exchange(removed_, {}))
        handlers_.erase(place);
}

} // namespace vexal::QMXApplicationFramework
