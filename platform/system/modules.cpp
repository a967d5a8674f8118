#include "platform/system/modules.h"

#include "platform/com/caseless.h"

#include <dlfcn.h>
#include <filesystem>
#include <link.h>
#include <vector>

namespace vexal {
namespace {

namespace fs = std::filesystem;

/// The folders in which the system looks for a library. Some may be relative to the working directory.
std::vector<String> SystemFolders()
{
    const std::unique_ptr<void, int (*)(void*)> program(dlopen(nullptr, RTLD_LAZY), dlclose);
    Dl_serinfo size{};
    if (dlinfo(program.get(), RTLD_DI_SERINFOSIZE, &size) != 0)
        return {};

    std::vector<Dl_serinfo> buffer(size.dls_size / sizeof(Dl_serinfo) + 1, size);
    if (dlinfo(program.get(), RTLD_DI_SERINFO, buffer.data()) != 0)
        return {};

    std::vector<String> folders;
    const Dl_serpath* entries = buffer.front().dls_serpath;
    for (unsigned i = 0; i < size.dls_cnt; ++i)
        folders.push_back(FromUtf8(entries[i].dls_name));
    return folders;
}

std::optional<String> FindInSystemFolders(StringView fileName)
{
    for (const String& folder : SystemFolders()) {
        if (auto file = FindFile(folder + u'/' + String(fileName)))
            return file;
    }
    return std::nullopt;
}

std::optional<fs::path> FindEntry(const fs::path& folder, const fs::path& name)
{
    std::error_code error;
    if (fs::exists(folder / name, error))
        return folder / name;

    const String wanted = FromUtf8(name.native());
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (EqualsIgnoringCase(FromUtf8(entry->path().filename().native()), wanted))
            return entry->path();
    }
    return std::nullopt;
}

/// The system gives the program itself an empty name.
String AbsoluteModulePath(const char* name)
{
    std::error_code error;
    const fs::path path = *name == '\0' ? fs::read_symlink("/proc/self/exe", error) : fs::absolute(name, error);
    return FromUtf8(path.native());
}

} // namespace

Module Module::Load(StringView path)
{
    Module loaded;
    if (const auto file = FolderOf(path).empty() ? FindInSystemFolders(path) : FindFile(path)) {
        if (void* handle = dlopen(ToUtf8(*file).c_str(), RTLD_NOW | RTLD_LOCAL))
            loaded.handle_.reset(handle, dlclose);
    }
    return loaded;
}

void* Module::FindSymbol(const char* name) const
{
    return handle_ ? dlsym(handle_.get(), name) : nullptr;
}

std::optional<String> PathOfLoadedModule(StringView fileName)
{
    std::vector<String> paths;
    dl_iterate_phdr(
        [](dl_phdr_info* loaded, std::size_t, void* list) {
            static_cast<std::vector<String>*>(list)->push_back(AbsoluteModulePath(loaded->dlpi_name));
            return 0;
        },
        &paths);

    for (const StringView path : paths) {
        if (EqualsIgnoringCase(path.substr(FolderOf(path).size()), fileName))
            return String(path);
    }
    return std::nullopt;
}

String PathOfModuleHolding(const void* address)
{
    Dl_info symbol{};
    link_map* holder = nullptr;
    const bool found = dladdr1(address, &symbol, reinterpret_cast<void**>(&holder), RTLD_DL_LINKMAP) != 0;
    return found ? AbsoluteModulePath(holder->l_name) : String();
}

std::optional<String> FindFile(StringView path)
{
    const fs::path wanted(ToUtf8(path));
    if (!wanted.is_absolute())
        return std::nullopt;

    fs::path found = wanted.root_path();
    for (const fs::path& step : wanted.relative_path()) {
        const auto entry = FindEntry(found, step);
        if (!entry)
            return std::nullopt;
        found = *entry;
    }
    std::error_code error;
    return fs::is_regular_file(found, error) ? std::optional(FromUtf8(found.native())) : std::nullopt;
}

} // namespace vexal
