#pragma once

#include "platform/com/strings.h"

#include <memory>
#include <optional>
#include <vector>

namespace vexal {

/// A handle to a key of the registry, which lives in memory and belongs to the user-interface thread.
///
/// Names ignore case, the steps of a path are separated by backslashes, and a key's default value has the empty name.
/// A null handle holds nothing and takes nothing, so calls can be chained.
class RegistryKey
{
public:
    RegistryKey() = default;

    static RegistryKey ClassesRoot();
    static RegistryKey CurrentUser();
    static RegistryKey LocalMachine();

    /// A number that changes whenever anything in the registry does, for those who cache what they read.
    static std::uint64_t Revision();

    explicit operator bool() const { return node_ != nullptr; }
    bool operator==(const RegistryKey&) const = default;

    /// The key at `path` below this one; null when it is missing.
    RegistryKey Open(StringView path) const;
    /// The same, making what is missing on the way.
    RegistryKey Create(StringView path) const;
    /// Removes the direct sub-key `name` with all that is below it.
    void Delete(StringView name) const;
    /// Removes every value and sub-key.
    void Clear() const;
    /// In ascending order.
    std::vector<String> SubKeyNames() const;

    /// None when the value is missing or of the other type.
    std::optional<String> GetString(StringView name = {}) const;
    std::optional<std::uint32_t> GetDword(StringView name) const;
    void SetString(StringView name, StringView value) const;
    void SetDword(StringView name, std::uint32_t value) const;

private:
    struct Node;

    explicit RegistryKey(std::shared_ptr<Node> node) : node_(std::move(node)) {}

    std::shared_ptr<Node> node_;
};

} // namespace vexal
