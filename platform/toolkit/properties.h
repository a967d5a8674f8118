#pragma once

#include "platform/com/strings.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace vexal {

namespace QMXToolkit {

/// A named value of one of the document's objects.
struct QMXProperty
{
    String name{};
    String value{};
    String category{};
    String type{};
    String units{};
};

class QMXPropertyContainer
{
public:
    QMXPropertyContainer() = default;
    explicit QMXPropertyContainer(String identifier) : identifier_(std::move(identifier)) {}
    virtual ~QMXPropertyContainer() = default;
    QMXPropertyContainer(const QMXPropertyContainer&) = default;
    QMXPropertyContainer& operator=(const QMXPropertyContainer&) = default;
    QMXPropertyContainer(QMXPropertyContainer&&) = default;
    QMXPropertyContainer& operator=(QMXPropertyContainer&&) = default;

    virtual const String& getIdentifier() const { return identifier_; }

    /// In the order added.
    const std::vector<QMXProperty>& getProperties() const { return properties_; }
    void addProperty(QMXProperty property) { properties_.push_back(std::move(property)); }

    const QMXProperty* findProperty(StringView name, StringView category) const
    {
        const auto found = std::ranges::find_if(
            properties_, [&](const QMXProperty& known) { return known.name == name && known.category == category; });
        return found == properties_.end() ? nullptr : &*found;
    }

protected:
    /// Takes a name in a category once: false for one that it holds already.
    bool Index(const QMXProperty& property) { return indexed_.emplace(property.category, property.name).second; }

private:
    String identifier_;
    std::vector<QMXProperty> properties_;
    std::set<std::pair<String, String>> indexed_; ///< category and name
};

} // namespace QMXToolkit

} // namespace vexal
