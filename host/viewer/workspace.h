#pragma once

#include "host/canvas/display_canvas.h"
#include "host/commands/receiver.h"
#include "host/document/sheet.h"
#include "host/document/stamps.h"
#include "host/viewer/menu.h"
#include "interfaces/view_markup.h"
#include "platform/viewer/canvas.h"

#include <functional>
#include <map>

namespace vexal::host {

/// The sheets, and what goes with all of them.
struct Document
{
    MarkupDataVersion version{4, 1};
    Stamps stamps;
    std::vector<std::unique_ptr<Sheet>> sheets;
    /// The same sheets by name, so that a file of many sheets is not searched through for each.
    std::map<String, Sheet*, std::less<>> named;
};

/// The viewer as the library sees it: the open document, the sheet that is shown, the menu and the history.
class Workspace final : public Editor, public Viewer
{
public:
    /// Makes a sheet the current one for as long as this lives, without showing it. Null changes nothing.
    class Visit
    {
    public:
        Visit(Workspace& workspace, Sheet* sheet)
            : workspace_(workspace), before_(std::exchange(workspace.visited_, sheet ? sheet : workspace.visited_))
        {}
        Visit(const Visit&) = delete;
        Visit& operator=(const Visit&) = delete;
        ~Visit() { workspace_.visited_ = before_; }

    private:
        Workspace& workspace_;
        Sheet* before_;
    };

    /// Starts with one empty sheet, "A1".
    Workspace();
    ~Workspace() override;

    const Document& Open() const { return document_; }
    Sheet& Current() const { return visited_ ? *visited_ : *shown_; }
    Sheet* Find(StringView name) const;
    Sheet& AddSheet(StringView name, Point size);
    /// A new sheet of the reviewer's, shown. The starting sheet gives way to it while it is as it started: alone,
    /// without markups or drawing, of its first size and units, and with no step in the history.
    Sheet& OpenSheet(StringView name, Point size);
    void Show(Sheet& sheet);
    /// For every sheet, present and to come.
    void AddStamp(StringView id, std::string stream);
    /// Has `fill` add the sheets of a new document, which then replaces the open one and its history.
    /// When that throws, the open one stays as it was.
    void Replace(const std::function<void(Document&)>& fill);

    double Zoom() const { return zoom_; }
    void SetZoom(double pixelsPerInch);
    /// Tells the library that the shown sheet is about to be painted.
    void BeginDraw() const;

    /// While this is on, the first step in each view brings a view markup with it.
    void SetViewMarkups(bool on);
    /// Runs a command of the reviewer's as one step of the history.
    void Commit(ComPtr<IDataChangeCommand> command);

    Menu& MenuItems() { return menu_; }
    Receiver& History() const { return *history_; }

    ComPtr<IPage> GetPage(StringView descriptor) override;
    Viewer* GetViewer() override { return this; }
    QzSection* GetActiveSection() override { return GetSection(); }
    UiManager* GetUiManager() override { return &menu_; }
    ComPtr<IUnknown> GetCommandContextSource() override { return static_cast<IReceiverContext*>(context_.Get()); }
    String GetViewText() override;
    MarkupDataVersion GetMarkupDataVersion() override { return document_.version; }
    bool IsSnappingOn() override { return snaps; }
    ComPtr<IUnknown> GetSelectionSet() override;
    ComPtr<IUnknown> GetPageObject(StringView descriptor) override;
    ComPtr<IUnknown> GetViewMarkupHelper() override { return viewMarkups_; }
    void OnCommand(int message, LONG command) override;
    std::optional<int> QueryDrawingUnit() override { return units.drawingUnit; }
    std::optional<int> QueryDisplayUnit() override { return units.displayUnit; }
    std::optional<int> QueryDecimalPrecision() override { return units.decimalPrecision; }
    std::optional<int> QueryFractionPrecision() override { return units.fractionPrecision; }

    QzSection* GetSection() override { return visited_ ? visited_ : shown_; }
    QMXApplicationFramework::QMXAppMessageDispatcher& GetDispatcher() override { return menu_.GetDispatcher(); }
    ComPtr<IDataChangeCommandTransmitter> GetTransmitter() override { return transmitter_; }
    std::optional<std::uint32_t> GetSelectionColour() override { return kSelectionColour; }
    ColourMode GetColourMode() override { return colourMode; }
    bool ShowsSelection() override { return showsSelection; }
    ComPtr<IVexalDisplayCanvasCOM> GetDisplayCanvas() override { return canvas_; }
    void ActivateSelectorTool() override;
    int GetSheetUnitCode() override { return units.sheetUnitCode; }

    static constexpr std::uint32_t kSelectionColour = 0xFFFF3300;

    ViewerUnits units;
    bool snaps = false;
    bool showsSelection = true;
    ColourMode colourMode = ColourMode::Normal;
    bool hasMarkupsToPaste = false;
    std::function<void()> onSelectionChanged;

private:
    void Discard(Document& document);

    Menu menu_;
    ComPtr<ComObject<Context>> context_;
    ComPtr<Receiver> history_;
    ComPtr<IDataChangeCommandTransmitter> transmitter_;
    ComPtr<DisplayCanvas> canvas_;
    ComPtr<IViewMarkupHelper2> viewMarkups_;
    Document document_;
    Sheet* shown_ = nullptr;
    Sheet* visited_ = nullptr;
    /// The sheet that the workspace or a load without sheets began with.
    Sheet* starting_ = nullptr;
    double zoom_ = 100;
};

} // namespace vexal::host
