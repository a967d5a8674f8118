#include "platform/com/bstr.h"

#include <cstring>
#include <limits>

namespace vexal {
namespace {

using ByteLength = std::uint32_t;
constexpr std::size_t kPrefixUnits = sizeof(ByteLength) / sizeof(char16_t);

} // namespace

BSTR SysAllocString(StringView text)
{
    if (text.size() > std::numeric_limits<ByteLength>::max() / sizeof(char16_t))
        throw std::bad_alloc();
    const auto length = static_cast<ByteLength>(text.size() * sizeof(char16_t));
    auto* block = new char16_t[kPrefixUnits + text.size() + 1];
    std::memcpy(block, &length, sizeof length);

    BSTR characters = block + kPrefixUnits;
    characters[text.copy(characters, text.size())] = u'\0';
    return characters;
}

void SysFreeString(BSTR text)
{
    if (text)
        delete[](text - kPrefixUnits);
}

StringView TextOf(const char16_t* bstr)
{
    if (!bstr)
        return {};
    ByteLength length = 0;
    std::memcpy(&length, bstr - kPrefixUnits, sizeof length);
    return {bstr, length / sizeof(char16_t)};
}

HRESULT ReturnText(StringView text, BSTR* out)
{
    return out ? Guarded([&] { return Return(SysAllocString(text), out); }) : E_POINTER;
}

} // namespace vexal
