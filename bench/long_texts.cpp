// Work whose cost must grow with its size and no faster: typing into a note, a document of many sheets, a picture of
// a long line, the reshapes of one length, a command of many parameters. A benchmark's argument is the number of
// characters, sheets, points, reshapes or parameters.

#include "crowded_sheet.h"
#include "heap.h"

#include "host/error.h"
#include "host/files/files.h"
#include "host/pictures/picture.h"
#include "host/script/interpreter.h"
#include "host/text/text_editor.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <random>
#include <sstream>
#include <unistd.h>

namespace vexal::bench {
namespace {

constexpr std::string_view kOpenNote =
    R"(do CreateTextCmd 1=1 2="A1" 3=0 21=1.0 22=2.0 23=3.0 25=1.0 30=true Fontface="Arial" Fontsize=12 27=text("Hello")
click 1 2.5
dblclick 3.99 2
)";

/// A file in the temporary folder, named for this process, and gone with it.
class TemporaryFile
{
public:
    TemporaryFile(std::string_view name, const std::string& content)
        : path_((std::filesystem::temp_directory_path()
                 / ("vexal-bench-" + std::to_string(getpid()) + "-" + std::string(name)))
                    .string())
    {
        host::ReplaceFile(path_, content);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() { std::filesystem::remove(path_); }

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

/// Words and blanks, one keystroke a character, at the end of the note; each keystroke is a step of the edit's history.
void Type(benchmark::State& state)
{
    String typed;
    while (std::ssize(typed) < state.range())
        typed += u"abcdefghij ";
    typed.resize(static_cast<std::size_t>(state.range()));

    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<host::Host>();
        std::ostringstream output;
        host::Interpreter(*host, output).Run(kOpenNote, "typing");
        const double before = BytesOnHeap();
        state.ResumeTiming();

        host->Keyboard().Type(typed);

        state.PauseTiming();
        state.counters["KB"] = (BytesOnHeap() - before) / 1024 / static_cast<double>(state.range());
        host::Interpreter(*host, output).Run("click -9 -9\nprint markups\n", "typing");
        if (output.str().find(ToUtf8(typed)) == std::string::npos)
            throw host::Error("the note does not hold what was typed");
        host.reset();
        state.ResumeTiming();
    }
}

/// Loads a document of that many empty sheets, and closes it.
void LoadSheets(benchmark::State& state)
{
    std::string xml = R"(<Markups Version="4.1">)";
    for (std::int64_t index = 0; index < state.range(); ++index)
        xml += R"(<Sheet Name="S)" + std::to_string(index) + R"(" Width="17" Height="11"/>)";
    const TemporaryFile file("sheets.xml", xml + "</Markups>\n");

    for (auto _ : state) {
        host::Host host;
        host.Load(file.Path());
        if (std::ssize(host.workspace.Open().sheets) != state.range())
            throw host::Error("the sheets were not loaded");
    }
}

/// A PNG of one polyline through that many points, each anywhere on the sheet, at that zoom.
void RenderLineAt(benchmark::State& state, std::string_view zoom)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> across(0, 17), up(0, 11);
    std::string points;
    for (std::int64_t index = 0; index < state.range(); ++index)
        points += std::to_string(across(random)) + " " + std::to_string(up(random)) + " ";
    host::Host host;
    std::ostringstream output;
    host::Interpreter(host, output)
        .Run(R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" 24=[)" + points + "]\nset zoom " + std::string(zoom) + "\n",
             "line");
    const TemporaryFile picture("line.png", "");

    for (auto _ : state)
        host::Render(host.workspace.Current(), picture.Path());
}

void RenderLine(benchmark::State& state)
{
    RenderLineAt(state, "100");
}

/// A thumbnail, where each of the line's segments crosses most of the picture's few pixels.
void RenderThumbnailLine(benchmark::State& state)
{
    RenderLineAt(state, "1");
}

/// Gives one length that many new ends, one step each, so that it reads and is named anew each time.
void Reshape(benchmark::State& state)
{
    std::string script = R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" 24=[1.0 1.0 4.0 1.0] 31=2 32=true)"
                         "\n";
    for (std::int64_t step = 1; step <= state.range(); ++step)
        script += R"(do ModifyPolylineCmd 21=1 23="A1" 24=[1.0 1.0 )" + std::to_string(4 + step) + " 1.0]\n";
    const std::string expected = "Measurement: ~ " + std::to_string(3 + state.range()) + ".0 in";

    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<host::Host>();
        std::ostringstream output;
        state.ResumeTiming();

        host::Interpreter(*host, output).Run(script, "reshapes");

        state.PauseTiming();
        host::Interpreter(*host, output).Run("print markups\n", "reshapes");
        if (output.str().find(R"("name":")" + expected + '"') == std::string::npos)
            throw host::Error("the length is not named after its last readout");
        host.reset();
        state.ResumeTiming();
    }
}

/// A script's `do` line that makes a rectangle and gives it that many more parameters, which the library keeps but does
/// not read: the host reads each, and the command takes it beside those it has.
void LongCommand(benchmark::State& state)
{
    std::string line = R"(do CreateRectangleCmd 1=1 3=0 2="A1" 122="Rectangle" 4=1.0 5=1.0 6=2.0 7=2.0 8=0.0)";
    for (std::int64_t id = 1; id <= state.range(); ++id)
        line += ' ' + std::to_string(1'000'000 + id) + '=' + std::to_string(id);
    line += '\n';

    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<host::Host>();
        std::ostringstream output;
        state.ResumeTiming();

        host::Interpreter(*host, output).Run(line, "command");

        state.PauseTiming();
        ExpectMarkups(*host, 1);
        host.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(Type)->Arg(4'000)->Arg(40'000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadSheets)->Arg(3'000)->Arg(30'000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderLine)->Arg(2'000)->Arg(20'000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderThumbnailLine)->Arg(10'000)->Arg(50'000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Reshape)->Arg(1'000)->Arg(10'000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LongCommand)->Arg(4'000)->Arg(40'000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vexal::bench
