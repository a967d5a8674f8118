// What a reviewer does to one markup, which must not take longer for all the others. Each turn goes to another part of
// the sheet, so a large sheet gets no help from the processor's caches. A benchmark's argument is the number of
// markups.

#include "crowded_sheet.h"

#include "host/error.h"
#include "interfaces/classes.h"
#include "interfaces/point_snapper.h"
#include "platform/com/activation.h"

#include <benchmark/benchmark.h>

namespace vexal::bench {
namespace {

/// A loaded sheet with snapping on, after the first pick, which builds the index.
struct OpenSheet
{
    explicit OpenSheet(const benchmark::State& state) : sheet(CrowdedSheet::Of(static_cast<int>(state.range())))
    {
        host.Load(sheet.File());
        host.workspace.snaps = true;
        host.selector.Click(NextPoint());
        host.selector.Clear();
    }

    Point NextPoint() { return sheet.OutlinePoint(turn++); }

    const CrowdedSheet& sheet;
    host::Host host;
    std::size_t turn = 0;
};

void Pick(benchmark::State& state)
{
    OpenSheet open(state);
    host::Workspace& workspace = open.host.workspace;
    const auto tester = Create<IGraphicalHitTester2>(classes::GraphicalHitTester);
    const auto canvas = Variant::ByRef<IVexalDisplayCanvasCOM>(workspace.GetDisplayCanvas().Get());
    for (auto _ : state) {
        const DevicePoint pixel = workspace.Current().Scene().viewport.ToDevice(open.NextPoint());
        ComPtr<ISelectionID2> hit;
        tester->HitMarkupOnly(pixel.x, pixel.y, canvas, hit.Out());
        if (!hit || !GetObject<IDrawObject2D>(*hit, &ISelectionID2::get_DrawObject))
            throw host::Error("a pick missed");
    }
}

void Snap(benchmark::State& state)
{
    OpenSheet open(state);
    const auto snapper = Create<IPointSnapper>(classes::PointSnapper);
    const auto editor = Variant::ByRef<Editor>(&open.host.workspace);
    for (auto _ : state) {
        Point point = open.NextPoint();
        SnapType type = SNAP_NOTHING;
        snapper->SnapPoint(point.x, point.y, SNAP_ALL, editor, &point.x, &point.y, &type);
        if (type == SNAP_NOTHING)
            throw host::Error("a snap missed");
    }
}

void DragStep(benchmark::State& state)
{
    OpenSheet open(state);
    host::Selector& selector = open.host.selector;
    const Point start = open.sheet.OutlinePoint(0);
    selector.Click(start);
    selector.ButtonDown(start);
    for (auto _ : state)
        selector.Move(open.NextPoint());
    selector.Settle();
    if (open.host.workspace.History().UndoSteps() != 1)
        throw host::Error("the drag changed nothing");
}

/// Takes a markup out of the middle of the collection, the page and the scene, and puts it back.
void DeleteAndUndo(benchmark::State& state)
{
    OpenSheet open(state);
    for (auto _ : state) {
        open.host.selector.Click(open.NextPoint());
        open.host.ChooseMenuItem("delete");
        open.host.Undo();
    }
    ExpectMarkups(open.host, state.range());
}

void OftenOnEachSheet(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(1'000)->Arg(100'000)->Iterations(10'000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(Pick)->Apply(OftenOnEachSheet);
BENCHMARK(Snap)->Apply(OftenOnEachSheet);
BENCHMARK(DragStep)->Apply(OftenOnEachSheet);
BENCHMARK(DeleteAndUndo)->Apply(OftenOnEachSheet);

} // namespace
} // namespace vexal::bench
