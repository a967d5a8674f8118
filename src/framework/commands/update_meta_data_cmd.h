#pragma once

#include "framework/commands/command_impl.h"
#include "interfaces/dimension.h"

namespace vexal {

/// Changes one field of a markup's record.
class CUpdateMetaDataCmd : public GeomCommandImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::UpdateMetaDataCmd;

    CUpdateMetaDataCmd() : GeomCommandImpl(Cmd_Param_Page) {}

private:
    bool ReadParams(const Params& params) override;
    bool Apply(const CommandContext& context) override;
    void Revert(const CommandContext& context) override;
    bool Reapply(const CommandContext& context) override;

    /// Writes a field and notes for Undo what it held.
    void Change(IMarkupRecord& record, RecordField field, StringView text);
    void UpdateRecordLabel(IMarkupRecord& record, IDrawObject2D* model);
    void Redraw(const CommandContext& context) const;
    void NoteWhoseWords(const CommandContext& context, IMarkupRecord& record, bool labelChanged);
    void GiveTheOwnersBack(const CommandContext& context) const;

    String field_;
    String value_;
    bool isReadoutName_ = false;
    /// Of a measurement, before the last Execute or Redo.
    std::optional<TextOwners> ownersBefore_;
    std::vector<std::pair<RecordField, String>> before_;
};

/// Null when the command cannot be made.
ComPtr<IDataChangeCommand> MakeMetaDataCmd(MarkupId id, StringView page, StringView field, StringView value);

/// `text` on one line and without trailing white space, as a label has it.
String AsLabelText(StringView text);

/// False once the record has a label of its own.
bool LabelFollowsName(IMarkupRecord& record);

} // namespace vexal
