#pragma once

#include "host/host.h"
#include "host/script/words.h"

#include <iosfwd>

namespace vexal::host {

/// Runs scripts (docs/script.md) on a host.
class Interpreter
{
public:
    /// `print` writes to `output`.
    Interpreter(Host& host, std::ostream& output) : host_(host), output_(output) {}

    /// Stops at the first statement that fails, with an error that names `file` and the line.
    void Run(std::string_view script, const std::string& file);

private:
    void RunStatement(Words& words);

    void Do(Words& words);
    void Angle(Words& words);
    /// Into the open group, or else as a step of its own.
    void Submit(const ComPtr<IDataChangeCommand>& command);
    void EndGroup(Words& words);

    Host& host_;
    std::ostream& output_;
    std::vector<ComPtr<IDataChangeCommandGroup>> openGroups_;
};

} // namespace vexal::host
