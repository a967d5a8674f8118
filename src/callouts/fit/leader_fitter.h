#pragma once

#include "interfaces/leader_snapper.h"
#include "interfaces/shape.h"
#include "platform/geometry/point.h"

#include <optional>
#include <span>
#include <vector>

namespace vexal {

class Editor;
class VexalOverlay;

/// A leader runs from its start on the body, over a knee level with that, to its tip, the last of its points. Points
/// that a leader has between its knee and its tip are its own, and no fit moves them.
struct LeaderPath
{
    Point start;
    Point knee;
    Point tip;
    std::vector<Point> between{};

    /// None for fewer than three points.
    static std::optional<LeaderPath> Of(std::span<const Point> points);
    std::vector<Point> Points() const;

    /// This path with the x of the knee that the leader had, if that lay on the same side of its start.
    LeaderPath KeepingKnee(Point oldStart, Point oldKnee) const;
    /// This leader with the start and tip of `fit`, the knee of `fit` by the rule of `KeepingKnee`, and its own points
    /// between.
    LeaderPath Refitted(const LeaderPath& fit) const;
};

/// The main leader, if there is one, and then the additional ones.
std::vector<ComPtr<ICurve2D2>> LeadersOf(IShape2D& callout);

/// Empty for a leader that is no polyline, as a file may have it.
std::vector<Point> LeaderPointsOf(ICurve2D2& leader);

/// The overlay on which the callout is drawn; null when there is none.
VexalOverlay* OverlayOf(IShape2D& callout, Editor* editor);

/// Lays leaders between a body and a target, as those two are drawn now. A fit that cannot be made answers none.
class LeaderFitter
{
public:
    /// Either curve may be null.
    LeaderFitter(ICurve2D2* body, ICurve2D2* target, VexalOverlay* overlay);

    /// To the scallop of the target that faces the body.
    std::optional<LeaderPath> ToTarget() const;
    /// From the side of the body that is nearer to `tip`.
    std::optional<LeaderPath> ToPoint(Point tip) const;
    /// From the right side when `tip` lies right of the body's centre, and else from the left.
    std::optional<LeaderPath> FromSideOf(Point tip) const;
    /// Whether the two points lie on opposite sides of the body's centre.
    bool Separates(Point a, Point b) const;

    std::optional<Point> NearestOnTarget(Point to) const;
    /// Whether the curves are drawn where the fits can see them.
    bool HasOverlay() const { return overlay_ != nullptr; }

private:
    /// Left start and knee, right start and knee, and the body's centre.
    std::vector<Point> Sides() const;
    template <class Fit>
    std::vector<Point> Ask(Fit fit) const;

    ComPtr<ILeaderSnapper2> snapper_;
    ComPtr<ICurve2D2> body_;
    ComPtr<ICurve2D2> target_;
    VexalOverlay* overlay_;
};

} // namespace vexal
