#include "platform/com/activation.h"

#include "platform/com/caseless.h"
#include "platform/com/server.h"
#include "platform/system/modules.h"
#include "platform/system/registry.h"

#include <map>

namespace vexal {
namespace {

struct GuidHash
{
    std::size_t operator()(const GUID& guid) const { return guid.high ^ guid.low; }
};

using FactoryMap = std::unordered_map<CLSID, ComPtr<IClassFactory>, GuidHash>;

/// Finds classes and their factories. Every markup is several objects made by name, so answers are remembered until
/// the registry changes.
class Activator
{
public:
    static Activator& Instance()
    {
        static Activator activator;
        return activator;
    }

    std::optional<CLSID> FindClass(StringView progId)
    {
        ForgetIfStale();
        if (const auto known = classIds_.find(progId); known != classIds_.end())
            return known->second;

        const auto text = RegistryKey::ClassesRoot().Open(progId).Open(u"CLSID").GetString();
        const auto clsid = text ? ParseGuid(*text) : std::nullopt;
        if (clsid)
            classIds_.emplace(progId, *clsid);
        return clsid;
    }

    HRESULT FindFactory(const CLSID& clsid, ComPtr<IClassFactory>& factory)
    {
        ForgetIfStale();
        for (const FactoryMap* factories : {&programFactories_, &libraryFactories_}) {
            if (const auto known = factories->find(clsid); known != factories->end()) {
                factory = known->second;
                return S_OK;
            }
        }
        RETURN_IF_FAILED(LoadFactory(clsid, factory));
        libraryFactories_[clsid] = factory;
        return S_OK;
    }

    void Serve(const CLSID& clsid, ComPtr<IClassFactory> factory) { programFactories_[clsid] = std::move(factory); }
    void Revoke(const CLSID& clsid) { programFactories_.erase(clsid); }

    void FreeUnusedLibraries()
    {
        libraryFactories_.clear();
        std::erase_if(libraries_, [](const std::pair<const String, Module>& library) {
            auto* canUnloadNow = library.second.Find<decltype(DllCanUnloadNow)>("DllCanUnloadNow");
            return canUnloadNow && canUnloadNow() == S_OK;
        });
    }

private:
    void ForgetIfStale()
    {
        if (std::exchange(revision_, RegistryKey::Revision()) == RegistryKey::Revision())
            return;
        classIds_.clear();
        libraryFactories_.clear();
    }

    HRESULT LoadFactory(const CLSID& clsid, ComPtr<IClassFactory>& factory)
    {
        const RegistryKey classKey = RegistryKey::ClassesRoot().Open(u"CLSID").Open(ToString(clsid));
        const auto path = classKey.Open(u"InprocServer32").GetString();
        if (!path)
            return REGDB_E_CLASSNOTREG;

        Module& library = libraries_[*path];
        if (!library)
            library = Module::Load(*path);
        auto* getClassObject = library.Find<decltype(DllGetClassObject)>("DllGetClassObject");
        if (!getClassObject)
            return CO_E_DLLNOTFOUND;

        void* found = nullptr;
        const HRESULT result = getClassObject(clsid, IClassFactory::kIid, &found);
        *factory.Out() = static_cast<IClassFactory*>(found);
        return result;
    }

    std::map<String, Module> libraries_; ///< first, so that it outlives the factories
    FactoryMap programFactories_;
    FactoryMap libraryFactories_;
    CaselessMap<CLSID> classIds_;
    std::uint64_t revision_ = 0;
};

} // namespace

HRESULT CLSIDFromProgID(StringView progId, CLSID* clsid)
{
    return Guarded([&] {
        const auto found = Activator::Instance().FindClass(progId);
        return found ? Return(*found, clsid) : CO_E_CLASSSTRING;
    });
}

HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, const IID& iid, void** object)
{
    RETURN_IF_FAILED(Return(nullptr, object));
    return Guarded([&] {
        ComPtr<IClassFactory> factory;
        RETURN_IF_FAILED(Activator::Instance().FindFactory(clsid, factory));
        return factory->CreateInstance(outer, iid, object);
    });
}

void RegisterProgId(StringView progId, const CLSID& clsid)
{
    RegistryKey::ClassesRoot().Create(progId).Create(u"CLSID").SetString({}, ToString(clsid));
}

void RegisterClassObject(const ClassInfo& info, ComPtr<IClassFactory> factory)
{
    RegisterProgId(info.progId, info.clsid);
    RegisterProgId(VersionIndependentProgId(info.progId), info.clsid);
    Activator::Instance().Serve(info.clsid, std::move(factory));
}

void RevokeClassObject(const ClassInfo& info)
{
    RegistryKey::ClassesRoot().Delete(info.progId);
    RegistryKey::ClassesRoot().Delete(VersionIndependentProgId(info.progId));
    Activator::Instance().Revoke(info.clsid);
}

void CoFreeUnusedLibraries()
{
    Activator::Instance().FreeUnusedLibraries();
}

} // namespace vexal
