/*
 * Carries out the viewer's actions on one workspace. An action that changes it lets the selector
 * settle, does its work and then refreshes the selector; if the work throws, the refresh is
 * skipped. `Transmit` commits a command as a step of the history, and `Undo` and `Redo` go through
 * that history by way of `Walk`.
 */
#include "host/host.h"

#include "host/document/models.h"
#include "host/error.h"
#include "host/files/files.h"
#include "host/files/loader.h"
#include "host/files/saver.h"
#include "host/fonts/system_fonts.h"
#include "host/library.h"
#include "platform/renderer/draw_list.h"
#include "platform/system/services.h"

namespace vexal::host {
namespace {

/// Where a stamp stream that cannot be read goes wrong: at `line`, or at its end when that is 0.
std::string WhyUnread(std::string_view stream, std::size_t line)
{
    if (line == 0)
        return "it ends without its line \"end\"";
    for (std::size_t before = 1; before < line; ++before)
        stream.remove_prefix(stream.find('\n') + 1);
    std::string_view text = stream.substr(0, stream.find('\n'));
    if (text.ends_with('\r'))
        text.remove_suffix(1);
    return "line " + std::to_string(line) + ", " + Quoted(text) + ", cannot be read";
}

} // namespace

// `registration_` is the host's first member, so the classes and the font service are there before
// the workspace and the selector are built. A font service that is already set stays.
Host::Registration::Registration()
{
    RegisterLibrary();
    if (!Services().fonts)
        Services().fonts = SystemFonts::Shared();
}

Host::Host()
{
    selector.Refresh();
}

void Host::ShowSheet(StringView name, std::optional<Point> size)
{
    selector.Settle();
    Sheet* sheet = workspace.Find(name);
    if (!sheet)
        sheet = &workspace.OpenSheet(name, size.value_or(Sheet::kDefaultSize));
    else if (size)
        sheet->Resize(*size);
    workspace.Show(*sheet);
    selector.Refresh();
}

void Host::Load(const std::string& path)
{
    selector.Settle();
    LoadDocument(workspace, ReadFile(path, kLargestDocument, kLargestDocumentText), path);
    selector.Refresh();
}

void Host::Save(const std::string& path)
{
    selector.Settle();
    ReplaceFile(path, [&](const Sink& sink) { WriteDocument(workspace, sink); });
}

void Host::AddStamp(StringView id, const std::string& path)
{
    // As the document will save it, so that a reload finds the same stream.
    std::string stream =
        ToUtf8(FromUtf8(ReadFile(path, VexalDrawList::kLargestStream, "1 MiB, the most that a stamp stream holds")));
    // The trial read comes before anything is touched, so a bad stream leaves the workspace and
    // the selector as they were.
    if (VexalDrawList list; !list.ReadStream(stream))
        throw Error(Quoted(path) + " is not a stamp stream: " + WhyUnread(stream, list.UnreadLine()));
    selector.Settle();
    workspace.AddStamp(id, std::move(stream));
    selector.Refresh();
}

void Host::Restyle(const std::function<void()>& change)
{
    selector.Settle();
    change();
    for (const auto& sheet : workspace.Open().sheets) {
        // The visit lasts for one turn of the loop, so it ends before the next sheet's begins.
        const Workspace::Visit visit(workspace, sheet.get());
        for (const auto& markup : sheet->Markups())
            if (const auto view = ViewOf(*markup); GetValue(*view, &IDrawObjectView2D::get_SegmentIndex) > 0)
                view->Stylize();
    }
    selector.Refresh();
}

void Host::Transmit(const ComPtr<IDataChangeCommand>& command)
{
    selector.Settle();
    // Noted before the commit, so the command is on the list even if committing it throws.
    if (isNotingSent_)
        sent_.push_back(command);
    workspace.Commit(command);
    selector.Refresh();
}

void Host::Undo(std::size_t steps)
{
    selector.Settle();
    Walk(steps, workspace.History().UndoSteps(), &Receiver::Undo);
}

void Host::Redo(std::size_t steps)
{
    selector.Settle();
    Walk(steps, workspace.History().RedoSteps(), &Receiver::Redo);
}

void Host::Walk(std::size_t steps, std::size_t available, HRESULT (Receiver::*step)())
{
    // Checked before the first step: asking for 3 steps when there are 2 throws and takes none,
    // instead of stopping halfway.
    if (steps > available)
        throw Error("the history has only " + std::to_string(available) + " such steps");
    for (; steps > 0; --steps)
        (workspace.History().*step)();
    selector.Refresh();
}

} // namespace vexal::host
