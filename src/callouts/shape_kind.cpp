/*
 * Sorts callouts into nine kinds by the interfaces of their parts, and tells whether a markup can
 * serve as a given part. A kind is a number made of a body and a cloud, and that number is also
 * the index into the table of names and the offset of a label prefix. Refusals are worded here
 * too, as fragments for a longer sentence.
 */
#include "callouts/shape_kind.h"

#include "interfaces/angle.h"
#include "interfaces/custom_stamp.h"
#include "interfaces/dimension.h"
#include "interfaces/ellipse.h"
#include "interfaces/polyline.h"
#include "interfaces/rectangle.h"
#include "interfaces/tag.h"
#include "interfaces/text.h"

#include <algorithm>

namespace vexal {
namespace {

// The body changes from entry to entry and the cloud from row to row, as `KindOf` counts them.
// Another order would change both the names and the label prefixes.
constexpr StringView kNames[] = {
    u"Rectangle Callout",           u"Circle Callout",           u"Triangle Callout",
    u"Rectangle Callout Cloud",     u"Circle Callout Cloud",     u"Triangle Callout Cloud",
    u"Rectangle Callout Polycloud", u"Circle Callout Polycloud", u"Triangle Callout Polycloud",
};
constexpr int kBodies = 3;

/// What a markup is, for a sentence; the more particular kinds come first, as a text is also a rectangle.
StringView KindWordOf(IUnknown& markup)
{
    if (Query<IShape2D>(&markup))
        return u"a callout";
    if (Query<IText2D>(&markup))
        return u"a text";
    if (Query<ITag>(&markup))
        return u"a tag";
    if (Query<IMeasureAngleData2D>(&markup))
        return u"an angle";
    // Asked before the polyline, as a measurement can be a polyline too.
    if (Query<IDimension2D>(&markup))
        return u"a measurement";
    if (Query<IPolyline2D>(&markup))
        return u"a polyline";
    if (Query<IEllipse2D>(&markup))
        return u"an ellipse";
    if (Query<ICustomStamp2>(&markup))
        return u"a stamp";
    if (Query<IRectangle2D>(&markup))
        return u"a rectangle";
    return u"a markup";
}

StringView NameOfRole(PartRole role)
{
    switch (role) {
    case PartRole::Body: return u"body";
    case PartRole::Target: return u"target";
    case PartRole::Leader: return u"leader";
    case PartRole::AdditionalLeader: return u"additional leader";
    case PartRole::Text: break;
    }
    return u"text";
}
constexpr int kFirstLabelPrefix = 2358;

} // namespace

ShapeKind KindOf(IShape2D& callout)
{
    const auto tag = GetObject<ITag>(callout, &IShape2D::get_Tag);
    const auto target = GetObject<ICurve2D2>(callout, &IShape2D::get_Target);
    // No tag counts as a rectangle, and a tag of any type but the circle as a triangle. A circle
    // tag with a target that is no rectangle gives 1 + 3 * 2 = 7, "Circle Callout Polycloud".
    const int body = !tag ? 0 : GetValue(*tag, &ITag::get_Type) == TagType_Circle ? 1 : 2;
    const int cloud = !target ? 0 : Query<IRectangle2D>(target) ? 1 : 2;
    return static_cast<ShapeKind>(body + kBodies * cloud);
}

bool FitsRole(ICurve2D2& part, PartRole role)
{
    const bool isPolyline = static_cast<bool>(Query<IPolyline2D>(&part));
    switch (role) {
    case PartRole::Body:
    case PartRole::Target:
    case PartRole::Leader:
        return isPolyline || Query<IRectangle2D>(&part) || Query<ITag>(&part); // a text is a rectangle
    case PartRole::AdditionalLeader: return isPolyline;
    case PartRole::Text: return static_cast<bool>(Query<IText2D>(&part));
    }
    return false;
}

// Empty when the markup fits. A plain rectangle offered as text gives "a rectangle, which a
// callout cannot take as its text".
String WhyUnfitForRole(IUnknown& markup, PartRole role)
{
    const auto curve = Query<ICurve2D2>(&markup);
    if (curve && FitsRole(*curve, role))
        return {};
    // Two roles stand for all five: target and leader take what a body takes, and an additional
    // leader must be a polyline, which a body may be as well.
    const bool fitsNone = !curve || (!FitsRole(*curve, PartRole::Body) && !FitsRole(*curve, PartRole::Text));
    String why(KindWordOf(markup));
    if (fitsNone)
        return why + u", which a callout cannot take as a part";
    return why.append(u", which a callout cannot take as its ").append(NameOfRole(role));
}

StringView NameOfKind(ShapeKind kind)
{
    // A number outside the table gives an empty name.
    return kind >= 0 && kind < std::ssize(kNames) ? kNames[kind] : StringView();
}

std::optional<int> CalloutLabelPrefix(StringView markupType)
{
    const auto* name = std::ranges::find(kNames, markupType);
    if (name == std::end(kNames))
        return std::nullopt;
    // The match is exact, and the index is added to the first prefix: "Circle Callout Polycloud"
    // at index 7 gives 2358 + 7 = 2365.
    return kFirstLabelPrefix + static_cast<int>(name - kNames);
}

} // namespace vexal
