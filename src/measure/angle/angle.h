/*
 * Holds the geometry of one angle measurement and answers the drawing object interfaces for it.
 * Commands replace the geometry as a whole through SetAngleData, while the view and the control
 * read a copy through GetAngleData and work out legs, arc and label box from it. Setters that make
 * no sense for an angle either succeed without effect or report E_NOTIMPL.
 */
#pragma once

#include "framework/model/curve_impl.h"
#include "interfaces/angle.h"
#include "interfaces/classes.h"
#include "interfaces/dimension.h"

namespace vexal {

/// The model of an angle measurement. It cannot be turned, has no bounds and is never a part of a callout.
class CAngle2D : public CCurve2DImpl<ICurve2D2, IDrawObjectModify2D2>,
                 public IDimension2D2,
                 public IDimensionState,
                 public IMeasureAngleData2D
{
public:
    static constexpr const ClassInfo& kClass = classes::Angle2D;
    using Interfaces = InterfaceList<ICurve2D2, IIdMapItem, IPersistable2, IDrawObjectModify2D2, IDimension2D2,
                                     IDimensionState, IMeasureAngleData2D, IFormatToolNeeds>;
    using ErrorInfoFor = IDimension2D2;

    CAngle2D();

    void SetAngleData(const AngleData& angle) override { data_ = angle; }
    AngleData GetAngleData() override { return data_; }

    HRESULT GetCenter(double* x, double* y) override { return ReturnPoint(data_.vertex, x, y); }
    // Shifts vertex and label by the same offset, so the radius and both directions stay as they
    // are. Fails with nothing changed when the move could not be reversed.
    HRESULT Move(double deltaX, double deltaY) override;
    HRESULT FormatPropertyChanged(VARIANT property, VARIANT_BOOL* handled) override;
    HRESULT get_FontName(BSTR* name) override;
    HRESULT InitAfterLoad(BSTR pageDescriptor, VARIANT editor) override;
    HRESULT GetMarkupVersion(BSTR* version) override;
    HRESULT SerializeAsType(BSTR, VARIANT serializer, unsigned flags) override { return Serialize(serializer, flags); }

    // From here to put_ParentInstanceId the calls report success but store nothing, so S_OK is no
    // sign that a value was taken.
    HRESULT BoundingBox(IUnknown*) override { return S_OK; }
    HRESULT put_Parent(IUnknown*) override { return S_OK; }
    HRESULT put_Center(double, double) override { return S_OK; }
    HRESULT put_RotationAround(double, double, double) override { return S_OK; }
    HRESULT put_TransientAngle(double) override { return S_OK; }
    HRESULT put_Label(BSTR) override { return S_OK; }
    HRESULT put_ParentInstanceId(BSTR) override { return S_OK; }
    HRESULT get_ParentInstanceId(BSTR*) override { return E_NOTIMPL; }
    HRESULT put_NewVersion(LONG) override { return E_NOTIMPL; }
    HRESULT put_FontName(BSTR) override { return E_NOTIMPL; }
    /// An angle has no label point and saves no "new version".
    HRESULT get_NewVersion(LONG*) override { return E_NOTIMPL; }
    HRESULT IsLabelPlacedBy(double, double, double, double, double, double, VARIANT_BOOL* placed) override
    {
        return placed ? Return(VARIANT_FALSE, placed) : E_POINTER;
    }
    HRESULT get_TextOwners(TextOwners* owners) override { return Return(textOwners_, owners); }
    HRESULT put_TextOwners(TextOwners owners) override { return Store(owners, textOwners_); }

private:
    bool MakesFormatOnRequest() const override { return true; }
    MarkupTypeCode TypeCode() override { return MarkupTypeCode::Angle; }
    ComPtr<IDataChangeCommand> CreateCommandFor(const CloneTarget& target) override;
    // "Points" holds six numbers: vertex, label, start and end direction. When the text ends
    // early, the remaining numbers keep their present values.
    HRESULT ReadAttribute(StringView name, StringView value) override;
    void WriteAttributes(QMXCore::XmlElement& element) override;

    // The distance from vertex to label is the radius of the arc, so moving the label alone also
    // resizes the arc.
    AngleData data_;
    TextOwners textOwners_; ///< of the record, for the views; never saved
};

} // namespace vexal
