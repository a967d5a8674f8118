#include "selection/markup_object.h"

#include <gtest/gtest.h>

namespace vexal {
namespace {

using QMXToolkit::QMXProperty;

/// A record whose definition hands over pointers, null among them, and whose own container holds more.
class StoredInstance : public ObjectFramework::ObservableLegacyStoredInstance
{
public:
    std::vector<QMXProperty> defined;
    bool handsNull = false;
    QMXToolkit::QMXPropertyContainer own;

    StringView Identifier() override { return u"m1:A1"; }
    QMXToolkit::QMXPropertyContainer& Properties() override { return own; }
    void getInstanceProperties(ObjectFramework::QMXPropertyPtrContainer& into) override
    {
        if (handsNull)
            into.addProperty(static_cast<const QMXProperty*>(nullptr));
        for (const QMXProperty& property : defined)
            into.addProperty(&property);
    }
};

QMXProperty Field(StringView name)
{
    return {.name = String(name)};
}

/// Five record fields make a markup, four do not. A field that both sources hold counts twice; one that the
/// definition repeats counts once, as its index takes it once; a null one is skipped.
TEST(MarkupObject, CountsTheFieldsOfDefinitionAndOwnContainer)
{
    StoredInstance record;
    record.defined = {Field(u"Status"), Field(u"Author"), Field(u"Created")};
    record.own.addProperty(Field(u"Label"));
    EXPECT_FALSE(IsMarkupObject(&record));
    record.own.addProperty(Field(u"Status"));
    EXPECT_TRUE(IsMarkupObject(&record));

    record.own = QMXToolkit::QMXPropertyContainer();
    record.own.addProperty(Field(u"Label"));
    record.defined.push_back(Field(u"Author"));
    record.handsNull = true;
    EXPECT_FALSE(IsMarkupObject(&record));

    record.defined.push_back({.name = u"_view", .category = u"hidden"});
    EXPECT_TRUE(IsMarkupObject(&record));
    EXPECT_FALSE(IsMarkupObject(nullptr));
}

} // namespace
} // namespace vexal
