#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vexal::host {

/// Takes a file's contents piece by piece.
using Sink = std::function<void(std::string_view)>;

std::string ReadFile(const std::string& path);

/// Writes a temporary file beside `path`, flushes it to the disk and renames it. When anything fails, this throws
/// and the file that was there is as it was.
void ReplaceFile(const std::string& path, std::string_view contents);
/// The same for contents too large to hold at once, which `write` gives to a sink. That sink never throws.
void ReplaceFile(const std::string& path, const std::function<void(const Sink&)>& write);

} // namespace vexal::host
