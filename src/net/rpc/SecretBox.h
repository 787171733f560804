#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Keeps a credential unreadable in the progress store. The key is a file in the data folder that only its owner can
/// read.
namespace SecretBox {

/// Printable. Makes the key when there is none; throws `std::runtime_error` when it cannot be kept.
std::string Seal(std::string_view secret);
/// None when it was not sealed under the present key.
std::optional<std::string> Open(std::string_view sealed);

} // namespace SecretBox
