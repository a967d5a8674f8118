#pragma once

#include "framework/box.h"
#include "interfaces/text.h"

#include <optional>
#include <vector>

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
    /// Gives a callout the body and leaders that it had, which a refit to its text replaces.
    void RestoreCalloutShape(IDrawObject2D& markup) const;

private:
    /// The parts are found anew each time, since a delete and its undo make them anew.
    struct CalloutShape
    {
        PivotedBox body;
        std::vector<std::vector<Point>> leaders; ///< the main leader first
    };

    std::optional<String> phrases_;
    double x_ = 0;
    double y_ = 0;
    double width_ = 0;
    double height_ = 0;
    std::optional<CalloutShape> callout_;
};

} // namespace vexal
