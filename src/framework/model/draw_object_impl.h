#pragma once

#include "framework/editor_access.h"
#include "framework/model/id_map_item.h"
#include "framework/model/instance_id.h"
#include "framework/model/model_access.h"
#include "framework/model/pass_through_attributes.h"
#include "framework/model/persistable_impl.h"
#include "interfaces/format_tool_needs.h"
#include "platform/com/activation.h"
#include "platform/com/com_object.h"

#include <tuple>

namespace vexal {

/// What tells one class of model from another to the code that they share.
struct ModelKind
{
    StringView element;
    const ClassInfo& model;
    const ClassInfo& view;
    const ClassInfo& control;
};

/// What every model has, curve or callout: view, control, parent, format, lock and the frame of its XML element.
/// `I` is the kind's model interface and `IModify` its changing side.
template <class I, class IModify>
class DrawObjectImpl : public I, public IModify, public CIdMapItemImpl, public CPersistableImpl, public IFormatToolNeeds
{
public:
    using Interfaces = InterfaceList<I, IModify, IIdMapItem, IPersistable2, IFormatToolNeeds>;

    HRESULT TakesTool(FormatPropertyType tool, VARIANT_BOOL* takes) override
    {
        return takes ? Guarded([&] { return Return(ToVariantBool(ToolNeedsOf(tool).has_value()), takes); }) : E_POINTER;
    }

    HRESULT GetToolNeed(FormatPropertyType tool, LONG index, FormatPropertyType* property, VARIANT* value) override
    {
        if (!property || !value)
            return E_POINTER;
        return Guarded([&] {
            *property = FormatProperty_None;
            RETURN_IF_FAILED(ReturnVariant(Variant(), value));
            const auto needs = ToolNeedsOf(tool).value_or(std::vector<ToolNeed>{});
            if (index < 0 || static_cast<std::size_t>(index) >= needs.size())
                return S_FALSE;
            const ToolNeed& need = needs[index];
            *property = need.property;
            return need.flag ? ReturnVariant(Variant::Bool(*need.flag), value) : S_OK;
        });
    }

    void FinalRelease() { Close(); }

    HRESULT get_View(IUnknown** view) override
    {
        if (!view_) {
            RETURN_IF_FAILED(CreateInstance(kind_.view, view_));
            view_->put_Parent(Self());
            view_->put_Editor(Variant::ByRef<Editor>(editor_));
        }
        return view ? view_.CopyTo(view) : S_OK;
    }

    HRESULT get_Control(IUnknown** control) override
    {
        if (!control_) {
            RETURN_IF_FAILED(CreateInstance(ControlClass(), control_));
            control_->Init(Self(), Variant::ByRef<Editor>(editor_));
        }
        return control ? control_.CopyTo(control) : S_OK;
    }

    HRESULT Close() override
    {
        if (const auto view = std::move(view_))
            view->Close();
        CloseControl();
        parent_ = nullptr;
        format_ = nullptr;
        ownedFormat_.reset();
        return S_OK;
    }

    HRESULT get_Parent(IUnknown** parent) override { return parent_.AssignTo(parent); }

    HRESULT put_Parent(IUnknown* parent) override
    {
        // A part's control answers to its callout's, and its element name is the callout's word for it: neither
        // outlasts that tie.
        if (parent_ && !IsSameObject(parent_, parent)) {
            CloseControl();
            elementName_.clear();
        }
        return Store(parent, parent_);
    }

    HRESULT get_Editor(VARIANT* editor) override
    {
        return editor_ ? ReturnVariant(Variant::ByRef<Editor>(editor_), editor) : E_POINTER;
    }

    HRESULT put_Editor(VARIANT editor) override
    {
        return PointerIn<Editor>(editor) ? Store(PointerIn<Editor>(editor), editor_) : E_INVALIDARG;
    }

    /// Null for a model that was never given a set nor had to use one.
    HRESULT get_FormatProperties(VARIANT* set) override
    {
        return ReturnVariant(Variant::ByRef<ObjectFormatProperties>(MakesFormatOnRequest() ? &Format() : format_), set);
    }

    HRESULT put_FormatProperties(VARIANT set) override
    {
        auto* format = PointerIn<ObjectFormatProperties>(set);
        if (!format && RefusesNoFormat())
            return E_FAIL;
        if (format != format_)
            ownedFormat_.reset(format);
        return Store(format, format_);
    }

    HRESULT FormatPropertyChanged(VARIANT property, VARIANT_BOOL* handled) override
    {
        if (auto* changed = PointerIn<FormatProperty>(property))
            OnFormatChanged(*changed);
        return Return(VARIANT_FALSE, handled);
    }

    HRESULT FormatPropertyChanging(VARIANT, VARIANT_BOOL* handled) override { return Return(VARIANT_FALSE, handled); }

    HRESULT get_IsMarkup(VARIANT_BOOL* isMarkup) override { return Return(isMarkup_, isMarkup); }
    HRESULT put_IsMarkup(VARIANT_BOOL isMarkup) override { return Store(isMarkup, isMarkup_); }
    HRESULT get_NewlyCreated(VARIANT_BOOL* isNew) override { return Return(ToVariantBool(newlyCreated_), isNew); }
    HRESULT put_NewlyCreated(VARIANT_BOOL isNew) override { return Store(isNew == VARIANT_TRUE, newlyCreated_); }

    // Only the polyline family makes its label optional, and only `Labelled` models keep one.
    HRESULT get_DoAddLabel(VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT put_DoAddLabel(VARIANT_BOOL) override { return E_NOTIMPL; }
    HRESULT get_Label(BSTR*) override { return E_POINTER; }
    HRESULT get_ParentInstanceId(BSTR*) override { return S_OK; }

    HRESULT get_Lock(int* lock) override
    {
        // Until someone sets the lock, the sheet's rights decide it, and asking the control applies them.
        if (!control_ && !lockSet_) {
            if (const auto control = Query<IDrawObjectControl2D2>(ControlOf(*Self())))
                GetValue(*control, &IDrawObjectControl2D2::getHaveEditRights);
        }
        return Return(lock_, lock);
    }

    HRESULT put_Lock(int lock, VARIANT_BOOL update) override
    {
        lockSet_ = true;
        lock_ = lock;
        if (update != VARIANT_TRUE)
            return S_OK;

        ComPtr<IUnknown> made;
        RETURN_IF_FAILED(get_Control(made.Out()));
        if (const auto control = Query<IDrawObjectControl2D2>(made)) {
            control->Stylize();
            control->ConvertColor(1, 1);
        }
        return S_OK;
    }

    HRESULT InitAfterLoad(BSTR pageDescriptor, VARIANT editor) override
    {
        return RegisterLoadedModel(editor, TextOf(pageDescriptor), *this);
    }

    HRESULT SetAttribute(BSTR name, BSTR value) override
    {
        return Guarded([&] { return ReadAttribute(TextOf(name), TextOf(value)); });
    }

    HRESULT AddChild(BSTR name, IUnknown* child) override
    {
        const auto holder = Query<IFormatPropertiesHolder>(child);
        if (TextOf(name) != u"FormatProperties" || !holder)
            return E_FAIL;
        VARIANT set;
        RETURN_IF_FAILED(holder->GetFormatProperties(&set));
        return PointerIn<ObjectFormatProperties>(set) ? put_FormatProperties(set) : S_OK;
    }

    HRESULT Serialize(VARIANT serializer, unsigned flags) override
    {
        auto* writer = PointerIn<QMXCore::QMXXMLSerializer>(serializer);
        if (!writer)
            return E_FAIL;
        return Guarded([&] {
            QMXCore::XmlElement element(*writer, elementName_.empty() ? kind_.element : elementName_);
            element.Add(u"Guid", ToString(kind_.model.clsid));
            WriteAttributes(element);
            return WriteChildren(*writer, flags);
        });
    }

    /// The name stays for later saves, so a call that writes nothing must not change it.
    HRESULT SerializeAsType(BSTR elementName, VARIANT serializer, unsigned flags) override
    {
        if (!PointerIn<QMXCore::QMXXMLSerializer>(serializer))
            return E_FAIL;
        elementName_ = TextOf(elementName);
        return Serialize(serializer, flags);
    }

protected:
    /// A format property that a format tool needs, and the flag that it must hold; any value where that is none.
    struct ToolNeed
    {
        FormatPropertyType property;
        std::optional<bool> flag{};
    };
    /// The format properties that a markup of this kind and shape is to be created with for the tool that changes
    /// `tool` to work on it; none where no such markup takes the tool. A markup offers a property that it holds,
    /// enabled, unless its kind says otherwise.
    virtual std::optional<std::vector<ToolNeed>> ToolNeedsOf(FormatPropertyType tool)
    {
        return std::vector{ToolNeed{tool}};
    }

    explicit DrawObjectImpl(const ModelKind& kind) : kind_(kind) {}

    virtual const ClassInfo& ControlClass() { return kind_.control; }
    virtual void OnFormatChanged(FormatProperty&) {}
    /// Whether a null set is refused rather than taken for none.
    virtual bool RefusesNoFormat() const { return false; }
    /// Whether the getter answers with a set even before the model has one.
    virtual bool MakesFormatOnRequest() const { return false; }

    /// A kind reads the attributes that it knows and hands the others to its base.
    virtual HRESULT ReadAttribute(StringView name, StringView value)
    {
        if (name == kInstanceIdAttribute)
            return RegisterByInstanceId(editor_, value, *this);
        if (name == u"MarkupVersion")
            loadedVersion_ = value;
        else if (name != u"Guid")
            passThrough_.Keep(name, value);
        return S_OK;
    }

    /// All attributes after "Guid".
    virtual void WriteAttributes(QMXCore::XmlElement& element) = 0;

    virtual HRESULT WriteChildren(QMXCore::QMXXMLSerializer& serializer, unsigned flags)
    {
        return Format().Serialize(serializer, flags);
    }

    /// Writes nothing for a model without a record.
    void WriteInstanceId(QMXCore::XmlElement& element)
    {
        if (const auto record = Record())
            element.Add(kInstanceIdAttribute, record->Get(RecordField::InstanceId));
    }

    /// What ends the attributes of every model.
    void WriteVersionAndPassThrough(QMXCore::XmlElement& element)
    {
        if (savesVersion_)
            element.Add(u"MarkupVersion", GetText(*this, &IPersistable2::GetMarkupVersion));
        passThrough_.WriteTo(element);
    }

    I* Self() { return this; }

    /// A model that was given no set has an empty one.
    ObjectFormatProperties& Format()
    {
        if (!format_) {
            ownedFormat_ = CreateObjectFormatProperties();
            format_ = ownedFormat_.get();
        }
        return *format_;
    }

    /// The property of that type in the model's set; null, and no set made, when the model has none.
    FormatProperty* OwnProperty(FormatPropertyType type) const
    {
        return format_ ? FindProperty(*format_, type) : nullptr;
    }

    /// Leaves the set in use but its deletion to someone else.
    void DisownFormat() { std::ignore = ownedFormat_.release(); }

    /// The viewer's record of this markup; null for a part or a drag clone.
    ComPtr<IMarkupRecord> Record()
    {
        return FindRecord(editor_, view_ ? GetText(*view_, &IDrawObjectView2D::get_pageDescriptor) : String(), id_);
    }

    /// The next request makes a new control.
    void CloseControl()
    {
        if (const auto control = std::move(control_))
            control->Close();
    }

    Editor* editor_ = nullptr;
    ComPtr<IDrawObjectView2D> view_;
    ComPtr<IDrawObjectControl2D> control_;
    ComPtr<IUnknown> parent_;
    PassThroughAttributes passThrough_;
    VARIANT_BOOL isMarkup_ = VARIANT_FALSE;

private:
    const ModelKind& kind_;
    ObjectFormatProperties* format_ = nullptr;
    std::unique_ptr<ObjectFormatProperties> ownedFormat_;
    String elementName_;
    int lock_ = Lock_Locked;
    bool lockSet_ = false;
    bool newlyCreated_ = true;
};

} // namespace vexal
