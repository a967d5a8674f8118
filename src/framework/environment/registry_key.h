#pragma once

#include "platform/com/hresult.h"
#include "platform/system/registry.h"

namespace vexal {

enum RegistryError : LONG
{
    ERROR_SUCCESS = 0,
    ERROR_FILE_NOT_FOUND = 2,
    ERROR_INVALID_DATA = 13,
    ERROR_MORE_DATA = 234,
    ERROR_BADKEY = 1010,
};

/// A registry key whose operations say why they failed. A failed `Open` or `Create` keeps the key held before.
class CRegistryKey
{
public:
    RegistryError Open(const RegistryKey& parent, StringView name);
    RegistryError Create(const RegistryKey& parent, StringView name);

    RegistryError QueryDWORDValue(StringView name, std::uint32_t& value) const;
    /// `length` goes in as the size of `buffer` and comes back as the size of the text, both with the terminator.
    RegistryError QueryStringValue(StringView name, char16_t* buffer, ULONG* length) const;

    const RegistryKey& Handle() const { return key_; }

private:
    RegistryKey key_;
};

} // namespace vexal
