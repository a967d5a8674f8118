#include "callouts/shape_kind.h"

#include "interfaces/tag.h"

#include <algorithm>

namespace vexal {
namespace {

constexpr StringView kNames[] = {
    u"Rectangle Callout",           u"Circle Callout",           u"Triangle Callout",
    u"Rectangle Callout Cloud",     u"Circle Callout Cloud",     u"Triangle Callout Cloud",
    u"Rectangle Callout Polycloud", u"Circle Callout Polycloud", u"Triangle Callout Polycloud",
};
constexpr int kBodies = 3;
constexpr int kFirstLabelPrefix = 2358;

} // namespace

ShapeKind KindOf(IShape2D& callout)
{
    const auto tag = GetObject<ITag>(callout, &IShape2D::get_Tag);
    const auto target = GetObject<ICurve2D2>(callout, &IShape2D::get_Target);
    const int body = !tag ? 0 : GetValue(*tag, &ITag::get_Type) == TagType_Circle ? 1 : 2;
    const int cloud = !target ? 0 : Query<IRectangle2D>(target) ? 1 : 2;
    return static_cast<ShapeKind>(body + kBodies * cloud);
}

StringView NameOfKind(ShapeKind kind)
{
    return kind >= 0 && kind < std::ssize(kNames) ? kNames[kind] : StringView();
}

std::optional<int> CalloutLabelPrefix(StringView markupType)
{
    const auto* name = std::ranges::find(kNames, markupType);
    if (name == std::end(kNames))
        return std::nullopt;
    return kFirstLabelPrefix + static_cast<int>(name - kNames);
}

} // namespace vexal
