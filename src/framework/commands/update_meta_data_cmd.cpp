#include "framework/commands/update_meta_data_cmd.h"

#include "framework/model/model_access.h"
#include "interfaces/dimension.h"

#include <algorithm>

namespace vexal {
namespace {

/// The fields that take the value as it is.
constexpr std::pair<StringView, RecordField> kPlainFields[] = {
    {u"Author", RecordField::Author}, {u"Name", RecordField::Name},        {u"Notes", RecordField::Notes},
    {u"Status", RecordField::Status}, {u"_Version", RecordField::Version}, {u"_view", RecordField::View},
};

/// The fields that the command knows, in the order of their names; it changes nothing for any other name.
constexpr StringView kFields[] = {u"Author", u"Label",  u"Modified", u"Name",
                                  u"Notes",  u"Status", u"_Version", u"_view"};

bool IsAField(StringView name)
{
    return std::ranges::find(kFields, name) != std::end(kFields);
}

/// "one of A, B and C", for the cause of a refusal.
String OneOfTheFields()
{
    String words = u"one of ";
    for (std::size_t at = 0; at < std::size(kFields); ++at)
        words.append(at == 0 ? u"" : at + 1 == std::size(kFields) ? u" and " : u", ").append(kFields[at]);
    return words;
}

/// Whether `label` starts with the first word of `defaultLabel`, and so is a default label already.
bool IsOfTheSameSeries(StringView label, StringView defaultLabel)
{
    const std::size_t blank = defaultLabel.find(u' ');
    return blank != StringView::npos && label.starts_with(defaultLabel.substr(0, blank));
}

void NotifyChange(const CommandContext& context)
{
    if (const auto viewer = Query<IUpdateSuppression>(context.Get())) {
        viewer->SetModified(VARIANT_TRUE);
        viewer->NotifyModified();
    }
}

} // namespace

bool CUpdateMetaDataCmd::ReadParams(const Params& params)
{
    isReadoutName_ = params.Flag(UpdateMetaDataCmd_Param_IsReadoutName) == VARIANT_TRUE;
    if (!ReadNamedAddress(params) || !params.Require(UpdateMetaDataCmd_Param_Field, field_))
        return false;
    if (!IsAField(field_))
        return Refuse(CommandCause_UnfitValue, UpdateMetaDataCmd_Param_Field, OneOfTheFields());
    return field_ == u"Modified" || params.Require(UpdateMetaDataCmd_Param_Value, value_);
}

bool CUpdateMetaDataCmd::Apply(const CommandContext& context)
{
    const auto record = FindAddressedRecord(context);
    if (!record)
        return false;
    before_ = {{RecordField::ModificationStamp, String(record->Get(RecordField::ModificationStamp))}};

    // The show is only queued, so the view is drawn after the field is written.
    Redraw(context);
    if (field_ == u"Modified")
        record->MarkModified();
    for (const auto& [name, field] : kPlainFields)
        if (name == field_)
            Change(*record, field, value_);
    const bool labelChanged = field_ == u"Label" || (field_ == u"Name" && LabelFollowsName(*record));
    if (labelChanged)
        UpdateRecordLabel(*record, context.FindMarkup(address_).Get());
    if (field_ == u"Name" || field_ == u"Label")
        NoteWhoseWords(context, *record, labelChanged);
    return true;
}

bool CUpdateMetaDataCmd::Reapply(const CommandContext& context)
{
    const bool applied = Apply(context);
    NotifyChange(context);
    return applied;
}

void CUpdateMetaDataCmd::Revert(const CommandContext& context)
{
    const auto record = context.FindRecord(address_);
    if (!record)
        return;
    GiveTheOwnersBack(context);
    for (auto field = before_.rbegin(); field != before_.rend(); ++field)
        record->Set(field->first, field->second);
    Redraw(context);
    NotifyChange(context);
}

void CUpdateMetaDataCmd::Change(IMarkupRecord& record, RecordField field, StringView text)
{
    before_.emplace_back(field, record.Get(field));
    record.Set(field, text);
}

/// A measurement's view renames only the texts that it wrote itself. The reviewer's words are the reviewer's, however
/// much they look like a readout; a label emptied to follow the name again is as much the view's as the name is.
void CUpdateMetaDataCmd::NoteWhoseWords(const CommandContext& context, IMarkupRecord& record, bool labelChanged)
{
    const auto model = context.FindMarkup(address_);
    ownersBefore_ = model ? TextOwnersOf(*model) : std::nullopt;
    if (!ownersBefore_)
        return;
    TextOwners owners = *ownersBefore_;
    const TextOwner writer = isReadoutName_ ? TextOwner_View : TextOwner_Reviewer;
    if (field_ == u"Name")
        owners.name = writer;
    const bool followsTheName = field_ == u"Label" && AsLabelText(value_).empty() && LabelFollowsName(record);
    if (labelChanged)
        owners.label = followsTheName ? owners.name : writer;
    GiveTextOwners(*model, owners);
}

/// The undo gives the view back the texts that it had written.
void CUpdateMetaDataCmd::GiveTheOwnersBack(const CommandContext& context) const
{
    const auto model = ownersBefore_ ? context.FindMarkup(address_) : nullptr;
    if (model)
        GiveTextOwners(*model, *ownersBefore_);
}

/// An empty label falls back on the name, and an empty name on a default label.
void CUpdateMetaDataCmd::UpdateRecordLabel(IMarkupRecord& record, IDrawObject2D* model)
{
    String label = AsLabelText(value_);
    if (label.empty()) {
        label = record.Get(RecordField::Name);
        Change(record, RecordField::LabelFromName, u"1");
    }
    if (const auto labelled = label.empty() ? Query<IDrawObject2D3>(model) : nullptr) {
        label = DefaultLabelOf(*labelled, address_.page, record.Get(RecordField::Type));
        if (IsOfTheSameSeries(record.Get(RecordField::Label), label))
            label = record.Get(RecordField::Label);
        if (!label.empty())
            Change(record, RecordField::LabelFromName, u"0");
    }
    Change(record, RecordField::Label, label);
}

/// The status shows as a halo, and a measurement's view brings a readout name that an undo gave back up to date.
void CUpdateMetaDataCmd::Redraw(const CommandContext& context) const
{
    const bool isNaming = field_ == u"Name" || field_ == u"Label";
    const auto model = field_ == u"Status" || isNaming ? context.FindMarkup(address_) : nullptr;
    if (model && (!isNaming || Query<IDimension2D>(model.Get())))
        const HiddenView redrawn(context, *model);
}

ComPtr<IDataChangeCommand> MakeMetaDataCmd(MarkupId id, StringView page, StringView field, StringView value)
{
    return MakeCommand(classes::UpdateMetaDataCmd, {{Cmd_Param_ID, id},
                                                    {Cmd_Param_Page, page},
                                                    {UpdateMetaDataCmd_Param_Field, field},
                                                    {UpdateMetaDataCmd_Param_Value, value}});
}

bool LabelFollowsName(IMarkupRecord& record)
{
    const StringView flag = record.Get(RecordField::LabelFromName);
    return flag.empty() || flag == u"1";
}

String AsLabelText(StringView text)
{
    String label(text);
    std::ranges::replace_if(
        label, [](char16_t c) { return c == u'\n' || c == u'\r'; }, u' ');
    label.erase(label.find_last_not_of(u" \t\v\f") + 1);
    return label;
}

} // namespace vexal
