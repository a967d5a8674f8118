/*
 * Opens the nested registry keys of a product's settings and reads DWORD values from the innermost
 * one. Each opener builds its parent in a local key and creates its own key below that, from the
 * user's root through maker, product and preferences to the user interface. Reads go through one
 * cached key, which is opened again when the registry revision changes.
 */
#include "framework/environment/user_settings.h"

#include "platform/system/services.h"

namespace vexal {
namespace {

bool IsVistaOrLater()
{
    static const bool answer = Services().systemMajorVersion >= 6;
    return answer;
}

RegistryError OpenMakerKey(CRegistryKey& key, const RegistryKey& root)
{
    return key.Create(root, root == RegistryKey::LocalMachine() ? u"SOFTWARE\\Quenzel" : u"Software\\Quenzel");
}

RegistryError OpenProductKey(CRegistryKey& key, const RegistryKey& root, std::optional<StringView> product)
{
    CRegistryKey maker;
    // The result is not needed: should the maker's handle be empty, the Create below returns
    // ERROR_BADKEY.
    OpenMakerKey(maker, root);
    return key.Create(maker.Handle(), NormalizeProductName(product));
}

RegistryError OpenUserRootKey(CRegistryKey& key, std::optional<StringView> product)
{
    const RegistryKey user = RegistryKey::CurrentUser();
    // From major version 6 on, the keys lie below AppDataLow, where low-integrity processes may
    // write.
    return OpenProductKey(key, IsVistaOrLater() ? user.Create(u"Software\\AppDataLow") : user, product);
}

RegistryError OpenPreferencesKey(CRegistryKey& key, std::optional<StringView> product)
{
    CRegistryKey userRoot;
    OpenUserRootKey(userRoot, product);
    return key.Create(userRoot.Handle(), u"Preferences");
}

} // namespace

StringView NormalizeProductName(std::optional<StringView> product)
{
    constexpr StringView kMakerPrefix = u"Quenzel ";
    if (!product)
        return u"QMX Common";
    // Only the prefix with its blank is cut, so the maker's word alone stays whole. The view
    // points into the caller's text.
    return product->starts_with(kMakerPrefix) ? product->substr(kMakerPrefix.size()) : *product;
}

RegistryError OpenUserInterfaceKey(CRegistryKey& key, std::optional<StringView> product)
{
    CRegistryKey preferences;
    OpenPreferencesKey(preferences, product);
    return key.Create(preferences.Handle(), u"User Interface");
}

namespace {

/// Null when the key cannot be opened.
CRegistryKey* UserInterfaceKey()
{
    static CRegistryKey key;
    static bool isOpen = false;
    static std::uint64_t openedAtRevision = 0;
    // A failed opening is remembered as well, and is tried again only once the revision has moved.
    if (openedAtRevision != RegistryKey::Revision()) {
        isOpen = OpenUserInterfaceKey(key, u"Quenzel Corvane") == ERROR_SUCCESS;
        // Asked anew, because creating missing keys may itself have moved the revision.
        openedAtRevision = RegistryKey::Revision();
    }
    return isOpen ? &key : nullptr;
}

} // namespace

bool CanOpenUserInterfaceKey()
{
    return UserInterfaceKey() != nullptr;
}

std::optional<std::uint32_t> ReadUserInterfaceSetting(StringView name)
{
    CRegistryKey* key = UserInterfaceKey();
    std::uint32_t value = 0;
    // A value of another type counts as not set.
    return key && key->QueryDWORDValue(name, value) == ERROR_SUCCESS ? std::optional(value) : std::nullopt;
}

} // namespace vexal
