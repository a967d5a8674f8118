/*
 * Registers two stamp resources with a sheet's manager, draws two stamps through one name, then
 * clears the table to see which object is deleted. Each watched object counts its reads and
 * reports its deletion through a flag held by the test, which can still be read once the object is
 * gone. Checks that look into the owned object therefore have to come before the table is cleared.
 */
#include "support/review.h"

namespace vexal {
namespace {

using StampResourceManager = Review;

/// Counts the requests for its stream, and says when it is deleted.
struct WatchedResource final : StampResource
{
    explicit WatchedResource(bool& deletedFlag) : deleted(deletedFlag) {}
    ~WatchedResource() override { deleted = true; }

    std::optional<std::string> GetStream() override
    {
        ++requests;
        return "symbol 0 0 1 1\ncircle 0 0 1\nend";
    }

    bool& deleted;
    int requests = 0;
};

TEST_F(StampResourceManager, ReadsAStreamOnceAndDeletesOnlyWhatItOwns)
{
    IStampResourceManager& manager = Sheet().StampResources();
    bool ownedIsDeleted = false;
    bool lentIsDeleted = false;
    auto* owned = new WatchedResource(ownedIsDeleted);
    WatchedResource lent(lentIsDeleted);
    EXPECT_EQ(manager.AddStampResource(Bstr(u"a"), Variant::ByRef<StampResource>(owned)), S_OK);
    // A name in use is answered with S_OK, yet the first resource stays: both stamps below are
    // served by it and this one is never read.
    EXPECT_EQ(manager.AddStampResource(Bstr(u"a"), Variant::ByRef<StampResource>(&lent)), S_OK);
    EXPECT_EQ(manager.AddStampResource(Bstr(u"A"), Variant(5)), E_FAIL);
    EXPECT_EQ(manager.AddStampResource(Bstr(u"A"), Variant::ByRef<StampResource>(&lent)), S_OK);
    // The lent object lives on the stack, so ownership has to be given up before the table is
    // cleared, or the manager would delete it.
    EXPECT_EQ(manager.SetStampResourceOwnership(Bstr(u"A"), VARIANT_FALSE), S_OK);
    EXPECT_EQ(manager.DecreaseRefCount(Bstr(u"a")), E_FAIL);

    Run(R"(do CreateCustomStampCmd 21=1 22=0 23="A1" 29="a"
           do CreateCustomStampCmd 21=2 22=0 23="A1" 29="a")");
    EXPECT_EQ(owned->requests, 1);
    EXPECT_EQ(lent.requests, 0);

    LONG users = 0;
    VARIANT_BOOL isOwned = VARIANT_TRUE;
    Variant found;
    EXPECT_EQ(manager.GetStampResourceRefCnt(1, &users), S_OK);
    EXPECT_EQ(users, 2);
    EXPECT_EQ(manager.GetStampResourceOwnershipByIndex(2, &isOwned), S_OK);
    EXPECT_EQ(isOwned, VARIANT_FALSE);
    // Entries count from 1, so with two of them 0 and 3 are both out of range, and the getter
    // answers each with its own code.
    EXPECT_EQ(manager.GetStampResourceByIndex(0, &found), E_INVALIDARG);
    EXPECT_EQ(manager.GetStampResourceByIndex(3, &found), E_FAIL);
    EXPECT_EQ(manager.SetStampResourceOwnershipByIndex(0, VARIANT_TRUE), E_FAIL);

    manager.ClearResourceTable();
    EXPECT_TRUE(ownedIsDeleted);
    EXPECT_FALSE(lentIsDeleted);
    EXPECT_EQ(manager.FindStamp(Bstr(u"a")), E_FAIL);
    // What is drawn holds nothing of the lists that have gone.
    Run(R"(render "picture.png")");
    EXPECT_EQ(Drawing().size(), 2U);
}

} // namespace
} // namespace vexal
