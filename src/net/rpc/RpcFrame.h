#pragma once

#include <optional>
#include <string>
#include <string_view>

// A frame is a big-endian header of 24 bits of length and 8 of flags, then the package, compressed when it is long
// and then enciphered.

inline constexpr size_t MAX_RPC_PACKAGE_LEN = 0x80000;

/// None for a package that is too long to send.
std::optional<std::string> EncodeRpcFrame(std::string_view package, std::string_view key);

/// Reassembles packages from the bytes of a connection, however they are split.
class RpcFrameReader {
public:
    explicit RpcFrameReader(std::string key) : key_(std::move(key)) {}

    void Feed(std::string_view bytes);
    /// None until a whole frame is held. Throws `std::runtime_error` for a bad one, after which the stream is lost.
    std::optional<std::string> Next();

private:
    std::string Decompress(const std::string& block);

    std::string key_;
    std::string held_;
    size_t consumed_ = 0;
    std::string decompressed_;
};
