// Runs the benchmarks, and prints their figures as ratios beside the targets. Times are processor time, and of each
// benchmark's repetitions the quickest counts, so that other work on the machine matters little.

#include <benchmark/benchmark.h>
#include <cstdio>
#include <malloc.h>
#include <map>

namespace {

/// One figure, divided by another if `yardstick` names one. A figure's name is "benchmark/markups".
struct Target
{
    const char* work;
    // A key of TargetReporter's figures, with the counter's name after a blank where it is not a
    // time, as in "Load/10000 KB".
    const char* figure;
    // Null if the figure is to be judged as it stands.
    const char* yardstick;
    // The limit itself still counts as met.
    double most;
    const char* unit;
};

// Names must match the registered benchmarks and their arguments letter for letter, since a row
// whose figure is not found is left out without a word. Where the size grows tenfold, 13 allows 30
// percent above proportional growth, as 6.5 does for a fivefold size.
constexpr Target kTargets[] = {
    {"load and draw 10,000 markups", "Load/10000", "Parse/10000", 4, "P"},
    {"create and draw them by commands", "Create/10000", "Parse/10000", 3, "P"},
    {"save them, without the flush to disk", "Save/10000", "Parse/10000", 1.5, "P"},
    {"load 100,000, against 10,000", "Load/100000", "Load/10000", 13, "times"},
    {"create 100,000, against 10,000", "Create/100000", "Create/10000", 13, "times"},
    {"save 100,000, against 10,000", "Save/100000", "Save/10000", 13, "times"},
    {"load 100,000 unknown attributes, against 10,000", "LoadUnknown/100000", "LoadUnknown/10000", 13, "times"},
    {"save 100,000 unknown attributes, against 10,000", "SaveUnknown/100000", "SaveUnknown/10000", 13, "times"},
    {"undo 100,000, against 10,000", "UndoAll/100000", "UndoAll/10000", 13, "times"},
    {"pick among 100,000, against 1,000", "Pick/100000", "Pick/1000", 2, "times"},
    {"snap among 100,000, against 1,000", "Snap/100000", "Snap/1000", 2, "times"},
    {"drag step among 100,000, against 1,000", "DragStep/100000", "DragStep/1000", 2, "times"},
    {"delete and undo among 100,000, against 1,000", "DeleteAndUndo/100000", "DeleteAndUndo/1000", 2, "times"},
    {"memory of a loaded, drawn markup", "Load/10000 KB", nullptr, 6, "KB"},
    {"type 40,000 characters into a note, against 4,000", "Type/40000", "Type/4000", 13, "times"},
    {"memory per typed character, 40,000 against 4,000", "Type/40000 KB", "Type/4000 KB", 1.3, "times"},
    {"load and close 30,000 sheets, against 3,000", "LoadSheets/30000", "LoadSheets/3000", 13, "times"},
    {"draw a line of 20,000 points, against 2,000", "RenderLine/20000", "RenderLine/2000", 13, "times"},
    {"a line of 50,000 points at zoom 1, against 10,000", "RenderThumbnailLine/50000", "RenderThumbnailLine/10000", 6.5,
     "times"},
    {"reshape a length 10,000 times, against 1,000", "Reshape/10000", "Reshape/1000", 13, "times"},
    {"a command of 40,000 parameters, against 4,000", "LongCommand/40000", "LongCommand/4000", 13, "times"},
};

// Gathers figures while the benchmarks run and judges them only in Finalize, because a ratio needs
// two benchmarks that may finish in either order.
class TargetReporter : public benchmark::BenchmarkReporter
{
public:
    // False would stop the run before the first benchmark.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Aggregates such as the mean or the deviation carry the same run name, and a small
            // deviation would otherwise pass for the quickest time.
            if (run.run_type != Run::RT_Iteration)
                continue;
            // Put together from two parts of the run's name, because the full name also has a
            // suffix for the fixed number of iterations, which the targets do not mention.
            const std::string name = run.run_name.function_name + '/' + run.run_name.args;
            // The time is per iteration and in the benchmark's own unit. Print divides without
            // converting, so a figure and its yardstick must be registered with the same unit.
            Note(name, run.GetAdjustedCPUTime(), benchmark::GetTimeUnitString(run.time_unit));
            for (const auto& [unit, counter] : run.counters)
                Note(name + ' ' + unit, counter, unit);
        }
    }

    void Finalize() override
    {
        for (const auto& [name, figure] : figures_)
            std::printf("%-24s %9.2f %s\n", name.c_str(), figure.value, figure.unit.c_str());
        std::printf("\nP is a bare Expat parse of the saved sheet.\n%-50s %-12s %s\n", "work", "measured", "at most");
        for (const Target& target : kTargets)
            Print(target);
    }

private:
    struct Figure
    {
        double value;
        std::string unit;
    };

    void Note(const std::string& name, double value, const std::string& unit)
    {
        // The first value is inserted and then compared with itself; later ones find the entry and
        // can only lower it. Times of 12, 11.5 and 12.3 leave 11.5. Counters go through here too,
        // so the least memory counts as well.
        double& least = figures_.try_emplace(name, Figure{value, unit}).first->second.value;
        least = std::min(least, value);
    }

    /// Nothing for a target whose benchmarks were filtered out.
    void Print(const Target& target) const
    {
        // The yardstick is tested for null before it is looked up, as the lookup makes a string of
        // it.
        if (!figures_.contains(target.figure) || (target.yardstick && !figures_.contains(target.yardstick)))
            return;
        // A load of 200 ms against a parse of 80 ms gives 2.5, which meets a target of 4.
        const double measured =
            figures_.at(target.figure).value / (target.yardstick ? figures_.at(target.yardstick).value : 1);
        std::printf("%-50s %5.2f %-6s %-4g %s\n", target.work, measured, target.unit, target.most,
                    measured <= target.most ? "met" : "MISSED");
    }

    std::map<std::string, Figure> figures_;
};

/// Otherwise a small sheet would live in memory that an earlier run has freed and a large one in fresh pages, and their
/// ratio would show what a page fault costs on this machine.
void KeepFreedMemory()
{
    // Large blocks then come from the heap too, instead of mappings of their own that go back to
    // the system when freed.
    mallopt(M_MMAP_MAX, 0);
    // Keeps the free top of the heap in the process, for the next run to use again.
    mallopt(M_TRIM_THRESHOLD, -1);
}

} // namespace

int main(int count, char** arguments)
{
    // Has to come before the benchmarks allocate, since it governs only what malloc does from then
    // on.
    KeepFreedMemory();
    benchmark::Initialize(&count, arguments);
    // Initialize takes out the flags it knows, so whatever is left is a mistake on the command
    // line.
    if (benchmark::ReportUnrecognizedArguments(count, arguments))
        return 2;
    // Benchmarks throw when their work was not done. That ends the run before the table of targets
    // is printed, with status 1. A missed target only shows in the table and leaves the status 0.
    try {
        TargetReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
