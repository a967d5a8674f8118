#pragma once

#include "framework/model/curve_impl.h"
#include "markups/stamp/object_property.h"

namespace vexal {

/// The model of a placed symbol. It never reads the symbol: its size is what the view last reported, and until the
/// first draw it is a point.
class CCustomStamp : public CCurve2DImpl<ICustomStamp4, ICustomStampModify3>
{
public:
    static constexpr const ClassInfo& kClass = classes::CustomStamp;

    CCustomStamp();

    HRESULT get_Scale(double* scale) override { return Return(scale_, scale); }
    HRESULT put_Scale(double scale) override { return Store(scale, scale_); }
    HRESULT getTranslation(double* x, double* y) override { return ReturnPoint(translation_, x, y); }
    HRESULT putTranslation(double x, double y) override { return Store(Point{x, y}, translation_); }
    HRESULT get_paperConversion(double* factor) override { return Return(paperConversion_, factor); }
    HRESULT put_paperConversion(double factor) override { return Store(factor, paperConversion_); }
    HRESULT get_stampID(BSTR* id) override { return ReturnText(stampId_, id); }
    HRESULT put_stampID(BSTR id) override { return Store(TextOf(id), stampId_); }
    HRESULT get_stampName(BSTR* name) override { return ReturnText(name_, name); }
    HRESULT put_stampName(BSTR name) override { return Store(TextOf(name), name_); }
    HRESULT get_OriginalAngle(double* angle) override { return Return(originalAngle_, angle); }
    HRESULT put_OriginalAngle(double angle) override { return Store(angle, originalAngle_); }
    HRESULT get_isCompareStamp(VARIANT_BOOL* is) override { return is ? Return(isCompareStamp_, is) : E_INVALIDARG; }
    HRESULT put_isCompareStamp(VARIANT_BOOL is) override { return Store(is, isCompareStamp_); }
    HRESULT get_fontNameList(VARIANT* names) override;

    HRESULT SetOriginalBoundingBox(double lowerX, double lowerY, double upperX, double upperY) override;
    HRESULT GetOriginalBoundingBox(double* lowerX, double* lowerY, double* upperX, double* upperY) override;
    HRESULT GetOriginalCenter(double* x, double* y) override { return ReturnPoint(Midpoint(lower_, upper_), x, y); }
    HRESULT transform(double x, double y, double* placedX, double* placedY) override;

    /// Ignores the rotation and, unlike the other kinds, adds to what the box holds.
    HRESULT BoundingBox(IUnknown* bounds) override;
    /// Also works out the size that the next two give.
    HRESULT GetCenter(double* x, double* y) override;
    HRESULT get_TextWidth(double* width) override { return Return(lastSize_.x, width); }
    HRESULT get_TextHeight(double* height) override { return Return(lastSize_.y, height); }
    HRESULT GetSnapLocation(double, double, double*, double*) override { return E_NOTIMPL; }
    HRESULT Move(double deltaX, double deltaY) override;
    /// A stamp is never a part of a callout.
    HRESULT put_Parent(IUnknown*) override { return S_OK; }
    HRESULT SerializeAsType(BSTR, VARIANT, unsigned) override { return S_OK; }

    HRESULT AddChild(BSTR name, IUnknown* child) override;
    HRESULT InitAfterLoad(BSTR pageDescriptor, VARIANT editor) override;
    HRESULT GetMarkupVersion(BSTR* version) override;

    /// They are kept for its copies. What the viewer shows and saves is in the record.
    void SetObjectProperties(std::vector<QMXProperty> properties) { properties_ = std::move(properties); }

private:
    bool RefusesNoFormat() const override { return true; }
    MarkupTypeCode TypeCode() override { return MarkupTypeCode::None; }
    ComPtr<IDataChangeCommand> CreateCommandFor(const CloneTarget& target) override;
    PassThroughAttributes CloneAttributes() override;
    HRESULT ReadAttribute(StringView name, StringView value) override;
    void WriteAttributes(QMXCore::XmlElement& element) override;

    /// Held at the largest double where a huge scale or a far place would overflow.
    Point Placed(Point point) const { return Held(point * scale_ + translation_); }
    HRESULT FetchFontNames();

    Point translation_;
    double scale_ = 1;
    double paperConversion_ = 1;
    double originalAngle_ = 0;
    String stampId_;
    String name_;
    Point lower_;
    Point upper_;
    Point lastSize_;
    std::vector<QMXProperty> properties_;
    std::optional<std::vector<String>> fontNames_;
    VARIANT_BOOL isCompareStamp_ = VARIANT_FALSE;
};

} // namespace vexal
