#pragma once

#include "platform/renderer/overlay.h"

namespace vexal {

enum class GripStyle
{
    Normal = 0,
    Rotation = 1,
    Enlarged = 4,
    Locked = 8,
};

enum class SnapMarkerStyle
{
    Point = 0,
    EndPoint = 1,
    Geometry = 2,
    OtherSnap = 3,
    Locked = 8,
};

/// The overlay of the user interface as the selection set and the grips see it.
struct IVexalOverlayCOM3 : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{5C1D7B52-6E0A-4F43-9B6D-2E8A41C7F903}");

    /// Removes every item and marker, and changes the item key.
    virtual void ClearItems() = 0;
    virtual void AddSnapMarker(Point at, SnapMarkerStyle style) = 0;
    /// Page inches a pixel.
    virtual double GetPixelSize() = 0;
};

/// The same overlay as controls draw on it. An item is a group of drawables that is picked and removed as one.
struct IGeomEditor : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{9CD2D306-63E0-4353-9690-DBDA31F24898}");

    using Item = VexalSegment*;

    /// Items made under another key are gone, and must not be named again.
    virtual int GetItemKey() = 0;
    virtual Item BeginItem() = 0;
    virtual void EndItem() = 0;
    virtual void RemoveItem(Item item) = 0;
    /// What a pick of the item answers. The item holds a reference until it goes.
    virtual void SetItemTag(Item item, IUnknown* tag) = 0;

    virtual void SetColor(Colour colour) = 0;
    /// A line pattern, numbered as for `VexalOverlay::SetLinePatternType`.
    virtual void SetLineStyle(int style) = 0;
    /// The pixels of one repeat of that pattern.
    virtual void SetDashLength(int pixels) = 0;
    /// Turns what follows in this item counter-clockwise about a page point.
    virtual void SetRotation(double degrees, Point centre) = 0;
    virtual void AddLine(DevicePoint from, DevicePoint to) = 0;
    /// A line between two points in page inches.
    virtual void AddPageLine(Point from, Point to) = 0;
    /// An outline between two corners in page inches.
    virtual void AddRectangle(Point corner, Point opposite) = 0;
    virtual void AddGripMarker(DevicePoint at, GripStyle style) = 0;
    /// A snap marker that belongs to no item.
    virtual void DrawMarker(Point at, SnapMarkerStyle style) = 0;

    virtual DevicePoint PageToDevice(Point point) = 0;
    /// Page inches a pixel.
    virtual double GetPixelSize() = 0;
};

struct IGeomEditorEx : Extends<IGeomEditor>
{
    static constexpr IID kIid = Guid(u"{19917C53-4566-4A82-A844-F6843C614EF0}");
};

} // namespace vexal
