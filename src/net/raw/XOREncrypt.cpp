/*
 * Each byte is rotated left by 1 to 7 bits, then XORed with a byte of the 8-byte key, and Decrypt
 * undoes the two steps in reverse order. Both count from the offset.
 */
#include "net/raw/XOREncrypt.h"

#include <bit>
#include <stdexcept>

#include <sodium.h>

#include "engine/Application.h"
#include "engine/base/Checked.h"

namespace {

constexpr int kRotations = 7;

XOREncrypt::Key ReadKey(const std::string& setting) {
    const std::string hex = engine::Application::Setting(setting);
    XOREncrypt::Key key;
    // The length is tested first, because shorter valid hex would convert and leave the key's tail
    // unset.
    if (hex.size() != key.size() * 2 ||
        sodium_hex2bin(key.data(), key.size(), hex.data(), hex.size(), nullptr, nullptr, nullptr) != 0) {
        throw std::invalid_argument("The setting " + setting + " must be 16 hexadecimal digits");
    }
    return key;
}

} // namespace

XOREncrypt XOREncrypt::FromSettings() {
    return {ReadKey("battleEncodeKey"), ReadKey("battleDecodeKey")};
}

void XOREncrypt::Encrypt(std::span<uint8_t> bytes, int size, int offset) const {
    for (int i = 0; offset + i < size; ++i) {
        uint8_t& byte = engine::At(bytes, offset + i);
        byte = std::rotl(byte, i % kRotations + 1) ^ key_encode[i % key_encode.size()];
    }
}

void XOREncrypt::Decrypt(std::span<uint8_t> bytes, int size, int offset) const {
    for (int i = 0; offset + i < size; ++i) {
        uint8_t& byte = engine::At(bytes, offset + i);
        // The XOR yields an int, so the rotation names its 8-bit type.
        byte = std::rotr<uint8_t>(byte ^ key_decode[i % key_decode.size()], i % kRotations + 1);
    }
}
