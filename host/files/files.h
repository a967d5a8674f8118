#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vexal::host {

/// Takes a file's contents piece by piece.
using Sink = std::function<void(std::string_view)>;

/// A file of more than `most` bytes is refused once that many have been read, or at once when its size says so; the
/// message gives `limit`, which says what that limit is.
std::string ReadFile(const std::string& path, std::size_t most = SIZE_MAX, std::string_view limit = {});

/// Writes a temporary file beside `path`, flushes it to the disk and renames it. When anything fails, this throws
/// and the file that was there is as it was.
void ReplaceFile(const std::string& path, std::string_view contents);
/// The same for contents too large to hold at once, which `write` gives to a sink. That sink never throws.
void ReplaceFile(const std::string& path, const std::function<void(const Sink&)>& write);

} // namespace vexal::host
