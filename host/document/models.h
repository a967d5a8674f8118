#pragma once

#include "framework/format/format_properties.h"
#include "interfaces/control.h"
#include "interfaces/shape.h"
#include "interfaces/view.h"

namespace vexal::host {

// The library's interfaces read as plain values.

inline MarkupId IdOf(IUnknown& model)
{
    return GetValue(*Query<IIdMapItem>(&model), &IIdMapItem::get_Id);
}

inline ComPtr<IDrawObjectView2D> ViewOf(IDrawObject2D& model)
{
    return GetObject<IDrawObjectView2D>(model, &IDrawObject2D::get_View);
}

inline ComPtr<IDrawObjectControl2D3> ControlOf(IDrawObject2D& model)
{
    return GetObject<IDrawObjectControl2D3>(model, &IDrawObject2D::get_Control);
}

/// Null for a grip, and for a control that has been closed.
inline ComPtr<IDrawObject2D3> ModelOf(IDrawObjectControl2D& control)
{
    return GetObject<IDrawObject2D3>(control, &IDrawObjectControl2D::get_Parent);
}

/// A model that has no set yet reads as one with an empty set.
inline ObjectFormatProperties& FormatOf(IDrawObject2D& model)
{
    if (auto* format = PointerIn<ObjectFormatProperties>(GetValue(model, &IDrawObject2D::get_FormatProperties)))
        return *format;
    static std::unique_ptr<ObjectFormatProperties> none;
    none = CreateObjectFormatProperties();
    return *none;
}

/// The model, and for a callout all its parts.
inline std::vector<ComPtr<IDrawObject2D>> WithParts(IDrawObject2D& model)
{
    std::vector<ComPtr<IDrawObject2D>> all{&model};
    if (const auto callout = Query<IShape2D2>(&model)) {
        for (const auto getter : {&IShape2D::get_Tag, &IShape2D::get_Target, &IShape2D::get_Leader})
            all.push_back(GetObject<IDrawObject2D>(*callout, getter));
        all.push_back(GetObject<IDrawObject2D>(*callout, &IShape2D::get_Text));
        ComPtr<ICurve2D2> leader;
        for (int i = 0; Succeeded(callout->GetLeaderAt(i, leader.Out())); ++i)
            all.emplace_back(leader);
        std::erase_if(all, [](const auto& part) { return !part; });
    }
    return all;
}

} // namespace vexal::host
