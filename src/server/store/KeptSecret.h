#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace server {

/// `bytes` random bytes kept in `file`, in hexadecimal, so that they stay the same across the server's starts: read
/// from it when it holds as many, or else drawn afresh and written there for the owner alone to read. Without a file
/// (an empty path), or when it cannot be written, they last as long as the server.
std::string KeptSecret(const std::filesystem::path& file, size_t bytes);

} // namespace server
