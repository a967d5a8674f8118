/*
 * Reads what follows `set` and turns it into an Action to be run later. ReadSetting finds the name
 * in kSettings and hands the rest of the line to that entry's reader, which parses and checks the
 * value at once and captures it by value. A bad value therefore throws before anything has
 * changed. Settings that affect how markups look are wrapped by Redrawing; the shift, snap and
 * view-markups settings are applied directly.
 */
#include "interfaces/settings.h"
#include "host/error.h"
#include "host/script/statements.h"
#include "interfaces/dimension.h"
#include "platform/system/registry.h"
#include "platform/system/services.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace vexal::host {
namespace {

/// A setting that markups read when they are drawn.
Action Redrawing(Action change)
{
    // The change is handed to Host::Restyle as a callback instead of being made beforehand, so
    // Restyle decides what happens before and after it.
    return [change = std::move(change)](Host& host) { host.Restyle([&] { change(host); }); };
}

Action ReadShift(Words& words)
{
    return [down = words.Switch()](Host&) { Services().shiftDown = down; };
}

Action ReadSnap(Words& words)
{
    return [snaps = words.Switch()](Host& host) { host.workspace.snaps = snaps; };
}

Action ReadViewMarkups(Words& words)
{
    return [on = words.Switch()](Host& host) { host.workspace.SetViewMarkups(on); };
}

Action ReadZoom(Words& words)
{
    return Redrawing([zoom = words.Number()](Host& host) { host.workspace.SetZoom(zoom); });
}

Action ReadDecimalSeparator(Words& words)
{
    const String separator = words.Text();
    // The size counts UTF-16 units, so an empty text and a character that needs a surrogate pair
    // are refused along with longer texts. A comma passes, while "5" fails on the list.
    if (separator.size() != 1 || separator.find_first_of(u"0123456789|-+E") != String::npos)
        throw Error(Quoted(separator) + " cannot be a decimal separator, which is one character other than a digit, "
                    + "\"|\", \"-\", \"+\" and \"E\"");
    return Redrawing([=](Host&) { Services().userLocale.decimalSeparator = separator; });
}

Action ReadRegistry(Words& words)
{
    const String name = words.Text();
    // The range covers signed and unsigned 32-bit values, and the cast keeps their bits: -1 and
    // 4294967295 are both stored as 0xFFFFFFFF.
    const auto value = static_cast<std::uint32_t>(words.Integer(INT32_MIN, UINT32_MAX));
    return Redrawing(
        [=](Host&) { RegistryKey::CurrentUser().Create(settings::kUserInterfaceKey).SetDword(name, value); });
}

/// A length of a scale, which is above 0.
double ScaleLength(Words& words)
{
    // Reads the word from a copy of the reader, so the original still stands before it for
    // Number() and an error can quote it as it was written.
    const std::string_view word = Words(words).Word();
    const double length = words.Number();
    // Written as a negation so that NaN is refused too; `length <= 0` would let it through.
    if (!(length > 0))
        throw Error(Quoted(word) + " is not above 0: a scale is a length on paper in inches and the length in drawing "
                    + "units that it stands for, both above 0");
    return length;
}

/// A double's text that reads back as the same double.
std::string ExactText(double value)
{
    // The shortest text that reads back as the same double has at most 24 characters, as in
    // -2.2250738585072014e-308, so 32 are enough. to_chars writes no terminator, and the returned
    // pointer marks the end.
    char text[32];
    return {text, std::to_chars(std::begin(text), std::end(text), value).ptr};
}

/// A readout is worked out from the ratio of the two lengths, which has to be a normal double for it to be a number.
Action ReadScale(Words& words)
{
    const std::string_view paperWord = Words(words).Word();
    const double paper = ScaleLength(words);
    const std::string_view drawingWord = Words(words).Word();
    const double drawing = ScaleLength(words);
    // Two valid lengths can still have an unusable ratio: 1e-200 on paper to 1e200 in the drawing
    // overflows to infinity, and the reverse underflows to 0. An ordinary scale of 0.25 to 12
    // gives 48.
    if (const double ratio = drawing / paper; !std::isnormal(ratio) || !(ratio > 0))
        throw Error("the scale " + Quoted(paperWord) + " to " + Quoted(drawingWord)
                    + " is out of range: the length in drawing units over the length on paper is from "
                    + ExactText(std::numeric_limits<double>::min()) + " to "
                    + ExactText(std::numeric_limits<double>::max()));
    // Both lengths change within one restyling, so markups are not restyled with one new length
    // and one old. The sheet is the one that is current when the action runs, not when the line is
    // read.
    return Redrawing([=](Host& host) {
        SheetUnits& units = host.workspace.Current().Measures().units;
        units.paperLength = paper;
        units.drawingLength = drawing;
    });
}

/// A code from `least` to `most`; an error also says what the codes are.
int Code(Words& words, int least, int most, std::string_view codes)
{
    try {
        return static_cast<int>(words.Integer(least, most));
    } catch (const Error& error) {
        throw Error(std::string(error.what()) + ": " + std::string(codes));
    }
}

// The member pointer is a template argument, so one function serves every integer field of
// SheetUnits.
template <int SheetUnits::*setting>
Action SetCode(int code)
{
    return Redrawing([=](Host& host) { host.workspace.Current().Measures().units.*setting = code; });
}

template <int SheetUnits::*setting>
Action ReadUnitCode(Words& words)
{
    return SetCode<setting>(static_cast<int>(words.Integer()));
}

constexpr std::string_view kUnitCodes = "1 inch, 2 foot, 3 feet and decimal inches, 4 yard, 5 mile, 6 mm, 7 cm, 8 m, "
                                        "9 km, 10 point, 11 twip, 12 feet and fractional inches, 0 unknown";

Action ReadDrawingUnit(Words& words)
{
    return SetCode<&SheetUnits::drawingUnit>(
        Code(words, Unit_Unknown, Unit_FeetAndFractionalInches, "a drawing unit is " + std::string(kUnitCodes)));
}

Action ReadDisplayUnit(Words& words)
{
    return SetCode<&SheetUnits::displayUnit>(
        Code(words, Unit_AsMeasured, Unit_FeetAndFractionalInches,
             "a display unit is " + std::string(kUnitCodes) + ", or -1 for the drawing's"));
}

Action ReadFractionPrecision(Words& words)
{
    // By the rule in the message, 1 gives whole inches and 5 gives steps of 1 / 2^4, or
    // sixteenths.
    return SetCode<&SheetUnits::fractionPrecision>(
        Code(words, 0, kFinestFractionPrecision,
             "a fraction precision p gives inches in steps of 1 / 2^(p - 1), and 0 gives 32nds"));
}

constexpr Keyword kSettings[] = {
    {"shift", ReadShift},
    {"snap", ReadSnap},
    {"zoom", ReadZoom},
    {"decimal-separator", ReadDecimalSeparator},
    {"registry", ReadRegistry},
    {"scale", ReadScale},
    {"drawing-unit", ReadDrawingUnit},
    {"display-unit", ReadDisplayUnit},
    {"angle-unit", ReadUnitCode<&SheetUnits::angleUnit>},
    {"decimal-precision", ReadUnitCode<&SheetUnits::decimalPrecision>},
    {"fraction-precision", ReadFractionPrecision},
    {"view-markups", ReadViewMarkups},
};

} // namespace

Action ReadSetting(Words& words)
{
    const std::string settings = NamesIn(kSettings, &Keyword::name);
    if (words.AtEnd())
        throw Error("the line ends too early: set takes " + settings);
    const std::string_view name = words.Word();
    const auto* setting = std::ranges::find(kSettings, name, &Keyword::name);
    if (setting == std::end(kSettings))
        throw Error("there is no setting " + Quoted(name) + ": set takes " + settings);
    return setting->read(words);
}

} // namespace vexal::host
