#pragma once

#include "framework/format/format_properties.h"
#include "interfaces/control.h"
#include "interfaces/dimension.h"
#include "interfaces/shape.h"
#include "interfaces/view.h"
#include "platform/geometry/point.h"

#include <span>
#include <vector>

namespace vexal {

// A model's interface read as plain values.

/// 0 for an object that has none.
MarkupId IdOf(IUnknown* model);
ComPtr<IDrawObjectView2D> ViewOf(IDrawObject2D& model);
/// Takes the model's drawing off the page and answers its view, which draws next at the same place in the order.
ComPtr<IDrawObjectView2D> HideInPlace(IDrawObject2D& model);
ComPtr<IDrawObjectControl2D> ControlOf(IDrawObject2D& model);
ObjectFormatProperties& FormatOf(IDrawObject2D& model);
bool IsMarkup(IDrawObject2D& model);
/// Empty when it has none.
String MarkupTypeOf(IDrawObject2D& model);
/// The descriptor of the view's page; empty for a drag clone.
String PageOf(IDrawObject2D& model);
/// What the model's `ChooseLabel` gives; empty when it has none for that type.
String DefaultLabelOf(IDrawObject2D3& model, StringView page, StringView markupType);
double AngleOf(IDrawObject2D& model);
Point CentreOf(ICurve2D2& model);

/// The callout that `model` is a part of, or null.
ComPtr<IShape2D> CalloutOf(IDrawObject2D& model);
/// Who wrote a measurement's record name and label; none for a model of another kind.
std::optional<TextOwners> TextOwnersOf(IDrawObject2D& model);
void GiveTextOwners(IDrawObject2D& model, TextOwners owners);
/// Those that the callout has of its body, target, leader and text, in that order.
std::vector<ComPtr<ICurve2D2>> MainPartsOf(IShape2D& callout);
std::vector<ComPtr<ICurve2D2>> AdditionalLeadersOf(IShape2D& callout);
/// The main parts, then the additional leaders.
std::vector<ComPtr<ICurve2D2>> PartsOf(IShape2D& callout);

/// The whole body of a getter of two coordinates.
HRESULT ReturnPoint(Point point, double* x, double* y);
/// The whole body of a `BoundingBox`: makes `bounds`, an `IBounds2D`, the box around `points`.
HRESULT ReturnBounds(std::span<const Point> points, IUnknown* bounds);

} // namespace vexal
