#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The XXTEA cipher over bytes: little-endian words, with the plain length in the last. The key is cut or padded with
/// zeros to 16 bytes.
namespace Xxtea {

std::string Encrypt(std::string_view plain, std::string_view key);
/// None when the stored length does not fit the data, as under a wrong key.
std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key);

} // namespace Xxtea
