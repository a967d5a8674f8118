#pragma once

#include "platform/com/com_ptr.h"

namespace vexal {

inline constexpr HRESULT CONNECT_E_NOCONNECTION = static_cast<HRESULT>(0x80040200);
inline constexpr HRESULT CONNECT_E_CANNOTCONNECT = static_cast<HRESULT>(0x80040202);

/// The interface through which a listener hears of changed properties.
inline constexpr IID IID_IPropertyNotifySink = Guid(u"{4D7A1F62-B83E-4C95-A0D1-6E29C5F8B734}");

/// Where listeners connect for one interface of events.
struct IConnectionPoint : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{8F25C9B1-07D6-4E3A-9B48-D1A3E76F520C}");

    /// Holds `sink`, which must answer the interface, until its cookie is given back.
    virtual HRESULT Advise(IUnknown* sink, ULONG* cookie) = 0;
    virtual HRESULT Unadvise(ULONG cookie) = 0;
};

struct IConnectionPointContainer : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{B6E03D84-5A1C-47F2-8C69-2F94B0D7E1A5}");

    virtual HRESULT FindConnectionPoint(const IID& events, IConnectionPoint** point) = 0;
};

/// Gives a class a connection point for `IID_IPropertyNotifySink` and one for its own events.
class ConnectionPointContainerImpl : public IConnectionPointContainer
{
public:
    HRESULT FindConnectionPoint(const IID& events, IConnectionPoint** point) override;

protected:
    explicit ConnectionPointContainerImpl(const IID& ownEvents) : ownEvents_(ownEvents) {}

private:
    IID ownEvents_;
    /// Made on first request.
    ComPtr<IConnectionPoint> ownPoint_;
    ComPtr<IConnectionPoint> propertyPoint_;
};

} // namespace vexal
