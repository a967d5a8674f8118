/*
 * Keeps an ellipse as two radii beside the centre that it inherits. The text size and the bounding
 * box are worked out from the radii on each call, so no derived size has to be kept in step.
 * Loading fills the fields through ReadAttribute, and InitAfterLoad must come after that, since it
 * takes the rotation centre from the loaded centre.
 */
#pragma once

#include "framework/model/curve_impl.h"
#include "framework/model/labelled.h"
#include "interfaces/classes.h"
#include "interfaces/ellipse.h"

namespace vexal {

class CEllipse2D : public Labelled<CCurve2DImpl<IEllipse2D, IEllipse2DModify>>
{
public:
    static constexpr const ClassInfo& kClass = classes::Ellipse2D;

    CEllipse2D();

    HRESULT get_MajorRadius(double* radius) override { return Return(major_, radius); }
    HRESULT put_MajorRadius(double radius) override { return Store(radius, major_); }
    HRESULT get_MinorRadius(double* radius) override { return Return(minor_, radius); }
    HRESULT put_MinorRadius(double radius) override { return Store(radius, minor_); }
    HRESULT get_TextWidth(double* width) override { return Return(2 * major_, width); }
    HRESULT get_TextHeight(double* height) override { return Return(2 * minor_, height); }
    /// The square that holds the ellipse at any rotation.
    HRESULT BoundingBox(IUnknown* bounds) override;
    HRESULT InitAfterLoad(BSTR pageDescriptor, VARIANT editor) override;
    /// An ellipse is never a callout's part, so it has no other name to be written under.
    HRESULT SerializeAsType(BSTR, VARIANT, unsigned) override { return S_OK; }

private:
    MarkupTypeCode TypeCode() override { return MarkupTypeCode::Ellipse; }
    ComPtr<IDataChangeCommand> CreateCommandFor(const CloneTarget& target) override;
    PassThroughAttributes CloneAttributes() override;
    void OnFormatChanged(FormatProperty& changed) override;
    HRESULT ReadAttribute(StringView name, StringView value) override;
    void WriteAttributes(QMXCore::XmlElement& element) override;

    // Half the width and half the height before rotation. Neither has to be the larger, so
    // BoundingBox takes the greater; radii of 1 and 3 give a text size of 2 by 6.
    double major_ = 0;
    double minor_ = 0;
};

} // namespace vexal
