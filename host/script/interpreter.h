#pragma once

#include "host/host.h"
#include "host/script/words.h"

#include <iosfwd>

namespace vexal::host {

/// Runs scripts (docs/script.md) on a host.
class Interpreter
{
public:
    /// `print` writes to `output`. A line whose command changed nothing fails, as a reviewer's script wants, unless
    /// `checksCommands` is false: a test that sends such commands on purpose sees what they leave.
    Interpreter(Host& host, std::ostream& output, bool checksCommands = true)
        : host_(host), output_(output), checksCommands_(checksCommands)
    {}

    /// Stops at the first statement that fails, with an error that names `file` and the line.
    void Run(std::string_view script, const std::string& file);
    /// Where a command that changes nothing does not fail: the lines of those of the last run, in the order run.
    const std::vector<std::size_t>& IdleLines() const { return idleLines_; }

private:
    /// A command of a line, which must change something once it has run.
    struct Ran
    {
        ComPtr<IDataChangeCommand> command;
        std::string name;
        std::size_t line;
        String progId;
    };

    void RunStatement(Words& words);

    void Do(Words& words);
    void Angle(Words& words);
    /// Into the open group, or else as a step of its own.
    void Submit(Ran ran);
    void OpenGroup(Words& words);
    void EndGroup(Words& words);
    /// Fails at the line of the first command that has run but changed nothing, or notes the lines of all.
    void ExpectActed();
    /// Fails, or notes the line, where a command that the last menu item sent changed nothing.
    void ExpectMenuActed(const std::string& item);

    Host& host_;
    std::ostream& output_;
    bool checksCommands_;
    std::vector<ComPtr<IDataChangeCommandGroup>> openGroups_;
    /// The commands of the lines that have run, or will when the outermost group ends.
    std::vector<Ran> toCheck_;
    std::vector<std::size_t> idleLines_;
    std::size_t line_ = 0;
};

} // namespace vexal::host
