/*
 * Lets listeners subscribe to an object's events. The container makes a connection point for a
 * known event interface on first request and keeps it, so later callers reach the same sinks and
 * cookies.
 */
#include "platform/com/connection_points.h"

#include "platform/com/com_object.h"

#include <map>

namespace vexal {
namespace {

class ConnectionPoint : public IConnectionPoint
{
public:
    using Interfaces = InterfaceList<IConnectionPoint>;

    explicit ConnectionPoint(const IID& events) : events_(events) {}

    HRESULT Advise(IUnknown* sink, ULONG* cookie) override
    {
        if (!sink || !cookie)
            return E_POINTER;
        ComPtr<IUnknown> listener;
        // The reference that the sink hands out lands in `listener`, typed IUnknown though the
        // pointer is the sink's `events_` interface.
        if (Failed(sink->QueryInterface(events_, reinterpret_cast<void**>(listener.Out()))))
            return CONNECT_E_CANNOTCONNECT;
        // Counting up before use makes the first cookie 1, and Unadvise does not give a number
        // back for reuse.
        sinks_[++lastCookie_] = std::move(listener);
        return Return(lastCookie_, cookie);
    }

    HRESULT Unadvise(ULONG cookie) override { return sinks_.erase(cookie) > 0 ? S_OK : CONNECT_E_NOCONNECTION; }

private:
    IID events_;
    std::map<ULONG, ComPtr<IUnknown>> sinks_;
    ULONG lastCookie_ = 0;
};

} // namespace
HRESULT ConnectionPointContainerImpl::FindConnectionPoint(const IID& events, IConnectionPoint** point)
{
    RETURN_IF_FAILED(Return(nullptr, point));
    if (events != ownEvents_ && events != IID_IPropertyNotifySink)
        return CONNECT_E_NOCONNECTION;
    ComPtr<IConnectionPoint>& found = events == ownEvents_ ? ownPoint_ : propertyPoint_;
    if (!found)
        found = MakeObject<ConnectionPoint>(events);
    return found.CopyTo(point);
}

} // namespace vexal
