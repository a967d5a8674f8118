#pragma once

#include "framework/commands/command_impl.h"
#include "framework/commands/text_snapshot.h"
#include "framework/format/format_properties.h"
#include "interfaces/dimension.h"

namespace vexal {

/// Removes any markup. Undo makes it anew from its clone command, in its old places and with its old record data.
class CDeleteDrawObjectCmd : public GeomCommandImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::DeleteDrawObjectCmd;

    CDeleteDrawObjectCmd() : GeomCommandImpl(Cmd_Param_Page) {}

    /// Once executed, the page that the markup was found on, also when no page was given.
    HRESULT get_AffectedPages(VARIANT* pages) override;

private:
    bool ReadParams(const Params& params) override;
    bool Apply(const CommandContext& context) override;
    void Revert(const CommandContext& context) override;

    bool PrepareUndo(const CommandContext& context, IDrawObject2D& model);
    void TakeRecord(const CommandContext& context, IMarkupRecord& record);
    void NoteEmptiedSection(const CommandContext& context);
    void RestoreWhatTheCloneLacks(const CommandContext& context, IDrawObject2D3& model) const;
    bool ReopenSection(const CommandContext& context);
    void GiveRecordBack(const CommandContext& context);

    /// Made by the first Execute: every Redo finds the markup as that did.
    ComPtr<IDataChangeCommand> recreation_;
    std::unique_ptr<RecordHandle> recordData_;
    /// A clone command carries only the properties of known kinds, and not their names.
    std::unique_ptr<ObjectFormatProperties> format_;
    /// Creating a text joins phrases of one format and widens a box too small for a line, and any new markup is
    /// unlocked.
    std::optional<TextSnapshot> text_;
    std::optional<int> lock_; ///< of a markup that has one to give back
    /// Who wrote the record texts of the markup, or of a callout's parts, where they are measurements: by id, as the
    /// last Execute found them. A clone command judges them anew, as a paste must.
    std::vector<std::pair<MarkupId, TextOwners>> textOwners_;
    bool emptiedSection_ = false;
};

/// The command that removes a drag clone; null when it cannot be made.
ComPtr<IDataChangeCommand> MakeDeleteCloneCmd(MarkupId cloneId);

} // namespace vexal
