/*
 * Reports the version that elements are written with and stores the versions that a load passes
 * in. The text kept by SetMarkupVersion is what WasSavedBefore compares, whereas
 * IsLoadingOldDocument asks the editor.
 */
#include "framework/model/persistable_impl.h"

namespace vexal {

bool IsLoadingOldDocument(const VARIANT& editor)
{
    auto* loading = PointerIn<Editor>(editor);
    // Without an editor the document counts as current, and so does one of exactly 4.1.
    return loading && loading->GetMarkupDataVersion() < MarkupDataVersion{4, 1};
}

HRESULT CPersistableImpl::GetMarkupVersion(BSTR* version)
{
    return version ? ReturnText(kMarkupVersion, version) : E_INVALIDARG;
}

HRESULT CPersistableImpl::SetMarkupVersion(BSTR version)
{
    loadedVersion_ = TextOf(version);
    return S_OK;
}

HRESULT CPersistableImpl::SetSaveMarkupVersion(LONG save)
{
    // Any nonzero value counts as true.
    return Store(save != 0, savesVersion_);
}

HRESULT CPersistableImpl::SetLoadedMajorVersion(int version)
{
    return Store(version, loadedMajor_);
}

HRESULT CPersistableImpl::SetLoadedMinorVersion(int version)
{
    return Store(version, loadedMinor_);
}

HRESULT CPersistableImpl::SetLoadedExtraVersion(int version)
{
    return Store(version, loadedExtra_);
}

} // namespace vexal
