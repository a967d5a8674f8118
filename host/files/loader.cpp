/*
 * Builds the open document from markup XML, and makes a clone command from one copied element.
 * ReadXml drives a tree of readers, each answering a child tag with the reader for it: the root,
 * then sheets and stamps, then a sheet's records, drawings and markups. A markup is finished in
 * End, once its contents are read. It works on the workspace's current sheet and consults the set
 * of locked ids that the sheet's records have filled before.
 */
#include "host/files/loader.h"

#include "framework/format/value_text.h"
#include "host/document/models.h"
#include "host/error.h"
#include "host/files/object_properties.h"
#include "host/files/object_reader.h"

#include <limits>
#include <map>
#include <unordered_set>

namespace vexal::host {
namespace {

/// Those of the open sheets, by name. A loaded sheet that states none goes on with those of its namesake.
using UnitsBySheet = std::map<String, SheetUnits>;

double NumberOf(const XmlTag& tag, StringView attribute)
{
    return ParseDoubleText(tag.Find(attribute).value_or(u""));
}

// Touches only the units that the tag states; the others keep the value they had, which may be a
// namesake's.
void ReadUnits(const XmlTag& tag, SheetUnits& units)
{
    for (const auto& [length, name] : kScaleAttributes)
        if (const auto text = tag.Find(name))
            units.*length = ParseDoubleText(*text);
    for (const auto& [code, name] : kUnitAttributes)
        if (const auto text = tag.Find(name))
            units.*code = ParseIntText(*text);
}

void GiveViewsTheirPlace(IDrawObject2D& markup, const Sheet& sheet)
{
    for (const auto& model : WithParts(markup)) {
        const auto view = ViewOf(*model);
        view->put_pageDescriptor(Bstr(sheet.Name()));
        view->put_OverlayLevel(kMarkupOverlay);
    }
}

/// Lists a markup once it is read, and draws it.
class MarkupReader : public ObjectReader
{
public:
    MarkupReader(Workspace& workspace, const XmlTag& tag, const std::unordered_set<MarkupId>& locked)
        : ObjectReader(workspace, tag, Identity::Keep), markup_(Model()), locked_(locked)
    {}

    std::unique_ptr<ElementReader> Child(const XmlTag& tag) override
    {
        // Properties are collected here because the record they belong to may not exist until End.
        // The tag still goes to the base reader.
        if (IsObjectProperty(ParseGuid(tag.Find(u"Guid").value_or(u"")).value_or(GUID())))
            properties_.addProperty(ReadObjectProperty(tag));
        return ObjectReader::Child(tag);
    }

    void End() override
    {
        // The record is linked before the base class finishes the model, and CompleteRecord tries
        // once more afterwards. Counting, listing and placing come before the lock, and Stylize is
        // last, when all else is set.
        Sheet& sheet = workspace_.Current();
        ProvideRecord(sheet.Models());
        ObjectReader::End();
        CountOnItsResource(sheet, *markup_);
        sheet.GetMarkupCollection()->_Add(markup_.Get(), sheet.Name());
        GiveViewsTheirPlace(*markup_, sheet);
        CompleteRecord(sheet);
        markup_->put_Lock(locked_.contains(IdOf(*markup_)) ? Lock_Locked : Lock_Unlocked, VARIANT_FALSE);
        for (const auto& model : WithParts(*markup_))
            Query<IDrawObject2D2>(model)->put_NewlyCreated(VARIANT_FALSE);
        ViewOf(*markup_)->Stylize();
    }

private:
    /// A hand-written markup may name none. Some kinds fill it in as they look themselves over.
    void ProvideRecord(Page& page)
    {
        // Runs twice for a markup: the second call returns here if the first made the record. An
        // object that is not a markup, or already has a record from a Record element, gets none.
        if (GetValue(*markup_, &IDrawObject2D::get_IsMarkup) != VARIANT_TRUE || page.RecordOf(IdOf(*markup_)))
            return;
        // An id from 1 up is kept as read; zero or below gets a new one. IdOf is asked again
        // below, as Add comes in between.
        if (IdOf(*markup_) <= 0)
            page.Add(page.NewId(), Query<IIdMapItem>(markup_).Get());
        page.LinkRecord(IdOf(*markup_), &page.AddRecord(u""));
        isRecordNew_ = true;
    }

    void CompleteRecord(Sheet& sheet)
    {
        // An old file's model may only now have found that it is a markup.
        ProvideRecord(sheet.Models());
        Record* record = sheet.Models().RecordOf(IdOf(*markup_));
        if (!record)
            return;
        if (isRecordNew_)
            ViewOf(*markup_)->put_UpdateLabel(VARIANT_TRUE);
        // A type stated by the Record element stays.
        if (record->Get(RecordField::Type).empty())
            record->Set(RecordField::Type, GetText(*markup_, &IDrawObject2D3::get_MarkupType));
        record->Properties() = std::move(properties_);
    }

    ComPtr<IDrawObject2D3> markup_;
    QMXToolkit::QMXPropertyContainer properties_;
    const std::unordered_set<MarkupId>& locked_;
    bool isRecordNew_ = false;
};

class SheetReader : public ElementReader
{
public:
    SheetReader(Workspace& workspace, const XmlTag& tag, const UnitsBySheet& unitsBefore)
        : workspace_(workspace), sheet_(workspace.AddSheet(tag.Find(u"Name").value_or(u""), SizeOf(tag))),
          visit_(workspace, &sheet_)
    {
        // The namesake's units are laid down first and the tag's own written over them: a sheet
        // that states only one unit keeps the rest from before.
        if (const auto namesake = unitsBefore.find(sheet_.Name()); namesake != unitsBefore.end())
            sheet_.Measures().units = namesake->second;
        ReadUnits(tag, sheet_.Measures().units);
    }

    std::unique_ptr<ElementReader> Child(const XmlTag& tag) override
    {
        if (tag.Find(u"Guid"))
            return std::make_unique<MarkupReader>(workspace_, tag, locked_);
        if (tag.name == u"Record")
            ReadRecord(tag);
        else if (tag.name == u"Line")
            sheet_.DrawLine({NumberOf(tag, u"X1"), NumberOf(tag, u"Y1")}, {NumberOf(tag, u"X2"), NumberOf(tag, u"Y2")});
        else if (tag.name == u"Circle")
            sheet_.DrawCircle({NumberOf(tag, u"X"), NumberOf(tag, u"Y")}, NumberOf(tag, u"Radius"));
        else
            return ElementReader::Child(tag);
        return std::make_unique<ElementReader>();
    }

private:
    static Point SizeOf(const XmlTag& tag)
    {
        const bool hasSize = tag.Find(u"Width") || tag.Find(u"Height");
        return hasSize ? Point{NumberOf(tag, u"Width"), NumberOf(tag, u"Height")} : Sheet::kDefaultSize;
    }

    /// Only plain digits: any other text would be read as the id of another record.
    static MarkupId RecordIdOf(StringView text)
    {
        MarkupId id = 0;
        // The limit is tested before multiplying, so id never overflows: at 214748364 a further 7
        // gives 2147483647, while a further 8 exceeds (2147483647 - 8) / 10 = 214748363 and the
        // answer is 0. Empty text gives 0 too, which ReadRecord refuses.
        for (const char16_t digit : text) {
            if (digit < u'0' || digit > u'9' || id > (std::numeric_limits<MarkupId>::max() - (digit - u'0')) / 10)
                return 0;
            id = id * 10 + (digit - u'0');
        }
        return id;
    }

    void ReadRecord(const XmlTag& tag)
    {
        Page& page = sheet_.Models();
        const MarkupId id = RecordIdOf(tag.Find(u"Id").value_or(u""));
        const StringView key = tag.Find(u"Key").value_or(u"");
        if (id <= 0 || key.empty() || key != KeyOf(key))
            throw Error("a record needs an \"Id\" of digits from 1 to 2147483647 and a \"Key\" without a colon");
        // A record must precede its markup: once the markup is read, its id counts as taken. The
        // locked ids have to be there by then as well, for the markup looks itself up at its end.
        if (page.RecordOf(id) || page.GetItemModel(id) || page.FindId(key))
            throw Error("the id or the key of the record " + Quoted(key) + " is taken");

        Record& record = page.AddRecord(key);
        page.LinkRecord(id, &record);
        for (const auto& [name, value] : tag.attributes) {
            // Id, Key and Locked are handled outside the table; any other unknown name is refused
            // rather than dropped.
            const auto* field = std::ranges::find(kRecordAttributes, name, &std::pair<RecordField, StringView>::second);
            if (field != std::end(kRecordAttributes))
                record.Set(field->first, value);
            else if (name != u"Id" && name != u"Key" && name != u"Locked")
                throw Error("a record has no attribute " + Quoted(name));
        }
        if (ParseBoolText(tag.Find(u"Locked").value_or(u"")))
            locked_.insert(id);
    }

    Workspace& workspace_;
    Sheet& sheet_;
    // Declared after sheet_, as members are initialised in this order and the visit takes that
    // sheet's address.
    Workspace::Visit visit_;
    std::unordered_set<MarkupId> locked_;
};

class MarkupsReader : public ElementReader
{
public:
    MarkupsReader(Workspace& workspace, const UnitsBySheet& unitsBefore)
        : workspace_(workspace), unitsBefore_(unitsBefore)
    {}

    std::unique_ptr<ElementReader> Child(const XmlTag& tag) override
    {
        if (tag.name == u"Sheet")
            return std::make_unique<SheetReader>(workspace_, tag, unitsBefore_);
        if (tag.name != u"Stamp")
            return ElementReader::Child(tag);

        const auto id = tag.Find(u"Id");
        const auto stream = tag.Find(u"Stream");
        // With both names found, a count of 2 proves that there is no other attribute.
        if (!id || !stream || tag.attributes.size() != 2)
            throw Error("a stamp resource has an \"Id\" and a \"Stream\", and nothing else");
        workspace_.AddStamp(*id, ToUtf8(*stream));
        return std::make_unique<ElementReader>();
    }

private:
    Workspace& workspace_;
    const UnitsBySheet& unitsBefore_;
};

/// Gives the root element to a function.
class RootReader : public ElementReader
{
public:
    using Handler = std::function<std::unique_ptr<ElementReader>(const XmlTag&)>;

    explicit RootReader(Handler handler) : handler_(std::move(handler)) {}
    std::unique_ptr<ElementReader> Child(const XmlTag& tag) override { return handler_(tag); }

private:
    Handler handler_;
};

/// Reads a model only to ask it for its clone command.
class CopyReader : public ObjectReader
{
public:
    CopyReader(Workspace& workspace, const XmlTag& tag, MarkupId id, ComPtr<IUnknown>& command)
        : ObjectReader(workspace, tag, Identity::Drop), id_(id), command_(command)
    {}

    // The model is needed only until it has made the command. Its parts are then taken out of the
    // sheet's models and it is closed, so that the sheet does not keep them.
    void End() override
    {
        ObjectReader::End();
        const auto model = Model();
        GiveViewsTheirPlace(*model, workspace_.Current());
        model->MakeCloneCmd(command_.Out(), id_, kMarkupOverlay, VARIANT_FALSE);
        for (const auto& part : WithParts(*model))
            workspace_.Current().Models().Remove(IdOf(*part));
        model->Close();
    }

private:
    MarkupId id_;
    ComPtr<IUnknown>& command_;
};

} // namespace

void LoadDocument(Workspace& workspace, std::string_view xml, const std::string& file)
{
    // Checked before Replace, so a text that is too large leaves the open document untouched.
    if (xml.size() > kLargestDocument)
        throw Error(Quoted(file) + " is larger than " + std::string(kLargestDocumentText));
    UnitsBySheet unitsBefore;
    // Copied before Replace brings in the new sheets. Of two open sheets with one name, the later
    // gives its units.
    for (const auto& sheet : workspace.Open().sheets)
        unitsBefore[sheet->Name()] = sheet->Measures().units;

    workspace.Replace([&](Document& document) {
        RootReader top([&](const XmlTag& tag) {
            if (tag.name != u"Markups")
                throw Error("the root element is not \"Markups\"");
            if (const auto version = tag.Find(u"Version")) {
                // For "2.5" the dot is at 1, so the second number is read from "5" and the first
                // from the start of the text; without a dot the second is 0.
                const std::size_t dot = version->find(u'.');
                document.version = {ParseIntText(*version),
                                    dot == StringView::npos ? 0 : ParseIntText(version->substr(dot + 1))};
            }
            return std::make_unique<MarkupsReader>(workspace, unitsBefore);
        });
        ReadXml(xml, file, top);
    });
}

ComPtr<IDataChangeCommand> CopyCommand(Workspace& workspace, std::string_view element, MarkupId id)
{
    // The reader writes through a reference to this local, so a null command afterwards means that
    // no clone was made.
    ComPtr<IUnknown> command;
    RootReader top([&](const XmlTag& tag) { return std::make_unique<CopyReader>(workspace, tag, id, command); });
    ReadXml(element, "clipboard", top);
    if (!command)
        throw Error("the markup cannot be copied");
    return Query<IDataChangeCommand>(command);
}

} // namespace vexal::host
