#include "measure/measurement_model.h"

#include "framework/control/pending_label.h"
#include "framework/model/old_record.h"
#include "measure/record_name.h"

namespace vexal {

HRESULT MeasurementModel::PutReadout(BSTR readout)
{
    const HRESULT kept = CPolyline2DTemplate::PutReadout(readout);
    ModifyLabel();
    return kept;
}

HRESULT MeasurementModel::ModifyLabel()
{
    return Guarded([&] {
        // A drag clone has no page. Its readout must stay pending, for the end of the drag to name the markup by.
        if (PageOf(*Self()).empty())
            return S_FALSE;
        const auto record = Record();
        if (!record)
            return E_FAIL;
        NameAfterReadout(*record, kMeasurementNameString, TakePendingReadout());
        return S_OK;
    });
}

void MeasurementModel::WriteAttributes(QMXCore::XmlElement& element)
{
    WriteGeometry(element);
    WriteInstanceId(element);
    WriteCommonAttributes(element);
}

HRESULT MeasurementModel::InitAfterLoad(BSTR pageDescriptor, VARIANT editor)
{
    if (WasSavedBefore())
        UpgradeFormat();
    // The element does not state its type, and the viewer may have no record yet that could.
    markupType_ = measurement_.markupType;
    RETURN_IF_FAILED(CPolyline2DTemplate::InitAfterLoad(pageDescriptor, editor));
    if (const auto record = FindRecord(PointerIn<Editor>(editor), TextOf(pageDescriptor), id_))
        CompleteOldRecord(*record, measurement_.markupType);
    return S_OK;
}

void MeasurementModel::UpgradeFormat()
{
    for (const FormatPropertyType type : measurement_.enabledOnUpgrade)
        SetFormatPropertyEnabled(Format(), type, VARIANT_TRUE);
    for (const FormatPropertyType type : measurement_.disabledOnUpgrade)
        SetFormatPropertyEnabled(Format(), type, VARIANT_FALSE);
    loadedVersion_ = kMarkupVersion;
}

} // namespace vexal
