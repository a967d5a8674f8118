/*
 * Reads whole files up to a limit, and replaces files so that their name leads to either the old
 * contents or the new. A replacement fills a temporary file and renames it over the target as the
 * last step. A failed read or write becomes an Error with the path and the reason.
 */
#include "host/files/files.h"

#include "host/error.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace vexal::host {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void Fail(const std::string& doing, const std::string& path, int error)
{
    throw Error("cannot " + doing + " " + Quoted(path) + ": " + std::strerror(error));
}

/// That of the file being replaced, else what a new file gets.
mode_t ModeFor(const std::string& path)
{
    struct stat existing = {};
    if (stat(path.c_str(), &existing) != 0) {
        // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives
        // a new file 0644.
        const mode_t mask = umask(0);
        umask(mask);
        return 0666 & ~mask;
    }
    if (!S_ISREG(existing.st_mode))
        throw Error("cannot write " + Quoted(path) + ": it is not a regular file");
    return existing.st_mode & 07777;
}

/// Answers the error number of the first piece that could not be written, else 0.
int Fill(std::FILE* file, const std::function<void(const Sink&)>& write)
{
    int error = 0;
    write([&](std::string_view piece) {
        // After the first failure later pieces are dropped, so the first error number is the one
        // kept.
        if (error == 0 && !piece.empty() && std::fwrite(piece.data(), 1, piece.size(), file) != piece.size())
            error = errno;
    });
    return error;
}

} // namespace

std::string ReadFile(const std::string& path, std::size_t most, std::string_view limit)
{
    const auto tooLarge = [&] { return Error(Quoted(path) + " is larger than " + std::string(limit)); };
    const File file(std::fopen(path.c_str(), "rb"), std::fclose);
    std::string contents;
    if (struct stat status = {}; file && fstat(fileno(file.get()), &status) == 0 && S_ISREG(status.st_mode)) {
        if (static_cast<std::uintmax_t>(status.st_size) > most)
            throw tooLarge();
        contents.reserve(status.st_size);
    }
    char block[1 << 16];
    while (const std::size_t count = file ? std::fread(block, 1, sizeof block, file.get()) : 0) {
        // The size check above does not cover pipes or a file that grows, so the limit is held
        // here too. The difference cannot wrap, since contents never exceeds most.
        if (count > most - contents.size())
            throw tooLarge();
        contents.append(block, count);
    }
    if (!file || std::ferror(file.get()))
        Fail("read", path, errno);
    return contents;
}

void ReplaceFile(const std::string& path, std::string_view contents)
{
    ReplaceFile(path, [&](const Sink& sink) { sink(contents); });
}

void ReplaceFile(const std::string& path, const std::function<void(const Sink&)>& write)
{
    std::error_code missing;
    // Follows links, or the rename would replace the link instead of its file.
    const auto linkedTo = std::filesystem::canonical(path, missing);
    const std::string target = missing ? path : linkedTo.string();
    const mode_t mode = ModeFor(target);

    std::string temporary = target + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0)
        Fail("write", path, errno);
    File file(fdopen(descriptor, "wb"), std::fclose);
    try {
        // mkstemp creates the file for its owner only, so the mode is set before the rename.
        if (!file || fchmod(descriptor, mode) != 0)
            Fail("write", path, errno);
        if (const int error = Fill(file.get(), write))
            Fail("write", path, error);
        // The order matters: stdio's buffer goes to the system, the system's to the disk, and only
        // then does the name change. release() keeps the destructor from closing twice.
        if (std::fflush(file.get()) != 0 || fsync(descriptor) != 0 || std::fclose(file.release()) != 0
            || std::rename(temporary.c_str(), target.c_str()) != 0)
            Fail("write", path, errno);
    } catch (...) {
        std::remove(temporary.c_str());
        throw;
    }
}

} // namespace vexal::host
