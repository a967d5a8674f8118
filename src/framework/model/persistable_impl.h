#pragma once

#include "interfaces/persistable.h"
#include "platform/viewer/editor.h"

namespace vexal {

/// The version of the elements that the library writes.
inline constexpr StringView kMarkupVersion = u"4.1.0.0";

/// Whether the document that `editor`, a VT_BYREF, is loading is from before `kMarkupVersion`.
bool IsLoadingOldDocument(const VARIANT& editor);

/// The version bookkeeping of everything that is saved as an element.
class CPersistableImpl : public IPersistable2
{
public:
    HRESULT GetMarkupVersion(BSTR* version) override;
    HRESULT GetMarkupMajorVersion(int*) override { return E_NOTIMPL; }
    HRESULT GetMarkupMinorVersion(int*) override { return E_NOTIMPL; }
    HRESULT GetMarkupExtraVersion(int*) override { return E_NOTIMPL; }
    HRESULT SetMarkupVersion(BSTR version) override;
    HRESULT SetSaveMarkupVersion(LONG save) override;
    HRESULT SetLoadedMajorVersion(int version) override;
    HRESULT SetLoadedMinorVersion(int version) override;
    HRESULT SetLoadedExtraVersion(int version) override;

protected:
    /// Versions compare as text, so "10.0.0.0" is old, as is an element without one.
    bool WasSavedBefore(StringView version = kMarkupVersion) const { return Collate(loadedVersion_, version) < 0; }

    String loadedVersion_;
    bool savesVersion_ = false;

private:
    int loadedMajor_ = 1;
    int loadedMinor_ = 0;
    int loadedExtra_ = 0;
};

} // namespace vexal
