#pragma once

#include "interfaces/dimension.h"
#include "platform/viewer/record.h"

#include <functional>

namespace vexal {

/// The resource string that an angle's readout name begins with.
constexpr int kAngleNameString = 526;

/// Names a measurement's record with the resource string `prefix` and its readout, and labels it so too unless the
/// reviewer has given it a label of its own.
void NameAfterReadout(IMarkupRecord& record, int prefix, StringView readout);

/// Keeps a measurement's readout name up to date with what its view draws. The view owns the Name, and the Label while
/// that follows the name, where it wrote the text itself; any other text is the reviewer's and stays, however much it
/// looks like a readout. None and the bare prefix are always the view's to fill. A label of the view's that follows
/// the name shows the name, also one that the reviewer gave.
class ReadoutNaming
{
public:
    /// Whether `text`, which follows the prefix, reads as a readout of the measurement in any unit and at any zoom.
    using ReadsAsReadout = std::function<bool(StringView text)>;

    /// `prefix` is the resource string that the names begin with.
    ReadoutNaming(TextOwners owners, int prefix, ReadsAsReadout readsAsReadout);
    TextOwners Owners() const { return owners_; }

    /// Whether the record holds a name of the view's own, or a label that follows it, that `readout` has outdated.
    /// A text that nobody has judged yet, as after a load, is the view's when it is the prefix and a readout.
    bool Outdates(IMarkupRecord& record, StringView readout);
    /// Brings the view's own name and label up to `readout`.
    void Renew(IMarkupRecord& record, StringView readout);

private:
    struct Owned
    {
        String wanted;      ///< the name that the readout gives
        String labelText{}; ///< the name that the record will have, which a label that follows it shows
        bool name = false;
        bool label = false;
    };
    Owned OwnedNames(IMarkupRecord& record, StringView readout);
    /// Whether the view may rewrite `text`, after judging it once if nobody has.
    bool IsOwn(TextOwner& owner, StringView text, StringView wanted) const;

    TextOwners owners_;
    String start_;
    ReadsAsReadout readsAsReadout_;
};

} // namespace vexal
