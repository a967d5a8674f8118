#pragma once

#include "framework/format/default_format_tables.h"
#include "framework/format/value_text.h"
#include "framework/model/clone_command.h"
#include "framework/model/default_label.h"
#include "framework/model/draw_object_impl.h"

namespace vexal {

/// The base of every model with a geometry of its own: centre, rotation, cloud, markup type and clone command.
template <class I, class IModify>
class CCurve2DImpl : public DrawObjectImpl<I, IModify>
{
    using Base = DrawObjectImpl<I, IModify>;

public:
    HRESULT GetCenter(double* x, double* y) override { return ReturnPoint(centre_, x, y); }
    HRESULT put_Center(double x, double y) override { return Store(Point{x, y}, centre_); }

    HRESULT Move(double deltaX, double deltaY) override
    {
        if (!MovesReversibly({centre_}, {deltaX, deltaY}))
            return E_FAIL;
        centre_ += {deltaX, deltaY};
        return Store(centre_, rotationCentre_);
    }

    HRESULT GetSnapLocation(double, double, double* snapX, double* snapY) override
    {
        return ReturnPoint(CentreOf(*this), snapX, snapY);
    }

    HRESULT get_RotationAround(double* angle, double* x, double* y) override
    {
        RETURN_IF_FAILED(Return(angle_, angle));
        return ReturnPoint(rotationCentre_, x, y);
    }

    HRESULT put_RotationAround(double angle, double x, double y) override
    {
        rotationCentre_ = {x, y};
        return Store(angle, angle_);
    }

    HRESULT get_TransientAngle(double* angle) override { return Return(transientAngle_, angle); }
    HRESULT put_TransientAngle(double angle) override { return Store(angle, transientAngle_); }
    HRESULT get_Cloud(int* cloud) override { return Return(cloud_, cloud); }
    HRESULT put_Cloud(int cloud) override { return Store(cloud, cloud_); }
    HRESULT get_Visible(VARIANT_BOOL* visible) override { return Return(visible_, visible); }
    HRESULT put_Visible(VARIANT_BOOL visible) override { return Store(visible, visible_); }
    HRESULT get_TextWidth(double*) override { return S_OK; }
    HRESULT get_TextHeight(double*) override { return S_OK; }

    HRESULT get_MarkupType(BSTR* type) override
    {
        if (markupType_.empty()) {
            const auto record = this->Record();
            if (!record)
                return E_FAIL;
            markupType_ = record->Get(RecordField::Type);
        }
        return ReturnText(markupType_, type);
    }

    HRESULT put_MarkupType(BSTR type) override { return Store(TextOf(type), markupType_); }

    HRESULT ChooseLabel(BSTR* pageDescriptor, BSTR* displayType, BSTR* label) override
    {
        if (!pageDescriptor || !displayType)
            return E_FAIL;
        const StringView type = TextOf(*displayType);
        return AppendDefaultLabel(this->editor_, this->id_, DrawnMarkupLabelPrefix(type), TextOf(*pageDescriptor), type,
                                  label);
    }

    HRESULT IsFormatPropertyEnabled(FormatPropertyType type, VARIANT_BOOL* enabled) override
    {
        if (FormatProperty* property = this->OwnProperty(type))
            return Return(GetValue(*property, &FormatProperty::GetEnabled), enabled);
        return Return(ToVariantBool(IsEnabledByDefault(TypeCode(), type)), enabled);
    }

    /// A clone never carries the instance id: the delete command, which needs it, adds it itself.
    HRESULT MakeCloneCmd(IUnknown** command, MarkupId id, int overlay, VARIANT_BOOL) override
    {
        if (!command)
            return E_POINTER;
        CloneTarget target;
        RETURN_IF_FAILED(ResolveCloneTarget(*this->Self(), id, overlay, target));
        const auto create = CreateCommandFor(target);
        if (!create)
            return E_FAIL;

        WriteCloneFormat(*this->Self(), *create);
        WriteCloneAttributes(CloneAttributes(), *create);
        return create.CopyTo(command);
    }

protected:
    static constexpr int kNoCloud = -1;

    using Base::Base;

    /// Chooses the table of the properties that are offered where the model's own set has none.
    virtual MarkupTypeCode TypeCode() = 0;

    /// The kind's create command with the parameters of a copy, but for format and pass-through attributes.
    virtual ComPtr<IDataChangeCommand> CreateCommandFor(const CloneTarget& target) = 0;

    /// What the model saves but its create command may have no parameter for.
    virtual PassThroughAttributes CloneAttributes()
    {
        PassThroughAttributes attributes = this->passThrough_;
        if (cloud_ != kNoCloud)
            attributes.Keep(u"Cloud", ToString(cloud_));
        return attributes;
    }

    HRESULT ReadAttribute(StringView name, StringView value) override
    {
        if (name == u"Cloud")
            return Store(ParseIntText(value), cloud_);
        if (name == u"Rotation")
            return Store(ParseDoubleText(value), angle_);
        if (name == u"IsMarkup")
            return Store(ToVariantBool(ParseBoolText(value)), this->isMarkup_);
        return Base::ReadAttribute(name, value);
    }

    /// For the kinds that save their centre. False for any attribute but its two.
    bool ReadCentre(StringView name, StringView value)
    {
        double* coordinate = name == u"CenterX" ? &centre_.x : name == u"CenterY" ? &centre_.y : nullptr;
        if (coordinate)
            *coordinate = ParseDoubleText(value);
        return coordinate != nullptr;
    }

    void WriteCentre(QMXCore::XmlElement& element) const { WriteCentre(element, centre_); }

    static void WriteCentre(QMXCore::XmlElement& element, Point centre)
    {
        element.Add(u"CenterX", DoubleToText(centre.x));
        element.Add(u"CenterY", DoubleToText(centre.y));
    }

    /// Reads "Type". The library saves a markup that has none with an empty one, so that it stays without.
    HRESULT ReadMarkupType(StringView value)
    {
        isSavedUntyped_ = value.empty();
        return Store(value, markupType_);
    }

    /// Whether a loaded model that stands by itself is to get its kind's type: it has none, and its file did not
    /// say that it has none, as a hand-written one or one of an older file may not.
    bool TakesDefaultType() const { return !this->parent_ && markupType_.empty() && !isSavedUntyped_; }

    /// Writes "Type" when it is one of the kind's own. Anything that stands by itself keeps whatever type it has, and
    /// without one says so with an empty type, which a reload does not replace with its kind's.
    void WriteMarkupType(QMXCore::XmlElement& element, bool isOwnType)
    {
        if (isOwnType || !this->parent_)
            element.Add(u"Type", markupType_);
    }

    /// The block that follows a kind's own attributes.
    void WriteCommonAttributes(QMXCore::XmlElement& element)
    {
        element.Add(u"Cloud", ToString(cloud_));
        element.Add(u"Rotation", DoubleToText(angle_));
        element.Add(u"IsMarkup", BoolToText(this->isMarkup_));
        this->WriteVersionAndPassThrough(element);
    }

    String markupType_;
    Point centre_;
    Point rotationCentre_;
    double angle_ = 0;
    double transientAngle_ = 0;
    int cloud_ = kNoCloud;
    VARIANT_BOOL visible_ = VARIANT_TRUE;

private:
    bool isSavedUntyped_ = false; ///< "Type" was read, and empty
};

} // namespace vexal
