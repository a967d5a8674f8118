/*
 * Tests the built geometry library through its exported entry points and the registry, as a COM
 * client meets it. The fixture registers the classes before each test and afterwards requires that
 * the library could unload, so objects made by a test must be released when its body ends. The
 * tests check the exported symbols, the registry keys, creation with and without an outer object,
 * and what keeps the library loaded.
 */
#include "host/text/text_wrapper.h"
#include "interfaces/bounds.h"
#include "interfaces/classes.h"
#include "interfaces/selection_id.h"
#include "module/built_library.h"

#include <gmock/gmock.h>

#include <cstdio>

namespace vexal {
namespace {

using Exports = BuiltLibrary;

constexpr StringView kBoundsKey = u"CLSID\\{79816419-EDA8-4D17-AA56-0CB1F66B5256}";

/// The library's classes, as the registry lists them.
std::vector<String> RegisteredClassIds()
{
    const RegistryKey classIds = RegistryKey::ClassesRoot().Open(u"CLSID");
    std::vector<String> ids = classIds.SubKeyNames();
    // An ID without a TypeLib subkey is dropped, so classes registered without one do not count as
    // the library's.
    std::erase_if(ids, [&](const String& id) { return !classIds.Open(id).Open(u"TypeLib"); });
    return ids;
}

TEST_F(Exports, AreTheFourEntryPointsAndNothingElse)
{
    // nm sorts by name and prints one symbol a line, so the whole output can be compared as one
    // text. The single quotes keep a path with spaces in one shell argument.
    const std::string command = "nm --dynamic --defined-only --format=just-symbols '" + ToUtf8(Path()) + "'";
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    ASSERT_TRUE(output);
    // Output beyond 1000 bytes is cut, which cannot hide an extra symbol because the expected text
    // is far shorter. The resize drops the unused zero bytes.
    std::string symbols(1000, '\0');
    symbols.resize(std::fread(symbols.data(), 1, symbols.size(), output.get()));

    EXPECT_EQ(symbols, "DllCanUnloadNow\nDllGetClassObject\nDllRegisterServer\nDllUnregisterServer\n");
}

TEST_F(Exports, RegistrationWritesTheKeysOfAClassAfresh)
{
    const RegistryKey root = RegistryKey::ClassesRoot();
    // A planted subkey shows whether registering again clears the class key first: it must be
    // missing from the list of subkeys checked at the end.
    root.Open(kBoundsKey).Create(u"Stale");
    ASSERT_EQ(Call("DllRegisterServer"), S_OK);

    const String clsid = u"{79816419-EDA8-4D17-AA56-0CB1F66B5256}";
    // Values are compared exactly: the AppID is written with a lower-case c, the TypeLib value
    // with a capital one.
    const String appId = u"{B83F9A17-84EB-4c6c-B314-C3C6C63A35A6}";
    const String classKey(kBoundsKey);
    // An empty name stands for the key's default value.
    const struct
    {
        String key, name, value;
    } expected[] = {
        {u"VexalGeometry.Bounds2D.1", u"", u"CBounds2D Object"},
        {u"VexalGeometry.Bounds2D.1\\CLSID", u"", clsid},
        {u"VexalGeometry.Bounds2D", u"", u"CBounds2D Object"},
        {u"VexalGeometry.Bounds2D\\CLSID", u"", clsid},
        {u"VexalGeometry.Bounds2D\\CurVer", u"", u"VexalGeometry.Bounds2D.1"},
        {classKey, u"", u"CBounds2D Object"},
        {classKey, u"AppID", appId},
        {classKey + u"\\ProgID", u"", u"VexalGeometry.Bounds2D.1"},
        {classKey + u"\\VersionIndependentProgID", u"", u"VexalGeometry.Bounds2D"},
        {classKey + u"\\InprocServer32", u"ThreadingModel", u"apartment"},
        {classKey + u"\\TypeLib", u"", u"{B83F9A17-84EB-4C6C-B314-C3C6C63A35A6}"},
        {u"AppID\\" + appId, u"", u"VexalGeometry"},
        {u"AppID\\VexalGeometry.DLL", u"AppID", appId},
        {u"TypeLib\\" + appId + u"\\1.0", u"", u"VexalGeometry 1.0 Type Library"},
    };
    for (const auto& [key, name, value] : expected)
        EXPECT_EQ(root.Open(key).GetString(name), value) << ToUtf8(key);

    EXPECT_EQ(root.Open(kBoundsKey).Open(u"InprocServer32").GetString(), PathOfLoadedModule(u"libVexalGeometry.so"));
    EXPECT_THAT(root.Open(kBoundsKey).SubKeyNames(), testing::ElementsAre(u"InprocServer32", u"ProgID", u"Programmable",
                                                                          u"TypeLib", u"VersionIndependentProgID"));
}

TEST_F(Exports, UnregisteringEndsCreationAndKeepsTheSharedKeys)
{
    // The odd capitals show that a ProgID is found whatever its case.
    ASSERT_TRUE(Create<IBounds2D>(u"vexalgeometry.BOUNDS2D"));
    ASSERT_EQ(Call("DllUnregisterServer"), S_OK);

    ComPtr<IBounds2D> bounds;
    // By name the lookup already fails at the ProgID, by CLSID at the missing class, hence two
    // different errors.
    EXPECT_EQ(CreateInstance(u"vexalgeometry.BOUNDS2D", bounds), CO_E_CLASSSTRING);
    EXPECT_EQ(CreateInstance(classes::Bounds2D, bounds), REGDB_E_CLASSNOTREG);
    EXPECT_THAT(RegisteredClassIds(), testing::IsEmpty());
    for (const StringView shared : {u"CLSID", u"AppID", u"TypeLib"}) {
        EXPECT_TRUE(RegistryKey::ClassesRoot().Open(shared));
        EXPECT_THAT(RegistryKey::ClassesRoot().Open(shared).SubKeyNames(), testing::IsEmpty());
    }

    ASSERT_EQ(Call("DllRegisterServer"), S_OK);
    EXPECT_TRUE(Create<IBounds2D>(classes::Bounds2D));
}

TEST_F(Exports, EveryClassIsMadeByItsProgIdAndAllButFourAggregate)
{
    const std::vector<CLSID> refusing = {classes::Rectangle2D.clsid, classes::GraphicalHitTester.clsid,
                                         classes::SelectionID.clsid, classes::ControlCollection2.clsid};
    // A text and its phrases cannot exist without the viewer's text component.
    RegisterClass<host::TextPhrase>();
    RegisterClass<host::TextWrapper>();
    const auto outer = Create<IUnknown>(classes::Bounds2D);
    // An empty list would let the loop pass without testing anything.
    ASSERT_THAT(RegisteredClassIds(), testing::Not(testing::IsEmpty()));

    for (const String& id : RegisteredClassIds()) {
        const String progId = RegistryKey::ClassesRoot().Open(u"CLSID\\" + id + u"\\ProgID").GetString().value();
        SCOPED_TRACE(ToUtf8(progId));
        const CLSID clsid = ParseGuid(id).value();

        const auto object = Create<IUnknown>(progId);
        ASSERT_TRUE(object);
        if (const auto described = Query<IProvideClassInfo>(object)) {
            EXPECT_EQ(GetValue(*described, &IProvideClassInfo::GetClassInfo)->clsid, clsid);
        }

        // Aggregation requires asking for IUnknown. The caller owns the pointer that comes back,
        // so inner takes it over and releases it at the end of each round, while outer still
        // lives. After a refusal it stays null.
        void* made = nullptr;
        const bool refuses = std::ranges::count(refusing, clsid) > 0;
        EXPECT_EQ(CoCreateInstance(clsid, outer.Get(), IUnknown::kIid, &made), refuses ? CLASS_E_NOAGGREGATION : S_OK);
        ComPtr<IUnknown> inner;
        *inner.Out() = static_cast<IUnknown*>(made);
    }
}

TEST_F(Exports, ObjectsAndServerLocksKeepTheLibraryLoaded)
{
    void* found = nullptr;
    EXPECT_EQ(GetClassObject(classes::Bounds2D.clsid, nullptr), E_POINTER);
    EXPECT_EQ(GetClassObject(IBounds2D::kIid, &found), CLASS_E_CLASSNOTAVAILABLE);
    ASSERT_EQ(GetClassObject(classes::Bounds2D.clsid, &found), S_OK);
    ComPtr<IClassFactory> factory;
    *factory.Out() = static_cast<IClassFactory*>(found);
    // A factory on its own does not keep the library loaded; a server lock does.
    EXPECT_EQ(Call("DllCanUnloadNow"), S_OK);

    factory->LockServer(true);
    EXPECT_EQ(Call("DllCanUnloadNow"), S_FALSE);
    factory->LockServer(false);

    // The class exists but lacks this interface, so any object made for the attempt must be gone
    // again, or the library would count as in use.
    EXPECT_EQ(factory->CreateInstance(nullptr, ISelectionID2::kIid, &found), E_NOINTERFACE);
    EXPECT_EQ(Call("DllCanUnloadNow"), S_OK);

    // This object is released when the body ends, before the fixture's own unload check.
    const auto bounds = Create<IBounds2D>(classes::Bounds2D);
    EXPECT_EQ(Call("DllCanUnloadNow"), S_FALSE);
}

} // namespace
} // namespace vexal
