/*
 * Checks the bounding box object through its COM interface: how it grows, how it is copied and
 * emptied, and how it answers questions of overlap. Boxes are built point by point and read back
 * as arrays of doubles, in the order least x, least y, greatest x, greatest y.
 */
#include "framework/bounds.h"
#include "module/built_library.h"

#include <cmath>

namespace vexal {
namespace {

using Bounds = BuiltLibrary;
using Numbers = std::vector<double>;

ComPtr<IBounds2D> BoxAround(std::initializer_list<Point> points)
{
    ComPtr<IBounds2D> box;
    EXPECT_EQ(CreateBounds2D(box), S_OK);
    for (const Point point : points)
        box->AddPoint(point.x, point.y);
    return box;
}

Numbers Read(IBounds2D& box, HRESULT (IBounds2D::*getter)(VARIANT*) = &IBounds2D::GetValues)
{
    Variant value;
    EXPECT_EQ((box.*getter)(value.Out()), S_OK);
    EXPECT_EQ(value.vt, VT_ARRAY | VT_R8);
    const auto numbers = DoublesIn(value).value();
    return {numbers.begin(), numbers.end()};
}

TEST_F(Bounds, GrowFromEmptyByPointsAndBoxes)
{
    const auto box = BoxAround({});
    EXPECT_EQ(GetValue(*box, &IBounds2D::Empty), 1);
    EXPECT_EQ(Read(*box, &IBounds2D::GetCenter), (Numbers{0, 0}));

    box->AddPoint(2, 3);
    // Neither a point that is not a number nor an empty box may disturb the bounds; one real point
    // already makes a box that is not empty, though its size is zero.
    box->AddPoint(NAN, NAN);
    box->Add(BoxAround({}).Get());
    EXPECT_EQ(GetValue(*box, &IBounds2D::Empty), 0);
    EXPECT_EQ(Read(*box), (Numbers{2, 3, 2, 3}));

    box->Add(BoxAround({{-4, 5}, {1, 8}}).Get());
    EXPECT_EQ(Read(*box), (Numbers{-4, 3, 2, 8}));
    EXPECT_EQ(Read(*box, &IBounds2D::GetCenter), (Numbers{-1, 5.5}));

    const auto copy = BoxAround({{50, 50}});
    // Set replaces what the copy held, so (50, 50) is gone, and the copy does not follow the later
    // Reset.
    copy->Set(box.Get());
    box->Reset();
    EXPECT_EQ(Read(*copy), (Numbers{-4, 3, 2, 8}));
    // An empty box is kept inside out, so that the first point added becomes both its least and
    // its greatest corner. Its centre still reads as (0, 0).
    EXPECT_EQ(Read(*box), (Numbers{1e16, 1e16, -1e16, -1e16}));
    EXPECT_EQ(box->Add(nullptr), E_POINTER);
}

TEST_F(Bounds, BordersCountAsInsideAndYesIsOne)
{
    const auto frame = BoxAround({{0, 0}, {4, 2}});
    // "corner" shares only the point (4, 2) with the frame and still intersects it. "around"
    // reaches to x = -1, so it overlaps without being within.
    const struct
    {
        const char* what;
        ComPtr<IBounds2D> box;
        VARIANT_BOOL intersects, within;
    } cases[] = {
        {"equal", BoxAround({{0, 0}, {4, 2}}), 1, 1},   {"corner", BoxAround({{4, 2}, {5, 5}}), 1, 0},
        {"around", BoxAround({{-1, 0}, {4, 2}}), 1, 0}, {"above", BoxAround({{1, 2.5}, {2, 3}}), 0, 0},
        {"left", BoxAround({{-2, 0}, {-1, 1}}), 0, 0},  {"empty", BoxAround({}), 0, 0},
    };
    for (const auto& [what, box, intersects, within] : cases) {
        // Starting from 9 shows that the call wrote an answer. Yes must be exactly 1, not the -1
        // of VARIANT_TRUE.
        VARIANT_BOOL answer = 9;
        box->Intersects(frame.Get(), &answer);
        EXPECT_EQ(answer, intersects) << what;
        box->Within(frame.Get(), &answer);
        EXPECT_EQ(answer, within) << what;
    }

    const std::pair<Point, VARIANT_BOOL> points[] = {{{4, 0}, 1}, {{2, 2.1}, 0}, {{-1, 1}, 0}, {{NAN, 1}, 0}};
    for (const auto& [point, contained] : points) {
        VARIANT_BOOL answer = 9;
        frame->Contains(point.x, point.y, &answer);
        EXPECT_EQ(answer, contained) << point.x << ' ' << point.y;
    }
}

} // namespace
} // namespace vexal
