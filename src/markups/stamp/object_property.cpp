/*
 * One table ties the five texts of a property to their attribute names, members and COM getters,
 * and the code for loading, saving, copying and passing properties walks it instead of naming the
 * texts one by one. A property travels either as a COM object that reads and writes XML attributes
 * or, inside a command parameter, as a flat run of strings. Since that run carries no names, the
 * order of the table is what gives each string its meaning.
 */
#include "markups/stamp/object_property.h"

#include "platform/com/safe_array.h"
#include "platform/toolkit/xml_serializer.h"

namespace vexal {
namespace {

struct Field
{
    StringView attribute;
    String QMXProperty::*text;
    HRESULT (IObjectProperty::*getter)(BSTR*);
};

/// In the order of both the element and the parameter.
constexpr Field kFields[] = {
    {u"Name", &QMXProperty::name, &IObjectProperty::get_Name},
    {u"Value", &QMXProperty::value, &IObjectProperty::get_Value},
    {u"Category", &QMXProperty::category, &IObjectProperty::get_Category},
    {u"Type", &QMXProperty::type, &IObjectProperty::get_Type},
    {u"Units", &QMXProperty::units, &IObjectProperty::get_Units},
};

} // namespace

HRESULT CObjectProperty::SetAttribute(BSTR name, BSTR value)
{
    const auto* field = std::ranges::find(kFields, TextOf(name), &Field::attribute);
    return field == std::end(kFields) ? S_FALSE : Guarded([&] { return Store(TextOf(value), property_.*field->text); });
}

HRESULT CObjectProperty::Serialize(VARIANT serializer, unsigned)
{
    auto* writer = PointerIn<QMXCore::QMXXMLSerializer>(serializer);
    if (!writer)
        return E_FAIL;
    return Guarded([&] {
        QMXCore::XmlElement element(*writer, u"ObjectProperty");
        // The Guid has no row in the table, so SetAttribute answers S_FALSE if it is handed this
        // attribute.
        element.Add(u"Guid", ToString(IObjectProperty::kIid));
        for (const Field& field : kFields)
            element.Add(field.attribute, property_.*field.text);
        return S_OK;
    });
}

QMXProperty PropertyOf(IObjectProperty& object)
{
    QMXProperty property;
    for (const Field& field : kFields)
        property.*field.text = GetText(object, field.getter);
    return property;
}

Variant PropertiesToParam(std::span<const QMXProperty> properties)
{
    // Two properties become ten strings: 0 to 4 belong to the first and 5 to 9 to the second.
    std::vector<Bstr> texts;
    for (const QMXProperty& property : properties)
        for (const Field& field : kFields)
            texts.emplace_back(property.*field.text);
    return ArrayVariant({std::move(texts)});
}

std::vector<QMXProperty> PropertiesFromParam(const VARIANT& param)
{
    const SAFEARRAY* array = param.vt == VT_SAFEARRAY ? ArrayIn(param) : nullptr;
    const auto* texts = array ? std::get_if<std::vector<Bstr>>(&array->elements) : nullptr;
    if (!texts)
        return {};

    // The division rounds down, which keeps the reading below within the array: twelve strings
    // give two properties, and the last two strings are not read.
    std::vector<QMXProperty> properties(texts->size() / std::size(kFields));
    auto next = texts->begin();
    for (QMXProperty& property : properties)
        for (const Field& field : kFields)
            property.*field.text = next++->View();
    return properties;
}

void AddUnderFreeName(QMXToolkit::QMXPropertyContainer& container, QMXProperty property)
{
    const String wanted = property.name;
    // The suffix goes on the wanted name and not on the last attempt, so with "A" and "A1" taken
    // the result is "A2" rather than "A12".
    for (int suffix = 1; container.findProperty(property.name, property.category); ++suffix)
        property.name = wanted + ToString(suffix);
    container.addProperty(std::move(property));
}

} // namespace vexal
