#pragma once

#include "host/document/models.h"
#include "host/script/interpreter.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace vexal {

using Json = nlohmann::json;

/// A fresh host around the built library, in an empty working folder and at a fixed time. Nothing may leak.
class Review : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    host::Host& Viewer() { return *host_; }
    /// Closes the host and starts another, as a second run of `vexal-host` would, in the same folder.
    void Restart();
    host::Sheet& Sheet() { return host_->workspace.Current(); }

    /// Answers what the script printed. A statement that fails throws; a command that changes nothing does not fail
    /// here, so that a test can see what it leaves.
    std::vector<Json> Run(std::string_view script);
    /// The same, and gives the lines whose commands changed nothing.
    std::vector<Json> Run(std::string_view script, std::vector<std::size_t>& idleLines);
    /// The message of a script that must fail.
    std::string ErrorOf(std::string_view script);
    /// The same for a script run as `vexal-host` runs it, where a command that changes nothing fails; "(no error)"
    /// when it does not.
    std::string HostErrorOf(std::string_view script);

    /// The file that `save` would write now.
    std::string Saved();
    /// An attribute of the first element of that name in that file; "(none)" when there is none.
    std::string Saved(std::string_view element, std::string_view attribute);
    void Reload() { Run("save \"again.xml\"\nload \"again.xml\""); }
    /// Loads a document whose one sheet, "A1", has that content.
    void LoadSheet(std::string_view content, std::string_view version = "4.1");
    /// Takes the shown sheet's scale away, as a file may though a script cannot: its paper length becomes 0.
    void RemoveScale();

    std::vector<Json> Drawing(int level = 0) { return Run("print drawing " + std::to_string(level)); }
    std::vector<Json> Markups() { return Run("print markups"); }
    bool IsEnabled(std::string_view token);

    /// Runs `edit`, which must change the document as exactly one step whose undo and redo are exact, and must leave
    /// no clone behind.
    void ExpectOneStep(std::string_view edit);
    /// Deleting the markup and undoing that, and saving and loading, must each keep document and drawing.
    void ExpectToSurvive(MarkupId id);

    template <class I = IDrawObject2D3>
    ComPtr<I> Model(MarkupId id)
    {
        return Query<I>(Sheet().Models().GetItemModel(id));
    }

private:
    std::filesystem::path folder_;
    std::filesystem::path folderBefore_;
    std::optional<host::Host> host_;
};

/// Whether a printed list of numbers is that one, to within `tolerance`.
testing::AssertionResult Near(const Json& numbers, const std::vector<double>& expected, double tolerance = 1e-5);

/// Whether two printed drawings are the same but for rounding, and for the selection colour.
testing::AssertionResult SameDrawing(std::vector<Json> a, std::vector<Json> b);

} // namespace vexal
