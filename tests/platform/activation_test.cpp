/*
 * Checks that a program can serve its own COM classes by registering them in the process and
 * creating them by name.
 */
#include "platform/com/activation.h"
#include "platform/com/server.h"
#include "platform/viewer/environment.h"

#include <gtest/gtest.h>

namespace vexal {
namespace {

constexpr ClassInfo kYes{u"Yes", Guid(u"{00000000-0000-0000-0000-000000000001}"), u"Test.Yes.1"};
constexpr ClassInfo kNo{u"No", Guid(u"{00000000-0000-0000-0000-000000000002}"), u"Test.No.1"};

// The answer tells which of the two classes a name has led to.
template <bool kAnswer>
struct FixedToggle : IQzToggle
{
    using Interfaces = InterfaceList<IQzToggle>;

    bool Get() override { return kAnswer; }
    void Set(bool) override {}
};

TEST(Activation, AProgramServesItsOwnClassesUnderNamesThatFollowTheRegistry)
{
    EXPECT_FALSE(Create<IQzToggle>(u"Test.Yes.1"));
    RegisterClass<FixedToggle<true>>(kYes);
    RegisterClass<FixedToggle<false>>(kNo);
    EXPECT_TRUE(Create<IQzToggle>(u"Test.Yes.1")->Get());
    EXPECT_FALSE(Create<IQzToggle>(u"test.NO")->Get());

    RegisterProgId(u"Test.Alias.1", kYes.clsid);
    EXPECT_TRUE(Create<IQzToggle>(u"Test.Alias.1")->Get());
    // Names are resolved at each creation, so the alias follows its new target at once.
    RegisterProgId(u"Test.Alias.1", kNo.clsid);
    EXPECT_FALSE(Create<IQzToggle>(u"Test.Alias.1")->Get());

    RevokeClassObject(kYes);
    RevokeClassObject(kNo);
    ComPtr<IQzToggle> toggle;
    // Revoking a class takes its own name along, so the name is unknown. The alias still yields a
    // class id, and the failure comes one step later.
    EXPECT_EQ(CreateInstance(u"Test.Yes.1", toggle), CO_E_CLASSSTRING);
    EXPECT_EQ(CreateInstance(u"Test.Alias.1", toggle), REGDB_E_CLASSNOTREG);
}

} // namespace
} // namespace vexal
