// Work on every markup of a sheet, and the yardstick for it. A benchmark's argument is the number of markups.

#include "crowded_sheet.h"
#include "heap.h"

#include "host/error.h"
#include "host/files/files.h"
#include "host/files/saver.h"

#include <benchmark/benchmark.h>
#include <expat.h>
#include <fstream>

namespace vexal::bench {
namespace {

const CrowdedSheet& SheetFor(const benchmark::State& state)
{
    // The first request for a count builds and saves the sheet, which takes long. Callers ask
    // before their timed loop, so that this stays out of the figure.
    return CrowdedSheet::Of(static_cast<int>(state.range()));
}

/// From memory, and without any handler.
void Parse(benchmark::State& state)
{
    const std::string xml = host::ReadFile(SheetFor(state).File());
    // A parser takes one document, which its final piece ends, so this benchmark depends on the
    // single iteration set in OnceOnEachSheet. The pointer frees the parser even when an error is
    // thrown.
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                              XML_ParserFree);
    for (auto _ : state) {
        for (std::string_view rest = xml; !rest.empty();) {
            // Pieces of at most 1 MiB keep the length within the int that Expat takes. A text of
            // 2.5 MiB goes in three calls, and only the third, with nothing left, is marked as
            // final.
            const std::string_view piece = rest.substr(0, 1 << 20);
            rest.remove_prefix(piece.size());
            if (XML_Parse(parser.get(), piece.data(), static_cast<int>(piece.size()), rest.empty()) != XML_STATUS_OK)
                throw host::Error("the saved sheet is not well-formed");
        }
    }
}

void Load(benchmark::State& state)
{
    const CrowdedSheet& sheet = SheetFor(state);
    host::Host host;
    // Taken after the sheet and the empty host exist, so that only what the load and the first
    // pick add is counted.
    const double before = BytesOnHeap();
    for (auto _ : state)
        host.Load(sheet.File());
    ExpectMarkups(host, state.range());

    host.selector.Click(sheet.OutlinePoint(0)); // the first pick builds the index, which takes memory too
    // KB for each markup, not for the whole document.
    state.counters["KB"] = (BytesOnHeap() - before) / 1024 / static_cast<double>(state.range());
}

void Create(benchmark::State& state)
{
    const CrowdedSheet& sheet = SheetFor(state);
    host::Host host;
    for (auto _ : state)
        sheet.CreateIn(host);
    ExpectMarkups(host, state.range());
}

/// Into a file, but without waiting for the disk.
void Save(benchmark::State& state)
{
    const CrowdedSheet& sheet = SheetFor(state);
    const std::string copy = sheet.File() + ".copy";
    host::Host host;
    host.Load(sheet.File());
    for (auto _ : state) {
        // The file closes at the end of the iteration, so handing its last buffer to the system is
        // part of the time.
        std::ofstream file(copy);
        host::WriteDocument(host.workspace, [&](std::string_view piece) { file << piece; });
    }

    const bool isSame = host::ReadFile(copy) == host::ReadFile(sheet.File());
    // Removed before the result is judged, so that a failure leaves no copy behind.
    std::remove(copy.c_str());
    if (!isSame)
        throw host::Error("the sheet was not saved as it was loaded");
}

void UndoAll(benchmark::State& state)
{
    host::Host host;
    // Outside the timed loop; it leaves one step of history for each markup, and the single
    // iteration undoes them all.
    SheetFor(state).CreateIn(host);
    for (auto _ : state)
        host.Undo(state.range());
    ExpectMarkups(host, 0);
}

void OnceOnEachSheet(benchmark::internal::Benchmark* benchmark)
{
    // The two sizes give the names that the targets in main.cpp look up, such as "Load/10000" and
    // "Load/100000".
    benchmark->Arg(10'000)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK(Parse)->Apply(OnceOnEachSheet);
BENCHMARK(Load)->Apply(OnceOnEachSheet);
BENCHMARK(Create)->Apply(OnceOnEachSheet);
BENCHMARK(Save)->Apply(OnceOnEachSheet);
BENCHMARK(UndoAll)->Apply(OnceOnEachSheet);

} // namespace
} // namespace vexal::bench
