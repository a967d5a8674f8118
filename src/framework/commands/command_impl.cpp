/*
 * Runs a command's life for its derived classes: Execute reads the parameters and applies the
 * change, Undo reverts it and Redo applies it again. Two flags steer this: hasActed_ allows Redo,
 * and isApplied_ allows one Undo. When nothing is changed, the first cause noted is kept in
 * refusal_ for GetCause, since Execute itself answers S_OK. The part for a single markup reads its
 * address and finds out whether the page, the markup or its record is absent.
 */
#include "framework/commands/command_impl.h"

namespace vexal {
namespace {

/// The transmitter has no use for a failure, not even for running out of memory.
template <class Work>
HRESULT AlwaysOk(Work&& work)
{
    // The result of Guarded is dropped on purpose, so callers learn of a failure through
    // get_HasActed and GetCause instead.
    Guarded([&] {
        work();
        return S_OK;
    });
    return S_OK;
}

HRESULT ReturnTrait(bool trait, VARIANT_BOOL* out)
{
    return out ? Return(ToVariantBool(trait), out) : E_FAIL;
}

} // namespace

HRESULT IDataChangeCommandImpl::Execute(IUnknown* context)
{
    return AlwaysOk([&] {
        // The view state and the cause belong to a single Execute, so both are dropped before
        // anything is read.
        viewState_.reset();
        refusal_.reset();
        if (!paramsKept_)
            params_.ForgetReads();
        const bool isRead = paramsKept_ || ReadParams(params_);
        // Comes after ReadParams, so a cause that the reader noted itself wins. An empty page name
        // in ReadNamedAddress, for example, stays CommandCause_NoPage.
        if (!isRead)
            RefuseUnmet();
        // A cause noted on the way to a successful Apply is dropped again. hasActed_ is not
        // cleared afterwards, while isApplied_ goes down with each Undo.
        if (isRead && Apply(CommandContext(context))) {
            hasActed_ = isApplied_ = true;
            refusal_.reset();
        }
    });
}

/// A reading that stopped at a required parameter, and noted nothing else, stopped for want of it.
void IDataChangeCommandImpl::RefuseUnmet()
{
    const auto unmet = params_.LastUnmet();
    if (!unmet)
        return;
    // The tests run from absent to wrong type to wrong value. Where VT_R8 is wanted, no entry is a
    // missing parameter, a VT_I4 is a mistyped one, and a VT_R8 that was still not accepted is an
    // unfit value.
    const Variant* given = params_.Find(unmet->id);
    if (!given)
        Refuse(CommandCause_MissingParam, unmet->id);
    else if (given->vt != unmet->wanted)
        Refuse(CommandCause_MistypedParam, unmet->id);
    else
        Refuse(CommandCause_UnfitValue, unmet->id, unmet->wanted == VT_R8 ? u"a finite number" : u"finite numbers");
}

// A command whose Execute did not act has nothing to take back or repeat, and reverting it anyway would undo a change
// that another command made; so Undo and Redo do nothing for it and still answer S_OK, as the transmitter expects.
HRESULT IDataChangeCommandImpl::Undo(IUnknown* context)
{
    return AlwaysOk([&] {
        // The flag is cleared before Revert runs, so a second Undo in a row does nothing, and a
        // Revert that throws is not tried again.
        if (std::exchange(isApplied_, false))
            Revert(CommandContext(context));
    });
}

HRESULT IDataChangeCommandImpl::Redo(IUnknown* context)
{
    return AlwaysOk([&] {
        // If Reapply fails, isApplied_ stays as it was, so after an Undo there is still nothing
        // for the next Undo to revert.
        if (hasActed_ && Reapply(CommandContext(context)))
            isApplied_ = true;
    });
}

HRESULT IDataChangeCommandImpl::CaptureViewState(IUnknown* context)
{
    const auto viewer = Query<ICommandViewState>(context);
    if (!viewer)
        return E_FAIL;
    auto& [first, second] = viewState_.emplace();
    viewer->GetViewState(first.Out(), second.Out());
    return S_OK;
}

HRESULT IDataChangeCommandImpl::RestoreViewState(IUnknown* context)
{
    const auto viewer = Query<ICommandViewState>(context);
    // Execute clears viewState_, so a state can be restored only if it was captured after the last
    // Execute.
    if (!viewer || !viewState_)
        return E_FAIL;
    viewer->SetViewState(viewState_->first, viewState_->second);
    return S_OK;
}

HRESULT IDataChangeCommandImpl::get_Param(ParamId id, VARIANT* value)
{
    const Variant* found = params_.Find(id);
    return found ? Guarded([&] { return ReturnVariant(*found, value); }) : E_FAIL;
}

HRESULT IDataChangeCommandImpl::put_Param(ParamId id, VARIANT value)
{
    return Guarded([&] { return params_.Put(id, value); });
}

HRESULT IDataChangeCommandImpl::get_Chatter(VARIANT_BOOL* chatter)
{
    // Chatter is a command without a page parameter. get_IsDirtying tests the same field, so the
    // two answers are opposites.
    return ReturnTrait(!pageParam_, chatter);
}

HRESULT IDataChangeCommandImpl::get_UndoKiller(VARIANT_BOOL* undoKiller)
{
    return ReturnTrait(false, undoKiller);
}

HRESULT IDataChangeCommandImpl::get_AffectedPages(VARIANT* pages)
{
    // Without a page parameter, or with an empty page, the answer is S_OK and `pages` is left
    // untouched.
    const StringView page = pageParam_ ? params_.Text(*pageParam_).value_or(u"") : u"";
    return page.empty() ? S_OK : Guarded([&] { return ReturnVariant(page, pages); });
}

HRESULT IDataChangeCommandImpl::get_IsDirtying(VARIANT_BOOL* dirtying)
{
    return ReturnTrait(pageParam_.has_value(), dirtying);
}

HRESULT IDataChangeCommandImpl::get_HasActed(VARIANT_BOOL* acted)
{
    return acted ? Return(ToVariantBool(hasActed_), acted) : E_POINTER;
}

HRESULT IDataChangeCommandImpl::GetCause(CommandCause* cause, ParamId* param, BSTR* detail)
{
    if (!cause || !param || !detail)
        return E_POINTER;
    return Guarded([&] {
        const Refusal none{CommandCause_None, 0, {}};
        // With no cause noted, the caller still gets filled outputs, CommandCause_None with an
        // empty detail, and S_FALSE instead of S_OK.
        const Refusal& found = refusal_ ? *refusal_ : none;
        *cause = found.cause;
        *param = found.param;
        RETURN_IF_FAILED(Return(Bstr(found.detail).Detach(), detail));
        return found.cause == CommandCause_None ? S_FALSE : S_OK;
    });
}

std::optional<ParamId> IDataChangeCommandImpl::PageParam() const
{
    return pageParam_;
}

bool IDataChangeCommandImpl::Refuse(CommandCause cause, ParamId param, String detail)
{
    if (!refusal_)
        refusal_.emplace(Refusal{cause, param, std::move(detail)});
    return false;
}

HRESULT IDataChangeCommandImpl::GetMistypedParam(LONG index, ParamId* id, VARTYPE* wanted)
{
    if (!id || !wanted)
        return E_POINTER;
    *id = 0;
    *wanted = VT_EMPTY;
    return Guarded([&] {
        const auto mistyped = params_.Mistyped();
        // S_FALSE marks the end, so a caller can count up from 0. With two mistyped parameters, 0
        // and 1 give S_OK and 2 gives S_FALSE.
        if (index < 0 || static_cast<std::size_t>(index) >= mistyped.size())
            return S_FALSE;
        std::tie(*id, *wanted) = mistyped[index];
        return S_OK;
    });
}

HRESULT IDataChangeCommandImpl::GetNamedMarkup(LONG index, VARIANT* id, VARIANT_BOOL* isNew)
{
    if (!id || !isNew)
        return E_POINTER;
    return Guarded([&] {
        auto named = NamedMarkups();
        // Ids that were not given are removed before the index is applied, so indexes have no
        // gaps. If the first of two is VT_EMPTY, index 0 gives the second.
        std::erase_if(named, [](const NamedMarkup& markup) { return markup.id.vt == VT_EMPTY; });
        if (index < 0 || static_cast<std::size_t>(index) >= named.size()) {
            *isNew = VARIANT_FALSE;
            return S_FALSE;
        }
        *isNew = ToVariantBool(named[index].isNew);
        return ReturnVariant(named[index].id, id);
    });
}

} // namespace vexal

namespace vexal {

bool GeomCommandImpl::ReadNamedAddress(const Params& params)
{
    const ParamId pageParam = PageParam().value_or(Cmd_Param_Page);
    if (!params.Require(pageParam, address_.page))
        return false;
    // ReadAddress lets an empty page through as the current one; here it is refused, before the id
    // is read.
    if (address_.page.empty())
        return Refuse(CommandCause_NoPage, pageParam);
    return ReadAddress(params, idParam_, pageParam);
}

ComPtr<IMarkupRecord> GeomCommandImpl::FindAddressedRecord(const CommandContext& context)
{
    auto record = context.FindRecord(address_);
    // The missing record is named as the cause only when the page and the markup are both there.
    if (!record && !NotesAbsence(context))
        Refuse(CommandCause_NoRecord, idParam_);
    return record;
}

bool GeomCommandImpl::NotesAbsence(const CommandContext& context)
{
    const auto page = context.QueryHostPage(address_.page);
    // Refuse answers false, so the negation turns "noted" into the true that this method promises.
    if (!page)
        return !Refuse(CommandCause_NoPage, PageParam().value_or(Cmd_Param_Page));
    // An id that cannot be resolved becomes 0, which is treated like an id without a model.
    const MarkupId id = page->ResolveId(address_.id).value_or(0);
    if (id == 0 || !page->GetItemModel(id))
        return !Refuse(CommandCause_NoMarkup, idParam_);
    return false;
}

} // namespace vexal
