#pragma once

#include "framework/model/pass_through_attributes.h"
#include "platform/viewer/record.h"

#include <functional>
#include <optional>

namespace vexal {

/// The resource string that an angle's readout name begins with.
constexpr int kAngleNameString = 526;

/// What a measurement model keeps for its views: the name that the last of them wrote into its record. A copy and the
/// undo of a delete bring it along, as an attribute of the library's own that no file holds.
class WrittenReadoutName
{
public:
    HRESULT Get(BSTR* name) const;
    HRESULT Put(BSTR name);
    /// Adds it to the attributes that a copy is given.
    void KeepFor(PassThroughAttributes& attributes) const;
    /// Takes it from the attributes that a copy was given; false for any other attribute.
    bool Read(StringView name, StringView value);

private:
    String name_;
};

/// Names a measurement's record with the resource string `prefix` and its readout, and labels it so too unless the
/// reviewer has given it a label of its own.
void NameAfterReadout(IMarkupRecord& record, int prefix, StringView readout);

/// Keeps a measurement's readout name up to date with what its view draws. The view tells the names that are its own
/// by what it last wrote, its prefix and the readout that it gave; any other text is the reviewer's and stays, however
/// much it looks like a readout.
class ReadoutNaming
{
public:
    /// Whether a readout of the same measurement in another unit than the one drawn is `text`.
    using ReadsInAnotherUnit = std::function<bool(StringView text)>;

    /// `written` is what the view last wrote, or found already written; none before the first.
    explicit ReadoutNaming(std::optional<String> written) : written_(std::move(written)) {}
    const std::optional<String>& Written() const { return written_; }

    /// Whether the record holds a name of the view's own, or a label that follows it, that `readout` has outdated.
    /// A view that has written nothing yet, as after a load or a copy, also owns the bare prefix and a name made of
    /// it and a readout that it gives for the measurement in some unit.
    bool Outdates(IMarkupRecord& record, int prefix, StringView readout, const ReadsInAnotherUnit& isOtherUnit);

    /// Brings the view's own name and label up to `readout`.
    void Renew(IMarkupRecord& record, int prefix, StringView readout, const ReadsInAnotherUnit& isOtherUnit);

private:
    struct Owned
    {
        String wanted;
        bool name = false;
        bool label = false;
    };
    Owned OwnedNames(IMarkupRecord& record, int prefix, StringView readout, const ReadsInAnotherUnit& isOtherUnit);

    std::optional<String> written_;
};

} // namespace vexal
