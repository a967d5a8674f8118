#include "platform/system/registry.h"

#include "platform/com/caseless.h"

#include <variant>

namespace vexal {
namespace {

std::uint64_t revision = 1;

/// Removes the first step from `path` and answers it.
StringView TakeStep(StringView& path)
{
    const StringView step = path.substr(0, path.find(u'\\'));
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    return step;
}

} // namespace

struct RegistryKey::Node
{
    using Value = std::variant<String, std::uint32_t>;

    template <class T>
    std::optional<T> Get(StringView name) const
    {
        const auto found = values.find(name);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? std::optional(*value) : std::nullopt;
    }

    void Set(StringView name, Value value)
    {
        values.insert_or_assign(String(name), std::move(value));
        ++revision;
    }

    CaselessMap<RegistryKey> subKeys;
    CaselessMap<Value> values;
};

RegistryKey RegistryKey::ClassesRoot()
{
    static const RegistryKey root(std::make_shared<Node>());
    return root;
}

RegistryKey RegistryKey::CurrentUser()
{
    static const RegistryKey root(std::make_shared<Node>());
    return root;
}

RegistryKey RegistryKey::LocalMachine()
{
    static const RegistryKey root(std::make_shared<Node>());
    return root;
}

std::uint64_t RegistryKey::Revision()
{
    return revision;
}

RegistryKey RegistryKey::Open(StringView path) const
{
    if (!node_ || path.empty())
        return *this;
    const auto found = node_->subKeys.find(TakeStep(path));
    return found == node_->subKeys.end() ? RegistryKey() : found->second.Open(path);
}

RegistryKey RegistryKey::Create(StringView path) const
{
    if (!node_ || path.empty())
        return *this;
    RegistryKey& subKey = node_->subKeys[String(TakeStep(path))];
    if (!subKey) {
        subKey = RegistryKey(std::make_shared<Node>());
        ++revision;
    }
    return subKey.Create(path);
}

void RegistryKey::Delete(StringView name) const
{
    if (node_ && node_->subKeys.erase(String(name)) > 0)
        ++revision;
}

void RegistryKey::Clear() const
{
    if (!node_)
        return;
    *node_ = {};
    ++revision;
}

std::vector<String> RegistryKey::SubKeyNames() const
{
    std::vector<String> names;
    if (node_) {
        for (const auto& [name, subKey] : node_->subKeys)
            names.push_back(name);
    }
    std::ranges::sort(names);
    return names;
}

std::optional<String> RegistryKey::GetString(StringView name) const
{
    return node_ ? node_->Get<String>(name) : std::nullopt;
}

std::optional<std::uint32_t> RegistryKey::GetDword(StringView name) const
{
    return node_ ? node_->Get<std::uint32_t>(name) : std::nullopt;
}

void RegistryKey::SetString(StringView name, StringView value) const
{
    if (node_)
        node_->Set(name, String(value));
}

void RegistryKey::SetDword(StringView name, std::uint32_t value) const
{
    if (node_)
        node_->Set(name, value);
}

} // namespace vexal
