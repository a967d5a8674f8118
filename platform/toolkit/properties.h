#pragma once

#include "platform/com/strings.h"

#include <algorithm>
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
    /// In the order added.
    const std::vector<QMXProperty>& getProperties() const { return properties_; }
    void addProperty(QMXProperty property) { properties_.push_back(std::move(property)); }

    const QMXProperty* findProperty(StringView name, StringView category) const
    {
        const auto found = std::ranges::find_if(
            properties_, [&](const QMXProperty& known) { return known.name == name && known.category == category; });
        return found == properties_.end() ? nullptr : &*found;
    }

private:
    std::vector<QMXProperty> properties_;
};

} // namespace QMXToolkit

} // namespace vexal
