#pragma once

#include "platform/renderer/scene.h"

#include <memory>

namespace vexal::host {

/// Knows where the pickable segments of one scene lie. Whoever owns a scene keeps one of these beside it.
///
/// A change is only noted, and is worked in when the next question comes, so drawing stays cheap.
class SegmentIndex final : public SceneObserver
{
public:
    /// Observes `scene`, which must outlive the index.
    explicit SegmentIndex(VexalScene& scene);
    SegmentIndex(const SegmentIndex&) = delete;
    SegmentIndex& operator=(const SegmentIndex&) = delete;
    ~SegmentIndex();

    /// The segments whose box meets `area`, in no order.
    std::vector<const VexalSegment*> Near(const Extent& area);

private:
    struct Tree;

    void OnSegmentChanged(const VexalSegment& segment) override;
    void OnSegmentRemoved(const VexalSegment& segment) override;

    VexalScene& scene_;
    std::unique_ptr<Tree> tree_;
};

} // namespace vexal::host
