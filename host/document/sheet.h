#pragma once

#include "host/canvas/segment_index.h"
#include "host/document/measuring.h"
#include "host/document/page.h"
#include "interfaces/draw_object.h"
#include "interfaces/selection_set.h"
#include "interfaces/stamp_resources.h"
#include "platform/toolkit/app_message.h"
#include "platform/viewer/editor.h"

namespace vexal::host {

/// What a sheet's publisher has forbidden.
struct Restrictions
{
    bool markups = false;
    bool editing = false;
    bool deleting = false;
    bool measuring = false;
};

/// One sheet of the document: its drawing, its markups and what is selected on it.
class Sheet final : public QzVexalSection, private MarkupService
{
public:
    static constexpr Point kDefaultSize{34, 22};

    Sheet(Editor& editor, StringView name, Point size);
    /// Closes every model, since models, views and controls hold one another. It must come before the destructor.
    void Close();

    const String& Name() const { return name_; }
    Point Size() const { return size_; }
    void Resize(Point size);

    Page& Models() const { return *page_; }
    VexalScene& Scene() { return scene_; }
    Measuring& Measures() { return measuring_; }
    ISelectionSet2& Selection() const { return *selection_; }
    IStampResourceManager& StampResources() const { return *stampResources_; }
    /// In collection order.
    std::vector<ComPtr<IDrawObject2D3>> Markups() const;

    /// Add to the sheet's own drawing.
    void DrawLine(Point from, Point to);
    void DrawCircle(Point centre, double radius);

    String GetPageDescriptor() override { return name_; }
    SectionLoadState& GetStateObject() override { return loadState_; }
    QMXApplicationFramework::QMXAppMessageDispatcher& GetDispatcher() override { return dispatcher_; }
    bool HasSelection() override { return hasSelection_; }
    void SetHasSelection(bool hasSelection) override { hasSelection_ = hasSelection; }
    VexalScene* GetScene() override { return &scene_; }
    MarkupService* GetMarkupService() override { return this; }
    SheetSettings* GetSheetSettings() override { return &measuring_; }
    bool GetSheetUnitFlag() override { return measuring_.showsOwnUnit; }
    bool DeniesMarkupRights() override { return denies.markups; }
    bool DeniesMarkupEdit() override { return denies.editing; }
    bool DeniesMarkupDelete() override { return denies.deleting; }
    bool DeniesDimensionRights() override { return denies.measuring; }

    MarkupManager* GetMarkupManager() override { return page_.Get(); }
    ComPtr<IQzCollection> GetMarkupCollection() override { return markups_; }

    Restrictions denies;

private:
    // A sheet has one markup set, which stays open however empty it gets.
    int CountMarkupSets() override { return 1; }
    std::optional<bool> IsMarkupSetOpen() override { return true; }
    void ResetMarkupSet() override {}

    String name_;
    Point size_;
    VexalScene scene_;
    Measuring measuring_{scene_.viewport};
    SegmentIndex index_{scene_};
    QMXApplicationFramework::QMXAppMessageDispatcher dispatcher_;
    SectionLoadState loadState_;
    ComPtr<Page> page_;
    ComPtr<IQzCollection> markups_;
    ComPtr<ISelectionSet2> selection_;
    ComPtr<IStampResourceManager> stampResources_;
    bool hasSelection_ = false;
};

} // namespace vexal::host
