/*
 * Reads a secret back from its file, or draws a fresh one with libsodium and tries to write it;
 * either way the caller gets the raw bytes, not the hexadecimal text.
 */
#include "server/store/KeptSecret.h"

#include <stdexcept>

#include <sodium.h>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace server {

std::string KeptSecret(const std::filesystem::path& file, size_t bytes) {
    if (sodium_init() < 0) throw std::runtime_error("cannot start the random source");
    std::string secret(bytes, '\0');
    const std::optional<std::string> kept = file.empty() ? std::nullopt : engine::ReadFile(file);
    if (kept) {
        const std::string_view hex = engine::Trim(*kept);
        size_t read = 0;
        // Two digits make a byte, so 32 bytes need exactly 64 digits; `read` also has to match, or
        // the text is replaced.
        if (hex.size() == 2 * bytes &&
            sodium_hex2bin(reinterpret_cast<unsigned char*>(secret.data()), bytes, hex.data(), hex.size(), nullptr,
                           &read, nullptr) == 0 &&
            read == bytes) {
            return secret;
        }
        engine::Log::Warning("[Store] {} holds no secret of {} bytes, so a new one replaces it", file.string(), bytes);
    }
    randombytes_buf(secret.data(), bytes);
    if (file.empty()) return secret;

    // One more than the digits, for the terminating NUL of `sodium_bin2hex`, which the newline
    // then overwrites; `Trim` takes it off when reading.
    std::string hex(2 * bytes + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), reinterpret_cast<const unsigned char*>(secret.data()), bytes);
    hex.back() = '\n';
    try {
        engine::WriteSecretFile(file, hex);
    } catch (const std::exception& error) {
        engine::Log::Warning("[Store] {}; the secret lasts only until the server stops", error.what());
    }
    return secret;
}

} // namespace server
