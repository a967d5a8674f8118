#pragma once

#include "framework/model/persistable_impl.h"
#include "interfaces/classes.h"
#include "interfaces/custom_stamp.h"
#include "platform/com/com_object.h"
#include "platform/toolkit/properties.h"

#include <span>

namespace vexal {

using QMXToolkit::QMXProperty;

/// One object property of a stamp, on its way from or to a file.
class CObjectProperty : public IObjectProperty, public CPersistableImpl
{
public:
    using Interfaces = InterfaceList<IObjectProperty, IPersistable2>;
    static constexpr const ClassInfo& kClass = classes::ObjectProperty;

    HRESULT get_Name(BSTR* name) override { return ReturnText(property_.name, name); }
    HRESULT put_Name(BSTR name) override { return Store(TextOf(name), property_.name); }
    HRESULT get_Value(BSTR* value) override { return ReturnText(property_.value, value); }
    HRESULT put_Value(BSTR value) override { return Store(TextOf(value), property_.value); }
    HRESULT get_Type(BSTR* type) override { return ReturnText(property_.type, type); }
    HRESULT put_Type(BSTR type) override { return Store(TextOf(type), property_.type); }
    HRESULT get_Category(BSTR* category) override { return ReturnText(property_.category, category); }
    HRESULT put_Category(BSTR category) override { return Store(TextOf(category), property_.category); }
    HRESULT get_Units(BSTR* units) override { return ReturnText(property_.units, units); }
    HRESULT put_Units(BSTR units) override { return Store(TextOf(units), property_.units); }

    HRESULT InitAfterLoad(BSTR, VARIANT) override { return S_OK; }
    /// S_FALSE for an attribute that it does not know.
    HRESULT SetAttribute(BSTR name, BSTR value) override;
    HRESULT AddChild(BSTR, IUnknown*) override { return S_OK; }
    HRESULT Serialize(VARIANT serializer, unsigned flags) override;
    HRESULT SerializeAsType(BSTR, VARIANT, unsigned) override { return S_OK; }
    HRESULT GetMarkupVersion(BSTR*) override { return E_NOTIMPL; }

private:
    QMXProperty property_;
};

QMXProperty PropertyOf(IObjectProperty& object);

/// Properties as `CustomStampCmd_Param_ObjectProperties`, and back. An incomplete last property is left out, and a
/// value that is no array of strings gives none.
Variant PropertiesToParam(std::span<const QMXProperty> properties);
std::vector<QMXProperty> PropertiesFromParam(const VARIANT& param);

/// Adds `property` under its name or, where its category has that already, under the first free "name1", "name2", ...
void AddUnderFreeName(QMXToolkit::QMXPropertyContainer& container, QMXProperty property);

} // namespace vexal
