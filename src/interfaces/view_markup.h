#pragma once

#include "platform/viewer/commands.h"

namespace vexal {

/// Keeps what the reviewer was looking at: the first markup made in a view brings with it a view markup, a callout
/// without parts whose record holds the viewport. The viewer has one helper, and says when it pans or zooms.
struct IViewMarkupHelper2 : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{8F31D6A5-72BC-4E09-B5D8-06C9A4E27F13}");

    /// Whether the sheet's view has no view markup yet. Setting it also notes the viewport that is shown.
    virtual HRESULT get_CurrentViewNeedsMarkup(BSTR sheetDescriptor, VARIANT_BOOL* needsMarkup) = 0;
    virtual HRESULT put_CurrentViewNeedsMarkup(BSTR sheetDescriptor, VARIANT_BOOL needsMarkup) = 0;
    /// When the view needs a markup, replaces `*command` by a group that makes one and then runs that command.
    virtual HRESULT MaybeAddMarkup(BSTR sheetDescriptor, IDataChangeCommand** command) = 0;
    /// The `Editor`, as VT_BYREF. Its viewer must outlive the helper.
    virtual HRESULT SetEditor(VARIANT editor) = 0;
};

} // namespace vexal
