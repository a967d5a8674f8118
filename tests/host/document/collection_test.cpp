/*
 * Puts a collection through 2000 random insertions and as many deletions beside a plain vector,
 * and compares count, order and index between the two.
 */
#include "host/document/collection.h"

#include <gtest/gtest.h>
#include <random>

namespace vexal::host {
namespace {

void ExpectSameOrder(IQzCollection& collection, const std::vector<ComPtr<IUnknown>>& expected)
{
    ASSERT_EQ(collection.Count(), std::ssize(expected));
    // Positions count from 1, so 0 and one past the end both lie outside.
    for (LONG index = 1; const auto& item : expected) {
        ASSERT_EQ(collection._Item(index).Get(), item.Get());
        ASSERT_EQ(collection._Index2(item.Get()), index++);
    }
    EXPECT_FALSE(collection._Item(0));
    EXPECT_FALSE(collection._Item(collection.Count() + 1));
}

TEST(Collection, KeepsItsOrderWhileItGrowsToManyRunsAndShrinksToNothing)
{
    const ComPtr<IQzCollection> collection = MakeObject<Collection>();
    std::vector<ComPtr<IUnknown>> expected;
    // The fixed seed gives the same sequence on each run.
    std::minstd_rand random(1);

    while (expected.size() < 2000) {
        const auto item = Query<IUnknown>(MakeObject<Collection>());
        // One more place than there are items, so an item can also go to the end.
        const auto place = static_cast<LONG>(random() % (expected.size() + 1));
        ASSERT_EQ(collection->_InsertAt(place + 1, item.Get(), {}), S_OK);
        expected.insert(expected.begin() + place, item);
    }
    EXPECT_EQ(collection->_Add(expected.front().Get(), {}), S_FALSE);
    ExpectSameOrder(*collection, expected);

    while (!expected.empty()) {
        const auto place = expected.begin() + static_cast<LONG>(random() % expected.size());
        // The vector still holds its reference, so the second deletion asks for a live object that
        // has just left the collection.
        ASSERT_EQ(collection->_DeleteItem(place->Get()), S_OK);
        ASSERT_EQ(collection->_DeleteItem(place->Get()), E_FAIL);
        expected.erase(place);
        // A comparison walks the whole collection, so it is made at intervals and then at each of
        // the last sizes.
        if (expected.size() % 250 == 0 || expected.size() < 10)
            ExpectSameOrder(*collection, expected);
    }
}

} // namespace
} // namespace vexal::host
