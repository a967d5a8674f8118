#pragma once

#include "platform/viewer/commands.h"

namespace vexal {

/// What stopped a command of the library, as the command found it. Each names the parameter that was at fault.
enum CommandCause : LONG
{
    CommandCause_None = 0,       ///< the command acted, or it found nothing of its own to blame
    CommandCause_MissingParam,   ///< a parameter that the command needs is not there
    CommandCause_MistypedParam,  ///< a parameter that the command needs is there in another VARIANT type
    CommandCause_NoPage,         ///< the page that the parameter names is not there
    CommandCause_NoMarkup,       ///< no markup on the command's page has the id that the parameter gives
    CommandCause_IdTaken,        ///< the id that the parameter gives to a markup to make is another's
    CommandCause_NoRecord,       ///< the markup that the parameter names has no record to change
    CommandCause_UnfitValue,     ///< the parameter's value is not one that the command takes; the detail says which are
    CommandCause_UnfitPart,      ///< the markup that the parameter names cannot take the role that it is given
    CommandCause_NothingToChange ///< the command was asked to change nothing, or what is there already
};

/// Why a command of the library changed nothing, for a viewer to tell its user. `ICommandOutcome` tells whether it
/// acted; this tells why not, and what the command read, which a viewer can hold against what it sees itself.
struct ICommandRefusal : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{776A9951-B4DF-441D-AC59-39BFF89B154F}");

    /// What stopped the last Execute, and the parameter at fault. `detail` is the command's own words for what it
    /// would take: a list of the values allowed, or what the markup is; empty where there is nothing to add. Answers
    /// S_FALSE with CommandCause_None when the command acted, or when it cannot tell.
    virtual HRESULT GetCause(CommandCause* cause, ParamId* param, BSTR* detail) = 0;

    // Each of the two below counts from 0 and answers S_FALSE past the last.

    /// The `index`th parameter that was there in another VARIANT type than the one read, and the type that was read.
    virtual HRESULT GetMistypedParam(LONG index, ParamId* id, VARTYPE* wanted) = 0;
    /// The `index`th markup id that was read, as it was given, and whether it is that of a markup to make, which must
    /// be free on the command's page, rather than of one to find there.
    virtual HRESULT GetNamedMarkup(LONG index, VARIANT* id, VARIANT_BOOL* isNew) = 0;
};

} // namespace vexal
