#pragma once

#include "platform/com/strings.h"

#include <memory>
#include <optional>

namespace vexal {

/// Keeps a shared library loaded. File names ignore case, and nothing is ever looked for in the working directory.
class Module
{
public:
    Module() = default;

    /// Loads the library at an absolute path, or a bare file name from the system's folders. Null when that fails.
    static Module Load(StringView path);

    explicit operator bool() const { return handle_ != nullptr; }

    /// The exported function `name`; null when there is none.
    template <class Function>
    Function* Find(const char* name) const
    {
        return reinterpret_cast<Function*>(FindSymbol(name));
    }

private:
    void* FindSymbol(const char* name) const;

    std::shared_ptr<void> handle_;
};

/// The absolute path of the loaded library with this file name.
std::optional<String> PathOfLoadedModule(StringView fileName);

/// The absolute path of the library or program that holds the static object at `address`.
String PathOfModuleHolding(const void* address);

/// The file at an absolute path, spelt as on disk where the case differs. None for a missing file or a relative path.
std::optional<String> FindFile(StringView path);

/// `path` up to and including its last "/".
constexpr StringView FolderOf(StringView path)
{
    return path.substr(0, path.rfind(u'/') + 1);
}

} // namespace vexal
