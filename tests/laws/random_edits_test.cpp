#include "host/error.h"
#include "host/files/files.h"
#include "host/files/saver.h"
#include "interfaces/text.h"
#include "laws/differences.h"
#include "laws/random_reviewer.h"
#include "platform/viewer/text_component.h"

#include <sstream>

namespace vexal {
namespace {

unsigned Setting(const char* name, unsigned otherwise)
{
    const char* value = std::getenv(name);
    return value ? static_cast<unsigned>(std::stoul(value)) : otherwise;
}

// For a longer run: VEXAL_SEEDS=1000 VEXAL_STEPS=200 vexal-tests --gtest_filter='*RandomEdits*'
const unsigned kFirstSeed = Setting("VEXAL_FIRST_SEED", 1);
const unsigned kSeeds = Setting("VEXAL_SEEDS", 4);
const unsigned kSteps = Setting("VEXAL_STEPS", 40);

/// The viewer's answers to an action that does not apply to what is selected.
bool IsRefusal(std::string_view error)
{
    return error.ends_with("is disabled") || error.find("no selected markup") != std::string_view::npos
           || error.find("selected markup is locked") != std::string_view::npos
           || error.ends_with("nothing is selected") || error.ends_with("no text is being edited");
}

/// Whatever a reviewer does, in whatever order, none of their work is lost.
class RandomEdits : public Review, public testing::WithParamInterface<unsigned>
{
protected:
    void TearDown() override
    {
        Review::TearDown();
        if (HasFailure())
            std::cout << "# Seed " << GetParam() << ". This script repeats it:\n" << script_ << "# The end\n";
    }

    /// Runs statements, and keeps those that the host runs as they ran here. A refused one changes nothing, and those
    /// after it do not run. A command that changed nothing would stop the host, so its step is undone at once, which
    /// does nothing either, and neither is kept; within a group that changed something, it is only left out.
    std::vector<Json> Do(const std::string& statements)
    {
        if (ChangesSettings(statements))
            ++settings_;
        std::vector<Json> printed;
        for (const std::string& unit : Units(statements)) {
            std::vector<std::size_t> idle;
            try {
                std::ranges::move(Run(unit, idle), std::back_inserter(printed));
            } catch (const host::Error& error) {
                if (!IsRefusal(error.what())) {
                    script_ += unit;
                    throw;
                }
                return {};
            }
            Keep(unit, idle);
        }
        return printed;
    }

    /// Each line by itself, but a group from its start to its end.
    static std::vector<std::string> Units(const std::string& statements)
    {
        std::vector<std::string> units{""};
        int depth = 0;
        std::istringstream lines(statements);
        for (std::string line; std::getline(lines, line);) {
            const std::string_view word = Trimmed(line);
            depth += word.starts_with("group") ? 1 : word.starts_with("end") ? -1 : 0;
            units.back() += line + "\n";
            if (depth == 0)
                units.emplace_back();
        }
        std::erase_if(units, [](const std::string& unit) { return Trimmed(unit).empty(); });
        return units;
    }

    static std::string_view Trimmed(std::string_view line)
    {
        const std::size_t start = line.find_first_not_of(" \t\n");
        return start == line.npos ? "" : line.substr(start);
    }

    void Keep(const std::string& unit, const std::vector<std::size_t>& idle)
    {
        if (Trimmed(unit).starts_with("print"))
            return;
        std::vector<std::string> lines;
        std::istringstream text(unit);
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        const auto commands = std::ranges::count_if(lines, [](const std::string& line) {
            return Trimmed(line).starts_with("do ") || Trimmed(line).starts_with("angle ");
        });
        if (!idle.empty() && std::ssize(idle) == commands) {
            Run("undo");
            states_.erase(states_.upper_bound(Done()), states_.end());
            return;
        }
        for (std::size_t line = 1; line <= lines.size(); ++line)
            if (std::ranges::find(idle, line) == idle.end())
                script_ += lines[line - 1] + "\n";
    }

    /// A scale, a unit, a precision or the zoom, which gives a readout without a set precision its digits.
    static bool ChangesSettings(std::string_view statements)
    {
        return statements.starts_with("set ") && !statements.starts_with("set shift")
               && !statements.starts_with("set snap");
    }

    std::size_t Done() { return Viewer().workspace.History().UndoSteps(); }
    std::size_t Undone() { return Viewer().workspace.History().RedoSteps(); }

    /// On an empty sheet, or on a file such as reviewers keep: markups and non-markups of every kind, a polyline of a
    /// type of its own, named measurements, rotated notes, callouts sized by hand, some written by other programs.
    /// The statements after its load add what only a command can make: a compare stamp whose symbol is not yet
    /// there, and a leader that is in no callout yet.
    void Begin(bool onAFile = false)
    {
        // Every other seed an older file, whose markups were written by other programs and before types were saved.
        const char* file = GetParam() % 2 ? VEXAL_LAWS "/reviewers_sheet.xml" : VEXAL_LAWS "/older_sheet.xml";
        if (onAFile)
            Do("load \"" + std::string(file)
               + "\"\n"
                 R"(do CreateCustomStampCmd 21=6 22=0 23="A1" 29="compared" 25=1200.0 26=1200.0 33=-1s
                  do CreatePolyline2DCmd 21=7 22=0 23="A1" 122="Polyline" 24=[6 14 8 15 10 14 11 16] 35=1)"
                 " StartArrowStyle=6 EndArrowStyle=0");
        else
            Do(R"(stamp "mark" ")" VEXAL_LAWS R"(/mark.stamp")");
        for (int i = 0; i < 4; ++i)
            reviewer_.Create();
        ReloadKeepsAll();
    }

    /// The symbol of the compare stamp comes last. Its first draw tells the stamp that its place is in
    /// the coordinates of the sheet that it compares, and so brings it onto this one. Nothing else moves: a thin
    /// ellipse that a corner grip held to its proportions may lie far across the sheet, and may stay there.
    void CompareStampComesToTheSheet()
    {
        std::map<MarkupId, Json> before;
        for (const Json& markup : Markups())
            before[markup["id"]] = markup["bounds"];
        Do(R"(stamp "compared" ")" VEXAL_LAWS R"(/mark.stamp")");
        for (const Json& markup : Markups()) {
            const std::vector<double> bounds = markup["bounds"];
            if (markup["bounds"] == before[markup["id"]] && markup["type"] != "Custom Symbol")
                continue;
            EXPECT_TRUE(std::ranges::all_of(bounds, [](double at) { return at > -100 && at < 100; }))
                << "far off the sheet: " << markup;
        }
    }

    State Now()
    {
        State state{Saved(), Drawing(0), settings_};
        std::ranges::move(Drawing(1), std::back_inserter(state.drawn));
        return state;
    }

    void Edit()
    {
        const std::size_t before = Done();
        reviewer_.Edit();
        ReviewersWordsStay();
        if (Done() == before) {
            EXPECT_EQ(Differences(states_.at(before), Now()), "") << "a change that is no step of the history";
            states_[before] = Now();
            return;
        }
        states_.erase(states_.upper_bound(before), states_.end());
        states_[Done()] = Now();
    }

    /// Undoes or redoes until that many steps are done.
    void HistoryGivesTheStateAfter(std::size_t steps)
    {
        Do(steps < Done() ? "undo " + std::to_string(Done() - steps) : "redo " + std::to_string(steps - Done()));
        EXPECT_EQ(Differences(states_.at(steps), Now()), "") << "after undo or redo";
    }

    void WalkTheHistory()
    {
        auto goal = states_.find(Done());
        const bool forwards = Undone() > 0 && reviewer_.Below(3) > 0;
        for (std::size_t edits = 1 + reviewer_.Below(3); edits > 0; --edits)
            if (forwards ? std::next(goal) != states_.end() : goal != states_.begin())
                std::advance(goal, forwards ? 1 : -1);
        HistoryGivesTheStateAfter(goal->first);
    }

    void UndoneDeleteKeepsAll(const Json& markup)
    {
        Do("click -100 -100");
        const State before = Now();
        const std::vector<Json> listed = Markups();
        Do("do DeleteDrawObjectCmd 1=" + markup["id"].dump() + " 2=\"A1\"");
        EXPECT_FALSE(Model(markup["id"]));
        Do("undo");
        const State after = Now();
        EXPECT_EQ(Differences(before, after), "") << "after a delete and its undo";
        EXPECT_EQ(Locks(listed), Locks(Markups())) << "after a delete and its undo";
        // Nothing is selected, so nothing is raised: the undo puts the markup back where it was drawn.
        EXPECT_EQ(OrderDifferences(before.drawn, after.drawn), "") << "after a delete and its undo";
    }

    /// The script that a failure prints runs in another host as printed, to the same end.
    void ScriptRepeatsTheRun()
    {
        const std::string saved = Saved();
        Restart();
        EXPECT_EQ(HostErrorOf(script_), "(no error)");
        EXPECT_EQ(Saved(), saved) << "the script ends elsewhere";
    }

    /// Each markup's id and lock, which the saved file holds only for markups with a record.
    static std::vector<std::pair<MarkupId, int>> Locks(const std::vector<Json>& markups)
    {
        std::vector<std::pair<MarkupId, int>> locks;
        for (const Json& markup : markups)
            locks.emplace_back(markup["id"], markup["lock"]);
        std::ranges::sort(locks);
        return locks;
    }

    /// Loading takes the third phrase of a text stamp for its signature, and sets it to the right.
    State WithoutTheAlignmentOfSignatures(State state)
    {
        for (const Json& markup : Markups()) {
            const auto text = markup["type"] == "Stamp" ? Model<IText2DModify>(markup["id"]) : nullptr;
            const auto phrases = text ? GetObject<ITextWrapper>(*text, &IText2DModify::get_TextWrapper) : nullptr;
            if (!phrases || phrases->GetPhraseCount() < 3)
                continue;
            const std::string characters = ToUtf8(phrases->get_String());
            for (Json& drawable : state.drawn)
                if (drawable.contains("text")
                    && characters.find(drawable["text"].get<std::string>()) != characters.npos)
                    drawable["args"][0] = 0;
        }
        return state;
    }

    void ReloadKeepsAll()
    {
        const State before = WithoutTheAlignmentOfSignatures(Now());
        const bool hasNameless = std::ranges::any_of(Markups(), [](const Json& markup) {
            return markup["name"] == "" && IsNamedAtItsLoad(markup["type"].get<std::string>());
        });
        Do("save \"again.xml\"\nload \"again.xml\"");
        states_ = {{0, Now()}};
        EXPECT_EQ(Differences(before, WithoutTheAlignmentOfSignatures(states_[0])), "") << "after a reload";
        EXPECT_TRUE(states_[0].saved == before.saved || hasNameless) << "after a reload, the bytes differ";
    }

    /// A paste puts a copy on the original. The copy is saved as the original is, and draws as it did.
    void CopyKeepsAll(const Json& markup)
    {
        const auto original = Model(markup["id"]);
        Run("click -100 -100");
        Viewer().selector.Select({original});
        if (!IsEnabled("kCOPY"))
            return;
        const State before = Now();
        Do("menu copy\nmenu paste");
        const auto copies = Viewer().selector.Markups();
        ASSERT_EQ(copies.size(), 1u) << "no copy of " << markup;
        const auto copy = host::ModelOf(*copies.front());
        EXPECT_EQ(WithoutInstanceId(host::MarkupXml(Sheet(), *copy)),
                  WithoutInstanceId(host::MarkupXml(Sheet(), *original)))
            << "a copy of " << markup;
        Do("click -100 -100\ndo DeleteDrawObjectCmd 1=" + markup["id"].dump() + " 2=\"A1\"");
        EXPECT_EQ(Differences({"", before.drawn}, {"", Now().drawn}), "") << "a copy in place of " << markup;
        Do("undo 2");
        EXPECT_EQ(Differences(before, Now()), "") << "after a copy and its undo";
    }

    static std::string WithoutInstanceId(std::string xml)
    {
        const std::string key = " VexalInstanceID=\"";
        if (const std::size_t at = xml.find(key); at != xml.npos)
            xml.erase(at, xml.find('"', at + key.size()) + 1 - at);
        return xml;
    }

    /// A name or label that the reviewer gives a measurement is theirs, however much it looks like a readout.
    void ReviewersWordsStay()
    {
        const auto words = reviewer_.TakeLastWords();
        if (!words)
            return;
        for (const Json& markup : Markups()) {
            if (markup["id"].dump() == words->id) {
                EXPECT_EQ(markup[words->field], words->text) << "the reviewer's words were replaced: " << markup;
            }
        }
    }

    /// A measurement's readout name shows the readout that it draws, or only the prefix where it draws none.
    void ReadoutNamesShowTheReadouts()
    {
        for (const Json& markup : Markups()) {
            if (markup["type"].get<std::string>().find("Measurement") == std::string::npos)
                continue;
            const auto texts = TextsDrawnBy(markup["id"]);
            for (const char* field : {"name", "label"}) {
                const std::string name = markup[field];
                if (!IsReadoutName(name))
                    continue;
                const std::string readout = name.substr(name.find(':') + 1);
                EXPECT_TRUE(texts.empty()
                                ? readout.find_first_not_of(' ') == readout.npos
                                : std::ranges::any_of(texts, [&](auto& text) { return readout == " " + text; }))
                    << "the " << field << " " << name << " of a measurement that shows " << Json(texts);
            }
        }
    }

    std::vector<std::string> TextsDrawnBy(MarkupId id)
    {
        const int index = GetValue(*host::ViewOf(*Model(id)), &IDrawObjectView2D::get_SegmentIndex);
        std::vector<std::string> texts;
        for (const auto& [order, segment] : Sheet().Scene().GetOverlay(0)->AllSegments())
            for (const DL::Drawable& drawable : segment.Drawables())
                if (order.index == index && drawable.Op() == DrawOp::Text)
                    texts.push_back(ToUtf8(drawable.Text()));
        return texts;
    }

    /// All that belongs on overlay 1 between edits is the halo of the status "Question".
    void NoCloneStays()
    {
        for (const Json& drawable : Drawing(1))
            ASSERT_EQ(drawable["color"], "228b225a") << "a clone stays: " << drawable;
    }

    RandomReviewer reviewer_{GetParam(), [this](const std::string& statements) { return Do(statements); }};
    /// What each edit left, by the number of steps then done. One edit may be several steps.
    std::map<std::size_t, State> states_;
    std::string script_;
    unsigned settings_ = 0;

    void LoseNothing(bool onAFile)
    {
        Begin(onAFile);
        for (unsigned step = 0; step < kSteps && !HasFailure(); ++step) {
            if (reviewer_.Below(5) == 0)
                WalkTheHistory();
            else
                Edit();
            NoCloneStays();
            ReadoutNamesShowTheReadouts();
        }

        const std::size_t last = states_.rbegin()->first;
        for (const std::size_t steps : {std::size_t{0}, last})
            if (!HasFailure())
                HistoryGivesTheStateAfter(steps);
        for (const Json& markup : Markups())
            if (!HasFailure())
                UndoneDeleteKeepsAll(markup);
        if (!HasFailure())
            ScriptRepeatsTheRun();
        for (const Json& markup : Markups())
            if (!HasFailure())
                CopyKeepsAll(markup);
        if (!HasFailure())
            ReloadKeepsAll();
        if (onAFile && !HasFailure())
            CompareStampComesToTheSheet();
    }
};

TEST_P(RandomEdits, LoseNothing)
{
    LoseNothing(false);
}

TEST_P(RandomEdits, LoseNothingOfAReviewersFile)
{
    LoseNothing(true);
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomEdits, testing::Range(kFirstSeed, kFirstSeed + kSeeds),
                         testing::PrintToStringParamName());

/// What only longer runs come across.
using RareEdits = Review;

TEST_F(RareEdits, AnUndoneDeleteKeepsALockATinyBoxAndPhrasesOfOneFormat)
{
    Run(R"(do CreateTextCmd 1=1 2="A1" 3=0 30=true 21=2.0 22=2.0 23=2.0 25=0.5 27=text("Check") Bold=false
           dblclick 3 2.25
           format 1503 true
           type "!"
           click -100 -100
           do FormatPropertyChangeCmd 1=1 2="A1" Bold=true
           do ModifyTextCmd 1=1 2="A1" 21=3.0 22=2.0 25=2.0 26=0.05
           menu select-all
           menu lock)");
    ASSERT_EQ(Saved("Record", "Locked"), "true");
    ExpectToSurvive(1);
}

TEST_F(RareEdits, ANewLeaderHasTheHaloOfItsCallout)
{
    Run(R"(do CreateTagCmd 1=1 2="A1" 3=0 24=1 21=1.0 22=3.0 23=5.0
           do CreateShapeCmd 21=2 22=0 23="A1" 30=1s 25=1
           do UpdateMetaDataCmd 1=2 2="A1" 100="Status" 101="Done")");
    const std::size_t halos = Drawing(1).size();
    Run(R"(do AddLeaderCmd 21=3 22=0 23="A1" 24=2 26=[3.5 5 4 5 6 7])");
    EXPECT_EQ(Drawing(1).size(), halos + 1);
}

TEST_F(RareEdits, AMeasurementIsNamedAfterWhereItsGripIsLetGo)
{
    Run(R"(do CreatePolyline2DCmd 21=1 22=0 23="A1" 32=true 31=3 24=[1 1 4 1 4 3]
           menu select-all)");
    const std::string name = Saved("Record", "Name");
    Viewer().selector.ButtonDown({4, 3});
    Viewer().selector.Move({4, 6});
    Viewer().selector.ButtonUp({6, 1});
    EXPECT_THAT(Saved("SumLength2D", "Points"), testing::EndsWith("6. 1."));
    EXPECT_EQ(Saved("Record", "Name"), name) << "the length is the same";
}

} // namespace
} // namespace vexal
