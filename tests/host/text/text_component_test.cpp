#include "host/text/line_breaking.h"
#include "host/text/state_string.h"
#include "host/text/text_phrase.h"
#include "host/text/text_wrapper.h"

#include <functional>
#include <gtest/gtest.h>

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

} // namespace
} // namespace vexal::host
