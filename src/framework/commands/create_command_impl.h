#pragma once

#include "framework/commands/command_impl.h"

#include <functional>

namespace vexal {

/// What a kind has to say in the record of a new markup.
struct RecordTexts
{
    StringView type{};
    StringView category{};
    StringView label{};
    StringView name{};
};

/// Puts a new model on its page, and takes it off again with its record. Redo makes a new model under the same
/// markup id and instance id.
///
/// The model comes to `Build` with its editor, its format, and a view that knows its page and overlay.
class CreateCommandImpl : public GeomCommandImpl
{
protected:
    using GeomCommandImpl::GeomCommandImpl;

    virtual const ClassInfo& ModelClass() const = 0;
    /// Gives the model its geometry; false gives the creation up.
    virtual bool Build(const CommandContext& context, IDrawObject2D3& model) = 0;
    /// Runs once the model is registered and listed: the time to make it a markup.
    virtual void OnPlaced(const CommandContext&, IDrawObject2D3&) {}
    /// Runs on Undo, while the model is hidden but still whole.
    virtual void OnRemoving(const CommandContext&, IDrawObject2D3&) {}

    /// Reads the overlay level of the new view, as the low 16 bits of a VT_I4.
    bool ReadLevel(const Params& params, ParamId levelParam = Cmd_Param_OverlayLevel);

    /// Reads the instance id and view text of the record, and the label.
    void ReadRecordParams(const Params& params, ParamId viewParam = Cmd_Param_View);

    /// A model on the empty page, as a drag clone is, is not listed and cannot be a markup.
    bool IsOnNamedPage() const { return !address_.page.empty(); }

    /// A copy names the record of the model it re-creates. A model that is no markup gets one back only then.
    bool NamesARecord() const { return !instanceId_.empty(); }

    /// What the caller says, or else, for a new markup, whether it has a type. A copy of a model that is no markup says
    /// so, and is not made one.
    VARIANT_BOOL ReadIsMarkup(const Params& params, ParamId id, StringView markupType);

    /// A markup gets a record on a named page. A model that is no markup gets one only as the copy of one that had it,
    /// which says that it is none and names that record: an instance id alone makes nothing a markup.
    bool GetsARecord(VARIANT_BOOL isMarkup) const;

    /// Gives the model the label parameter or else its next default label, and answers that.
    String GiveLabel(IDrawObject2D3& model, StringView markupType) const;

    /// Unlocks the model and gives it a record with a creation note. Null when the viewer makes none. `complete` may
    /// fill the record in before the viewer hears of it; when it fails, the viewer does not, and the answer is null.
    ComPtr<IMarkupRecord> AddMarkupRecord(const CommandContext& context, IDrawObject2D3& model,
                                          const RecordTexts& texts,
                                          const std::function<HRESULT(IMarkupRecord&)>& complete = {});

    /// The markup is one to make.
    std::vector<NamedMarkup> NamedMarkups() const override { return {{address_.id, true}}; }

    int level_ = 0;
    ParamId levelParam_ = Cmd_Param_OverlayLevel; ///< the parameter that gives `level_`
    bool saysIfMarkup_ = false;                   ///< whether the caller said if the model is a markup
    VARIANT_BOOL visible_ = VARIANT_TRUE;         ///< whether the new view is shown
    String label_;

private:
    bool Apply(const CommandContext& context) final;
    void Revert(const CommandContext& context) final;

    bool Prepare(const CommandContext& context, IDrawObject2D3& model);
    void HandOverAttributes(IDrawObject2D3& model) const;
    bool Place(const CommandContext& context, IDrawObject2D3& model) const;

    String instanceId_;
    String viewText_;
    std::unique_ptr<RecordHandle> record_;
};

} // namespace vexal
