#pragma once

#include "framework/format/format_properties.h"

#include <span>

namespace vexal {

// Some format properties mean nothing while another switches their subject off, and are then not offered.

/// The properties that a shape without a border has no use for.
inline constexpr FormatPropertyType kBorderProperties[] = {FormatProperty_LineColor, FormatProperty_LineWeight,
                                                           FormatProperty_LinePattern};

/// Enables or disables what depends on `changed`: `borderProperties` on NoBorder, and NoTransparency on NoFill
/// and on an enabled FillColor.
void FollowFormatChange(FormatProperties& format, FormatProperty& changed,
                        std::span<const FormatPropertyType> borderProperties = kBorderProperties);

/// Offers NoTransparency when `changed` is an enabled FillColor.
void FollowFillColour(FormatProperties& format, FormatProperty& changed);

/// Gives a set from an old file, which did not keep these dependencies, the flags that its switches call for.
void RestoreFormatDependencies(FormatProperties& format);

/// In old documents a callout's body had a weight of its own and no pattern; now it has the callout's weight and is
/// solid.
void UpgradeOldCalloutBody(FormatProperties& format);

} // namespace vexal
