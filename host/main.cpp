/*
 * Runs one script from a file or standard input and tells by its exit code how that went. Errors
 * thrown on the way are caught in `main`, printed to standard error and turned into
 * `kStatementFailed`.
 */
#include "host/error.h"
#include "host/files/files.h"
#include "host/library.h"
#include "host/script/interpreter.h"

#include <iostream>
#include <iterator>

namespace {

enum ExitCode
{
    kDone = 0,
    kStatementFailed = 1,
    kWrongUsage = 2,
    kLeaked = 3,
};

constexpr std::string_view kUsage = R"(usage: vexal-host FILE    runs a script; "-" reads it from standard input
       vexal-host -h | --help | --version
docs/script.md tells the statements of a script.
)";

void RunScript(const std::string& file)
{
    using namespace vexal::host;
    const std::string script = file == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : ReadFile(file);
    Host host;
    Interpreter(host, std::cout).Run(script, file);
}

} // namespace

int main(int count, char** arguments)
{
    // Any count but one argument leaves this empty, and so ends as wrong usage below.
    const std::string argument = count == 2 ? arguments[1] : "";
    if (argument == "-h" || argument == "--help" || argument == "--version") {
        std::cout << (argument == "--version" ? "vexal-host " VEXAL_VERSION "\n" : kUsage);
        return kDone;
    }
    if (argument.empty() || (argument.starts_with('-') && argument != "-")) {
        std::cerr << (argument.empty() ? "" : "vexal-host: there is no option " + argument + "\n") << kUsage;
        return kWrongUsage;
    }

    try {
        RunScript(argument);
        // The host is destroyed when `RunScript` returns, so what is still in use here is not
        // merely something that the host holds.
        if (vexal::host::LibraryCanUnload())
            return kDone;
        std::cerr << "an object of the library leaked\n";
        return kLeaked;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return kStatementFailed;
    }
}
