/*
 * Checks how new drawing models behave before they are given a format set, and that a markup
 * loaded without one can be selected, copied and pasted. The first test takes a table of classes
 * through the same calls, with the expected answers in each row. The second works on a whole sheet
 * through the Review fixture.
 */
#include "framework/format/format_property.h"
#include "interfaces/classes.h"
#include "platform/com/activation.h"
#include "support/review.h"

namespace vexal {
namespace {

class ModelBase : public Review
{};

TEST_F(ModelBase, ANewModelHasNoFormatSetAndMostTakeNone)
{
    struct Case
    {
        const ClassInfo& model;
        // Compared exactly, because S_FALSE also counts as success to a caller that uses
        // SUCCEEDED.
        HRESULT takingNone;
        bool hasASet = false;
        // Kinds with this flag are left out of the two checks below that ask about a property or
        // report a change.
        bool handlesChangesItself = false;
    };
    const Case cases[] = {
        {classes::Ellipse2D, S_OK},
        {classes::Polyline2D, S_OK},
        {classes::Length2D, S_OK},
        {classes::Rectangle2D, E_FAIL},
        {classes::CustomStamp, E_FAIL},
        {classes::Tag, E_FAIL},
        {classes::Shape2D, E_FAIL, false, true},
        {classes::Text2D, S_FALSE, false, true},
        {classes::Angle2D, S_OK, true, true},
    };
    for (const Case& kind : cases) {
        SCOPED_TRACE(ToUtf8(kind.model.name));
        const auto model = Create<IDrawObject2D>(kind.model);
        ASSERT_TRUE(model);
        // Asking what a drawn kind offers answers from the defaults, and gives the model no set.
        VARIANT_BOOL offered = VARIANT_FALSE;
        if (!kind.handlesChangesItself) {
            EXPECT_EQ(model->IsFormatPropertyEnabled(FormatProperty_LineColor, &offered), S_OK);
        }
        // This has to come after the question above, so that a set made while answering it would
        // be noticed.
        EXPECT_EQ(PointerIn<ObjectFormatProperties>(GetValue(*model, &IDrawObject2D::get_FormatProperties)) != nullptr,
                  kind.hasASet);
        EXPECT_EQ(
            Query<IDrawObjectModify2D>(model)->put_FormatProperties(Variant::ByRef<ObjectFormatProperties>(nullptr)),
            kind.takingNone);

        // What is no property is no change to handle.
        VARIANT_BOOL handled = VARIANT_TRUE;
        // handled starts out true, so the false must have been written by the call.
        if (!kind.handlesChangesItself) {
            EXPECT_EQ(model->FormatPropertyChanged(Variant(), &handled), S_OK);
            EXPECT_EQ(handled, VARIANT_FALSE);
        }
        model->Close();
    }
}

TEST_F(ModelBase, AMarkupWithoutASetIsDrawnAndSavedAsWithAnEmptyOne)
{
    // The ellipse has no format set inside it. Around its centre (8, 3) it spans 5 to 11 and 2 to
    // 4, which the window from (4, 1) to (12, 5) encloses.
    LoadSheet(R"(<Ellipse2D Guid="{FECEC211-F531-43BF-8030-86B0EC7144DB}" CenterX="8." CenterY="3." )"
              R"(MajorRadius="3." MinorRadius="1." Type="Ellipse" Cloud="-1" Rotation="0." IsMarkup="true"/>)");
    Run("window 4 1 12 5\nmenu copy\nmenu paste");
    EXPECT_EQ(Markups().size(), 2U);
    ExpectToSurvive(1);
}

} // namespace
} // namespace vexal
