#pragma once

#include "platform/toolkit/properties.h"

namespace vexal {

/// The objects of the document as the viewer's lists and trees show them.
namespace ObjectFramework {

class Observable
{
public:
    virtual ~Observable() = default;
};

class ObservableContentElement : public Observable
{
public:
    virtual const QMXToolkit::QMXPropertyContainer& Properties() = 0;
};

/// One occurrence of a content element.
class ObservableInstance : public Observable
{
public:
    virtual ObservableContentElement* Element() = 0;
};

/// An object with properties of its own, as a markup's record is.
class ObservableLegacyInstance : public Observable
{
public:
    /// For a markup, its instance id.
    virtual StringView Identifier() = 0;
    virtual QMXToolkit::QMXPropertyContainer& Properties() = 0;
};

/// Properties that belong to someone else, listed once for each name in a category. It owns none of them.
class QMXPropertyPtrContainer : public QMXToolkit::QMXPropertyContainer
{
public:
    QMXPropertyPtrContainer() : QMXPropertyContainer(String()) {}

    /// Skips null, and a name that the category holds already.
    void addProperty(const QMXToolkit::QMXProperty* property)
    {
        if (property && Index(*property))
            pointers_.push_back(property);
    }
    using QMXPropertyContainer::addProperty;

    /// In the order added.
    const std::vector<const QMXToolkit::QMXProperty*>& Pointers() const { return pointers_; }

private:
    std::vector<const QMXToolkit::QMXProperty*> pointers_;
};

class ObservableLegacyStoredInstance : public ObservableLegacyInstance
{
public:
    /// Hands `into` the further properties that its definition gives it; they live until the next call or until
    /// the instance goes.
    virtual void getInstanceProperties(QMXPropertyPtrContainer& into) = 0;
};

} // namespace ObjectFramework

} // namespace vexal
