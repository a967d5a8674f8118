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

class ObservableLegacyStoredInstance : public ObservableLegacyInstance
{
public:
    /// The further properties that its definition gives it.
    virtual QMXToolkit::QMXPropertyContainer getInstanceProperties() = 0;
};

} // namespace ObjectFramework

} // namespace vexal
