// Loading and saving one markup that carries many attributes the library does not know, as another program may write
// it. A benchmark's argument is the number of those attributes.

#include "host/error.h"
#include "host/files/files.h"
#include "host/files/saver.h"
#include "host/host.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

namespace vexal::bench {
namespace {

/// A rectangle whose unknown attributes come in descending order, the worst order for a sorted insert.
class CrowdedElement
{
public:
    static const CrowdedElement& Of(int count)
    {
        static std::map<int, CrowdedElement> elements;
        return elements.try_emplace(count, count).first->second;
    }

    explicit CrowdedElement(int count)
        : file_(std::filesystem::temp_directory_path()
                / ("vexal-bench-attributes-" + std::to_string(getpid()) + "-" + std::to_string(count) + ".xml"))
    {
        std::ofstream xml(file_);
        xml << R"(<?xml version="1.0" encoding="UTF-8"?>)"
               "\n"
            << R"(<Markups Version="4.1"><Sheet Name="A1" Width="34" Height="22">)"
            << R"(<Rectangle2D Guid="{00C499D4-64A0-4BA3-902A-B2D92EAC81F6}" CenterX="5." CenterY="5." )"
            << R"(TextWidth="2." TextHeight="1.")";
        for (int i = count; i > 0; --i)
            xml << " Other" << i << "=\"" << i << '"';
        xml << R"(><FormatProperties Guid="{A10D0A88-7D86-45B3-B4D8-B92AB957C933}"/></Rectangle2D>)"
            << "</Sheet></Markups>\n";
    }
    CrowdedElement(const CrowdedElement&) = delete;
    CrowdedElement& operator=(const CrowdedElement&) = delete;
    ~CrowdedElement() { std::remove(file_.c_str()); }

    const std::string& File() const { return file_; }

private:
    std::string file_;
};

const CrowdedElement& ElementFor(const benchmark::State& state)
{
    return CrowdedElement::Of(static_cast<int>(state.range()));
}

/// Throws unless all the attributes came through: work that was not done must not pass for fast.
void ExpectAttributes(const std::string& xml, std::int64_t count)
{
    const std::string last = " Other" + std::to_string(count) + "=";
    if (xml.find(" Other1=") == std::string::npos || xml.find(last) == std::string::npos)
        throw host::Error("unknown attributes were lost");
}

std::string Saved(host::Host& host)
{
    std::string xml;
    host::WriteDocument(host.workspace, [&](std::string_view piece) { xml += piece; });
    return xml;
}

void LoadUnknown(benchmark::State& state)
{
    const CrowdedElement& element = ElementFor(state);
    host::Host host;
    for (auto _ : state)
        host.Load(element.File());
    ExpectAttributes(Saved(host), state.range());
}

void SaveUnknown(benchmark::State& state)
{
    host::Host host;
    host.Load(ElementFor(state).File());
    std::string xml;
    for (auto _ : state)
        xml = Saved(host);
    ExpectAttributes(xml, state.range());
}

void OnceOnEachElement(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(10'000)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK(LoadUnknown)->Apply(OnceOnEachElement);
BENCHMARK(SaveUnknown)->Apply(OnceOnEachElement);

} // namespace
} // namespace vexal::bench
