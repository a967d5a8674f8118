#pragma once

#include "platform/geometry/transform.h"
#include "platform/renderer/colour.h"
#include "platform/system/fonts.h"

#include <memory>

namespace vexal {

/// The highlight that a run of drawables of one colour shares. It lives as long as their segment.
class QMX_HT_Rendition
{
public:
    /// While on, the drawables show in `colour` instead of their own.
    void setHighlightColor(Colour colour, bool on) { highlight_ = on ? std::optional(colour) : std::nullopt; }
    const std::optional<Colour>& Highlight() const { return highlight_; }

private:
    std::optional<Colour> highlight_;
};

enum LinePattern : int
{
    LinePattern_Solid = 1,
    LinePattern_Dashed = 2,
    LinePattern_Dotted = 3,
    LinePattern_DashDot = 4,
};

enum ArrowStyle : int
{
    Arrow_None = 0,
    Arrow_Open = 1,
    Arrow_Round = 4,
    Arrow_Square = 5,
    Arrow_Filled = 6,
    Arrow_Closed = 7,
};

/// All that a drawable takes from the state of its overlay.
struct Pen
{
    Transform toPage;
    Colour colour;
    Colour fill;
    double weight = 0;       ///< inches; 0 is a hairline
    double patternScale = 0; ///< scene units for one repeat of the pattern
    int pattern = LinePattern_Solid;
    int startArrow = Arrow_None;
    int endArrow = Arrow_None;
    bool isOfSymbol = false;
    std::shared_ptr<const Font> font;
    QMX_HT_Rendition* rendition = nullptr;
};

} // namespace vexal
