/*
 * Runs the built host program through a shell and checks what it prints and the exit code it ends
 * with.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <memory>
#include <sys/wait.h>

namespace vexal {
namespace {

struct Answer
{
    int exitCode;
    std::string output; ///< standard output and standard error
};

/// Runs the built `vexal-host` with that argument.
Answer RunHost(const std::string& argument)
{
    // Standard error goes into the same pipe as standard output. The argument stands between
    // single quotes, so it must hold none itself.
    const std::string command = "'" VEXAL_HOST "' '" + argument + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    for (char buffer[256]; const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe);)
        output.append(buffer, read);
    const int status = pclose(pipe);
    // A process that a signal ended has no exit code and gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(CommandLine, AnUnknownOptionIsNamedBeforeTheUsage)
{
    const Answer answer = RunHost("-x");
    EXPECT_EQ(answer.exitCode, 2);
    EXPECT_THAT(answer.output, testing::StartsWith("vexal-host: there is no option -x\nusage: vexal-host FILE"));

    const Answer help = RunHost("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.output, testing::StartsWith("usage: vexal-host FILE"));
}

} // namespace
} // namespace vexal
