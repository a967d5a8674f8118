#pragma once

#include "framework/model/draw_object_impl.h"
#include "interfaces/classes.h"
#include "interfaces/shape.h"

namespace vexal {

/// The model of a callout. It has no geometry of its own: it holds its parts, each a model with its own id, view and
/// control, and their formats rest on its own. Callout and parts hold each other until `Close`.
///
/// Its element is read and written in callout_persistence.cpp, and its clone command made in callout_clone.cpp.
class CShape2D : public DrawObjectImpl<IShape2D2, IShape2DModify3>
{
public:
    static constexpr const ClassInfo& kClass = classes::Shape2D;
    using ErrorInfoFor = IShape2D;

    CShape2D();

    HRESULT get_Target(ICurve2D2** target) override { return ReturnPart(target_, target); }
    HRESULT get_Leader(ICurve2D2** leader) override { return ReturnPart(leader_, leader); }
    HRESULT get_Tag(ICurve2D2** tag) override { return ReturnPart(tag_, tag); }
    HRESULT get_Text(IText2D** text) override { return ReturnPart(text_, text); }
    HRESULT put_Target(ICurve2D2* target) override { return PutPart(target, target_); }
    HRESULT put_Leader(ICurve2D2* leader) override { return PutPart(leader, leader_); }
    HRESULT put_Tag(ICurve2D2* tag) override { return PutPart(tag, tag_); }
    HRESULT put_Text(IText2D* text) override { return PutPart(text, text_); }

    HRESULT GetLeaderAt(int index, ICurve2D2** leader) override;
    HRESULT GetAdditionalLeadersCount(int* count) override;
    HRESULT IsLeader(ICurve2D2* curve, VARIANT_BOOL* isLeader) override;
    HRESULT AddLeader(ICurve2D2* leader) override;
    HRESULT RemoveLeader(ICurve2D2* leader) override;

    HRESULT BoundingBox(IUnknown* bounds) override;
    HRESULT GetSnapLocation(double x, double y, double* snapX, double* snapY) override;
    HRESULT Move(double deltaX, double deltaY) override;
    HRESULT put_Lock(int lock, VARIANT_BOOL update) override;
    HRESULT Close() override;
    HRESULT get_Editor(VARIANT* editor) override { return editor_ ? DrawObjectImpl::get_Editor(editor) : E_FAIL; }
    HRESULT put_Editor(VARIANT editor) override { return Failed(DrawObjectImpl::put_Editor(editor)) ? E_FAIL : S_OK; }
    HRESULT ChooseLabel(BSTR* pageDescriptor, BSTR* displayType, BSTR* label) override;
    HRESULT MakeCloneCmd(IUnknown** command, MarkupId id, int overlay, VARIANT_BOOL saveInstanceID) override;

    HRESULT put_FormatProperties(VARIANT set) override;
    HRESULT FormatPropertyChanged(VARIANT property, VARIANT_BOOL* handled) override;
    HRESULT FormatPropertyChanging(VARIANT property, VARIANT_BOOL* handled) override;
    HRESULT IsFormatPropertyEnabled(FormatPropertyType type, VARIANT_BOOL* enabled) override;

    HRESULT AddChild(BSTR name, IUnknown* child) override;
    HRESULT InitAfterLoad(BSTR pageDescriptor, VARIANT editor) override;
    /// A callout is never a child element.
    HRESULT SerializeAsType(BSTR, VARIANT, unsigned) override { return S_OK; }

    // A callout has neither centre nor rotation, and only its record knows its type.
    HRESULT put_Center(double, double) override { return E_NOTIMPL; }
    HRESULT get_RotationAround(double*, double*, double*) override { return E_NOTIMPL; }
    HRESULT put_RotationAround(double, double, double) override { return E_NOTIMPL; }
    HRESULT get_TransientAngle(double*) override { return E_NOTIMPL; }
    HRESULT put_TransientAngle(double) override { return E_NOTIMPL; }
    HRESULT get_ParentInstanceId(BSTR*) override { return E_POINTER; }
    HRESULT get_MarkupType(BSTR*) override { return E_POINTER; }
    HRESULT put_MarkupType(BSTR) override { return E_POINTER; }

private:
    bool RefusesNoFormat() const override { return true; }
    template <class Part>
    static HRESULT ReturnPart(const ComPtr<Part>& part, Part** out)
    {
        return part ? part.AssignTo(out) : E_FAIL;
    }

    template <class Part>
    HRESULT PutPart(Part* part, ComPtr<Part>& place)
    {
        place = part;
        BecomeParentOf(part);
        return OnPartsChanged();
    }

    void BecomeParentOf(ICurve2D2* part);
    HRESULT OnPartsChanged();
    void RestPartsOn(FormatProperties& format);
    /// That of the callout's record; empty without one.
    String GetInstanceIdString();

    HRESULT ReadAttribute(StringView name, StringView value) override;
    void WriteAttributes(QMXCore::XmlElement& element) override;
    HRESULT WriteChildren(QMXCore::QMXXMLSerializer& serializer, unsigned flags) override;
    void CompleteRecord(IMarkupRecord& record, StringView page);
    /// What a copy is to read back as from a file: the attributes that the callout keeps, and an empty type.
    PassThroughAttributes CloneAttributes() const;

    ComPtr<ICurve2D2> target_;
    ComPtr<ICurve2D2> leader_;
    std::vector<ComPtr<ICurve2D2>> additionalLeaders_;
    ComPtr<ICurve2D2> tag_;
    ComPtr<IText2D> text_;
    /// Loaded as one whose record has no type, as a callout of a kind outside the table is made.
    bool isUntyped_ = false;
    /// Loaded with a type of its own among the attributes that it keeps.
    bool passesTypeThrough_ = false;
};

} // namespace vexal
