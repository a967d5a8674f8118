/*
 * Wraps a registry key so that its operations answer with error codes, which tell a missing value
 * from one of the wrong type.
 */
#include "framework/environment/registry_key.h"

#include <algorithm>
#include <utility>

namespace vexal {

RegistryError CRegistryKey::Open(const RegistryKey& parent, StringView name)
{
    if (!parent)
        return ERROR_BADKEY;
    RegistryKey opened = parent.Open(name);
    if (!opened)
        return ERROR_FILE_NOT_FOUND;
    key_ = std::move(opened);
    return ERROR_SUCCESS;
}

RegistryError CRegistryKey::Create(const RegistryKey& parent, StringView name)
{
    if (!parent)
        return ERROR_BADKEY;
    key_ = parent.Create(name);
    return ERROR_SUCCESS;
}

RegistryError CRegistryKey::QueryDWORDValue(StringView name, std::uint32_t& value) const
{
    const auto found = key_.GetDword(name);
    // A name that holds a string exists but has the wrong type, hence ERROR_INVALID_DATA; an open
    // key without either gives ERROR_FILE_NOT_FOUND.
    if (!found)
        return !key_ || key_.GetString(name) ? ERROR_INVALID_DATA : ERROR_FILE_NOT_FOUND;
    value = *found;
    return ERROR_SUCCESS;
}

RegistryError CRegistryKey::QueryStringValue(StringView name, char16_t* buffer, ULONG* length) const
{
    if (!key_ || !length)
        return ERROR_INVALID_DATA;
    const auto found = key_.GetString(name);
    if (!found)
        return key_.GetDword(name) ? ERROR_INVALID_DATA : ERROR_FILE_NOT_FOUND;

    // The needed size is written before the buffer is checked, so the caller learns it on failure
    // too. For "abc" it is 4: a null buffer or a room of 3 gives ERROR_MORE_DATA, and a second
    // call with 4 succeeds.
    const ULONG room = std::exchange(*length, static_cast<ULONG>(found->size() + 1));
    if (!buffer || room < *length)
        return ERROR_MORE_DATA;
    std::copy_n(found->c_str(), *length, buffer);
    return ERROR_SUCCESS;
}

} // namespace vexal
