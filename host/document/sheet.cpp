/*
 * Sets up a sheet with its page, markup collection, selection set and stamp manager, and takes the
 * models down again in Close. Lines and circles go to the sheet's own drawing, each as a segment
 * of its own in one ink and weight.
 */
#include "host/document/sheet.h"

#include "host/document/collection.h"
#include "host/error.h"
#include "interfaces/classes.h"
#include "platform/com/activation.h"

namespace vexal::host {
namespace {

constexpr Colour kSheetInk{70, 70, 70};
constexpr double kSheetLineInches = 0.015;

template <class Drawing>
void AddSegment(VexalOverlay& overlay, Drawing draw)
{
    overlay.CreateSegment();
    overlay.SetColor(kSheetInk);
    overlay.SetLineInchWeight(kSheetLineInches);
    draw(overlay);
    overlay.CloseSegment();
}

} // namespace

Sheet::Sheet(Editor& editor, StringView name, Point size)
    : name_(name), page_(MakeObject<Page>(name)), markups_(MakeObject<Collection>()),
      selection_(Create<ISelectionSet2>(classes::SelectionSet2)),
      stampResources_(Create<IStampResourceManager>(classes::StampResourceManager))
{
    const auto setUp = Query<ISelectionSetPriv2>(selection_);
    if (name.empty())
        throw Error("a sheet needs a name");
    if (!setUp || !stampResources_)
        throw Error("the library makes no selection set or no stamp resource manager");
    Resize(size);
    // The selection set gets the sheet and the editor by reference, so both must outlast its use
    // of them. It has them before it is told that it is loaded.
    setUp->put_QzSection(Variant::ByRef<QzVexalSection>(this), Variant::ByRef<Editor>(&editor));
    setUp->Loaded();
}

void Sheet::Close()
{
    selection_->RemoveAll(VARIANT_FALSE);
    selection_->Close();
    // AllModels returns a list with references of its own, so the loop holds even if a closing
    // model leaves the page.
    for (const auto& item : page_->AllModels())
        if (const auto model = Query<IDrawObject2D>(item))
            model->Close();
}

void Sheet::Resize(Point size)
{
    // Written as a negation so that NaN is refused as well.
    if (!(size.x > 0 && size.y > 0))
        throw Error("a sheet needs a width and a height above 0");
    size_ = size;
    // Heights count up from the bottom edge: a sheet of 34 by 22 has its top left at (0, 22).
    scene_.viewport.topLeft = {0, size.y};
}

std::vector<ComPtr<IDrawObject2D3>> Sheet::Markups() const
{
    std::vector<ComPtr<IDrawObject2D3>> markups;
    // The collection counts from 1.
    for (LONG i = 1; i <= markups_->Count(); ++i)
        markups.push_back(Query<IDrawObject2D3>(markups_->_Item(i)));
    return markups;
}

void Sheet::DrawLine(Point from, Point to)
{
    AddSegment(scene_.SheetDrawing(), [&](VexalOverlay& overlay) { overlay.AddInchLine(from, to); });
}

void Sheet::DrawCircle(Point centre, double radius)
{
    AddSegment(scene_.SheetDrawing(), [&](VexalOverlay& overlay) { overlay.AddInchCircle(centre, radius); });
}

} // namespace vexal::host
