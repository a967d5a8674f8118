#pragma once

#include "platform/renderer/colour.h"
#include "platform/viewer/commands.h"
#include "platform/viewer/page.h"
#include "platform/viewer/section.h"
#include "platform/viewer/ui_manager.h"

#include <compare>

namespace vexal {

struct IVexalDisplayCanvasCOM;

/// The message and the command that have the paste item follow the clipboard.
inline constexpr int kClipboardChangedMessage = 0x308;
inline constexpr LONG kUpdatePasteCommand = 0x8085;

/// The window in which the reviewer sees the current section.
class Viewer
{
public:
    virtual ~Viewer() = default;

    /// Null while none is shown.
    virtual QzSection* GetSection() = 0;
    virtual QMXApplicationFramework::QMXAppMessageDispatcher& GetDispatcher() = 0;
    /// The transmitter whose commands make the reviewer's undo history.
    virtual ComPtr<IDataChangeCommandTransmitter> GetTransmitter() = 0;
    /// 0xAABBGGRR; none when the reviewer has not chosen one.
    virtual std::optional<std::uint32_t> GetSelectionColour() = 0;
    /// How the sheet is shown.
    virtual ColourMode GetColourMode() { return ColourMode::Normal; }
    /// False turns selection colouring and grips off.
    virtual bool ShowsSelection() = 0;
    /// Null while no sheet is shown.
    virtual ComPtr<IVexalDisplayCanvasCOM> GetDisplayCanvas() = 0;
    /// When the active tool is the selector, has it take up a selection that was made elsewhere.
    virtual void ActivateSelectorTool() = 0;
    /// On while a text is edited in place, for a viewer whose own keys and tools must then keep still.
    virtual void SetEditSwitch(bool) {}
    /// The unit that the shown sheet was published in, from 1 to 14; not a `MeasurementUnit`.
    virtual int GetSheetUnitCode() = 0;
};

/// The version of the markup data in the document being loaded.
struct MarkupDataVersion
{
    int major = 0;
    int minor = 0;

    friend constexpr auto operator<=>(const MarkupDataVersion&, const MarkupDataVersion&) = default;
};

/// The library's one door to the viewer. It travels as VT_BYREF and outlives every object that is given it.
class Editor
{
public:
    virtual ~Editor() = default;

    /// Null for an unknown page. The empty descriptor names the current one.
    virtual ComPtr<IPage> GetPage(StringView descriptor) = 0;
    /// May be null, as may the next two.
    virtual Viewer* GetViewer() = 0;
    virtual QzSection* GetActiveSection() = 0;
    virtual UiManager* GetUiManager() = 0;
    /// The context for a private receiver; it answers `IReceiverContext`.
    virtual ComPtr<IUnknown> GetCommandContextSource() = 0;
    /// What the reviewer is looking at, as a record's view text.
    virtual String GetViewText() = 0;
    virtual MarkupDataVersion GetMarkupDataVersion() = 0;
    virtual bool IsSnappingOn() = 0;
    /// The current section's `ISelectionSet2`; may be null.
    virtual ComPtr<IUnknown> GetSelectionSet() = 0;
    /// The page's `IStampResourceManager`; may be null.
    virtual ComPtr<IUnknown> GetPageObject(StringView descriptor) = 0;
    /// Stamps follow the viewer's colour mode when markups do and symbols are not exempt.
    virtual bool MarkupsFollowColourMode() { return true; }
    virtual bool SymbolsKeepTheirColours() { return false; }
    /// The viewer's `IViewMarkupHelper2`; may be null.
    virtual ComPtr<IUnknown> GetViewMarkupHelper() = 0;
    /// Runs one of the viewer's own commands.
    virtual void OnCommand(int message, LONG command) = 0;

    /// What to measure by on a sheet whose `SheetSettings` name no unit; none when the viewer does not know either.
    virtual std::optional<int> QueryDrawingUnit() = 0;
    virtual std::optional<int> QueryDisplayUnit() = 0;
    virtual std::optional<int> QueryDecimalPrecision() = 0;
    virtual std::optional<int> QueryFractionPrecision() = 0;
};

} // namespace vexal
