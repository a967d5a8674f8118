/*
 * Builds the library's objects from XML elements. A reader creates its object from the class in
 * the tag, hands it the attributes, and answers a new reader for each child element. Children end
 * before their parent does, so a parent is attached and initialized with its parts already in
 * place. Format properties go another way: they are gathered in a holder, which is attached as a
 * whole.
 */
#include "host/files/object_reader.h"

#include "host/document/models.h"
#include "host/error.h"
#include "host/files/object_properties.h"
#include "interfaces/classes.h"
#include "platform/com/activation.h"

namespace vexal::host {
namespace {

GUID ClassOf(const XmlTag& tag)
{
    const auto guid = ParseGuid(tag.Find(u"Guid").value_or(u""));
    if (!guid)
        throw Error("the element " + Quoted(tag.name) + " names no class in \"Guid\"");
    // An object property's element may carry the interface's id, which is swapped here for that of
    // the class to create.
    return IsObjectProperty(*guid) ? classes::ObjectProperty.clsid : *guid;
}

/// A model refuses a child of the wrong type when it could not keep it whole where it is named for.
void Attach(IPersistable2& parent, StringView name, IUnknown* child)
{
    const HRESULT result = parent.AddChild(Bstr(name), child);
    if (result == DISP_E_TYPEMISMATCH)
        throw Error("the element " + Quoted(name)
                    + " is of a class that cannot be kept there whole through a save, a copy and an undo");
    if (Failed(result))
        throw Error("the element " + Quoted(name) + " does not belong here");
}

class FormatHolder : public IFormatPropertiesHolder
{
public:
    using Interfaces = InterfaceList<IFormatPropertiesHolder>;

    HRESULT GetFormatProperties(VARIANT* set) override
    {
        // Hands the set over: `format` is null afterwards, so every child must have been added by
        // then. With a null `set` the holder keeps it.
        return set ? ReturnVariant(Variant::ByRef<ObjectFormatProperties>(format.release()), set) : E_POINTER;
    }

    std::unique_ptr<ObjectFormatProperties> format = CreateObjectFormatProperties();
};

class FormatReader : public ElementReader
{
public:
    FormatReader(IPersistable2& model, StringView name) : model_(model), name_(name) {}

    std::unique_ptr<ElementReader> Child(const XmlTag& tag) override
    {
        if (ClassOf(tag) != kFormatPropertyGuid)
            return ElementReader::Child(tag);
        auto property = CreateFormatProperty();
        for (const auto& [name, value] : tag.attributes)
            property->ReadAttribute(name, value);
        // The attributes are all there is to a format property, so the plain reader returned below
        // refuses any child of it.
        holder_->format->AddChild(property, true);
        return std::make_unique<ElementReader>();
    }

    void End() override { Attach(model_, name_, holder_.Get()); }

private:
    IPersistable2& model_;
    String name_;
    ComPtr<FormatHolder> holder_ = MakeObject<FormatHolder>();
};

/// A hand-written markup may name a record that its file does not have. A record has one markup.
void ProvideRecord(Sheet& sheet, StringView instanceId)
{
    // The id is put together again from its key and compared whole. With the key 12 on a sheet
    // named Plan, only "12:Plan" passes.
    const StringView key = KeyOf(instanceId);
    if (key.empty() || instanceId != String(key) + u':' + sheet.Name())
        throw Error("the instance id " + Quoted(instanceId) + " is not one of the sheet " + Quoted(sheet.Name()));
    Page& page = sheet.Models();
    // An unknown key gets a new record under a new id, a known one without a model is used as it
    // is, and one that has a model is refused as a duplicate.
    if (const auto id = page.FindId(key); !id)
        page.LinkRecord(page.NewId(), &page.AddRecord(key));
    else if (page.GetItemModel(*id))
        throw Error("the instance id " + Quoted(instanceId) + " is taken by another markup");
}

} // namespace

ObjectReader::ObjectReader(Workspace& workspace, const XmlTag& tag, Identity identity, IPersistable2* parent)
    : workspace_(workspace), object_(Create<IPersistable2>(ClassOf(tag))), parent_(parent), element_(tag.name),
      identity_(identity)
{
    if (!object_)
        throw Error("the class of " + Quoted(tag.name) + " is unknown, or not one that is saved");
    if (const auto model = Query<IDrawObject2D>(object_))
        model->put_Editor(Variant::ByRef<Editor>(&workspace_));
    try {
        for (const auto& [name, value] : tag.attributes)
            Give(name, value);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the model must be
        // closed here.
        if (const auto model = Query<IDrawObject2D>(object_))
            model->Close();
        throw;
    }
}

ObjectReader::~ObjectReader()
{
    if (const auto model = isComplete_ ? nullptr : Query<IDrawObject2D>(object_))
        model->Close();
}

// "Guid" has already chosen the class and is not passed on. A non-empty instance id is skipped
// under `Drop`; under `Keep` its record is provided before the model hears of it. An empty one
// reaches an `IShape2D` under either, but makes `ProvideRecord` throw for any other object that
// keeps its identity.
void ObjectReader::Give(const String& name, const String& value)
{
    // A callout without a record writes an empty instance id, which tells it so, in a copy too.
    const bool namesARecord = name == u"VexalInstanceID" && !(value.empty() && Query<IShape2D>(object_));
    if (name == u"Guid" || (namesARecord && identity_ == Identity::Drop))
        return;
    if (namesARecord)
        ProvideRecord(workspace_.Current(), value);
    if (Failed(object_->SetAttribute(Bstr(name), Bstr(value))))
        throw Error("the attribute " + Quoted(name) + " of " + Quoted(element_) + " was refused");
}

std::unique_ptr<ElementReader> ObjectReader::Child(const XmlTag& tag)
{
    if (ClassOf(tag) == kFormatPropertiesGuid)
        return std::make_unique<FormatReader>(*object_, tag.name);
    // The child's reader holds a plain pointer to this object, so it must not outlive this reader.
    return std::make_unique<ObjectReader>(workspace_, tag, identity_, object_.Get());
}

/// A part must know its callout by the time that it looks itself over.
void ObjectReader::End()
{
    if (parent_)
        Attach(*parent_, element_, object_.Get());
    if (Query<IDrawObject2D>(object_)
        && Failed(object_->InitAfterLoad(Bstr(workspace_.Current().Name()), Variant::ByRef<Editor>(&workspace_))))
        throw Error("the element " + Quoted(element_) + " was refused");
    // Set last, so that a failed attachment or initialization still leaves the destructor to close
    // the model.
    isComplete_ = true;
}

ComPtr<IDrawObject2D3> ObjectReader::Model() const
{
    auto model = Query<IDrawObject2D3>(object_);
    if (!model)
        throw Error("the element " + Quoted(element_) + " is not a markup");
    return model;
}

} // namespace vexal::host
