#include "host/viewer/workspace.h"

#include "host/error.h"
#include "interfaces/classes.h"
#include "interfaces/messages.h"
#include "platform/com/activation.h"

#include <charconv>

namespace vexal::host {
namespace {

/// A script chooses ids without asking for them, so those of view markups, which it does not see, lie above these.
constexpr MarkupId kHighestScriptId = 1'000'000;

} // namespace

Workspace::Workspace()
    : context_(MakeObject<Context>(*this)), history_(MakeObject<Receiver>()), transmitter_(MakeObject<Transmitter>()),
      canvas_(MakeObject<DisplayCanvas>())
{
    history_->SetContext(context_.Get());
    transmitter_->SetReceiver(history_.Get());
    Show(*(starting_ = &AddSheet(u"A1", Sheet::kDefaultSize)));
}

Workspace::~Workspace()
{
    Discard(document_);
    history_->Forget();
}

Sheet* Workspace::Find(StringView name) const
{
    const auto found = document_.named.find(name);
    return found == document_.named.end() ? nullptr : found->second;
}

Sheet& Workspace::AddSheet(StringView name, Point size)
{
    if (Find(name))
        throw Error("there is a sheet " + Quoted(name) + " already");
    Sheet& sheet = *document_.sheets.emplace_back(std::make_unique<Sheet>(*this, name, size));
    document_.named.emplace(sheet.Name(), &sheet);
    sheet.Scene().viewport.pixelsPerInch = zoom_;
    document_.stamps.Supply(sheet);
    return sheet;
}

Sheet& Workspace::OpenSheet(StringView name, Point size)
{
    Sheet* start = starting_;
    const bool givesWay = start && document_.sheets.size() == 1 && start->Markups().empty()
                          && start->Scene().SheetDrawing().AllSegments().empty() && start->Size() == Sheet::kDefaultSize
                          && start->Measures().units == SheetUnits{} && history_->UndoSteps() == 0
                          && history_->RedoSteps() == 0;
    Sheet& sheet = AddSheet(name, size);
    Show(sheet);
    if (givesWay) {
        {
            const Visit visit(*this, start);
            start->Close();
        }
        document_.named.erase(start->Name());
        std::erase_if(document_.sheets, [&](const auto& each) { return each.get() == start; });
    }
    starting_ = nullptr;
    return sheet;
}

void Workspace::AddStamp(StringView id, std::string stream)
{
    document_.stamps.Add(id, std::move(stream));
    for (const auto& sheet : document_.sheets) {
        const Visit visit(*this, sheet.get());
        document_.stamps.Supply(*sheet);
    }
}

void Workspace::Show(Sheet& sheet)
{
    shown_ = &sheet;
    canvas_->Show(&sheet.Scene(), {{0, 0}, sheet.Size()}); // without a window, the whole sheet is in view
    BeginDraw();
    GetDispatcher().DispatchAppMessage(Notifications::UiItem::UpdateMessage(&Notifications::Tokens::kVIEW));
}

void Workspace::Replace(const std::function<void(Document&)>& fill)
{
    Document other = std::exchange(document_, {});
    Sheet* const shownBefore = shown_;
    try {
        fill(document_);
    } catch (...) {
        Discard(document_);
        document_ = std::move(other);
        Show(*shownBefore);
        throw;
    }
    history_->Forget();
    // What the helper knew was of the other document's sheets.
    SetViewMarkups(static_cast<bool>(std::exchange(viewMarkups_, nullptr)));
    document_.version = Document().version;
    Discard(other);
    starting_ = document_.sheets.empty() ? &AddSheet(u"A1", Sheet::kDefaultSize) : nullptr;
    Show(*document_.sheets.front());
}

/// Each sheet is the current one while its models close.
void Workspace::Discard(Document& document)
{
    shown_ = nullptr;
    canvas_->Show(nullptr);
    for (auto& sheet : document.sheets) {
        const Visit visit(*this, sheet.get());
        sheet->Close();
    }
    document.sheets.clear();
    document.named.clear();
}

void Workspace::SetZoom(double pixelsPerInch)
{
    if (!(pixelsPerInch >= 1e-3 && pixelsPerInch <= 1e6))
        throw Error("the zoom must lie between 0.001 and 1000000");
    zoom_ = pixelsPerInch;
    for (const auto& sheet : document_.sheets)
        sheet->Scene().viewport.pixelsPerInch = zoom_;
    Show(*shown_);
}

void Workspace::SetViewMarkups(bool on)
{
    if (!on)
        viewMarkups_ = nullptr;
    else if (!viewMarkups_ && (viewMarkups_ = Create<IViewMarkupHelper2>(classes::ViewMarkupHelper)))
        viewMarkups_->SetEditor(Variant::ByRef<Editor>(this));
}

void Workspace::Commit(ComPtr<IDataChangeCommand> command)
{
    if (viewMarkups_ && GetValue(*command, &IDataChangeCommand::get_IsDirtying) != VARIANT_FALSE) {
        Current().Models().ReserveIdsUpTo(kHighestScriptId);
        IDataChangeCommand* step = command.Detach();
        viewMarkups_->MaybeAddMarkup(Bstr(Current().Name()), &step);
        *command.Out() = step;
    }
    transmitter_->Transmit(command.Get());
}

void Workspace::BeginDraw() const
{
    shown_->GetDispatcher().DispatchAppMessage(BeginDrawMessage());
}

ComPtr<IPage> Workspace::GetPage(StringView descriptor)
{
    Sheet* current = visited_ ? visited_ : shown_;
    Sheet* sheet = descriptor.empty() ? current : Find(descriptor);
    return sheet ? &sheet->Models() : nullptr;
}

String Workspace::GetViewText()
{
    std::string text = "0.000000 0.000000";
    for (const double side : {Current().Size().x, Current().Size().y}) {
        char digits[400];
        text.append(" ").append(digits, std::to_chars(digits, std::end(digits), side, std::chars_format::fixed, 6).ptr);
    }
    return FromUtf8(text);
}

ComPtr<IUnknown> Workspace::GetSelectionSet()
{
    return GetSection() ? &Current().Selection() : nullptr;
}

ComPtr<IUnknown> Workspace::GetPageObject(StringView descriptor)
{
    Sheet* sheet = descriptor.empty() ? &Current() : Find(descriptor);
    return sheet ? &sheet->StampResources() : nullptr;
}

void Workspace::OnCommand(int, LONG command)
{
    if (command == kUpdatePasteCommand)
        menu_.EnableItem(Notifications::Tokens::kPASTE, hasMarkupsToPaste);
}

void Workspace::ActivateSelectorTool()
{
    if (onSelectionChanged)
        onSelectionChanged();
}

} // namespace vexal::host
