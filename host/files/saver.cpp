/*
 * Writes the open document, or a single markup, as XML. The root takes the version, then come the
 * stamps and the sheets, and each sheet gives its drawing, its records and last its markups, which
 * name those records. Everything passes through an `XmlWriter`, which hands text to the sink in
 * pieces, so the sink may already have had some when a markup fails. Both public forms share
 * `WriteMarkup`.
 */
#include "host/files/saver.h"

#include "framework/format/value_text.h"
#include "host/document/models.h"
#include "host/error.h"
#include "host/files/object_properties.h"
#include "host/files/xml_writer.h"
#include "interfaces/persistable.h"

#include <charconv>

namespace vexal::host {
namespace {

using QMXCore::XmlElement;

/// The shortest text that reads back as the same number.
String NumberText(double number)
{
    // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308,
    // so the buffer cannot run out.
    char digits[32];
    return FromUtf8({digits, std::to_chars(digits, std::end(digits), number).ptr});
}

void WriteDrawing(XmlWriter& writer, Sheet& sheet)
{
    constexpr StringView kLineNumbers[] = {u"X1", u"Y1", u"X2", u"Y2"};
    constexpr StringView kCircleNumbers[] = {u"X", u"Y", u"Radius"};
    for (const auto& [order, segment] : sheet.Scene().SheetDrawing().AllSegments()) {
        for (const DL::Drawable& drawable : segment.Drawables()) {
            const bool isLine = drawable.Op() == DrawOp::Line;
            XmlElement element(writer, isLine ? u"Line" : u"Circle");
            // The names advance in step with the numbers and nothing checks the end, so a line may
            // have at most four numbers and anything else at most three.
            const StringView* name = isLine ? kLineNumbers : kCircleNumbers;
            for (const double number : drawable.Numbers())
                element.Add(*name++, NumberText(number));
        }
    }
}

void WriteRecord(XmlWriter& writer, Record& record, bool isLocked)
{
    XmlElement element(writer, u"Record");
    element.Add(u"Id", ToString(record.data.markupId));
    element.Add(u"Key", record.Key());
    // Empty fields are left out, except the status, which is written even when empty.
    for (const auto& [field, name] : kRecordAttributes)
        if (!record.Get(field).empty() || field == RecordField::Status)
            element.Add(name, record.Get(field));
    if (isLocked)
        element.Add(u"Locked", u"true");
}

void WriteMarkup(XmlWriter& writer, Sheet& sheet, IDrawObject2D& markup)
{
    // Without its version, each reload would take the element for an old one and migrate it.
    for (const auto& model : WithParts(markup))
        Query<IPersistable2>(model)->SetSaveMarkupVersion(1);

    // Declared out here because `target` may point into it until `Serialize` returns.
    std::optional<WithObjectProperties> withProperties;
    QMXCore::QMXXMLSerializer* target = &writer;
    if (Record* record = sheet.Models().RecordOf(IdOf(markup)); record && !record->Properties().getProperties().empty())
        target = &withProperties.emplace(writer, record->Properties());
    if (Failed(Query<IPersistable2>(&markup)->Serialize(Variant::ByRef<QMXCore::QMXXMLSerializer>(target), 0)))
        throw Error("markup " + std::to_string(IdOf(markup)) + " cannot be written");
}

void WriteUnits(XmlElement& element, const SheetUnits& units)
{
    // Default units leave no trace in the file. If a single one differs, all the scales and unit
    // codes are written.
    if (units == SheetUnits())
        return;
    for (const auto& [length, name] : kScaleAttributes)
        element.Add(name, NumberText(units.*length));
    for (const auto& [code, name] : kUnitAttributes)
        element.Add(name, ToString(units.*code));
}

void WriteStamps(XmlWriter& writer, const Stamps& stamps)
{
    for (const auto& [id, stream] : stamps.All()) {
        XmlElement element(writer, u"Stamp");
        element.Add(u"Id", id);
        element.Add(u"Stream", FromUtf8(*stream));
    }
}

void WriteSheet(XmlWriter& writer, Sheet& sheet)
{
    XmlElement element(writer, u"Sheet");
    element.Add(u"Name", sheet.Name());
    element.Add(u"Width", NumberText(sheet.Size().x));
    element.Add(u"Height", NumberText(sheet.Size().y));
    // Must come before the drawing: once a child element has started, the writer ignores further
    // attributes.
    WriteUnits(element, sheet.Measures().units);
    WriteDrawing(writer, sheet);

    const auto markups = sheet.Markups();
    // The lock is asked of the model and not of the record, so the records without a model below
    // are written as unlocked.
    for (const auto& markup : markups)
        if (Record* record = sheet.Models().RecordOf(IdOf(*markup)))
            WriteRecord(writer, *record, GetValue(*markup, &IDrawObject2D3::get_Lock) == Lock_Locked);
    for (Record* record : sheet.Models().RecordsWithoutModel())
        WriteRecord(writer, *record, false);
    for (const auto& markup : markups)
        WriteMarkup(writer, sheet, *markup);
}

} // namespace

void WriteDocument(Workspace& workspace, const Sink& sink)
{
    // Goes to the sink directly, ahead of anything that the writer holds back.
    sink("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    XmlWriter writer(sink);
    {
        const MarkupDataVersion version = workspace.Open().version;
        XmlElement root(writer, u"Markups");
        root.Add(u"Version", ToString(version.major) + u'.' + ToString(version.minor));
        WriteStamps(writer, workspace.Open().stamps);
        for (const auto& sheet : workspace.Open().sheets) {
            const Workspace::Visit visit(workspace, sheet.get());
            WriteSheet(writer, *sheet);
        }
    }
    // The block above has ended the root by now, so its end tag is part of what is flushed.
    writer.Flush();
}

std::string DocumentXml(Workspace& workspace)
{
    std::string xml;
    WriteDocument(workspace, [&](std::string_view piece) { xml += piece; });
    return xml;
}

std::string MarkupXml(Sheet& sheet, IDrawObject2D& markup)
{
    std::string xml;
    XmlWriter writer([&](std::string_view piece) { xml += piece; });
    WriteMarkup(writer, sheet, markup);
    // A markup's text may be too short for the writer to have passed any of it on by itself;
    // without this the result could be empty.
    writer.Flush();
    return xml;
}

} // namespace vexal::host
