/*
 * Checks the ground that the COM code stands on: shared identity and lifetime under aggregation,
 * deep copies of variants, and the conversion and ordering of strings.
 */
#include "platform/com/com_object.h"
#include "platform/com/safe_array.h"
#include "platform/viewer/editor.h"

#include <gtest/gtest.h>

namespace vexal {
namespace {

class Item : public IIdMapItem
{
public:
    using Interfaces = InterfaceList<IIdMapItem>;

    HRESULT get_Id(MarkupId* id) override { return Return(7, id); }
    HRESULT put_Id(MarkupId) override { return S_OK; }
    // Takes and drops a reference when the count has already run out, which must not start a
    // second final release.
    void FinalRelease() { const ComPtr<IIdMapItem> heldWhileClosing(this); }
};

TEST(ComObject, AnAggregatedObjectSharesIdentityAndLifetimeWithItsOuterObject)
{
    const long locksBefore = moduleLockCount;
    {
        const ComPtr<IIdMapItem> outer = MakeObject<Item>();
        void* made = nullptr;
        // COM lets an aggregated object be created only through IUnknown, since the outer object
        // needs the inner one's own IUnknown to manage it.
        EXPECT_EQ(ComObject<Item>::Create(outer.Get(), IIdMapItem::kIid, &made), CLASS_E_NOAGGREGATION);
        ASSERT_EQ(ComObject<Item>::Create(outer.Get(), IUnknown::kIid, &made), S_OK);
        ComPtr<IUnknown> inner;
        *inner.Out() = static_cast<IUnknown*>(made);

        const auto item = Query<IIdMapItem>(inner);
        EXPECT_NE(item.Get(), outer.Get());
        EXPECT_TRUE(IsSameObject(item, outer));
        EXPECT_FALSE(Query<IPage>(inner));
        // One lock for each of the two objects; both must be gone after the block.
        EXPECT_EQ(moduleLockCount, locksBefore + 2);
    }
    EXPECT_EQ(moduleLockCount, locksBefore);
}

TEST(Variant, CopiesWhatVariantCopyRefuses)
{
    const double coordinates[] = {1, 2.5};
    const Variant points = Variant::Doubles(coordinates);
    Variant copy;
    EXPECT_EQ(VariantCopy(&copy, points), DISP_E_BADVARTYPE);
    EXPECT_EQ(VariantCopy(&copy, Variant::ByRef<Variant>(&copy)), DISP_E_BADVARTYPE);

    copy = points;
    // Each variant has an array of its own, so either can be cleared without the other.
    EXPECT_NE(copy.parray, points.parray);
    EXPECT_EQ(DoublesIn(copy).value()[1], 2.5);
}

TEST(Strings, SurviveUtf8AndCollateLikeADictionary)
{
    EXPECT_EQ(FromUtf8(ToUtf8(u"a\u00E9\u6F22\U0001F600")), u"a\u00E9\u6F22\U0001F600");
    // Both bytes of the overlong C0 80 are replaced one by one, the truncated E2 82 as a whole.
    EXPECT_EQ(FromUtf8("\xC0\x80z\xE2\x82"), u"\uFFFD\uFFFDz\uFFFD");
    EXPECT_LT(Collate(u"alpha", u"Beta"), 0);
    EXPECT_LT(Collate(u"10.0.0.0", u"4.1.0.0"), 0);
    EXPECT_LT(Collate(u"zeta", u"Zeta"), 0);
}

} // namespace
} // namespace vexal
