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

} // namespace

HRESULT Params::Put(ParamId id, const VARIANT& value)
{
    Variant copy;
    RETURN_IF_FAILED(DeepCopy(value, copy));
    if (const auto known = std::ranges::find(params_, id, &Param::id); known != params_.end())
        known->value = std::move(copy);
    else
        params_.push_back({id, std::move(copy)});
    return S_OK;
}

const Variant* Params::Find(ParamId id) const
{
    const auto found = std::ranges::find(params_, id, &Param::id);
    return found == params_.end() ? nullptr : &found->value;
}

const Variant* Params::Find(ParamId id, VARTYPE type) const
{
    if (std::ranges::find(reads_, std::pair(id, type)) == reads_.end())
        reads_.emplace_back(id, type);
    const Variant* value = Find(id);
    return value && value->vt == type ? value : nullptr;
}

std::optional<StringView> Params::Text(ParamId id) const
{
    const Variant* value = Find(id, VT_BSTR);
    return value ? std::optional(TextOf(value->bstrVal)) : std::nullopt;
}

std::optional<double> Params::Number(ParamId id) const
{
    const Variant* value = Find(id, VT_R8);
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
    return numbers && std::ranges::all_of(*numbers, isFinite) ? numbers : std::nullopt;
}

std::optional<std::int16_t> Params::Short(ParamId id) const
{
    const Variant* value = Find(id, VT_I2);
    return value ? std::optional(value->iVal) : std::nullopt;
}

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
    std::vector<std::pair<ParamId, VARTYPE>> mistyped;
    for (const auto& [id, type] : reads_) {
        const Variant* value = Find(id);
        const bool takenAsItIs = value && std::ranges::find(reads_, std::pair(id, value->vt)) != reads_.end();
        if (value && !takenAsItIs
            && std::ranges::find(mistyped, id, &std::pair<ParamId, VARTYPE>::first) == mistyped.end())
            mistyped.emplace_back(id, type);
    }
    return mistyped;
}

ComPtr<IDataChangeCommand> MakeCommand(const ClassInfo& commandClass, std::initializer_list<Param> params)
{
    auto command = Create<IDataChangeCommand>(commandClass);
    for (const Param& param : params)
        if (!command || Failed(command->put_Param(param.id, param.value)))
            return nullptr;
    return command;
}

ComPtr<IDataChangeCommandGroup> MakeGroup(std::initializer_list<ComPtr<IDataChangeCommand>> commands)
{
    auto group = Create<IDataChangeCommandGroup>(kCommandGroupProgId);
    for (const auto& command : commands)
        if (group && command)
            group->Append(command.Get());
    return group;
}

} // namespace vexal
