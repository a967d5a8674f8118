#pragma once

#include "framework/commands/command_impl.h"
#include "interfaces/messages.h"
#include "interfaces/view_markup.h"

#include <map>

namespace vexal {

/// Knows for each sheet whether its view has a view markup, and hears from the viewer when that view changes.
class ViewMarkupHelper : public IViewMarkupHelper2, private Notifications::UiItem::UpdateMessage::Handler
{
public:
    static constexpr const ClassInfo& kClass = classes::ViewMarkupHelper;
    using Interfaces = InterfaceList<IViewMarkupHelper2>;

    void FinalRelease() { ListenTo(nullptr); }

    HRESULT get_CurrentViewNeedsMarkup(BSTR sheetDescriptor, VARIANT_BOOL* needsMarkup) override;
    HRESULT put_CurrentViewNeedsMarkup(BSTR sheetDescriptor, VARIANT_BOOL needsMarkup) override;
    HRESULT MaybeAddMarkup(BSTR sheetDescriptor, IDataChangeCommand** command) override;
    HRESULT SetEditor(VARIANT editor) override;

private:
    struct SheetViewEntry
    {
        String viewport; ///< of the view that was last recorded or reported
        VARIANT_BOOL needsMarkup = VARIANT_TRUE;
    };

    std::unique_ptr<QMXAppMessage::Response> OnMessage(const Notifications::UiItem::UpdateMessage& message) override;

    void ListenTo(Viewer* viewer);
    SheetViewEntry& EntryOf(StringView sheet) { return sheets_[String(sheet)]; }
    std::optional<String> ViewportText() const;
    String NextViewLabel(IPage& page, StringView sheet) const;

    std::map<String, SheetViewEntry> sheets_;
    Editor* editor_ = nullptr;
    Viewer* viewer_ = nullptr;
};

/// Tells the helper that a sheet's view has its markup, and on Undo that it has lost it.
class ViewMarkupHelperCmd : public IDataChangeCommandImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::ViewMarkupHelperCmd;

    ViewMarkupHelperCmd() : IDataChangeCommandImpl(Chatter()) {}

private:
    bool ReadParams(const Params& params) override;
    bool Apply(const CommandContext& context) override { return Tell(context, VARIANT_FALSE); }
    void Revert(const CommandContext& context) override { Tell(context, VARIANT_TRUE); }

    bool Tell(const CommandContext& context, VARIANT_BOOL needsMarkup) const;

    String sheet_;
};

} // namespace vexal
