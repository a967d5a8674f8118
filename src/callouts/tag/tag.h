/*
 * Declares the tag model, which stores only a signed width and a type beside what its base class
 * keeps. Everything derived from them, such as the room for text, is worked out by TagFigure on
 * demand, so there is no cached value to refresh after a setter.
 */
#pragma once

#include "callouts/tag/tag_figure.h"
#include "framework/model/curve_impl.h"
#include "interfaces/classes.h"

namespace vexal {

/// The model of a callout's circular or triangular body. It is never drawn rotated, and reports no bounds.
class CTag : public CCurve2DImpl<ITag, ITagModify>
{
public:
    static constexpr const ClassInfo& kClass = classes::Tag;

    CTag();

    HRESULT get_Width(double* width) override { return Return(width_, width); }
    HRESULT put_Width(double width) override { return Store(width, width_); }
    HRESULT get_Type(int* type) override { return Return(type_, type); }
    HRESULT put_Type(int type) override { return Store(type, type_); }
    // A circle of width 2 gives about 1.41, a triangle of width 2 gives 1.
    HRESULT get_TextWidth(double* width) override { return Return(FigureOf(*this).TextSide(), width); }
    HRESULT get_TextHeight(double* height) override { return get_TextWidth(height); }
    // The caller's box stays untouched, yet the call succeeds.
    HRESULT BoundingBox(IUnknown*) override { return S_OK; }
    HRESULT Move(double deltaX, double deltaY) override;
    HRESULT InitAfterLoad(BSTR pageDescriptor, VARIANT editor) override;

private:
    bool RefusesNoFormat() const override { return true; }
    MarkupTypeCode TypeCode() override { return MarkupTypeCode::None; }
    ComPtr<IDataChangeCommand> CreateCommandFor(const CloneTarget& target) override;
    HRESULT ReadAttribute(StringView name, StringView value) override;
    void WriteAttributes(QMXCore::XmlElement& element) override;

    // Signed: below zero the triangle is upside down.
    double width_ = 0;
    int type_ = TagType_None;
};

} // namespace vexal
