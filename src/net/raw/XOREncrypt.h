#pragma once

#include <array>
#include <cstdint>
#include <span>

/// Scrambles the raw sockets' payloads, byte by byte. It hides them from a glance and is no cipher.
struct XOREncrypt {
    using Key = std::array<uint8_t, 8>;

    /// From the settings "battleEncodeKey" and "battleDecodeKey", 16 hexadecimal digits each. Throws when one is not.
    static XOREncrypt FromSettings();

    /// In place, from `offset` up to `size`.
    void Encrypt(std::span<uint8_t> bytes, int size, int offset = 0) const;
    void Decrypt(std::span<uint8_t> bytes, int size, int offset = 0) const;

    Key key_encode{};
    Key key_decode{};
};
