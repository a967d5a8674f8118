/*
 * Checks how user interface settings are read from the current user's registry key, and which
 * error codes CRegistryKey returns. A setting has to follow the registry at once, even after its
 * key is removed and made anew. The tests share one registry tree, so the first and the last
 * remove what they wrote.
 */
#include "framework/environment/user_settings.h"

#include <gtest/gtest.h>

namespace vexal {
namespace {

TEST(UserSettings, EveryChangeIsSeenAtOnceEvenWhenTheKeyIsReplaced)
{
    const RegistryKey user = RegistryKey::CurrentUser();
    EXPECT_FALSE(ReadUserInterfaceSetting(u"Probe"));

    // Written as "probe" and read as "Probe": the case of a value's name does not matter.
    user.Open(settings::kUserInterfaceKey).SetDword(u"probe", 3);
    EXPECT_EQ(ReadUserInterfaceSetting(u"Probe"), 3U);
    // The text "3" is not converted; a value of another type counts as no setting.
    user.Open(settings::kUserInterfaceKey).SetString(u"Probe", u"3");
    EXPECT_FALSE(ReadUserInterfaceSetting(u"Probe"));

    user.Clear();
    // The stored 0 must come back as a setting of 0, distinct from having none.
    user.Create(settings::kUserInterfaceKey).SetDword(u"Probe", 0);
    EXPECT_EQ(ReadUserInterfaceSetting(u"Probe"), 0U);
    user.Clear();
    EXPECT_FALSE(ReadUserInterfaceSetting(u"Probe"));
}

TEST(UserSettings, AProductsKeyGoesByItsNameWithoutTheMaker)
{
    // A name with the maker in front and the bare name lead to the same key, and no product at all
    // leads to the common one.
    const std::pair<std::optional<StringView>, String> cases[] = {
        {u"Quenzel Corvane", u"Corvane"}, {u"Corvane", u"Corvane"}, {std::nullopt, u"QMX Common"}};
    for (const auto& [product, name] : cases) {
        CRegistryKey key;
        ASSERT_EQ(OpenUserInterfaceKey(key, product), ERROR_SUCCESS);
        EXPECT_EQ(key.Handle(), RegistryKey::CurrentUser().Open(u"Software\\AppDataLow\\Software\\Quenzel\\" + name
                                                                + u"\\Preferences\\User Interface"));
    }
}

TEST(UserSettings, ARegistryKeySaysWhyItFailed)
{
    CRegistryKey key;
    std::uint32_t number = 0;
    EXPECT_EQ(key.QueryDWORDValue(u"Text", number), ERROR_INVALID_DATA);
    EXPECT_EQ(key.Create({}, u"Probe"), ERROR_BADKEY);
    ASSERT_EQ(key.Create(RegistryKey::CurrentUser(), u"Probe"), ERROR_SUCCESS);
    key.Handle().SetString(u"Text", u"abc");
    // The failed Open leaves the key on "Probe", which the queries below still read.
    EXPECT_EQ(key.Open(RegistryKey::CurrentUser(), u"Missing"), ERROR_FILE_NOT_FOUND);

    EXPECT_EQ(key.QueryDWORDValue(u"Text", number), ERROR_INVALID_DATA);
    EXPECT_EQ(key.QueryDWORDValue(u"Missing", number), ERROR_FILE_NOT_FOUND);
    char16_t text[4] = {};
    // The length counts the closing null: "abc" needs 4, so 3 is too few. The failed call writes 4
    // back, and the second call succeeds with it.
    ULONG length = 3;
    EXPECT_EQ(key.QueryStringValue(u"Text", text, &length), ERROR_MORE_DATA);
    ASSERT_EQ(length, 4U);
    EXPECT_EQ(key.QueryStringValue(u"Text", text, &length), ERROR_SUCCESS);
    EXPECT_EQ(String(text), u"abc");
    RegistryKey::CurrentUser().Delete(u"Probe");
}

} // namespace
} // namespace vexal
