#include "host/files/files.h"
#include "support/review.h"

#include <fstream>
#include <set>

namespace vexal {
namespace {

using Example = std::vector<std::string>;

/// The lines of each fenced block of that language in the documentation.
std::vector<Example> ExamplesIn(const std::string& language)
{
    std::vector<Example> examples;
    for (const auto& page : std::filesystem::directory_iterator(VEXAL_DOCS)) {
        if (page.path().extension() != ".md")
            continue;
        std::ifstream text(page.path());
        bool isInside = false;
        for (std::string line; std::getline(text, line);) {
            if (line.starts_with("```")) {
                isInside = line == "```" + language;
                if (isInside)
                    examples.emplace_back();
            } else if (isInside) {
                examples.back().push_back(line);
            }
        }
    }
    return examples;
}

using Documentation = Review;

// A command with a wrong parameter fails silently, so it is not enough that the scripts run.
TEST_F(Documentation, EveryEditInItsScriptsChangesTheDocument)
{
    const std::set<std::string> kEdits{"do", "angle", "drag", "format"};
    const auto scripts = ExamplesIn("script");
    ASSERT_FALSE(scripts.empty());
    for (const Example& script : scripts) {
        LoadSheet("");
        for (const std::string& line : script) {
            // Taken out of its group, each command shows what it does by itself.
            if (line == "group" || line == "end")
                continue;
            SCOPED_TRACE(line);
            const std::string before = Saved();
            Run(line);
            const bool isEdit = kEdits.contains(line.substr(0, line.find(' ')));
            EXPECT_TRUE(!isEdit || Saved() != before);
        }
    }
}

TEST_F(Documentation, ItsDocumentsAreWhatTheHostSaves)
{
    const auto documents = ExamplesIn("xml");
    ASSERT_FALSE(documents.empty());
    for (const Example& document : documents) {
        std::string xml;
        for (const std::string& line : document)
            xml += line + '\n';
        host::ReplaceFile("example.xml", xml);
        Viewer().Load("example.xml");
        EXPECT_EQ(Saved(), xml);
    }
}

} // namespace
} // namespace vexal
