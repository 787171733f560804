/*
 * Turns a package into one frame for the wire and cuts a received byte stream back into packages.
 * `EncodeRpcFrame` keeps no state, while an `RpcFrameReader` holds the bytes of one connection:
 * `Feed` appends what arrived, then `Next` is called until it returns none. Both ends have to
 * agree on the header, the flag values and the key.
 */
#include "net/rpc/RpcFrame.h"

#include <cstdint>
#include <stdexcept>

#include <lz4.h>

#include "app/config/DevConfig.h"
#include "net/rpc/Xxtea.h"

namespace {

constexpr size_t kHeaderBytes = 4;
constexpr size_t kLongestBody = MAX_RPC_PACKAGE_LEN - kHeaderBytes - 1;
constexpr int kLongestDecompressed = 1 << 20;
constexpr char kPlain = 0;
constexpr char kCompressed = 1;

std::string Compress(std::string_view package) {
    const int size = static_cast<int>(package.size());
    std::string block(LZ4_compressBound(size), 0);
    block.resize(LZ4_compress_default(package.data(), block.data(), size, static_cast<int>(block.size())));
    return block;
}

} // namespace

std::optional<std::string> EncodeRpcFrame(std::string_view package, std::string_view key) {
    if (package.size() >= MAX_RPC_PACKAGE_LEN) return std::nullopt;
    const bool compressed = package.size() > DevConfig::RpcTcpSocketCompressBufferLen;
    const std::string body = compressed ? Xxtea::Encrypt(Compress(package), key) : Xxtea::Encrypt(package, key);
    // The length counts the enciphered body without the header, from the top byte down: 70000 is
    // 0x011170 and goes out as 01, 11, 70.
    const auto lengthByte = [&](int shift) { return static_cast<char>(body.size() >> shift); };
    return std::string{lengthByte(16), lengthByte(8), lengthByte(0), compressed ? kCompressed : kPlain} + body;
}

void RpcFrameReader::Feed(std::string_view bytes) {
    // Frames already read are dropped only here, once per feed, so `Next` can take many of them
    // without shifting the buffer.
    held_.erase(0, std::exchange(consumed_, 0)).append(bytes);
}

std::optional<std::string> RpcFrameReader::Next() {
    const std::string_view frame = std::string_view(held_).substr(consumed_);
    if (frame.size() <= kHeaderBytes) return std::nullopt;

    const auto byte = [&](int index) { return size_t{static_cast<uint8_t>(frame[index])}; };
    // Bytes 00 01 02 give 258, so that frame is whole at 262 bytes.
    const size_t length = byte(0) << 16 | byte(1) << 8 | byte(2);
    if (length == 0 || length > kLongestBody) throw std::runtime_error("An RPC frame has an impossible length");
    if (frame.size() < kHeaderBytes + length) return std::nullopt;

    consumed_ += kHeaderBytes + length;
    const auto plain = Xxtea::Decrypt(frame.substr(kHeaderBytes, length), key_);
    if (!plain) throw std::runtime_error("An RPC frame does not decipher");
    return frame[3] == kCompressed ? Decompress(*plain) : *plain;
}

std::string RpcFrameReader::Decompress(const std::string& block) {
    // The buffer is a member so that its 1 MiB is allocated once. LZ4 returns a negative size for
    // a corrupt block or one that would outgrow it.
    decompressed_.resize(kLongestDecompressed);
    const int size =
        LZ4_decompress_safe(block.data(), decompressed_.data(), static_cast<int>(block.size()), kLongestDecompressed);
    if (size < 0) throw std::runtime_error("An RPC frame does not decompress");
    return decompressed_.substr(0, size);
}
