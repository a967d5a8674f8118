/*
 * Chooses and loads the resource module that holds the library's texts. A tag such as en-US names
 * a folder beside the library, and the module is loaded from there. ChooseResourceModule starts
 * from the registry setting, then switches to the viewer's language if that can be found out and
 * differs. Loading falls back to en-US, and a warning is shown if that fails too.
 */
#include "module/locale_resources.h"

#include "framework/environment/registry_key.h"
#include "interfaces/settings.h"
#include "platform/com/activation.h"
#include "platform/com/caseless.h"
#include "platform/com/server.h"
#include "platform/system/modules.h"
#include "platform/system/services.h"
#include "platform/viewer/service_finder.h"

#include <array>

namespace vexal {
namespace {

constexpr StringView kFallbackTag = u"en-US";

/// A tag becomes part of a path, so it must not be able to lead out of the library's folder.
bool IsWellFormedTag(StringView tag)
{
    // Letters, digits and hyphens pass, so "de-DE" is accepted, while "../x" fails at its first
    // character.
    return !tag.empty() && std::ranges::all_of(tag, [](char16_t c) {
        return (FoldLetter(c) >= u'a' && FoldLetter(c) <= u'z') || (c >= u'0' && c <= u'9') || c == u'-';
    });
}

std::optional<String> ViewerLocaleTag()
{
    const ClassInfo& finderClass = IQzServiceHandlerFinder::kClass;
    // Looks for the class in the registry first, so that without the viewer's finder no object is
    // created.
    if (!RegistryKey::ClassesRoot().Open(VersionIndependentProgId(finderClass.progId)))
        return std::nullopt;

    const auto finder = Create<IQzServiceHandlerFinder>(finderClass);
    const auto handler = finder ? finder->GetHandler() : nullptr;
    if (!handler)
        return std::nullopt;

    const Variant answer = handler->RequestService(IQzServiceHandler::kResourceModuleService);
    const auto* resources = PointerIn<ResourceModule>(answer);
    return resources ? std::optional(GetLocaleTag(*resources)) : std::nullopt;
}

} // namespace

String GetLocaleTag()
{
    // Simplified Chinese is looked up whole, because its bare language stands for the traditional script.
    constexpr LCID kSimplifiedChinese = 0x0804;
    // Keeps the primary language: 0x0407 and 0x0C07 both give 0x07, so variants of German share
    // one entry of names.
    constexpr LCID kLanguageBits = 0x3FF;

    const LCID id = GetUserLocale().id;
    const auto& supported = Services().supportedLocales;
    const auto names = supported.find(id == kSimplifiedChinese ? id : id & kLanguageBits);
    // The full id must be supported too; a known language in an unlisted variant gets the
    // fallback.
    if (!supported.contains(id) || names == supported.end())
        return String(kFallbackTag);
    return names->second.language.substr(0, 2) + u'-' + names->second.country.substr(0, 2);
}

String GetLocaleTag(const ResourceModule& resources)
{
    const StringView folder = FolderOf(resources.Path());
    // The slash must go before FolderOf can step up a level: "C:/lib/de-DE/" becomes
    // "C:/lib/de-DE", its parent "C:/lib/" is cut off, and "de-DE" remains.
    const StringView withoutSlash = folder.substr(0, folder.size() - 1);
    return String(withoutSlash.substr(FolderOf(withoutSlash).size()));
}

String ReadLocaleSetting()
{
    // Once the machine has the key, the user's is not consulted, even for a value that the machine's lacks.
    CRegistryKey key;
    if (key.Open(RegistryKey::LocalMachine(), settings::kSettingsKey) != ERROR_SUCCESS)
        key.Open(RegistryKey::CurrentUser(), settings::kSettingsKey);

    // The results of the second open and of the query are not tested: if nothing is written, the
    // zeroed buffer reads as an empty tag, which is refused, and en-US is returned.
    std::array<char16_t, 16> tag{};
    ULONG length = tag.size();
    key.QueryStringValue(settings::kLocale, tag.data(), &length);
    return String(IsWellFormedTag(tag.data()) ? tag.data() : kFallbackTag);
}

String GetLocaleResourcePath(StringView libraryPath, std::optional<StringView> tag)
{
    return String(FolderOf(libraryPath)) + (tag ? String(*tag) : GetLocaleTag()) + u"/VexalViewerRes.dll";
}

std::optional<ResourceModule> LoadLocaleResourceDll(StringView libraryPath, std::optional<StringView> tag)
{
    // No tag means the registry setting here, whereas in GetLocaleResourcePath it means the user's
    // locale.
    const String wanted = tag ? String(*tag) : ReadLocaleSetting();
    if (auto resources = ResourceModule::Load(GetLocaleResourcePath(libraryPath, wanted)))
        return resources;

    const String fallback = GetLocaleResourcePath(libraryPath, kFallbackTag);
    auto resources = ResourceModule::Load(fallback);
    if (!resources)
        Services().showWarning(u"Locale Resource Error", u"Unable to load the following locale resource:\n" + fallback);
    return resources;
}

std::optional<ResourceModule> ChooseResourceModule(StringView libraryPath)
{
    auto configured = LoadLocaleResourceDll(libraryPath, std::nullopt);
    if (!configured)
        return std::nullopt;

    const auto viewerTag = ViewerLocaleTag();
    // Compares with the folder actually loaded, not with the setting. If de-DE was set but en-US
    // had to stand in, a viewer in en-US causes no second load.
    if (viewerTag && *viewerTag != GetLocaleTag(*configured)) {
        if (auto followed = LoadLocaleResourceDll(libraryPath, *viewerTag))
            return followed;
    }
    return configured;
}

} // namespace vexal
