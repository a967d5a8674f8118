/*
 * Gives each test a host of its own, feeds it scripts and turns the lines it prints into JSON to
 * compare. SetUp enters a new temporary folder, fixes the clock and only then starts the host;
 * TearDown ends the host before it looks for leaks and removes the folder. The helpers share that
 * one host, so the document and its undo history carry over from one call to the next.
 */
#include "support/review.h"

#include "host/error.h"
#include "host/files/files.h"
#include "host/files/saver.h"
#include "host/library.h"
#include "interfaces/settings.h"
#include "platform/system/registry.h"
#include "platform/system/services.h"

#include <sstream>

namespace vexal {
namespace {

// Runs before and after each test, so that neither replaced services nor registry settings pass
// from one test to another.
void ResetTheSystem()
{
    Services() = {};
    RegistryKey::CurrentUser().Create(settings::kUserInterfaceKey).Clear();
}

// Numbers may differ by a millionth, taken relative to a once that exceeds 1: at 2000 a gap of
// 0.002 passes, at 0.5 one of 0.000001. Lists of different length do not match.
bool AlmostEqual(const Json& a, const Json& b)
{
    // Numbers are handled ahead of the type check, so that an integer 2 matches a floating 2.0.
    if (a.is_number() && b.is_number())
        return std::abs(a.get<double>() - b.get<double>()) <= 1e-6 * std::max(1.0, std::abs(a.get<double>()));
    if (!a.is_structured() || a.type() != b.type())
        return a == b;
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), AlmostEqual);
}

} // namespace

void Review::SetUp()
{
    // mkdtemp writes the final name over the six X's, so it needs a string that it may change.
    std::string name = std::filesystem::temp_directory_path() / "vexal-test-XXXXXX";
    ASSERT_TRUE(mkdtemp(name.data()));
    folder_ = name;
    folderBefore_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);

    ResetTheSystem();
    using namespace std::chrono;
    Services().now = [] { return sys_days(2024y / May / 6) + 14h + 30min; };
    Services().utcOffset = [](sys_seconds) { return seconds(0); };
    host_.emplace();
}

void Review::TearDown()
{
    host_.reset();
    EXPECT_TRUE(host::LibraryCanUnload()) << "an object leaked";
    ResetTheSystem();
    // The process must leave the folder before it is removed, or it would stand in one that no
    // longer exists.
    std::filesystem::current_path(folderBefore_);
    std::filesystem::remove_all(folder_);
}

// Folder, registry and services stay as they are, so the second host finds what the first one
// stored there.
void Review::Restart()
{
    host_.reset();
    host_.emplace();
}

std::vector<Json> Review::Run(std::string_view script)
{
    std::vector<std::size_t> idleLines;
    return Run(script, idleLines);
}

std::vector<Json> Review::Run(std::string_view script, std::vector<std::size_t>& idleLines)
{
    std::stringstream output;
    // With false, a command that changes nothing is only noted for IdleLines; HostErrorOf omits
    // the argument and gets the failure.
    host::Interpreter interpreter(*host_, output, false);
    interpreter.Run(script, "script");
    idleLines = interpreter.IdleLines();
    std::vector<Json> lines;
    for (std::string line; std::getline(output, line);)
        lines.push_back(Json::parse(line));
    return lines;
}

std::string Review::ErrorOf(std::string_view script)
{
    try {
        Run(script);
    } catch (const host::Error& error) {
        return error.what();
    }
    return "(no error)";
}

std::string Review::HostErrorOf(std::string_view script)
{
    std::stringstream output;
    try {
        host::Interpreter(*host_, output).Run(script, "script");
    } catch (const host::Error& error) {
        return error.what();
    }
    return "(no error)";
}

std::string Review::Saved()
{
    return host::DocumentXml(host_->workspace);
}

std::string Review::Saved(std::string_view element, std::string_view attribute)
{
    const std::string xml = Saved();
    // The space after the name keeps Text2D from matching a longer name that starts the same way,
    // and the space before the key keeps Width from matching LineWidth. The value is returned as
    // written, with XML escapes left in.
    const std::size_t start = xml.find("<" + std::string(element) + " ");
    const std::string tag = start == std::string::npos ? "" : xml.substr(start, xml.find('>', start) - start);
    const std::string key = " " + std::string(attribute) + "=\"";
    if (tag.find(key) == std::string::npos)
        return "(none)";
    const std::size_t value = tag.find(key) + key.size();
    return tag.substr(value, tag.find('"', value) - value);
}

void Review::RemoveScale()
{
    Viewer().Restyle([&] { Sheet().Measures().units.paperLength = 0; });
}

void Review::LoadSheet(std::string_view content, std::string_view version)
{
    host::ReplaceFile("sheet.xml", "<Markups Version=\"" + std::string(version) + "\"><Sheet Name=\"A1\">"
                                       + std::string(content) + "</Sheet></Markups>");
    host_->Load("sheet.xml");
}

bool Review::IsEnabled(std::string_view token)
{
    const Json enabled = Run("print menu").front()["enabled"];
    return std::find(enabled.begin(), enabled.end(), std::string(token)) != enabled.end();
}

void Review::ExpectOneStep(std::string_view edit)
{
    SCOPED_TRACE(edit);
    const std::string before = Saved();
    // Counted before the edit, so that a clone still drawn at level 1 after the undo shows up as a
    // different number.
    const auto halos = Drawing(1).size();
    const std::size_t steps = host_->workspace.History().UndoSteps();
    Run(edit);
    const std::string after = Saved();
    const auto drawn = Drawing();
    EXPECT_NE(after, before);
    EXPECT_EQ(host_->workspace.History().UndoSteps(), steps + 1);

    Run("undo");
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(Drawing(1).size(), halos);
    Run("redo");
    EXPECT_EQ(Saved(), after);
    EXPECT_EQ(Drawing().size(), drawn.size());
}

// One baseline serves both checks, so the reload is made from the document that the undo has
// restored.
void Review::ExpectToSurvive(MarkupId id)
{
    Run("click -100 -100");
    const std::string saved = Saved();
    const auto drawn = Drawing();
    Run("do DeleteDrawObjectCmd 1=" + std::to_string(id) + " 2=\"" + ToUtf8(Sheet().Name()) + "\"");
    EXPECT_FALSE(Model(id));
    Run("undo");
    EXPECT_EQ(Saved(), saved) << "after a delete and its undo";
    EXPECT_TRUE(SameDrawing(Drawing(), drawn)) << "after a delete and its undo";

    Reload();
    EXPECT_EQ(Saved(), saved) << "after a reload";
    // A file keeps the order of the collection, not the order to which selecting has raised the markups.
    const auto isSame = [](const Json& a, const Json& b) { return static_cast<bool>(SameDrawing({a}, {b})); };
    EXPECT_TRUE(std::ranges::is_permutation(Drawing(), drawn, isSame)) << "after a reload";
}

testing::AssertionResult Near(const Json& numbers, const std::vector<double>& expected, double tolerance)
{
    // An entry that is not a number makes the lists differ instead of throwing from get.
    const auto isNear = [&](const Json& a, double b) {
        return a.is_number() && std::abs(a.get<double>() - b) <= tolerance;
    };
    if (std::equal(numbers.begin(), numbers.end(), expected.begin(), expected.end(), isNear))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << numbers.dump() << " is not " << Json(expected).dump();
}

testing::AssertionResult SameDrawing(std::vector<Json> a, std::vector<Json> b)
{
    // The lists came by value, so the callers' drawings keep their highlight.
    for (auto* drawing : {&a, &b})
        for (Json& drawable : *drawing)
            drawable.erase("highlight");
    if (std::ranges::equal(a, b, AlmostEqual))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << Json(a).dump() << "\ndiffers from\n" << Json(b).dump();
}

} // namespace vexal
