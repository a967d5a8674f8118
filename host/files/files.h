#pragma once

#include <string>
#include <string_view>

namespace vexal::host {

std::string ReadFile(const std::string& path);

/// Writes a temporary file beside `path`, flushes it to the disk and renames it. When anything fails, this throws
/// and the file that was there is as it was.
void ReplaceFile(const std::string& path, std::string_view contents);

} // namespace vexal::host
