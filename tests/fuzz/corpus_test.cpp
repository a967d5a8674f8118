/*
 * Runs the fuzz trials over the stored corpus, documents and command scripts each with their own
 * trial.
 */
#include "fuzz/trials.h"
#include "host/files/files.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace vexal {
namespace {

void Replay(const std::string& folder, void (*trial)(std::string_view))
{
    // A throwing input is reported with its path, and the loop goes on to the next.
    for (const auto& input : std::filesystem::directory_iterator(VEXAL_CORPUS "/" + folder))
        EXPECT_NO_THROW(trial(host::ReadFile(input.path()))) << input.path();
}

TEST(Corpus, EveryDocumentIsRefusedOrCanBeWorkedOnAndSaved)
{
    Replay("documents", fuzz::TryDocument);
}

TEST(Corpus, EveryScriptLeavesADocumentThatCanBeWorkedOnAndSaved)
{
    Replay("commands", fuzz::TryCommands);
}

} // namespace
} // namespace vexal
