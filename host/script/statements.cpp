/*
 * Turns a script line's statement into an Action that acts on the host later. ReadStatement finds
 * the name in kStatements, and the entry's reader consumes the words after it and captures the
 * values in a closure. Parsing errors arise while the line is read; whatever depends on the host,
 * such as the current sheet or the length of the history, is looked up when the action runs. The
 * `set` entry passes on to ReadSetting.
 */
#include "host/script/statements.h"

#include "framework/format/format_tools.h"
#include "host/error.h"
#include "host/pictures/picture.h"
#include "host/script/property_names.h"
#include "host/text/text_editor.h"

namespace vexal::host {
namespace {

Action ReadSheet(Words& words)
{
    const String name = words.Text();
    const auto size = words.AtEnd() ? std::nullopt : std::optional(words.Position());
    return [=](Host& host) { host.ShowSheet(name, size); };
}

template <void (Host::*walk)(std::size_t), std::size_t (Receiver::*available)() const>
Action ReadHistoryWalk(Words& words)
{
    const bool all = words.Skip("all");
    // A bare `undo` or `redo` takes one step and `undo 3` takes three. With `all` this number is
    // not used, since the count is not known until the action runs.
    const std::size_t steps = all || words.AtEnd() ? 1 : words.Integer(0);
    return [=](Host& host) {
        // Settling comes before the count for `all` is taken, so any step that it adds to or
        // removes from the history is counted.
        host.selector.Settle();
        (host.*walk)(all ? (host.workspace.History().*available)() : steps);
    };
}

template <void (Selector::*gesture)(Point)>
Action ReadGesture(Words& words)
{
    return [at = words.Position()](Host& host) { (host.selector.*gesture)(at); };
}

Action ReadWindow(Words& words)
{
    // Braces evaluate their elements from left to right, so the first position on the line is the
    // first corner. Arguments of an ordinary function call have no such fixed order.
    const std::array corners{words.Position(), words.Position()};
    return [=](Host& host) { host.selector.Window(corners[0], corners[1]); };
}

Action ReadDrag(Words& words)
{
    std::vector points{words.Position(), words.Position()};
    while (!words.AtEnd())
        points.push_back(words.Position());
    // The pointer moves to each point after the first, including the last, before the button is
    // released there: points A, B and C give down at A, moves to B and C, and up at C.
    return [=](Host& host) {
        host.selector.ButtonDown(points.front());
        for (const Point point : std::span(points).subspan(1))
            host.selector.Move(point);
        host.selector.ButtonUp(points.back());
    };
}

Action ReadType(Words& words)
{
    return [text = words.Text()](Host& host) { host.Keyboard().Type(text); };
}

Action ReadKey(Words& words)
{
    constexpr std::pair<std::string_view, Key> kKeys[] = {
        {"enter", Key::Enter}, {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"left", Key::Left},
        {"right", Key::Right}, {"home", Key::Home},           {"end", Key::End}};
    // Skip consumes the word only where it matches, so after a full pass the word is still there
    // for the error to quote. The key is copied into the action because the table is local to this
    // function.
    for (const auto& [name, key] : kKeys)
        if (words.Skip(name))
            return [pressed = key](Host& host) { host.Keyboard().Press(pressed); };
    throw Error("there is no key " + Quoted(words.Word()));
}

Action ReadMenu(Words& words)
{
    // The name is copied into a string, so the action does not depend on the line's text still
    // being there.
    return [name = std::string(words.AtEnd() ? "" : words.Word())](Host& host) { host.ChooseMenuItem(name); };
}

/// The value of a format tool that takes one, as `Host::Format` wants it; a failure says what the tool takes.
std::intptr_t FormatValue(Words& words, int id, FormatPropertyType type)
{
    const bool isSwitch = type == FormatProperty_Bold || type == FormatProperty_Italic
                          || type == FormatProperty_Underline || type == FormatProperty_NoFill
                          || type == FormatProperty_NoBorder || type == FormatProperty_NoTransparency;
    // The table is indexed by the distance from the first property, so the type must be a real
    // one; ReadFormat deals with FormatProperty_None before it calls this.
    const PropertyName& property = kPropertyNames[type - FormatProperty_Fontface];
    try {
        if (property.limit == ValueLimit::Colour)
            return words.Colour();
        if (property.limit == ValueLimit::Integer)
            return words.Integer(property.least, property.most);
        if (!isSwitch)
            return words.Integer();
        if (words.Skip("true"))
            return 1;
        if (words.Skip("false"))
            return 0;
        // Thrown inside the try block on purpose of the handler below, which adds the tool's
        // number and what it takes to this message as well.
        throw Error(words.AtEnd() ? "the line ends too early" : Quoted(words.Word()) + " is neither true nor false");
    } catch (const Error& error) {
        throw Error(std::string(error.what()) + ". The format tool " + std::to_string(id) + " sets "
                    + std::string(NameOf(type)) + ", and takes " + std::string(property.takes));
    }
}

Action ReadFormat(Words& words)
{
    const auto id = static_cast<int>(words.Integer());
    // A font's name travels as a pointer in the integer value. The action owns the text and takes
    // the pointer when it runs; one taken while reading could dangle once the closure is moved or
    // copied.
    if (id == kFontfaceCommand)
        return [=, face = words.Text()](Host& host) { host.Format(id, reinterpret_cast<std::intptr_t>(face.c_str())); };
    const FormatPropertyType type = PropertyOfUiCommand(id);
    std::intptr_t value = 0;
    if (type == FormatProperty_None) {
        // Running it says that there is no such tool.
        value = words.Skip("true") || words.Skip("false") || words.AtEnd() ? 0 : words.Integer(INT32_MIN, UINT32_MAX);
    } else if (TakesUiValue(id)) {
        value = FormatValue(words, id, type);
    } else if (!words.AtEnd()) {
        throw Error("the format tool " + std::to_string(id) + " is an item of a list, which chooses its "
                    + std::string(NameOf(type)) + " itself and takes no value");
    }
    return [=](Host& host) { host.Format(id, value); };
}

Action ReadLine(Words& words)
{
    const std::array ends{words.Position(), words.Position()};
    return [=](Host& host) { host.workspace.Current().DrawLine(ends[0], ends[1]); };
}

Action ReadCircle(Words& words)
{
    // The centre is read in a statement of its own, before the capture reads the radius, which
    // keeps to the order of the words.
    const Point centre = words.Position();
    return [=, radius = words.Number()](Host& host) { host.workspace.Current().DrawCircle(centre, radius); };
}

Action ReadStamp(Words& words)
{
    const String id = words.Text();
    return [=, path = words.Path()](Host& host) { host.AddStamp(id, path); };
}

template <void (Host::*use)(const std::string&)>
Action ReadFileAction(Words& words)
{
    return [path = words.Path()](Host& host) { (host.*use)(path); };
}

Action ReadRender(Words& words)
{
    // The picture shows the sheet that is current when the action runs, with the effects of the
    // actions run before it.
    return [path = words.Path()](Host& host) {
        host.workspace.BeginDraw();
        Render(host.workspace.Current(), path);
    };
}

// Each history entry pairs a walk with the count of its own direction; a mixed pair would compile,
// but `all` would then go by the wrong count.
constexpr Keyword kStatements[] = {
    {"sheet", ReadSheet},
    {"undo", ReadHistoryWalk<&Host::Undo, &Receiver::UndoSteps>},
    {"redo", ReadHistoryWalk<&Host::Redo, &Receiver::RedoSteps>},
    {"click", ReadGesture<&Selector::Click>},
    {"dblclick", ReadGesture<&Selector::DoubleClick>},
    {"window", ReadWindow},
    {"drag", ReadDrag},
    {"type", ReadType},
    {"key", ReadKey},
    {"menu", ReadMenu},
    {"format", ReadFormat},
    {"line", ReadLine},
    {"circle", ReadCircle},
    {"stamp", ReadStamp},
    {"set", ReadSetting},
    {"save", ReadFileAction<&Host::Save>},
    {"load", ReadFileAction<&Host::Load>},
    {"render", ReadRender},
};

} // namespace

// The name has already been taken off the line, so `words` must stand at the first word after it.
// Nothing on the host changes until the caller runs the returned action.
Action ReadStatement(std::string_view name, Words& words)
{
    const auto* statement = std::ranges::find(kStatements, name, &Keyword::name);
    if (statement == std::end(kStatements))
        throw Error("there is no statement " + Quoted(name));
    return statement->read(words);
}

} // namespace vexal::host
