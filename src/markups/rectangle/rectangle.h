#pragma once

#include "framework/model/labelled.h"
#include "interfaces/classes.h"
#include "markups/rectangle/rectangle_template.h"

namespace vexal {

/// The model of a rectangle, a rectangle cloud or a rectangle highlighter; also a callout's body or target.
class CRectangle2D : public Labelled<CRectangle2DTempl<IRectangle2D, IRectangle2DModify2>>
{
public:
    static constexpr const ClassInfo& kClass = classes::Rectangle2D;
    using NotAggregatable = void;

    CRectangle2D();

    HRESULT get_Width(double* width) override { return Return(width_, width); }
    HRESULT put_Width(double width) override { return Store(width, width_); }
    HRESULT get_Height(double* height) override { return Return(height_, height); }
    HRESULT put_Height(double height) override { return Store(height, height_); }
    HRESULT BoundingBox(IUnknown* bounds) override;
    HRESULT InitAfterLoad(BSTR pageDescriptor, VARIANT editor) override;

private:
    bool RefusesNoFormat() const override { return true; }
    MarkupTypeCode TypeCode() override;
    ComPtr<IDataChangeCommand> CreateCommandFor(const CloneTarget& target) override;
    void OnFormatChanged(FormatProperty& changed) override;
    HRESULT ReadAttribute(StringView name, StringView value) override;
    void WriteAttributes(QMXCore::XmlElement& element) override;

    double width_ = 0;
    double height_ = 0;
};

/// Whether that is the type of a rectangle that stands by itself; a callout's part has none.
bool IsRectangleType(StringView markupType);

} // namespace vexal
