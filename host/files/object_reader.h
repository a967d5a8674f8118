#pragma once

#include "host/files/xml_reader.h"
#include "host/viewer/workspace.h"
#include "interfaces/persistable.h"

namespace vexal::host {

/// Makes one of the library's objects from an element, by its "Guid", for the current sheet.
class ObjectReader : public ElementReader
{
public:
    /// Whether a model is tied to the record that it names, or is only read to be copied.
    enum class Identity
    {
        Keep,
        Drop,
    };

    ObjectReader(Workspace& workspace, const XmlTag& tag, Identity identity, IPersistable2* parent = nullptr);
    /// Closes a model that was not read to its end.
    ~ObjectReader() override;

    std::unique_ptr<ElementReader> Child(const XmlTag& tag) override;
    void End() override;

protected:
    /// The object, which must be a model.
    ComPtr<IDrawObject2D3> Model() const;

    Workspace& workspace_;

private:
    void Give(const String& name, const String& value);

    ComPtr<IPersistable2> object_;
    IPersistable2* parent_;
    String element_;
    Identity identity_;
    bool isComplete_ = false;
};

} // namespace vexal::host
