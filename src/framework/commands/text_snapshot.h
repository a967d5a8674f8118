#pragma once

#include "interfaces/text.h"

#include <optional>

namespace vexal {

/// The phrases and the box of a text, or of a callout's text. One old value of a property cannot bring back phrases
/// that differed in it, nor the box that a refit replaced.
class TextSnapshot
{
public:
    /// None for a markup without a text, and during an edit, when format changes do not reach the phrases.
    static std::optional<TextSnapshot> Of(IDrawObject2D& markup);

    void RestorePhrases(IDrawObject2D& markup) const;
    void RestoreBox(IDrawObject2D& markup) const;

private:
    String phrases_;
    double x_ = 0;
    double y_ = 0;
    double width_ = 0;
    double height_ = 0;
};

} // namespace vexal
