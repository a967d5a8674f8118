#include "host/text/edit_window.h"
#include "host/text/line_breaking.h"
#include "host/text/state_string.h"
#include "host/text/text_phrase.h"
#include "host/text/text_wrapper.h"

#include <charconv>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <span>

namespace vexal::host {
namespace {

TEST(LineBreaking, BreaksAtLineEndsThenBlanksThenAnywhere)
{
    const std::tuple<StringView, double, std::string> cases[] = {
        {u"", 5, "[]"},
        {u"a\r\nb\n\nc\r", 5, "[a][b][][c][]"},
        {u"ab cd  ef", 5, "[ab cd][ef]"},
        {u"ab cdefgh", 4, "[ab][cdef][gh]"},
        {u"  abc ", 4, "[  ab][c ]"},
        {u"a😀b", 0, "[a][😀][b]"},
    };
    for (const auto& [text, limit, expected] : cases) {
        std::string lines;
        for (const auto [begin, end] : BreakLines(text, std::vector(text.size(), 1.0), limit))
            lines += "[" + ToUtf8(text.substr(begin, end - begin)) + "]";
        EXPECT_EQ(lines, expected);
    }
}

TEST(StateString, CarriesAnyTextAndRefusesWhatIsCutOrMalformed)
{
    const String text{u'|', u'1', u'\0', 0xD800, u'\n'};
    const auto phrase = NewPhrase(text, {u"A|b", -3, true, false, true, 0xFF00FF80, 1});
    const String state = ToStateString({phrase});

    const auto read = FromStateString(state + state);
    ASSERT_TRUE(read && read->size() == 2);
    EXPECT_EQ(read->back()->get_String(), text);
    EXPECT_TRUE(read->back()->PhraseFormatSame(*phrase));

    for (std::size_t length = 1; length < state.size(); ++length)
        EXPECT_FALSE(FromStateString(state.substr(0, length))) << length;
    for (const StringView malformed : {u"12|8|0|0|0|0|", u"12|0|0|0|-1|1|", u"12|0|0|0|1|18446744073709551615|a", u"x"})
        EXPECT_FALSE(FromStateString(malformed)) << ToUtf8(malformed);
}

/// A layout takes the widths of unchanged phrases from the one before, or stays when nothing changed: a phrase changed
/// in place, one put in or taken out, and another zoom each lay out as a fresh copy of the same text does.
TEST(TextWrapper, LaysOutAfterEachChangeAsAFreshCopy)
{
    const auto wrapper = MakeObject<TextWrapper>();
    wrapper->put_WidthLocked(true);
    wrapper->put_ObjectWidth(40);
    const Phrases phrases = {NewPhrase(u"ab "), NewPhrase(u"cd"), NewPhrase(u" efg")};
    for (const auto& phrase : phrases)
        wrapper->AddPhrase(*phrase);

    const auto layoutOf = [](ITextWrapper& laidOut) {
        std::string text;
        for (int index = 0; index < laidOut.GetLineCount(); ++index) {
            const ITextLine& line = laidOut.GetLine(index);
            text += "[" + std::to_string(line.GetLineWidth()) + " " + std::to_string(line.GetLineHeight()) + " "
                    + std::to_string(line.GetHorizontalAlignment());
            for (int at = 0; at < line.GetSublineCount(); ++at)
                text += " " + ToUtf8(line.GetSubline(at).GetSublineString()) + ":"
                        + std::to_string(line.GetSubline(at).GetAdvance());
            text += "]";
        }
        return text;
    };
    const std::function<void()> changes[] = {
        [] {},
        [] {},
        [&] { phrases[1]->put_String(u"cdcdcd"); },
        [&] { phrases[2]->SetHorizontalAlignment(1); },
        [&] { phrases[0]->put_Height(20); },
        [&] { wrapper->InsertPhrase(1, *NewPhrase(u"xy", {.height = 8})); },
        [&] { wrapper->RemovePhrase(0); },
        [&] { wrapper->put_Zoom(2); },
        [&] { phrases[2]->put_Fontface(u""); },
    };
    for (std::size_t step = 0; step < std::size(changes); ++step) {
        changes[step]();
        wrapper->Wrap();
        const auto fresh = wrapper->Clone();
        fresh->Wrap();
        EXPECT_EQ(layoutOf(*wrapper), layoutOf(*fresh)) << step;
    }
}

/// A number as it is, to the last bit.
std::string Exact(double number)
{
    char digits[32];
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, number).ptr) + " ";
}

/// All that a layout tells, with the widths from the start of each line to each of its characters.
std::string Told(const TextLayout& layout)
{
    std::string told = Exact(layout.Width()) + Exact(layout.Height()) + ToUtf8(layout.Text()) + "\n";
    for (const TextLine& line : layout.Lines()) {
        told += std::to_string(line.span.begin) + "-" + std::to_string(line.span.end) + " " + Exact(line.GetLineWidth())
                + Exact(line.GetLineHeight()) + Exact(line.GetBaselineHeight())
                + std::to_string(line.GetHorizontalAlignment());
        for (const TextSubline& subline : line.sublines)
            told += " [" + ToUtf8(subline.text) + "] " + Exact(subline.advance) + std::to_string(subline.end);
        for (std::size_t offset = line.span.begin; offset <= line.span.end; ++offset)
            told += " " + Exact(layout.WidthBefore(line, offset));
        told += "\n";
    }
    return told;
}

/// The drawables of a scene's transient overlay in drawing order, each with all that it is drawn with.
std::string Painted(VexalScene& scene)
{
    std::string painted;
    for (const auto& [order, segment] : scene.GetOverlay(kTransientOverlay)->AllSegments())
        for (const DL::Drawable& drawable : segment.Drawables()) {
            painted += std::to_string(static_cast<int>(drawable.Op())) + " " + ToUtf8(drawable.Text()) + " "
                       + std::to_string(drawable.GetPen().colour.Rgba()) + " "
                       + std::to_string(drawable.GetPen().fill.Rgba());
            for (const double number : drawable.Numbers())
                painted += " " + Exact(number);
            if (const auto& font = drawable.GetPen().font; font && drawable.Op() == DrawOp::Text)
                painted += ToUtf8(font->face) + " " + Exact(font->points) + std::to_string(font->style);
            painted += "\n";
        }
    return painted;
}

/// Lays out and paints after each change, going on from the last layout and painting, and expects what fresh ones
/// tell and paint.
void ExpectAsFresh(const Phrases& phrases, const double& limit, const TextRange& selection,
                   std::span<const std::function<void()>> changes, TextAlignment alignment)
{
    TextLayout layout;
    VexalScene scene;
    const WindowStyle style{{10, 20}, 300, 80, 0, 2, alignment};
    EditWindow window(scene, style, layout);
    for (std::size_t step = 0; step < changes.size(); ++step) {
        changes[step]();
        layout.Update(phrases, nullptr, 1.5, limit);
        window.Paint(selection);

        TextLayout fresh;
        fresh.Update(phrases, nullptr, 1.5, limit);
        VexalScene freshScene;
        EditWindow freshWindow(freshScene, style, fresh);
        freshWindow.Paint(selection);
        EXPECT_EQ(Told(layout), Told(fresh)) << step;
        EXPECT_EQ(Painted(scene), Painted(freshScene)) << step;
    }
}

void Append(ITextPhrase& phrase, StringView more)
{
    phrase.put_String(phrase.get_String() + String(more));
}

void Insert(ITextPhrase& phrase, std::size_t at, StringView more)
{
    phrase.put_String(phrase.get_String().insert(at, more));
}

/// Typing at the end of a long line and inside one that then breaks, a line break put in and taken out, a phrase of a
/// taller font, a word longer than a line, another width and a selection, in windows aligned each way.
TEST(TextLayout, GoesOnAfterEachChangeAsAFreshOneLaysOutAndPaints)
{
    for (const TextAlignment alignment : {TextAlignment{-1, -1}, TextAlignment{0, 0}, TextAlignment{1, 1}}) {
        SCOPED_TRACE(alignment.horizontal);
        Phrases phrases = {
            NewPhrase(u"one two three four five six seven eight nine ten "), NewPhrase(u"six", {.height = 8}),
            NewPhrase(u" seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen seventeen"),
            NewPhrase(u"", {.bold = true})};
        double limit = 400;
        TextRange selection{0, 0};
        const std::function<void()> changes[] = {
            [] {},
            [&] { Append(*phrases[2], u" x"); },
            [&] { Append(*phrases[2], u"y"); },
            [&] { Append(*phrases[3], u"z"); },
            [&] { Insert(*phrases[0], 4, u"and "); },
            [&] { Insert(*phrases[0], 1, u"W"); },
            [&] { Append(*phrases[3], u" and many more words on the last line"); },
            [&] { Insert(*phrases[2], 70, u"Q"); },
            [&] { Insert(*phrases[2], 7, u"\n"); },
            [&] { phrases[2]->put_String(phrases[2]->get_String().erase(7, 1)); },
            [&] { phrases.insert(phrases.begin() + 1, NewPhrase(u"TALL", {.height = 30})); },
            [&] { phrases.erase(phrases.begin() + 1); },
            [&] { Insert(*phrases[0], 0, u"averyveryverylongwordwithoutablankthatbreaksinside "); },
            [&] { phrases[0]->SetHorizontalAlignment(1); },
            [&] { limit = 250; },
            [&] {
                selection = {10, 90};
            },
            [&] {
                selection = {5, 5};
            },
            [&] { Append(*phrases[0], u"\r"); },
            [&] { Insert(*phrases[1], 0, u"\n"); },
            [&] { phrases[1]->put_String(u"s"); },
            [&] { limit = std::numeric_limits<double>::infinity(); },
            [&] { Insert(*phrases[2], 3, u"middle "); },
            [&] { Insert(*phrases[0], 2, u"Q"); },
            [&] { Append(*phrases[3], u" end"); },
            [&] { phrases.resize(1); },
        };
        ExpectAsFresh(phrases, limit, selection, changes, alignment);
    }
}

/// A line that a change before it moves goes on breaking from where its breaking stood, moved as well: here the second
/// line just holds its 45 characters, of nine pixels each, and would break if anything were counted twice.
TEST(TextLayout, GoesOnBreakingALineThatMovedFromWhereItStood)
{
    const Phrases phrases = {NewPhrase(u"first\n"), NewPhrase(u"aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii"),
                             NewPhrase(u"")};
    const double limit = 9 * 45 + 4;
    const TextRange selection{0, 0};
    const std::function<void()> changes[] = {
        [] {},
        [&] { Insert(*phrases[0], 0, u"Z"); },
        [&] { Append(*phrases[2], u"j"); },
        [&] { Append(*phrases[2], u"k"); },
    };
    ExpectAsFresh(phrases, limit, selection, changes, {-1, -1});
}

/// The pieces of a line that stay move with it, to its corner and its baseline, and the line goes on from where the
/// last of them ends: typing into a phrase behind two of other formats, one of the same width as another, and a phrase
/// made taller, in a window that keeps lines left and in one that centres them.
TEST(EditWindow, MovesWhatStaysOnALineAndPaintsOnBehindIt)
{
    for (const TextAlignment alignment : {TextAlignment{-1, -1}, TextAlignment{0, 0}}) {
        SCOPED_TRACE(alignment.horizontal);
        const Phrases phrases = {NewPhrase(u"plain text "), NewPhrase(u"bold text ", {.bold = true}),
                                 NewPhrase(u"more "), NewPhrase(u"", {.italic = true})};
        const double limit = std::numeric_limits<double>::infinity();
        const TextRange selection{0, 0};
        const std::function<void()> changes[] = {
            [] {},
            [&] { Append(*phrases[3], u"x"); },
            [&] { phrases[3]->put_String(u"y"); },
            [&] { phrases[3]->put_Height(30); },
            [&] { Append(*phrases[3], u"z"); },
        };
        ExpectAsFresh(phrases, limit, selection, changes, alignment);
    }
}

/// Something drawn over the window while it was open goes beneath it at the next paint, as beneath a window that
/// opens.
TEST(EditWindow, ComesBackOnTopOfWhatWasDrawnOverIt)
{
    TextLayout layout;
    layout.Update({NewPhrase(u"two\nlines")}, nullptr, 1, 100);
    VexalScene scene;
    const WindowStyle style{{0, 0}, 50, 50};
    EditWindow window(scene, style, layout);
    window.Paint({0, 0});
    VexalOverlay& overlay = *scene.GetOverlay(kTransientOverlay);
    const VexalSegment* other = overlay.CreateSegment();
    overlay.AddInchLine({0, 0}, {1, 1});
    overlay.CloseSegment();

    window.Paint({5, 5});
    EXPECT_EQ(&overlay.AllSegments().begin()->second, other);
    EXPECT_GT(overlay.AllSegments().size(), 3U);
}

} // namespace
} // namespace vexal::host
