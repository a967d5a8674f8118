/*
 * Tests what surrounds the loading of the library: which language's texts are chosen, which
 * companion libraries are loaded and from which folder, and when a loaded library goes away again.
 * The fixture builds a small installation in a folder of its own and records warnings. Services,
 * registry and loaded modules belong to the whole process, so the destructor resets the services,
 * the settings and the viewer class, and a test that changes more has to restore it itself.
 */
#include "framework/environment/resource_strings.h"
#include "interfaces/bounds.h"
#include "interfaces/classes.h"
#include "interfaces/settings.h"
#include "module/built_library.h"
#include "module/geometry_module.h"
#include "module/host_libraries.h"
#include "module/locale_resources.h"
#include "platform/viewer/service_finder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace vexal {
namespace {

namespace fs = std::filesystem;

/// A viewer whose own texts are `resources`.
class Finder : public IQzServiceHandlerFinder, public IQzServiceHandler
{
public:
    using Interfaces = InterfaceList<IQzServiceHandlerFinder, IQzServiceHandler>;

    ComPtr<IQzServiceHandler> GetHandler() override { return static_cast<IQzServiceHandler*>(this); }
    Variant RequestService(int service) override
    {
        // Hands out a reference to the static and not a copy, so a test can change the viewer's
        // language between two calls.
        return service == 7 && resources ? Variant::ByRef<ResourceModule>(&*resources) : Variant();
    }

    // Static, since registration names only the type and leaves a test no instance to fill. A
    // value outlives its test unless it is reset.
    static inline std::optional<ResourceModule> resources;
};

/// An installation in a scratch folder.
class StartUp : public testing::Test
{
protected:
    StartUp()
    {
        // mkdtemp replaces the six X in the buffer it is given, so the buffer has to be writable.
        std::string pattern = (fs::temp_directory_path() / "vexal-XXXXXX").native();
        folder_ = mkdtemp(pattern.data());
        Services().showWarning = [this](StringView caption, StringView text) {
            warnings.push_back(ToUtf8(caption) + "|" + ToUtf8(text));
        };
    }

    ~StartUp() override
    {
        // Drops the warning handler, which captures this object, and any locale that a test has
        // set.
        Services() = {};
        RevokeClassObject(Finder::kClass);
        ClearSettings();
        fs::remove_all(folder_);
    }

    static void ClearSettings()
    {
        for (const RegistryKey& root : {RegistryKey::LocalMachine(), RegistryKey::CurrentUser()})
            root.Open(u"Software\\Quenzel\\Corvane").Delete(u"Settings");
    }

    /// The absolute path for a file of the installation, whose folder then exists.
    String Place(const std::string& file) const
    {
        fs::create_directories((folder_ / file).parent_path());
        return FromUtf8((folder_ / file).native());
    }

    /// A language whose only text is its own tag.
    String AddLanguage(const std::string& tag) const
    {
        String path = Place(tag + "/VexalViewerRes.dll");
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the path is handed out.
        std::ofstream(ToUtf8(path)) << "# 1 \"no\"\n1 \"" << tag << "\"\n";
        return path;
    }

    std::string ChosenLanguage() const
    {
        // library.so is never created; its path only tells in which folder the languages lie.
        const auto resources = ChooseResourceModule(Place("library.so"));
        return resources ? ToUtf8(resources->FindString(1)) : "none";
    }

    String AddModule(const std::string& file) const
    {
        String path = Place(file);
        fs::copy_file(VEXAL_EMPTY_MODULE, ToUtf8(path));
        return path;
    }

    std::vector<std::string> warnings;

private:
    fs::path folder_;
};

TEST_F(StartUp, TheConfiguredLanguageFallsBackToEnglish)
{
    // The tags to be refused get files too, so English is chosen there because of the tag and not
    // for want of a file. x/y also creates the folder x, through which x/../de-DE would reach the
    // German file if it were followed.
    for (const char* tag : {"en-US", "de-DE", "fr-FR", "fifteen-letters", "sixteen-letters2", "x/y"})
        AddLanguage(tag);

    const struct
    {
        const char16_t* machine; ///< null for no key, empty for a key without the value
        const char16_t* user;
        const char* chosen;
    } cases[] = {
        {nullptr, nullptr, "en-US"},
        {nullptr, u"de-DE", "de-DE"},
        {u"fr-FR", u"de-DE", "fr-FR"},
        {u"", u"de-DE", "en-US"},
        {u"DE-de", nullptr, "de-DE"},
        {u"it-IT", nullptr, "en-US"},
        {u"fifteen-letters", nullptr, "fifteen-letters"},
        {u"sixteen-letters2", nullptr, "en-US"},
        {u"x/y", nullptr, "en-US"},
        {u"x/../de-DE", nullptr, "en-US"},
    };
    for (const auto& [machine, user, chosen] : cases) {
        ClearSettings();
        for (const auto& [root, tag] :
             {std::pair(RegistryKey::LocalMachine(), machine), std::pair(RegistryKey::CurrentUser(), user)}) {
            // Null creates no key, and an empty string creates one without the value. So the case
            // of an empty machine entry and a German user expects en-US: the machine's key hides
            // the user's as soon as it exists. Registry names ignore case, so ClearSettings finds
            // this key under its other spelling.
            const RegistryKey key = tag ? root.Create(u"SOFTWARE\\Quenzel\\Corvane\\Settings") : RegistryKey();
            if (tag && *tag)
                key.SetString(u"Locale", tag);
        }
        EXPECT_EQ(ChosenLanguage(), chosen) << ToUtf8(machine ? machine : u"-");
    }
    EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(StartUp, TheViewersLanguageWinsOverTheConfiguredOne)
{
    for (const char* tag : {"en-US", "de-DE", "fr-FR"})
        AddLanguage(tag);
    RegistryKey::CurrentUser().Create(settings::kSettingsKey).SetString(settings::kLocale, u"de-DE");

    // This file's text is "viewer/fr-FR", while the one beside the library says "fr-FR". The
    // result below thus shows that the viewer only decides the language and the text still comes
    // from the library's folder.
    Finder::resources = ResourceModule::Load(AddLanguage("viewer/fr-FR"));
    EXPECT_EQ(ChosenLanguage(), "de-DE");
    RegisterClass<Finder>();
    EXPECT_EQ(ChosenLanguage(), "fr-FR");

    // A viewer language that the library lacks leads to English, not to the configured German;
    // only a viewer without texts lets the setting decide.
    Finder::resources = ResourceModule::Load(AddLanguage("viewer/it-IT"));
    EXPECT_EQ(ChosenLanguage(), "en-US");
    Finder::resources.reset();
    EXPECT_EQ(ChosenLanguage(), "de-DE");
}

TEST_F(StartUp, TheUsersLocaleIsReducedToItsLanguage)
{
    // The low ten bits of an LCID are the language, the next six the sublanguage. 0x0409 and
    // 0x0809 share language 0x09, so both give EN-US, whereas the two Chinese ids stay apart.
    // 0x7C07 has the language 0x07 of German but sublanguage 31, and ends at the default, which
    // its small "en" tells from the mapped "EN-US".
    const std::pair<LCID, String> cases[] = {
        {0x0409, u"EN-US"}, {0x0809, u"EN-US"}, {0x0807, u"DE-DE"},
        {0x0404, u"CH-TW"}, {0x0804, u"CH-CH"}, {0x7C07, u"en-US"},
    };
    for (const auto& [id, tag] : cases) {
        Services().userLocale.id = id;
        EXPECT_EQ(GetLocaleResourcePath(u"/a/library.so", std::nullopt), u"/a/" + tag + u"/VexalViewerRes.dll") << id;
    }
}

TEST_F(StartUp, ALibraryWithoutItsTextsWarnsOnceServesObjectsAndUnloadsWhenIdle)
{
    const String copy = Place("copy.so");
    fs::copy_file(ToUtf8(BuiltLibrary::Path()), ToUtf8(copy));
    const RegistryKey server =
        RegistryKey::ClassesRoot().Create(u"CLSID\\" + ToString(classes::Bounds2D.clsid) + u"\\InprocServer32");
    // A failed load must leave no trace: the same class can be created as soon as the path is
    // right, and the list of warnings below has no entry for this attempt.
    server.SetString({}, Place("missing.so"));
    ComPtr<IBounds2D> bounds;
    EXPECT_EQ(CreateInstance(classes::Bounds2D, bounds), CO_E_DLLNOTFOUND);

    server.SetString({}, copy);
    EXPECT_EQ(CreateInstance(classes::Bounds2D, bounds), S_OK);
    // The fixture does not clean up this registration, so it is pointed at the built library once
    // the copy is loaded.
    server.SetString({}, BuiltLibrary::Path());
    EXPECT_THAT(warnings, testing::ElementsAre("Locale Resource Error|Unable to load the following locale resource:\n"
                                               + ToUtf8(Place("en-US/VexalViewerRes.dll"))));

    // The copy has to survive this call because bounds still refers to an object in it; after the
    // release the same call unloads it.
    CoFreeUnusedLibraries();
    EXPECT_EQ(PathOfLoadedModule(u"copy.so"), copy);
    bounds = nullptr;
    CoFreeUnusedLibraries();
    EXPECT_FALSE(PathOfLoadedModule(u"copy.so"));
}

TEST_F(StartUp, OnlyTheNeededToolkitLibrariesAreLoadedFromBesideTheCommonComponents)
{
    const String needed = AddModule("common/qmxtk_wt.7.7.0.dll");
    AddModule("common/z3dtk_wt.1.7.1555.dll");
    EXPECT_THAT(LoadToolkitDlls(), testing::IsEmpty());

    // The toolkit is looked for in the folder of this module, so the call above found nothing
    // although the files were there already.
    const Module common = Module::Load(AddModule("common/QzCommon.dll"));
    std::vector<Module> toolkit = LoadToolkitDlls();
    EXPECT_EQ(PathOfLoadedModule(u"qmxtk_wt.7.7.0.dll"), needed);
    EXPECT_FALSE(PathOfLoadedModule(u"z3dtk_wt.1.7.1555.dll"));

    // The returned modules hold the libraries, so clearing the vector unloads them.
    toolkit.clear();
    EXPECT_FALSE(PathOfLoadedModule(u"qmxtk_wt.7.7.0.dll"));
}

TEST_F(StartUp, TheNotificationLibraryComesFromTheBestPlaceThatHasIt)
{
    // The path is read while the module is still held; it is released on return, so each call
    // searches anew.
    const auto loadedFrom = [&] {
        const Module notifications = LoadNotificationsDll(Place("suite/Zentrel/bin/library.so"));
        return PathOfLoadedModule(u"Notifications.dll");
    };
    const String besideViewer = AddModule("viewer/Notifications.dll");
    EXPECT_FALSE(loadedFrom());

    const Module viewer = Module::Load(AddModule("viewer/CorvaneDll.dll"));
    EXPECT_EQ(loadedFrom(), besideViewer);
    // Nothing is removed in between, so each added file has to win over the ones found before:
    // beside the library beats beside the viewer, and two folders up beats both.
    for (const char* better : {"suite/Zentrel/bin/Notifications.dll", "suite/Notifications.dll"}) {
        const String path = AddModule(better);
        EXPECT_EQ(loadedFrom(), path);
    }
}

TEST_F(StartUp, NothingIsLoadedFromTheWorkingDirectory)
{
    const String planted = AddModule("planted.dll");
    AddLanguage("en-US");
    const fs::path before = fs::current_path();
    // From here the relative names below do lead to files, so a refusal is not due to a missing
    // one.
    fs::current_path(ToUtf8(FolderOf(planted)));

    EXPECT_FALSE(Module::Load(u"planted.dll"));
    EXPECT_FALSE(Module::Load(u"./planted.dll"));
    EXPECT_FALSE(ResourceModule::Load(u"en-US/VexalViewerRes.dll"));
    EXPECT_TRUE(Module::Load(planted));
    EXPECT_TRUE(Module::Load(u"libm.so.6"));
    // The working directory belongs to the process and would otherwise be a folder that the
    // fixture removes. EXPECT does not leave the function on failure, so this line is reached.
    fs::current_path(before);
}

// The components linked into this test have their texts once their module has started, as the library has at load.
const CVexalGeometryModule& started = CVexalGeometryModule::Instance();

TEST(ResourceStrings, EveryIdThatTheLibraryAsksForHasAnEnglishText)
{
    const std::pair<int, int> ranges[] = {{239, 239},   {526, 526},     {646, 646},   {946, 946},
                                          {948, 948},   {951, 951},     {957, 958},   {960, 967},
                                          {1117, 1117}, {1225, 1227},   {1293, 1293}, {2358, 2366},
                                          {3001, 3013}, {34000, 34000}, {8384, 8390}, {8392, 8393}};
    for (const auto& [first, last] : ranges) {
        // Both ends count. 8391 is left out between two ranges and is expected to be empty below,
        // which is how an id without a text shows.
        for (int id = first; id <= last; ++id)
            EXPECT_NE(LoadResourceString(id), u"") << id;
    }
    EXPECT_EQ(LoadResourceString(646), u" rad");
    EXPECT_EQ(LoadResourceString(8391), u"");
}

} // namespace
} // namespace vexal
