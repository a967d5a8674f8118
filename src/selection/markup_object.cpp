/*
 * Decides from its properties whether an object of the viewer is a markup. The properties are
 * first gathered into one list, by a route that depends on the kind of object, and then judged:
 * one in the category "Markup" is enough, and otherwise enough of the usual record fields must be
 * present. A null object or one of another kind yields no properties and so is no markup.
 */
#include "selection/markup_object.h"

#include <map>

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
    // Name and category must both match: "Status" in a category of its own does not count, nor
    // does "_view" outside "hidden".
    const std::pair<StringView, StringView> field{property.name, property.category};
    return std::ranges::find(kRecordFields, field) != std::end(kRecordFields);
}

/// Copies of the properties of one object, in the order handed over, with an index by category and name.
class PropertiesCollector
{
public:
    void Add(const QMXProperty& property)
    {
        properties_.push_back(property);
        index_[property.category][property.name] = properties_.size() - 1;
    }

    const std::vector<QMXProperty>& Properties() const { return properties_; }

private:
    std::vector<QMXProperty> properties_;
    std::map<String, std::map<String, std::size_t>> index_;
};

void AddAll(const std::vector<QMXProperty>& properties, PropertiesCollector& collector)
{
    for (const QMXProperty& property : properties)
        collector.Add(property);
}

/// A stored instance's definition and its own container each count: a field that both hold counts twice.
void GatherProperties(Observable* object, PropertiesCollector& collector)
{
    if (auto* element = dynamic_cast<ObservableContentElement*>(object))
        return AddAll(element->Properties().getProperties(), collector);
    // An instance has no list of its own here; the element that it shows is examined in its place.
    if (auto* instance = dynamic_cast<ObservableInstance*>(object))
        return GatherProperties(instance->Element(), collector);
    // Unlike the branches above, this one does not return, so an object that is also a legacy
    // instance adds its own container below.
    if (auto* stored = dynamic_cast<ObservableLegacyStoredInstance*>(object)) {
        // The collector stores copies, so nothing in it depends on this container, which is gone
        // at the end of the block.
        QMXPropertyPtrContainer defined;
        stored->getInstanceProperties(defined);
        for (const QMXProperty* property : defined.Pointers())
            collector.Add(*property);
    }
    if (auto* legacy = dynamic_cast<ObservableLegacyInstance*>(object))
        AddAll(legacy->Properties().getProperties(), collector);
}

} // namespace

bool IsMarkupObject(Observable* object)
{
    PropertiesCollector collector;
    GatherProperties(object, collector);
    const auto& properties = collector.Properties();
    // Matches are counted, not distinct names. A stored instance with Status, Author and Created
    // in both its definition and its container reaches 6 and passes, while the same three fields
    // held once give 3 and fail.
    return std::ranges::find(properties, u"Markup", &QMXProperty::category) != properties.end()
           || std::ranges::count_if(properties, IsMarkupProperty) >= kFieldsOfAMarkup;
}

} // namespace vexal
