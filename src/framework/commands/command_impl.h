#pragma once

#include "framework/commands/command_context.h"
#include "framework/commands/params.h"
#include "interfaces/classes.h"
#include "interfaces/command_outcome.h"
#include "interfaces/command_params.h"
#include "interfaces/command_refusal.h"
#include "platform/com/com_object.h"

namespace vexal {

/// The command protocol. A command says how its parameters are read and what its change is; failures of either are
/// not reported to the transmitter, and a command that did not act is neither undone nor redone.
class IDataChangeCommandImpl : public IDataChangeCommand, public ICommandOutcome, public ICommandRefusal
{
public:
    using Interfaces = InterfaceList<IDataChangeCommand, ICommandOutcome, ICommandRefusal>;

    HRESULT Execute(IUnknown* context) final;
    HRESULT Undo(IUnknown* context) final;
    HRESULT Redo(IUnknown* context) final;
    HRESULT CaptureViewState(IUnknown* context) override;
    HRESULT RestoreViewState(IUnknown* context) override;
    HRESULT get_Param(ParamId id, VARIANT* value) override;
    HRESULT put_Param(ParamId id, VARIANT value) override;
    HRESULT get_Chatter(VARIANT_BOOL* chatter) override;
    HRESULT get_UndoKiller(VARIANT_BOOL* undoKiller) override;
    HRESULT get_AffectedPages(VARIANT* pages) override;
    HRESULT get_IsDirtying(VARIANT_BOOL* dirtying) override;
    HRESULT get_HasActed(VARIANT_BOOL* acted) override;
    HRESULT GetCause(CommandCause* cause, ParamId* param, BSTR* detail) override;
    HRESULT GetMistypedParam(LONG index, ParamId* id, VARTYPE* wanted) override;
    HRESULT GetNamedMarkup(LONG index, VARIANT* id, VARIANT_BOOL* isNew) override;

protected:
    /// A markup id that the command read, of one to make or of one to find on its page.
    struct NamedMarkup
    {
        Variant id;
        bool isNew = false;
    };

    /// A command that changes the page named by that parameter.
    explicit IDataChangeCommandImpl(ParamId pageParam) : pageParam_(pageParam) {}

    /// A command that changes no page and is no undo step by itself.
    struct Chatter
    {};
    explicit IDataChangeCommandImpl(Chatter) {}

    /// False when a required parameter is missing.
    virtual bool ReadParams(const Params& params) = 0;
    /// Makes the change; false when it changed nothing.
    virtual bool Apply(const CommandContext& context) = 0;
    virtual void Revert(const CommandContext& context) = 0;
    virtual bool Reapply(const CommandContext& context) { return Apply(context); }

    /// The markup ids that the last `ReadParams` read, for the viewer to check.
    virtual std::vector<NamedMarkup> NamedMarkups() const { return {}; }

    /// Notes why this Execute changes nothing, for the viewer to tell; the first cause noted holds. Answers false, so
    /// that a reader or an `Apply` can return it.
    bool Refuse(CommandCause cause, ParamId param, String detail = {});

    /// The parameter that names the page that the command changes; none for chatter.
    std::optional<ParamId> PageParam() const;

    /// Makes later Executes use what has been read, whatever happens to the parameters.
    void KeepParamsAsRead() { paramsKept_ = true; }

    const Params& Parameters() const { return params_; }

private:
    void RefuseUnmet();

    Params params_;
    std::optional<ParamId> pageParam_;
    std::optional<std::pair<Bstr, Bstr>> viewState_;
    struct Refusal
    {
        CommandCause cause;
        ParamId param;
        String detail;
    };
    std::optional<Refusal> refusal_;
    bool paramsKept_ = false;
    bool hasActed_ = false;
    bool isApplied_ = false;
};

/// A command about one markup.
class GeomCommandImpl : public IDataChangeCommandImpl
{
protected:
    using IDataChangeCommandImpl::IDataChangeCommandImpl;

    /// Reads the usual address: a required VT_I4 id and an optional page.
    bool ReadAddress(const Params& params, ParamId idParam = Cmd_Param_ID, ParamId pageParam = Cmd_Param_Page)
    {
        idParam_ = idParam;
        address_.page = params.Text(pageParam).value_or(u"");
        return params.RequireId(idParam, address_.id);
    }

    /// The address of a markup on a page that must be named, as a record is only there.
    bool ReadNamedAddress(const Params& params);

    /// The markup at the address as `I`; null, with the cause noted, where there is none.
    template <class I = IDrawObject2D>
    ComPtr<I> FindAddressed(const CommandContext& context)
    {
        auto found = context.FindMarkup<I>(address_);
        if (!found)
            NotesAbsence(context);
        return found;
    }
    /// The record of the markup at the address; null, with the cause noted, where there is none.
    ComPtr<IMarkupRecord> FindAddressedRecord(const CommandContext& context);

    /// Whether the page or the markup of the address is not there, noting which.
    bool NotesAbsence(const CommandContext& context);

    /// The markup is one to find; a command that makes it says so.
    std::vector<NamedMarkup> NamedMarkups() const override { return {{address_.id}}; }

    MarkupAddress address_;
    ParamId idParam_ = Cmd_Param_ID; ///< the parameter that gives the address's id
};

} // namespace vexal
