#pragma once

#include "platform/com/hresult.h"
#include "platform/com/strings.h"

#include <utility>

namespace vexal {

/// A string on an interface: zero-terminated UTF-16 behind its length in bytes. Null reads as empty.
using BSTR = char16_t*;

BSTR SysAllocString(StringView text);
void SysFreeString(BSTR text);

/// The characters of `text`, valid as long as it is.
StringView TextOf(const char16_t* bstr);

/// The whole body of a string getter: stores a copy of `text` through `out`, or answers E_POINTER.
HRESULT ReturnText(StringView text, BSTR* out);

/// Owns a BSTR.
class Bstr
{
public:
    Bstr() = default;
    explicit Bstr(StringView text) : text_(SysAllocString(text)) {}
    Bstr(const Bstr& other) : text_(other.text_ ? SysAllocString(other.View()) : nullptr) {}
    Bstr(Bstr&& other) noexcept : text_(other.Detach()) {}
    ~Bstr() { SysFreeString(text_); }

    Bstr& operator=(Bstr other) noexcept
    {
        std::swap(text_, other.text_);
        return *this;
    }

    /// Lends the string to an interface for one call.
    operator BSTR() const { return text_; }
    StringView View() const { return TextOf(text_); }

    /// Empties the holder and gives the place for an operation to write its result to.
    BSTR* Out()
    {
        *this = Bstr();
        return &text_;
    }

    BSTR Detach() { return std::exchange(text_, nullptr); }

private:
    BSTR text_ = nullptr;
};

/// What a string getter answers; empty when it fails. `GetText(*view, &IDrawObjectView2D::get_pageDescriptor)`.
template <class Object, class Interface>
String GetText(Object& object, HRESULT (Interface::*getter)(BSTR*))
{
    Bstr text;
    return Succeeded((static_cast<Interface&>(object).*getter)(text.Out())) ? String(text.View()) : String();
}

} // namespace vexal
