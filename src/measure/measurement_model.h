#pragma once

#include "interfaces/classes.h"
#include "interfaces/dimension.h"
#include "markups/polyline/polyline_template.h"

namespace vexal {

/// What tells a length, a sum of lengths and an area apart as models.
struct MeasurementKind
{
    ModelKind model;
    PolylineKind polylineKind;
    MarkupTypeCode typeCode;
    StringView markupType;
    /// The format properties that are to be offered, and not to be, when the element is from an old file.
    std::span<const FormatPropertyType> enabledOnUpgrade;
    std::span<const FormatPropertyType> disabledOnUpgrade;
};

/// The base of the measurements that are a list of points. Their record is named after their readout.
class MeasurementModel : public CPolyline2DTemplate, public IDimension2D2, public IDimensionState
{
public:
    using Interfaces = InterfaceList<IPolyline2D, IPolyline2DModify, IDimension2D2, IDimensionState, IIdMapItem,
                                     IPersistable2, IFormatToolNeeds>;

    HRESULT PutReadout(BSTR readout) override;
    /// Goes by the pending readout, which the view has just set, and not by the model's own.
    HRESULT ModifyLabel() override;

    HRESULT put_NewVersion(LONG newVersion) override { return Store(newVersion != 0, savesLabelPoint_); }
    HRESULT get_NewVersion(LONG* newVersion) override
    {
        return newVersion ? Return(LONG{savesLabelPoint_ ? 1 : 0}, newVersion) : E_POINTER;
    }
    HRESULT IsLabelPlacedBy(double, double, double, double, double, double, VARIANT_BOOL* placed) override
    {
        return placed ? Return(VARIANT_FALSE, placed) : E_POINTER;
    }
    HRESULT get_TextOwners(TextOwners* owners) override { return Return(textOwners_, owners); }
    HRESULT put_TextOwners(TextOwners owners) override { return Store(owners, textOwners_); }
    HRESULT put_FontName(BSTR name) override { return Store(name ? Bstr(TextOf(name)) : Bstr(), fontName_); }
    HRESULT get_FontName(BSTR* name) override { return name ? Return(Bstr(fontName_).Detach(), name) : E_POINTER; }

    HRESULT InitAfterLoad(BSTR pageDescriptor, VARIANT editor) override;
    /// Keeps its own element name, except inside a callout, whose loading goes by the names that it gives its parts.
    HRESULT SerializeAsType(BSTR name, VARIANT serializer, unsigned flags) override
    {
        return parent_ ? CPolyline2DTemplate::SerializeAsType(name, serializer, flags) : Serialize(serializer, flags);
    }

protected:
    /// Of the two kinds that are drawn as lines.
    static constexpr FormatPropertyType kLineProperties[] = {
        FormatProperty_Bold, FormatProperty_LinePattern, FormatProperty_StartArrowStyle, FormatProperty_EndArrowStyle};

    explicit MeasurementModel(const MeasurementKind& kind)
        : CPolyline2DTemplate(kind.model, kind.polylineKind), measurement_(kind)
    {}

    virtual void WriteGeometry(QMXCore::XmlElement& element) { WritePoints(element, points_); }

    bool savesLabelPoint_ = false; ///< only a length has one

private:
    MarkupTypeCode TypeCode() override { return measurement_.typeCode; }
    void WriteAttributes(QMXCore::XmlElement& element) final;

    void UpgradeFormat();

    const MeasurementKind& measurement_;
    Bstr fontName_;
    TextOwners textOwners_; ///< of the record, for the views; never saved
};

} // namespace vexal
