#include "selection/markup_object.h"

namespace vexal {
namespace {

using namespace ObjectFramework;
using QMXToolkit::QMXProperty;

constexpr std::ptrdiff_t kFieldsOfAMarkup = 5;

/// Name and category.
constexpr std::pair<StringView, StringView> kRecordFields[] = {
    {u"Status", u""},  {u"Author", u""}, {u"Created", u""},        {u"Modified", u""},    {u"Label", u""},
    {u"History", u""}, {u"Name", u""},   {u"_Version", u"hidden"}, {u"_view", u"hidden"},
};

bool IsMarkupProperty(const QMXProperty& property)
{
    const std::pair<StringView, StringView> field{property.name, property.category};
    return std::ranges::find(kRecordFields, field) != std::end(kRecordFields);
}

std::vector<QMXProperty> PropertiesOf(Observable* object)
{
    if (auto* element = dynamic_cast<ObservableContentElement*>(object))
        return element->Properties().getProperties();
    if (auto* instance = dynamic_cast<ObservableInstance*>(object))
        return PropertiesOf(instance->Element());

    std::vector<QMXProperty> properties;
    if (auto* stored = dynamic_cast<ObservableLegacyStoredInstance*>(object))
        properties = stored->getInstanceProperties().getProperties();
    if (auto* legacy = dynamic_cast<ObservableLegacyInstance*>(object))
        std::ranges::copy(legacy->Properties().getProperties(), std::back_inserter(properties));
    return properties;
}

} // namespace

bool IsMarkupObject(Observable* object)
{
    const auto properties = PropertiesOf(object);
    return std::ranges::find(properties, u"Markup", &QMXProperty::category) != properties.end()
           || std::ranges::count_if(properties, IsMarkupProperty) >= kFieldsOfAMarkup;
}

} // namespace vexal
