/*
 * Stores a command's parameters as copies of its own and notes how each is read. The typed readers
 * go through the typed `Find`, which records matches and mismatches, and `Mistyped` then lists the
 * parameters that were only ever asked for in types they do not have. Const methods keep these
 * notes too, until `ForgetReads` clears them. The functions at the end build commands from
 * parameters and groups from commands.
 */
#include "framework/commands/params.h"

#include "platform/com/activation.h"
#include "platform/com/safe_array.h"

#include <algorithm>
#include <cmath>

namespace vexal {
namespace {

bool IsCopyableElementType(VARTYPE type)
{
    return type == VT_R8 || type == VT_R4 || type == VT_I1 || type == VT_BSTR || type == VT_VARIANT;
}

/// `VariantCopy`, and beyond it the borrowed pointers and untyped arrays that commands are given.
HRESULT DeepCopy(const VARIANT& value, Variant& copy)
{
    if (Succeeded(VariantCopy(&copy, value)))
        return S_OK;
    if (value.vt == VT_BYREF)
        return Store(Variant(value), copy);
    const SAFEARRAY* array = ArrayIn(value);
    if (!array || !IsCopyableElementType(array->ElementType()))
        return E_FAIL;
    copy = ArrayVariant(*array);
    return S_OK;
}

/// Up to this many parameters are searched one by one, which allocates nothing and is quicker among the handful
/// that a command usually has; from this many on an index finds each, so that a command's cost stays linear in them.
constexpr std::size_t kIndexedFrom = 16;

} // namespace

const Params::Stored* Params::Lookup(ParamId id) const
{
    if (params_.size() >= kIndexedFrom) {
        const auto found = positions_.find(id);
        return found == positions_.end() ? nullptr : &params_[found->second];
    }
    const auto found = std::ranges::find(params_, id, [](const Stored& stored) { return stored.param.id; });
    return found == params_.end() ? nullptr : &*found;
}

HRESULT Params::Put(ParamId id, const VARIANT& value)
{
    // Copied before anything changes, so a value that cannot be copied leaves the parameters as
    // they were.
    Variant copy;
    RETURN_IF_FAILED(DeepCopy(value, copy));
    if (const Stored* known = Lookup(id)) {
        // `Lookup` answers a const element, so its index leads back to the writable one. The notes
        // on earlier reads stay with the parameter.
        params_[known - params_.data()].param.value = std::move(copy);
        return S_OK;
    }
    params_.push_back({{id, std::move(copy)}, {}});
    // The index must be complete as soon as `Lookup` relies on it: the 16th parameter enters all
    // sixteen, and each later one only itself.
    if (params_.size() > kIndexedFrom)
        positions_.emplace(id, params_.size() - 1);
    else if (params_.size() == kIndexedFrom)
        for (std::size_t at = 0; at < params_.size(); ++at)
            positions_.emplace(params_[at].param.id, at);
    return S_OK;
}

// Leaves no note of the read. The answer points into `params_`, so a `Put` that adds a parameter
// may leave it dangling.
const Variant* Params::Find(ParamId id) const
{
    const Stored* found = Lookup(id);
    return found ? &found->param.value : nullptr;
}

const Variant* Params::Find(ParamId id, VARTYPE type) const
{
    const Stored* found = Lookup(id);
    if (!found)
        return nullptr;
    Reading& reading = found->reading;
    // Only the first mismatch is kept, numbered in the order of its happening. A VT_R8 asked for
    // as VT_BSTR and then as VT_R8 gets both notes, and `isTaken` keeps it out of `Mistyped`.
    if (found->param.value.vt == type)
        reading.isTaken = true;
    else if (reading.misread == VT_EMPTY)
        reading = {reading.isTaken, type, ++misreadings_};
    return found->param.value.vt == type ? &found->param.value : nullptr;
}

std::optional<StringView> Params::Text(ParamId id) const
{
    const Variant* value = Find(id, VT_BSTR);
    return value ? std::optional(TextOf(value->bstrVal)) : std::nullopt;
}

std::optional<double> Params::Number(ParamId id) const
{
    const Variant* value = Find(id, VT_R8);
    // The type did match, so a NaN or an infinity counts as taken although the answer is empty.
    return value && std::isfinite(value->dblVal) ? std::optional(value->dblVal) : std::nullopt;
}

std::optional<LONG> Params::Integer(ParamId id) const
{
    const Variant* value = Find(id, VT_I4);
    return value ? std::optional(value->lVal) : std::nullopt;
}

std::optional<int> Params::ShortInteger(ParamId id) const
{
    const Variant* value = Find(id, VT_I4);
    // Keeps the low 16 bits and reads them as signed: 65535 gives -1, and 65536 gives 0.
    return value ? std::optional<int>(static_cast<std::int16_t>(value->lVal)) : std::nullopt;
}

std::optional<VARIANT_BOOL> Params::Flag(ParamId id) const
{
    const Variant* value = Find(id, VT_BOOL);
    return value ? std::optional(value->boolVal) : std::nullopt;
}

std::optional<std::span<const double>> Params::Numbers(ParamId id) const
{
    const Variant* value = Find(id, VT_SAFEARRAY);
    const auto numbers = value ? DoublesIn(*value) : std::nullopt;
    const auto isFinite = [](double number) { return std::isfinite(number); };
    // A single NaN or infinity rejects the whole array.
    return numbers && std::ranges::all_of(*numbers, isFinite) ? numbers : std::nullopt;
}

std::optional<std::int16_t> Params::Short(ParamId id) const
{
    const Variant* value = Find(id, VT_I2);
    return value ? std::optional(value->iVal) : std::nullopt;
}

// A miss is noted with VT_EMPTY, since no particular type was asked for.
bool Params::RequireAny(ParamId id, Variant& value) const
{
    const Variant* found = Find(id);
    if (found)
        value = *found;
    else
        unmet_ = Unmet{id, VT_EMPTY};
    return found != nullptr;
}

std::vector<std::pair<ParamId, VARTYPE>> Params::Mistyped() const
{
    std::vector<const Stored*> misled;
    for (const Stored& stored : params_)
        if (stored.reading.misread != VT_EMPTY && !stored.reading.isTaken)
            misled.push_back(&stored);
    // Puts them in the order in which they were first misread, not the order in which they were
    // stored.
    std::ranges::sort(misled, {}, [](const Stored* stored) { return stored->reading.when; });
    std::vector<std::pair<ParamId, VARTYPE>> mistyped;
    for (const Stored* stored : misled)
        mistyped.emplace_back(stored->param.id, stored->reading.misread);
    return mistyped;
}

void Params::ForgetReads()
{
    for (const Stored& stored : params_)
        stored.reading = {};
    misreadings_ = 0;
    unmet_.reset();
}

ComPtr<IDataChangeCommand> MakeCommand(const ClassInfo& commandClass, std::initializer_list<Param> params)
{
    auto command = Create<IDataChangeCommand>(commandClass);
    // One refused parameter drops the whole command, so no caller gets a half-filled one.
    for (const Param& param : params)
        if (!command || Failed(command->put_Param(param.id, param.value)))
            return nullptr;
    return command;
}

// Null commands are passed over silently, so a caller that needs every one must check them first,
// as `PrepareUndo` does.
ComPtr<IDataChangeCommandGroup> MakeGroup(std::initializer_list<ComPtr<IDataChangeCommand>> commands)
{
    auto group = Create<IDataChangeCommandGroup>(kCommandGroupProgId);
    for (const auto& command : commands)
        if (group && command)
            group->Append(command.Get());
    return group;
}

} // namespace vexal
