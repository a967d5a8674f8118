#pragma once

#include "interfaces/text.h"

#include <optional>

namespace vexal {

/// The phrases and the box of a text, or of a callout's text. One old value of a property cannot bring back phrases
/// that differed in it, nor the box that a refit replaced.
class TextSnapshot
{
public:
    /// None for a markup without a text.
    static std::optional<TextSnapshot> Of(IDrawObject2D& markup);

    /// Then it holds the box alone: the phrases are the edit's affair.
    bool WasTakenInEdit() const { return !phrases_; }

    void RestorePhrases(IDrawObject2D& markup) const;
    void RestoreBox(IDrawObject2D& markup) const;

private:
    std::optional<String> phrases_;
    double x_ = 0;
    double y_ = 0;
    double width_ = 0;
    double height_ = 0;
};

} // namespace vexal
