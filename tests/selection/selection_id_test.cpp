/*
 * Sets the parts of one selection id and reads back its type, subtype and objects. The whole and
 * the sub-part are separate places in the same id, and the checks build on each other: the
 * sub-part set early must still be there once the whole has been replaced.
 */
#include "interfaces/classes.h"
#include "interfaces/selection_id.h"
#include "module/built_library.h"

namespace vexal {
namespace {

using SelectionId = BuiltLibrary;

TEST_F(SelectionId, NamesAModelOrAControlAndApartFromThatAPart)
{
    const auto id = Create<ISelectionID2>(u"VexalGeometry.CSelectionID.1");
    const auto first = Create<IUnknown>(classes::Bounds2D);
    const auto second = Create<IUnknown>(classes::Bounds2D);
    EXPECT_EQ(GetValue(*id, &ISelectionID2::get_Type), SELECTION_ID_EMPTY);

    id->put_DrawObject(first.Get());
    EXPECT_EQ(GetValue(*id, &ISelectionID2::get_SubType), SELECTION_ID_EMPTY);
    id->put_SubDrawObjectControl(second.Get());
    EXPECT_EQ(GetValue(*id, &ISelectionID2::get_Type), SELECTION_ID_DRAWOBJECT);
    EXPECT_EQ(GetValue(*id, &ISelectionID2::get_SubType), SELECTION_ID_CONTROL);
    EXPECT_EQ(GetObject<IUnknown>(*id, &ISelectionID2::get_DrawObject), first);
    EXPECT_FALSE(GetObject<IUnknown>(*id, &ISelectionID2::get_SubDrawObject));

    // Setting a control takes the place of the model set before, so get_DrawObject gives null from
    // here on.
    id->put_DrawObjectControl(first.Get());
    EXPECT_FALSE(GetObject<IUnknown>(*id, &ISelectionID2::get_DrawObject));
    EXPECT_EQ(GetObject<IUnknown>(*id, &ISelectionID2::get_DrawObjectControl), first);

    // A getter releases what the caller's pointer held; the fixture would see the leak.
    ComPtr<IUnknown> answer;
    // One address serves both getters, so the second is handed a pointer that still holds first.
    IUnknown** out = answer.Out();
    id->get_DrawObjectControl(out);
    id->get_SubDrawObjectControl(out);
    EXPECT_EQ(answer, second);
    EXPECT_EQ(id->get_DrawObject(nullptr), S_OK);
}

} // namespace
} // namespace vexal
