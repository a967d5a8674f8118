/*
 * Runs a script line by line, sending commands to the host and checking that each of them changed
 * something. Commands from `do` and `angle` pass through Submit, which transmits them at once or
 * adds them to the innermost open group; a group goes the same way when it ends. A command is
 * therefore checked only after its outermost group has run, and remembers its own line for the
 * error. Other statements act directly and are refused inside a group.
 */
#include "host/script/interpreter.h"

#include "host/commands/command_group.h"
#include "host/editing/commands.h"
#include "host/error.h"
#include "host/script/printing.h"
#include "host/script/statements.h"
#include "host/script/unchanged.h"

#include "interfaces/angle.h"
#include "interfaces/classes.h"
#include "interfaces/command_outcome.h"

#include <algorithm>

namespace vexal::host {
namespace {

/// Each level of a group is a level of the stack when it runs, undoes and goes.
constexpr std::size_t kDeepestGroups = 1000;

/// An error of another line than the one that is being read.
class ErrorAt : public Error
{
public:
    ErrorAt(std::size_t at, const std::string& reason) : Error(reason), line(at) {}

    std::size_t line;
};

/// Fails on the first byte of `line` that is not part of UTF-8; reading it would replace the character unseen.
void ExpectUtf8(std::string_view line)
{
    // Bytes that are not UTF-8 do not survive the way to UTF-16 and back, so any difference marks
    // one.
    const std::string read = ToUtf8(FromUtf8(line));
    if (read == line)
        return;
    const std::size_t at = std::ranges::mismatch(read, line).in2 - line.begin();
    constexpr char kDigits[] = "0123456789ABCDEF";
    // Unsigned, so that the shift gives an index from 0 to 15: 0xE9 gives 14 and 9, printed as
    // "E9".
    const auto byte = static_cast<unsigned char>(line[at]);
    // Columns count bytes from 1: after a two-byte character at column 1, the next is at column 3.
    throw Error("the byte 0x" + std::string{kDigits[byte >> 4], kDigits[byte & 15]} + " at column "
                + std::to_string(at + 1) + " is not UTF-8; a script is written in UTF-8");
}

} // namespace

void Interpreter::Run(std::string_view script, const std::string& file)
{
    // A byte order mark would otherwise become part of the first word.
    if (script.starts_with("\xEF\xBB\xBF"))
        script.remove_prefix(3);
    // A run that failed may have left groups open and commands unchecked; none of that may reach
    // this run.
    openGroups_.clear();
    toCheck_.clear();
    idleLines_.clear();
    line_ = 0;
    try {
        while (!script.empty()) {
            ++line_;
            const std::string_view text = script.substr(0, script.find('\n'));
            ExpectUtf8(text);
            Words words(text);
            // Drops the line with its newline: 3 bytes of "ab\ncd", then both of "cd", where the
            // missing newline is capped to the last byte.
            script.remove_prefix(std::min(script.find('\n'), script.size() - 1) + 1);
            if (!words.AtEnd())
                RunStatement(words);
        }
        // Reported at the last line; the commands of the open group were never sent.
        if (!openGroups_.empty())
            throw Error("a group has no end");
    } catch (const ErrorAt& error) {
        // The failing command can stand lines above the `end` that ran it, so its own line is
        // used, not `line_`.
        throw LocatedError(file, error.line, error.what());
    } catch (const std::exception& error) {
        throw LocatedError(file, line_, error.what());
    }
}

void Interpreter::RunStatement(Words& words)
{
    const std::string_view name = words.Word();
    if (name == "do") {
        Do(words);
    } else if (name == "angle") {
        Angle(words);
    } else if (name == "group") {
        OpenGroup(words);
    } else if (name == "end") {
        EndGroup(words);
    } else if (!openGroups_.empty()) {
        // The names tested above may stand in a group; whatever gets here acts at once and could
        // not wait for the group's end.
        throw Error(Quoted(name) + " cannot be part of a group");
    } else if (name == "print") {
        Print(host_, words, output_);
    } else {
        // A copy that still stands before the arguments, since reading the statement moves `words`
        // on.
        Words item = words;
        const Action action = ReadStatement(name, words);
        // Checked before the action runs, so a line with a word too many changes nothing.
        words.ExpectEnd();
        action(host_);
        if (name == "menu")
            ExpectMenuActed("the menu item " + Quoted(item.Word()));
    }
}

void Interpreter::Do(Words& words)
{
    const std::string name(words.Word());
    // A name without a dot gets the prefix, "X" becoming "VexalGeometry.X"; messages keep the name
    // as written.
    String progId = FromUtf8(name);
    if (progId.find(u'.') == String::npos)
        progId.insert(0, u"VexalGeometry.");
    Submit({NewCommand(progId, words.Params()), name, line_, progId});
}

void Interpreter::Angle(Words& words)
{
    const auto id = static_cast<MarkupId>(words.Integer());
    // The braces guarantee reading from left to right, which the order of the words on the line
    // relies on.
    const AngleData angle{words.Position(), words.Position(), words.Number(), words.Number()};
    // The end is not wrapped at 360: 350 to 370 passes, 350 to 10 fails. The negated test refuses
    // NaN as well.
    if (const double start = angle.startAngle, end = angle.endAngle;
        !(start >= 0 && start < 360 && end >= start && end <= start + 180))
        throw Error("an angle starts from 0 to below 360 and ends at most 180 further on");

    const auto command = NewCommand(classes::CreateMeasureAngleCmd2D.progId, words.Params());
    Workspace& workspace = host_.workspace;
    // Must come before Submit, which may run the command at once.
    Query<IMeasureAngleOperator2D>(command)->SetOperatorData(
        {angle, id, kMarkupOverlay, workspace.Current().Name(), workspace.GetViewText()});
    Submit({command, ToUtf8(classes::CreateMeasureAngleCmd2D.name), line_,
            String(classes::CreateMeasureAngleCmd2D.progId)});
}

void Interpreter::Submit(Ran ran)
{
    // A group has no name and is not checked itself; its commands were noted when they were
    // submitted.
    const bool isGroup = ran.name.empty();
    if (!isGroup)
        toCheck_.push_back(ran);
    if (!openGroups_.empty()) {
        openGroups_.back()->Append(ran.command.Get());
        return;
    }
    host_.Transmit(ran.command);
    ExpectActed();
}

void Interpreter::OpenGroup(Words& words)
{
    words.ExpectEnd();
    // Tested before adding, so the 1000th level still opens and the next one fails.
    if (openGroups_.size() == kDeepestGroups)
        throw Error("groups nest at most " + std::to_string(kDeepestGroups) + " deep");
    openGroups_.push_back(NewGroup());
}

void Interpreter::EndGroup(Words& words)
{
    words.ExpectEnd();
    if (openGroups_.empty())
        throw Error("no group is open");
    // Taken off the stack first, or Submit would append the group to itself instead of to the one
    // around it.
    const auto group = std::move(openGroups_.back());
    openGroups_.pop_back();
    Submit({group, "", line_, {}});
}

/// A menu item that the library offers works, or the line says why it did not.
void Interpreter::ExpectMenuActed(const std::string& item)
{
    const auto commands = host_.TakeMenuCommands();
    const auto idle = std::ranges::find_if(commands, [](const auto& command) { return MadeNothing(*command); });
    if (idle == commands.end())
        return;
    // The line is noted once, however many of its commands were idle.
    if (!checksCommands_) {
        idleLines_.push_back(line_);
        return;
    }
    // Where some of its commands acted, the item did something, but not all that it should have.
    const bool didNothing = std::ranges::none_of(commands, [](const auto& command) {
        // Counts as acted only if the command reports an outcome, is not chatter and has acted;
        // one without an outcome does not count.
        const auto outcome = Query<ICommandOutcome>(command);
        return outcome && GetValue(*command, &IDataChangeCommand::get_Chatter) == VARIANT_FALSE
               && GetValue(*outcome, &ICommandOutcome::get_HasActed) != VARIANT_FALSE;
    });
    const auto cause = CauseOfNothing(**idle);
    throw Error(item
                + (didNothing ? " changed nothing" : " did only part of its work: one of its commands changed nothing")
                + (cause ? ": " + *cause : ", and its command named no cause"));
}

void Interpreter::ExpectActed()
{
    // Emptied before the loop, so that an error thrown midway leaves no command to be checked
    // again.
    for (const Ran& ran : std::exchange(toCheck_, {})) {
        if (MadeNothing(*ran.command) && !checksCommands_)
            idleLines_.push_back(ran.line);
        else if (MadeNothing(*ran.command))
            throw ErrorAt(ran.line, WhyUnchanged(*ran.command, ran.name));
        else if (const std::string why = checksCommands_ ? WhyUnlisted(host_.workspace, *ran.command, ran.progId) : "";
                 !why.empty())
            throw ErrorAt(ran.line, ran.name + " left " + why);
    }
}

} // namespace vexal::host
