#pragma once

#include "interfaces/draw_object.h"
#include "interfaces/view.h"
#include "platform/viewer/command_context.h"
#include "platform/viewer/editor.h"

namespace vexal {

class VexalOverlay;

/// How a command names a markup.
struct MarkupAddress
{
    Variant id;  ///< as it was given; the page turns it into a markup id
    String page; ///< empty for the current page
};

/// The ways from the context of one Execute, Undo or Redo to the viewer. Each gives null when a link is missing.
class CommandContext
{
public:
    explicit CommandContext(IUnknown* context);

    /// The context itself, for its other interfaces and for running other commands in it.
    IUnknown* Get() const { return context_; }

    Editor* GetContextHostObject() const { return editor_; }
    MarkupService* GetContextSectionObject() const;
    MarkupManager* QuerySectionObject() const;
    /// The markup collection; the empty descriptor has none.
    ComPtr<IQzCollection> QuerySectionObjectForPage(StringView page) const;
    ComPtr<IPage> QueryHostPage(StringView page) const;
    VexalOverlay* GetCommandOverlay(int level) const;

    /// The model at `address`, as the interface `I`.
    template <class I = IDrawObject2D>
    ComPtr<I> FindMarkup(const MarkupAddress& address) const
    {
        return Query<I>(FindItem(address));
    }

    ComPtr<IMarkupRecord> FindRecord(const MarkupAddress& address) const;

    void Show(IDrawObjectView2D* view) const;
    void Hide(IDrawObjectView2D* view) const;

    /// Tells the viewer that the lock of the record's markup may have changed.
    void PostMarkupLockChange(IMarkupRecord& record) const;
    void EnableSelectAll(bool enabled) const;

private:
    ComPtr<IIdMapItem> FindItem(const MarkupAddress& address) const;

    IUnknown* context_;
    ComPtr<IPageResolver> resolver_;
    Editor* editor_ = nullptr;
};

/// Hides a model's view for as long as this lives, so that the model can change under it.
class HiddenView
{
public:
    enum class Then
    {
        ShowIt,
        /// For a callout's part, draws the whole callout, so that a filled body does not come to cover its text.
        ShowItsCallout,
        LeaveItHidden,
    };

    HiddenView(const CommandContext& context, IDrawObject2D& model, Then then = Then::ShowIt);
    HiddenView(const HiddenView&) = delete;
    HiddenView& operator=(const HiddenView&) = delete;
    ~HiddenView();

private:
    const CommandContext& context_;
    ComPtr<IDrawObjectView2D> toShow_;
};

} // namespace vexal
