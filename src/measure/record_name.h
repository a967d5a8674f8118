#pragma once

#include "framework/model/pass_through_attributes.h"
#include "platform/viewer/record.h"

#include <functional>
#include <vector>

namespace vexal {

/// The resource string that an angle's readout name begins with.
constexpr int kAngleNameString = 526;

/// What a measurement model keeps for its views: the names that they have written into its record, one a line. A copy
/// and the undo of a delete bring them along, as an attribute of the library's own that no file holds.
class WrittenReadoutNames
{
public:
    HRESULT Get(BSTR* names) const;
    HRESULT Put(BSTR names);
    HRESULT Forget(BSTR name, VARIANT_BOOL* wasWritten);
    HRESULT Note(BSTR name);
    /// Adds it to the attributes that a copy is given.
    void KeepFor(PassThroughAttributes& attributes) const;
    /// Takes it from the attributes that a copy was given; false for any other attribute.
    bool Read(StringView name, StringView value);

private:
    String names_;
};

/// Names a measurement's record with the resource string `prefix` and its readout, and labels it so too unless the
/// reviewer has given it a label of its own.
void NameAfterReadout(IMarkupRecord& record, int prefix, StringView readout);

/// Keeps a measurement's readout name up to date with what its view draws. The view tells the names that are its own
/// by what it has written, its prefix and a readout that it gave, which an undo may bring back; any other text is the
/// reviewer's and stays, however much it looks like a readout.
class ReadoutNaming
{
public:
    /// Whether a readout of the same measurement in another unit than the one drawn is `text`.
    using ReadsInAnotherUnit = std::function<bool(StringView text)>;

    /// `written` holds, one a line, the names that the views have written, or found already written.
    explicit ReadoutNaming(StringView written);
    String Written() const;

    /// Counts `name` no more among the view's own, as when the reviewer gives it; false when it was not.
    bool Forget(StringView name);
    /// Counts `name` among the view's own, as an undo of the reviewer's naming does again.
    void Note(const String& name);

    /// Whether the record holds a name of the view's own, or a label that follows it, that `readout` has outdated.
    /// None and the bare prefix are always its own; at the first look before any view has written a name, as after a
    /// load, so is the prefix with a readout that the view gives for the measurement in some unit.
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

    std::vector<String> written_;
    /// Whether the names that the record had when nothing was written yet have been judged.
    bool judged_ = false;
};

} // namespace vexal
