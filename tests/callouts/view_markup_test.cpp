/*
 * Checks the markup that is added by itself to mark a view, first through scripted edits and then
 * by calling the helper directly. With view markups switched on, the first step in a viewport also
 * adds a markup whose record holds that viewport. Direct calls that fail must leave both the
 * caller's command and the helper's editor as they were.
 */
#include "interfaces/classes.h"
#include "interfaces/view_markup.h"
#include "platform/com/activation.h"
#include "support/review.h"

namespace vexal {
namespace {

class ViewMarkup : public Review
{
protected:
    void Draw(int id, const std::string& more = "")
    {
        Run(R"(do CreateRectangleCmd 3=0 2="A1" 122="Rectangle" 4=1.0 5=1.0 6=2.0 7=2.0 8=0.0 1=)" + std::to_string(id)
            + " " + more);
    }

    /// The label and the viewport of each record that has one.
    std::vector<std::string> Views()
    {
        std::vector<std::string> views;
        for (const Json& markup : Markups())
            if (const StringView view = Sheet().Models().RecordOf(markup["id"])->Get(RecordField::View); !view.empty())
                views.push_back(markup["label"].get<std::string>() + ": " + ToUtf8(view));
        return views;
    }
};

TEST_F(ViewMarkup, ComesWithTheFirstStepInEachView)
{
    // Only "View 3" counts towards the next number. "Viewpoint 7" and "View" do not fit the
    // pattern, and the rectangle's "View 9" does not raise it either, so the next label is "View
    // 4".
    Run(R"(sheet "A1" 11 8.5
           do CreateShapeCmd 21=11 22=0 23="A1" 30=0s 110="View 3"
           do CreateShapeCmd 21=12 22=0 23="A1" 30=0s 110="Viewpoint 7"
           do CreateShapeCmd 21=13 22=0 23="A1" 30=0s 110="View")");
    Draw(14, R"(110="View 9")");
    const std::string first = "View 4: 0.000000 0.000000 11.000000 8.500000";

    Run("set view-markups on");
    ExpectOneStep(R"(do MoveCmd 1=14 4="A1" 2=1.0 3=0.0)");
    EXPECT_THAT(Views(), testing::ElementsAre(first));
    Run("undo");
    // The undo took the view markup away together with the move, so this step adds it anew, again
    // as number 4.
    Draw(15);
    Run(R"(sheet "A1")");
    Draw(16);
    EXPECT_THAT(Views(), testing::ElementsAre(first));
    // Six markups were drawn, 11 to 16, and one was added for the view; showing the same sheet
    // again adds no second one.
    EXPECT_EQ(Markups().size(), 7U);

    Run(R"(sheet "A1" 12 8.5)");
    Draw(17);
    Reload();
    EXPECT_THAT(Views(), testing::ElementsAre(first, "View 5: 0.000000 0.000000 12.000000 8.500000"));
}

TEST_F(ViewMarkup, AFailingCallChangesNothing)
{
    const auto helper = Create<IViewMarkupHelper2>(classes::ViewMarkupHelper);
    const auto own = Create<IDataChangeCommand>(classes::MoveCmd);
    IDataChangeCommand* command = own.Get();
    // No editor has been set yet, so the helper has nothing to add a markup to.
    EXPECT_EQ(helper->MaybeAddMarkup(Bstr(u"A1"), &command), E_FAIL);

    ASSERT_EQ(helper->SetEditor(Variant::ByRef<Editor>(&Viewer().workspace)), S_OK);
    EXPECT_EQ(helper->SetEditor(Variant()), E_FAIL);
    EXPECT_EQ(helper->MaybeAddMarkup(Bstr(u"no such sheet"), &command), E_FAIL);
    EXPECT_EQ(helper->MaybeAddMarkup(Bstr(u"A1"), nullptr), E_POINTER);
    EXPECT_EQ(command, own.Get());

    helper->put_CurrentViewNeedsMarkup(Bstr(u"A1"), VARIANT_FALSE);
    Run(R"(sheet "A1" 12 8.5)");
    VARIANT_BOOL needsMarkup = VARIANT_FALSE;
    helper->get_CurrentViewNeedsMarkup(Bstr(u"A1"), &needsMarkup);
    // The flag was put to false, and only the change of sheet size could raise it again. So the
    // refused SetEditor above did not detach the first editor.
    EXPECT_EQ(needsMarkup, VARIANT_TRUE) << "it still hears from its viewer";
}

} // namespace
} // namespace vexal
