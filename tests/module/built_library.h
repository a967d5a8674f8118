#pragma once

#include "platform/com/activation.h"
#include "platform/com/server.h"
#include "platform/system/modules.h"
#include "platform/system/registry.h"
#include "platform/system/services.h"

#include <gtest/gtest.h>

namespace vexal {

/// The built library, loaded and registered with no viewer around it.
class BuiltLibrary : public testing::Test
{
public:
    /// It lies beside the platform layer.
    static String Path() { return String(FolderOf(PathOfModuleHolding(&Services()))) + u"libVexalGeometry.so"; }

protected:
    void SetUp() override
    {
        ASSERT_TRUE(library_);
        ASSERT_EQ(Call("DllRegisterServer"), S_OK);
    }

    void TearDown() override { EXPECT_EQ(Call("DllCanUnloadNow"), S_OK) << "an object leaked"; }

    HRESULT Call(const char* entryPoint) const { return library_.Find<HRESULT()>(entryPoint)(); }

    HRESULT GetClassObject(const CLSID& clsid, void** factory) const
    {
        return library_.Find<decltype(DllGetClassObject)>("DllGetClassObject")(clsid, IClassFactory::kIid, factory);
    }

private:
    /// Loaded once for all tests.
    static const Module& Library()
    {
        static const Module library = Module::Load(Path());
        return library;
    }

    const Module& library_ = Library();
};

} // namespace vexal
