#pragma once

#include "platform/com/com_ptr.h"
#include "platform/com/variant.h"

namespace vexal {

/// Answers numbered requests about the viewer.
struct IQzServiceHandler : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{5C0E97B3-21D6-4F8A-A74C-E3B8160D52F9}");

    /// Answers the viewer's own `ResourceModule` as VT_BYREF. It lies in a folder named after the viewer's language.
    static constexpr int kResourceModuleService = 7;

    virtual Variant RequestService(int service) = 0;
};

/// How a library that has been given no editor yet reaches the viewer. A viewer need not register one.
struct IQzServiceHandlerFinder : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{A9417D28-6E3B-4C05-8B92-7F1DC4E6035A}");
    static constexpr ClassInfo kClass{u"QzServiceHandlerFinder", Guid(u"{E31ADC9F-00A8-41C4-83C0-41A281FCEB40}"),
                                      u"QzCommon.QzServiceHandlerFinder.1"};

    /// May be null.
    virtual ComPtr<IQzServiceHandler> GetHandler() = 0;
};

} // namespace vexal
